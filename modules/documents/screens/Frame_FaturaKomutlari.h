#pragma once
// The order line as the document screen takes it from the order-line picker.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace FaturaEkrani {

// An order line as the order-line picker reads it (its prices, currencies, discounts and what is
// still to deliver).
struct TSiparisKaydi {
    int SatirID = 0;
    QString CariKodu;
    TDateTime SiparisTarihi;
    QString StokKodu, SiparisNo;
    int SiparisDovizCinsi = 0, OrjinalDovizCinsi = 0;
    double FiyatTL = 0, FiyatDoviz = 0, SatirDovizFiyati = 0;
    int SatirDovizCinsi = 0;
    std::array<Currency, 8> IskOrani{};
    double ToplamMiktar = 0, Gerceklesen = 0, KalanMiktar = 0;
    QString SatirAciklamasi;
    TDateTime Vade;
    int VadeGun = 0;
};

} // namespace FaturaEkrani
