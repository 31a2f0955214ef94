/*
 * Reads the stock cards for an upload, sends chosen products to a register, and runs the till of
 * the virtual register. UrunListesi fills its rows from the statement in UrunListesiSorgusu, while
 * UrunleriGonder rebuilds the link's product list and sends it. SanalSatis changes the virtual
 * register's memory and HafizaSatirlari renders it, so both must be given the same link for a scan
 * to show up; Baglanti supplies that shared one.
 */
#include "modules/registers/YazarKasaIslemleri.h"

#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QDate>
#include <algorithm>

namespace YazarKasaIslemleri {

using namespace YazarKasalar;

TYazarKasaIletisim& Baglanti() {
    static TYazarKasaIletisim b;
    return b;
}

QStringList UrunListesiSorgusu() {
    // The pieces carry no trailing blanks because UrunListesi joins them with a space. SUM over no
    // rows is null in SQL, so a card without stock rows up to the date has a null KALAN_MIKTAR,
    // not 0.
    return {QStringLiteral("SELECT STOK.*,"),
            QStringLiteral("(SELECT SUM(GIREN_MIKTAR) - SUM(CIKAN_MIKTAR) FROM ISLEMLER WHERE STOK_KOD = "
                           "STOK.STOK_KODU AND ISLEMLER.TARIH <= :pTarih2 AND TABLO_KODU = :pTabloKodu1 AND "
                           "ISLEM_KODU <> :pSilindi) AS KALAN_MIKTAR"),
            QStringLiteral("FROM STOK"), QStringLiteral("ORDER BY STOK_TURU, STOK_ADI COLLATE PXW_TURK")};
}

std::vector<TUrunSatiri> UrunListesi(fb::Database& Db, TDateTime Tarih2) {
    // A working year of 2024 gives 31.12.2024; a year of 0 or below falls back to the computer's
    // current year.
    if (Tarih2.isEmpty()) {
        const int yil = Kitaplik::Oturum().FirmaYili.CalismaYili > 0
                            ? Kitaplik::Oturum().FirmaYili.CalismaYili
                            : QDate::currentDate().year();
        Tarih2 = TDateTime::fromQDate(QDate(yil, 12, 31));
    }
    std::vector<TUrunSatiri> r;
    OrtakIslemler::SatirlariOku(
        Db, UrunListesiSorgusu().join(u' '),
        [&Tarih2](fb::Statement& q) {
            q.ParamByName(QStringLiteral("pTarih2"))->SetAsDateTime(Tarih2);
            q.ParamByName(QStringLiteral("pTabloKodu1"))->SetAsInteger(tkstok);
            q.ParamByName(QStringLiteral("pSilindi"))->SetAsInteger(ikSilindi);
        },
        [&r](fb::Statement& q) {
            // A null column reads as null, a null text as empty.
            auto deger = [&q](const char* Ad) { return q.FieldByName(QString::fromLatin1(Ad))->AsVariant(); };
            auto metin = [&q](const char* Ad) { return AlanOkuma::KirpikMetin(q, Ad); };
            TUrunSatiri s;
            s.StokKodu = metin("STOK_KODU");
            s.Barkod = metin("BARKOD");
            s.StokAdi = metin("STOK_ADI");
            s.Birim = metin("BIRIM");
            s.GrupKodu = metin("GRUP_KODU");
            s.KdvDahil = metin("KDV_DAHIL");
            s.Departman = deger("DEPARTMAN");
            s.FiyatGuncelleme = deger("FIYAT_GUNCELLEME");
            s.Fiyat = deger("TL_PAR_SATIS_FIYATI");
            s.KalanMiktar = deger("KALAN_MIKTAR");
            s.AlisKdv = deger("ALISKDVORAN");
            s.SatisKdv = deger("SATISKDVORAN");
            r.push_back(s);
        });
    return r;
}

bool UrunleriGonder(TYazarKasaIletisim& Baglanti, const QString& YazarKasaKodu,
                    const std::vector<TGonderilecekUrun>& Urunler) {
    Baglanti.Ayarla(YazarKasaKodu);
    // The link outlives this call, so its list is emptied first and holds just Urunler when it is
    // sent. The clamp below keeps the cast from wrapping: a department of 70000 goes out as 65535
    // instead of 4464, and -1 as 0.
    Baglanti.PLUListesi().Clear();
    for (const auto& u : Urunler)
        Baglanti.PLUListesi().Ekle(u.Barkod, u.UrunAdi, uint16_t(std::clamp(u.Departman, 0, 65535)), u.Fiyat);
    return Baglanti.UrunBilgileriniGonder(false);
}

bool SanalSatis(TYazarKasaIletisim& Baglanti, const QString& Barkod) {
    TPLUBilgisi* b = Baglanti.SanalYazarKasaPLUHafiza().Bul(Barkod);
    if (!b) return false;
    const int on = PLUTamsayiOku(Barkod.left(2));
    // A weighed barcode 2712345012505 has 01250 at index 7, read as 1250 grams; times 10 that is
    // raw 12500, or 1.2500 with four decimal places.
    if (on >= 21 && on <= 29)
        b->SatisMiktari += Currency::fromRaw(int64_t(PLUTamsayiOku(Barkod.mid(7, 5))) * 10);
    else
        b->SatisMiktari += Currency(1);
    return true;
}

QStringList HafizaSatirlari(TYazarKasaIletisim& Baglanti) {
    QStringList l;
    // 12.5 becomes 00012,50: two decimals, a comma, and zeros on the left up to eight characters.
    // A longer number is not cut and widens its row.
    auto bicim = [](Currency c) { return c.toFixed(2, u',').rightJustified(8, u'0'); };
    for (const auto& b : Baglanti.SanalYazarKasaPLUHafiza())
        l << b.Barkod.left(13).leftJustified(13) + QStringLiteral(" : ") +
                 QString::number(b.Departman).rightJustified(2, u'0') + QStringLiteral(" : ") +
                 bicim(b.Fiyati) + QStringLiteral(" : ") + bicim(b.SatisMiktari);
    return l;
}

} // namespace YazarKasaIslemleri
