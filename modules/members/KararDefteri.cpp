/*
 * Keeps the association's decision book in UYEKARAR and supplies the texts a decision can start
 * from. Records are saved by replacing their row through DernekDefteri, so the ID changes with a
 * save, and both the single read and the list build their records in SatirOku. The templates are
 * chosen by their position in the list of names. The signature block is plain text made from the
 * participants' and the chairman's names, without touching the database.
 */
#include "modules/members/KararDefteri.h"

#include "modules/common/SorguKapsami.h"
#include "modules/members/DernekDefteri.h"
#include "modules/members/UyeSatirSilme.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"

namespace KararDefteri {

namespace {

const QString kTablo = QStringLiteral("UYEKARAR");

using DernekDefteri::Gun;

// The zero date stands for none.
TDateTime TarihOku(fb::Field* F) {
    return DernekDefteri::GunOku(F, true);
}

// The subject, the participants and the decision text are taken untrimmed, as Kaydet stores them;
// trimming would drop a leading indent such as the template lines have. The short fields are
// trimmed both ways.
TKararKaydi SatirOku(fb::Statement& q) {
    const auto s = [&q](const char* Ad) { return q.FieldByName(QString::fromLatin1(Ad)); };
    TKararKaydi k;
    k.ID = s("ID")->AsInteger();
    k.KararTarihi = TarihOku(s("KARAR_TARIHI"));
    k.KararNo = s("KARAR_NO")->AsString().trimmed();
    k.IlgiEvrakTarihi = TarihOku(s("ILGI_EV_TARIH"));
    k.IlgiEvrakNo = s("ILGI_EV_NO")->AsString().trimmed();
    k.IlgiEvrakGeldigiYer = s("ILGI_EV_GELDIGI_YER")->AsString().trimmed();
    k.KararKonusu = s("KARAR_KONUSU")->AsString();
    k.BaskanAdiSoyadi = s("BASKAN_ADISOYADI")->AsString().trimmed();
    k.KatilanlarAdiSoyadi = s("KATILANLAR_ADISOYADI")->AsString();
    k.KararMetni = s("KARAR_METNI")->AsString();
    k.OzelKod1 = s("OZEL_KOD1")->AsString().trimmed();
    k.OzelKod2 = s("OZEL_KOD2")->AsString().trimmed();
    return k;
}

} // namespace

// Texts of blanks alone count as missing. The related document's date, number and origin and the
// two OZEL_KOD fields are optional and are not asked for.
QString Eksik(const TKararKaydi& k) {
    if (k.KararTarihi.isEmpty()) return QStringLiteral("Karar Tarih");
    if (k.KararNo.trimmed().isEmpty()) return QStringLiteral("Karar No");
    if (k.KararKonusu.trimmed().isEmpty()) return QStringLiteral("Karar Konusu");
    if (k.BaskanAdiSoyadi.trimmed().isEmpty()) return QStringLiteral("Başkan Adı Soyadı");
    if (k.KatilanlarAdiSoyadi.trimmed().isEmpty()) return QStringLiteral("Katılanlar Adı Soyadı");
    if (k.KararMetni.trimmed().isEmpty()) return QStringLiteral("Karar Metni");
    return {};
}

// The decision date is written without a test for empty, so the caller has to ask Eksik first. As
// the row is replaced, the record takes the new ID once the helper has returned, and an ID kept
// from before the save finds nothing.
void Kaydet(fb::Database& Db, TKararKaydi& k) {
    k.ID = DernekDefteri::SatiriDegistir(
        Db, kTablo, k.ID,
        QStringLiteral(
            "INSERT INTO UYEKARAR (KARAR_TARIHI, KARAR_NO, ILGI_EV_TARIH, ILGI_EV_NO, ILGI_EV_GELDIGI_YER, "
            "KARAR_KONUSU, BASKAN_ADISOYADI, KATILANLAR_ADISOYADI, KARAR_METNI, OZEL_KOD1, OZEL_KOD2) VALUES "
            "(:TARIH, :NO, :EV_TARIH, :EV_NO, :EV_YER, :KONU, :BASKAN, :KATILANLAR, :METIN, :OK1, :OK2) "
            "RETURNING ID"),
        [&k](fb::Statement& st) {
            const auto p = [&st](const char* Ad) { return st.ParamByName(QString::fromLatin1(Ad)); };
            p("TARIH")->SetAsDate(Gun(k.KararTarihi));
            p("NO")->SetAsString(k.KararNo.trimmed().left(20));
            // A missing document date is stored as the zero date and not as NULL, and TarihOku
            // turns it back into empty. The two must stay a pair: without the zero test on
            // reading, a decision with no related document would show a date.
            p("EV_TARIH")->SetAsDate(k.IlgiEvrakTarihi.isEmpty() ? TDateTime(0) : Gun(k.IlgiEvrakTarihi));
            p("EV_NO")->SetAsString(k.IlgiEvrakNo.trimmed().left(20));
            p("EV_YER")->SetAsString(k.IlgiEvrakGeldigiYer.trimmed().left(60));
            p("KONU")->SetAsString(k.KararKonusu);
            p("BASKAN")->SetAsString(k.BaskanAdiSoyadi.trimmed().left(50));
            p("KATILANLAR")->SetAsString(k.KatilanlarAdiSoyadi);
            p("METIN")->SetAsString(k.KararMetni);
            p("OK1")->SetAsString(k.OzelKod1.trimmed().left(20));
            p("OK2")->SetAsString(k.OzelKod2.trimmed().left(20));
        });
}

// When the ID has no row, the callback does not run and the record comes back as constructed.
TKararKaydi Oku(fb::Database& Db, int ID) {
    TKararKaydi k;
    DernekDefteri::SatirOku(Db, kTablo, ID, [&k](fb::Statement& q) { k = SatirOku(q); });
    return k;
}

bool Sil(fb::Database& Db, int ID) {
    return UyeSatirSilme::IdIleSil(Db, kTablo, ID);
}

// Either limit may be empty, and then its condition and its parameter are both left out. A row
// without a decision date is listed when there is no limit at all, since a comparison with NULL is
// not true.
std::vector<TKararKaydi> Kararlar(fb::Database& Db, TDateTime Baslangic, TDateTime Bitis) {
    QString sql = QStringLiteral("SELECT * FROM UYEKARAR WHERE 1 = 1");
    // The conditions here and the parameters set below have to test the same dates, or a parameter
    // would be set that the SQL does not have.
    if (!Baslangic.isEmpty()) sql += QStringLiteral(" AND KARAR_TARIHI >= :T1");
    // Up to the end of the last day, whatever time a row carries.
    if (!Bitis.isEmpty()) sql += QStringLiteral(" AND KARAR_TARIHI < :T2");
    std::vector<TKararKaydi> r;
    OrtakIslemler::SatirlariOku(
        Db, sql + QStringLiteral(" ORDER BY KARAR_TARIHI DESC, KARAR_NO DESC"),
        [&](fb::Statement& q) {
            if (!Baslangic.isEmpty()) q.ParamByName(QStringLiteral("T1"))->SetAsDate(Gun(Baslangic));
            // The time is dropped before the day is added: an end of 45000.6 becomes 45000 and the
            // limit 45001, which the strict comparison leaves out. A row at 45000.9 is therefore
            // still listed.
            if (!Bitis.isEmpty())
                q.ParamByName(QStringLiteral("T2"))->SetAsDate(TDateTime(Gun(Bitis).value + 1));
        },
        [&r](fb::Statement& q) { r.push_back(SatirOku(q)); });
    return r;
}

// The position in this list, counted from 0, is the Sira that Sablon switches on: "Üyelik Kararı"
// is 16 and "Beyanname Kararı" is 19. A name inserted or moved shifts the ones after it, and the
// case numbers must then move too.
QStringList SablonAdlari() {
    return {QStringLiteral("Diğer"),
            QStringLiteral("İlk Görevlendirme Kararı"),
            QStringLiteral("Mal veya Milzeme Alım Kararı"),
            QStringLiteral("Ödeme Kararı"),
            QStringLiteral("Federasyon Kararı"),
            QStringLiteral("Yurt Dışanda Şube Açma Kararı"),
            QStringLiteral("Yetki Belgesi Kararı"),
            QStringLiteral("Kaşe ve Mühür Kararı"),
            QStringLiteral("Şube Açma Kararı"),
            QStringLiteral("Temsilcilik Açma Kararı"),
            QStringLiteral("Lokal Açma Kararı"),
            QStringLiteral("Alındı Belgesi Basım Kararı"),
            QStringLiteral("Bankada Hesap Açma Kararı"),
            QStringLiteral("İzne Tabi Kelimelere İlişkin Karar"),
            QStringLiteral("Yurt Dışından Yardım Alma Kararı"),
            QStringLiteral("Kamu Yararı Olma Kararı"),
            QStringLiteral("Üyelik Kararı"),
            QStringLiteral("Vergi Numarası Kararı"),
            QStringLiteral("Kasada Kalacak Para Miktarı Kararı"),
            QStringLiteral("Beyanname Kararı"),
            QStringLiteral("Görev Dağılım Kararı"),
            QStringLiteral("Üyelikten Ayrılma İstifa")};
}

// Builds the subject and the text lines of one template. Baskan goes into the purchase and payment
// texts, Yil into the declaration, and the other templates ignore both. The dotted gaps stay in
// the text for the user to fill in, and an empty string stands for a blank line.
TSablon Sablon(int Sira, const QString& Baskan, int Yil) {
    TSablon s;
    // The declaration covers the year before the one passed in: a Yil of 2024 gives the subject
    // "2023 YILI DERNEK BEYANNAMESİ".
    const QString onceki = QString::number(Yil - 1);
    switch (Sira) {
    case 1:
        s.Konu = QStringLiteral("İLK GÖREVLENDİRME KARARI");
        s.Satirlar = {
            QStringLiteral(
                "      Dernek kurucu üyeleri dernek merkezinde .../..../..... tarihinde toplanmış;"),
            QString(),
            QStringLiteral("      Yönetim kurulu başkanlığına .....................,"),
            QStringLiteral("      Başkan yardımcılığına .....................,"),
            QStringLiteral("      Genel sekreterliğe .....................,"),
            QStringLiteral("      Üyeliklere ..................... ve ...................."),
            QString(),
            QStringLiteral("      seçilerek görevlendirilmelerine karar verilmiştir.")};
        break;
    case 2:
        s.Konu = QStringLiteral("MAL VEYA MALZEME ALIM KARARI");
        s.Satirlar = {
            QStringLiteral("      Yönetim Kurulu ") + Baskan +
                QStringLiteral(" başkanlığında dernek merkezinde toplanarak dernek merkezinde "
                               "kullanılmak üzere"),
            QStringLiteral("  bir adet ....... ve bir adet ........ alınması için piyasa araştırması "
                           "yapılarak uygun özellik ve fiyata alınmasına"),
            QStringLiteral("  ve bu iş için ........... görevlendirilmesine karar verilmiştir.")};
        break;
    case 3:
        s.Konu = QStringLiteral("ÖDEME KARARI");
        s.Satirlar = {
            QStringLiteral("      Yönetim Kurulu ") + Baskan +
                QStringLiteral(" başkanlığında dernek merkezinde toplanarak kurulumuzun .... tarih ve "
                               ".... sayılı"),
            QStringLiteral("  kararlarına istinaden alımı yapılan malzemelerin faturasının ödenmesine "
                           "karar verilmiştir.")};
        break;
    case 4:
        s.Konu = QStringLiteral("FEDERASYONA KATILMA KARARI");
        s.Satirlar = {
            QStringLiteral("      Yönetim Kurulu karar tarihinde toplanmış, tüzüğümüzde bulunan hüküm ve "
                           "genel kuruldan alınan yetki ile kurulmuş/kurulacak olan ...... isimli"),
            QStringLiteral("  federasyona derneğimizin kurucu / üye olmasına, bu konu ile ilgili olarak "
                           "aşağıda yazılı isimlerin kurucu/delege olarak"),
            QStringLiteral("  görevlendirilmesine karar verilmiştir."),
            QString(),
            QStringLiteral("GÖREVLİLER"),
            QStringLiteral("1-")};
        break;
    case 5:
        s.Konu = QStringLiteral("YURTDIŞINA ŞUBE AÇMA KARARI");
        s.Satirlar = {
            QStringLiteral("      Yönetim Kurulu karar tarihinde toplanarak, tüzüğümüzde bulunan hüküm ve "
                           "genel kuruldan alınan yetki ile ...... ülkesi ..... sayılı adreste şube"),
            QStringLiteral("  açılmasına/uluslararası faaliyette bulunmasına bu konu ile ilgili olarak. "
                           "aşağıda isimleri yazılmış kişilerin görevlendirilmesine"),
            QStringLiteral("  gerekli evrakların tanzim edilerek ilgili mülki idare amirliğine "
                           "müraacat edilmesine karar verilmiştir."),
            QString(),
            QStringLiteral("GÖREVLİLER"),
            QStringLiteral("1-")};
        break;
    case 16:
        s.Konu = QStringLiteral("ÜYELİK KABUL KARARI");
        s.Satirlar = {
            QStringLiteral("      Derneğe üye olmak için yazılı müraacatta bulunan; Aşağıdaki listede "
                           "Adı Soyadı ve T.C. Kimlik"),
            QStringLiteral("  numaraları yazılı kişiler yanlarındaki Üye numaralarıyla dernek üyeliğine "
                           "kabul edilmesine"),
            QStringLiteral("  oy birliği ile karar verilmiştir.")};
        break;
    case 19:
        s.Konu = onceki + QStringLiteral(" YILI DERNEK BEYANNAMESİ");
        s.Satirlar = {
            QStringLiteral("      Yönetim kurulu toplanarak ") + onceki +
                QStringLiteral(" dönemine ait dernek beyannamesinin düzenlenerek"),
            QStringLiteral("  Valiliğin Dernekler Müdürlüğüne internet (DERBİS) üzerinden verilmesine oy "
                           "birliği ile"),
            QStringLiteral("  karar verilmiştir. ")};
        break;
    // Positions without a text of their own, such as 0 or 6, and numbers outside the list leave
    // here before Var is set, so Var tells the caller whether there is a template to use.
    default:
        return s;
    }
    s.Var = true;
    return s;
}

// Lays the names out as a signature block of up to ten rows of four, with the chairman after the
// participants. Names have to be separated by commas. Repeated names are not removed, so a
// chairman also listed among the participants appears twice.
QString Imzalar(const QString& Katilanlar, const QString& Baskan) {
    QStringList adlar;
    for (const QString& parca : (Katilanlar + QLatin1Char(',') + Baskan).split(QLatin1Char(','))) {
        const QString ad = parca.trimmed();
        // Padding to 25 characters forms the columns, as the names are later joined without a
        // separator; a longer name is not cut and pushes the rest of its row to the right. Empty
        // parts, from a double comma or a missing chairman, take no place.
        if (!ad.isEmpty()) adlar << ad.leftJustified(25, QLatin1Char(' '));
    }
    QStringList satirlar;
    // Ten rows are made whatever the number of names: past the end mid gives an empty list and so
    // an empty row, and names after the 40th are left out. Trimming a row removes the padding of
    // its last name.
    for (int satir = 0; satir < 10; ++satir)
        satirlar << adlar.mid(satir * 4, 4).join(QString()).trimmed();
    // Four carriage returns between rows leave room for the signatures.
    QString r = satirlar.join(QString(4, QChar(13)));
    // Removes the returns left behind by the empty rows. Six names fill two rows, so the 32
    // returns after the second go and the four between the rows stay. With no names at all
    // everything is removed, and the test for empty ends the loop.
    while (!r.isEmpty() && r.back().isSpace())
        r.chop(1);
    return r;
}

} // namespace KararDefteri
