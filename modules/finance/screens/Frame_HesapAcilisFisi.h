#pragma once
// "BANKA AÇILIŞ FİŞİ" and "KASA AÇILIŞ FİŞİ": the opening balance of every bank account or cash box
// in one grid, with its side and currency. Saving stores each changed row as the account's opening
// document, all rows together.
#include "modules/finance/AcilisFisleri.h"
#include "ui/framework/RaporCercevesi.h"

class QPushButton;
namespace MurvaExpress {
class TvxDateEdit;
}

class THesapAcilisFisi : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    THesapAcilisFisi(AcilisFisleri::THesapTuru Tur, QWidget* Parent);

    MurvaExpress::TvxDateEdit* aAcilisTarihi = nullptr;
    bool DegerGirildi = false;

    // Opens the list and focuses the amount of that opening document's account.
    void Ac(int IslemID);
    void Yukle();
    // False when a row cannot be saved (told in the message box) or the save failed.
    bool Kaydet();
    void BakiyeleriSifirla();
    void KartiAc();
    const QList<AcilisFisleri::TAcilisSatiri>& Satirlar() const { return fSatirlar; }
    // Reads a row's cell back after an edit, as the grid's edit would.
    void HucreDegisti(int Satir, TcxGridColumn* Sutun);
    TcxGridColumn *grListeBAKIYETIPI = nullptr, *grListeACILISTUTARI = nullptr, *grListeDOVIZKURU = nullptr,
                  *grListeACILISTUTARIDOVIZ = nullptr, *grListeISLEMID = nullptr;

private:
    void SatiriYaz(int Satir);
    AcilisFisleri::TKurBul KurBul() const;
    QDate Tarih() const;
    AcilisFisleri::THesapTuru fTur;
    QList<AcilisFisleri::TAcilisSatiri> fSatirlar;
    TcxGridColumn *fSNo = nullptr, *fID = nullptr, *fKod = nullptr, *fAd = nullptr, *fDoviz = nullptr,
                  *fDegisti = nullptr;
    bool fHesaplaniyor = false;
};

class TBanka_AcilisFisi : public THesapAcilisFisi {
    Q_OBJECT
public:
    explicit TBanka_AcilisFisi(QWidget* Parent = nullptr)
        : THesapAcilisFisi(AcilisFisleri::afBanka, Parent) {}
};

class TKasa_AcilisFisi : public THesapAcilisFisi {
    Q_OBJECT
public:
    explicit TKasa_AcilisFisi(QWidget* Parent = nullptr) : THesapAcilisFisi(AcilisFisleri::afKasa, Parent) {}
};
