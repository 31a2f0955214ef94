#pragma once
// The program's one link to the cash registers and the work done on it besides the sales fetch:
// sending the stock cards as products, the virtual register's till and the memory it shows.
#include "modules/registers/YazarKasaBaglantisi.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QStringList>
#include <vector>

namespace fb {
class Database;
}

namespace YazarKasaIslemleri {

// The link of the running program (the virtual register's memory lives as long as it).
YazarKasalar::TYazarKasaIletisim& Baglanti();

// The upload list: every stock card with its remaining quantity up to the date (the stock rows of
// documents that are not deleted), by kind and name.
QStringList UrunListesiSorgusu();

// One stock card of the upload list.
struct TUrunSatiri {
    QString StokKodu, Barkod, StokAdi, Birim, GrupKodu, KdvDahil;
    Variant Departman, FiyatGuncelleme, Fiyat, KalanMiktar, AlisKdv, SatisKdv;
};
// The upload list up to the date (none: 31 December of the working year).
std::vector<TUrunSatiri> UrunListesi(fb::Database& Db, TDateTime Tarih2);

struct TGonderilecekUrun {
    QString Barkod, UrunAdi;
    int Departman = 0; // null as 0
    Currency Fiyat;    // the stored retail price as it is; null as 0
};
// Sends the products, in the order given, to the register of the code; false (and the link's
// reason) when the register cannot take them.
bool UrunleriGonder(YazarKasalar::TYazarKasaIletisim& Baglanti, const QString& YazarKasaKodu,
                    const std::vector<TGonderilecekUrun>& Urunler);

// One scan on the virtual register's till: a barcode of its memory counts one sale; a weighed-item
// barcode (beginning 21 to 29) counts the grams of its characters 8 to 12 in kilograms. False when
// the memory has no such barcode.
bool SanalSatis(YazarKasalar::TYazarKasaIletisim& Baglanti, const QString& Barkod);
// The memory as the till shows it: barcode (13), department, price, quantity sold.
QStringList HafizaSatirlari(YazarKasalar::TYazarKasaIletisim& Baglanti);

} // namespace YazarKasaIslemleri
