#pragma once
// "HESAP HAREKETLERİ": the bank account's movements in the import's date range (its bank rows,
// row code 5), with the sums of the debits and credits and the row count; "&Tamam" or a double
// click opens the document of the focused row.
#include "modules/imports/BankaEkstresi.h"

#include <QDialog>
#include <vector>

class QLabel;
class TcxGridTableView;

class THesapHareketleri : public QDialog {
    Q_OBJECT
public:
    explicit THesapHareketleri(QWidget* Parent = nullptr);
    bool Execute(const QString& HesapKodu, const QString& HesapAdi, TDateTime Tarih1, TDateTime Tarih2);
    // Loads the movements without showing the dialog (Execute shows it after this).
    void Hazirla(const QString& HesapKodu, const QString& HesapAdi, TDateTime Tarih1, TDateTime Tarih2);
    // "&Tamam": the focused row's document, then closes.
    void BelgeyiAc();

    QLabel *aHesapAdi, *aHesapKodu, *aTarih1, *aTarih2;
    TcxGridTableView* grListe;

private:
    std::vector<BankaEkstresi::TBankaHareketi> fHareketler;
};

THesapHareketleri* HesapHareketleriOrnegi();
