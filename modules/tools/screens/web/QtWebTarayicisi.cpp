// The web tab's browser on Qt WebEngine. Built as a library of its own, loaded by the web tab when it
// first shows a page (modules/tools/screens/InternetTarayicisi.h); the program is not linked to it.
#include "modules/tools/screens/InternetTarayicisi.h"

#include <QAction>
#include <QEventLoop>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWebEngineHistory>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Exists for one hook: the engine asks acceptNavigationRequest before it navigates, and no signal
// used below tells the target that early.
class TSayfa final : public QWebEnginePage {
public:
    TSayfa(const TTarayiciOlaylari& Olaylar, QObject* Ust) : QWebEnginePage(Ust), fOlaylar(Olaylar) {}

protected:
    bool acceptNavigationRequest(const QUrl& Adres, NavigationType, bool AnaCerceve) override {
        // Navigations of embedded frames are let through without being reported, so the tab hears
        // only of the page itself.
        if (AnaCerceve && fOlaylar.GezintiBasliyor) fOlaylar.GezintiBasliyor(Adres);
        return true;
    }

private:
    // A reference to the browser's own copy, so the browser has to outlive this page.
    const TTarayiciOlaylari& fOlaylar;
};

// A page that asks for a new window (a link with a target, window.open) opens in this view.
class TGorunum final : public QWebEngineView {
public:
    using QWebEngineView::QWebEngineView;

protected:
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType) override { return this; }
};

// The view has two possible owners, this object and the parent widget, and either may go first.
// The QPointer tells which case holds; the page is a child of the view and shares its fate.
class TQtWebTarayicisi final : public TInternetTarayicisi {
public:
    TQtWebTarayicisi(QWidget* Ust, TTarayiciOlaylari Olaylar) : fOlaylar(std::move(Olaylar)) {
        fGorunum = new TGorunum(Ust);
        fSayfa = new TSayfa(fOlaylar, fGorunum);
        fGorunum->setPage(fSayfa);
        // The handlers below refer to the member, not to the constructor's parameter, which has
        // been moved from. With the view as context, the connections end when it does.
        const TTarayiciOlaylari& o = fOlaylar;
        QObject::connect(fSayfa, &QWebEnginePage::urlChanged, fGorunum, [&o](const QUrl& u) {
            if (o.GezintiTamamlandi) o.GezintiTamamlandi(u);
        });
        QObject::connect(fSayfa, &QWebEnginePage::loadStarted, fGorunum, [&o] {
            if (o.YuklemeBasladi) o.YuklemeBasladi();
        });
        QObject::connect(fSayfa, &QWebEnginePage::loadProgress, fGorunum, [&o](int p) {
            if (o.Ilerleme) o.Ilerleme(p);
        });
        QObject::connect(fSayfa, &QWebEnginePage::loadFinished, fGorunum, [&o](bool Tamam) {
            if (o.BelgeTamamlandi) o.BelgeTamamlandi(Tamam);
        });
        QObject::connect(fSayfa, &QWebEnginePage::linkHovered, fGorunum, [&o](const QString& Adres) {
            if (o.DurumMetni) o.DurumMetni(Adres);
        });
        // Refused: the page's window is the tab, which only the program closes.
        QObject::connect(fSayfa, &QWebEnginePage::windowCloseRequested, fGorunum, [&o] {
            if (o.PencereKapatmaIstegi) o.PencereKapatmaIstegi();
        });
        // An action reports any change of its state, so GecmisDegisti is only a hint to ask
        // GeriOlabilir and IleriOlabilir again.
        for (QWebEnginePage::WebAction a : {QWebEnginePage::Back, QWebEnginePage::Forward})
            QObject::connect(fSayfa->action(a), &QAction::changed, fGorunum, [&o] {
                if (o.GecmisDegisti) o.GecmisDegisti();
            });
    }

    // The view and its page go with the browser, and with them the page's render process.
    ~TQtWebTarayicisi() override {
        // Null when the parent widget has already deleted the view, and the page with it; fSayfa
        // must not be touched then.
        if (fGorunum) {
            // Cuts the handlers off first, so that nothing the page emits while it is torn down
            // reaches the tab.
            QObject::disconnect(fSayfa, nullptr, fGorunum, nullptr);
            delete fGorunum.data();
        }
    }

    QWidget* Widget() override { return fGorunum; }

    void Git(const QUrl& Adres, const QByteArray& PostVerisi,
             const QList<QPair<QByteArray, QByteArray>>& Basliklar) override {
        // The body alone decides the method: empty data makes a GET, "a=1" a POST with that body.
        QWebEngineHttpRequest r(Adres, PostVerisi.isEmpty() ? QWebEngineHttpRequest::Get
                                                            : QWebEngineHttpRequest::Post);
        if (!PostVerisi.isEmpty()) r.setPostData(PostVerisi);
        // Of two headers with the same name the later one wins.
        for (const auto& [ad, deger] : Basliklar)
            r.setHeader(ad, deger);
        fSayfa->load(r);
    }
    void Geri() override { fGorunum->back(); }
    void Ileri() override { fGorunum->forward(); }
    void Durdur() override { fGorunum->stop(); }
    void Yenile() override { fGorunum->reload(); }
    bool GeriOlabilir() const override { return fSayfa->history()->canGoBack(); }
    bool IleriOlabilir() const override { return fSayfa->history()->canGoForward(); }
    QUrl Adres() const override { return fSayfa->url(); }
    QString Baslik() const override { return fSayfa->title(); }

    void SayfaMetni(std::function<void(const QString&)> Sonuc) override {
        // A document without a body gives an empty text instead of a script error. The call
        // returns at once and Sonuc runs later from the event loop; it is called without a test,
        // so it must be set.
        fSayfa->runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"),
                              [Sonuc = std::move(Sonuc)](const QVariant& v) { Sonuc(v.toString()); });
    }

    void BaskiOnizleme() override {
        fGorunum->window()->raise();
        fGorunum->window()->activateWindow();
        QPrintPreviewDialog d(fGorunum);
        // The preview asks for painting when it opens and again when its page settings change;
        // each time the page is printed anew into the preview's printer.
        QObject::connect(&d, &QPrintPreviewDialog::paintRequested, &d, [this](QPrinter* p) { Bas(*p); });
        d.exec();
    }

    bool PdfeBas(const QString& Dosya) override {
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(Dosya);
        return Bas(p);
    }

private:
    // The view prints in the background; the preview and the PDF wait for it here.
    bool Bas(QPrinter& Yazici) {
        QEventLoop dongu;
        bool tamam = false;
        QObject::connect(fGorunum, &QWebEngineView::printFinished, &dongu, [&](bool b) {
            tamam = b;
            dongu.quit();
        });
        // A view destroyed while printing would not report an end; this ends the wait, and the
        // result stays false.
        QObject::connect(fGorunum, &QObject::destroyed, &dongu, &QEventLoop::quit);
        fGorunum->print(&Yazici);
        dongu.exec();
        return tamam;
    }

    TTarayiciOlaylari fOlaylar;
    QPointer<TGorunum> fGorunum;
    TSayfa* fSayfa;
};

} // namespace

// The C name and the default visibility let the loader find this symbol by its plain name. The
// caller owns the returned object and ends it with delete.
extern "C" __attribute__((visibility("default"))) TInternetTarayicisi*
KavlorWebMake(QWidget* Parent, TTarayiciOlaylari Olaylar) {
    return new TQtWebTarayicisi(Parent, std::move(Olaylar));
}
