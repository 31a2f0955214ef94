#pragma once
// The recipe picker "ÜRETİM RECETELERİ LİSTESİ": the production recipes of one product, from which
// the user takes one by "&Tamam", a double-click or Enter.
#include <QDialog>

class TcxGridTableView;

class TUretim_Recete_Liste_Hizli_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TUretim_Recete_Liste_Hizli_Sanal(QWidget* parent = nullptr);
    // Lists the product's recipes modally; true when one was confirmed (an empty list confirmed
    // leaves UretimReceteno empty, which means no recipe).
    bool Execute(const QString& UrunKodu);
    // The chosen recipe's ISLEM_ID as text.
    QString UretimReceteno;
    TcxGridTableView* grUretimReceteListesi() const { return fGrid; }

private:
    void TamamBasildi();
    TcxGridTableView* fGrid;
    bool fSecildi = false;
};

TUretim_Recete_Liste_Hizli_Sanal* Uretim_Recete_Liste_Hizli_SanalOrnegi();
