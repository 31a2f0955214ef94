#pragma once
// Work-area screens: the scaled frame base, the frame host that keeps one live instance of every
// screen class and shows one at a time in the main window's work area, and the per-screen command
// component (TFrameKontrol) through which the main window's generic commands reach the visible
// screen: a started event that may stop the command, the command event, a finished event.
#include "core/lib/KitaplikOturum.h"
#include "platform/types/Set.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <type_traits>

class QTimer;
class TFrameKontrol;

// ---- the scaled frame --------------------------------------------------------------------------

class TOlcekliFrame : public QWidget {
    Q_OBJECT
public:
    explicit TOlcekliFrame(QWidget* parent = nullptr);

    bool Scaled = true;
    // Raised once the frame is built (the frame host calls OlusturmaBitti after construction).
    std::function<void(QObject* Sender)> OnCreate;
    void OlusturmaBitti();
    bool Olceklendi() const { return fOlceklendi; }

private:
    bool fOlceklendi = false;
};

// ---- commands ----------------------------------------------------------------------------------

// The command set (stored order).
// clang-format off
#define KV_FRAME_KOMUTLARI(X) \
    X(Yeni) X(Hazirla) X(Kayit) X(FarkliKayit) X(Sil) X(TumunuSil) \
    X(Yazdir) X(Gonder) X(Detaylar) X(EntegreAyarlari) X(Entegre) X(Oranlar) \
    X(Bul) X(SonrakiniBul) X(Ekle) X(Cikar) X(Duzenle) X(OnIzleme) \
    X(Taksit) X(BelgeDonusumu) X(Kapat) X(DovizAl) X(OncekiniBul) X(DigerIslemler)
// clang-format on

enum TFrameKomutu : int {
#define KV_X(ad) fk##ad,
    KV_FRAME_KOMUTLARI(KV_X)
#undef KV_X
};
inline constexpr int FrameKomutSayisi = 24;
using TFrameKomutlari = Set<TFrameKomutu, 32>;
// The command's name without its prefix ("Yeni", "Hazirla" …).
QString FrameKomutuAdi(TFrameKomutu Komut);

enum TSecimEkrani { seCari, seKasa, seBanka, sePersonel };
using TSecimEkranlari = Set<TSecimEkrani, 8>;

enum TFrameRaporYazdirmaTuru : int { fryYazdir, fryDirekYazdir, fryGonder, fryEPosta };
enum TFrameRaporPaylasimTuru { frpProgram, frpFirma, frpKullanici, frpKullaniciVeFirma };

struct TFrameIslemDurumu {
    bool DevamEdiyor = false;
    bool Tamamlandi = false;
    bool IptalEdildi = false;
};

struct TFrameIslemDurumlari {
    std::array<TFrameIslemDurumu, FrameKomutSayisi> Durumlar{};
    TFrameIslemDurumu& operator[](TFrameKomutu k) { return Durumlar[size_t(k)]; }
    const TFrameIslemDurumu& operator[](TFrameKomutu k) const { return Durumlar[size_t(k)]; }
};

struct TFrameYazdirmaAyarlari {
    bool OtomatikGonder = false;
    bool OtomatikEPosta = false;
    bool OtomatikYazdir = false;
    bool OtomatikDirektYazdir = false;
    QPointer<QWidget> cxControl;
    TFrameRaporPaylasimTuru RaporTuru = frpProgram;
};

using TNotifyEvent = std::function<void(QObject* Sender)>;
// Setting IslemeDevamEtme to true stops the command.
using TFrameBasladiEvent = std::function<void(QObject* Sender, bool& IslemeDevamEtme)>;
using TFrameAcEvent = std::function<void(QObject* Sender, int32_t& IslemID)>;
using TFrameKaydetEvent = std::function<void(QObject* Sender, bool& FarkliKaydet)>;
using TFrameRaporYazdirmaEvent = std::function<void(QObject* Sender, TFrameRaporYazdirmaTuru YazdirmaTuru)>;

// ---- shared state of the screen commands --------------------------------------------------------

// Whether a command runs and whether it was asked to stop are the session's
// (Kitaplik::Oturum().Komutlar); a nested command (the preparation before a print) sends its
// own start and end notices, but KomutCalisiyor stays set until the outer command ends.
extern bool DegisiklikDurumu;
extern bool DegisiklikKontroluAcik;
extern bool DegisiklikTakibi;

// ---- the notices sent to a screen ---------------------------------------------------------------

// What the main window and the screen's own parts tell a screen: the current account, the period,
// the description, the currency or the screen settings changed, its pop-up menu opens. A notice
// clears the component's error flag and raises its handler with the component as the sender. The
// component raises OnShow and OnHide (with the screen as the sender) as the focus enters and
// leaves the screen.
class TFrameBildirimleri {
public:
    explicit TFrameBildirimleri(TFrameKontrol& Kontrol) : fKontrol(Kontrol) {}
    // Held by its component only: a copy would raise its handlers apart from the screen's.
    TFrameBildirimleri(const TFrameBildirimleri&) = delete;
    TFrameBildirimleri& operator=(const TFrameBildirimleri&) = delete;

    TNotifyEvent OnCariHesapDegisti, OnDonemDegisti, OnAciklamaDegisti, OnDovizDegisti,
        OnEkranAyarlariDegisti, OnPopup, OnShow, OnHide;

    void CariHesapDegisti();
    void DonemDegisti();
    void AciklamaDegisti();
    void DovizDegisti();
    void Popup();
    void EkranAyarlariDegisti();

private:
    TFrameKontrol& fKontrol;
};

// ---- the per-screen command component ------------------------------------------------------------

class TFrameKontrol : public QObject {
    Q_OBJECT
public:
    // Owner: the screen (or a frame embedded in one: the component then binds to the outer screen).
    explicit TFrameKontrol(QWidget* Owner);
    ~TFrameKontrol() override;

    QString Baslik, RaporAdi, AciklamaOnEki;
    TFrameKomutlari Komutlar;
    TSecimEkranlari SecimEkranlari;
    bool SekmeIcinde = false;
    TFrameYazdirmaAyarlari YazdirmaAyarlari;
    QWidget* OzelPanel() const { return fOzelPanel; }
    void SetOzelPanel(QWidget* Panel);
    QPointer<QWidget> AktifKontrol;
    bool AktifKontroluHatirla = false;
    bool DegisiklikKontrolu = false;

#define KV_X(ad)                                                                                             \
    TFrameBasladiEvent OnKomut##ad##Basladi;                                                                 \
    TNotifyEvent OnKomut##ad;                                                                                \
    TNotifyEvent OnKomut##ad##Bitti;                                                                         \
    void ad() {                                                                                              \
        KomutCalistir(fk##ad);                                                                               \
    }
    KV_FRAME_KOMUTLARI(KV_X)
#undef KV_X

    TFrameRaporYazdirmaEvent OnRaporYazdir;
    TNotifyEvent OnRaporDegiskenleriniDoldur;
    TFrameAcEvent OnAc;
    TFrameKaydetEvent OnKaydet;
    TNotifyEvent OnCreate;

    int32_t IslemID = -1;
    int32_t IslemKodu = -1;
    bool Hazirlandi = false;
    bool Hata = false;
    bool KayitEdilmemisEkranUstuneAcildi = false;
    bool GoruntulemeModundaAcildi = false;
    TFrameIslemDurumlari Durum;
    // Suspends the change watch until the modified flag is next cleared.
    bool fDegisiklikKontroluYapma = false;

    // The screen the component serves (nullptr when none).
    QWidget* Ekran() const {
        return fEkran;
    }

    void KomutCalistir(TFrameKomutu Komut);
    bool KomutOlayiCalistir(TFrameKomutu Komut);
    // Basarili: the command's handler ran without an error (only then is the modified flag cleared).
    void KomutBitti(TFrameKomutu Komut, bool Basarili = true);
    // During a preparation the method runs at once; for any other command nothing happens.
    void Senkronize(TFrameKomutu Islemturu, const std::function<void()>& AMethod);
    void KayitBilgisiGoster();
    bool GetModified() const;
    void SetModified(bool Deger);

    // The notices sent to the screen (a change of account, period, description, currency or screen
    // settings; its pop-up menu; entering and leaving it).
    TFrameBildirimleri& Bildirimler() {
        return fBildirimler;
    }
    void Ac(int32_t IslemID);
    void Kaydet(bool FarkliKaydet);
    void RaporYazdir(TFrameRaporYazdirmaTuru YazdirmaTuru);

    // The control a focus-in should return to; the last focused control inside the screen.
    QWidget* SonKontrol() const {
        return fSonKontrol;
    }
    void SetSonKontrol(QWidget* w) {
        fSonKontrol = w;
    }
    int64_t IslemSuresi() const {
        return fIslemSuresi;
    }

private:
    void FrameGirildi();
    void FrameCikildi();
    void OdakDegisti(QWidget* Eski, QWidget* Yeni);
    // Whether the user's rights and the view-only mode let the command run; tells why not.
    bool KomutaIzinVar(TFrameKomutu Komut);

    QPointer<QWidget> fEkran;
    QPointer<QWidget> fSonKontrol;
    bool fBaskaPencerede = false; // the focus left the screen for another window
    QPointer<QWidget> fOzelPanel;
    TFrameBildirimleri fBildirimler{*this};
    int64_t fSonZaman = 0;
    int64_t fIslemSuresi = 0;
};

// Whether every control from Kontrol up to its window can take the focus (visible, enabled, on
// the current tab page); focuses it when so (an error while focusing passes on).
bool FrameKontrolunuOdakla(QWidget* Kontrol);

// ---- the change watch ------------------------------------------------------------------------------

// Watches the active screen once a second and reports a change of its modified state.
class TFrameSaati : public QObject {
    Q_OBJECT
public:
    static TFrameSaati& Ornek();
    void KontrolEt();
    void DegisiklikDurumunuGuncelle();

private:
    TFrameSaati();
    QTimer* fZamanlayici;
    bool fSonDurum = false;
};

// ---- the frame host ----------------------------------------------------------------------------------

// A screen class: its class name and how to make one.
// A screen the registry knows by name: a class of its own, or a row of a screen kind that
// differs from its siblings only by its parameters (a document kind, a list kind), whose factory
// makes the shared class with them. Rights, stored layouts and commands go by the name.
struct TFrameSinifi {
    QString SinifAdi;
    std::function<QWidget*()> Olustur;
};

// The name a screen goes by: the registry's name it was made under, else the name its class gave
// it (EkranAdiVer), else its class name.
QString EkranAdi(const QObject* Ekran);
// Names a screen made outside the registry as one of its rows.
void EkranAdiVer(QObject* Ekran, const QString& Ad);
template <class T> const TFrameSinifi& FrameSinifi() {
    static const TFrameSinifi s{QString::fromLatin1(T::staticMetaObject.className()), [] { return new T; }};
    return s;
}
// A row's name handed to the shared class first, for a class that goes by it while it is built
// (its rights, its stored settings) rather than from after it is made.
struct TSatirAdi {
    QString Ad;
};
// A row of a screen kind: the name it is known by, and its factory making the shared class TEkran
// with the row's values (after the row's name when TEkran takes it). The screen made goes by the
// row's name (EkranAdi) wherever it is shown.
template <class TEkran, class... TDeger> TFrameSinifi EkranSatiri(const char* SinifAdi, TDeger... Degerler) {
    const QString ad = QString::fromLatin1(SinifAdi);
    return {ad, [ad, Degerler...]() -> QWidget* {
                TEkran* e = nullptr;
                if constexpr (std::is_constructible_v<TEkran, TSatirAdi, TDeger...>)
                    e = new TEkran(TSatirAdi{ad}, Degerler...);
                else
                    e = new TEkran(Degerler...);
                EkranAdiVer(e, ad);
                return e;
            }};
}

// The host panel (the main window's work area); the screens shown in it are freed with it.
QWidget* FrameEkrani();
void FrameEkraniAyarla(QWidget* Panel);

const QList<TFrameKontrol*>& FrameListesi();
void FrameListesineEkle(TFrameKontrol* FrameKontrol);
void FrameListesindenCikar(TFrameKontrol* FrameKontrol);
TFrameKontrol* AktifFrameKontrol();
TFrameKontrol* OncekiFrameKontrol();

TFrameKontrol* FrameKontrolBul(QWidget* Bilesen, bool AltlaraBak);
// The live screen of that class the host made for the work area; nullptr for none or an unknown
// class. A screen of the class made elsewhere (on its own, embedded in another window) is never it.
QWidget* FrameBul(const TFrameSinifi* FrameSinifi);
// The screen of that class, made on first use (one instance per class, with or without a command
// component) and reused afterwards; only the host's own are reused. A class that cannot be made is
// told in the message box and gives nullptr.
QWidget* FrameOrnegi(const TFrameSinifi* FrameSinifi);
// The screen classes by name, for openers that know a screen by its class name (the module
// registry's; the modules add theirs at the program's start).
void FrameSinifiKaydet(const TFrameSinifi& FrameSinifi);
const TFrameSinifi* FrameSinifiBul(const QString& SinifAdi);
// Shows the class in the host panel (none: only the active component is forgotten). False when
// it is not shown: no host panel, an unknown class, or, once the user's rights are loaded, a screen
// the user has no access right on ("YETKİNİZ YOK !"), however it was reached (a link from another
// screen as much as the ribbon).
bool FrameEkranindaGoster(const TFrameSinifi* FrameSinifi, bool OncekiniHatirla, bool DigerleriniGizle,
                          bool ButonEditleriniYenile);
// Frees every screen the host made (the program's end; tests).
void FrameleriSerbestBirak();
