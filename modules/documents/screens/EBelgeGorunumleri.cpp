#include "modules/documents/screens/EBelgeGorunumleri.h"

#include "core/db/AnaVeritabani.h"
#include "core/db/KitaplikSorgu.h"
#include "modules/documents/screens/EBelgeGondericisi.h"
#include "ui/framework/PDFYazdir_Sanal.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <chrono>

using namespace EntegratorBaglantisi;

namespace {

IEBelgeGorunumleri* gGorunumler = nullptr;

// The wait cursor while the integrator is asked.
struct TBeklemeImleci {
    TBeklemeImleci() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBeklemeImleci() { QApplication::restoreOverrideCursor(); }
    TBeklemeImleci(const TBeklemeImleci&) = delete;
    TBeklemeImleci& operator=(const TBeklemeImleci&) = delete;
};

} // namespace

void EBelgeGorunumleriAyarla(IEBelgeGorunumleri* Gorunumler) {
    gGorunumler = Gorunumler;
}

IEBelgeGorunumleri* EBelgeGorunumleri() {
    return gGorunumler;
}

TEntegratorGorunumleri::TEntegratorGorunumleri(const TEntegratorAdresleri& Adresler, bool TestPortal)
    : fAdresler(Adresler), fTestPortal(TestPortal) {}

TEntegratorGorunumleri::~TEntegratorGorunumleri() = default;

TBasitSonuc TEntegratorGorunumleri::FaturaPDFIndirGoster(const QString& UUID, bool EArsiv) {
    if (!fEntegrasyon) fEntegrasyon = std::make_unique<TEntegrasyon>(fAdresler, fTestPortal);
    TEntegrasyon& e = *fEntegrasyon;
    e.AyarlariAl(AyarlariOku ? AyarlariOku() : ProgramEntegratorAyarlari());
    QByteArray pdf;
    TBasitSonuc s;
    {
        // The download runs on a worker thread; the window keeps painting meanwhile.
        TBeklemeImleci imlec;
        auto is = ArkaPlanda(e, [&e, &pdf, UUID, EArsiv] {
            return EFaturaGorunumleri::FaturaPDFIndir(e, UUID, EArsiv, true, pdf);
        });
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
    fb::Database* db = Veritabani ? Veritabani() : nullptr;
    if (!db) db = &Kitaplik::Ic::AnaVeritabaniGerekli();
    if (Ac) return OrtakIslemler::FaturaXMLGoster(*db, UUID, EArsiv, Ac);
    return OrtakIslemler::FaturaXMLGoster(*db, UUID, EArsiv, [](const QString& Dosya) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(Dosya));
    });
}
