#pragma once
// The cheque and note slip lists: the slips that moved cheques (or notes), newest first, by slip
// date, average due date, account and received or issued kinds; a chosen row opens the slip on
// the screen of its kind.
#include "ui/framework/MurvaFrames.h"

class QCheckBox;
class TcxGridColumn;
class TcxGridTableView;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxDateEdit;
}
namespace KambiyoBordroListesi {
struct TBordroSuzgeci;
}

class TKambiyoBordroListeEkrani : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TKambiyoBordroListeEkrani(bool Senet, QWidget* Parent = nullptr);

    // Reads the slips; false when a date range is reversed (told once) or there is no database.
    bool Hazirla();
    // Opens the focused slip on its slip screen (a deleted slip under its former kind).
    void BordroyuAc();
    KambiyoBordroListesi::TBordroSuzgeci Suzgec() const;

    TFrameKontrol* FrameKontrol1 = nullptr;
    MurvaExpress::TvxDateEdit *aTarih1, *aTarih2, *aVade1, *aVade2;
    KodGirisi::TvxKodEdit* aCariKodu;
    TcxLabel* aUnvan;
    QCheckBox *aAlinanlar, *aVerilenler;
    TcxGridTableView* grListe;
    TcxGridColumn *grSN, *grIslemID, *grBelgeNo, *grTarih, *grIslemKodu, *grIslemKodu2, *grOrjinalDoviz,
        *grDovizCinsi, *grVade, *grCari, *grTutar, *grDovizTutar, *grAciklama, *grAcilacakKod;

private:
    bool fSenet;
};

class TCek_BordroListesi : public TKambiyoBordroListeEkrani {
    Q_OBJECT
public:
    explicit TCek_BordroListesi(QWidget* Parent = nullptr) : TKambiyoBordroListeEkrani(false, Parent) {}
};
class TSenetBordroListesi : public TKambiyoBordroListeEkrani {
    Q_OBJECT
public:
    explicit TSenetBordroListesi(QWidget* Parent = nullptr) : TKambiyoBordroListeEkrani(true, Parent) {}
};

// Registers the two slip lists under their class names.
void KambiyoBordroListeleriniKaydet();
