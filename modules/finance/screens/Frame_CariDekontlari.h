#pragma once
// The current-account vouchers on the voucher base: the debit note (against an income account),
// the credit note (against an expense account), the transfer between two accounts, the cash
// payment and collection, and the free movement on the account alone.
#include "modules/common/screens/Form_BazIslemGenel.h"

#include <span>

// The kinds differ by the fields they declare: an income or an expense account, or the movement's
// side; the payment and the collection hold their amount alone.
class TCariDekontu : public TBazIslemGenel {
    Q_OBJECT
public:
    TCariDekontu(const TSatirAdi& Satir, const TDekontTuru* Tur, QWidget* parent = nullptr);
    KodGirisi::TvxKodEdit *aGelirKodu = nullptr, *aGiderKodu = nullptr;
    TcxLabel *aGelirAdi = nullptr, *aGiderAdi = nullptr;
    MurvaExpress::TvxImageComboBox* aHareketTipi = nullptr;
};

class TBazIslemGenel_CariVirman : public TBazIslemGenel {
    Q_OBJECT
public:
    explicit TBazIslemGenel_CariVirman(QWidget* parent = nullptr);
    KodGirisi::TvxKodEdit* aCariKoduAlacakli = nullptr;
    TcxLabel* aCariAdiAlacakli = nullptr;
    QString OtomotikOlusanIlkAciklama;

protected:
    void UyeAlanlariniOku(const Dekontlar::TDekontGirdisi& G) override;
    void UyeAlanlariniTemizle() override;

private:
    void AciklamaOlustur();
};

// The current-account vouchers: rows of TCariDekontu and the transfer, in the ribbon's order.
std::span<const TFrameSinifi> CariDekontlari();
