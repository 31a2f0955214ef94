/*
 * Shows an invoice in one of two ways: the integrator's PDF is downloaded on a worker thread and
 * then handed to a printer, or the stored document is turned into HTML and shown in a window. The
 * settings, the database, the printer and the viewer can each be replaced through a function
 * member, and an unset one falls back to a built-in path. The free functions set and read one
 * shared holder, which can also build the instance late through a maker function.
 */
#include "modules/documents/screens/EBelgeGorunumleri.h"

#include "core/db/KitaplikSorgu.h"
#include "core/lib/KitaplikOturum.h"
#include "einvoice/integration/EFaturaGorunumleri.h"
#include "modules/documents/screens/EBelgeGondericisi.h"
#include "modules/documents/screens/GecKurulan.h"
#include "ui/framework/PDFYazdir_Sanal.h"

#include <QApplication>
#include <QDialog>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <chrono>

using namespace EntegratorBaglantisi;

namespace {

TGecKurulan<IEBelgeGorunumleri> gGorunumler;

// The wait cursor while the integrator is asked.
struct TBeklemeImleci {
    TBeklemeImleci() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBeklemeImleci() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, so each set needs exactly one restore; a copy would
    // restore twice.
    TBeklemeImleci(const TBeklemeImleci&) = delete;
    TBeklemeImleci& operator=(const TBeklemeImleci&) = delete;
};

} // namespace

void EBelgeGorunumleriAyarla(IEBelgeGorunumleri* Gorunumler) {
    gGorunumler.Ayarla(Gorunumler);
}

void EBelgeGorunumleriYapiciAyarla(IEBelgeGorunumleri* (*Yapici)()) {
    gGorunumler.YapiciAyarla(Yapici);
}

IEBelgeGorunumleri* EBelgeGorunumleri() {
    return gGorunumler.Al();
}

TEntegratorGorunumleri::TEntegratorGorunumleri(const TEntegratorAdresleri& Adresler, bool TestPortal)
    : fAdresler(Adresler), fTestPortal(TestPortal) {}

TEntegratorGorunumleri::~TEntegratorGorunumleri() = default;

TBasitSonuc TEntegratorGorunumleri::FaturaPDFIndirGoster(const QString& UUID, bool EArsiv) {
    // The connection object is made once and kept, while the settings are loaded into it on each
    // call, so changed settings take effect without a new object.
    if (!fEntegrasyon) fEntegrasyon = std::make_unique<TEntegrasyon>(fAdresler, fTestPortal);
    TEntegrasyon& e = *fEntegrasyon;
    e.AyarlariAl(AyarlariOku ? AyarlariOku() : ProgramEntegratorAyarlari());
    QByteArray pdf;
    TBasitSonuc s;
    {
        // The download runs on a worker thread; the window keeps painting meanwhile.
        TBeklemeImleci imlec;
        // The task writes pdf and uses e by reference, so this call must not return before the
        // task ends; the loop below sees to that.
        auto is = ArkaPlanda(e, [&e, &pdf, UUID, EArsiv] {
            return EFaturaGorunumleri::FaturaPDFIndir(e, UUID, EArsiv, true, pdf);
        });
        // User input is held back, so a second click cannot start another download during the
        // wait.
        while (!is.Bitti())
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        try {
            s = is.Sonuc();
        } catch (const std::exception& e) {
            s = TBasitSonuc();
            s.HataMesaji = QString::fromUtf8(e.what());
        }
    }
    if (!s.Basarili) return s;
    if (Yazdir) return EFaturaGorunumleri::PDFKaydetYazdir(pdf, Yazdir);
    return EFaturaGorunumleri::PDFKaydetYazdir(
        pdf, [](QIODevice& Akis) { return PDFYazdir_SanalOrnegi()->Stream(&Akis); });
}

bool TEntegratorGorunumleri::FaturaXMLGoster(const QString& UUID, bool EArsiv) {
    // An unset Veritabani and one that returns nullptr both lead to the main database.
    fb::Database* db = Veritabani ? Veritabani() : nullptr;
    if (!db) db = &Kitaplik::Ic::AnaVeritabaniGerekli();
    if (Ac) return OrtakIslemler::FaturaXMLGoster(*db, UUID, EArsiv, Ac);
    return OrtakIslemler::FaturaXMLGoster(*db, UUID, EArsiv, [](const QString& Dosya) {
        // Rendered here and shown in a viewer that runs no scripts and follows no links.
        const QString html = EFaturaGorunumleri::GorunumuHTMLYap(Dosya);
        auto* d = new QDialog(QApplication::activeWindow());
        d->setObjectName(QStringLiteral("EFaturaGorunumu"));
        // show() returns at once and nothing here keeps the pointer, so closing the window has to
        // free it.
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->setWindowTitle(QStringLiteral("E-FATURA GÖRÜNÜMÜ"));
        d->resize(900, 700);
        auto* l = new QVBoxLayout(d);
        auto* b = new QTextBrowser(d);
        b->setOpenLinks(false);
        b->setOpenExternalLinks(false);
        b->setHtml(html);
        l->addWidget(b);
        d->show();
        return true;
    });
}
