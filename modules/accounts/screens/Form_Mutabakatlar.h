#pragma once
// "MUTABAKATLAR": the month-end balances an account holder confirmed in the working year, beside
// the balance in the books and the difference; the year is saved as a whole in one transaction.
#include "modules/accounts/Mutabakatlar.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TcxGridTableView;

class TMutabakatlar_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TMutabakatlar_Sanal(QWidget* parent = nullptr);
    // Loads the account's year and shows the dialog; true when the user saved.
    bool Ac(const QString& Kod, int HesapTipi, int DovizKodu, int OrjinalDoviz, const QString& HesapAdi);
    void MutabakatlariYukle(const QString& Kod, int HesapTipi);
    void MutabakatlariKaydet();
    // An edited amount: the row's state follows whether its text is empty.
    void TutarDegisti(int Kayit, const QString& Metin);

    QString AcilanHesapKodu;
    int AcilanHesapTipi = 0;
    TcxGridTableView* grMutabakat() const { return fGrid; }
    QLabel* lblDovizAdi() const { return fDoviz; }
    void TamamBasildi();

private:
    int Yil() const;
    TcxGridTableView* fGrid;
    QLabel *fKod, *fAd, *fDoviz;
    bool fKaydedildi = false;
};

TMutabakatlar_Sanal* Mutabakatlar_SanalOrnegi();
