/*
 * Lists stock cards with their stored openings, recalculates or clears edited rows, checks them
 * and turns the changed ones into opening documents. AcilisSatiriHesapla and StoklariSifirla set
 * the Degisti flag, and the check skips rows without it, so a row altered in another way must set
 * the flag itself. AcilislariKaydet repeats the check before it hands the rows to StokBelgeKaydi
 * with a function that builds one document per row.
 */
#include "modules/stock/belgeler/StokAcilisFisi.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/documents/BelgeKayitlari.h"
#include "modules/stock/belgeler/StokBelgeKaydi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/FormatSettings.h"

#include <QHash>

namespace StokAcilisFisi {

using Cevirmeler::SifirsaBir;
using Donusumler::TutarYuvarlaCurrency;

using namespace AcilisFisiOrtak;
using namespace AlanOkuma;

namespace {

// A cell as the save reads it: fixed point with four decimals.
Currency Dort(double x) {
    return Currency::fromDouble(x);
}

// The opening of one stock, summed by the query and held until the card with the same code is
// read.
struct TAcilis {
    int IslemID = 0;
    TDateTime Tarih;
    QString Depo;
    double Giren = 0;
    Currency Borc, BorcDoviz;
};

} // namespace

// Works in two passes joined by the stock code: the first callback fills the hash, the second
// looks each card up in it. A card without an opening still gives a row, with its opening values
// left at their defaults.
std::vector<TAcilisSatiri> AcilisListesiHazirla(fb::Database& Db, TDateTime& AcilisTarihi) {
    QHash<QString, TAcilis> acilislar;
    std::vector<TAcilisSatiri> satirlar;
    AcilislariOku(
        Db, {.AcilisSql =
                 QStringLiteral("SELECT STOK_KOD, ISLEM_ID, TARIH, DEPO_KOD, SUM(GIREN_MIKTAR), SUM(BORC), "
                                "SUM(DOVIZLI_BORC) FROM ISLEMLER WHERE ISLEM_KODU = :KOD AND TABLO_KODU = "
                                ":TABLO GROUP BY STOK_KOD, ISLEM_ID, TARIH, DEPO_KOD"),
             .TabloKodu = tkstok,
             .Acilis =
                 [&](const QString& Kod, fb::Statement& q) {
                     TAcilis a;
                     a.IslemID = Tamsayi(q.Fields(1));
                     a.Tarih = Gun(q.Fields(2));
                     a.Depo = Metin(q.Fields(3));
                     a.Giren = Ondalik(q.Fields(4));
                     a.Borc = Para(q.Fields(5));
                     a.BorcDoviz = Para(q.Fields(6));
                     // One opening is held per code; a further group with the same code, from
                     // another document, date or warehouse, replaces the one before.
                     acilislar.insert(Kod, a);
                 },
             .KartSql = QStringLiteral("SELECT ID, STOK_KODU, STOK_ADI, BIRIM, DOVIZ_CINSI FROM STOK"),
             .Kart =
                 [&](fb::Statement& q) {
                     TAcilisSatiri s;
                     s.StokID = q.Fields(0)->AsInteger();
                     s.StokKodu = Metin(q.Fields(1));
                     s.StokAdi = Metin(q.Fields(2));
                     s.Birim = Metin(q.Fields(3));
                     const int doviz = Tamsayi(q.Fields(4));
                     // Currency codes below 1 are all brought to 0.
                     s.DovizCinsi = doviz >= 1 ? doviz : 0;
                     const auto a = acilislar.constFind(s.StokKodu);
                     if (a != acilislar.constEnd()) {
                         // Fills the caller's date only while it is empty, so the first card with
                         // an opening sets it and a date passed in is kept.
                         if (AcilisTarihi.isEmpty()) AcilisTarihi = a->Tarih;
                         // The unit prices are not read but derived: an amount of 250 for a
                         // quantity of 10 gives 25. The divisor goes through SifirsaBir because a
                         // quantity of zero must not reach the division.
                         const double bolen = SifirsaBir(a->Giren);
                         s.IslemID = a->IslemID;
                         s.Miktar = a->Giren;
                         s.BirimFiyat = a->Borc.toDouble() / bolen;
                         s.AcilisTutari = a->Borc;
                         s.BirimFiyatDoviz = a->BorcDoviz.toDouble() / bolen;
                         s.AcilisTutariDoviz = a->BorcDoviz;
                         s.DepoKodu = a->Depo;
                     }
                     satirlar.push_back(s);
                 }});
    return satirlar;
}

// Both amounts are always rebuilt from price and quantity, so an amount entered by itself does not
// survive this call: 1.2345 times 3 gives 3.7035.
void AcilisSatiriHesapla(TAcilisSatiri& Satir) {
    // The price as typed times the quantity, rounded once.
    Satir.AcilisTutari = Dort(Satir.BirimFiyat * Satir.Miktar);
    Satir.AcilisTutariDoviz = Dort(Satir.BirimFiyatDoviz * Satir.Miktar);
    Satir.Degisti = true;
}

// IslemID is left alone, so a cleared row still knows its stored document. With a quantity of zero
// the builder in AcilislariKaydet returns false for it.
void StoklariSifirla(std::vector<TAcilisSatiri>& Satirlar) {
    for (TAcilisSatiri& s : Satirlar) {
        s.Miktar = 0;
        s.BirimFiyat = 0;
        s.AcilisTutari = Currency();
        s.BirimFiyatDoviz = 0;
        s.AcilisTutariDoviz = Currency();
        s.DepoKodu.clear();
        s.Degisti = true;
    }
}

// Stops at the first changed row that has a quantity without a price or a price without a
// quantity, and names its index and column. A quantity of 5 at price 0 is reported, while a row
// with both at 0 passes, as cleared rows must. The save relies on the default result having a
// negative row.
TKontrolSonucu AcilisDegerleriKontrol(const std::vector<TAcilisSatiri>& Satirlar) {
    for (size_t i = 0; i < Satirlar.size(); ++i) {
        const TAcilisSatiri& s = Satirlar[i];
        if (!s.Degisti) continue;
        if (s.Miktar > 0 && s.BirimFiyat <= 0)
            return {int(i), QStringLiteral("Birim Fiyatı"), BirimFiyatEksik};
        if (s.BirimFiyat > 0 && s.Miktar <= 0) return {int(i), QStringLiteral("Miktar"), MiktarEksik};
    }
    return {};
}

int AcilislariKaydet(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     const std::vector<TAcilisSatiri>& Satirlar, TDateTime AcilisTarihi,
                     const QString& VarsayilanDepo, int CalismaYili) {
    using namespace OrtakIslemler;
    // The save writes exactly the rows the check passed.
    if (AcilisDegerleriKontrol(Satirlar).Satir >= 0) return 0;
    const TDateTime tarih = BelgeTarihi(AcilisTarihi, CalismaYili);
    // Openings carry no journal voucher.
    return StokBelgeKaydi::DegisenAcilislariKaydet(
        Db, Sayac, Satirlar, [&](const TAcilisSatiri& s, TBelgeKaydi& b) {
            // Rounded before it is compared, so a quantity of 0.00004 counts as zero and builds no
            // document.
            const Currency miktar = Dort(s.Miktar);
            if (miktar <= Currency()) return false;
            // The stock line and its balancing line carry the same rounded value: the document balances.
            const Currency tutar = TutarYuvarlaCurrency(s.AcilisTutari);
            const Currency tutarDoviz = TutarYuvarlaCurrency(s.AcilisTutariDoviz);
            // The default warehouse only fills a gap; a row's own warehouse wins. The header and
            // both lines then share the result.
            const QString depo =
                !VarsayilanDepo.isEmpty() && s.DepoKodu.isEmpty() ? VarsayilanDepo : s.DepoKodu;
            IslemListesiKaydiTemizle(b.Baslik);
            b.Baslik.ISLEM_KODU = ikAcilisDegeri;
            b.Baslik.KOD = s.StokKodu;
            b.Baslik.TARIH = tarih;
            b.Baslik.ACIKLAMA = AciklamaOnEki + s.StokAdi;
            b.Baslik.TUTAR = tutar;
            // The header's second amount field carries the quantity here, not money.
            b.Baslik.TUTAR2 = miktar;
            b.Baslik.DOVIZ_TUTAR = tutarDoviz;
            b.Baslik.DOVIZ_CINSI = s.DovizCinsi;
            b.Baslik.DEPO_KOD = depo;
            TIslemKaydi stok;
            IslemKaydiTemizle(stok);
            stok.ISLEM_KODU = ikAcilisDegeri;
            stok.TABLO_KODU = tkstok;
            stok.STOK_KOD = s.StokKodu;
            stok.TARIH = tarih;
            stok.DEPO_KOD = depo;
            stok.GIREN_MIKTAR = miktar.toDouble();
            stok.BORC = tutar;
            stok.DOVIZLI_BORC = tutarDoviz;
            // The price is rounded only for storage and the amount is not derived from it again: a
            // price of 1.23456 for 100 pieces gives 123.456 before the amount's own rounding,
            // while 1.2346 is stored as the price.
            stok.BIRIM_FIYAT = Dort(s.BirimFiyat).toDouble();
            stok.BIRIM_FIYAT_DOVIZ = Dort(s.BirimFiyatDoviz).toDouble();
            stok.DOVIZ_CINSI = s.DovizCinsi;
            stok.ACIKLAMA = SatirAciklamaOnEki + s.StokAdi;
            // The counter entry has the amount on the credit side and no quantity. Its row code is
            // 0, so the query in AcilisListesiHazirla, which asks for tkstok rows, does not add it
            // to the opening.
            TIslemKaydi denge;
            IslemKaydiTemizle(denge);
            denge.ISLEM_KODU = ikAcilisDegeri;
            denge.TABLO_KODU = 0;
            denge.STOK_KOD = s.StokKodu;
            denge.DEPO_KOD = depo;
            denge.TARIH = tarih;
            denge.ALACAK = tutar;
            denge.DOVIZLI_ALACAK = tutarDoviz;
            denge.DOVIZ_CINSI = s.DovizCinsi;
            denge.ACIKLAMA = stok.ACIKLAMA;
            b.Satirlar = {stok, denge};
            b.LogAciklama = b.Baslik.ACIKLAMA;
            return true;
        });
}

// A date that is not set goes in as an empty text, so the variable exists in either case.
QMap<QString, Variant> RaporDegiskenleri(TDateTime AcilisTarihi, const QString& VarsayilanDepo) {
    QMap<QString, Variant> v;
    v.insert(QStringLiteral("RaporAdi"), Variant(EkranBasligi));
    v.insert(QStringLiteral("AcilisTarihi"),
             Variant(AcilisTarihi.isEmpty() ? QString() : SysUtils::DateToStr(AcilisTarihi)));
    v.insert(QStringLiteral("VarsayilanDepo"), Variant(VarsayilanDepo));
    return v;
}

} // namespace StokAcilisFisi
