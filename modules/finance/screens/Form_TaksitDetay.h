#pragma once
// The form "TAKSİT DETAY": one instalment of a current account made, changed or deleted, with the
// document it belongs to. Its status is the one the collections keep on the instalment's rows.
#include "core/db/KitaplikCari.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/BelgeZinciri.h"
#include "ui/framework/BazSatirDiyalogu.h"

class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}

class TTaksit_Detay_Sanal : public TBazSatirDiyalogu {
    Q_OBJECT
public:
    explicit TTaksit_Detay_Sanal(QWidget* parent = nullptr);
    // Loads the instalment (an id below 1: a new one) and shows the form modally; false.
    bool Ac(int Kayit_ID);
    // Loads it without showing the form.
    void Yukle(int Kayit_ID);
    // "&Sil (F3)": a stored instalment deleted once the user confirms; true when it went.
    bool Sil();

    int IslemID = -1;
    int IslemTurKodu = ikTaksitTahakkuk;
    Kitaplik::TCariKaydi CariKaydi;
    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    TcxLabel* aUnvan = nullptr;

protected:
    bool Kontrol() override;

private:
    void CariCikis(bool Dugmeden);
    // Who created the stored instalment: kept by every save.
    OrtakIslemler::TKayitOlusturmaBilgisi fOlusturma;
};

TTaksit_Detay_Sanal* Taksit_Detay_SanalOrnegi();
