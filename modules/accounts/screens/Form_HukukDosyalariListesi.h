#pragma once
// The list of law files, by plaintiff, outcome and state; a row opens its file.
#include "modules/accounts/screens/CariRaporCercevesi.h"

class QComboBox;

class THukukDosyalariListesi : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit THukukDosyalariListesi(QWidget* Parent = nullptr);

    QComboBox *aDavaci = nullptr, *aSonuc = nullptr, *aDurum = nullptr;
    void FrameKontrol1KomutHazirla();
    // Opens the law file of a row (the law-file screen sets it).
    static inline std::function<void(int ID)> DosyaAc;

private:
    TcxGridColumn *fID, *fEsasNo, *fDavaci, *fCari, *fTur, *fKonu, *fUcret, *fMasraf, *fTutar, *fDurum,
        *fSonuc, *fAvukat, *fMahkeme, *fAcilis;
};
