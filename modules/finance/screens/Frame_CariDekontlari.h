#pragma once
// The current-account vouchers on the voucher base: the debit note (against an income account),
// the credit note (against an expense account), the transfer between two accounts, the cash
// payment and collection, and the free movement on the account alone.
#include "modules/common/screens/Form_BazIslemGenel.h"

class TBazIslemGenel_CariBorcDekontu : public TBazIslemGenel {
    Q_OBJECT
public:
    explicit TBazIslemGenel_CariBorcDekontu(QWidget* parent = nullptr);
    KodGirisi::TvxKodEdit* aGelirKodu = nullptr;
    TcxLabel* aGelirAdi = nullptr;
};

class TBazIslemGenel_CariAlacakDekontu : public TBazIslemGenel {
    Q_OBJECT
public:
    explicit TBazIslemGenel_CariAlacakDekontu(QWidget* parent = nullptr);
    KodGirisi::TvxKodEdit* aGiderKodu = nullptr;
    TcxLabel* aGiderAdi = nullptr;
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

class TBazIslemGenel_CariNakitOdeme : public TBazIslemGenel {
    Q_OBJECT
public:
    explicit TBazIslemGenel_CariNakitOdeme(QWidget* parent = nullptr);
};

class TBazIslemGenel_CariNakitTahsilat : public TBazIslemGenel {
    Q_OBJECT
public:
    explicit TBazIslemGenel_CariNakitTahsilat(QWidget* parent = nullptr);
};

class TBazIslemGenel_CariHareketGirisi : public TBazIslemGenel {
    Q_OBJECT
public:
    explicit TBazIslemGenel_CariHareketGirisi(QWidget* parent = nullptr);
    MurvaExpress::TvxImageComboBox* aHareketTipi = nullptr;
};
