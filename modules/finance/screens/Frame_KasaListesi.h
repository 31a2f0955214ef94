#pragma once
// The cash-box list "KASA LİSTESİ": every cash box with its balance up to a date in its own currency,
// by state; boxes are added and changed on the cash-box card and deleted while no movement names them.
#include "modules/finance/Kasalar.h"
#include "ui/framework/MurvaFrames.h"

class QComboBox;
class TcxDateEdit;
class TcxGridColumn;
class TcxGridTableView;

class TKasa_Liste : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TKasa_Liste(QWidget* parent = nullptr);

    TFrameKontrol* FrameKontrol1 = nullptr;
    TcxDateEdit* aTarih2 = nullptr;
    QComboBox* aDurum = nullptr;
    TcxGridTableView* Grid() const { return fGrid; }

    void Hazirla();
    void Ekle();
    void Duzenle();
    void Sil();
    // "Hesap Özeti": the focused box month by month.
    void HesapOzeti();

private:
    int OdakID() const;
    QString Odak(TcxGridColumn* Sutun) const;
    TcxGridTableView* fGrid = nullptr;
    TcxGridColumn *fID = nullptr, *fKod = nullptr, *fAd = nullptr, *fGrup = nullptr, *fGrupAdi = nullptr,
                  *fDoviz = nullptr, *fMuhasebe = nullptr, *fPasif = nullptr, *fTutar = nullptr;
};
