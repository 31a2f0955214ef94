/*
 * Looks up the prices proposed for a stock line with read-only queries and writes them into a
 * price record, or returns one directly. The four last-price functions share one path: SonFiyatYaz
 * clears the record and sets a single position from SonFiyat, which reads the latest matching
 * line. The list-price functions read a dated row through ListeSatiri, and StokFiyatBilgisiDoldur
 * works out many positions at once from the card and the stock analysis. Conversions go through
 * Kur when multiplying and Bolen when dividing, so that a missing rate never becomes a zero
 * divisor.
 */
#include "modules/documents/SonFiyatlar.h"

#include "core/db/KitaplikStok.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/Bakiyeler.h"
#include "modules/common/DovizKurlari.h"
#include "modules/documents/BelgeYazici.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/types/FormatSettings.h"

namespace OrtakIslemler {

namespace {

// The price column of the stock's lines of the kind on their latest date. Doviz: the line's
// currency price, and only a line kept in a currency counts (a latest line in local money gives
// no row).
double SonFiyat(fb::Database& Db, const QString& StokKodu, const QString& CariKodu, int IslemKodu,
                bool Doviz) {
    // The account narrows both the outer query and the latest-date subquery. With an account the
    // date is therefore the last one on which that account traded the stock, not the stock's last
    // date overall.
    const bool cari = !CariKodu.isEmpty();
    // %1 is a suffix for the parameter names, because the same condition is used twice in one
    // statement: arg(1) gives :STOK1 and :KOD1 for the outer query, arg(2) gives :STOK2 and :KOD2
    // for the subquery. The binding loop must follow the same naming.
    const QString kosul = QStringLiteral("STOK_KOD = :STOK%1 AND ISLEM_KODU = :KOD%1 AND TABLO_KODU = 3") +
                          (cari ? QStringLiteral(" AND CARI_KOD = :CARI%1") : QString());
    const QString sql =
        QStringLiteral("SELECT FIRST 1 %1 FROM ISLEMLER WHERE %2%3 AND TARIH = (SELECT MAX(TARIH) FROM "
                       "ISLEMLER WHERE %4)")
            .arg(Doviz ? QStringLiteral("SATIR_DOVIZ_FIYAT") : QStringLiteral("BIRIM_FIYAT"), kosul.arg(1),
                 Doviz ? QStringLiteral(" AND SATIR_DOVIZ > 0") : QString(), kosul.arg(2));
    TSorguKapsami q(Db, nullptr, sql);
    for (int i : {1, 2}) {
        q.St().ParamByName(QStringLiteral("STOK%1").arg(i))->SetAsString(StokKodu);
        q.St().ParamByName(QStringLiteral("KOD%1").arg(i))->SetAsInteger(IslemKodu);
        if (cari) q.St().ParamByName(QStringLiteral("CARI%1").arg(i))->SetAsString(CariKodu);
    }
    q.Calistir();
    // No row and a stored price of 0 both come out as 0; a caller cannot tell them apart.
    const double r = q.St().Eof() ? 0 : AlanOkuma::Ondalik(q.St().Fields(0));
    q.Bitir();
    return r;
}

// Temizle runs first, so a price from an earlier call on the same record is lost and only position
// Sira can be non-zero afterwards. Sira is 1-based.
void SonFiyatYaz(fb::Database& Db, const QString& StokKodu, const QString& CariKodu, TFiyatBilgisi& Fiyat,
                 int IslemKodu, bool Doviz, int Sira) {
    Fiyat.Temizle();
    Fiyat[Sira] = SonFiyat(Db, StokKodu, CariKodu, IslemKodu, Doviz);
}

// The default-kind rate of the currency at the date, 1 for local money.
Currency Kur(fb::Database& Db, int DovizCinsi, TDateTime Tarih) {
    // A missing rate is passed on as it comes, so a price multiplied by it becomes 0; only Bolen
    // replaces a zero.
    if (DovizCinsi <= 0) return Currency(1);
    return DovizKuruVarsayilan(Db, DovizKoduMetni(DovizCinsi), Tarih.toQDate());
}
// The same as a divisor: a missing rate (0) divides by 1.
Currency Bolen(fb::Database& Db, int DovizCinsi, TDateTime Tarih) {
    const Currency k = Kur(Db, DovizCinsi, Tarih);
    return k.raw() == 0 ? Currency(1) : k;
}

// Var tells a missing row from a row whose price is 0, which ListeDovizFiyati needs to stop early.
struct TListeSatiri {
    bool Var = false;
    double Fiyati = 0;
    int DovizCinsi = 0;
};

// Both ends of the validity period count: a row from the 1st to the 31st is found on either of
// those days. The date is bound twice under two names, one for each comparison.
TListeSatiri ListeSatiri(fb::Database& Db, const QString& StokKodu, TDateTime Tarih) {
    TSorguKapsami q(
        Db, nullptr,
        QStringLiteral("SELECT FIRST 1 FIYATI, DOVIZ_CINSI FROM STOK_FIYATLAR WHERE STOK_KODU = :STOK "
                       "AND BASLANGIC_TARIHI <= :TARIH1 AND BITIS_TARIHI >= :TARIH2"));
    q.St().ParamByName(QStringLiteral("STOK"))->SetAsString(StokKodu);
    q.St().ParamByName(QStringLiteral("TARIH1"))->SetAsDate(Tarih);
    q.St().ParamByName(QStringLiteral("TARIH2"))->SetAsDate(Tarih);
    q.Calistir();
    TListeSatiri r;
    if (!q.St().Eof()) {
        r.Var = true;
        r.Fiyati = AlanOkuma::Ondalik(q.St().Fields(0));
        r.DovizCinsi = AlanOkuma::Tamsayi(q.St().Fields(1));
    }
    q.Bitir();
    return r;
}

// A stock without a card counts as kept in local money (0).
int StokDovizCinsi(fb::Database& Db, const QString& StokKodu) {
    TSorguKapsami q(Db, nullptr,
                    QStringLiteral("SELECT FIRST 1 DOVIZ_CINSI FROM STOK WHERE STOK_KODU = :STOK"));
    q.St().ParamByName(QStringLiteral("STOK"))->SetAsString(StokKodu);
    q.Calistir();
    const int r = q.St().Eof() ? 0 : AlanOkuma::Tamsayi(q.St().Fields(0));
    q.Bitir();
    return r;
}

// A text that does not parse as a number counts as a rate of 0, which makes the VAT divisor 1 and
// leaves the price unchanged.
double KdvOrani(const QString& Metin) {
    double d = 0;
    return SysUtils::TryStrToFloat(Metin.trimmed(), d) ? d : 0;
}

} // namespace

// This function and the next three differ only in the transaction kind, the price column and the
// position filled. Each one clears the record, so two of them called on the same record leave just
// the second price; use separate records to keep both.
void SonAlisFiyati(fb::Database& Db, const QString& StokKodu, const QString& CariKodu, TFiyatBilgisi& Fiyat) {
    SonFiyatYaz(Db, StokKodu, CariKodu, Fiyat, ikAlisFaturasi, false, TFiyatBilgisi::fbAlis);
}

void SonAlisDovizFiyati(fb::Database& Db, const QString& StokKodu, const QString& CariKodu,
                        TFiyatBilgisi& Fiyat) {
    SonFiyatYaz(Db, StokKodu, CariKodu, Fiyat, ikAlisFaturasi, true, TFiyatBilgisi::fbAlisDoviz);
}

void SonSatisFiyati(fb::Database& Db, const QString& StokKodu, const QString& CariKodu,
                    TFiyatBilgisi& Fiyat) {
    SonFiyatYaz(Db, StokKodu, CariKodu, Fiyat, ikSatisFaturasi, false, TFiyatBilgisi::fbSatis);
}

void SonSatisDovizFiyati(fb::Database& Db, const QString& StokKodu, const QString& CariKodu,
                         TFiyatBilgisi& Fiyat) {
    SonFiyatYaz(Db, StokKodu, CariKodu, Fiyat, ikSatisFaturasi, true, TFiyatBilgisi::fbSatisDoviz);
}

void ListeFiyati(fb::Database& Db, const QString& StokKodu, TFiyatBilgisi& Fiyat, TDateTime Tarih) {
    Fiyat.Temizle();
    Fiyat[TFiyatBilgisi::fbSatis] = ListeSatiri(Db, StokKodu, Tarih).Fiyati;
}

void ListeDovizFiyati(fb::Database& Db, const QString& StokKodu, TFiyatBilgisi& Fiyat, TDateTime Tarih) {
    Fiyat.Temizle();
    const TListeSatiri s = ListeSatiri(Db, StokKodu, Tarih);
    if (!s.Var) return;
    const int stokDovizi = StokDovizCinsi(Db, StokKodu);
    // Equal currencies skip the rates altogether, so the price is not altered by rounding and does
    // not depend on a rate being present.
    if (s.DovizCinsi == stokDovizi) {
        Fiyat[TFiyatBilgisi::fbSatisDoviz] = s.Fiyati;
        return;
    }
    // Goes through local money: a row of 10 in a currency at rate 30 is 300 in local money, and
    // with the card's currency at rate 40 the result is 7.5. A card in local money divides by 1
    // and gives the 300.
    const Currency yerel = Currency::fromDouble(s.Fiyati) * Kur(Db, s.DovizCinsi, Tarih);
    Fiyat[TFiyatBilgisi::fbSatisDoviz] = (yerel / Bolen(Db, stokDovizi, Tarih)).toDouble();
}

// The record is not cleared here: positions 3, 4 and 19 keep what the caller had in them, as does
// a level of an unknown kind.
void StokFiyatBilgisiDoldur(fb::Database& Db, const QString& StokKodu, TFiyatBilgisi& Fiyat) {
    if (StokKodu.isEmpty()) return;
    Kitaplik::TStokKaydi k;
    Kitaplik::StokKaydiOku(Variant(StokKodu), 0, k);
    TStokEnvanterAnalizBilgisi a;
    StokEnvanterAnalizi(Db, StokKodu, 1, 1, TDateTime(), TDateTime(), 1, 1, 1, 1, 1, 1, a);

    Fiyat[TFiyatBilgisi::fbAlis] = k.Tl_Alis_Fiyati;
    Fiyat[TFiyatBilgisi::fbAlisDoviz] = k.Doviz_Alis_Fiyati;
    struct TSeviye {
        double Yerel, Doviz;
        Currency Yuzde;
        int Tur;
    };
    // The order of the rows must follow the pairs of TFiyatBilgisi from fbPerakende on, since the
    // loop below only counts positions upwards and never names them.
    const TSeviye seviyeler[] = {
        {k.PerakendeSatisFiyati, k.PerakendeSatisFiyatiDoviz, k.PAR_SATIS_KAR_ORAN,
         k.PAR_SATIS_KAR_ORAN_TIPI},
        {k.ToptanSatisFiyati, k.ToptanSatisFiyatiDoviz, k.TOPTAN_SATIS_KAR_ORAN, k.TOPTAN_SATIS_KAR_ORAN_TIP},
        {k.TL_OZEL_FIYAT_1, k.DOVIZ_OZEL_FIYAT_1, k.OZEL_FIYAT_1_ORAN, k.OZEL_FIYAT_1_ORAN_TIP},
        {k.TL_OZEL_FIYAT_2, k.DOVIZ_OZEL_FIYAT_2, k.OZEL_FIYAT_2_ORAN, k.OZEL_FIYAT_2_ORAN_TIP},
        {k.TL_OZEL_FIYAT_3, k.DOVIZ_OZEL_FIYAT_3, k.OZEL_FIYAT_3_ORAN, k.OZEL_FIYAT_3_ORAN_TIP},
        {k.TL_OZEL_FIYAT_4, k.DOVIZ_OZEL_FIYAT_4, k.OZEL_FIYAT_4_ORAN, k.OZEL_FIYAT_4_ORAN_TIP},
        {k.TL_OZEL_FIYAT_5, k.DOVIZ_OZEL_FIYAT_5, k.OZEL_FIYAT_5_ORAN, k.OZEL_FIYAT_5_ORAN_TIP},
    };
    // Divisor that takes VAT out of a sale price: rate 20 gives 1.2, so 120 becomes 100. A rate of
    // -100 would give 0 and is replaced by 1.
    const double satisBolen = [&] {
        const double b = 1 + KdvOrani(k.SatisKdvOran) / 100;
        return b == 0 ? 1 : b;
    }();
    int sira = TFiyatBilgisi::fbPerakende;
    for (const TSeviye& s : seviyeler) {
        const double yuzde = s.Yuzde.toDouble();
        // Adds the level's percentage to a base price: 200 with 15 gives 200 / 100 * 15 + 200 =
        // 230.
        auto artir = [&](double f) { return f / 100 * yuzde + f; };
        bool yazildi = true;
        switch (s.Tur) {
        case 0:
            Fiyat[sira] = s.Yerel;
            Fiyat[sira + 1] = s.Doviz;
            break;
        case 1:
            Fiyat[sira] = artir(a.SonAlisFiyati);
            Fiyat[sira + 1] = artir(a.SonAlisFiyatiDoviz);
            break;
        case 2:
            Fiyat[sira] = artir(a.OrtalamaAlis);
            Fiyat[sira + 1] = artir(a.OrtalamaAlisDoviz);
            break;
        case 3:
            Fiyat[sira] = artir(s.Yerel);
            Fiyat[sira + 1] = artir(s.Doviz);
            break;
        default:
            yazildi = false; // the level keeps what it held
        }
        // Only a pair written in this pass is divided. Without the flag, a level that keeps its
        // earlier value would lose VAT again on every call.
        if (yazildi && k.KDV_DAHIL) {
            Fiyat[sira] /= satisBolen;
            Fiyat[sira + 1] /= satisBolen;
        }
        // Each level takes two positions, local then currency: the first fills 5 and 6, the
        // seventh 17 and 18.
        sira += 2;
    }
    // The purchase pair uses the card's purchase VAT rate, which can differ from the sale rate
    // used for the levels.
    if (k.KDV_DAHIL) {
        double alisBolen = 1 + KdvOrani(k.AlisKdvOran) / 100;
        if (alisBolen == 0) alisBolen = 1;
        Fiyat[TFiyatBilgisi::fbAlis] /= alisBolen;
        Fiyat[TFiyatBilgisi::fbAlisDoviz] /= alisBolen;
    }
}

Currency SonFiyatDovizli(fb::Database& Db, const QString& StokKodu, bool DovizCinsinden, int DovizCinsi,
                         const QString& CariKodu, TDateTime Tarih) {
    const bool cari = !CariKodu.isEmpty();
    const QString kosul = QStringLiteral("STOK_KOD = :STOK%1 AND ISLEM_KODU IN (11, 55) AND TABLO_KODU = 3") +
                          (cari ? QStringLiteral(" AND CARI_KOD = :CARI%1") : QString());
    TSorguKapsami q(
        Db, nullptr,
        QStringLiteral("SELECT FIRST 1 BIRIM_FIYAT, BIRIM_FIYAT_DOVIZ, ORJINAL_DOVIZ, DOVIZ_CINSI FROM "
                       "ISLEMLER WHERE %1 AND TARIH = (SELECT MAX(TARIH) FROM ISLEMLER WHERE %2)")
            .arg(kosul.arg(1), kosul.arg(2)));
    for (int i : {1, 2}) {
        q.St().ParamByName(QStringLiteral("STOK%1").arg(i))->SetAsString(StokKodu);
        if (cari) q.St().ParamByName(QStringLiteral("CARI%1").arg(i))->SetAsString(CariKodu);
    }
    q.Calistir();
    Currency yerel, doviz;
    int orjinal = 0, satirDovizi = 0;
    if (!q.St().Eof()) {
        yerel = AlanOkuma::Para(q.St().Fields(0));
        doviz = AlanOkuma::Para(q.St().Fields(1));
        orjinal = AlanOkuma::Tamsayi(q.St().Fields(2));
        satirDovizi = AlanOkuma::Tamsayi(q.St().Fields(3));
    }
    q.Bitir();
    // ORJINAL_DOVIZ 0 marks a line whose local price is the one to start from. An empty result
    // also ends here, with both prices still 0, and so returns 0.
    if (orjinal == 0) return DovizCinsinden ? yerel / Bolen(Db, DovizCinsi, Tarih) : yerel;
    if (!DovizCinsinden) return doviz * Kur(Db, satirDovizi, Tarih);
    if (satirDovizi == DovizCinsi) return doviz;
    // The rates are those of Tarih, not of the purchase line's own date. A line price of 10 at
    // rate 30, asked for in a currency at rate 40, gives 10 * 30 / 40 = 7.5.
    return doviz * Kur(Db, satirDovizi, Tarih) / Bolen(Db, DovizCinsi, Tarih);
}

} // namespace OrtakIslemler
