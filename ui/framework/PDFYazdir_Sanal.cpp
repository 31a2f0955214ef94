#include "ui/framework/PDFYazdir_Sanal.h"

#include "ui/framework/Olcek.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QIODevice>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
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

// A document loaded from a device may still be loading; it is waited for (a bounded time).
bool Hazir(QPdfDocument& Belge) {
    if (Belge.status() == QPdfDocument::Status::Loading) {
        QEventLoop dongu;
        QObject::connect(&Belge, &QPdfDocument::statusChanged, &dongu, [&](QPdfDocument::Status s) {
            if (s != QPdfDocument::Status::Loading) dongu.quit();
        });
        QTimer::singleShot(30000, &dongu, &QEventLoop::quit);
        if (Belge.status() == QPdfDocument::Status::Loading) dongu.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return Belge.status() == QPdfDocument::Status::Ready && Belge.pageCount() > 0;
}

} // namespace

TPDFYazdir_Sanal::TPDFYazdir_Sanal() = default;
TPDFYazdir_Sanal::~TPDFYazdir_Sanal() = default;

void TPDFYazdir_Sanal::SayfaAyarla(QPrinter& Yazici) {
    Yazici.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(KenarMm, KenarMm, KenarMm, KenarMm), QPageLayout::Millimeter));
}

bool TPDFYazdir_Sanal::Stream(QIODevice* Akis) {
    if (!Akis) return false;
    if (!Akis->isOpen() && !Akis->open(QIODevice::ReadOnly)) return false;
    Akis->seek(0);
    QPdfDocument belge;
    belge.load(Akis);
    return Bas(belge);
}

bool TPDFYazdir_Sanal::Dosya(const QString& DosyaAdi) {
    if (DosyaAdi.isEmpty() || !QFileInfo(DosyaAdi).isFile()) return false;
    QPdfDocument belge;
    if (belge.load(DosyaAdi) != QPdfDocument::Error::None) return false;
    return Bas(belge);
}

bool TPDFYazdir_Sanal::Bas(QPdfDocument& Belge) {
    TCozunurlukKapsami cozunurluk;
    if (!Hazir(Belge)) return false;
    if (!fYazici) {
        fYazici = std::make_unique<QPrinter>(QPrinter::HighResolution);
        SayfaAyarla(*fYazici);
    }
    QPrinter& yazici = *fYazici;
    yazici.setPageOrientation(Yonu(Belge.pagePointSize(0)));
    yazici.setPrintRange(QPrinter::AllPages);
    yazici.setFromTo(1, Belge.pageCount());
    yazici.setDocName(QStringLiteral("E-Fatura"));
    if (YaziciSec) {
        if (!YaziciSec(yazici, Belge.pageCount())) return false;
    } else {
        QPrintDialog d(&yazici, QApplication::activeWindow());
        d.setMinMax(1, Belge.pageCount());
        d.setOption(QAbstractPrintDialog::PrintPageRange, true);
        if (d.exec() != QDialog::Accepted) return false;
    }
    return Yazdir(Belge, yazici);
}

bool TPDFYazdir_Sanal::Yazdir(QPdfDocument& Belge, QPrinter& Yazici) {
    const int sayi = Belge.pageCount();
    if (sayi <= 0) return false;
    int ilk = 0, son = sayi - 1;
    if (Yazici.printRange() == QPrinter::PageRange && Yazici.fromPage() > 0) {
        ilk = std::clamp(Yazici.fromPage() - 1, 0, sayi - 1);
        son = std::clamp(Yazici.toPage() > 0 ? Yazici.toPage() - 1 : sayi - 1, ilk, sayi - 1);
    }
    Yazici.setPageOrientation(Yonu(Belge.pagePointSize(ilk)));
    QPainter p;
    if (!p.begin(&Yazici)) return false;
    QPdfDocumentRenderOptions secenekler;
    secenekler.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
    for (int i = ilk; i <= son; ++i) {
        const QSizeF nokta = Belge.pagePointSize(i);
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
        QImage sayfaResmi = Belge.render(i, boyut, secenekler);
        if (sayfaResmi.isNull()) continue;
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(yer, sayfaResmi);
    }
    return p.end();
}

TPDFYazdir_Sanal* PDFYazdir_SanalOrnegi() {
    static TPDFYazdir_Sanal ornek;
    return &ornek;
}
