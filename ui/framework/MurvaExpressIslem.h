#pragma once
// Command objects of the dialog and detail windows: one user action with validation of the
// focused editor, the unsaved-changes question, a veto, the busy cursor, the form lock, the work,
// its error and the form's changed state afterwards. Synchronous, on the user-interface thread.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Set.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

class QAction;
class QWidget;

namespace MurvaExpress {

enum TIslemOzelligi { ioAnimasyon, ioDurum, ioIlerleme, ioIptal, ioKumSaati, ioSonuc };
using TIslemOzellikleri = Set<TIslemOzelligi, 8>;
enum TMurvaFormDegisiklikTepkisi { tdtIslemYapma, tdtUyari, tdtDegisti, tdtDegisiklikBitti };
enum TMurvaFormOlayDegisiklikTepkisi { todtIslemYapma, todtDegisti, todtDegisiklikBitti };
enum TAktifIslemEvent { ieYok, ieBasladi, ieGerceklestir, ieBitti };
enum TKayitGunluguIslemTipi { kgiIslemYok, kgiEkleme, kgiDegisiklik, kgiSilme, kgiYazdirma };

struct TKayitGunluguBilgisi {
    int16_t Yil = 0;
    QString FirmaKodu;
    QString KullaniciKodu; // at most 25 characters
    TKayitGunluguIslemTipi Operasyon = kgiIslemYok;
    int32_t ReferansNo = 0;
    int32_t Referans_IslemTuru = 0;
    QString Aciklama;  // at most 100 characters
    QString IslemTuru; // at most 30 characters
    TDateTime IslemTarihi;
    QString IslemKod;
    Currency IslemTutari;
};

// The command kinds (stored order), with the name of their object in TIslemler.
// clang-format off
#define KV_ISLEMLER(X) \
    X(Yeni) X(Hazirla) X(Kayit) X(FarkliKayit) X(Ekle) X(Duzenle) \
    X(Cikart) X(Sil) X(TumunuSil) X(Yazdir) X(Gonder) X(InterneteGonder) \
    X(OnIzleme) X(Detaylar) X(Dosyalar) X(DovizKuru) X(Entegre) X(EntegreAyarlari) \
    X(Oranlar) X(Bul) X(SonrakiniBul) X(Kapat) X(Taksitlendir) X(Guvenlik) \
    X(Baslat) X(DisaAktar) X(IceAktar) X(Kopyala) X(Yapistir) X(Kes) \
    X(Ac) X(OturumAc) X(OturumKapat) X(Sorgula)
// clang-format on

enum TKullanilanKomut : int {
#define KV_X(ad) kk##ad,
    KV_ISLEMLER(KV_X)
#undef KV_X
};
inline constexpr int IslemSayisi = 34;

// What a command object needs of its form component (the form's changed state, its change
// control, its audit operation kind, the form itself).
class TIslemFormu {
public:
    virtual ~TIslemFormu() = default;
    virtual bool DegisiklikKontroluAcik() const = 0;
    virtual bool Degistirildi() const = 0;
    virtual void DegistirildiAyarla(bool Deger) = 0;
    virtual QString KayitGunluguIslemTuru() const { return {}; }
    virtual QWidget* Form() const = 0;
};

class TIslemler;

class TIslem : public QObject {
    Q_OBJECT
public:
    TIslem(TKullanilanKomut Komut, QObject* Owner = nullptr);
    ~TIslem() override;

    TKullanilanKomut Komut() const { return fKomut; }
    // An empty caption reads as the kind's default caption ("Yeni", "Çoğalt" …).
    QString Aciklama() const;
    void SetAciklama(const QString& Aciklama) { fAciklama = Aciklama; }

    TIslemOzellikleri Ozellikler;
    bool ProcessMessages = false;
    bool SQLThread = false;
    bool FormuKilitle = false;
    QPointer<QWidget> UzerineGit;
    std::function<void(bool& Onay)> OnBasla;
    std::function<void()> OnGerceklestir;
    std::function<void()> OnSonlandir;
    std::function<void(TKayitGunluguBilgisi& KayitBilgisi, bool& Onay)> OnKayitGunlugu;

    TMurvaFormDegisiklikTepkisi Degisiklik() const { return fDegisiklik; }
    void SetDegisiklik(TMurvaFormDegisiklikTepkisi d) { fDegisiklik = d; }
    void SetAksiyonGizle(bool Gizle) { fAksiyonGizle = Gizle; }
    bool AksiyonGizle() const { return fAksiyonGizle; }
    void SetForm(QWidget* Form) { fForm = Form; }
    void SetMurvaForm(TIslemFormu* Form) { fMurvaForm = Form; }
    TIslemFormu* MurvaForm() const { return fMurvaForm; }
    QWidget* Form() const;
    TIslemler* Islemler() const;
    TAktifIslemEvent AktifEvent() const { return fAktifEvent; }
    bool DevamEdiyor() const { return fDevamEdiyor; }

    double IlerlemeSayisi() const { return fIlerlemeSayisi; }
    void SetIlerlemeSayisi(double Sayi);

    bool Hata = false;
    bool Tamamlandi = false;
    TKayitGunluguBilgisi KayitGunlugu;

    void Baslat();
    void Iptal();
    bool Kullanildi() const;
    bool Gorunur() const;
    void Ilerle(double Pozisyon, const QString& Aciklama, bool HemenUygula);
    void Ilerle(const QString& Aciklama, bool HemenUygula) { Ilerle(-1, Aciklama, HemenUygula); }
    void Ilerle(const QString& Aciklama) { Ilerle(-1, Aciklama, true); }
    void Ilerle() { Ilerle(-1, QString(), false); }

protected:
    bool fDevamEdiyor = false;

private:
    void Gerceklestir();
    void SonlandirmaAdimi();
    void BitisAdimi();
    void BasariAdimi();

    TKullanilanKomut fKomut;
    QString fAciklama;
    double fIlerlemeSayisi = 100;
    double fPozisyon = 0;
    QPointer<QWidget> fSonControl;
    QPointer<QWidget> fForm;
    TIslemFormu* fMurvaForm = nullptr;
    TMurvaFormDegisiklikTepkisi fDegisiklik = tdtIslemYapma;
    bool fAksiyonGizle = false;
    int64_t fOncekiZaman = 0;
    TAktifIslemEvent fAktifEvent = ieYok;
    bool fOnay = false;
    bool fKilitlendi = false, fKumSaatiAcik = false, fThreadAcik = false;
};

// One class per command kind, named after it (TIslemYeni …).
#define KV_X(ad)                                                                                             \
    class TIslem##ad : public TIslem {                                                                       \
    public:                                                                                                  \
        explicit TIslem##ad(QObject* Owner = nullptr) : TIslem(kk##ad, Owner) {}                             \
    };
KV_ISLEMLER(KV_X)
#undef KV_X

// A free-standing command with an action of its own; the audit record is its handlers'.
class TOzelIslem : public TIslem {
    Q_OBJECT
public:
    explicit TOzelIslem(QObject* Owner = nullptr);
    QAction* Aksiyon() const { return fAksiyon; }
    void SetAksiyon(QAction* Aksiyon) { fAksiyon = Aksiyon; }

private:
    QPointer<QAction> fAksiyon;
};

// A screen's command of its own in the command menu's Kategori: an action named Ad on the screen
// (its shortcut, where one is given, while the screen has the focus), run through a free-standing
// command object named after it ("actX" → "IslemX"). Returns the action.
QAction* OzelKomut(QWidget* Ekran, const char* Ad, const QString& Baslik, const QString& Kisayol,
                   const QString& Kategori, std::function<void()> Gerceklestir);

// The 34 command objects of a form, one per kind, in stored order.
class TIslemler : public QObject {
    Q_OBJECT
public:
    explicit TIslemler(QObject* Owner = nullptr);
#define KV_X(ad)                                                                                             \
    TIslem##ad* ad() const {                                                                                 \
        return static_cast<TIslem##ad*>(fIslemler[size_t(kk##ad)]);                                          \
    }
    KV_ISLEMLER(KV_X)
#undef KV_X
    TIslem* Islem(TKullanilanKomut Komut) const {
        return fIslemler[size_t(Komut)];
    }
    // Passes the form (and its form component) to all 34.
    void SetForm(QWidget* Form, TIslemFormu* MurvaForm = nullptr);

private:
    std::array<TIslem*, IslemSayisi> fIslemler{};
};

struct TOlaylar {
    std::function<void()> OnFirmaDegisti, OnDonemDegisti, OnSubeListesiDegisti, OnYilDegisti,
        OnYazarKasaDegisti, OnPersonelDegisti, OnRaporSablonuDegisti, OnRaporuHazirla, OnTaksitlendir,
        OnGuvenlik, OnDilDegisti, OnAyarlarDegisti;
    std::function<void(QObject* Sender, bool& Onay)> OnRaporBasladi;
    std::function<void(const QString& IpucuKomutu)> OnIpucu;
};

struct TOlaylardaDegisiklikKontrolu {
    TMurvaFormOlayDegisiklikTepkisi FirmaDegisti = todtIslemYapma, DonemDegisti = todtIslemYapma,
                                    SubeListesiDegisti = todtIslemYapma, YilDegisti = todtIslemYapma,
                                    YazarKasaDegisti = todtIslemYapma, PersonelDegisti = todtIslemYapma,
                                    RaporSablonuDegisti = todtIslemYapma, RaporBasladi = todtIslemYapma,
                                    RaporuHazirla = todtIslemYapma, Taksitlendir = todtIslemYapma,
                                    Guvenlik = todtIslemYapma, Ipucu = todtIslemYapma,
                                    AyarlarDegisti = todtIslemYapma;
};

struct TOtomatikHazirla {
    bool FirmaDegisti = false, DonemDegisti = false, PersonelDegisti = false, YazarKasaDegisti = false;
};

// True while the command object that started last runs.
bool IslemDevamEdiyor();
// How often a progress report may pump messages, in milliseconds.
extern int IlerlemeAraligi;
// The notices, the record log and the failures go to IslemGunlugu() (IslemGunluguArayuzu.h).

// The control behind a focused inner part: an editor's inner line edit or a scroll area's
// viewport gives its owner.
QWidget* GercekKontrol(QWidget* Kontrol);

} // namespace MurvaExpress
