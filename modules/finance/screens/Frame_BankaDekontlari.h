#pragma once
// The bank vouchers on the voucher base: cash deposited and withdrawn, transfers coming in from
// and going out to a current account (the outgoing one with its charge), bank income and expense,
// transfers between two bank accounts (with a charge) and the use of a bank credit.
#include "modules/common/screens/Form_BazIslemGenel.h"

// The members differ by the fields they declare: an income or an expense account, a second bank
// account (the giving or the credit account) and a transfer charge.
class TBankaDekontu : public TBazIslemGenel {
    Q_OBJECT
public:
    TBankaDekontu(std::span<const TDekontAlani> Alanlar, QWidget* parent = nullptr);

    KodGirisi::TvxKodEdit *aGelirKodu = nullptr, *aGiderKodu = nullptr, *aBankaCikis = nullptr;
    TcxLabel *aGelirAdi = nullptr, *aGiderAdi = nullptr, *aBankaCikisAdi = nullptr;
    MurvaExpress::TvxCurrencyEdit* aGiderTutari = nullptr;
};

class TBazIslemGenel_BankaNakitYatan : public TBankaDekontu {
    Q_OBJECT
public:
    explicit TBazIslemGenel_BankaNakitYatan(QWidget* parent = nullptr);
};

class TBazIslemGenel_BankaCekilen : public TBankaDekontu {
    Q_OBJECT
public:
    explicit TBazIslemGenel_BankaCekilen(QWidget* parent = nullptr);
};

class TBazIslemGenel_BankaGelenHavale : public TBankaDekontu {
    Q_OBJECT
public:
    explicit TBazIslemGenel_BankaGelenHavale(QWidget* parent = nullptr);
};

class TBazIslemGenel_BankaGidenHavale : public TBankaDekontu {
    Q_OBJECT
public:
    explicit TBazIslemGenel_BankaGidenHavale(QWidget* parent = nullptr);
};

class TBazIslemGenel_BankaGelirFisi : public TBankaDekontu {
    Q_OBJECT
public:
    explicit TBazIslemGenel_BankaGelirFisi(QWidget* parent = nullptr);
};

class TBazIslemGenel_BankaGiderFisi : public TBankaDekontu {
    Q_OBJECT
public:
    explicit TBazIslemGenel_BankaGiderFisi(QWidget* parent = nullptr);
};

class TBazIslemGenel_BankaVirman : public TBankaDekontu {
    Q_OBJECT
public:
    explicit TBazIslemGenel_BankaVirman(QWidget* parent = nullptr);
};

class TBazIslemGenel_BankaKredi : public TBankaDekontu {
    Q_OBJECT
public:
    // The loan plan drawn by the voucher goes with it (a step of the save chain's delete).
    explicit TBazIslemGenel_BankaKredi(QWidget* parent = nullptr);
};
