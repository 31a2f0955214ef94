#pragma once
// The collection of an instalment into a cash box or a bank account: the instalment is picked from
// the account's open ones, its amount and due date come with it, and the save marks it paid.
#include "modules/common/screens/Form_BazIslemGenel.h"

#include <span>

class TTaksitTahsilati : public TBazIslemGenel {
    Q_OBJECT
public:
    TTaksitTahsilati(const TSatirAdi& Satir, bool Kasadan, QWidget* parent = nullptr);
    // The button of "Taksit Kayıt No": the account's open instalments to pick from.
    void TaksitSec();

    MurvaExpress::TvxButtonEdit* aTaksitSeciniz = nullptr;

protected:
    void UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& G) const override;
    void UyeAlanlariniOku(const Dekontlar::TDekontGirdisi& G) override;
    void KayitYapilabilir(bool& Onay) override;
    using TBazIslemGenel::KayitYapilabilir;
    void IslemYap(OrtakIslemler::TBazIslemTipi Tip, bool& Onay, OrtakIslemler::TBelgeKaydi* Belge) override;
    // "TahsilatHesapAdi" and "TahsilatHesapKodu": the cash box or the bank account collected into.
    void RaporDegiskenleriniDoldur() override;

private:
    // The instalment the field names: 0 when empty, -1 when it is no whole number.
    int TaksitNo() const;
    bool fKasadan;
};

// The collections into a cash box and into a bank account, as rows of TTaksitTahsilati.
std::span<const TFrameSinifi> TaksitTahsilatlari();
