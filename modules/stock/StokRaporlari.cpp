/*
 * Reads the movement lines of ISLEMLER and builds three stock reports: monthly net purchases or
 * sales, stocks outside their minimum or maximum level, and a summary by depot, stock and month
 * with inventory value and profit. Each report runs its SELECTs inside one TIslemKapsami and
 * finishes the rows in C++. The summary works in steps: StokOzeti gathers opening and monthly
 * rows, DegerlemeFiyatlari scans the same stocks' lines for prices, and OzetSatiriHesapla derives
 * the remaining figures once a row has its price. Its statements are put together from shared text
 * fragments and one parameter writer, so a change to a fragment reaches several queries.
 */
#include "modules/stock/StokRaporlari.h"

#include "modules/stock/StokAlanlari.h"
#include "modules/stock/StokListesi.h"

#include "core/lib/Donusumler.h"

#include <QDate>
#include <QHash>
#include <cmath>

namespace StokRaporlari {

using namespace StokAlanlari;

// One kind of document adds to the month and the other subtracts: 11 less 12, or 13 less 14 when
// Satis is set. Incoming and outgoing quantities are added together first, so the sign comes from
// the document kind alone. HAVING drops a month whose net quantity is not above 0, together with
// its amounts: 10 added and 12 subtracted gives -2 and no figure for that month.
std::vector<TAylikStokSatiri> AylikNetHareketler(fb::Database& Db, int Yil, bool Satis) {
    const int sayilan = Satis ? 13 : 11, dusulen = Satis ? 14 : 12;
    TIslemKapsami k(Db, nullptr, false);
    fb::Statement s(&Db, &k.Tr());
    // Amounts without an import file's additions; invoices' stock lines only.
    s.SetSQL(QStringLiteral(
        "SELECT S.STOK_KODU, S.STOK_ADI, EXTRACT(MONTH FROM I.TARIH) AS AYI, "
        "CAST(SUM(IIF(I.ISLEM_KODU = :SAYILAN, 1, -1) * (COALESCE(I.GIREN_MIKTAR, 0) + "
        "COALESCE(I.CIKAN_MIKTAR, 0))) AS DOUBLE PRECISION) AS MIKTAR, "
        "CAST(SUM(IIF(I.ISLEM_KODU = :SAYILAN, 1, -1) * (COALESCE(I.BORC, 0) + COALESCE(I.ALACAK, 0))) AS "
        "NUMERIC(18, 4)) AS TUTAR, "
        "CAST(SUM(IIF(I.ISLEM_KODU = :SAYILAN, 1, -1) * (COALESCE(I.DOVIZLI_BORC, 0) + "
        "COALESCE(I.DOVIZLI_ALACAK, 0))) AS NUMERIC(18, 4)) AS DOVIZ_TUTAR "
        "FROM ISLEMLER I JOIN STOK S ON S.STOK_KODU = I.STOK_KOD "
        "WHERE I.TABLO_KODU = 3 AND I.ISLEM_KODU IN (:SAYILAN, :DUSULEN) "
        "AND I.TARIH >= :TARIH1 AND I.TARIH <= :TARIH2 "
        "GROUP BY S.STOK_KODU, S.STOK_ADI, EXTRACT(MONTH FROM I.TARIH) "
        "HAVING SUM(IIF(I.ISLEM_KODU = :SAYILAN, 1, -1) * (COALESCE(I.GIREN_MIKTAR, 0) + "
        "COALESCE(I.CIKAN_MIKTAR, 0))) > 0 "
        "ORDER BY S.STOK_KODU, 3"));
    P(s, QStringLiteral("SAYILAN"))->SetAsInteger(sayilan);
    P(s, QStringLiteral("DUSULEN"))->SetAsInteger(dusulen);
    P(s, QStringLiteral("TARIH1"))->SetAsDate(TDateTime::fromQDate(QDate(Yil, 1, 1)));
    P(s, QStringLiteral("TARIH2"))->SetAsDate(TDateTime::fromQDate(QDate(Yil, 12, 31)));
    std::vector<TAylikStokSatiri> r;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        const QString kod = Metin(s, QStringLiteral("STOK_KODU"));
        // A new row starts when the code changes. This relies on the ORDER BY: unsorted lines
        // would split one stock over several rows.
        if (r.empty() || r.back().STOK_KODU != kod) {
            r.emplace_back();
            r.back().STOK_KODU = kod;
            r.back().STOK_ADI = Metin(s, QStringLiteral("STOK_ADI"));
        }
        // The query's months 1 to 12 become the array positions 0 to 11; months that returned no
        // line keep their initial value. The date range covers a single year, so figures can be
        // assigned instead of added.
        const int ay = Tamsayi(s, QStringLiteral("AYI")) - 1;
        if (ay < 0 || ay > 11) continue;
        r.back().Miktar[size_t(ay)] = Ondalik(s, QStringLiteral("MIKTAR"));
        r.back().Tutar[size_t(ay)] = Para(s, QStringLiteral("TUTAR"));
        r.back().DovizTutar[size_t(ay)] = Para(s, QStringLiteral("DOVIZ_TUTAR"));
    }
    s.Close();
    k.Bitir();
    return r;
}

// The movement totals are grouped in a subquery and joined with LEFT JOIN, so a stock without
// counted lines is still checked against its minimum. A NULL in PASIF counts as not passive.
std::vector<TEksikStokSatiri> EksikStoklar(fb::Database& Db) {
    TIslemKapsami k(Db, nullptr, false);
    fb::Statement s(&Db, &k.Tr());
    s.SetSQL(
        QStringLiteral("SELECT S.ID, S.STOK_KODU, S.STOK_ADI, S.BIRIM, S.STOK_TIPI, "
                       "CAST(COALESCE(S.ASGARI_STOK, 0) AS DOUBLE PRECISION) AS ASGARI_STOK, "
                       "CAST(COALESCE(S.AZAMI_STOK, 0) AS DOUBLE PRECISION) AS AZAMI_STOK, "
                       "M.GIREN_TOPLAM, M.CIKAN_TOPLAM FROM STOK S LEFT JOIN "
                       "(SELECT I.STOK_KOD, CAST(SUM(COALESCE(I.GIREN_MIKTAR, 0)) AS DOUBLE PRECISION) AS "
                       "GIREN_TOPLAM, CAST(SUM(COALESCE(I.CIKAN_MIKTAR, 0)) AS DOUBLE PRECISION) AS "
                       "CIKAN_TOPLAM FROM ISLEMLER I WHERE ") +
        StokListesi::BakiyeSayilanHareketler(QStringLiteral("I")) +
        QStringLiteral(" GROUP BY I.STOK_KOD) M ON M.STOK_KOD = S.STOK_KODU "
                       "WHERE S.STOK_TIPI IN (0, 4, 5) AND COALESCE(S.PASIF, 'F') <> 'T' "
                       "ORDER BY S.STOK_KODU"));
    std::vector<TEksikStokSatiri> r;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TEksikStokSatiri x;
        x.GIREN_TOPLAM = Ondalik(s, QStringLiteral("GIREN_TOPLAM"));
        x.CIKAN_TOPLAM = Ondalik(s, QStringLiteral("CIKAN_TOPLAM"));
        // Eight places, as the quantities are kept.
        x.KALAN_MIKTAR = std::round((x.GIREN_TOPLAM - x.CIKAN_TOPLAM) * 1e8) / 1e8;
        x.ASGARI_STOK = Ondalik(s, QStringLiteral("ASGARI_STOK"));
        x.AZAMI_STOK = Ondalik(s, QStringLiteral("AZAMI_STOK"));
        // The three findings are independent. With -3 on hand and a minimum of 5, EKSIK_STOK is
        // -3, sign kept, and SIPARIS_EDILECEK_STOK is 5 - (-3) = 8. A minimum or maximum of 0
        // means no limit is set.
        if (x.KALAN_MIKTAR < 0) x.EKSIK_STOK = x.KALAN_MIKTAR;
        if (x.ASGARI_STOK > 0 && x.KALAN_MIKTAR < x.ASGARI_STOK)
            x.SIPARIS_EDILECEK_STOK = x.ASGARI_STOK - x.KALAN_MIKTAR;
        if (x.AZAMI_STOK > 0 && x.KALAN_MIKTAR > x.AZAMI_STOK) x.STOK_FAZLASI = x.KALAN_MIKTAR - x.AZAMI_STOK;
        // Stocks with no finding are left out before their card columns are read.
        if (!x.EKSIK_STOK && !x.SIPARIS_EDILECEK_STOK && !x.STOK_FAZLASI) continue;
        x.ID = Tamsayi(s, QStringLiteral("ID"));
        x.STOK_KODU = Metin(s, QStringLiteral("STOK_KODU"));
        x.STOK_ADI = Metin(s, QStringLiteral("STOK_ADI"));
        x.BIRIM = Metin(s, QStringLiteral("BIRIM"));
        x.STOK_TIPI = Tamsayi(s, QStringLiteral("STOK_TIPI"));
        r.push_back(std::move(x));
    }
    s.Close();
    k.Bitir();
    return r;
}

namespace {

// A zero divisor counts as 1, so a row without quantity does not divide by zero: 0 over 0 gives 0,
// and 50 over 0 gives 50.
Currency Bol(Currency a, Currency b) {
    return a / (b == Currency() ? Currency(1) : b);
}
// The quantity is brought to Currency's four places before the multiplication, so digits past the
// fourth place do not reach the product.
Currency Carp(double Miktar, Currency Fiyat) {
    return Currency::fromDouble(Miktar) * Fiyat;
}

// The rows' shared conditions: the counted stock lines of the stock, account and kind asked for.
QString OzetKosullari() {
    return StokListesi::BakiyeSayilanHareketler(QStringLiteral("I")) +
           QStringLiteral(
               " AND (I.STOK_KOD = CAST(:STOKKOD AS VARCHAR(30)) OR CAST(:STOKKOD AS VARCHAR(30)) IS "
               "NULL) AND (I.CARI_KOD = CAST(:CARIKOD AS VARCHAR(30)) OR CAST(:CARIKOD AS VARCHAR(30)) "
               "IS NULL) AND (S.STOK_TURU = CAST(:TIP AS INTEGER) OR CAST(:TIP AS INTEGER) IS NULL)");
}

// Has to run for every statement that contains OzetKosullari, before it is executed. A negative
// StokTipi is sent as NULL and so selects every kind.
void OzetParametreleri(fb::Statement& s, const TOzetFiltresi& f) {
    MetinYaz(s, QStringLiteral("STOKKOD"), f.StokKodu.trimmed());
    MetinYaz(s, QStringLiteral("CARIKOD"), f.CariKodu.trimmed());
    if (f.StokTipi >= 0)
        P(s, QStringLiteral("TIP"))->SetAsInteger(f.StokTipi);
    else
        P(s, QStringLiteral("TIP"))->Clear();
}

// Thirteen columns. The monthly query appends year and month after them and sorts by the positions
// 14 and 15, so adding or removing a column here means changing those numbers too. The columns
// without SUM must also match kOzetGrubu, or the GROUP BY is rejected.
const QString kOzetSutunlari = QStringLiteral(
    "I.DEPO_KOD, I.STOK_KOD, S.STOK_ADI, S.BIRIM, S.BIRIM2, S.STOK_TURU, G.GRUP_ADI, "
    "CAST(COALESCE(SUM(I.BORC), 0) + COALESCE(SUM(I.BORC_ILAVE), 0) AS NUMERIC(18, 4)) AS ALISTUTARI, "
    "CAST(COALESCE(SUM(I.ALACAK), 0) + COALESCE(SUM(I.ALACAK_ILAVE), 0) AS NUMERIC(18, 4)) AS SATISTUTARI, "
    "CAST(COALESCE(SUM(I.DOVIZLI_BORC), 0) + COALESCE(SUM(I.DOVIZLI_BORC_ILAVE), 0) AS NUMERIC(18, 4)) AS "
    "ALISTUTARIDOVIZ, "
    "CAST(COALESCE(SUM(I.DOVIZLI_ALACAK), 0) + COALESCE(SUM(I.DOVIZLI_ALACAK_ILAVE), 0) AS NUMERIC(18, 4)) "
    "AS "
    "SATISTUTARIDOVIZ, "
    "CAST(COALESCE(SUM(I.GIREN_MIKTAR), 0) AS DOUBLE PRECISION) AS GIRENMIKTAR, "
    "CAST(COALESCE(SUM(I.CIKAN_MIKTAR), 0) AS DOUBLE PRECISION) AS CIKANMIKTAR ");
// Ends in WHERE, so a condition must follow. The LEFT JOIN keeps stocks whose group code has no
// entry in GRUPLAR.
const QString kOzetKaynagi =
    QStringLiteral("FROM ISLEMLER I JOIN STOK S ON S.STOK_KODU = I.STOK_KOD "
                   "LEFT JOIN GRUPLAR G ON G.GRUP_TURU = 2 AND G.GRUP_KODU = S.GRUP_KODU WHERE ");
const QString kOzetGrubu =
    QStringLiteral("I.DEPO_KOD, I.STOK_KOD, S.STOK_ADI, S.BIRIM, S.BIRIM2, S.STOK_TURU, G.GRUP_ADI");

void KartAlanlari(fb::Statement& s, TOzetSatiri& r) {
    r.DEPO_KOD = Metin(s, QStringLiteral("DEPO_KOD"));
    r.STOK_KOD = Metin(s, QStringLiteral("STOK_KOD"));
    r.STOK_ADI = Metin(s, QStringLiteral("STOK_ADI"));
    r.BIRIM = Metin(s, QStringLiteral("BIRIM"));
    r.BIRIM2 = Metin(s, QStringLiteral("BIRIM2"));
    static const char16_t* const turler[] = {u"Ticari Mal", u"Sabit Kıymet", u"Gider",
                                             u"Hizmet",     u"Hammadde",     u"Yardımcı Madde"};
    // Kinds 0 to 5 index the names above; a number outside that range is shown as it is, so 7
    // becomes "7".
    const int t = Tamsayi(s, QStringLiteral("STOK_TURU"));
    r.STOK_TURU = t >= 0 && t < 6 ? QString::fromUtf16(turler[t]) : QString::number(t);
    // This field receives the group's name, not its code.
    r.GRUP_KODU = Metin(s, QStringLiteral("GRUP_ADI"));
}

// The eight valuation prices of one stock over its counted lines up to the end date.
struct TFiyatlar {
    // A price of 0 means that no line with a price above 0 was found.
    Currency SonAlis, EnYuksekAlis, EnDusukAlis, SonSatis, EnYuksekSatis, EnDusukSatis;
    Currency DonemAlisTutari, GenelAlisTutari;
    double DonemAlisMiktari = 0, GenelAlisMiktari = 0;
    // The two averages are amount over quantity: 10 pieces for 100 and 10 for 140 give 240 / 20 =
    // 12. Without purchases the result is 0, through the zero rule of Bol.
    Currency Fiyat(TOzetDegerleme d) const {
        switch (d) {
        case odSonAlis:
            return SonAlis;
        case odEnYuksekAlis:
            return EnYuksekAlis;
        case odEnDusukAlis:
            return EnDusukAlis;
        case odSonSatis:
            return SonSatis;
        case odEnYuksekSatis:
            return EnYuksekSatis;
        case odEnDusukSatis:
            return EnDusukSatis;
        case odDonemIciOrtalama:
            return Bol(DonemAlisTutari, Currency::fromDouble(DonemAlisMiktari));
        case odGenelOrtalama:
            return Bol(GenelAlisTutari, Currency::fromDouble(GenelAlisMiktari));
        }
        return {};
    }
};

// Reads the lines of all selected stocks in one pass and keeps one price set per stock code,
// across depots. Only the end date limits the query: last, highest and lowest prices and the
// general average also draw on lines before Tarih1. The account filter applies here too, so with
// an account chosen the prices come from that account's lines alone.
QHash<QString, TFiyatlar> DegerlemeFiyatlari(fb::Database& Db, fb::Transaction& Tr, const TOzetFiltresi& f) {
    fb::Statement s(&Db, &Tr);
    s.SetSQL(
        QStringLiteral("SELECT I.STOK_KOD, I.TARIH, CAST(COALESCE(I.GIREN_MIKTAR, 0) AS DOUBLE PRECISION) AS "
                       "GIREN, CAST(COALESCE(I.CIKAN_MIKTAR, 0) AS DOUBLE PRECISION) AS CIKAN, "
                       "CAST(COALESCE(I.BIRIM_FIYAT, 0) AS NUMERIC(18, 4)) AS FIYAT, "
                       "CAST(COALESCE(I.BORC, 0) + COALESCE(I.BORC_ILAVE, 0) AS NUMERIC(18, 4)) AS TUTAR "
                       "FROM ISLEMLER I JOIN STOK S ON S.STOK_KODU = I.STOK_KOD WHERE ") +
        OzetKosullari() +
        QStringLiteral(" AND (I.TARIH <= CAST(:TAR2 AS DATE) OR CAST(:TAR2 AS DATE) IS NULL) "
                       "ORDER BY I.STOK_KOD, I.TARIH, I.ID"));
    OzetParametreleri(s, f);
    TarihYaz(s, QStringLiteral("TAR2"), f.Tarih2);
    QHash<QString, TFiyatlar> r;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TFiyatlar& x = r[Metin(s, QStringLiteral("STOK_KOD"))];
        const double giren = Ondalik(s, QStringLiteral("GIREN")), cikan = Ondalik(s, QStringLiteral("CIKAN"));
        const Currency fiyat = Para(s, QStringLiteral("FIYAT"));
        // A line with an incoming quantity is treated as a purchase even if it also has an
        // outgoing one.
        if (giren > 0) {
            const Currency tutar = Para(s, QStringLiteral("TUTAR"));
            x.GenelAlisTutari += tutar;
            x.GenelAlisMiktari += giren;
            const TDateTime t = Tarih(s, QStringLiteral("TARIH"));
            // Whole days are compared, so a time of day in either date does not push a line of the
            // first day out of the period.
            if (f.Tarih1.isEmpty() || std::floor(double(t)) >= std::floor(double(f.Tarih1))) {
                x.DonemAlisTutari += tutar;
                x.DonemAlisMiktari += giren;
            }
            // Lines without a price still count in the averages but not in the last, highest and
            // lowest price. After 10 pieces at 10 and 10 free ones, the average is 5 and the
            // lowest price stays 10.
            if (fiyat > Currency()) {
                // Each later line overwrites the price, so the sort by date and then ID is what
                // makes the remaining one the last.
                x.SonAlis = fiyat;
                if (fiyat > x.EnYuksekAlis) x.EnYuksekAlis = fiyat;
                // 0 stands for "not set yet", which works because only prices above 0 get here.
                if (x.EnDusukAlis == Currency() || fiyat < x.EnDusukAlis) x.EnDusukAlis = fiyat;
            }
        } else if (cikan > 0 && fiyat > Currency()) {
            x.SonSatis = fiyat;
            if (fiyat > x.EnYuksekSatis) x.EnYuksekSatis = fiyat;
            if (x.EnDusukSatis == Currency() || fiyat < x.EnDusukSatis) x.EnDusukSatis = fiyat;
        }
    }
    s.Close();
    return r;
}

} // namespace

// Needs DEGERLEME_FIYATI and the row's quantities and amounts to be filled beforehand. With 10 in,
// 4 out, sales of 60 and a price of 12, 6 remain, the inventory value is 72, the cost of sales 48
// and the profit 12.
void OzetSatiriHesapla(TOzetSatiri& r) {
    const auto dort = [](double x) { return std::round(x * 1e4) / 1e4; };
    r.ORTALAMA_ALIS = Bol(r.ALIS_TUTARI, Currency::fromDouble(r.MIKTAR_GIREN));
    r.ORTALAMA_ALIS_DOVIZ = Bol(r.ALIS_TUTARI_DOVIZ, Currency::fromDouble(r.MIKTAR_GIREN));
    r.ORTALAMA_SATIS = Bol(r.SATIS_TUTARI, Currency::fromDouble(r.MIKTAR_CIKAN));
    r.ORTALAMA_SATIS_DOVIZ = Bol(r.SATIS_TUTARI_DOVIZ, Currency::fromDouble(r.MIKTAR_CIKAN));
    r.MIKTAR_GIREN_TOPLAM = dort(r.MIKTAR_DEVIR + r.MIKTAR_GIREN);
    r.ALIS_TUTARI_TOPLAM = r.ALIS_TUTARI + r.DEVIR_TUTAR;
    // A row's own balance, not a running one: an opening row holds only the carried quantity and a
    // monthly row only that month's net, so a stock's closing quantity is the sum over its rows.
    // Rounding to four places also removes the tiny remainders of double arithmetic, which would
    // otherwise keep a zero balance from being recognised below.
    r.MIKTAR_KALAN = dort(r.MIKTAR_DEVIR + r.MIKTAR_GIREN - r.MIKTAR_CIKAN);
    r.ENVANTER_DEGERI = Carp(r.MIKTAR_KALAN, r.DEGERLEME_FIYATI);
    r.SATISLARIN_MALIYETI = Carp(r.MIKTAR_CIKAN, r.DEGERLEME_FIYATI);
    r.KAR_ZARAR = r.SATIS_TUTARI - r.SATISLARIN_MALIYETI;
    r.ENVANTER_DURUMU = r.MIKTAR_KALAN > 0   ? QStringLiteral("Stoklarda Mevcut Olanlar")
                        : r.MIKTAR_KALAN < 0 ? QStringLiteral("Eksi Bakiyeli Stoklar")
                                             : QStringLiteral("Sıfı Bakiyeli Stoklar");
    r.KAR_ZARAR_DURUM = r.KAR_ZARAR > Currency()   ? QStringLiteral("Kar")
                        : r.KAR_ZARAR < Currency() ? QStringLiteral("Zarar")
                                                   : QStringLiteral("Kar/Zarar Yok");
}

// Opening rows come first in the result and monthly rows after them, each part sorted by stock and
// depot, so the list as a whole is not in stock order. The opening takes lines before Tarih1 and
// the months those from Tarih1 on, so no line is counted in both. Without a start date there are
// no opening rows.
std::vector<TOzetSatiri> StokOzeti(fb::Database& Db, const TOzetFiltresi& f) {
    std::vector<TOzetSatiri> r;
    TIslemKapsami k(Db, nullptr, false);
    if (!f.Tarih1.isEmpty()) {
        fb::Statement s(&Db, &k.Tr());
        s.SetSQL(QStringLiteral("SELECT ") + kOzetSutunlari + kOzetKaynagi + OzetKosullari() +
                 QStringLiteral(" AND I.TARIH < CAST(:TAR1 AS DATE) GROUP BY ") + kOzetGrubu +
                 QStringLiteral(" ORDER BY I.STOK_KOD, I.DEPO_KOD"));
        OzetParametreleri(s, f);
        P(s, QStringLiteral("TAR1"))->SetAsDate(f.Tarih1);
        const QDate ilk = f.Tarih1.toQDate();
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            const double giren = Ondalik(s, QStringLiteral("GIRENMIKTAR")),
                         cikan = Ondalik(s, QStringLiteral("CIKANMIKTAR"));
            // Rounded to eight places so that a balance of zero compares equal to 0 and is
            // skipped.
            const double devir = std::round((giren - cikan) * 1e8) / 1e8;
            if (devir == 0) continue;
            TOzetSatiri x;
            x.Devir = true;
            KartAlanlari(s, x);
            x.MIKTAR_DEVIR = devir;
            // Values the carried quantity at the average purchase price: 10 bought for 100 with 4
            // sold leaves 6, and 100 * 6 / 10 = 60. Multiplying before dividing leaves a single
            // rounding at the end, and the 128-bit product holds two raw values that could
            // together exceed 64 bits. The scale of 10,000 in the quantity cancels against the one
            // in the divisor. A negative balance gives a negative amount.
            x.DEVIR_TUTAR = Currency::fromRaw(roundDivHalfEven(
                __int128(Para(s, QStringLiteral("ALISTUTARI")).raw()) * Currency::fromDouble(devir).raw(),
                (giren == 0 ? Currency(1) : Currency::fromDouble(giren)).raw()));
            // The opening is filed under the year and month of the start date, beside the first
            // month of the period.
            x.YIL = ilk.year();
            x.AY = Donusumler::AyNoAdi(ilk.month(), false);
            r.push_back(std::move(x));
        }
        s.Close();
    }
    {
        fb::Statement s(&Db, &k.Tr());
        s.SetSQL(QStringLiteral("SELECT ") + kOzetSutunlari +
                 QStringLiteral(", EXTRACT(YEAR FROM I.TARIH) AS YIL, EXTRACT(MONTH FROM I.TARIH) AS AY ") +
                 kOzetKaynagi + OzetKosullari() +
                 QStringLiteral(" AND (I.TARIH >= CAST(:TAR1 AS DATE) OR CAST(:TAR1 AS DATE) IS NULL) "
                                "AND (I.TARIH <= CAST(:TAR2 AS DATE) OR CAST(:TAR2 AS DATE) IS NULL) "
                                "AND (I.HESAPLANSIN <> 'F' OR I.HESAPLANSIN IS NULL) GROUP BY ") +
                 kOzetGrubu +
                 QStringLiteral(", EXTRACT(YEAR FROM I.TARIH), EXTRACT(MONTH FROM I.TARIH) "
                                "ORDER BY I.STOK_KOD, I.DEPO_KOD, 14, 15"));
        OzetParametreleri(s, f);
        TarihYaz(s, QStringLiteral("TAR1"), f.Tarih1);
        TarihYaz(s, QStringLiteral("TAR2"), f.Tarih2);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            TOzetSatiri x;
            KartAlanlari(s, x);
            x.ALIS_TUTARI = Para(s, QStringLiteral("ALISTUTARI"));
            x.SATIS_TUTARI = Para(s, QStringLiteral("SATISTUTARI"));
            x.ALIS_TUTARI_DOVIZ = Para(s, QStringLiteral("ALISTUTARIDOVIZ"));
            x.SATIS_TUTARI_DOVIZ = Para(s, QStringLiteral("SATISTUTARIDOVIZ"));
            x.MIKTAR_GIREN = Ondalik(s, QStringLiteral("GIRENMIKTAR"));
            x.MIKTAR_CIKAN = Ondalik(s, QStringLiteral("CIKANMIKTAR"));
            x.YIL = Tamsayi(s, QStringLiteral("YIL"));
            x.AY = Donusumler::AyNoAdi(Tamsayi(s, QStringLiteral("AY")), false);
            r.push_back(std::move(x));
        }
        s.Close();
    }
    // Every row valued at its stock's price, so that the inventory value and the profit are real.
    const QHash<QString, TFiyatlar> fiyatlar = DegerlemeFiyatlari(Db, k.Tr(), f);
    // The price query runs in this scope's transaction, so the scope can end only after it.
    k.Bitir();
    for (TOzetSatiri& x : r) {
        // A stock without an entry in the map gets an empty price set and so the price 0. The
        // price must be in place before OzetSatiriHesapla, which multiplies by it.
        x.DEGERLEME_FIYATI = fiyatlar.value(x.STOK_KOD).Fiyat(f.Degerleme);
        OzetSatiriHesapla(x);
    }
    return r;
}

} // namespace StokRaporlari
