#include "modules/registers/YazarKasaIslemleri.h"

#include <algorithm>

namespace YazarKasaIslemleri {

using namespace YazarKasalar;

TYazarKasaIletisim& Baglanti() {
    static TYazarKasaIletisim b;
    return b;
}

QStringList UrunListesiSorgusu() {
    return {QStringLiteral("SELECT STOK.*,"),
            QStringLiteral("(SELECT SUM(GIREN_MIKTAR) - SUM(CIKAN_MIKTAR) FROM ISLEMLER WHERE STOK_KOD = "
                           "STOK.STOK_KODU AND ISLEMLER.TARIH <= :pTarih2 AND TABLO_KODU = :pTabloKodu1 AND "
                           "ISLEM_KODU <> :pSilindi) AS KALAN_MIKTAR"),
            QStringLiteral("FROM STOK"), QStringLiteral("ORDER BY STOK_TURU, STOK_ADI COLLATE PXW_TURK")};
}

bool UrunleriGonder(TYazarKasaIletisim& Baglanti, const QString& YazarKasaKodu,
                    const std::vector<TGonderilecekUrun>& Urunler) {
    Baglanti.Ayarla(YazarKasaKodu);
    Baglanti.PLUListesi().Clear();
    for (const auto& u : Urunler)
        Baglanti.PLUListesi().Ekle(u.Barkod, u.UrunAdi, uint16_t(std::clamp(u.Departman, 0, 65535)), u.Fiyat);
    return Baglanti.UrunBilgileriniGonder(false);
}

bool SanalSatis(TYazarKasaIletisim& Baglanti, const QString& Barkod) {
    TPLUBilgisi* b = Baglanti.SanalYazarKasaPLUHafiza().Bul(Barkod);
    if (!b) return false;
    const int on = PLUTamsayiOku(Barkod.left(2));
    if (on >= 21 && on <= 29)
        b->SatisMiktari += Currency::fromRaw(int64_t(PLUTamsayiOku(Barkod.mid(7, 5))) * 10);
    else
        b->SatisMiktari += Currency(1);
    return true;
}

QStringList HafizaSatirlari(TYazarKasaIletisim& Baglanti) {
    QStringList l;
    auto bicim = [](Currency c) { return c.toFixed(2, u',').rightJustified(8, u'0'); };
    for (const auto& b : Baglanti.SanalYazarKasaPLUHafiza())
        l << b.Barkod.left(13).leftJustified(13) + QStringLiteral(" : ") +
                 QString::number(b.Departman).rightJustified(2, u'0') + QStringLiteral(" : ") +
                 bicim(b.Fiyati) + QStringLiteral(" : ") + bicim(b.SatisMiktari);
    return l;
}

} // namespace YazarKasaIslemleri
