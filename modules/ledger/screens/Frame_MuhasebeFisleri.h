#pragma once
// The journal voucher list "MUHASEBE FİŞLERİ": the voucher headers of a period with their VAT
// figures, line sums and balance check, and in a second tab the transactions without a voucher;
// the service commands mark, rebuild and delete the ticked vouchers and build the missing ones.
#include "modules/ledger/MuhasebeFisleri.h"
#include "ui/framework/MurvaFrames.h"

class QAction;
class QTabWidget;
class TcxGrid;
class TcxGridColumn;
class TcxGridTableView;
namespace MurvaExpress {
class TvxImageComboBox;
class TvxCheckBox;
class TvxTarihAraligi;
} // namespace MurvaExpress

class TMuhasebe_Fisleri : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TMuhasebe_Fisleri(QWidget* parent = nullptr);

    TFrameKontrol* FrameKontrol1;
    MurvaExpress::TvxTarihAraligi* aTarih;
    MurvaExpress::TvxImageComboBox *aEntegreTipi, *aKDVDurum, *aKDVTuru, *aEnterTusDavranisi;
    MurvaExpress::TvxCheckBox* aHataMesajVer;
    QTabWidget* cxGrid1;
    TcxGridTableView *grMuhasebeFisleri, *grKayitOlusmamis;
    TcxGridColumn *grMuhasebeFisleriSiraNo, *grMuhasebeFisleriSec, *grMuhasebeFisleriISLEM_ID,
        *grMuhasebeFisleriKULLANICI_ONAYI, *grMuhasebeFisleriENTEGRE_EDILDI, *grMuhasebeFisleriDEGISTI,
        *grMuhasebeFisleriTARIH, *grMuhasebeFisleriISLEM_TURU, *grMuhasebeFisleriBELGE_NO,
        *grMuhasebeFisleriUNVANI, *grMuhasebeFisleriVERGI_NO_TCNO, *grMuhasebeFisleriACIKLAMA,
        *grMuhasebeFisleriMATRAH, *grMuhasebeFisleriKDV_TUTAR, *grMuhasebeFisleriFIS_TOPLAMI,
        *grMuhasebeFisleriKDV_TURU, *grMuhasebeFisleriHATA_DURUMU, *grMuhasebeFisleriBORC,
        *grMuhasebeFisleriALACAK;
    TcxGridColumn *grKayitOlusmamisNo, *grKayitOlusmamisISLEM_KODU, *grKayitOlusmamisTARIH,
        *grKayitOlusmamisBELGE_NO, *grKayitOlusmamisISLEM_ID, *grKayitOlusmamisENTEGRE_EDILSIN,
        *grKayitOlusmamisACIKLAMA, *grKayitOlusmamisTUTAR;
    QAction *actYevmiyeYenidenOlustur, *actEntegreIsaretle, *actEntegreKaldir, *actMuhasebeFisiniSil,
        *actFisOlusmamisKayitlariOlustur, *actKaydiAc;
    QAction *mnSe1, *mSeimiKapat1;

    // The show-voucher command: the voucher dialog of the focused row.
    void YevmiyeKaydiGoster();
    void KaydiAc();

private:
    void FrameKontrol1KomutHazirla();
    void EntegreIsaretle(bool Isaretle);
    void YevmiyeYenidenOlustur();
    void MuhasebeFisiniSil();
    void FisOlusmamisKayitlariOlustur();
    void HizliErisim();
};
