#pragma once
// The guarantees received from or given to current accounts, by account, maturity, state and
// direction.
#include "ui/framework/RaporCercevesi.h"

class QComboBox;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxTarihAraligi;
}

class TCari_Teminatlar : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TCari_Teminatlar(QWidget* Parent = nullptr);

    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    TcxLabel* aUnvan = nullptr;
    MurvaExpress::TvxTarihAraligi* aTarihAraligi = nullptr;
    QComboBox *aSonDurum = nullptr, *aIslemTipi = nullptr;

    void FrameKontrol1KomutHazirla();

private:
    std::vector<TcxGridColumn*> fSutunlar;
};
