#pragma once
// "İTHALAT HAREKETLERİ" and "İHRACAT HAREKETLERİ": the stock and expense lines of the documents of
// one import or export file in a date range; a row opens its document.
#include "modules/stock/IthalatIhracatListeleri.h"
#include "ui/framework/RaporCercevesi.h"

class TcxButtonEdit;
namespace MurvaExpress {
class TvxTarihAraligi;
}

class TDosyaHareketleriCercevesi : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    // Tip 0 import, 1 export.
    TDosyaHareketleriCercevesi(int Tip, QWidget* Parent);

    TcxButtonEdit* aDosya = nullptr;
    MurvaExpress::TvxTarihAraligi* aDonem = nullptr;
    // False (told) when the list was refused: an import list without a file, or an export list
    // without a file the user did not want for every file.
    bool Hazirla();
    // Shown in the work area with the file's number entered and prepared (the file lists' details).
    void Ac(const QString& DosyaNo);
    const std::vector<IthalatIhracatListeleri::THareketSatiri>& Hareketler() const { return fHareketler; }
    int Tip() const { return fTip; }

private:
    int fTip;
    std::vector<IthalatIhracatListeleri::THareketSatiri> fHareketler;
    TcxGridColumn *fSNo = nullptr, *fIslemID = nullptr, *fTarih = nullptr, *fBelgeNo = nullptr,
                  *fDosyaNo = nullptr, *fTur = nullptr, *fStokKodu = nullptr, *fStokAdi = nullptr,
                  *fAciklama = nullptr, *fEkAciklama = nullptr, *fGider = nullptr, *fMiktar = nullptr,
                  *fBirimFiyat = nullptr, *fTutar = nullptr, *fKdv = nullptr, *fGenel = nullptr,
                  *fDoviz = nullptr, *fDovizFiyat = nullptr, *fDovizTutar = nullptr, *fDovizKdv = nullptr,
                  *fDovizGenel = nullptr;
};

class TIthalatHareketler : public TDosyaHareketleriCercevesi {
    Q_OBJECT
public:
    explicit TIthalatHareketler(QWidget* Parent = nullptr) : TDosyaHareketleriCercevesi(0, Parent) {}
};

class TIhracatHareketler : public TDosyaHareketleriCercevesi {
    Q_OBJECT
public:
    explicit TIhracatHareketler(QWidget* Parent = nullptr) : TDosyaHareketleriCercevesi(1, Parent) {}
};

TIthalatHareketler* IthalatHareketlerOrnegi();
TIhracatHareketler* IhracatHareketlerOrnegi();
