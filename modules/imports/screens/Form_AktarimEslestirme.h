#pragma once
// "AKTARIM EŞLEŞTİRME TANIMLARI": the matching rules of the bank-statement import, each a text
// the description holds, a text it must not hold, the description to post instead and the
// counter account; a double click loads a rule into the fields, "&Kaydet" stores it (a new one
// when none was loaded) and "&Sil" deletes the loaded one.
#include "modules/imports/BankaEkstresi.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLineEdit;
class QTableWidget;

class TAktarimEslestirme : public QDialog {
    Q_OBJECT
public:
    explicit TAktarimEslestirme(QWidget* Parent = nullptr);
    bool Execute(const std::vector<BankaEkstresi::THesapKodu>& HesapKodlari);
    void EkraniTemizle();
    void TanimiYukle(int Satir);
    bool Kaydet();
    void Sil();

    QTableWidget* grListe;
    QLineEdit *aArananAciklama, *aHaricTutulan, *aGercekAciklama;
    QComboBox* aHesapKodu;

private:
    std::vector<BankaEkstresi::TEslestirmeKurali> fKurallar;
    int fID = 0;
};

TAktarimEslestirme* AktarimEslestirmeOrnegi();
