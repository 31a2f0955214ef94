#pragma once
// Every stored file of the firm-year, filtered by the date it was added and the date of its
// owning document, where files are added, edited, deleted and opened.
#include "platform/ui/Editors.h"
#include "ui/framework/RaporCercevesi.h"

namespace MurvaExpress {
class TvxTarihAraligi;
}

class TDosya_Yonetimi_Listesi : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TDosya_Yonetimi_Listesi(QWidget* Parent = nullptr);

    MurvaExpress::TvxTarihAraligi *aTarih = nullptr, *aBelgeTarih = nullptr;

    void FrameKontrol1KomutHazirla();
    void FrameKontrol1KomutEkle();
    void FrameKontrol1KomutDuzenle();
    void FrameKontrol1KomutSil();
    void DosyayiAc();

private:
    TcxImageComboBoxProperties fDosyaTurleri;
    TcxGridColumn *fSn, *fID, *fEkleme, *fTur, *fUzanti, *fAd, *fAciklama, *fBelgeNo, *fBelgeTarihi, *fBoyut,
        *fGrup, *fOzel, *fIslemID;
};
