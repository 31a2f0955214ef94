/*
 * Turns the values of a member card into a row of UYE and stores, reads and deletes such rows. The
 * values travel as a map from column name to value: the writing rules first rewrite and complete
 * the map, then the fixed column list filters it, and the filtered list both builds the statement
 * and binds its parameters. Storing and deleting each open one write transaction, put the history
 * row into it and confirm it last. Storing reports a refusal by throwing, deleting by returning
 * false.
 */
#include "modules/members/UyeKarti.h"

#include "core/db/KavDataSorgulari.h"
#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/LogYazici.h"
#include "modules/common/SorguKapsami.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QDate>

namespace UyeKarti {

namespace {

const QStringList kTarihler =
    NufusKaydiTarihleri() +
    QStringList{"UY_BASVURU_TARIH", "UY_KARAR_TARIH",   "UY_CIKIS_TARIH", "EK_SOSYAL_GUV_BAS_TARIH",
                "APT_GIRIS_TARIHI", "APT_CIKIS_TARIHI", "OZEL_TARIH1",    "OZEL_TARIH2",
                "OZEL_TARIH3"};

QString Metin(const TSatir& s, const char* Alan) {
    return s.value(QString::fromLatin1(Alan)).toString();
}

} // namespace

// Of two columns with one name, the later value stays.
TSatir SatirDegerleri(fb::Statement& Q) {
    TSatir r;
    for (int i = 0; i < Q.FieldCount(); ++i)
        r.insert(Q.Fields(i)->Name(), Q.Fields(i)->AsVariant()); // a null column reads as null
    return r;
}

Variant TarihDegeri(const Variant& v) {
    return v.isNullOrEmpty() ? Variant::null() : Donusumler::TarihVariant(v.toDateTime());
}

// The prefix marks a value that is already hashed. A card that loads a stored hash and saves it
// again therefore writes the same text back instead of hashing the hash.
Variant SifreDegeri(const QString& Sifre) {
    if (Sifre.isEmpty()) return Variant::null();
    return Variant(Sifre.startsWith(QStringLiteral("pbkdf2-sha256$")) ? Sifre : crypto::hashPassword(Sifre));
}

// Table and column names become part of the statement text, since SQL takes no parameters there;
// the values are left to the parameters. Columns A and B of table T give INSERT INTO T (A,B)
// VALUES (:A,:B) RETURNING ID.
QString EklemeMetni(const QString& Tablo, const QStringList& Sutunlar) {
    QStringList p;
    for (const QString& a : Sutunlar)
        p << u':' + a;
    return QStringLiteral("INSERT INTO ") + Tablo + QStringLiteral(" (") + Sutunlar.join(u',') +
           QStringLiteral(") VALUES (") + p.join(u',') + QStringLiteral(") RETURNING ID");
}

// The key's parameter is ID_ with an underscore, so it stays apart from the parameter of a column
// called ID. The column list must not be empty, or nothing stands between SET and WHERE; UyeKaydet
// meets this because the writing rules put ADI_SOYADI into the map.
QString GuncellemeMetni(const QString& Tablo, const QStringList& Sutunlar) {
    QStringList p;
    for (const QString& a : Sutunlar)
        p << a + QStringLiteral(" = :") + a;
    return QStringLiteral("UPDATE ") + Tablo + QStringLiteral(" SET ") + p.join(u',') +
           QStringLiteral(" WHERE ID = :ID_");
}

// Needs the same column list as the statement's text, so that the names match. The ID_ of an
// update is not among them and is bound by the caller.
void DegerleriBagla(fb::Statement& St, const QStringList& Sutunlar, const TSatir& Degerler) {
    for (const QString& a : Sutunlar)
        St.ParamByName(a)->SetAsVariant(Degerler.value(a));
}

const QStringList& NufusKaydiTarihleri() {
    static const QStringList s = {"NC_DOGUM_TARIHI", "NC_EVLENME_TARIH", "NC_VERILIS_TARIH"};
    return s;
}

const QStringList& KimlikSutunlari() {
    static const QStringList s = {"NC_UYRUGU", "NC_SERI", "NC_SIRA", "NC_TCKIMLIK", "NC_ADI", "NC_SOYADI"};
    return s;
}

const QStringList& NufusKaydiSutunlari() {
    static const QStringList s = {
        "NC_BABA_ADI",        "NC_ANA_ADI",  "NC_DOGUM_YERI",    "NC_DOGUM_TARIHI", "NC_MEDENI_HALI",
        "NC_EVLENME_TARIH",   "NC_DINI",     "NC_KAN_GRUBU",     "NC_KAY_YER_IL",   "NC_KAY_YER_ILCE",
        "NC_KAY_YER_MAH_KOY", "NC_CILT",     "NC_AILE_SIRA_NO",  "NC_SIRA_NO",      "NC_VER_YER",
        "NC_VERILIS_NEDENI",  "NC_KAYIT_NO", "NC_VERILIS_TARIH", "NC_ONCEKI_SOYADI"};
    return s;
}

const QStringList& AdresSutunlari() {
    static const QStringList s = {"AD_YERLESIM", "AD_MAHALLE", "AD_BULVAR",   "AD_CADDE",
                                  "AD_SOKAK",    "AD_APT",     "AD_KAPINO",   "AD_DAIRENO",
                                  "AD_IL",       "AD_ILCE",    "AD_POSTAKOD", "AD_ULKE"};
    return s;
}

const QStringList& IletisimSutunlari() {
    static const QStringList s = {"AD_TELEV1",   "AD_TELEV2",   "AD_TELCEP1", "AD_TELCEP2",
                                  "AD_TELFAKS1", "AD_TELFAKS2", "AD_EMAIL",   "AD_WEB"};
    return s;
}

// Works as the filter of UyeKaydet: a value under a name missing here is dropped without a
// message, so a new column of the card has to be added here to be stored. The shared runs come
// from the functions above, so a change there alters this list too.
const QStringList& YazilanSutunlar() {
    static const QStringList s =
        QStringList{"NC_CINSIYET"} + KimlikSutunlari() + QStringList{"ADI_SOYADI"} + NufusKaydiSutunlari() +
        QStringList{"UY_UYE_NO",         "UY_BASVURU_TARIH", "UY_KARAR_TARIH", "UY_KARAR_NO",
                    "UY_UNVANI",         "UY_UYELIK_GRUBU",  "UY_ALT_GRUP",    "UY_ILETISIM_GRUBU",
                    "UY_UYLIKTEN_CIKTI", "UY_CIKMA_SEKLI",   "UY_CIKIS_TARIH", "UY_CIKIS_NEDENI",
                    "UY_OZELKOD1",       "UY_OZELKOD2",      "UY_OZELKOD3",    "UY_OZELKOD4",
                    "UY_OZELKOD5",       "UY_OZELKOD6"} +
        AdresSutunlari() + QStringList{"ADRESI_EV", "AD_ISYERI", "AD_IRTIBAT"} + IletisimSutunlari() +
        QStringList{"EK_REFUYE",
                    "BAGLANTILI_UYENO",
                    "SULALESI",
                    "SULALESI_KUSAK",
                    "EK_ASKERLIK",
                    "EK_EHLIYET",
                    "EK_SOSYAL_GUVENLIK",
                    "EK_SOSYAL_GUV_NO",
                    "EK_SOSYAL_GUV_BAS_TARIH",
                    "NOT1",
                    "NOT2",
                    "NOT3",
                    "ODEME_TIPI",
                    "ODEME_TUTARI",
                    "UYE_TEMSILCISI",
                    "MESLEGI",
                    "MESLEK_DETAYLARI",
                    "MEZUN_OLDUGU_OKUL",
                    "MEZUN_OLDUGU_OKUL_BOLUM",
                    "DEVAM_ETTIGI_OKUL",
                    "DEVAM_ETTIGI_OKUL_BOLUM",
                    "UYESI_OLDUGU_STK1",
                    "UYESI_OLDUGU_STK2",
                    "UYESI_OLDUGU_STK3",
                    "TAHSILI",
                    "INT_KULL_ADI",
                    "INT_SIFRESI",
                    "MUHASEBE_KODU",
                    "OZEL_TARIH1",
                    "OZEL_TARIH2",
                    "OZEL_TARIH3",
                    "OZEL_TUTAR1",
                    "OZEL_TUTAR2",
                    "OZEL_TUTAR3",
                    "APT_BLOK",
                    "APT_DAIRE",
                    "APT_GRUBU",
                    "APT_GIRIS_TARIHI",
                    "APT_CIKIS_TARIHI",
                    "APT_TIPI",
                    "APT_TAHSILAT_DURUMU",
                    "APT_MALSAHIBI",
                    "APT_MALSAHIBI_TEL",
                    "APT_MALSAHIBI_ADRES",
                    "RESIM",
                    "ETIKETLER"};
    return s;
}

// Separators are written whether or not their parts are filled, and the trim touches just the
// ends. With no part filled the result is "NO:/    /", not an empty text.
QString EvAdresi(const TSatir& s) {
    const QString r = Metin(s, "AD_MAHALLE") + u' ' + Metin(s, "AD_BULVAR") + u' ' + Metin(s, "AD_CADDE") +
                      u' ' + Metin(s, "AD_SOKAK") + u' ' + Metin(s, "AD_APT") + QStringLiteral(" NO:") +
                      Metin(s, "AD_KAPINO") + u'/' + Metin(s, "AD_DAIRENO") + QStringLiteral("    ") +
                      Metin(s, "AD_ILCE") + u'/' + Metin(s, "AD_IL") + u' ' + Metin(s, "AD_POSTAKOD") + u' ' +
                      Metin(s, "AD_ULKE");
    return r.trimmed();
}

// Works on the map in place and adds keys the card did not give, such as NC_ADI or ETIKETLER.
// UyeKaydet then writes those columns too, so the map has to hold the whole card. An absent date
// is not added, and its column stays out of the statement.
void YazimKurallariniUygula(TSatir& s) {
    for (const char* a : {"NC_ADI", "NC_SOYADI", "NC_BABA_ADI", "NC_ANA_ADI", "MESLEGI"})
        s[QString::fromLatin1(a)] = Donusumler::BuyukHarfTR(Metin(s, a));
    // Has to follow the loop above, as the full name is put together from the capitalised parts.
    s[QStringLiteral("ADI_SOYADI")] = Metin(s, "NC_ADI") + u' ' + Metin(s, "NC_SOYADI");
    if (Metin(s, "NC_DINI").trimmed().isEmpty()) s[QStringLiteral("NC_DINI")] = QStringLiteral("İSLAM");
    s[QStringLiteral("ETIKETLER")] = Metin(s, "ETIKETLER").left(200);
    s[QStringLiteral("ADRESI_EV")] = EvAdresi(s);
    // The flag may come as text or as a truth value. Text other than 'E' counts as not having
    // left.
    const Variant cikti = s.value(QStringLiteral("UY_UYLIKTEN_CIKTI"));
    const bool cikmis = cikti.isText() ? cikti.toString() == QStringLiteral("E") : cikti.toBool();
    s[QStringLiteral("UY_UYLIKTEN_CIKTI")] = cikmis ? QStringLiteral("E") : QStringLiteral("H");
    for (const QString& t : kTarihler)
        if (s.contains(t)) s[t] = TarihDegeri(s.value(t));
    s[QStringLiteral("INT_SIFRESI")] = SifreDegeri(Metin(s, "INT_SIFRESI"));
    s[QStringLiteral("UY_UYE_NO")] = Donusumler::MetniTamsayiyaCevir(Metin(s, "UY_UYE_NO"));
}

QString BaslikMetni(const QString& Adi, const QString& Soyadi, TDateTime DogumTarihi, TDateTime Bugun) {
    const QString ad = Adi + u' ' + Soyadi;
    if (DogumTarihi.isEmpty() || DogumTarihi.value < 1) return ad;
    const QDate d = DogumTarihi.toQDate(), b = Bugun.toQDate();
    int yas = b.year() - d.year();
    // The year difference is one too high until the birthday is reached: for a birth on 15 June
    // 1980 it is 46 in 2026, which gives 45 on 14 June and 46 from 15 June on.
    if (b.month() < d.month() || (b.month() == d.month() && b.day() < d.day())) --yas;
    // A birth date after Bugun would give a negative age and shows as 00; ages below ten get a
    // leading zero, such as 07.
    return ad + QStringLiteral(" - ") +
           QStringLiteral("%1 Yaşında").arg(std::max(0, yas), 2, 10, QChar(u'0'));
}

int OnerilenUyeNo(fb::Database& Db) {
    return KavData::BekleyenUyeNo(Db);
}

// With 120 proposed and 120 saved, a number is drawn now, which may be a higher one by then; 135
// typed over the proposal stays 135. Zero or less in Onerilen means there was no proposal, and the
// typed number stands.
int SaklananUyeNo(fb::Database& Db, int Yazilan, int Onerilen) {
    return Onerilen > 0 && Yazilan == Onerilen ? KavData::SonrakiUyeNo(Db) : Yazilan;
}

int UyeKaydet(fb::Database& Db, TSatir Degerler, int ID, const QString& LogAciklama) {
    // Must run before the columns are collected, because the rules add keys of their own and turn
    // the member number into an integer.
    YazimKurallariniUygula(Degerler);
    const int uyeNo = Degerler.value(QStringLiteral("UY_UYE_NO")).toInt();
    const bool yeni = ID < 1;
    // Only the columns the card writes reach the statement, each as a parameter.
    QStringList sutunlar;
    for (const QString& a : YazilanSutunlar())
        if (Degerler.contains(a)) sutunlar << a;
    // A picture the card no longer shows is cleared.
    if (Degerler.contains(QStringLiteral("RESIM")) &&
        Degerler.value(QStringLiteral("RESIM")).toBytes().isEmpty())
        Degerler[QStringLiteral("RESIM")] = Variant::null();

    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement var(&Db, &yazma.Tr);
    var.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM UYE WHERE UY_UYE_NO = :NO AND ID <> :ID"));
    var.ParamByName(QStringLiteral("NO"))->SetAsInteger(uyeNo);
    // A changed member's own row is left out of the check, or it would clash with itself. For a
    // new one -1 stands in, as IDs below 1 count as not stored.
    var.ParamByName(QStringLiteral("ID"))->SetAsInteger(yeni ? -1 : ID);
    var.ExecQuery();
    if (!var.Eof())
        throw EUyeNoKullanilmis(QStringLiteral("\"%1\" Nolu Üye daha önceden kayıt edilmiştir. Lütfen farklı "
                                               "bir üye numarası yazınız.")
                                    .arg(uyeNo));
    var.Close();

    const QString tablo = QStringLiteral("UYE");
    fb::Statement st(&Db, &yazma.Tr);
    st.SetSQL(yeni ? EklemeMetni(tablo, sutunlar)
                   : GuncellemeMetni(tablo, sutunlar) + QStringLiteral(" RETURNING ID"));
    if (!yeni) st.ParamByName(QStringLiteral("ID_"))->SetAsInteger(ID);
    DegerleriBagla(st, sutunlar, Degerler);
    st.ExecQuery();
    const int kayitID = AlanOkuma::Tamsayi(st.Fields(0));
    // An ID below 1 is taken as the sign that no row was written, for example when the member was
    // deleted meanwhile. Throwing here keeps a history row from being written for it.
    if (kayitID < 1) throw Exception(QStringLiteral("Ulaşmak istediğiniz kayıt veritabanında bulunamadı."));
    OrtakIslemler::LogYaz(Db, yazma.Tr, yeni ? OrtakIslemler::ltKayit : OrtakIslemler::ltDegisti, ikUyeKarti,
                          LogAciklama, 0, TDateTime(), QString::number(uyeNo), Currency());
    // Confirming comes last, so an exception from the row or from its history leaves the function
    // before this point.
    yazma.Onayla();
    return kayitID;
}

// Gives the statement clause by clause, with the search condition between the fixed condition and
// the order. The IS NULL test is needed because in SQL a null compared with 'E' is not true, which
// would hide members without the flag. With Aranan both ARANAN and UYENO must be bound.
QStringList SecimSorgusu(bool Aranan, int Sinir) {
    QStringList sql = {
        (Sinir > 0 ? QStringLiteral("SELECT FIRST %1 ").arg(Sinir) : QStringLiteral("SELECT ")) +
            QStringLiteral("ID, UY_UYE_NO, ADI_SOYADI, NC_TCKIMLIK, ADRESI_EV, NC_BABA_ADI, NC_ANA_ADI, "
                           "AD_TELCEP1, AD_TELEV1, UY_UYELIK_GRUBU FROM UYE"),
        QStringLiteral("WHERE (UY_UYLIKTEN_CIKTI IS NULL OR UY_UYLIKTEN_CIKTI <> 'E')")};
    // The search text reaches the statement only as a value.
    if (Aranan)
        sql << QStringLiteral(
            "AND (ADI_SOYADI CONTAINING CAST(:ARANAN AS VARCHAR(50)) OR NC_TCKIMLIK CONTAINING "
            "CAST(:ARANAN AS VARCHAR(50)) OR AD_TELCEP1 CONTAINING CAST(:ARANAN AS VARCHAR(50)) "
            "OR AD_TELEV1 CONTAINING CAST(:ARANAN AS VARCHAR(50)) OR UY_UYE_NO = :UYENO)");
    sql << QStringLiteral("ORDER BY UY_UYE_NO");
    return sql;
}

// Without a matching row r stays an empty map, which UyeSil takes as not found.
TSatir UyeOku(fb::Database& Db, int ID) {
    TSatir r;
    OrtakIslemler::SatirlariOku(
        Db, QStringLiteral("SELECT * FROM UYE WHERE ID = :ID"),
        [ID](fb::Statement& q) { q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID); },
        [&r](fb::Statement& q) { r = SatirDegerleri(q); });
    return r;
}

// One account row is enough to refuse, hence FIRST 1; the number is bound as text.
QString SilinemezNedeni(fb::Database& Db, int UyeNo) {
    bool var = false;
    OrtakIslemler::SatirlariOku(
        Db, QStringLiteral("SELECT FIRST 1 ID FROM ISLEMLER WHERE UYE_NO = :NO"),
        [UyeNo](fb::Statement& q) {
            q.ParamByName(QStringLiteral("NO"))->SetAsString(QString::number(UyeNo));
        },
        [&var](fb::Statement&) { var = true; });
    if (!var) return {};
    return u'"' + QString::number(UyeNo) +
           QStringLiteral("\" Nolu Üye Hesabı işlem görmüştür.\rÖncelikle bu üyeye ait Açılış Kaydını ve "
                          "işlemleri siliniz.");
}

bool UyeSil(fb::Database& Db, int ID) {
    // The row is read first because the history row needs its name and number after the delete.
    const TSatir s = UyeOku(Db, ID);
    if (s.isEmpty()) return false;
    const int uyeNo = s.value(QStringLiteral("UY_UYE_NO")).toInt();
    if (!SilinemezNedeni(Db, uyeNo).isEmpty()) return false;
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement st(&Db, &yazma.Tr);
    st.SetSQL(QStringLiteral("DELETE FROM UYE WHERE ID = :ID"));
    st.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    st.ExecQuery();
    OrtakIslemler::LogYaz(Db, yazma.Tr, OrtakIslemler::ltSilindi, ikUyeKarti,
                          s.value(QStringLiteral("ADI_SOYADI")).toString(), 0, TDateTime(),
                          QString::number(uyeNo), Currency());
    yazma.Onayla();
    return true;
}

} // namespace UyeKarti
