#pragma once
// The short forms of the service records that are no device taken in: the call form "ÇAĞRI TALEP
// FORMU" (a customer's request for a technician, planned and closed) and the remote-help form
// "UZAKTAN YARDIM FORMU" (help by telephone or remote connection).
#include "core/db/KitaplikCari.h"
#include "modules/service/TeknikServis.h"
#include "ui/framework/MurvaFrames.h"

class TcxCurrencyEdit;
class TcxDateEdit;
class TcxMemo;
class TcxTextEdit;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxLabel;
}

class TTeknikServisCagriTabani : public TOlcekliFrame {
    Q_OBJECT
public:
    TTeknikServisCagriTabani(TeknikServis::TServisTuru Tur, QWidget* parent);

    // Opens the record with that id, or a new one for -1 (an id with no row: told, a new one).
    void Ac(int Kayit_ID);
    void YeniKayit();
    // The check, then the write; false when refused or failed (told). With setting 44 on the
    // print follows a successful save only.
    bool Kaydet();
    void Sil();
    int KayitID() const { return ID; }
    TeknikServis::TServisTuru Tur() const { return fTur; }

    TFrameKontrol* FrameKontrol1 = nullptr;
    MurvaExpress::TvxLabel* aKayitBilgisi = nullptr;
    KodGirisi::TvxKodEdit* aCariKodu_BH = nullptr;
    MurvaExpress::TvxLabel *aCariUnvani = nullptr, *aAdresi = nullptr;
    TcxTextEdit *aGorusulenKisi = nullptr, *aBelgeNo = nullptr, *aKabulSaati = nullptr, *aAciklama = nullptr;
    TcxDateEdit* aTarih = nullptr;
    TcxCurrencyEdit* aNetUcret = nullptr;
    KodGirisi::TvxKodEdit* aTeknisyen = nullptr;
    MurvaExpress::TvxLabel* aTeknisyenAdi = nullptr;
    TcxMemo* aSikayetleri_GY = nullptr;
    // The call form's planning and closing (none on the remote-help form).
    TcxDateEdit *aTeslimEdilecekTarih = nullptr, *aTeslimTarihi = nullptr;
    TcxTextEdit *aTeslimEdilecekSaat = nullptr, *aTeslimSaati = nullptr, *aTeslimAlan = nullptr;
    TcxMemo* aTeslimNotlari_GY = nullptr;

protected:
    virtual const TFrameSinifi& Sinif() const = 0;

private:
    bool Kontrol();

    TeknikServis::TServisTuru fTur;
    int ID = -1;
    bool EskiKayitAciliyor = false;
    QString OncekiCariHesap;
    Kitaplik::TCariKaydi CariKaydi;
    // The columns of the stored row this form does not show, kept through a save.
    TeknikServis::TServisKaydi fKayit;
};

class TTeknikServisCagriFormu : public TTeknikServisCagriTabani {
    Q_OBJECT
public:
    explicit TTeknikServisCagriFormu(QWidget* parent = nullptr);

protected:
    const TFrameSinifi& Sinif() const override;
};

class TTeknikServisUzakYardimFormu : public TTeknikServisCagriTabani {
    Q_OBJECT
public:
    explicit TTeknikServisUzakYardimFormu(QWidget* parent = nullptr);

protected:
    const TFrameSinifi& Sinif() const override;
};

TTeknikServisCagriFormu* TeknikServisCagriFormuOrnegi();
TTeknikServisUzakYardimFormu* TeknikServisUzakYardimFormuOrnegi();
