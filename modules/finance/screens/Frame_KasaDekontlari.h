#pragma once
// The cash vouchers on the voucher base: the transfer between two cash boxes, and the cash receipt
// booked to an income account and the cash payment booked to an expense account, each with the
// VAT inside its total.
#include "modules/common/screens/Form_BazIslemGenel.h"

class TBazIslemGenel_KasaVirman : public TBazIslemGenel {
    Q_OBJECT
public:
    explicit TBazIslemGenel_KasaVirman(QWidget* parent = nullptr);
    KodGirisi::TvxKodEdit* aKasaKoduAlacakli = nullptr;
    TcxLabel* aKasaAdiAlacakli = nullptr;
};

// The income and the expense voucher differ by their account and side only.
class TKasaKdvliDekont : public TBazIslemGenel {
    Q_OBJECT
public:
    explicit TKasaKdvliDekont(bool Gelir, QWidget* parent = nullptr);
    KodGirisi::TvxKodEdit* aHesapKodu = nullptr; // aGelirKodu or aGiderKodu
    TcxLabel* aHesapAdi = nullptr;
    MurvaExpress::TvxCurrencyEdit* aKDVTutari = nullptr;
};

class TBazIslemGenel_KasaGelir : public TKasaKdvliDekont {
    Q_OBJECT
public:
    explicit TBazIslemGenel_KasaGelir(QWidget* parent = nullptr);
};

class TBazIslemGenel_KasaGider : public TKasaKdvliDekont {
    Q_OBJECT
public:
    explicit TBazIslemGenel_KasaGider(QWidget* parent = nullptr);
};
