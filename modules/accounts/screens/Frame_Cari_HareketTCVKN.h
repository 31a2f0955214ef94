#pragma once
// The current-account movements of every account that carries the chosen account's tax or
// identity number, in one list with a carried-forward row and running balances.
#include "ui/framework/RaporCercevesi.h"

class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxTarihAraligi;
}

class TCari_Hareket_TCVKN : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TCari_Hareket_TCVKN(QWidget* Parent = nullptr);

    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    TcxLabel *aUnvan = nullptr, *aVergiTCNo = nullptr;
    MurvaExpress::TvxTarihAraligi *aTarihAraligi = nullptr, *aVadeAraligi = nullptr;

    void FrameKontrol1KomutHazirla();
    // The special-code columns' captions from the settings that name the codes.
    void FrameKontrol1EkranAyarlariDegisti();

private:
    void VergiNoGoster();
    QString fSonKod; // the account last shown
    std::vector<TcxGridColumn*> fSutunlar;
};
