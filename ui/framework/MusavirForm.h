#pragma once
// The older base of the program's forms: its command methods hand each command to the form's
// command component, and it tells whether the user changed any of its fields. The modal base is a
// plain dialog.
#include "ui/framework/MurvaForm.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace MurvaExpress {

class TMusavirForm : public QWidget {
    Q_OBJECT
public:
    explicit TMusavirForm(QWidget* parent = nullptr);
    ~TMusavirForm() override;

    TMurvaForm* FormKontrol() const { return fFormKontrol; }
    void SetFormKontrol(TMurvaForm* FormKontrol) { fFormKontrol = FormKontrol; }
    TKullanilanKomutlar Komutlar() const { return fKomutlar; }
    void SetKomutlar(const TKullanilanKomutlar& Komutlar) { fKomutlar = Komutlar; }

    bool PersonelKontrolu = false;
    bool fHazirlaniyor = false;

    // Each raises the work event of the command object of its name, without its start and end steps.
    virtual void Yeni();
    virtual void Hazirla();
    virtual void Kayit();
    virtual void FarkliKayit();
    virtual void Sil();
    virtual void TumunuSil();
    virtual void Yazdir();
    virtual void Gonder();
    virtual void InterneteGonder();
    virtual void OnIzleme();
    virtual void Detaylar();
    virtual void Entegre();
    virtual void EntegreAyarlari();
    virtual void Oranlar();
    virtual void Bul();
    virtual void SonrakiniBul();
    // Each raises the component's notice event of its name.
    virtual void FirmaDegisti();
    virtual void DonemDegisti();
    virtual void SubeListesiDegisti();
    virtual void YilDegisti();
    virtual void YazarKasaDegisti();
    virtual void PersonelDegisti();
    virtual void RaporSablonuDegisti();
    virtual void Kapat();
    virtual void RaporuHazirla();

    // Remembers the control (none: the last focused one) to focus on the next show.
    void AktifKontroluHatirla(QWidget* Kontrol = nullptr);
    void AktifKontrolYok() { fHatirlananAktifKontrol = nullptr; }
    QWidget* SonAktifKontrol() const { return fSonAktifKontrol; }
    // Tells the main window (when this is the current form) to set up its commands again.
    void KomutlariUygula();
    // Answers the previous preparing flag and sets it.
    bool Hazirlaniyor();
    void HazirlamaBitti() { fHazirlaniyor = false; }

    QString DefaultRaporSablonu() const { return fDefaultRaporSablonu; }
    void SetDefaultRaporSablonu(const QString& Sablon);
    QString RaporSablonu() const { return fRaporSablonu; }

    // Whether a visible, enabled field differs from the stored snapshot; writing false stores a
    // new snapshot, writing true makes the next read answer true.
    bool Degistirildi() const;
    void SetDegistirildi(bool Deger);
    QStringList AlanGoruntusu() const;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    friend class TMurvaForm;
    void OdakDegisti(QWidget* Eski, QWidget* Yeni);
    void CalistirIslem(TKullanilanKomut Komut);

    // Set while the command component calls the command method: it starts the command object
    // right after, so the work must not run here as well.
    TMurvaForm* fKomutuCalistiran = nullptr;

    QPointer<TMurvaForm> fFormKontrol;
    TKullanilanKomutlar fKomutlar;
    QPointer<QWidget> fSonAktifKontrol, fHatirlananAktifKontrol;
    QStringList fDegisiklikListesi;
    QString fDefaultRaporSablonu, fRaporSablonu;
    bool fDefaultRaporuOtomatikAlma = false;
};

class TMusavirModalForm : public QDialog {
    Q_OBJECT
public:
    explicit TMusavirModalForm(QWidget* parent = nullptr) : QDialog(parent) {}
};

// The form shown last, and the last and the previous data forms.
TMusavirForm* AktifMusavirForm();
QWidget* SonVeriFormu();
QWidget* OncekiVeriFormu();
// The main window's notice of a shown (778) or hidden (779) form; unset: not sent.
inline constexpr int WM_FORMGOSTERILDI = 778;
inline constexpr int WM_FORMGIZLENDI = 779;
extern std::function<void(int Mesaj, QWidget* Form)> MusavirFormMesajKancasi;

} // namespace MurvaExpress
