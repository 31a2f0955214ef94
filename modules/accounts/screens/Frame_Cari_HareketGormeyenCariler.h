#pragma once
// The current accounts with the date of their last movement (or last sale) and the days since
// then, so that dormant customers can be found and called.
#include "modules/accounts/CariRaporlari.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/RaporCercevesi.h"

class QComboBox;

// The list both screens share; Satis: the last sale dates.
class TCari_SonTarihListesi : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TCari_SonTarihListesi(bool Satis, QWidget* Parent = nullptr);

    QComboBox* aDurum = nullptr;
    void FrameKontrol1KomutHazirla();
    // "H" every account, "F" the active ones, "T" the passive ones.
    QString Durum() const;

private:
    bool fSatis;
    TcxGridColumn *fSira, *fKodu, *fFark, *fSonTarih, *fUnvani, *fHesapTipi, *fIsTel, *fCepTel, *fYil, *fAy;
};

// The dormant accounts "TCari_HareketGormeyenCariler" and the last sale dates
// "TCari_SonSatisTarihleri" (Satis), rows of the list both share.
const TFrameSinifi& SonTarihListesiSatiri(bool Satis);
