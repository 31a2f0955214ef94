#pragma once
// The serviced-product dialogs: the product list "ÜRÜN LİSTESİ" (the picker behind a product code,
// which also adds, edits and deletes cards) and the card "TEKNİK SERVİS ÜRÜN KARTI".
#include "ui/framework/BazListeFormu.h"
#include "ui/framework/BazSatirDiyalogu.h"

class TcxDateEdit;
class TcxMemo;
class TcxTextEdit;
namespace KodGirisi {
class TvxKodEdit;
}

class TTeknikServis_Urun_Detay_Sanal : public TBazSatirDiyalogu {
    Q_OBJECT
public:
    explicit TTeknikServis_Urun_Detay_Sanal(QWidget* parent = nullptr);
    // Shows the card with that id (-1: a new card with the next code); true when it was saved.
    bool Ac(int Kayit_ID);
    int ID = -1;
    // The owner written with the card.
    QString CariKodu;

protected:
    bool Kontrol() override;
};

class TTeknikServis_Urun_Liste_Sanal : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TTeknikServis_Urun_Liste_Sanal(QWidget* parent = nullptr);
    // The cards matching the text (of the account when one is given) as a picker; true when a row
    // was taken, its code in URUNKODU.
    bool Execute(const QString& Aranan, const QString& CariHesap);
    // The list read again with the same search.
    void Listele();
    void Duzelt();
    void Ekle();
    bool Sil() override;
    QString URUNKODU;

protected:
    void Secildi(int Kayit) override;

private:
    QString fAranan, fCari;
};

TTeknikServis_Urun_Detay_Sanal* TeknikServis_Urun_Detay_SanalOrnegi();
TTeknikServis_Urun_Liste_Sanal* TeknikServis_Urun_Liste_SanalOrnegi();
