#pragma once
// The connection settings of a cash register as the link to the device takes them, and their load
// from the register's record (YAZARKASA).
#include <QList>
#include <QString>
#include <cstdint>

namespace OrtakIslemler {

enum TYazarKasaModeli { ykmSanalYazarKasa, ykmHuginAlphaER425TX, ykmFacitER495T };

// The settings part of the link to a cash register; the products to send are its PLU list.
struct TYazarKasaIletisim {
    QString ComPort;
    int32_t BoudRate = 0;
    uint16_t DataBits = 0;
    uint16_t StopBits = 0;
    QString PLUGondermeKomutu;     // command line that sends the products
    QString SatisRaporuAlmaKomutu; // command line that fetches the sales report
    QString TransferDosyasiAdi;
    TYazarKasaModeli YazarKasaModeli = ykmSanalYazarKasa;
    QList<QString> PLUListesi;
};

// Empties the PLU list, then takes the register's port, speed, bits, commands and file name and,
// for a known MODEL, its model; an unknown code leaves the earlier settings.
void YazarKasaIletisimAyarla(const QString& YazarKasaKodu, TYazarKasaIletisim& Iletisim);

} // namespace OrtakIslemler
