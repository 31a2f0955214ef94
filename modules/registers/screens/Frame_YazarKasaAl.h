#pragma once
// "YAZAR KASADAN SATIŞLARI AL": the save command fetches the chosen register's counted sales, posts
// them as a new register-sales document (kind 68) with its journal voucher and, once the user
// agrees, clears the register; the grid then shows the stored lines. A stored document opens here.
#include "ui/framework/MurvaFrames.h"

class QLabel;
class QLineEdit;
class TcxDateEdit;
class TcxGridColumn;
class TcxGridTableView;
class TYazarKasaKodAlani;

class TYazarKasa_Al : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TYazarKasa_Al(QWidget* parent = nullptr);
    TFrameKontrol* FrameKontrol1 = nullptr;
    TYazarKasaKodAlani* YazarKasa = nullptr;
    QLineEdit* aFaturaNo = nullptr;
    TcxDateEdit* aTarih = nullptr;
    QLabel* aYevmiyeKaydi = nullptr;
    TcxGridTableView* Grid() const { return fGrid; }

    void Yeni();
    // The fetch and posting; true when a document was stored.
    bool Kayit();
    // A stored document (Islem_ID ≥ 0) or a new one.
    void Ac(int Islem_ID);
    int IslemID() const { return FrameKontrol1->IslemID; }

private:
    TcxGridTableView* fGrid = nullptr;
    QList<TcxGridColumn*> fSutunlar;
    QList<TcxGridColumn*> fEkSutunlar; // in the order of the stored further columns
};

TYazarKasa_Al* YazarKasa_AlOrnegi();
