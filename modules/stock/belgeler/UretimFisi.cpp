#include "modules/stock/belgeler/UretimFisi.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "core/schema/OrtakIslemler.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/stock/belgeler/UretimPlanlama.h"

#include <algorithm>

namespace UretimFisi {

using Cevirmeler::SifirsaBir;
using Donusumler::TutarYuvarlaCurrency;

namespace {

QString Sayi(double x) {
    return QString::number(x, 'g', 15);
}
double Sayi(const QString& s) {
    return double(Donusumler::VarSayiMetinden(Variant(s)));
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
Currency TUretimSatiri::AraToplam() const {
    return Toplam() - Indirim();
}
Currency TUretimSatiri::Otv() const {
    return TutarYuvarlaCurrency(Extended(AraToplam().toDouble()) * OtvOrani / 100);
}
Currency TUretimSatiri::Kdv() const {
    return TutarYuvarlaCurrency(Extended((AraToplam() + Otv()).toDouble()) * KdvOrani / 100);
}
Currency TUretimSatiri::Stopaj() const {
    return TutarYuvarlaCurrency(Extended(AraToplam().toDouble()) * StopajOrani / 100);
}
Currency TUretimSatiri::GenelToplam() const {
    return AraToplam() + Kdv() + Otv() - Stopaj();
}

TToplamlar Toplamlar(const TUretimFisi& Fis) {
    TToplamlar t;
    for (const TUretimSatiri& s : Fis.Satirlar) {
        t.Toplam += s.Toplam();
        t.Indirim += s.Indirim();
        t.AraToplam += s.AraToplam();
        t.Otv += s.Otv();
        t.Kdv += s.Kdv();
        t.Stopaj += s.Stopaj();
        t.GenelToplam += s.GenelToplam();
    }
    return t;
}

Currency BirimMaliyet(const TUretimFisi& Fis) {
    return TutarYuvarlaCurrency(Extended(Toplamlar(Fis).AraToplam.toDouble()) /
                                SifirsaBir(Fis.UretimMiktari));
}

QString KayitKontrol(const TUretimFisi& Fis) {
    if (Fis.Urun.trimmed().isEmpty()) return QStringLiteral("Üretim Yapılacak Stok Kodu");
    if (Fis.UretimMiktari <= 0) return QStringLiteral("Üretilen Miktar");
    if (Fis.Tarih.isEmpty()) return QStringLiteral("Tarih");
    if (Toplamlar(Fis).GenelToplam <= Currency()) return BosKayit;
    for (const TUretimSatiri& s : Fis.Satirlar)
        if (s.StokKodu.trimmed().isEmpty()) return StokKoduYok;
    return {};
}

void ReceteyiYukle(fb::Database& Db, TUretimFisi& Fis) {
    const UretimPlanlama::TRecete r = UretimPlanlama::ReceteYukle(Db, Fis.ReceteID);
    Fis.BazMiktar = r.BazMiktar;
    Fis.Satirlar.clear();
    for (const UretimPlanlama::TPlanSatiri& p : r.Satirlar) {
        TUretimSatiri s;
        s.StokKodu = p.StokKodu;
        s.ReceteMiktari = p.ReceteMiktari;
        s.BirimFiyat = p.BirimFiyat;
        Fis.Satirlar.push_back(s);
    }
    MiktarDegisti(Fis, Fis.UretimMiktari);
}

void MiktarDegisti(TUretimFisi& Fis, double UretimMiktari) {
    Fis.UretimMiktari = UretimMiktari;
    for (TUretimSatiri& s : Fis.Satirlar)
        if (s.ReceteMiktari != 0) s.Miktar = s.ReceteMiktari * UretimMiktari / SifirsaBir(Fis.BazMiktar);
}

void SatirlariBirlestir(TUretimFisi& Fis) {
    std::vector<TUretimSatiri> birlesik;
    for (const TUretimSatiri& s : Fis.Satirlar) {
        auto ayni = std::find_if(birlesik.begin(), birlesik.end(), [&s](const TUretimSatiri& o) {
            return o.StokKodu == s.StokKodu && o.EkAciklama == s.EkAciklama && o.DepoKodu == s.DepoKodu &&
                   o.BirimFiyat == s.BirimFiyat;
        });
        if (ayni == birlesik.end()) {
            birlesik.push_back(s);
            continue;
        }
        ayni->Miktar += s.Miktar;
        ayni->ReceteMiktari += s.ReceteMiktari;
    }
    Fis.Satirlar = std::move(birlesik);
}

int Kaydet(OrtakIslemler::TBelgeZinciri& Zincir, TUretimFisi& Fis) {
    using namespace OrtakIslemler;
    if (!KayitKontrol(Fis).isEmpty()) return 0;
    const TToplamlar t = Toplamlar(Fis);
    TBelgeKaydi b;
    IslemListesiKaydiTemizle(b.Baslik);
    b.Baslik.ISLEM_ID = Fis.IslemID;
    b.Baslik.ISLEM_KODU = ikUretimFisi;
    b.Baslik.KOD = Fis.Urun;
    b.Baslik.KOD2 = Sayi(Fis.UretimMiktari);
    b.Baslik.KOD3 = Fis.ReceteID > 0 ? QString::number(Fis.ReceteID) : QString();
    b.Baslik.KOD4 = Sayi(Fis.BazMiktar);
    b.Baslik.ACIKLAMA = Fis.Aciklama;
    b.Baslik.BELGE_NO = Fis.BelgeNo;
    b.Baslik.TAKIP_KODU = Fis.TakipNo.left(15);
    b.Baslik.TARIH = Fis.Tarih;
    b.Baslik.TARIH_ISLEM = Fis.IslemTarihi.isEmpty() ? Fis.Tarih : Fis.IslemTarihi;
    b.Baslik.DEPO_KOD = Fis.DepoKodu.trimmed();
    b.Baslik.TOPLAM = t.Toplam;
    b.Baslik.ISKONTO_TUTAR = t.Indirim;
    b.Baslik.BRUT_TUTAR = t.AraToplam;
    b.Baslik.OTV = t.Otv;
    b.Baslik.STOPAJ = t.Stopaj;
    b.Baslik.KDV_TUTAR = t.Kdv;
    b.Baslik.TUTAR = t.GenelToplam;
    TIslemKaydi urun;
    IslemKaydiTemizle(urun);
    urun.ISLEM_KODU = ikUretimFisi;
    urun.TABLO_KODU = 3;
    urun.TARIH = b.Baslik.TARIH;
    urun.TARIH_ISLEM = b.Baslik.TARIH_ISLEM;
    urun.ACIKLAMA = Fis.Aciklama;
    urun.DEPO_KOD = b.Baslik.DEPO_KOD;
    urun.STOK_KOD = Fis.Urun;
    urun.GIREN_MIKTAR = Fis.UretimMiktari;
    urun.BORC = t.AraToplam;
    urun.BIRIM_FIYAT = BirimMaliyet(Fis).toDouble();
    b.Satirlar.push_back(urun);
    for (const TUretimSatiri& s : Fis.Satirlar) {
        TIslemKaydi m;
        IslemKaydiTemizle(m);
        m.ISLEM_KODU = ikUretimFisi;
        m.TABLO_KODU = 3;
        m.TARIH = b.Baslik.TARIH;
        m.TARIH_ISLEM = b.Baslik.TARIH_ISLEM;
        m.ACIKLAMA = Fis.Aciklama;
        m.STOK_KOD = s.StokKodu;
        m.STOK_EK_ACIKLAMA = s.EkAciklama;
        m.GENIS_ACIKLAMA = s.GenisAciklama;
        m.DEPO_KOD = s.DepoKodu;
        m.CIKAN_MIKTAR = s.Miktar;
        m.BIRIM_FIYAT = s.BirimFiyat;
        m.ALACAK = s.AraToplam();
        m.KDV_ORAN = Currency::fromDouble(s.KdvOrani);
        m.OTV_ORAN = Currency::fromDouble(s.OtvOrani);
        m.OTV_TUTAR = s.Otv();
        m.ISKONTO_ORAN1 = Currency::fromDouble(s.IndirimOran1);
        m.ISKONTO_ORAN2 = Currency::fromDouble(s.IndirimOran2);
        m.ISKONTO_ORAN3 = Currency::fromDouble(s.IndirimOran3);
        m.ISKONTO_ORAN4 = Currency::fromDouble(s.IndirimOran4);
        m.KDV_TEVKIFAT_ORAN = s.KdvTevkifatOrani;
        b.Satirlar.push_back(m);
    }
    b.LogAciklama = Fis.Aciklama;
    const int id = Zincir.BelgeKaydet(b);
    Fis.IslemID = id;
    return id;
}

bool Yukle(fb::Database& Db, int IslemID, TUretimFisi& Fis) {
    using namespace OrtakIslemler;
    TIslemListesiKaydi h;
    std::vector<TIslemKaydi> satirlar;
    if (!BelgeyiYukle(Db, IslemID, h, satirlar)) return false;
    Fis = TUretimFisi();
    Fis.IslemID = IslemID;
    Fis.Urun = h.KOD;
    Fis.UretimMiktari = Sayi(h.KOD2);
    Fis.ReceteID = h.KOD3.toInt();
    const double baz = Sayi(h.KOD4);
    Fis.BazMiktar = baz == 0 ? 1 : baz;
    Fis.Tarih = h.TARIH;
    Fis.IslemTarihi = h.TARIH_ISLEM;
    Fis.Aciklama = h.ACIKLAMA;
    Fis.BelgeNo = h.BELGE_NO;
    Fis.TakipNo = h.TAKIP_KODU;
    Fis.DepoKodu = h.DEPO_KOD;
    for (const TIslemKaydi& r : satirlar) {
        // The product's row is the incoming one; every other row is a material.
        if (r.GIREN_MIKTAR > 0) continue;
        TUretimSatiri s;
        s.StokKodu = r.STOK_KOD;
        s.EkAciklama = r.STOK_EK_ACIKLAMA;
        s.GenisAciklama = r.GENIS_ACIKLAMA;
        s.OtvOrani = r.OTV_ORAN.toDouble();
        s.IndirimOran1 = r.ISKONTO_ORAN1.toDouble();
        s.IndirimOran2 = r.ISKONTO_ORAN2.toDouble();
        s.IndirimOran3 = r.ISKONTO_ORAN3.toDouble();
        s.IndirimOran4 = r.ISKONTO_ORAN4.toDouble();
        s.DepoKodu = r.DEPO_KOD;
        s.Miktar = r.CIKAN_MIKTAR;
        s.BirimFiyat = r.BIRIM_FIYAT;
        s.KdvOrani = r.KDV_ORAN.toDouble();
        s.KdvTevkifatOrani = r.KDV_TEVKIFAT_ORAN;
        // What the recipe asks for its base quantity, so that a new produced quantity scales alike.
        s.ReceteMiktari = s.Miktar * Fis.BazMiktar / SifirsaBir(Fis.UretimMiktari);
        Fis.Satirlar.push_back(s);
    }
    return true;
}

bool Sil(OrtakIslemler::TBelgeZinciri& Zincir, int IslemID) {
    if (IslemID < 1) return false;
    return Zincir.BelgeyiSil(IslemID);
}

} // namespace UretimFisi
