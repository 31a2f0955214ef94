#pragma once
// The "İNTERNET" screen: web pages inside the main window, on the browser module
// (InternetTarayicisi.h, loaded when the screen first shows a page), with the address bar, back,
// forward, stop, refresh, home, print and the web search.
#include "core/lib/InternetAdresleri.h"
#include "ui/framework/MurvaFrames.h"

#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QEventLoop;
class TInternetTarayicisi;
struct TTarayiciOlaylari;

namespace os {
class SettingsStore;
} // namespace os

// The start and home address of the session settings ("InternetAcilisAdresi"); the maker's home
// page when it is missing or not a web address.
QUrl InternetAcilisAdresiOku(const os::SettingsStore& Depo);

class TInternet_Sekmesi : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TInternet_Sekmesi(QWidget* parent = nullptr);
    ~TInternet_Sekmesi() override;

    // The address new screens start from (the main window sets it from the settings).
    static QUrl VarsayilanAcilisAdresi();
    static void VarsayilanAcilisAdresiAyarla(const QUrl& Adres);

    // Makes the browser (tests replace it); throws Exception with the reason.
    static inline std::function<TInternetTarayicisi*(QWidget* Ust, TTarayiciOlaylari Olaylar)> TarayiciYap;

    // A page's own handlers, given to NavigasyonE in place of the screen's.
    using TBelgeTamamlandi = std::function<void(const QUrl& Adres, bool Tamam)>;
    using TGezintiTamamlandi = std::function<void(const QUrl& Adres)>;

    TFrameKontrol* FrameKontrol1;
    // The start and home address; a setting.
    QUrl AcilisAdresi = VarsayilanAcilisAdresi();
    // The search page the search box asks (its path and query keys are added by the search).
    QUrl AramaSayfasi = InternetAdresleri::AramaSayfasi();

    // Opens Adres (web addresses only): a POST with the post data when it is not empty, with the
    // header lines given (the form header when none); Bekle: returns when the page is complete.
    void Navigasyon(const QUrl& Adres, const QByteArray& PostVerisi = {}, bool Bekle = false,
                    const QString& Baslik = {});
    // The same with name/value pairs as the post data (values encoded).
    void Navigasyon(const QUrl& Adres, const QList<InternetAdresleri::TNavParam>& Parametreler,
                    bool Bekle = false, const QString& Baslik = {});
    // The same with the caller's handlers in place of the screen's, until the next Navigasyon.
    void NavigasyonE(const QUrl& Adres, const QByteArray& PostVerisi, bool Bekle, const QString& Baslik,
                     TBelgeTamamlandi BelgeTamamlandi, TGezintiTamamlandi GezintiTamamlandi);
    void NavigasyonE(const QUrl& Adres, const QList<InternetAdresleri::TNavParam>& Parametreler, bool Bekle,
                     const QString& Baslik, TBelgeTamamlandi BelgeTamamlandi,
                     TGezintiTamamlandi GezintiTamamlandi);
    // Returns when the page being loaded is complete (at once when none is).
    void NavigasyonuBekle();
    void AnaSayfa() { Navigasyon(AcilisAdresi); }
    void Ara(const QString& Metin);
    void Geri();
    void Ileri();
    void Durdur();
    void Yenile();
    // The print preview of the page.
    void Yazdir();
    // Releases the browser and its page; the next page shown makes a new one.
    void IEYoket();

    // The browser; nullptr before the first page and after IEYoket.
    TInternetTarayicisi* IE() const { return fIE.get(); }
    // The reason shown in place of the page when the browser could not be made; empty otherwise.
    QString Hata() const;

    QLineEdit* eInternetAdresCubugu_NM() const { return fAdres; }
    QLineEdit* GoogledaAra() const { return fArama; }
    QPushButton* btnGeri() const { return fGeri; }
    QPushButton* btnIleri() const { return fIleri; }
    QPushButton* btnDurdur() const { return fDurdur; }
    QPushButton* btnYenile() const { return fYenile; }
    QPushButton* btnAnaSayfa() const { return fAnaSayfa; }
    QPushButton* btnYazdir() const { return fYazdir; }

protected:
    void showEvent(QShowEvent* Event) override;

private:
    bool TarayiciOlustur();
    void GecmisiGoster();
    void IlerlemeyiGizle();

    std::unique_ptr<TInternetTarayicisi> fIE;
    QWidget* fSayfaAlani;
    QLabel* fHata = nullptr;
    QLineEdit* fAdres;
    QLineEdit* fArama;
    QPushButton *fGeri, *fIleri, *fDurdur, *fYenile, *fAnaSayfa, *fYazdir;
    TBelgeTamamlandi fOzelBelge;
    TGezintiTamamlandi fOzelGezinti;
    bool fYukleniyor = false;
    bool fIlerlemeGorunur = false;
    QEventLoop* fBekleme = nullptr;
};
