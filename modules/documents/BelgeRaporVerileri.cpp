/*
 * Copies database rows into the in-memory tables that printed documents read, with amounts
 * converted, summed and cut to length on the way. Most routines follow one path: empty the target
 * table with bosalt, open a query or a dataset of the shared module, then Append, set the fields
 * and Post for each row. The target tables belong to the object OrtakVeri() returns, so a second
 * call replaces what the first one left, and the account and member balance routines even write to
 * the same table. The line routine is the largest and calls SiparisNoBul and ZincirIskontoOrani
 * for each row it prints. The two delivery routines share one address lookup with the account card
 * as fallback, and the two routines for cheques and notes share kambiyoAc, which leaves its
 * dataset open for the report.
 */
#include "modules/documents/BelgeRaporVerileri.h"

#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikFinans.h"
#include "core/db/KitaplikStok.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/Ortak.h"
#include "modules/documents/OrtakVeri.h"
#include "platform/firebird/SqlValue.h"

#include <cmath>
#include <stdexcept>

namespace OrtakIslemler {

namespace {

// Ends right after the table alias because kambiyoAc appends the WHERE and ORDER BY, both of which
// refer to K. FIRST 1 keeps the subselect to a single value, since a scalar subselect that returns
// two rows is an error.
const char* const KambiyoSql = "SELECT K.*, (SELECT FIRST 1 C.UNVANI FROM CARI C WHERE C.KODU = K.CARI_KOD) "
                               "AS CARI_UNVANI FROM KAMBIYO K";

// Leaves the table open and empty, so callers can Append at once. A caller that returns right
// after this hands the report an empty table instead of the previous document's rows.
void bosalt(TMemData& T) {
    if (T.Active()) T.Close();
    T.Open();
    T.EmptyTable();
}

// A one-off select on the module's database and transaction.
class TSorgu {
public:
    // Sets the text but does not open the query: the caller binds the parameters and then calls
    // VeriKumesiAc. The rows live in the member dataset, so they must be read while the TSorgu
    // object is still in scope.
    explicit TSorgu(const QString& Sql) {
        TOrtak& o = OrtakVeri();
        fDs.SetDatabase(o.dsIslem.GetDatabase());
        fDs.SetTransaction(&o.taOrtak);
        fDs.SelectSQL = Sql;
    }
    fb::FbDataSet& operator*() { return fDs; }
    fb::FbDataSet* operator->() { return &fDs; }

private:
    fb::FbDataSet fDs;
};

// Currency × rate / 100, rounded to four places.
Currency oranla(Currency Tutar, Currency Oran) {
    // Raw values carry four decimals, so the product is scaled twice: dividing by 10000 removes
    // one scale and by 100 the percent, 1000000 together. For 90 at 5 percent, 900000 * 50000 /
    // 1000000 = 45000 raw, which is 4.5. The product is formed in long double because it could
    // overflow 64-bit integers.
    const long double ham = (long double)Tutar.raw() * (long double)Oran.raw() / 1000000.0L;
    return Currency::fromRaw(int64_t(std::llround(ham)));
}

// Rounds to four places, halves away from zero: 2.5 becomes raw 25000. The argument must be
// finite, as llround has no defined result for infinity or NaN, so callers that divide have to
// rule out a zero divisor first.
Currency paraDouble(double x) {
    return Currency::fromRaw(int64_t(std::llround(x * 10000.0)));
}

// The limit counts UTF-16 units, not bytes, and shorter text passes unchanged.
QString metinSinirla(const QString& s, int Boyut) {
    return s.left(Boyut);
}

} // namespace

// Throughout the loop kalan + toplam stays 100: each rate takes its share of what the earlier ones
// left, and that share moves from one to the other. With 20, 10 and 5 the shares are 20, then 8 of
// 80, then 3.6 of 72, giving 31.6. A zero rate changes nothing, so unused slots do no harm. Every
// share is rounded to four places before the next one is taken.
Currency ZincirIskontoOrani(const std::array<Currency, 8>& Oranlar) {
    Currency kalan = Currency(100) - Oranlar[0];
    Currency toplam = Oranlar[0];
    for (size_t i = 1; i < Oranlar.size(); ++i) {
        const Currency pay = oranla(kalan, Oranlar[i]);
        kalan -= pay;
        toplam += pay;
    }
    return toplam;
}

// Finds the order row through the SATIR_ID it shares with the line. If several kind 17 rows carry
// that id, the one with the lowest ID supplies the number. Each call with a positive id runs its
// own query.
QString SiparisNoBul(int SatirID) {
    if (SatirID <= 0) return {}; // the line came from no order
    TSorgu q(QStringLiteral(
        "SELECT FIRST 1 BELGE_NO FROM ISLEMLER WHERE SATIR_ID = :SATIR_ID AND ISLEM_KODU = 17 ORDER BY ID"));
    q->ParamByName(QStringLiteral("SATIR_ID"))->SetAsInteger(SatirID);
    VeriKumesiAc(*q);
    return q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("BELGE_NO"))->AsString();
}

// Veri belongs to the caller, but its SelectSQL is replaced here and not restored. The early
// return for a negative id comes before anything is touched, so memStok then keeps the rows it
// had.
void BelgeSatirRaporVerileri(fb::FbDataSet& Veri, int IslemID, int IslemKodu, bool ResimlerGelsin) {
    if (IslemID < 0) return;
    TOrtak& o = OrtakVeri();
    const bool resimler = (IslemKodu >= 15 && IslemKodu <= 18) || ResimlerGelsin;

    // Opened once for the whole document and fetched completely, so the loop can look up each
    // stock with Locate instead of running a query per line.
    fb::FbDataSet& siparis = o.Raporlar.vbKalanAlinanSiparis;
    if (siparis.Active()) siparis.Close();
    siparis.ParamByName(QStringLiteral("ISLEMID"))->SetAsInteger(IslemID);
    VeriKumesiAc(siparis);
    siparis.FetchAll();

    if (Veri.Active()) Veri.Close();
    Veri.SelectSQL = QStringLiteral("SELECT * FROM ISLEMLER WHERE ISLEM_ID = :ISLEM_ID ORDER BY ID");
    Veri.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
    VeriKumesiAc(Veri);
    TMemData& m = o.Raporlar.memStok;
    bosalt(m);

    // The readers v and para follow the cursor of Veri, so they give the current row's values
    // after each Next. The writers yaz and yazL address the memStok row being built and belong
    // between Append and Post; yaz takes names put together at run time, yazL literals.
    auto v = [&](const char* ad) { return Veri.FieldByName(QString::fromLatin1(ad)); };
    auto para = [&](const char* ad) { return v(ad)->AsCurrency(); };
    auto yaz = [&](const QString& ad) { return m.FieldByName(ad); };
    auto yazL = [&](const char* ad) { return m.FieldByName(QString::fromLatin1(ad)); };

    for (Veri.First(); !Veri.Eof(); Veri.Next()) {
        if (v("ISLEM_KODU")->AsInteger() != IslemKodu) continue;
        // The break leaves only the switch and lets the row go on to be printed, while the
        // continue under default applies to the for loop and moves on to the next row. A row is
        // printed only if its table code is listed here.
        switch (v("TABLO_KODU")->AsInteger()) {
        case 3:
        case 31:
        case 23:
        case 22:
        case 35:
        case 37:
        case 7:
        case 6:
            break;
        default:
            continue;
        }
        const double giren = v("GIREN_MIKTAR")->AsFloat(), cikan = v("CIKAN_MIKTAR")->AsFloat();
        if (IslemKodu == 57 && cikan > 0) continue; // a transfer prints its incoming side
        if (IslemKodu == 64 && giren > 0) continue; // a production slip its consumed side

        m.Append();
        const QString stokKodu = v("STOK_KOD")->AsString();
        const int birimNo = v("BIRIM_NO")->AsInteger();
        // The sum gives the quantity whichever direction the row has: 5 in and 0 out, or 0 in and
        // 5 out, both yield 5.
        const double anaMiktar = giren + cikan;
        const Currency birim1Miktar = paraDouble(anaMiktar);
        if (!stokKodu.trimmed().isEmpty()) {
            // A stock that is not in the order dataset skips this block, and its four order
            // quantities are not written.
            if (siparis.Locate(QStringLiteral("STOK_KOD"), Variant(stokKodu))) {
                yazL("ASiparisKalanMiktar")
                    ->SetAsFloat(siparis.FieldByName(QStringLiteral("KALAN"))->AsFloat());
                yazL("ASiparisGidenMiktar")
                    ->SetAsFloat(siparis.FieldByName(QStringLiteral("GIDEN"))->AsFloat());
                yazL("GercekStokMiktari")
                    ->SetAsFloat(siparis.FieldByName(QStringLiteral("GERCEK"))->AsFloat());
                yazL("ASiparisGereken")
                    ->SetAsFloat(siparis.FieldByName(QStringLiteral("GEREKEN"))->AsFloat());
            }
            // Written before the card is read, so the line still shows its code when no card is
            // found.
            yazL("StokKodu")->SetAsString(metinSinirla(stokKodu, 20));
            Kitaplik::TStokKaydi kart;
            QByteArray resim;
            if (Kitaplik::StokKaydiOku(Variant(stokKodu), 0, kart, resimler ? &resim : nullptr)) {
                yazL("StokAdi")->SetAsString(metinSinirla(kart.Stok_Adi, 75));
                const QString birimler[] = {kart.Birim, kart.Birim2, kart.Birim3, kart.Birim4, kart.Birim5};
                // Unit numbers count from 0, so 1 picks Birim2 and 4 picks Birim5. Anything
                // outside 0 to 4 falls back to the first unit, which also keeps the array index in
                // range.
                yazL("Birim")->SetAsString(birimNo >= 0 && birimNo <= 4 ? birimler[birimNo] : kart.Birim);
                yazL("Barkod")->SetAsString(metinSinirla(kart.Barkod, 20));
                const QString firma[] = {kart.STOK_KOD_FIRMA,  kart.STOK_KOD_FIRMA2, kart.STOK_KOD_FIRMA3,
                                         kart.STOK_KOD_FIRMA4, kart.STOK_KOD_FIRMA5, kart.STOK_KOD_FIRMA6};
                yazL("StokKoduFirma")->SetAsString(metinSinirla(firma[0], 50));
                // The first company code has no number in its field name, so the loop starts at 2
                // and reads slot i - 1.
                for (int i = 2; i <= 6; ++i)
                    yaz(QStringLiteral("StokKoduFirma%1").arg(i))
                        ->SetAsString(metinSinirla(firma[i - 1], 50));
                if (resimler && !resim.isEmpty()) yazL("Resim")->SetAsBytes(resim);
                yazL("StokKartiEkAciklama")->SetAsString(metinSinirla(kart.STOK_EK_ACIKLAMA, 100));
                yazL("StokKartiGenisAciklama")->SetAsString(kart.GENIS_ACIKLAMA);
                yazL("BirimAgirligi")->SetAsCurrency(paraDouble(kart.AGIRLIK));
                yazL("AmbalajAgirligi")->SetAsCurrency(paraDouble(kart.AMBALAJAGIRLIGI));
                // The total is worked out from the unrounded weight and rounded once at the end. A
                // unit weight of 0.00004 is stored as 0 in BirimAgirligi, yet 1000 units still
                // give a total of 0.04.
                yazL("BirimAgirligiToplam")->SetAsCurrency(paraDouble(anaMiktar * kart.AGIRLIK));
                yazL("AmbalajAgirlgiToplam")->SetAsCurrency(paraDouble(anaMiktar * kart.AMBALAJAGIRLIGI));
                const QString yabanci[] = {kart.StokAdi_YabanciDil1, kart.StokAdi_YabanciDil2,
                                           kart.StokAdi_YabanciDil3};
                for (int i = 1; i <= 3; ++i)
                    yaz(QStringLiteral("StokAdi_YabanciDil%1").arg(i))
                        ->SetAsString(metinSinirla(yabanci[i - 1], 75));
                for (int i = 1; i <= 5; ++i)
                    yaz(QStringLiteral("Birim%1").arg(i))->SetAsString(metinSinirla(birimler[i - 1], 20));
                const double katsayilar[] = {kart.Birim1_Kac_Birim2, kart.Birim1_Kac_Birim3,
                                             kart.Birim1_Kac_Birim4, kart.Birim1_Kac_Birim5};
                // Each factor says how many first units make up one of the larger unit's count
                // used here as divisor: 24 with a Birim1_Kac_Birim2 of 12 gives a Birim2Miktar of
                // 2. A factor of 0 is skipped, which avoids the division by zero and leaves that
                // field unwritten.
                for (int i = 2; i <= 5; ++i)
                    if (katsayilar[i - 2] != 0)
                        yaz(QStringLiteral("Birim%1Miktar").arg(i))
                            ->SetAsCurrency(paraDouble(anaMiktar / katsayilar[i - 2]));
                yazL("Genislik")->SetAsFloat(kart.Genislik);
                yazL("Uzunluk")->SetAsFloat(kart.Uzunluk);
                yazL("Yukseklik")->SetAsFloat(kart.Yukseklik);
                yazL("Alan")->SetAsFloat(kart.Alan);
                yazL("Hacim")->SetAsFloat(kart.Hacim);
            }
        }
        const QString giderKodu = v("GELIR_GIDER_KOD")->AsString();
        // Expense and income lines have no stock columns of their own and reuse StokKodu, StokAdi
        // and Birim. The blocks run in the order stock, expense, income, so if a row carries more
        // than one code the later block overwrites the earlier one.
        if (!giderKodu.trimmed().isEmpty()) {
            yazL("StokKodu")->SetAsString(metinSinirla(giderKodu, 20));
            Kitaplik::TGiderHesaplari gider;
            if (Kitaplik::GiderKaydiOku(Variant(giderKodu), 0, gider)) {
                yazL("StokAdi")->SetAsString(metinSinirla(gider.ADI, 75));
                yazL("Birim")->SetAsString(metinSinirla(gider.BIRIM, 20));
            }
        }
        const QString gelirKodu = v("GELIR_KOD")->AsString();
        if (!gelirKodu.trimmed().isEmpty()) {
            yazL("StokKodu")->SetAsString(metinSinirla(gelirKodu, 20));
            Kitaplik::TGelirHesaplari gelir;
            if (Kitaplik::GelirKaydiOku(Variant(gelirKodu), 0, gelir)) {
                yazL("StokAdi")->SetAsString(metinSinirla(gelir.ADI, 75));
                yazL("Birim")->SetAsString(metinSinirla(gelir.BIRIM, 20));
            }
        }

        // In the second unit the line keeps that unit's own quantity and price.
        const double miktar = birimNo != 0 ? v("MIKTAR2")->AsFloat() : anaMiktar;
        const double fiyat = birimNo != 0 ? v("BIRIM_FIYAT2")->AsFloat() : v("BIRIM_FIYAT")->AsFloat();
        const Currency kdvOran = para("KDV_ORAN");
        // Debit and credit are added so that the amount comes out the same for sales and
        // purchases, whichever side the row fills.
        const Currency borcAlacak = para("BORC") + para("ALACAK");
        yazL("Depo")->SetAsString(metinSinirla(v("DEPO_KOD")->AsString(), 20));
        yazL("Tutar")->SetAsCurrency(IslemKodu == 64 ? para("ALACAK") : para("TOPLAM"));
        // The first rate's column has no number and the others run from ISKONTO_ORAN_2 to
        // ISKONTO_ORAN_8, so column i goes into slot i - 1. The order matters, because
        // ZincirIskontoOrani rounds after each step.
        std::array<Currency, 8> oranlar{para("ISKONTO_ORAN")};
        for (int i = 2; i <= 8; ++i)
            oranlar[size_t(i - 1)] = Veri.FieldByName(QStringLiteral("ISKONTO_ORAN_%1").arg(i))->AsCurrency();
        yazL("Iskoran")->SetAsCurrency(oranlar[0]);
        for (int i = 2; i <= 8; ++i)
            yaz(QStringLiteral("IskOran%1").arg(i))->SetAsCurrency(oranlar[size_t(i - 1)]);
        yazL("IskOraniToplam")->SetAsCurrency(ZincirIskontoOrani(oranlar));
        yazL("IskTutar")->SetAsCurrency(para("ISKONTO_TUTAR"));
        // Amounts "with VAT" hold the amount and its VAT, not the VAT alone.
        yazL("IskTutarKDVDahil")
            ->SetAsCurrency(para("ISKONTO_TUTAR") + oranla(para("ISKONTO_TUTAR"), kdvOran));
        yazL("AraToplam")->SetAsCurrency(borcAlacak);
        yazL("KDVoran")->SetAsCurrency(kdvOran);
        yazL("KDVTutar")->SetAsCurrency(para("KDV_TUTAR"));
        yazL("OTVoran")->SetAsCurrency(para("OTV_ORAN"));
        yazL("OTVtutar")->SetAsCurrency(para("OTV_TUTAR"));
        // Built from the posted amount plus both taxes: 100 in BORC with 20 KDV and 10 OTV gives
        // 130.
        yazL("GenelToplam")->SetAsCurrency(para("KDV_TUTAR") + para("OTV_TUTAR") + borcAlacak);
        const int orjinal = v("ORJINAL_DOVIZ")->AsInteger();
        // Any other value leaves OrjinalBelge unwritten.
        if (orjinal == 0 || orjinal == 1)
            yazL("OrjinalBelge")->SetAsString(orjinal == 0 ? QStringLiteral("TL") : QStringLiteral("Doviz"));
        yazL("DovizCinsi")->SetAsString(DovizKoduMetni(v("DOVIZ_CINSI")->AsInteger()));
        yazL("FiyatDoviz")->SetAsFloat(v("BIRIM_FIYAT_DOVIZ")->AsFloat());
        // The currency side has its discount taken off here, whereas the local subtotal is read
        // from BORC and ALACAK. With 200 and a discount of 20 the subtotal is 180, and 36 of KDV
        // brings the currency grand total to 216.
        const Currency araDoviz = para("DOVIZ_TOPLAM") - para("DOVIZ_ISKONTO_TUTAR");
        yazL("TutarDoviz")->SetAsCurrency(para("DOVIZ_TOPLAM"));
        yazL("IskTutarDoviz")->SetAsCurrency(para("DOVIZ_ISKONTO_TUTAR"));
        yazL("AraToplamDoviz")->SetAsCurrency(araDoviz);
        yazL("KdvTutarDoviz")->SetAsCurrency(para("DOVIZ_KDV_TUTAR"));
        yazL("OTVTutarDoviz")->SetAsCurrency(para("DOVIZ_OTV_TUTAR"));
        // The same sum as the local grand total: ÖTV included.
        yazL("GenelToplamDoviz")->SetAsCurrency(araDoviz + para("DOVIZ_KDV_TUTAR") + para("DOVIZ_OTV_TUTAR"));
        yazL("Aciklama")->SetAsString(metinSinirla(v("STOK_EK_ACIKLAMA")->AsString(), 100));
        yazL("GenisAciklama")->SetAsString(v("GENIS_ACIKLAMA")->AsString());
        yazL("Miktar")->SetAsFloat(miktar);
        yazL("Fiyati")->SetAsFloat(fiyat);
        // Stays a double and is not rounded to four places like the Currency fields. A price of 50
        // at 20 percent becomes 60.
        yazL("FiyatiKDVDahil")->SetAsFloat(fiyat * (1.0 + kdvOran.toDouble() / 100.0));
        yazL("DovizCinsiSatir")->SetAsString(DovizKoduMetni(v("SATIR_DOVIZ")->AsInteger()));
        yazL("FiyatSatir")->SetAsFloat(v("SATIR_DOVIZ_FIYAT")->AsFloat());
        // Remains in the first unit even when Miktar holds the second one: 24 pieces entered as 2
        // boxes show Miktar 2 and Birim1Miktar 24.
        yazL("Birim1Miktar")->SetAsCurrency(birim1Miktar);
        yazL("SatirID")->SetAsInteger(v("SATIR_ID")->AsInteger());
        // The lookup uses a dataset of its own, so the cursor of Veri stays on the current row.
        yazL("SiparisNo")->SetAsString(metinSinirla(SiparisNoBul(v("SATIR_ID")->AsInteger()), 20));
        m.Post();
    }
    // An exception in the loop skips these two lines; the Active checks before the queries then
    // close whatever is still open on the next call.
    Veri.Close();
    siparis.Close();
}

// Unlike the line report, this takes the rows of the id without filtering on kind or table code.
void RaporDegerleriDoldur(int IslemID) {
    TOrtak& o = OrtakVeri();
    TMemData& m = o.Raporlar.memDegerler;
    bosalt(m);
    TSorgu q(QStringLiteral("SELECT * FROM ISLEMLER WHERE ISLEM_ID = :ISLEM_ID ORDER BY ID"));
    q->ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
    VeriKumesiAc(*q);
    auto para = [&](const char* ad) { return q->FieldByName(QString::fromLatin1(ad))->AsCurrency(); };
    auto yaz = [&](const char* ad) { return m.FieldByName(QString::fromLatin1(ad)); };
    for (q->First(); !q->Eof(); q->Next()) {
        const int orjinal = q->FieldByName(QStringLiteral("ORJINAL_DOVIZ"))->AsInteger();
        const QString kod = DovizKoduMetni(q->FieldByName(QStringLiteral("DOVIZ_CINSI"))->AsInteger());
        m.Append();
        yaz("DovizCinsi")->SetAsString(kod);
        yaz("OrjinalBelge")->SetAsString(orjinal == 1 ? QStringLiteral("DÖVİZ") : QStringLiteral("TL"));
        yaz("DovizKuru")->SetAsFloat(q->FieldByName(QStringLiteral("DOVIZ_KURU"))->AsFloat());
        // ORJINAL_DOVIZ decides which currency leads. Take a row with 100 in DOVIZLI_BORC, 3000 in
        // BORC and no VAT: a nonzero value gives Tutar 100 in the document's currency and
        // DovizKarsiligi 3000 TL, while 0 swaps the two. The amount in words follows Tutar, so it
        // must be built from the same tutar.
        if (orjinal != 0) {
            const Currency tutar = para("DOVIZLI_BORC") + para("DOVIZLI_ALACAK") + para("DOVIZ_KDV_TUTAR");
            yaz("Tutar")->SetAsCurrency(tutar);
            yaz("TutarDovizCinsi")->SetAsString(kod);
            yaz("DovizKarsiligi")->SetAsCurrency(para("BORC") + para("ALACAK"));
            yaz("DovizKarsiligiDovizCinsi")->SetAsString(QStringLiteral("TL"));
            // The currency code is appended before the cut, so it counts toward the 150
            // characters.
            yaz("YaziylaTurkce")
                ->SetAsString(metinSinirla(TOrtakRaporlar::YaziylaDoviz(tutar) + u' ' + kod, 150));
            yaz("YaziylaIngilizce")
                ->SetAsString(metinSinirla(TOrtakRaporlar::YaziylaIngilizce(kod, tutar), 150));
        } else {
            const Currency tutar = para("BORC") + para("ALACAK") + para("KDV_TUTAR");
            yaz("Tutar")->SetAsCurrency(tutar);
            yaz("TutarDovizCinsi")->SetAsString(QStringLiteral("TL"));
            yaz("DovizKarsiligi")->SetAsCurrency(para("DOVIZLI_BORC") + para("DOVIZLI_ALACAK"));
            yaz("DovizKarsiligiDovizCinsi")->SetAsString(kod);
            yaz("YaziylaTurkce")->SetAsString(metinSinirla(TOrtakRaporlar::YaziylaTL(tutar), 150));
            // The English wording is asked for with the code TRY, although the printed currency
            // columns of this branch say TL.
            yaz("YaziylaIngilizce")
                ->SetAsString(
                    metinSinirla(TOrtakRaporlar::YaziylaIngilizce(QStringLiteral("TRY"), tutar), 150));
        }
        m.Post();
    }
}

namespace {

// The delivery addresses of the account with that code; none for the card's own ("merkez").
QList<TTeslimEdenBilgisi> teslimAdresleri(const QString& CariKodu, const QString& AdresKodu) {
    // An empty list tells both callers to use the account card. It results from a missing address
    // code, from the card's own address and from a query that finds nothing, so callers need not
    // tell these cases apart.
    QList<TTeslimEdenBilgisi> r;
    if (AdresKodu.isEmpty() || Donusumler::KucukHarfTR(AdresKodu) == QLatin1String("merkez")) return r;
    TSorgu q(
        QStringLiteral("SELECT UNVAN, ADRES1, ADRES2, ADRES_ILILCE, VERGI_DAIRESI, VERGITCNO FROM "
                       "CARI_ADRES WHERE CARI_KODU = :CARI_KODU AND ADRES_KODU = :ADRES_KODU ORDER BY ID"));
    q->ParamByName(QStringLiteral("CARI_KODU"))->SetAsString(CariKodu);
    q->ParamByName(QStringLiteral("ADRES_KODU"))->SetAsString(AdresKodu);
    VeriKumesiAc(*q);
    auto m = [&](const char* ad) { return q->FieldByName(QString::fromLatin1(ad))->AsString(); };
    // The values are listed in the member order of TTeslimEdenBilgisi, as in kartBilgisi; a change
    // to the struct has to be carried into both. Rows come in ID order, so first() in
    // TeslimEdenBilgisiAl is the address with the lowest ID.
    for (q->First(); !q->Eof(); q->Next())
        r << TTeslimEdenBilgisi{m("UNVAN"), m("ADRES1") + u' ' + m("ADRES2"), m("ADRES_ILILCE"),
                                m("VERGI_DAIRESI"), m("VERGITCNO")};
    return r;
}

// Name and address are each joined from two card fields with a space between them.
TTeslimEdenBilgisi kartBilgisi(const QString& CariKodu) {
    Kitaplik::TCariKaydi c;
    Kitaplik::CariKaydiOku(CariKodu, 0, c);
    return {c.Unvani + u' ' + c.Adi_Soyadi, c.Adres1 + u' ' + c.Adres2, c.Adres_Ililce, c.Vergi_Dairesi,
            c.Vergi_No_Tcno};
}

} // namespace

void TeslimEdenBilgisiAl(const QString& CariKodu, const QString& AdresKodu, TTeslimEdenBilgisi& Bilgi) {
    // Cleared before the check, so a blank account code cannot leave the previous document's party
    // in the caller's struct.
    Bilgi = {};
    if (CariKodu.trimmed().isEmpty()) return;
    const QList<TTeslimEdenBilgisi> adresler = teslimAdresleri(CariKodu, AdresKodu);
    Bilgi = adresler.isEmpty() ? kartBilgisi(CariKodu) : adresler.first();
}

void TeslimCariBilgileriDoldur(const QString& CariKodu, const QString& AdresKodu) {
    TMemData& m = OrtakVeri().Raporlar.memCariAdres;
    bosalt(m);
    if (CariKodu.trimmed().isEmpty()) return;
    QList<TTeslimEdenBilgisi> adresler = teslimAdresleri(CariKodu, AdresKodu);
    // From here the list has at least one entry, so a nonblank account code always produces a row
    // to print.
    if (adresler.isEmpty()) adresler << kartBilgisi(CariKodu);
    for (const TTeslimEdenBilgisi& b : adresler) {
        m.Append();
        m.FieldByName(QStringLiteral("Unvani"))->SetAsString(metinSinirla(b.Unvani, 250));
        m.FieldByName(QStringLiteral("Adres"))->SetAsString(b.Adresi);
        m.FieldByName(QStringLiteral("AdresIlIlce"))->SetAsString(metinSinirla(b.IlIlce, 60));
        m.FieldByName(QStringLiteral("VergiDairesi"))->SetAsString(metinSinirla(b.VergiDairesi, 40));
        m.FieldByName(QStringLiteral("VergiTcNo"))->SetAsString(metinSinirla(b.VergiTcNo, 11));
        m.Post();
    }
}

// A positive balance is a debit, a negative one a credit, and only exactly zero counts as no
// balance.
QString BakiyeTuruMetni(Currency Bakiye) {
    if (Bakiye > Currency()) return QStringLiteral("Borç Bakiyesi");
    if (Bakiye < Currency()) return QStringLiteral("Alacak Bakiyesi");
    return QStringLiteral("Bakiyesiz");
}

// The earlier balance is found by subtraction, so the document must already be part of the balance
// read, and its total must carry the sign with which it moved the account. A balance of 1500 after
// a document of 500 gives an OncekiBakiye of 1000.
void RaporCariBakiyeDoldur(const QString& CariKodu, Currency BelgeToplami, Currency BelgeToplamiDoviz) {
    TOrtak& o = OrtakVeri();
    TMemData& m = o.Raporlar.memCariBakiye;
    bosalt(m);
    if (CariKodu.isEmpty()) return;
    fb::FbDataSet& b = o.dsCariBakiyeBul;
    if (b.Active()) b.Close();
    b.ParamByName(QStringLiteral("CariKodu"))->SetAsString(CariKodu);
    VeriKumesiAc(b);
    // Both balances are copied into locals because the dataset is closed before the report row is
    // written.
    const Currency bakiye = b.FieldByName(QStringLiteral("BAKIYE"))->AsCurrency();
    const Currency doviz = b.FieldByName(QStringLiteral("BAKIYE_DOVIZ"))->AsCurrency();
    b.Close();
    m.Append();
    m.FieldByName(QStringLiteral("SonBakiye"))->SetAsCurrency(bakiye);
    m.FieldByName(QStringLiteral("OncekiBakiye"))->SetAsCurrency(bakiye - BelgeToplami);
    m.FieldByName(QStringLiteral("SonBakiyeDoviz"))->SetAsCurrency(doviz);
    m.FieldByName(QStringLiteral("OncekiBakiyeDoviz"))->SetAsCurrency(doviz - BelgeToplamiDoviz);
    // The wording describes the balance after the document, not the one before it.
    m.FieldByName(QStringLiteral("BakiyeTuru"))->SetAsString(BakiyeTuruMetni(bakiye));
    m.Post();
}

void RaporUyeBakiyeDoldur(const QString& UyeNo, Currency BelgeToplami) {
    // This check comes before bosalt, so a row written by RaporCariBakiyeDoldur survives when
    // there is no member. With a member number that row is replaced, which makes the order of the
    // two calls matter.
    if (UyeNo.isEmpty()) return;
    TOrtak& o = OrtakVeri();
    fb::FbDataSet& b = o.dsUyeBakiyeBul;
    if (b.Active()) b.Close();
    b.ParamByName(QStringLiteral("UyeNo"))->SetAsString(UyeNo);
    VeriKumesiAc(b);
    const Currency bakiye = b.FieldByName(QStringLiteral("BAKIYE"))->AsCurrency();
    b.Close();
    TMemData& m = o.Raporlar.memCariBakiye;
    bosalt(m);
    // The member's row sets no currency balances; those two fields are written only for accounts.
    m.Append();
    m.FieldByName(QStringLiteral("SonBakiye"))->SetAsCurrency(bakiye);
    m.FieldByName(QStringLiteral("OncekiBakiye"))->SetAsCurrency(bakiye - BelgeToplami);
    m.FieldByName(QStringLiteral("BakiyeTuru"))->SetAsString(BakiyeTuruMetni(bakiye));
    m.Post();
}

namespace {

// RaporKambiyo on the papers of the ids, each bound as a parameter.
void kambiyoAc(const QList<int>& Idler, const QString& Sira) {
    TOrtak& o = OrtakVeri();
    fb::FbDataSet& k = o.Raporlar.RaporKambiyo;
    if (k.Active()) k.Close();
    QStringList parcalar;
    constexpr int Parca = 500; // an IN list holds at most 1500 values
    // Splits the ids into groups of 500 joined by OR: 1200 ids become groups starting at 0, 500
    // and 1000, the last with 200 values. Parameter names use the position in the whole list, so
    // they stay unique across groups and match the binding loop below.
    for (int i = 0; i < Idler.size(); i += Parca) {
        QStringList adlar;
        for (int j = i; j < std::min<int>(int(Idler.size()), i + Parca); ++j)
            adlar << QStringLiteral(":ID%1").arg(j);
        parcalar << QStringLiteral("K.ID IN (%1)").arg(adlar.join(QStringLiteral(", ")));
    }
    // Without ids the condition 1 = 0 still opens the dataset, but with no rows; leaving the
    // condition out would list every paper in the table.
    QString sql = QString::fromLatin1(KambiyoSql) + QStringLiteral(" WHERE ") +
                  (parcalar.isEmpty() ? QStringLiteral("1 = 0") : parcalar.join(QStringLiteral(" OR ")));
    // A sort column cannot be bound as a parameter, so Sira goes into the text as it is. It must
    // come from code, as with the fixed column passed by KambiyoVadeHesapla, and never from user
    // input.
    if (!Sira.isEmpty()) sql += QStringLiteral(" ORDER BY ") + Sira;
    k.SelectSQL = sql;
    // Runs after SelectSQL is set, since the parameters come from that text.
    for (int j = 0; j < Idler.size(); ++j)
        k.ParamByName(QStringLiteral("ID%1").arg(j))->SetAsInteger(Idler[j]);
    VeriKumesiAc(k);
}

} // namespace

// The last character is dropped unseen, so the closing comma is required: "12,15," gives 12 and
// 15, but "12,15" would give 12 and 1. An empty list yields no ids and so an open dataset without
// rows.
void RaporKambiyoListesiAc(const QString& IdListesi) {
    QList<int> idler;
    for (const QString& parca : IdListesi.left(IdListesi.size() - 1).split(u',', Qt::SkipEmptyParts)) {
        bool tamam = false;
        const int id = parca.trimmed().toInt(&tamam);
        if (tamam) idler << id;
    }
    kambiyoAc(idler, {});
}

void KambiyoVadeHesapla(const QList<int>& KambiyoIdleri, Currency BugunkuDeger, TDateTime OrtalamaVade) {
    kambiyoAc(KambiyoIdleri, QStringLiteral("K.VADESI"));
    TMemData& m = OrtakVeri().Raporlar.RaporKambiyoMem;
    bosalt(m);
    Variant faiz;
    // The interest rate is read from the settings at the time of the call, while the other two
    // figures come from the caller. It is passed on as a Variant, without conversion here.
    AyarDegeriOku(16, faiz);
    m.Append();
    m.FieldByName(QStringLiteral("OrtalamaVade"))->SetAsDateTime(OrtalamaVade);
    m.FieldByName(QStringLiteral("BugunkuDeger"))->SetAsCurrency(BugunkuDeger);
    m.FieldByName(QStringLiteral("YillikFaizOrani"))->SetAsVariant(faiz);
    m.Post();
}

} // namespace OrtakIslemler
