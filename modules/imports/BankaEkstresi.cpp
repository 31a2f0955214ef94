/*
 * Reads a bank statement from a workbook, gives its rows a counter account by stored rules, checks
 * them, and writes each as a document with a debit and a credit row. EkstreOku turns sheet lines
 * into rows, Eslestir fills their account and kind, SatirlariDenetle lists their faults,
 * BenzerKayitlariBul marks those the bank's movements already seem to hold, and Aktar writes them.
 * The account code ties the steps together: three letters and a dot name the kind of account, the
 * rest is its code in that kind's table. Rows whose kind cannot be told are passed over by both
 * the check and the writing. Aktar does not run the check itself, so the caller must do so first.
 */
#include "modules/imports/BankaEkstresi.h"

#include "core/lib/Donusumler.h"
#include "core/schema/SayacServisi.h"
#include "import/DosyadanAktarim.h"
#include "import/XlsxOkuyucu.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/IlkSatir.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/FormatDateTime.h"
#include "platform/types/FormatFloat.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <cmath>
#include <utility>

namespace BankaEkstresi {

using namespace AktarimOrtak;

namespace {

QString MetinAlani(fb::Statement& q, int i) {
    return AlanOkuma::KirpikMetin(q.Fields(i));
}

// A numeric cell is taken as it is and only a text goes through the separator rules. As a text,
// 1234.5 read with a comma separator would lose its dot and become 12345.
Currency HucreTutari(const Variant& v, QChar Ayrac) {
    if (v.isNullOrEmpty()) return Currency();
    if (v.isNumeric()) return Currency::fromDouble(v.toDouble());
    return MetniParayaCevir(v.toString(), Ayrac);
}

// Column 0 stands for a column that was not mapped and gives an empty text, so the caller can join
// optional columns without asking.
QString HucreMetni(const XlsxOkuyucu::TCalismaSayfasi& Sayfa, int Satir, int Sutun) {
    if (Sutun <= 0) return {};
    return Metin({Sayfa.Hucre(Satir, Sutun)}, 0);
}

Currency Yuvarla2(Currency c) {
    return Donusumler::TutarYuvarlaCurrency(c);
}

} // namespace

// Tells the first missing column only. One signed amount column is enough; without it both the
// Borc and the Alacak column are needed.
QString EslemeEksigi(const TSutunEslemesi& E) {
    if (E.Tarih.trimmed().isEmpty()) return QStringLiteral("Tarih sutunu seçiniz.");
    if (E.Aciklama.trimmed().isEmpty()) return QStringLiteral("Açıklama sutunu seçiniz.");
    if (E.BorcAlacak.trimmed().isEmpty() && (E.Borc.trimmed().isEmpty() || E.Alacak.trimmed().isEmpty()))
        return QStringLiteral("Tutar sutunu seçiniz.");
    return {};
}

// The amount of a text cell, 0 when it is no finite number. With a comma as separator "1.234,56
// TL" becomes "1234.56"; with any other separator the commas are dropped and the dot is the
// decimal mark. Brackets mean minus, so "(12,50)" gives -12.50.
Currency MetniParayaCevir(const QString& Metin, QChar Ayrac) {
    // Blanks and the currency mark go first, because the bracket test below looks at the first and
    // last characters.
    QString t = Metin.trimmed().remove(u' ').remove(QChar(0x20BA)).remove(QStringLiteral("TL"));
    bool eksi = false;
    if (t.startsWith(u'(') && t.endsWith(u')')) {
        eksi = true;
        t = t.mid(1, t.size() - 2);
    }
    // The dots must go before the comma is turned into one; in the other order the decimal mark
    // would be removed with the thousands.
    if (Ayrac == u',') {
        t.remove(u'.');
        t.replace(u',', u'.');
    } else {
        t.remove(u',');
    }
    bool tamam = false;
    const double x = t.toDouble(&tamam);
    if (!tamam || !std::isfinite(x)) return Currency();
    return Currency::fromDouble(eksi ? -x : x);
}

// Rows come back in sheet order with SatirNo as the sheet's line. No heading needs to be named: a
// line without a readable date in the range, or without an amount, is left out, and heading and
// total lines usually fall away by that.
std::vector<TEkstreSatiri> EkstreOku(const QString& DosyaAdi, const TSutunEslemesi& E, TDateTime Tarih1,
                                     TDateTime Tarih2, int DovizCinsi,
                                     const std::function<double(TDateTime)>& Kur) {
    // Told apart before the reader opens the file, so the user learns how to convert it.
    if (DosyadanAktarim::EskiExcelDosyasi(DosyaAdi))
        throw EAktarimHatasi(
            QStringLiteral("%1 eski Excel biçiminde (.xls) kaydedilmiş; bu biçim okunamıyor. Dosyayı "
                           "Excel Çalışma Kitabı (.xlsx) olarak kaydedip yeniden seçiniz.")
                .arg(QFileInfo(DosyaAdi).fileName()));
    const XlsxOkuyucu::TCalismaSayfasi sayfa = XlsxOkuyucu::IlkSayfayiOku(DosyaAdi);
    // Sheet columns count from 1, so 0 is free to mean "not mapped" in the tests below.
    const auto no = [](const QString& s) {
        return s.trimmed().isEmpty() ? 0 : XlsxOkuyucu::SutunNumarasi(s.trimmed());
    };
    const int tarih = no(E.Tarih), aciklama = no(E.Aciklama), ek1 = no(E.EkAciklama1),
              ek2 = no(E.EkAciklama2), ek3 = no(E.EkAciklama3), ba = no(E.BorcAlacak), borc = no(E.Borc),
              alacak = no(E.Alacak), dekont = no(E.DekontNo);
    // With no separator chosen, null or a blank, the default locale's decimal mark is used.
    const QChar ayrac = E.OndalikAyraci.isNull() || E.OndalikAyraci == u' ' ? QLocale().decimalPoint().at(0)
                                                                            : E.OndalikAyraci;
    std::vector<TEkstreSatiri> r;
    for (int i = 1; i <= sayfa.SatirSayisi(); ++i) {
        TEkstreSatiri s;
        s.SatirNo = i;
        s.Tarih = tarih ? Tarih({sayfa.Hucre(i, tarih)}, 0) : TDateTime();
        s.DekontNo = HucreMetni(sayfa, i, dekont);
        Currency giren, cikan;
        // The signed column wins over the separate ones when both are mapped. Its sign picks the
        // side and the amount is stored positive: -250 gives Cikan 250 and Giren 0.
        if (ba) {
            const Currency t = HucreTutari(sayfa.Hucre(i, ba), ayrac);
            (t > Currency() ? giren : cikan) = t > Currency() ? t : -t;
        } else {
            if (borc) giren = HucreTutari(sayfa.Hucre(i, borc), ayrac);
            if (alacak) cikan = HucreTutari(sayfa.Hucre(i, alacak), ayrac);
        }
        if (!TarihDolu(s.Tarih) || s.Tarih.value < Tarih1.value || s.Tarih.value > Tarih2.value) continue;
        if (giren + cikan == Currency()) continue;
        // Unmapped columns add empty texts between the blanks; trimming removes those left at the
        // ends.
        s.Aciklama = QStringList({HucreMetni(sayfa, i, aciklama), HucreMetni(sayfa, i, ek1),
                                  HucreMetni(sayfa, i, ek2), HucreMetni(sayfa, i, ek3)})
                         .join(u' ')
                         .trimmed();
        // For an account in foreign currency the sheet's amount is kept in DovizDegeri, and Giren
        // and Cikan become local money. The rate is rounded to four decimals before it multiplies:
        // 32.45678 becomes 32.4568, so 100 gives 3245.68. Without a rate function the rate is 0,
        // and so are both amounts.
        if (DovizCinsi > 0) {
            s.DovizDegeri = giren + cikan;
            s.Kur = Kur ? std::round(Kur(s.Tarih) * 10000) / 10000 : 0;
            s.Giren = Yuvarla2(Currency::fromDouble(giren.toDouble() * s.Kur));
            s.Cikan = Yuvarla2(Currency::fromDouble(cikan.toDouble() * s.Kur));
        } else {
            s.Giren = giren;
            s.Cikan = cikan;
        }
        r.push_back(s);
    }
    // Done after the filtering, so the made numbers count the rows kept and not the sheet's lines.
    DekontNolariniTamamla(r);
    return r;
}

// Gives a row without a number its date and its place in the list, from 1, in six digits: the
// third row, of 5 March 2024, gets 20240305000003. Numbers already there stay, and a row without a
// date gets none. The place depends on the list handed over, so another selection of rows can make
// other numbers.
void DekontNolariniTamamla(std::vector<TEkstreSatiri>& Satirlar) {
    for (size_t i = 0; i < Satirlar.size(); ++i)
        if (Satirlar[i].DekontNo.trimmed().isEmpty() && TarihDolu(Satirlar[i].Tarih))
            Satirlar[i].DekontNo = Satirlar[i].Tarih.toQDate().toString(QStringLiteral("yyyyMMdd")) +
                                   QStringLiteral("%1").arg(i + 1, 6, 10, QChar(u'0'));
}

// The accounts a row can be booked against, kind after kind, each kind sorted by name. The last
// value of an entry is the prefixed code that IslemTipiBelirle and HesapKoduTanimli take apart
// again, so the prefixes must agree in all three.
std::vector<THesapKodu> HesapKodlari(fb::Database& Db, const QString& BankaKodu) {
    std::vector<THesapKodu> r;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    // Runs one query on the shared read scope; its first column must be the code and its second
    // the name. Only the bank query has a parameter, and setting it is tied to Banka.
    const auto oku = [&](const QString& Tip, const QString& OnEk, const QString& Sql, bool Banka) {
        fb::Statement q(&Db, &okuma.Tr);
        q.SetSQL(Sql);
        if (Banka) q.ParamByName(QStringLiteral("BANKA"))->SetAsString(BankaKodu);
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            const QString kod = MetinAlani(q, 0);
            r.push_back({Tip, kod, MetinAlani(q, 1), OnEk + kod});
        }
        q.Close();
    };
    // The statement's own bank is left out, as a transfer needs two different accounts. COALESCE
    // keeps one empty column from making the whole joined name Null.
    oku(QStringLiteral("BANKA"), QStringLiteral("BAN."),
        QStringLiteral(
            "SELECT KODU, TRIM(COALESCE(BANKA_ADI, '') || ' ' || COALESCE(HESAP_NO_IBAN, '') || ' ' || "
            "COALESCE(SUBE_KODU_ADI, '') || ' ' || COALESCE(IBAN, '')) AS A FROM BANKALAR WHERE KODU <> "
            ":BANKA ORDER BY 2"),
        true);
    oku(QStringLiteral("KASA"), QStringLiteral("KAS."),
        QStringLiteral(
            "SELECT KASA_KODU, KASA_ADI FROM KASA WHERE COALESCE(PASIF, 'F') = 'F' ORDER BY KASA_ADI"),
        false);
    oku(QStringLiteral("CARİ"), QStringLiteral("CAR."),
        QStringLiteral("SELECT KODU, UNVANI FROM CARI WHERE COALESCE(PASIF, 'F') = 'F' ORDER BY UNVANI"),
        false);
    oku(QStringLiteral("GELİR"), QStringLiteral("GEL."),
        QStringLiteral("SELECT KOD, ADI FROM GELIR WHERE COALESCE(PASIF, 'F') = 'F' ORDER BY ADI"), false);
    oku(QStringLiteral("GİDER"), QStringLiteral("GİD."),
        QStringLiteral("SELECT KOD, ADI FROM GIDER WHERE COALESCE(PASIF, 'F') = 'F' ORDER BY ADI"), false);
    return r;
}

// The kind of document from the first three letters of the account code. Direction matters for CAR
// and KAS only: CAR.120 gives 5 for money in and 6 for money out, while income, expense and bank
// have one kind for both and Aktar settles their sides. An empty or unknown prefix gives ikBos,
// the sign to leave the row out.
int IslemTipiBelirle(const QString& HesapKodu, bool Giren) {
    const QString o = HesapKodu.left(3);
    if (o == QLatin1String("CAR")) return Giren ? 5 : 6;
    if (o == QLatin1String("KAS")) return Giren ? 3 : 4;
    if (o == QLatin1String("GEL")) return 7;
    // The dotted capital İ lies outside Latin-1, so this one is compared as a UTF-16 text.
    if (o == QStringLiteral("GİD")) return 8;
    if (o == QLatin1String("BAN")) return 9;
    return ikBos;
}

std::vector<TEslestirmeKurali> Kurallar(fb::Database& Db) {
    std::vector<TEslestirmeKurali> r;
    OrtakIslemler::SatirlariOku(
        Db,
        QStringLiteral("SELECT ID, ARANAN_ACIKLAMA, HARIC_TUTULAN, GERCEK_ACIKLAMA, HESAP_KODU FROM "
                       "AKTARIM_TANIMLARI"),
        {}, [&r](fb::Statement& q) {
            r.push_back({q.Fields(0)->AsInteger(), AlanOkuma::Metin(q.Fields(1)), MetinAlani(q, 2),
                         MetinAlani(q, 3), MetinAlani(q, 4)});
        });
    return r;
}

// The first rule in list order whose search text occurs in the description, and whose excluded
// text does not, decides. Both sides are raised by Turkish rules first, so case makes no
// difference.
TEslestirmeTanimi BankaTanimBul(const std::vector<TEslestirmeKurali>& Kurallar, const QString& Aciklama) {
    const QString a = Donusumler::BuyukHarfTR(Aciklama);
    for (const TEslestirmeKurali& k : Kurallar) {
        const QString aranan = Donusumler::BuyukHarfTR(k.ArananAciklama);
        // An empty text is contained in every description; without this test a rule with none
        // would take every row.
        if (aranan.isEmpty() || !a.contains(aranan)) continue;
        if (!k.HaricTutulan.isEmpty() && a.contains(Donusumler::BuyukHarfTR(k.HaricTutulan))) continue;
        return {k.HesapKodu, k.GercekAciklama};
    }
    return {};
}

bool Eslestir(fb::Database& Db, std::vector<TEkstreSatiri>& Satirlar) {
    const std::vector<TEslestirmeKurali> kurallar = Kurallar(Db);
    for (TEkstreSatiri& s : Satirlar) {
        // An account already set, by hand or by an earlier run, is kept, so matching can be
        // repeated after new rules are added.
        if (!s.HesapKodu.trimmed().isEmpty()) continue;
        const TEslestirmeTanimi t = BankaTanimBul(kurallar, s.Aciklama);
        s.HesapKodu = t.HesapKodu.trimmed();
        // A row no rule matched is set to ikBos, so no kind from before stays on a row without an
        // account.
        s.IslemKodu = s.HesapKodu.isEmpty() ? ikBos : IslemTipiBelirle(s.HesapKodu, s.Giren > Currency());
        if (!t.GercekAciklama.trimmed().isEmpty()) s.GercekAciklama = t.GercekAciklama;
    }
    // Tells whether there were rules to try, not whether a row matched.
    return !kurallar.empty();
}

int KuralKaydet(fb::Database& Db, TEslestirmeKurali& K) {
    if (K.ArananAciklama.trimmed().isEmpty())
        throw EAktarimHatasi(
            QStringLiteral("\"Aranan Açıklama\" bilgisi eksik. Lütfen gerekli bilgiyi giriniz."));
    if (K.HesapKodu.trimmed().isEmpty())
        throw EAktarimHatasi(QStringLiteral("\"Hesap Kodu\" bilgisi eksik. Lütfen gerekli bilgiyi giriniz."));
    // The search text is refused when too long, while the other texts are cut: a shortened search
    // text would match more descriptions than the user meant.
    if (K.ArananAciklama.size() > 70)
        throw EAktarimHatasi(QStringLiteral("Aranan açıklama en çok 70 karakter olabilir."));
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement st(&Db, &yazma.Tr);
    // An ID below 1 means a new rule. Both statements share the parameter names A, H, G and K, so
    // the values are set once below.
    if (K.ID < 1) {
        st.SetSQL(
            QStringLiteral("INSERT INTO AKTARIM_TANIMLARI (ARANAN_ACIKLAMA, HARIC_TUTULAN, GERCEK_ACIKLAMA, "
                           "HESAP_KODU) VALUES (:A, :H, :G, :K) RETURNING ID"));
    } else {
        st.SetSQL(QStringLiteral("UPDATE AKTARIM_TANIMLARI SET ARANAN_ACIKLAMA = :A, HARIC_TUTULAN = :H, "
                                 "GERCEK_ACIKLAMA = :G, HESAP_KODU = :K WHERE ID = :ID RETURNING ID"));
        st.ParamByName(QStringLiteral("ID"))->SetAsInteger(K.ID);
    }
    st.ParamByName(QStringLiteral("A"))->SetAsString(K.ArananAciklama);
    st.ParamByName(QStringLiteral("H"))->SetAsString(K.HaricTutulan.left(70));
    st.ParamByName(QStringLiteral("G"))->SetAsString(K.GercekAciklama.left(70));
    st.ParamByName(QStringLiteral("K"))->SetAsString(K.HesapKodu.trimmed().left(30));
    st.ExecQuery();
    K.ID = AlanOkuma::Tamsayi(st.Fields(0));
    st.Close();
    yazma.Onayla();
    return K.ID;
}

void KuralSil(fb::Database& Db, int ID) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Transaction& tr = yazma.Tr;
    fb::Statement st(&Db, &tr);
    st.SetSQL(QStringLiteral("DELETE FROM AKTARIM_TANIMLARI WHERE ID = :ID"));
    st.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    st.ExecQuery();
    st.Close();
    yazma.Onayla();
}

// Names a row in a message by its date, description and amount, leaving out what is empty, for
// example: 05.03.2024 tarihli "Havale" satırı (1.250,00), with the separators of the format
// settings.
QString SatirTanimi(const TEkstreSatiri& S) {
    QString r = S.ElleGirildi ? QStringLiteral("Elle girilen ") : QString();
    if (TarihDolu(S.Tarih))
        r += SysUtils::FormatDateTime(QStringLiteral("dd.mm.yyyy"), S.Tarih) + QStringLiteral(" tarihli ");
    if (!S.Aciklama.trimmed().isEmpty()) r += QStringLiteral("\"%1\" ").arg(S.Aciklama.trimmed());
    r += QStringLiteral("satırı (%1)")
             .arg(SysUtils::FormatCurr(QStringLiteral(",0.00;-,0.00"), S.Giren + S.Cikan));
    // The closing part is added in every case, so there is a first character to raise.
    r[0] = r[0].toUpper();
    return r;
}

// Looks the code up in the table its prefix names. Passive accounts count as defined, although
// HesapKodlari does not offer them. The prefix is compared with its dot and exactly in case.
bool HesapKoduTanimli(fb::Database& Db, const QString& HesapKodu) {
    // The table of each kind prefix and its code column: names the design knows.
    static const struct {
        const char16_t* OnEk;
        const char* Sql;
    } turler[] = {{u"BAN.", "SELECT COUNT(*) FROM BANKALAR WHERE KODU = :KOD"},
                  {u"KAS.", "SELECT COUNT(*) FROM KASA WHERE KASA_KODU = :KOD"},
                  {u"CAR.", "SELECT COUNT(*) FROM CARI WHERE KODU = :KOD"},
                  {u"GEL.", "SELECT COUNT(*) FROM GELIR WHERE KOD = :KOD"},
                  {u"GİD.", "SELECT COUNT(*) FROM GIDER WHERE KOD = :KOD"}};
    const QString kod = HesapKodu.trimmed();
    for (const auto& t : turler) {
        if (!kod.startsWith(QString::fromUtf16(t.OnEk))) continue;
        // A bare prefix such as "CAR." has no code behind it and is answered without a query.
        if (kod.size() <= 4) return false;
        bool var = false;
        OrtakIslemler::IlkSatiriOku(
            Db, QString::fromLatin1(t.Sql),
            [&kod](fb::Statement& q) { q.ParamByName(QStringLiteral("KOD"))->SetAsString(kod.mid(4)); },
            [&var](fb::Statement& q) { var = q.Fields(0)->AsInteger() > 0; });
        return var;
    }
    return false;
}

// All faults of a row are joined into one message. SatirNo of a fault holds the row's place in
// Satirlar, from 0, not its line in the sheet.
std::vector<TSatirHatasi> SatirlariDenetle(fb::Database& Db, const std::vector<TEkstreSatiri>& Satirlar,
                                           TDateTime Tarih1, TDateTime Tarih2, int DovizCinsi) {
    std::vector<TSatirHatasi> r;
    QHash<QString, bool> tanimli;
    for (int i = 0; i < int(Satirlar.size()); ++i) {
        const TEkstreSatiri& s = Satirlar[size_t(i)];
        const QString kod = s.HesapKodu.trimmed();
        // Aktar writes nothing for a row without a kind, so its other faults would only stand in
        // the user's way.
        if (IslemTipiBelirle(kod, s.Giren - s.Cikan > Currency()) == ikBos) continue;
        QStringList h;
        if (!TarihDolu(s.Tarih))
            h << QStringLiteral("tarihi girilmemiş");
        else if (std::floor(s.Tarih.value) < std::floor(Tarih1.value) ||
                 std::floor(s.Tarih.value) > std::floor(Tarih2.value))
            h << QStringLiteral("tarihi %1 - %2 aralığının dışında")
                     .arg(SysUtils::FormatDateTime(QStringLiteral("dd.mm.yyyy"), Tarih1),
                          SysUtils::FormatDateTime(QStringLiteral("dd.mm.yyyy"), Tarih2));
        if (s.Giren < Currency() || s.Cikan < Currency())
            h << QStringLiteral("Giren ve Çıkan tutarları eksi olamaz");
        else if (s.Giren + s.Cikan == Currency())
            h << QStringLiteral("Giren ya da Çıkan tutarı girilmemiş");
        if (s.DovizDegeri < Currency())
            h << QStringLiteral("döviz değeri eksi olamaz");
        else if (DovizCinsi > 0 && s.DovizDegeri == Currency())
            h << QStringLiteral("döviz değeri girilmemiş");
        if (s.DekontNo.size() > 30) h << QStringLiteral("dekont numarası en çok 30 karakter olabilir");
        // Each account code is asked of the database once, however many rows carry it.
        if (!tanimli.contains(kod)) tanimli.insert(kod, HesapKoduTanimli(Db, kod));
        if (!tanimli.value(kod)) h << QStringLiteral("%1 hesap kodu tanımlı değil").arg(kod);
        if (!h.isEmpty())
            r.push_back({i, SatirTanimi(s) + QStringLiteral(": ") + h.join(QStringLiteral(", ")) + u'.'});
    }
    return r;
}

// The bank's own movements in the range, both ends included. BANKA_KOD alone would not do: Aktar
// puts the bank's code on the counter account's row as well, and TABLO_KODU = 5 keeps the bank's
// side only.
std::vector<TBankaHareketi> BankaHareketleri(fb::Database& Db, const QString& BankaKodu, TDateTime Tarih1,
                                             TDateTime Tarih2) {
    std::vector<TBankaHareketi> r;
    OrtakIslemler::SatirlariOku(
        Db,
        QStringLiteral(
            "SELECT ID, TARIH, BELGE_NO, ISLEM_ID, ISLEM_KODU, ACIKLAMA, BORC, ALACAK, TABLO_KODU FROM "
            "ISLEMLER WHERE TARIH BETWEEN :TAR1 AND :TAR2 AND BANKA_KOD = :BANKAKOD AND TABLO_KODU = 5 "
            "ORDER BY TARIH, ID"),
        [&](fb::Statement& q) {
            q.ParamByName(QStringLiteral("TAR1"))->SetAsDate(Tarih1);
            q.ParamByName(QStringLiteral("TAR2"))->SetAsDate(Tarih2);
            q.ParamByName(QStringLiteral("BANKAKOD"))->SetAsString(BankaKodu);
        },
        [&r](fb::Statement& q) {
            TBankaHareketi h;
            h.ID = q.Fields(0)->AsInteger();
            h.Tarih = AlanOkuma::Zaman(q.Fields(1));
            h.BelgeNo = MetinAlani(q, 2);
            h.IslemID = q.Fields(3)->AsInteger();
            h.IslemKodu = q.Fields(4)->AsInteger();
            h.Aciklama = MetinAlani(q, 5);
            h.Borc = AlanOkuma::Para(q.Fields(6));
            h.Alacak = AlanOkuma::Para(q.Fields(7));
            h.TabloKodu = q.Fields(8)->AsInteger();
            r.push_back(h);
        });
    return r;
}

// A movement marks at most one row, the first of the same day with the same amounts, Giren against
// the debit and Cikan against the credit. Descriptions are not compared, so a mark is a hint.
// Whole days are compared, because either date may carry a time.
int BenzerKayitlariBul(fb::Database& Db, const QString& BankaKodu, TDateTime Tarih1, TDateTime Tarih2,
                       std::vector<TEkstreSatiri>& Satirlar) {
    int isaretli = 0;
    for (const TBankaHareketi& h : BankaHareketleri(Db, BankaKodu, Tarih1, Tarih2))
        for (TEkstreSatiri& s : Satirlar)
            if (std::floor(s.Tarih.value) == std::floor(h.Tarih.value) && s.Giren == h.Borc &&
                s.Cikan == h.Alacak) {
                // The result counts rows, not movements: a row that already has its mark is not
                // counted again.
                if (!s.Benzer) ++isaretli;
                s.Benzer = true;
                s.BenzerKayitID = h.ID;
                s.BenzerFisNo = h.IslemID;
                break;
            }
    return isaretli;
}

TAktarimSonucu Aktar(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     OrtakIslemler::IYevmiyeServisi* Yevmiye, const std::vector<TEkstreSatiri>& Satirlar,
                     const QString& BankaKodu, int DovizCinsi, const TIlerleme& Ilerleme) {
    using namespace OrtakIslemler;
    // Rows left out still count in the progress, while Yazilan counts the documents written. A
    // stop ends the loop before the next row, and the documents before it stay.
    TAktarimSonucu sonuc;
    TBelgeZinciri zincir(Db, Sayac, Yevmiye);
    sonuc.Durduruldu = !SirayleYaz(int(Satirlar.size()), Ilerleme, [&](int i) {
        const TEkstreSatiri& s = Satirlar[size_t(i)];
        // Both columns filled: the net amount in its own direction.
        const Currency net = s.Giren - s.Cikan;
        // Equal amounts on both sides cancel out and leave nothing to book.
        if (net == Currency()) return;
        const bool giren = net > Currency();
        const QString kod = s.HesapKodu.trimmed();
        const int tur = IslemTipiBelirle(kod, giren);
        if (tur == ikBos) return;
        // What follows the three letters and the dot: "CAR.120" gives 120.
        const QString hesap = kod.mid(4);
        const Currency tutar = Yuvarla2(giren ? net : -net);
        // A row without a rate, as local-currency statements have, is booked at 1.
        const double kur = s.Kur == 0 ? 1 : s.Kur;
        // Without a foreign currency the header's currency amount is the amount itself, unrounded.
        Currency doviz = giren ? net : -net;
        // The foreign amount belongs to both columns together, so the net takes its share of it.
        // With Giren 300, Cikan 100 and DovizDegeri 40 the net is 200 of 400, which gives 20. The
        // test for 0 keeps the division defined.
        if (DovizCinsi > 0) {
            const Currency brut = s.Giren + s.Cikan;
            doviz = brut == Currency()
                        ? Currency()
                        : Currency::fromDouble(s.DovizDegeri.toDouble() * tutar.toDouble() / brut.toDouble());
        }
        QString bankaBorc = BankaKodu, bankaAlacak;
        // In a transfer the bank that receives the money is debited. For money out that is the
        // counter bank, and the statement's bank is credited.
        if (tur == 9) {
            bankaBorc = giren ? BankaKodu : hesap;
            bankaAlacak = giren ? hesap : BankaKodu;
        }
        TBelgeKaydi b;
        TIslemListesiKaydi& h = b.Baslik;
        IslemListesiKaydiTemizle(h);
        h.ISLEM_KODU = tur;
        h.TARIH = h.VADE = s.Tarih;
        h.BELGE_NO = s.DekontNo;
        h.TAKIP_KODU = QStringLiteral("Aktarım");
        // The description a rule gave goes before the bank's own text; the movement rows and the
        // log take the same cut text.
        h.ACIKLAMA = (s.GercekAciklama.trimmed().isEmpty() ? s.Aciklama : s.GercekAciklama).left(100);
        h.TUTAR = tutar;
        h.DOVIZ_TUTAR = doviz;
        h.ORJINAL_DOVIZ = DovizCinsi > 0 ? 1 : 0;
        h.DOVIZ_CINSI = DovizCinsi;
        h.DOVIZ_KURU = kur;
        h.ENTEGRE_EDILSIN = QStringLiteral("E");
        h.NOT1 = QStringLiteral("Banka Hesap Aktarımı İle Kayıt Edilmiştir.");
        h.BANKA_KOD = bankaBorc;
        // The fields both movement rows share; it is copied for the debit and the credit below, so
        // what goes in here must hold for both sides.
        TIslemKaydi r;
        IslemKaydiTemizle(r);
        r.ISLEM_KODU = tur;
        r.TARIH = r.VADE = s.Tarih;
        r.BELGE_NO = h.BELGE_NO;
        r.ACIKLAMA = h.ACIKLAMA;
        r.ORJINAL_DOVIZ = h.ORJINAL_DOVIZ;
        r.DOVIZ_CINSI = DovizCinsi;
        r.DOVIZ_KURU = kur;
        r.ENTEGRE_EDILSIN = QStringLiteral("E");
        r.BANKA_KOD = BankaKodu;
        // The counter account goes into the field of its kind, on the header and on the rows. For
        // a transfer the header's KOD takes the credited bank, beside the debited one in
        // BANKA_KOD.
        switch (tur) {
        case 3:
        case 4:
            h.KASA_KOD = r.KASA_KOD = hesap;
            break;
        case 5:
        case 6:
            h.CARI_KOD = r.CARI_KOD = hesap;
            break;
        case 7:
            h.GELIR_KOD = r.GELIR_KOD = hesap;
            break;
        case 8:
            h.GELIR_GIDER_KOD = r.GELIR_GIDER_KOD = hesap;
            break;
        case 9:
            h.KOD = bankaAlacak;
            break;
        }
        // The side of the statement's bank (5) and of the counter account, by the kind.
        int borcTablo = 5, alacakTablo = 5;
        // Money in debits the bank and credits the counter account, money out the reverse, so only
        // the counter side is changed here. A transfer keeps 5 on both sides, as both accounts are
        // banks.
        switch (tur) {
        case 3:
            alacakTablo = 2;
            break;
        case 4:
            borcTablo = 2;
            break;
        case 5:
            alacakTablo = 1;
            break;
        case 6:
            borcTablo = 1;
            break;
        case 7:
            alacakTablo = 7;
            break;
        case 8:
            borcTablo = 6;
            break;
        default:
            break;
        }
        // An income or expense account takes the side the money gives it: money out on an income
        // account (a refund) credits the bank, money in on an expense account debits it.
        if ((tur == 7 && !giren) || (tur == 8 && giren)) std::swap(borcTablo, alacakTablo);
        // Both rows get the same amounts, one as debit and one as credit, so the document balances
        // by its making.
        TIslemKaydi borc = r, alacak = r;
        borc.TABLO_KODU = borcTablo;
        borc.BORC = tutar;
        borc.DOVIZLI_BORC = Yuvarla2(doviz);
        alacak.TABLO_KODU = alacakTablo;
        alacak.ALACAK = tutar;
        alacak.DOVIZLI_ALACAK = Yuvarla2(doviz);
        // In a transfer each row must carry its own bank; the shared record has the statement's
        // bank on both.
        if (tur == 9) {
            borc.BANKA_KOD = bankaBorc;
            alacak.BANKA_KOD = bankaAlacak;
        }
        b.Satirlar = {borc, alacak};
        b.LogAciklama = h.ACIKLAMA;
        // Each row is saved as a document of its own. A failure here goes on to the caller and
        // ends the loop, so no later row is written.
        zincir.BelgeKaydet(b);
        ++sonuc.Yazilan;
    });
    return sonuc;
}

} // namespace BankaEkstresi
