#pragma once
// What the document screen's commands open in other wings: the integrator's PDF of an e-archive
// invoice (the stock movements go through the documents' screen interface). Each wing sets its
// opener at start; an opener that is not set does nothing. The order line as the document screen
// takes it from the order-line picker.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace FaturaEkrani {

// The outgoing invoice's PDF from the integrator by its UUID, shown; false when it could not be.
extern std::function<bool(const QString& UUID)> FaturaPDFIndirGoster;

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
