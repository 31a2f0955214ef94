#pragma once
// The command button: a push button bound to a form's command set that, after its ordinary click,
// runs the form command chosen by Islem. The command set is an interface here; the screen
// framework's form command component implements it.
#include <QPushButton>
#include <functional>
#include <memory>

enum TvxDugmeIslem : uint8_t {
    diYok,
    diHazirla,
    diYeni,
    diKaydet,
    diFarkliKaydet,
    diEkle,
    diDuzenle,
    diCikart,
    diEntegre,
    diSil,
    diTumunuSil,
    diYazdir,
    diInterneteGonder,
    diGonder,
    diOnIzleme,
    diBul,
    diSonrakiniBul,
    diDovizKuru,
    diGuvenlik,
    diDosyalar,
    diAyrintilar,
    diEntegreTanimlari,
    diTanimlar,
    diKapat
};

// The commands of a form that a command button can run.
class TMurvaFormKomutlari {
public:
    virtual ~TMurvaFormKomutlari() = default;
    virtual void Hazirla() = 0;
    virtual void Yeni() = 0;
    virtual void Kayit() = 0;
    virtual void FarkliKayit() = 0;
    virtual void Ekle() = 0;
    virtual void Duzenle() = 0;
    virtual void Cikart() = 0;
    virtual void Entegre() = 0;
    virtual void Sil() = 0;
    virtual void TumunuSil() = 0;
    virtual void Yazdir() = 0;
    virtual void InterneteGonder() = 0;
    virtual void Gonder() = 0;
    virtual void OnIzleme() = 0;
    virtual void Bul() = 0;
    virtual void SonrakiniBul() = 0;
    virtual void DovizKuru() = 0;
    virtual void Guvenlik() = 0;
    virtual void Dosyalar() = 0;
    virtual void Detaylar() = 0;
    virtual void EntegreAyarlari() = 0;
    virtual void Oranlar() = 0;
    virtual void Kapat() = 0;

    // Buttons bound to a command set that is gone run nothing.
    std::weak_ptr<int> Canli() const { return fCanli; }

private:
    std::shared_ptr<int> fCanli = std::make_shared<int>(0);
};

// Runs the command that Islem names on the form (nothing for diYok).
void FormKomutunuCalistir(TMurvaFormKomutlari& Form, TvxDugmeIslem Islem);

class TvxDugme : public QPushButton {
    Q_OBJECT
public:
    explicit TvxDugme(QWidget* parent = nullptr);

    TvxDugmeIslem Islem = diYok;
    TMurvaFormKomutlari* MurvaForm() const;
    void SetMurvaForm(TMurvaFormKomutlari* Value);

    // The form's own click handler; it runs before the command.
    std::function<void(TvxDugme*)> OnClick;

private:
    TMurvaFormKomutlari* fMurvaForm = nullptr;
    std::weak_ptr<int> fCanli;
    void Click();
};
