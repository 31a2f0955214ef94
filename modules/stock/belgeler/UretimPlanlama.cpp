/*
 * Turns a stored production recipe into a material plan. ReceteYukle reads the recipe document
 * into lines at recipe quantity, SatirlariOlcekle stretches them to a planned quantity, and
 * FiyatlariGuncelle brings in prices and stock on hand. The lines themselves carry the state
 * between these calls. The shortage is worked out in SatirOlcekle from the stock figure the line
 * holds at that moment, so after FiyatlariGuncelle the lines have to be scaled again before
 * EksikMiktar reflects the stock just read.
 */
#include "modules/stock/belgeler/UretimPlanlama.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/IlkSatir.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/SonFiyatlar.h"
#include "modules/stock/StokFiyatlari.h"
#include "modules/stock/StokListesi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace UretimPlanlama {

namespace {

using AlanOkuma::KirpikMetin;

// A card's values, empty ones when there is none.
TStokKarti KartOku(fb::Database& Db, const QString& Kod) {
    return StokKartiOku(Db, Kod).value_or(TStokKarti());
}

} // namespace

std::optional<TStokKarti> StokKartiOku(fb::Database& Db, const QString& Kod) {
    std::optional<TStokKarti> k;
    OrtakIslemler::IlkSatiriOku(
        Db,
        QStringLiteral("SELECT STOK_KODU, STOK_ADI, BIRIM, BARKOD, KDV_DAHIL, ALISKDVORAN, SATISKDVORAN, "
                       "DOVIZ_CINSI FROM STOK WHERE STOK_KODU = :KOD"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod); },
        [&](fb::Statement& q) {
            // The result gets a value only when a row arrives, so an unknown code stays
            // distinguishable from a card with empty fields. The field numbers below follow the
            // SELECT order and must change with it.
            k.emplace();
            k->Kodu = KirpikMetin(q.Fields(0));
            k->Adi = KirpikMetin(q.Fields(1));
            k->Birim = KirpikMetin(q.Fields(2));
            k->Barkod = KirpikMetin(q.Fields(3));
            // The flag is stored as text; anything other than "T" counts as prices without VAT.
            k->KdvDahil = KirpikMetin(q.Fields(4)) == QLatin1String("T");
            k->AlisKdv = AlanOkuma::Ondalik(q.Fields(5));
            k->SatisKdv = AlanOkuma::Ondalik(q.Fields(6));
            k->DovizCinsi = AlanOkuma::Tamsayi(q.Fields(7));
        });
    return k;
}

QString StokAdi(fb::Database& Db, const QString& Kod) {
    return KartOku(Db, Kod).Adi;
}

QStringList FiyatTipleri() {
    // The order matches TFiyatTipi, so a position in this list equals the enum value.
    return {QStringLiteral("Satır Değeri"), QStringLiteral("Stok Fiyatları"), QStringLiteral("Son Alış")};
}

QString ReceteBulunamadi(const QString& Urun, const QString& ReceteNo) {
    return Urun + QStringLiteral(" Stok hesabına ait ") + ReceteNo +
           QStringLiteral(" Kayıt Nolu Üretim Reçetesi Bulunamadı Lütfen Listeden Seçim Yapınız.");
}

bool ReceteVar(fb::Database& Db, const QString& Urun, int ReceteID) {
    return OrtakIslemler::IlkSatiriOku(
        Db,
        QStringLiteral(
            "SELECT FIRST 1 ID FROM ISLEMLISTE WHERE KOD = :KOD AND ISLEM_KODU = :TUR AND ISLEM_ID "
            "= :ID"),
        [&](fb::Statement& q) {
            q.ParamByName(QStringLiteral("KOD"))->SetAsString(Urun);
            // ISLEM_ID alone is not enough: the document type keeps other kinds of document from
            // passing as a recipe.
            q.ParamByName(QStringLiteral("TUR"))->SetAsInteger(ikUretimRecetesi);
            q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ReceteID);
        });
}

TRecete ReceteYukle(fb::Database& Db, int ReceteID) {
    OrtakIslemler::TIslemListesiKaydi baslik;
    std::vector<OrtakIslemler::TIslemKaydi> satirlar;
    OrtakIslemler::BelgeyiYukle(Db, ReceteID, baslik, satirlar);
    TRecete r;
    const double baz = double(Donusumler::VarSayiMetinden(Variant(baslik.KOD2)));
    // The base quantity is a divisor when scaling, so a zero becomes 1 and the line quantities
    // then count per single unit.
    r.BazMiktar = baz == 0 ? 1 : baz;
    for (const OrtakIslemler::TIslemKaydi& s : satirlar) {
        if (s.ISLEM_KODU != ikUretimRecetesi || s.TABLO_KODU != tkRecete) continue;
        // The description is taken from the material lines, so the last matching line decides it
        // and a recipe without such lines leaves it empty.
        r.Aciklama = s.ACIKLAMA;
        TPlanSatiri p;
        p.StokKodu = s.STOK_KOD;
        p.ReceteMiktari = p.GerekliMiktar = s.GIREN_MIKTAR;
        p.BirimFiyat = s.BIRIM_FIYAT;
        p.FiyatTipi = s.FIYAT_TIPI;
        const TStokKarti k = KartOku(Db, s.STOK_KOD);
        p.StokAdi = k.Adi;
        p.Birim = k.Birim;
        // Equal base and planned quantities keep the recipe quantity and fill in the cost. Stock
        // on hand is still 0 here, so a positive quantity is reported as missing in full.
        SatirOlcekle(p, r.BazMiktar, r.BazMiktar);
        r.Satirlar.push_back(p);
    }
    return r;
}

void SatirOlcekle(TPlanSatiri& Satir, double BazMiktar, double Planlanan) {
    if (Satir.ReceteMiktari == 0) return;
    // Scaling starts from ReceteMiktari, not from the previous result, so repeated calls do not
    // accumulate. With a base of 10, a recipe quantity of 4 and 25 planned, 4 * 25 / 10 = 10 is
    // needed; at a price of 3 the cost is 30, and with 7 on hand 3 are missing.
    Satir.GerekliMiktar = Satir.ReceteMiktari * Planlanan / Cevirmeler::SifirsaBir(BazMiktar);
    Satir.ToplamMaliyet = Currency::fromDouble(Satir.GerekliMiktar * Satir.BirimFiyat);
    const double eksik = Satir.GerekliMiktar - Satir.FiiliStokMiktari;
    Satir.EksikMiktar = eksik > 0 ? eksik : 0;
}

void SatirlariOlcekle(std::vector<TPlanSatiri>& Satirlar, double BazMiktar, double Planlanan) {
    for (TPlanSatiri& s : Satirlar)
        SatirOlcekle(s, BazMiktar, Planlanan);
}

void FiyatlariGuncelle(fb::Database& Db, std::vector<TPlanSatiri>& Satirlar, TDateTime Tarih) {
    StokFiyatlari::TStokFiyatSorgusu fiyat(Db);
    for (TPlanSatiri& s : Satirlar) {
        // Stays false for lines priced by their own value, which keep both their unit price and
        // their cost.
        bool yeni = false;
        if (s.FiyatTipi == ftStokFiyatlari) {
            const StokFiyatlari::TStokFiyati f = fiyat.Bul(s.StokKodu, 0, 0, Variant::null(), Tarih);
            const TStokKarti k = KartOku(Db, s.StokKodu);
            // Costs are kept without VAT: a VAT-inclusive price of 120 at a purchase rate of 20
            // becomes 120 / 1.2 = 100.
            s.BirimFiyat = k.KdvDahil ? f.Fiyat / (1 + k.AlisKdv / 100) : f.Fiyat;
            yeni = true;
        } else if (s.FiyatTipi == ftSonAlis) {
            OrtakIslemler::TFiyatBilgisi f;
            OrtakIslemler::SonAlisFiyati(Db, s.StokKodu, QString(), f);
            s.BirimFiyat = f[OrtakIslemler::TFiyatBilgisi::fbAlis];
            yeni = true;
        }
        if (yeni)
            s.ToplamMaliyet = Donusumler::TutarYuvarlaCurrency(Extended(s.GerekliMiktar) * s.BirimFiyat);
        s.FiiliStokMiktari = StokListesi::StokMiktarBakiyesi(Db, s.StokKodu);
    }
}

} // namespace UretimPlanlama
