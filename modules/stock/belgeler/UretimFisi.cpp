/*
 * Reckons, prices, stores and reopens a production slip. TUretimSatiri holds only quantities,
 * prices, rates and typed amounts; its methods work out the totals afresh on each call, so a
 * changed field shows at once. SatirBilgisi turns one line into local, document and report money,
 * and Toplamlar adds these up for the unit cost, the save check and the stored header.
 * ReceteyiYukle fills the slip from a recipe, then prices it and scales it. Kaydet writes one
 * product row and one row per material through the save chain, and Yukle relies on the same
 * columns to tell them apart again.
 */
#include "modules/stock/belgeler/UretimFisi.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/schema/OrtakIslemler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/DovizKurlari.h"
#include "modules/common/IlkSatir.h"
#include "modules/common/OzelKodAlanlari.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/SonFiyatlar.h"
#include "modules/stock/StokFiyatlari.h"
#include "modules/stock/belgeler/UretimPlanlama.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace UretimFisi {

using Cevirmeler::SifirsaBir;
using Donusumler::TutarYuvarlaCurrency;

namespace {

// Quantities are kept in text columns (KOD2, KOD4). Fifteen significant digits write 0.1 as "0.1"
// without the tail of its binary form; the overload below reads such text back.
QString Sayi(double x) {
    return QString::number(x, 'g', 15);
}
double Sayi(const QString& s) {
    return double(Donusumler::VarSayiMetinden(Variant(s)));
}
Currency Para(double x) {
    return TutarYuvarlaCurrency(Extended(x));
}
using AlanOkuma::KirpikMetin;
using AlanOkuma::Tamsayi;

using TKart = UretimPlanlama::TStokKarti;
// A blank code answers "no card" without a query, so callers treat an empty code and an unknown
// one alike.
std::optional<TKart> KartOku(fb::Database& Db, const QString& Kod) {
    if (Kod.trimmed().isEmpty()) return std::nullopt;
    return UretimPlanlama::StokKartiOku(Db, Kod.trimmed());
}

// Only the descriptive fields come from the card. Prices and rates stay as the caller set them, so
// a reopened slip or a loaded recipe keeps its own VAT rate even when the card's has changed.
void KartBilgileri(TUretimSatiri& s, const TKart& k) {
    s.StokAdi = k.Adi;
    s.Birim = k.Birim;
    s.Barkod = k.Barkod;
}

// The amounts of a line as entered (the slip's own money).
TTutarlar Girilen(const TUretimSatiri& s) {
    TTutarlar t;
    t.BirimFiyat = s.BirimFiyat;
    t.Toplam = s.Toplam();
    t.Indirim = s.Indirim();
    t.AraToplam = s.AraToplam();
    t.Otv = s.Otv();
    t.Stopaj = s.Stopaj();
    t.Kdv = s.Kdv();
    t.KdvTevkifat = s.KdvTevkifat();
    t.OzelIletisim = s.OzelIletisim;
    t.GenelToplam = s.GenelToplam();
    return t;
}

// The money amounts of a line, in the order the header's total columns follow.
constexpr Currency TTutarlar::*kTutarlar[] = {
    &TTutarlar::Toplam,      &TTutarlar::Indirim,      &TTutarlar::AraToplam,
    &TTutarlar::Otv,         &TTutarlar::Stopaj,       &TTutarlar::Kdv,
    &TTutarlar::KdvTevkifat, &TTutarlar::OzelIletisim, &TTutarlar::GenelToplam};
// The three header column lists below take their length from this and are matched to kTutarlar by
// position. An amount added there needs its column at the same place in each list, since a list
// that is too short compiles with a null member pointer at its end.
constexpr size_t kTutarSayisi = std::size(kTutarlar);

// Every amount of t converted by f and rounded to two places; the grand total too unless told.
template <class F> TTutarlar Cevir(const TTutarlar& t, F f) {
    TTutarlar r;
    // The unit price is converted but not rounded, as two places would be too coarse for a price
    // that is multiplied by a quantity.
    r.BirimFiyat = f(t.BirimFiyat);
    // Each amount is rounded by itself, so a converted grand total can differ by a kuruş from the
    // sum of the converted parts.
    for (Currency TTutarlar::*a : kTutarlar)
        r.*a = Para(f((t.*a).toDouble()));
    return r;
}

// Adds the parts after they were converted and rounded, so that the stored amounts of a line agree
// with their grand total.
Currency GenelToplamHesabi(const TTutarlar& t) {
    return t.AraToplam + t.Kdv + t.Otv + t.OzelIletisim - (t.KdvTevkifat + t.Stopaj);
}

// BirimFiyat is not among kTutarlar, so a sum of lines leaves its unit price at 0.
void Ekle(TTutarlar& Toplam, const TTutarlar& t) {
    for (Currency TTutarlar::*a : kTutarlar)
        Toplam.*a += t.*a;
}

// The last purchase price of the stock in local money (any account).
double SonAlis(fb::Database& Db, const QString& StokKodu) {
    OrtakIslemler::TFiyatBilgisi f;
    OrtakIslemler::SonAlisFiyati(Db, StokKodu, QString(), f);
    return f[OrtakIslemler::TFiyatBilgisi::fbAlis];
}

} // namespace

Currency TUretimSatiri::Toplam() const {
    return TutarYuvarlaCurrency(Extended(Miktar) * BirimFiyat);
}
Currency TUretimSatiri::Indirim() const {
    return OrtakIslemler::ZincirIskontoTutari(
        Toplam(), Currency::fromDouble(IndirimOran1), Currency::fromDouble(IndirimOran2),
        Currency::fromDouble(IndirimOran3), Currency::fromDouble(IndirimOran4));
}
// The difference of two rounded amounts, so total, discount and net agree to the kuruş.
Currency TUretimSatiri::AraToplam() const {
    return Toplam() - Indirim();
}
Currency TUretimSatiri::Otv() const {
    return TutarYuvarlaCurrency(Extended(AraToplam().toDouble()) * OtvOrani / 100);
}
Currency TUretimSatiri::Kdv() const {
    // A typed amount wins over the rate, also when the rate is 0. The withholding and the grand
    // total call this method, so they follow the typed amount too.
    if (GirilenKdv) return *GirilenKdv;
    return TutarYuvarlaCurrency(Extended((AraToplam() + Otv()).toDouble()) * KdvOrani / 100);
}
Currency TUretimSatiri::KdvTevkifat() const {
    const Currency kdv = Kdv();
    // No VAT, a negative VAT or a line without a withholding group (multiplier 0) withholds
    // nothing.
    if (kdv <= Currency() || TevkifatCarpan == 0) return {};
    return TutarYuvarlaCurrency(Extended(kdv.toDouble()) / SifirsaBir(TevkifatBolen) * TevkifatCarpan);
}
Currency TUretimSatiri::Stopaj() const {
    return TutarYuvarlaCurrency(Extended(AraToplam().toDouble()) * StopajOrani / 100);
}
Currency TUretimSatiri::HesaplananGenelToplam() const {
    return AraToplam() + Kdv() + Otv() + OzelIletisim - (KdvTevkifat() + Stopaj());
}
Currency TUretimSatiri::GenelToplam() const {
    const Currency h = HesaplananGenelToplam();
    // The typed total is tied to the sum it was typed over. Code that changes the fields directly,
    // as MiktarDegisti does, therefore needs no reset: once the amounts give another sum, the
    // typed total no longer applies.
    if (GirilenGenelToplam && GirilenGenelToplam->Hesaplanan == h) return GirilenGenelToplam->Girilen;
    return h;
}

void FiyatGirildi(TUretimSatiri& s, double Fiyat) {
    s.BirimFiyat = Fiyat;
    if (s.Miktar <= 0) s.Miktar = 1;
}

void ToplamGirildi(TUretimSatiri& s, double Toplam) {
    // The quantity is put right before it divides. The price is left unrounded so that the total
    // comes back: 100 over 3 pieces gives 33.333..., and three times that rounds to 100.00 again.
    if (s.Miktar <= 0) s.Miktar = 1;
    s.BirimFiyat = Toplam / s.Miktar;
}

void IndirimGirildi(TUretimSatiri& s, double Indirim) {
    // The rate is left unrounded so that Indirim() gives the typed amount back: 25 on a total of
    // 200 becomes 12.5 percent.
    s.IndirimOran1 = Indirim / SifirsaBir(s.Toplam().toDouble()) * 100;
    // The other rates would be chained onto the first one and make the discount larger than the
    // amount typed.
    s.IndirimOran2 = s.IndirimOran3 = s.IndirimOran4 = 0;
}

void OtvTutarGirildi(TUretimSatiri& s, double Otv) {
    // A tax of 9 on a net amount of 90 becomes a rate of 10 percent. A net amount of 0 divides by
    // 1 instead.
    s.OtvOrani = Otv / SifirsaBir(s.AraToplam().toDouble()) * 100;
}

void StopajTutarGirildi(TUretimSatiri& s, double Stopaj) {
    s.StopajOrani = Stopaj / SifirsaBir(s.AraToplam().toDouble()) * 100;
}

void GenelToplamGirildi(TUretimSatiri& s, double GenelToplam) {
    if (s.Miktar <= 0) s.Miktar = 1;
    // The typed total includes VAT, so the tax is taken out from within: 120 at 20 percent holds
    // 120 − 120 / 1.2 = 20. With 4 pieces the price is then 100 / 4 = 25. A rate of 0 or less
    // leaves the whole total as the price of the goods.
    const double kdv =
        s.KdvOrani <= 0
            ? 0
            : Donusumler::TutarYuvarla(GenelToplam - GenelToplam / SifirsaBir(1 + s.KdvOrani / 100));
    s.BirimFiyat = Donusumler::TutarYuvarla(GenelToplam - kdv) / SifirsaBir(s.Miktar);
}

void DegerGirildi(TUretimSatiri& s, TSatirAlani Alan, double Deger) {
    // Every other edit reckons the grand total again.
    s.GirilenGenelToplam.reset();
    // The cells in this first switch leave the VAT base alone, so they return before the typed VAT
    // is dropped below. A new cell belongs here only if the VAT does not rest on it.
    switch (Alan) {
    case saKdvTutari:
        s.GirilenKdv = Para(Deger);
        return;
    case saStopajOrani:
        s.StopajOrani = Deger;
        return;
    case saOzelIletisim:
        s.OzelIletisim = Para(Deger);
        return;
    default:
        break;
    }
    // Everything else changes what the VAT is reckoned on.
    s.GirilenKdv.reset();
    // The typed VAT must be gone before this switch: the grand total case reads
    // HesaplananGenelToplam(), which would otherwise still count the old typed VAT.
    switch (Alan) {
    case saMiktar:
        s.Miktar = Deger;
        break;
    case saFiyat:
        FiyatGirildi(s, Deger);
        break;
    case saToplam:
        ToplamGirildi(s, Deger);
        break;
    case saIndirimOrani1:
        s.IndirimOran1 = Deger;
        break;
    case saIndirimOrani2:
        s.IndirimOran2 = Deger;
        break;
    case saIndirimOrani3:
        s.IndirimOran3 = Deger;
        break;
    case saIndirimOrani4:
        s.IndirimOran4 = Deger;
        break;
    case saIndirimTutari:
        IndirimGirildi(s, Deger);
        break;
    case saOtvOrani:
        s.OtvOrani = Deger;
        break;
    case saOtvTutari:
        OtvTutarGirildi(s, Deger);
        break;
    case saStopajTutari:
        StopajTutarGirildi(s, Deger);
        break;
    case saKdvOrani:
        s.KdvOrani = Deger;
        break;
    case saGenelToplam:
        // The price has to be set first, because the sum it gives is stored beside the typed
        // total. One piece at 18 percent VAT with 1.21 typed: the VAT taken out is 0.18, the price
        // 1.03, its VAT 0.1854 or 0.19, so the amounts give 1.22. The pair kept is 1.21 and 1.22,
        // and GenelToplam() answers 1.21.
        GenelToplamGirildi(s, Deger);
        // The typed total stays, also where the price found from it gives a kuruş more or less.
        s.GirilenGenelToplam = TUretimSatiri::TGirilenToplam{Para(Deger), s.HesaplananGenelToplam()};
        break;
    // These three have already returned from the first switch. They are named so that the switch
    // lists every cell without a default, which lets a compiler point out a cell added later.
    case saKdvTutari:
    case saStopajOrani:
    case saOzelIletisim:
        break;
    }
}

TSatirBilgisi SatirBilgisi(const TUretimFisi& Fis, const TUretimSatiri& Satir) {
    const double kur = SifirsaBir(Fis.DovizKuru), rapor = SifirsaBir(Fis.RaporDovizKuru);
    const TTutarlar g = Girilen(Satir);
    TSatirBilgisi b;
    // The entered money is copied as it is and only the other one is converted. At a rate of 30
    // and a report rate of 40, an entered net amount of 10.00 on a currency slip is 300.00 local
    // and 7.50 in report money.
    if (Fis.OrjinalDoviz != 0) {
        b.D = g;
        b.Y = Cevir(g, [kur](double x) { return x * kur; });
        b.Y.BirimFiyat = Satir.BirimFiyat * kur;
        // The local grand total is added up from the rounded local parts, not converted. At a rate
        // of 1.3, net 1.12 and VAT 0.22 become 1.46 and 0.29, together 1.75, while converting 1.34
        // would give 1.74. A typed grand total therefore shows in the document money only.
        b.Y.GenelToplam = GenelToplamHesabi(b.Y);
    } else {
        // On a local slip the grand total is converted with the rest, so a typed one carries over
        // into document and report money.
        b.Y = g;
        b.D = Cevir(g, [kur](double x) { return x / kur; });
    }
    // A foreign report currency without a rate for the day has no amounts, never the local ones.
    if (Fis.RaporDovizCinsi > 0 && Fis.RaporDovizKuru == 0)
        b.R = TTutarlar();
    else
        b.R = Cevir(b.Y, [rapor](double x) { return x / rapor; });
    return b;
}

// Adds amounts already rounded per line instead of converting the sums, so the header agrees with
// the rows that Kaydet writes. The fields outside Y, D and R are in the money the slip was entered
// in.
TToplamlar Toplamlar(const TUretimFisi& Fis) {
    TToplamlar t;
    for (const TUretimSatiri& s : Fis.Satirlar) {
        t.Toplam += s.Toplam();
        t.Indirim += s.Indirim();
        t.AraToplam += s.AraToplam();
        t.Otv += s.Otv();
        t.Kdv += s.Kdv();
        t.KdvTevkifat += s.KdvTevkifat();
        t.Stopaj += s.Stopaj();
        t.OzelIletisim += s.OzelIletisim;
        t.GenelToplam += s.GenelToplam();
        const TSatirBilgisi b = SatirBilgisi(Fis, s);
        Ekle(t.Y, b.Y);
        Ekle(t.D, b.D);
        Ekle(t.R, b.R);
    }
    return t;
}

Currency BirimMaliyet(const TUretimFisi& Fis) {
    return TutarYuvarlaCurrency(Extended(Toplamlar(Fis).Y.AraToplam.toDouble()) /
                                SifirsaBir(Fis.UretimMiktari));
}

QString KayitKontrol(const TUretimFisi& Fis) {
    if (Fis.Urun.trimmed().isEmpty()) return QStringLiteral("Üretim Yapılacak Stok Kodu");
    if (Fis.UretimMiktari <= 0) return QStringLiteral("Üretilen Miktar");
    if (Fis.Tarih.isEmpty()) return QStringLiteral("Tarih");
    // A slip without lines adds up to 0 and is caught here too, so it needs no check of its own.
    // The lines' stock codes are looked at only after this.
    if (Toplamlar(Fis).GenelToplam <= Currency()) return BosKayit;
    for (const TUretimSatiri& s : Fis.Satirlar)
        if (s.StokKodu.trimmed().isEmpty()) return StokKoduYok;
    return {};
}

void ReceteyiYukle(fb::Database& Db, TUretimFisi& Fis) {
    using namespace OrtakIslemler;
    // The old lines go before the recipe is checked, so a slip with no recipe chosen ends up
    // empty.
    Fis.Satirlar.clear();
    if (Fis.ReceteID <= 0) return;
    TIslemListesiKaydi h;
    std::vector<TIslemKaydi> satirlar;
    BelgeyiYukle(Db, Fis.ReceteID, h, satirlar);
    // A recipe keeps its base quantity in KOD2. A slip keeps the produced quantity there and its
    // base in KOD4, so the two must not be read alike.
    const double baz = Sayi(h.KOD2);
    Fis.BazMiktar = baz == 0 ? 1 : baz;
    // The slip's money has to be known before FiyatlariGuncelle runs below, as the prices are
    // looked up in it.
    Fis.OrjinalDoviz = h.ORJINAL_DOVIZ;
    Fis.DovizCinsi = h.DOVIZ_CINSI;
    for (const TIslemKaydi& r : satirlar) {
        // Rows that carry another kind or table code are not material lines of the recipe and are
        // passed over.
        if (r.ISLEM_KODU != UretimPlanlama::ikUretimRecetesi || r.TABLO_KODU != UretimPlanlama::tkRecete)
            continue;
        TUretimSatiri s;
        s.StokKodu = r.STOK_KOD;
        // A recipe states its materials in the incoming quantity, while a saved slip has them in
        // the outgoing one. ReceteMiktari keeps the unscaled figure for MiktarDegisti.
        s.ReceteMiktari = s.Miktar = r.GIREN_MIKTAR;
        s.DepoKodu = r.DEPO_KOD;
        s.KdvOrani = r.KDV_ORAN.toDouble();
        s.OtvOrani = r.OTV_ORAN.toDouble();
        s.BirimFiyat = r.BIRIM_FIYAT;
        s.FiyatTipi = r.FIYAT_TIPI;
        s.BirimFiyatDoviz = r.BIRIM_FIYAT_DOVIZ;
        s.EkAciklama = r.STOK_EK_ACIKLAMA;
        s.GenisAciklama = r.GENIS_ACIKLAMA;
        if (const auto k = KartOku(Db, s.StokKodu)) KartBilgileri(s, *k);
        Fis.Satirlar.push_back(s);
    }
    // With no quantity yet the slip makes what the recipe makes.
    if (Fis.UretimMiktari <= 0) Fis.UretimMiktari = Fis.BazMiktar;
    FiyatlariGuncelle(Db, Fis);
    // Needed even when the produced quantity did not change, since the lines still hold the
    // recipe's quantities for its base.
    MiktarDegisti(Fis, Fis.UretimMiktari);
}

void MiktarDegisti(TUretimFisi& Fis, double UretimMiktari) {
    Fis.UretimMiktari = UretimMiktari;
    for (TUretimSatiri& s : Fis.Satirlar)
        if (s.ReceteMiktari != 0) {
            // Scaled from the recipe's quantity, never from the current one, so repeated changes
            // add up no error and a quantity of 0 can be left again. With 4 for a base of 10,
            // producing 25 takes 4 × 25 / 10 = 10. Lines with no recipe quantity keep what was
            // typed.
            s.Miktar = s.ReceteMiktari * UretimMiktari / SifirsaBir(Fis.BazMiktar);
            s.GirilenKdv.reset();
        }
}

void FiyatlariGuncelle(fb::Database& Db, TUretimFisi& Fis) {
    StokFiyatlari::TStokFiyatSorgusu liste(Db);
    // On a local slip the divisor is 1, so the local prices found below pass unchanged whatever
    // rate the slip carries.
    const double kur = Fis.OrjinalDoviz != 0 ? SifirsaBir(Fis.DovizKuru) : 1;
    for (TUretimSatiri& s : Fis.Satirlar) {
        if (s.StokKodu.isEmpty()) continue;
        // Lines that keep their own price are left out, so a VAT amount typed on them stands.
        if (s.FiyatTipi == ftStokKarti || s.FiyatTipi == ftSonAlis) s.GirilenKdv.reset();
        if (s.FiyatTipi == ftStokKarti) {
            // The card's purchase price in the slip's currency; VAT taken out of an inclusive one.
            const StokFiyatlari::TStokFiyati f =
                liste.Bul(s.StokKodu, 0, Fis.DovizCinsi, Variant::null(), Fis.Tarih);
            const auto k = KartOku(Db, s.StokKodu);
            // A price of 120 that includes 20 percent VAT becomes 100. Without a card the list
            // price is taken as it is.
            s.BirimFiyat = k && k->KdvDahil ? f.Fiyat / (1 + k->AlisKdv / 100) : f.Fiyat;
        } else if (s.FiyatTipi == ftSonAlis) {
            if (Fis.DovizCinsi == 0) {
                s.BirimFiyat = SonAlis(Db, s.StokKodu) / kur;
            } else {
                // The last purchase in the card's currency at that currency's rate, in the slip's money.
                OrtakIslemler::TFiyatBilgisi f;
                OrtakIslemler::SonAlisDovizFiyati(Db, s.StokKodu, QString(), f);
                const auto k = KartOku(Db, s.StokKodu);
                const double kartKuru = OrtakIslemler::DovizKuruVarsayilan(
                                            Db, DovizKoduMetni(k ? k->DovizCinsi : 0), Fis.Tarih.toQDate())
                                            .toDouble();
                // Goes through local money: a last price of 10 at a card rate of 33 is 330 local,
                // which is 11 on a slip kept at a rate of 30.
                s.BirimFiyat = f[OrtakIslemler::TFiyatBilgisi::fbAlisDoviz] * kartKuru / kur;
            }
        }
    }
}

bool SatirStokAta(fb::Database& Db, const TUretimFisi& Fis, TUretimSatiri& s, const QString& StokKodu) {
    const auto k = KartOku(Db, StokKodu);
    if (!k) {
        s = TUretimSatiri();
        return false;
    }
    // The card's own spelling of the code replaces the typed one. SatirlariBirlestir compares
    // codes exactly, so this keeps equal stocks equal.
    s.StokKodu = k->Kodu;
    s.KdvOrani = k->SatisKdv;
    s.GirilenKdv.reset();
    KartBilgileri(s, *k);
    if (s.Miktar == 0) s.Miktar = 1;
    if (s.BirimFiyat == 0) {
        const Currency f = OrtakIslemler::SonFiyatDovizli(Db, s.StokKodu, Fis.OrjinalDoviz != 0,
                                                          Fis.DovizCinsi, QString(), Fis.Tarih);
        // With no earlier price the line keeps 0 and the stock is still accepted.
        if (f != Currency()) s.BirimFiyat = f.toDouble();
    }
    return true;
}

bool SatirTevkifatAta(fb::Database& Db, TUretimSatiri& s, const QString& GrupKodu) {
    const QString kod = GrupKodu.trimmed();
    // An empty code is a valid choice that removes the withholding, hence the true.
    if (kod.isEmpty()) {
        s.KdvTevkifatOrani.clear();
        s.TevkifatCarpan = 0;
        s.TevkifatBolen = 1;
        s.GirilenKdv.reset();
        return true;
    }
    return OrtakIslemler::IlkSatiriOku(
        Db,
        QStringLiteral("SELECT GRUP_KODU, CARPAN, BOLEN FROM GRUPLAR WHERE GRUP_TURU = :TUR AND "
                       "UPPER(GRUP_KODU) = :KOD"),
        [&](fb::Statement& q) {
            q.ParamByName(QStringLiteral("TUR"))->SetAsInteger(gtKdvTevkifat);
            q.ParamByName(QStringLiteral("KOD"))->SetAsString(kod.toUpper());
        },
        [&](fb::Statement& q) {
            // The line is changed only once a row has been found, which is what leaves it
            // untouched for an unknown code.
            s.GirilenKdv.reset();
            s.KdvTevkifatOrani = KirpikMetin(q.Fields(0));
            s.TevkifatCarpan = Tamsayi(q.Fields(1));
            // A divisor of 0 is stored as 1, so the fraction can be divided by.
            const int bolen = Tamsayi(q.Fields(2));
            s.TevkifatBolen = bolen == 0 ? 1 : bolen;
        });
}

QString DepoKoduBul(fb::Database& Db, const QString& Kod) {
    if (Kod.trimmed().isEmpty()) return {};
    QString r;
    OrtakIslemler::IlkSatiriOku(
        Db, QStringLiteral("SELECT FIRST 1 DEPO_KODU FROM DEPO WHERE UPPER(DEPO_KODU) = :KOD"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod.trimmed().toUpper()); },
        [&](fb::Statement& q) { r = KirpikMetin(q.Fields(0)); });
    return r;
}

void SatirlariBirlestir(TUretimFisi& Fis) {
    std::vector<TUretimSatiri> birlesik;
    for (const TUretimSatiri& s : Fis.Satirlar) {
        auto ayni = std::find_if(birlesik.begin(), birlesik.end(), [&s](const TUretimSatiri& o) {
            // Prices are compared exactly and not as rounded money: 10 and 10.001 stay two lines.
            return o.StokKodu == s.StokKodu && o.EkAciklama == s.EkAciklama && o.DepoKodu == s.DepoKodu &&
                   o.IndirimOran1 == s.IndirimOran1 && o.BirimFiyat == s.BirimFiyat;
        });
        if (ayni == birlesik.end()) {
            birlesik.push_back(s);
            continue;
        }
        // The VAT of both as it stood, while each line's own quantity still gives its own.
        if (ayni->GirilenKdv || s.GirilenKdv) ayni->GirilenKdv = ayni->Kdv() + s.Kdv();
        ayni->Miktar += s.Miktar;
        // Added as well, so that a later MiktarDegisti scales the folded line as it would have
        // scaled the two: recipe quantities of 2 and 3 go on as 5.
        ayni->ReceteMiktari += s.ReceteMiktari;
        ayni->OzelIletisim += s.OzelIletisim;
    }
    Fis.Satirlar = std::move(birlesik);
}

namespace {

std::vector<TVergiSatiri> Dagilim(const TUretimFisi& Fis, bool Otv) {
    std::vector<TVergiSatiri> r;
    for (const TUretimSatiri& s : Fis.Satirlar) {
        const double oran = Otv ? s.OtvOrani : s.KdvOrani;
        // Only the special tax leaves lines out. A line with 0 percent VAT still gets a row
        // showing its base with no tax.
        if (Otv && oran <= 0) continue;
        // VAT rates are compared as whole numbers, the special tax's as money.
        const Currency o = Otv ? Currency::fromDouble(oran) : Currency(int(oran));
        const TSatirBilgisi b = SatirBilgisi(Fis, s);
        auto it = std::find_if(r.begin(), r.end(), [o](const TVergiSatiri& v) { return v.Oran == o; });
        if (it == r.end()) {
            r.push_back({o, {}, {}, {}, {}});
            // Adding a row can move the vector's storage, so the iterator is taken anew and points
            // at the row just added.
            it = r.end() - 1;
        }
        it->Matrah += b.Y.AraToplam;
        it->Tutar += Otv ? b.Y.Otv : b.Y.Kdv;
        it->MatrahDoviz += b.D.AraToplam;
        it->TutarDoviz += Otv ? b.D.Otv : b.D.Kdv;
    }
    return r;
}

} // namespace

std::vector<TVergiSatiri> KdvDagilimi(const TUretimFisi& Fis) {
    return Dagilim(Fis, false);
}
std::vector<TVergiSatiri> OtvDagilimi(const TUretimFisi& Fis) {
    return Dagilim(Fis, true);
}
namespace {

using OrtakIslemler::TIslemListesiKaydi;

// The header's columns of one money's totals, in the order of kTutarlar.
using TToplamSutunu = Currency TIslemListesiKaydi::*;
using TToplamSutunlari = TToplamSutunu[kTutarSayisi];
// The column names do not follow the amounts: BRUT_TUTAR takes the net amount and TUTAR the grand
// total. Only the position counts, and a swapped pair would compile and store wrong totals.
constexpr TToplamSutunlari kYerelToplamlar = {
    &TIslemListesiKaydi::TOPLAM,       &TIslemListesiKaydi::ISKONTO_TUTAR, &TIslemListesiKaydi::BRUT_TUTAR,
    &TIslemListesiKaydi::OTV,          &TIslemListesiKaydi::STOPAJ,        &TIslemListesiKaydi::KDV_TUTAR,
    &TIslemListesiKaydi::KDV_TEVKIFAT, &TIslemListesiKaydi::OZEL_ILETISIM, &TIslemListesiKaydi::TUTAR};
// The net amount in document money goes to TUTAR2, in the third place like BRUT_TUTAR above.
constexpr TToplamSutunlari kDovizToplamlari = {&TIslemListesiKaydi::DOVIZ_TOPLAM,
                                               &TIslemListesiKaydi::DOVIZ_ISKONTO_TUTAR,
                                               &TIslemListesiKaydi::TUTAR2,
                                               &TIslemListesiKaydi::DOVIZ_OTV,
                                               &TIslemListesiKaydi::DOVIZ_STOPAJ,
                                               &TIslemListesiKaydi::KDV_DOVIZ_TUTAR,
                                               &TIslemListesiKaydi::DOVIZ_KDV_TEVKIFAT,
                                               &TIslemListesiKaydi::DOVIZ_OZEL_ILETISIM,
                                               &TIslemListesiKaydi::DOVIZ_TUTAR};
constexpr TToplamSutunlari kRaporToplamlari = {
    &TIslemListesiKaydi::RAPOR_DOVIZ_TOPLAM,     &TIslemListesiKaydi::RAPOR_DOVIZ_ISKONTO,
    &TIslemListesiKaydi::RAPOR_DOVIZ_BRUT_TUTAR, &TIslemListesiKaydi::RAPOR_DOVIZ_OTV,
    &TIslemListesiKaydi::RAPOR_DOVIZ_STOPAJ,     &TIslemListesiKaydi::RAPOR_DOVIZ_KDV_TUTAR,
    &TIslemListesiKaydi::RAPOR_DOVIZ_KDV_TEV,    &TIslemListesiKaydi::RAPOR_DOVIZ_OZEL_ILETISIM,
    &TIslemListesiKaydi::RAPOR_DOVIZ_TUTAR};

void ToplamlariYaz(TIslemListesiKaydi& Baslik, const TToplamSutunlari& Sutunlar, const TTutarlar& T) {
    for (size_t i = 0; i < kTutarSayisi; ++i)
        Baslik.*Sutunlar[i] = T.*kTutarlar[i];
}

} // namespace

int Kaydet(OrtakIslemler::TBelgeZinciri& Zincir, TUretimFisi& Fis) {
    using namespace OrtakIslemler;
    // A slip that fails the check returns 0 before anything is built, and its id stays as it was.
    if (!KayitKontrol(Fis).isEmpty()) return 0;
    const TToplamlar t = Toplamlar(Fis);
    const QString entegre = Fis.Entegre ? QStringLiteral("E") : QStringLiteral("H");
    TBelgeKaydi b;
    IslemListesiKaydiTemizle(b.Baslik);
    TIslemListesiKaydi& h = b.Baslik;
    h.ISLEM_ID = Fis.IslemID;
    h.ISLEM_KODU = ikUretimFisi;
    h.KOD = Fis.Urun;
    // Yukle reads these same columns back: the produced quantity from KOD2, the recipe from KOD3
    // and the base from KOD4.
    h.KOD2 = Sayi(Fis.UretimMiktari);
    h.KOD3 = Fis.ReceteID > 0 ? QString::number(Fis.ReceteID) : QString();
    h.KOD4 = Sayi(Fis.BazMiktar);
    h.ACIKLAMA = Fis.Aciklama;
    h.BELGE_NO = Fis.BelgeNo;
    // Only the first 15 characters are stored, so a longer number comes back shortened when the
    // slip is reopened.
    h.TAKIP_KODU = Fis.TakipNo.left(15);
    h.TARIH = Fis.Tarih;
    h.TARIH_ISLEM = Fis.IslemTarihi.isEmpty() ? Fis.Tarih : Fis.IslemTarihi;
    h.DEPO_KOD = Fis.DepoKodu.trimmed();
    h.ORJINAL_DOVIZ = Fis.OrjinalDoviz;
    h.DOVIZ_CINSI = Fis.DovizCinsi;
    h.DOVIZ_KURU = Fis.DovizKuru;
    h.RAPOR_DOVIZ_CINSI = Fis.RaporDovizCinsi;
    h.RAPOR_DOVIZ_KURU = Fis.RaporDovizKuru;
    const std::array<QString*, 10> ozel = OrtakIslemler::OzelKodAlanlari(h);
    for (size_t i = 0; i < 10; ++i)
        *ozel[i] = Fis.OzelKod[i].trimmed();
    h.NOT1 = Fis.Not1;
    h.NOT2 = Fis.Not2;
    h.NOT3 = Fis.Not3;
    ToplamlariYaz(h, kYerelToplamlar, t.Y);
    ToplamlariYaz(h, kDovizToplamlari, t.D);
    ToplamlariYaz(h, kRaporToplamlari, t.R);
    h.ENTEGRE_EDILSIN = entegre;
    // What every row of the slip carries of its header.
    const auto ortak = [&](TIslemKaydi& r) {
        // Empties the whole row first, so this must be called before any field of the row's own is
        // set.
        IslemKaydiTemizle(r);
        r.ISLEM_KODU = ikUretimFisi;
        r.TABLO_KODU = 3;
        r.TARIH = h.TARIH;
        r.TARIH_ISLEM = h.TARIH_ISLEM;
        r.ACIKLAMA = Fis.Aciklama;
        const std::array<QString*, 10> o = OrtakIslemler::OzelKodAlanlari(r);
        for (size_t i = 0; i < 10; ++i)
            *o[i] = *ozel[i];
        r.ORJINAL_DOVIZ = Fis.OrjinalDoviz;
        r.DOVIZ_CINSI = Fis.DovizCinsi;
        r.ENTEGRE_EDILSIN = entegre;
    };
    const double miktar = SifirsaBir(Fis.UretimMiktari);
    TIslemKaydi urun;
    ortak(urun);
    urun.DEPO_KOD = h.DEPO_KOD;
    urun.STOK_KOD = Fis.Urun;
    // The incoming quantity marks the product row. Yukle skips rows that have one, so a material
    // row must leave it empty.
    urun.GIREN_MIKTAR = Fis.UretimMiktari;
    // The product takes in exactly what the materials give out: rows of 200.00 and 100.00 on the
    // credit side stand against 300.00 here. Both sides come from SatirBilgisi, so rounding cannot
    // part them.
    urun.BORC = t.Y.AraToplam;
    urun.DOVIZLI_BORC = t.D.AraToplam;
    urun.BIRIM_FIYAT = Donusumler::TutarYuvarla(t.Y.AraToplam.toDouble() / miktar);
    urun.BIRIM_FIYAT_DOVIZ = Donusumler::TutarYuvarla(t.D.AraToplam.toDouble() / miktar);
    b.Satirlar.push_back(urun);
    for (const TUretimSatiri& s : Fis.Satirlar) {
        const TSatirBilgisi sb = SatirBilgisi(Fis, s);
        TIslemKaydi m;
        ortak(m);
        m.STOK_KOD = s.StokKodu;
        m.STOK_EK_ACIKLAMA = s.EkAciklama;
        m.GENIS_ACIKLAMA = s.GenisAciklama;
        m.KDV_TEVKIFAT_ORAN = s.KdvTevkifatOrani;
        m.DEPO_KOD = s.DepoKodu;
        m.CIKAN_MIKTAR = s.Miktar;
        // The price is stored in both moneys, and Yukle takes the one the slip was entered in.
        m.BIRIM_FIYAT = sb.Y.BirimFiyat;
        m.BIRIM_FIYAT_DOVIZ = sb.D.BirimFiyat;
        m.ALACAK = sb.Y.AraToplam;
        m.DOVIZLI_ALACAK = sb.D.AraToplam;
        m.KDV_ORAN = Currency::fromDouble(s.KdvOrani);
        m.OTV_ORAN = Currency::fromDouble(s.OtvOrani);
        m.OTV_TUTAR = sb.Y.Otv;
        m.DOVIZ_OTV_TUTAR = sb.D.Otv;
        // The stoppage rate is kept so that a reopened slip shows the totals it was saved with.
        m.STOPAJ_ORAN = Currency::fromDouble(s.StopajOrani);
        m.ISKONTO_ORAN1 = Currency::fromDouble(s.IndirimOran1);
        m.ISKONTO_ORAN2 = Currency::fromDouble(s.IndirimOran2);
        m.ISKONTO_ORAN3 = Currency::fromDouble(s.IndirimOran3);
        m.ISKONTO_ORAN4 = Currency::fromDouble(s.IndirimOran4);
        b.Satirlar.push_back(m);
    }
    b.LogAciklama = Fis.Aciklama;
    const int id = Zincir.BelgeKaydet(b);
    // Keeping the id makes the next save of the same slip replace its rows instead of adding a
    // second slip.
    Fis.IslemID = id;
    return id;
}

bool Yukle(fb::Database& Db, int IslemID, TUretimFisi& Fis) {
    using namespace OrtakIslemler;
    TIslemListesiKaydi h;
    std::vector<TIslemKaydi> satirlar;
    // An id that belongs to another kind of document is refused as well. Fis is emptied only after
    // this, so a failed load leaves the caller's slip as it was.
    if (!BelgeyiYukle(Db, IslemID, h, satirlar) || h.ISLEM_KODU != ikUretimFisi) return false;
    Fis = TUretimFisi();
    Fis.IslemID = IslemID;
    Fis.Urun = h.KOD;
    Fis.UretimMiktari = Sayi(h.KOD2);
    // Text that is empty or no number gives 0, which stands for a slip without a recipe.
    Fis.ReceteID = h.KOD3.toInt();
    const double baz = Sayi(h.KOD4);
    Fis.BazMiktar = baz == 0 ? 1 : baz;
    Fis.Tarih = h.TARIH;
    Fis.IslemTarihi = h.TARIH_ISLEM;
    Fis.Aciklama = h.ACIKLAMA;
    Fis.BelgeNo = h.BELGE_NO;
    Fis.TakipNo = h.TAKIP_KODU;
    Fis.DepoKodu = h.DEPO_KOD;
    Fis.OrjinalDoviz = h.ORJINAL_DOVIZ;
    Fis.DovizCinsi = h.DOVIZ_CINSI;
    Fis.DovizKuru = h.DOVIZ_KURU;
    Fis.RaporDovizCinsi = h.RAPOR_DOVIZ_CINSI;
    Fis.RaporDovizKuru = h.RAPOR_DOVIZ_KURU;
    const QString ozel[10] = {h.OZEL_KOD,  h.OZEL_KOD2, h.OZEL_KOD3, h.OZEL_KOD4, h.OZEL_KOD5,
                              h.OZEL_KOD6, h.OZEL_KOD7, h.OZEL_KOD8, h.OZEL_KOD9, h.OZEL_KOD10};
    for (size_t i = 0; i < 10; ++i)
        Fis.OzelKod[i] = ozel[i];
    Fis.Not1 = h.NOT1;
    Fis.Not2 = h.NOT2;
    Fis.Not3 = h.NOT3;
    // Only "H" turns the integration off; an empty value counts as on.
    Fis.Entegre = h.ENTEGRE_EDILSIN != QLatin1String("H");
    for (const TIslemKaydi& r : satirlar) {
        // The product's row is the incoming one; every other row is a material.
        if (r.GIREN_MIKTAR > 0 || r.TABLO_KODU != 3) continue;
        // The price type is not on the stored row, so a reopened line keeps its saved price and
        // FiyatlariGuncelle passes it by.
        TUretimSatiri s;
        s.StokKodu = r.STOK_KOD;
        s.EkAciklama = r.STOK_EK_ACIKLAMA;
        s.GenisAciklama = r.GENIS_ACIKLAMA;
        s.OtvOrani = r.OTV_ORAN.toDouble();
        s.StopajOrani = r.STOPAJ_ORAN.toDouble();
        s.IndirimOran1 = r.ISKONTO_ORAN1.toDouble();
        s.IndirimOran2 = r.ISKONTO_ORAN2.toDouble();
        s.IndirimOran3 = r.ISKONTO_ORAN3.toDouble();
        s.IndirimOran4 = r.ISKONTO_ORAN4.toDouble();
        s.DepoKodu = r.DEPO_KOD;
        s.Miktar = r.CIKAN_MIKTAR;
        // The price in the slip's own money.
        s.BirimFiyat = r.ORJINAL_DOVIZ != 0 ? r.BIRIM_FIYAT_DOVIZ : r.BIRIM_FIYAT;
        s.BirimFiyatDoviz = r.BIRIM_FIYAT_DOVIZ;
        s.KdvOrani = r.KDV_ORAN.toDouble();
        // When the group no longer exists its code is still shown and saved again, but the
        // multiplier stays 0 and nothing is withheld.
        if (!SatirTevkifatAta(Db, s, r.KDV_TEVKIFAT_ORAN)) s.KdvTevkifatOrani = r.KDV_TEVKIFAT_ORAN;
        if (const auto k = KartOku(Db, s.StokKodu)) KartBilgileri(s, *k);
        // What the recipe asks for its base quantity, so that a new produced quantity scales alike.
        s.ReceteMiktari = s.Miktar * Fis.BazMiktar / SifirsaBir(Fis.UretimMiktari);
        Fis.Satirlar.push_back(s);
    }
    return true;
}

bool Sil(OrtakIslemler::TBelgeZinciri& Zincir, int IslemID) {
    // Ids below 1 belong to slips that were never saved, so the save chain is not called for them.
    if (IslemID < 1) return false;
    return Zincir.BelgeyiSil(IslemID);
}

} // namespace UretimFisi
