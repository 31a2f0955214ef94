#pragma once
// "YAZAR KASA LİSTESİ": the firm's cash registers in the work area; registers are added and changed
// on the register card and deleted after a question.
#include "ui/framework/MurvaFrames.h"

class TcxGridColumn;
class TcxGridTableView;

class TYazarKasa_Listesi : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TYazarKasa_Listesi(QWidget* parent = nullptr);
    TFrameKontrol* FrameKontrol1 = nullptr;
    TcxGridTableView* Grid() const { return fGrid; }
    void Hazirla();
    void Ekle();
    void Duzenle();
    void Sil();

private:
    QString Odak(TcxGridColumn* Sutun) const;
    TcxGridTableView* fGrid = nullptr;
    TcxGridColumn *fID = nullptr, *fKod = nullptr, *fAd = nullptr, *fModel = nullptr;
    QList<TcxGridColumn*> fDigerleri;
};
