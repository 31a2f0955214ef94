#pragma once
// The main window's answer to what the accounts wing's screens ask of the other wings: the
// documents wing's screen of a statement row, the cheques wing's movement history of a document and the
// finance wing's cash and bank vouchers and the cheques wing's slips.
#include "modules/accounts/CariEkranlariArayuzu.h"

class TAnaCariEkranlari final : public CariIslemleri::TCariEkranlariArayuzu {
public:
    void SatirBelgesiniAc(int IslemID, int IslemKodu, int Baglam) override;
    void KambiyoHareketleriniGoster(int KambiyoID, int TabloKodu) override;
    void CariNakitTahsilatAc(const QString& CariKodu) override;
    void CariNakitOdemeAc(const QString& CariKodu) override;
    void BankaGelenHavaleAc(const QString& CariKodu) override;
    void BankaGidenHavaleAc(const QString& CariKodu) override;
    void AlinanCekGirisAc(const QString& CariKodu) override;
    void AlinanCekCikisAc(const QString& CariKodu) override;
    void VerilenCekCikisAc(const QString& CariKodu) override;
    void AlinanSenetGirisAc(const QString& CariKodu) override;
    void AlinanSenetCikisAc(const QString& CariKodu) override;
    void VerilenSenetCikisAc(const QString& CariKodu) override;
};

// The one the main window installs while it runs.
TAnaCariEkranlari& AnaCariEkranlari();
