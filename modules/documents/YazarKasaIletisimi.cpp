/*
 * Loads the link settings of one cash register from its stored record into the caller's struct;
 * with no record, the emptied product list is the one change.
 */
#include "modules/documents/YazarKasaIletisimi.h"

#include "core/db/KitaplikDepo.h"

namespace OrtakIslemler {

void YazarKasaIletisimAyarla(const QString& YazarKasaKodu, TYazarKasaIletisim& Iletisim) {
    Iletisim.PLUListesi.clear();
    Kitaplik::TYazarKasaKaydi k;
    if (!Kitaplik::YazarKasaKaydiOku(YazarKasaKodu, 0, k)) return;
    Iletisim.ComPort = k.ILETISIM_PORTU;
    Iletisim.BoudRate = k.ILETISIM_HIZI;
    Iletisim.DataBits = uint16_t(k.DATA_BIT);
    Iletisim.StopBits = uint16_t(k.STOP_BIT);
    Iletisim.PLUGondermeKomutu = k.GONDERME_KOMUT;
    Iletisim.SatisRaporuAlmaKomutu = k.ALMA_KOMUT;
    Iletisim.TransferDosyasiAdi = k.ILETISIM_DOSYA_ADI;
    // Outside 0 to 2 the code matches no enumerator, so the model set earlier stays.
    if (k.MODEL >= 0 && k.MODEL <= 2) Iletisim.YazarKasaModeli = TYazarKasaModeli(k.MODEL);
}

} // namespace OrtakIslemler
