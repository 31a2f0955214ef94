#include "app/start/ProgramBaslangici.h"

#include "app/start/BaslangicArayuzu.h"

#include "app/start/OturumAyarlari.h"
#include "app/start/Splash.h"
#include "app/start/VersiyonKontrolUnit.h"
#include "platform/firebird/EngineShutdown.h"
#include "platform/os/EndSignal.h"
#include "platform/os/SettingsStore.h"
#include "platform/os/SideThread.h"
#include "ui/framework/Olcek.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <fontconfig/fontconfig.h>
#include <vector>

namespace ProgramBaslangici {

TProgramSurumu ProgramSurumu() {
    return BaslangicArayuzu().ProgramSurumu();
}

QString SurumMetni() {
    const TProgramSurumu s = ProgramSurumu();
    return QStringLiteral("%1.%2.%3").arg(s.Major).arg(s.Low).arg(s.Build);
}

QString UygulamaBasligi() {
    return QStringLiteral("Belvoran® Kavlor ") + SurumMetni();
}

int VeritabaniVersiyonu() {
    return ProgramSurumu().VeriVersiyonu;
}

int OlcekPpi(const TOlcekGirdisi& G) {
    const int refGenislik = 1024;
    int refYukseklik = 768;
    if (G.UyumlulukCozunurlugu >= 720 && G.UyumlulukCozunurlugu <= 1080)
        refYukseklik = G.UyumlulukCozunurlugu;
    bool istek = G.Olcekleme;
    if (G.EkranYukseklik == refYukseklik && G.EkranGenislik == refGenislik) istek = false;
    if (!istek) istek = G.MasaustuGenislik < refGenislik || G.MasaustuYukseklik < refYukseklik;
    if (!istek || G.EkranPpi != 96 || G.EkranGenislik <= 0 || G.EkranYukseklik <= 0) return 96;
    const double oran = double(refYukseklik) / refGenislik >= double(G.EkranYukseklik) / G.EkranGenislik
                            ? double(G.EkranYukseklik) / refYukseklik
                            : double(G.EkranGenislik) / refGenislik;
    return int(oran * 96);
}

void OlceklemeAyarla(const os::SettingsStore& Depo) {
    QScreen* ekran = QGuiApplication::primaryScreen();
    if (!ekran) return;
    TOlcekGirdisi g;
    const QString anahtar = OturumAyarlari::OturumAyarlariAnahtari();
    g.Olcekleme = Depo.readBool(anahtar, QString::fromUtf16(OturumAyarlari::OlceklemeDegeri)).value_or(false);
    g.UyumlulukCozunurlugu =
        Depo.readInteger(anahtar, QString::fromUtf16(OturumAyarlari::UyumlulukCozunurluguDegeri)).value_or(0);
    g.EkranGenislik = ekran->size().width();
    g.EkranYukseklik = ekran->size().height();
    g.MasaustuGenislik = ekran->virtualSize().width();
    g.MasaustuYukseklik = ekran->virtualSize().height();
    g.EkranPpi = qRound(ekran->logicalDotsPerInch());
    const int ppi = OlcekPpi(g);
    if (ppi == 96) return;
    Olcek::EkranCozunurluguAyarla(ppi);
    Olcek::OlcekCarpaniAyarla(ppi / 96.0);
}

namespace {

// Qt's Turkish file also lacks the file-type texts of the file dialog's list ("Folder", "Drive", "%1
// File"): those are given here, the rest comes from Qt's file.
class TQtCevirisi final : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* Baglam, const char* Kaynak, const char* Aciklama, int Sayi) const override {
        QString r = QTranslator::translate(Baglam, Kaynak, Aciklama, Sayi);
        if (!r.isEmpty() || qstrcmp(Baglam, "QAbstractFileIconProvider") != 0) return r;
        static const std::pair<const char*, const char16_t*> eksikler[] = {
            {"Folder", u"Klasör"},      {"Drive", u"Sürücü"},     {"File", u"Dosya"},
            {"%1 File", u"%1 Dosyası"}, {"Shortcut", u"Kısayol"}, {"Alias", u"Kısayol"},
            {"Unknown", u"Bilinmiyor"}};
        for (const auto& [kaynak, ceviri] : eksikler)
            if (qstrcmp(Kaynak, kaynak) == 0) return QString::fromUtf16(ceviri);
        return r;
    }
};

} // namespace

QTranslator* QtCevirileriniYukle() {
    auto* t = new TQtCevirisi(QCoreApplication::instance());
    // "qtbase" holds the widgets' texts; the program uses no other Qt module with texts of its own.
    if (!t->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return nullptr;
    }
    QCoreApplication::installTranslator(t);
    return t;
}

_FcConfig* YaziTipiYapilandirmasiOku() {
    // Asked for fontconfig's own report of its reading (FC_DEBUG): its own start gives it.
    if (qEnvironmentVariableIsSet("FC_DEBUG")) return nullptr;
    FcConfig* y = FcConfigCreate();
    if (!y) return nullptr;
    // The file fontconfig itself would read (FONTCONFIG_FILE, FONTCONFIG_PATH or its fonts.conf) and
    // what that includes.
    bool tamam = FcConfigParseAndLoad(y, nullptr, FcTrue);
    if (tamam) {
        FcStrList* onbellekler = FcConfigGetCacheDirs(y);
        tamam = onbellekler && FcStrListNext(onbellekler);
        if (onbellekler) FcStrListDone(onbellekler);
    }
    if (tamam) tamam = FcConfigBuildFonts(y);
    if (tamam) return y;
    FcConfigDestroy(y);
    return nullptr;
}

void YaziTipiYapilandirmasiniKur() {
    if (FcConfig* y = YaziTipiYapilandirmasiOku()) {
        const bool kuruldu = FcConfigSetCurrent(y);
        FcConfigDestroy(y);
        if (kuruldu) return;
    }
    FcInit();
}

TYaziTipiHazirligi::TYaziTipiHazirligi() {
    // Off the start's processor: the start goes on beside the reading instead of waiting it out.
    fIsVar = os::startSideThread(fIs, &TYaziTipiHazirligi::Oku, this);
}

void* TYaziTipiHazirligi::Oku(void* Hazirlik) {
    auto* h = static_cast<TYaziTipiHazirligi*>(Hazirlik);
    {
        std::lock_guard<std::mutex> k(h->fKilit);
        if (h->fAlindi) return nullptr;
        h->fAlindi = true;
    }
    YaziTipiYapilandirmasiniKur();
    std::lock_guard<std::mutex> k(h->fKilit);
    h->fBitti = true;
    h->fOkundu.notify_all();
    return nullptr;
}

TYaziTipiHazirligi::~TYaziTipiHazirligi() {
    Bekle();
    if (fIsVar) pthread_join(fIs, nullptr);
}

void TYaziTipiHazirligi::Bekle() {
    std::unique_lock<std::mutex> k(fKilit);
    if (!fAlindi) {
        fAlindi = true;
        k.unlock();
        YaziTipiYapilandirmasiniKur();
        k.lock();
        fBitti = true;
        return;
    }
    fOkundu.wait(k, [this] { return fBitti; });
}

void SinyalleKapanisiKur() {
    os::onEndSignal(&SinyalleKapat);
    // The client library's own handler would shut the engine down under the open windows.
    fb::onSignalShutdown(&os::postEndRequest);
}

void SinyalleKapat() {
    static bool kapaniyor = false;
    if (kapaniyor) return;
    kapaniyor = true;
    if (TSplash* s = Splash()) {
        TAnaPencereGecisi* ana = s->Ortam().AnaPencere;
        if (!ana || !ana->SinyalleKapat()) s->close();
    }
    // Open dialogs end with their event loops.
    QCoreApplication::exit(0);
}

namespace {

// Waits for the window's first paint event; the time is taken once the event loop is back, that is
// when the window and its children are painted. Then the work left for after the first paint is done
// (the same moment, after the clock), or sooner at the first command input of the program.
class TIlkBoyamaBekcisi final : public QObject {
public:
    explicit TIlkBoyamaBekcisi(QWidget* Pencere) : QObject(Pencere) { Pencere->installEventFilter(this); }

    static TIlkBoyamaBekcisi& Pencerenin(QWidget* Pencere) {
        // A class without a meta-object of its own, which findChild would not tell from its siblings.
        for (QObject* c : Pencere->children())
            if (auto* b = dynamic_cast<TIlkBoyamaBekcisi*>(c)) return *b;
        return *new TIlkBoyamaBekcisi(Pencere);
    }

    void SaatiYazipBitir(std::function<void()> Bitir) {
        fSaatYaz = true;
        fBitir = std::move(Bitir);
    }

    void SonraYap(std::function<void()> Is) {
        if (fSonrakiler.empty()) qApp->installEventFilter(this);
        fSonrakiler.push_back(std::move(Is));
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == parent() && e->type() == QEvent::Paint && !fBoyandi) {
            fBoyandi = true;
            QTimer::singleShot(0, this, [this] { BoyamaBitti(); });
        } else if (!fSonrakiler.empty() && KomutGirdisi(e->type())) {
            SonrakileriYap();
        }
        return QObject::eventFilter(o, e);
    }

private:
    // A key, a click, a wheel turn or a touch: what may start one of the window's commands.
    static bool KomutGirdisi(QEvent::Type Tur) {
        switch (Tur) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
        }
    }

    void SonrakileriYap() {
        qApp->removeEventFilter(this);
        const std::vector<std::function<void()>> isler = std::move(fSonrakiler);
        fSonrakiler.clear();
        for (const auto& is : isler)
            is();
    }

    void BoyamaBitti() {
        if (fSaatYaz) {
            timespec t{};
            clock_gettime(CLOCK_MONOTONIC, &t);
            std::printf("%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
            std::fflush(stdout);
        }
        SonrakileriYap();
        if (!fSaatYaz) return;
        if (fBitir)
            fBitir();
        else
            QCoreApplication::exit(0);
    }

    bool fSaatYaz = false;
    std::function<void()> fBitir;
    std::vector<std::function<void()>> fSonrakiler;
    bool fBoyandi = false;
};

} // namespace

void IlkBoyamadaBitir(QWidget* Pencere, std::function<void()> Bitir) {
    if (!Pencere || !qEnvironmentVariableIsSet(IlkBoyamaDegiskeni)) return;
    TIlkBoyamaBekcisi::Pencerenin(Pencere).SaatiYazipBitir(std::move(Bitir));
}

void IlkBoyamadanSonra(QWidget* Pencere, std::function<void()> Is) {
    TIlkBoyamaBekcisi::Pencerenin(Pencere).SonraYap(std::move(Is));
}

} // namespace ProgramBaslangici
