#include "ui/framework/PDFYazdir_Sanal.h"

#include "platform/os/LateLibrary.h"
#include "platform/types/Exception.h"
#include "ui/framework/Olcek.h"
#include "ui/framework/YaziciAyar.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QIODevice>
#include <QPainter>
#include <QPdfDocument>
#include <QTimer>
#include <algorithm>

namespace {

constexpr double KenarMm = 4.242;
// Pages go to the printer as pictures of at most this many dots per inch: sharp on paper, and an
// A4 page stays a few tens of megabytes whatever the printer's resolution.
constexpr int AzamiCozunurluk = 300;

// The print runs at 96 pixels per inch, as the pages were laid out for; the program's screen
// resolution comes back afterwards, whatever happens.
class TCozunurlukKapsami {
public:
    TCozunurlukKapsami() : fEski(Olcek::EkranCozunurlugu()) { Olcek::EkranCozunurluguAyarla(96); }
    ~TCozunurlukKapsami() { Olcek::EkranCozunurluguAyarla(fEski); }
    TCozunurlukKapsami(const TCozunurlukKapsami&) = delete;
    TCozunurlukKapsami& operator=(const TCozunurlukKapsami&) = delete;

private:
    int fEski;
};

QPageLayout::Orientation Yonu(const QSizeF& Sayfa) {
    return Sayfa.width() > Sayfa.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Qt PDF, with Qt Network and the libraries it brings, is loaded at the first PDF printed, not at the
// program's start. The program is not linked against it: the document's members it calls are taken
// by their (stable) C++ names, each called with the document first, as a member is.
class TQtPdf {
public:
    static const TQtPdf& Kitaplik() {
        static const TQtPdf k;
        return k;
    }

    // Deleted through QObject's virtual destructor, which the document's class overrides.
    struct TSil {
        void operator()(QPdfDocument* Belge) const { delete static_cast<QObject*>(Belge); }
    };
    using TBelge = std::unique_ptr<QPdfDocument, TSil>;

    // A new document; throws Exception when Qt PDF cannot be loaded.
    TBelge Belge() const {
        void* yer = ::operator new(sizeof(QPdfDocument));
        try {
            fYap(yer, nullptr);
        } catch (...) {
            ::operator delete(yer);
            throw;
        }
        return TBelge(static_cast<QPdfDocument*>(yer));
    }
    QPdfDocument::Error Yukle(QPdfDocument& Belge, const QString& DosyaAdi) const {
        return fDosyadanYukle(&Belge, DosyaAdi);
    }
    void Yukle(QPdfDocument& Belge, QIODevice* Akis) const { fAkistanYukle(&Belge, Akis); }
    QPdfDocument::Status Durum(const QPdfDocument& Belge) const { return fDurum(&Belge); }
    int SayfaSayisi(const QPdfDocument& Belge) const { return fSayfaSayisi(&Belge); }
    QSizeF SayfaBoyu(const QPdfDocument& Belge, int Sayfa) const { return fSayfaBoyu(&Belge, Sayfa); }
    QImage Ciz(QPdfDocument& Belge, int Sayfa, QSize Boyut, QPdfDocumentRenderOptions Secenekler) const {
        return fCiz(&Belge, Sayfa, Boyut, Secenekler);
    }

private:
    TQtPdf() {
        static os::LateLibrary pdf("libQt6Pdf.so.6");
        al(pdf, fYap, "_ZN12QPdfDocumentC1EP7QObject");
        al(pdf, fDosyadanYukle, "_ZN12QPdfDocument4loadERK7QString");
        al(pdf, fAkistanYukle, "_ZN12QPdfDocument4loadEP9QIODevice");
        al(pdf, fDurum, "_ZNK12QPdfDocument6statusEv");
        al(pdf, fSayfaSayisi, "_ZNK12QPdfDocument9pageCountEv");
        al(pdf, fSayfaBoyu, "_ZNK12QPdfDocument13pagePointSizeEi");
        al(pdf, fCiz, "_ZN12QPdfDocument6renderEi5QSize25QPdfDocumentRenderOptions");
    }
    template <typename F> static void al(os::LateLibrary& Kitaplik, F& Islev, const char* Ad) {
        Islev = reinterpret_cast<F>(Kitaplik.function(Ad));
    }

    void (*fYap)(void*, QObject*) = nullptr;
    QPdfDocument::Error (*fDosyadanYukle)(QPdfDocument*, const QString&) = nullptr;
    void (*fAkistanYukle)(QPdfDocument*, QIODevice*) = nullptr;
    QPdfDocument::Status (*fDurum)(const QPdfDocument*) = nullptr;
    int (*fSayfaSayisi)(const QPdfDocument*) = nullptr;
    QSizeF (*fSayfaBoyu)(const QPdfDocument*, int) = nullptr;
    QImage (*fCiz)(QPdfDocument*, int, QSize, QPdfDocumentRenderOptions) = nullptr;
};

// A document loaded from a device may still be loading; it is waited for (a bounded time).
bool Hazir(QPdfDocument& Belge) {
    const TQtPdf& pdf = TQtPdf::Kitaplik();
    if (pdf.Durum(Belge) == QPdfDocument::Status::Loading) {
        QEventLoop dongu;
        QObject::connect(&Belge, SIGNAL(statusChanged(QPdfDocument::Status)), &dongu, SLOT(quit()));
        QDeadlineTimer sure(30000);
        QTimer::singleShot(30000, &dongu, &QEventLoop::quit);
        while (pdf.Durum(Belge) == QPdfDocument::Status::Loading && !sure.hasExpired())
            dongu.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return pdf.Durum(Belge) == QPdfDocument::Status::Ready && pdf.SayfaSayisi(Belge) > 0;
}

} // namespace

TPDFYazdir_Sanal::TPDFYazdir_Sanal() = default;
TPDFYazdir_Sanal::~TPDFYazdir_Sanal() = default;

void TPDFYazdir_Sanal::SayfaAyarla(report::Printer& Yazici) {
    Yazici.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(KenarMm, KenarMm, KenarMm, KenarMm), QPageLayout::Millimeter));
}

bool TPDFYazdir_Sanal::Stream(QIODevice* Akis) {
    if (!Akis) return false;
    if (!Akis->isOpen() && !Akis->open(QIODevice::ReadOnly)) return false;
    Akis->seek(0);
    const TQtPdf::TBelge belge = TQtPdf::Kitaplik().Belge();
    TQtPdf::Kitaplik().Yukle(*belge, Akis);
    return Bas(*belge);
}

bool TPDFYazdir_Sanal::Dosya(const QString& DosyaAdi) {
    if (DosyaAdi.isEmpty() || !QFileInfo(DosyaAdi).isFile()) return false;
    const TQtPdf::TBelge belge = TQtPdf::Kitaplik().Belge();
    if (TQtPdf::Kitaplik().Yukle(*belge, DosyaAdi) != QPdfDocument::Error::None) return false;
    return Bas(*belge);
}

bool TPDFYazdir_Sanal::Bas(QPdfDocument& Belge) {
    TCozunurlukKapsami cozunurluk;
    if (!Hazir(Belge)) return false;
    const TQtPdf& pdf = TQtPdf::Kitaplik();
    const int sayfaSayisi = pdf.SayfaSayisi(Belge);
    if (!fYazici) {
        fYazici = YaziciAyar::AyarlanacakYazici();
        if (!fYazici) return false;
        SayfaAyarla(*fYazici);
    }
    report::Printer& yazici = *fYazici;
    yazici.setPageOrientation(Yonu(pdf.SayfaBoyu(Belge, 0)));
    yazici.setAllPages();
    yazici.setDocName(QStringLiteral("E-Fatura"));
    if (YaziciSec) {
        if (!YaziciSec(yazici, sayfaSayisi)) return false;
    } else if (!yazici.choose(QApplication::activeWindow(), QString(), 1, sayfaSayisi)) {
        return false;
    }
    return Yazdir(Belge, yazici);
}

bool TPDFYazdir_Sanal::Yazdir(QPdfDocument& Belge, report::Printer& Yazici) {
    const TQtPdf& pdf = TQtPdf::Kitaplik();
    const int sayi = pdf.SayfaSayisi(Belge);
    if (sayi <= 0) return false;
    int ilk = 0, son = sayi - 1;
    if (!Yazici.allPages() && Yazici.fromPage() > 0) {
        ilk = std::clamp(Yazici.fromPage() - 1, 0, sayi - 1);
        son = std::clamp(Yazici.toPage() > 0 ? Yazici.toPage() - 1 : sayi - 1, ilk, sayi - 1);
    }
    Yazici.setPageOrientation(Yonu(pdf.SayfaBoyu(Belge, ilk)));
    QPainter p;
    if (!p.begin(Yazici.device())) return false;
    QPdfDocumentRenderOptions secenekler;
    secenekler.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
    for (int i = ilk; i <= son; ++i) {
        const QSizeF nokta = pdf.SayfaBoyu(Belge, i);
        if (i != ilk) {
            // Each page in its own orientation, where the printer lets the layout change.
            if (Yazici.pageLayout().orientation() != Yonu(nokta)) Yazici.setPageOrientation(Yonu(nokta));
            if (!Yazici.newPage()) return false;
        }
        const int dpi = Yazici.resolution();
        const QRect alan = Yazici.pageLayout().paintRectPixels(dpi);
        const QSizeF sayfa(nokta.width() * dpi / 72.0, nokta.height() * dpi / 72.0);
        if (sayfa.isEmpty() || alan.isEmpty()) continue;
        const double olcek = std::min(alan.width() / sayfa.width(), alan.height() / sayfa.height());
        const QSizeF hedef = sayfa * olcek;
        const QRectF yer(
            QPointF((alan.width() - hedef.width()) / 2.0, (alan.height() - hedef.height()) / 2.0), hedef);
        const double resim = std::min(1.0, double(AzamiCozunurluk) / dpi);
        const QSize boyut = (hedef * resim).toSize().expandedTo(QSize(1, 1));
        QImage sayfaResmi = pdf.Ciz(Belge, i, boyut, secenekler);
        if (sayfaResmi.isNull()) continue;
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(yer, sayfaResmi);
    }
    return p.end();
}

TPDFYazdir_Sanal* PDFYazdir_SanalOrnegi() {
    // Never freed: its printer belongs to the print module, whose own objects are gone by the time the
    // program's static objects are destroyed at exit.
    static TPDFYazdir_Sanal* const ornek = new TPDFYazdir_Sanal;
    return ornek;
}
