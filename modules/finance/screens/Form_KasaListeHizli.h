#pragma once
// The program-wide cash-box picker "KASA HESAPLARI": every cash box with its balance over all
// dates, filtered as the user types. Boxes are added, changed and deleted here through the
// cash-box card; a box that any movement names cannot be deleted.
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/BazListeFormu.h"

class TKasa_Liste_Hizli_Sanal : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TKasa_Liste_Hizli_Sanal(QWidget* parent = nullptr);
    // Shown modally; true when the user confirmed a row (an empty list gives true and no code).
    bool Execute(const QString& Aranan = {});
    void Doldur();
    bool Ekle();
    bool Duzelt();
    bool Sil() override;

    QString KasaKodu;

protected:
    void Secildi(int Kayit) override;
};

TKasa_Liste_Hizli_Sanal* Kasa_Liste_Hizli_SanalOrnegi();
