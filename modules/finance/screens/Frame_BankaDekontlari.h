#pragma once
// The bank vouchers on the voucher base: cash deposited and withdrawn, transfers coming in from
// and going out to a current account (the outgoing one with its charge), bank income and expense,
// transfers between two bank accounts (with a charge) and the use of a bank credit.
#include "modules/common/screens/Form_BazIslemGenel.h"

#include <span>

// The kinds differ by the fields they declare: an income or an expense account, a second bank
// account (the giving or the credit account) and a transfer charge. The credit use's loan plan goes
// with its voucher (a step of the save chain's delete).
class TBankaDekontu : public TBazIslemGenel {
    Q_OBJECT
public:
    TBankaDekontu(const TSatirAdi& Satir, const TDekontTuru* Tur, QWidget* parent = nullptr);

    KodGirisi::TvxKodEdit *aGelirKodu = nullptr, *aGiderKodu = nullptr, *aBankaCikis = nullptr;
    TcxLabel *aGelirAdi = nullptr, *aGiderAdi = nullptr, *aBankaCikisAdi = nullptr;
    MurvaExpress::TvxCurrencyEdit* aGiderTutari = nullptr;
};

// The bank vouchers as rows of TBankaDekontu, in the ribbon's order.
std::span<const TFrameSinifi> BankaDekontlari();
