#pragma once
// The current accounts with the date of their last movement (or last sale) and the days since
// then, so that dormant customers can be found and called.
#include "modules/accounts/CariRaporlari.h"
#include "ui/framework/RaporCercevesi.h"

class QComboBox;

// The list both screens share; Satis: the last sale dates.
class TCari_SonTarihListesi : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    TCari_SonTarihListesi(bool Satis, QWidget* Parent);

    QComboBox* aDurum = nullptr;
    void FrameKontrol1KomutHazirla();
    // "H" every account, "F" the active ones, "T" the passive ones.
    QString Durum() const;

private:
    bool fSatis;
    TcxGridColumn *fSira, *fKodu, *fFark, *fSonTarih, *fUnvani, *fHesapTipi, *fIsTel, *fCepTel, *fYil, *fAy;
};

class TCari_HareketGormeyenCariler : public TCari_SonTarihListesi {
    Q_OBJECT
public:
    explicit TCari_HareketGormeyenCariler(QWidget* Parent = nullptr) : TCari_SonTarihListesi(false, Parent) {}
};

class TCari_SonSatisTarihleri : public TCari_SonTarihListesi {
    Q_OBJECT
public:
    explicit TCari_SonSatisTarihleri(QWidget* Parent = nullptr) : TCari_SonTarihListesi(true, Parent) {}
};
