#pragma once
// The cash vouchers on the voucher base: the transfer between two cash boxes, and the cash receipt
// booked to an income account and the cash payment booked to an expense account, each with the
// VAT inside its total.
#include "modules/common/screens/Form_BazIslemGenel.h"

#include <span>

class TBazIslemGenel_KasaVirman : public TBazIslemGenel {
    Q_OBJECT
public:
    explicit TBazIslemGenel_KasaVirman(QWidget* parent = nullptr);
    KodGirisi::TvxKodEdit* aKasaKoduAlacakli = nullptr;
    TcxLabel* aKasaAdiAlacakli = nullptr;
};

// The income and the expense voucher differ by their account and side only (the kind's first field
// is its account).
class TKasaKdvliDekont : public TBazIslemGenel {
    Q_OBJECT
public:
    TKasaKdvliDekont(const TSatirAdi& Satir, const TDekontTuru* Tur, QWidget* parent = nullptr);
    KodGirisi::TvxKodEdit* aHesapKodu = nullptr; // aGelirKodu or aGiderKodu
    TcxLabel* aHesapAdi = nullptr;
    MurvaExpress::TvxCurrencyEdit* aKDVTutari = nullptr;
};

// The cash vouchers: the transfer and the rows of TKasaKdvliDekont, in the ribbon's order.
std::span<const TFrameSinifi> KasaDekontlari();
