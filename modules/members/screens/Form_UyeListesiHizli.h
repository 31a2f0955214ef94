#pragma once
// The member picker "ÜYE LİSTESİ": members searched by name, identity number, phone or number,
// the focused member's balance, and the member card to add, edit and delete members.
#include "ui/framework/BazListeFormu.h"

class QLabel;

class TUye_Listesi_Hizli_Sanal : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TUye_Listesi_Hizli_Sanal(QWidget* parent = nullptr);
    // Lists the members for the text (all, up to the row limit, for none) and shows the list; true
    // when a member was chosen (TcNo, UyeNo set). A search that finds nothing offers a new member.
    bool Execute(const QString& Aranan, const QString& FaaliyetKd = {});
    // Fills the list without showing it.
    void ListeDoldur(bool Sinirli, const QString& Aranan);
    // The focused member's balance into the balance label.
    void BakiyeleriGoster();
    bool UyeEkle();
    bool UyeDuzelt();
    bool Sil() override;

    QString TcNo, FaaliyetKodu;
    int UyeNo = 0;
    int KayitSayisi = 0;
    QLabel* aBaslik() const { return fBaslik; }
    QLabel* aBakiye() const { return fBakiye; }

protected:
    void Secildi(int Kayit) override;
    void Dolduruldu() override;

private:
    QLabel* fBaslik;
    QLabel* fBakiye;
};

TUye_Listesi_Hizli_Sanal* Uye_Listesi_Hizli_SanalOrnegi();
