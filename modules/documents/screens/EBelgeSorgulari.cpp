/*
 * Puts a question about one tax or identity number to the chosen integrator and waits for the
 * answer while the window repaints. The settings are read first, and without one of the two
 * accepted integrators the call ends before a connection object is made. The free functions set
 * and read one shared holder for the instance that the screens use.
 */
#include "modules/documents/screens/EBelgeSorgulari.h"

#include "einvoice/integration/EFaturaKutusu.h"
#include "modules/documents/screens/EBelgeGondericisi.h"
#include "modules/documents/screens/GecKurulan.h"

#include <QApplication>

using namespace EntegratorBaglantisi;

namespace {

TGecKurulan<TEntegratorSorgulari> gSorgular;

} // namespace

void EBelgeSorgulariAyarla(TEntegratorSorgulari* Sorgular) {
    gSorgular.Ayarla(Sorgular);
}

void EBelgeSorgulariYapiciAyarla(TEntegratorSorgulari* (*Yapici)()) {
    gSorgular.YapiciAyarla(Yapici);
}

TEntegratorSorgulari* EBelgeSorgulari() {
    return gSorgular.Al();
}

TEntegratorSorgulari::TEntegratorSorgulari(const TEntegratorAdresleri& Adresler, bool TestPortal)
    : fAdresler(Adresler), fTestPortal(TestPortal) {}

TEntegratorSorgulari::~TEntegratorSorgulari() = default;

bool TEntegratorSorgulari::EFaturaMukellefiSorgula(const QString& VknTckn, TBasitSonuc& Sonuc) {
    Sonuc = TBasitSonuc();
    Sonuc.Sonuc = Variant::null();
    const TEntegratorAyarlari ayarlar = AyarlariOku ? AyarlariOku() : ProgramEntegratorAyarlari();
    if (ayarlar.ENTEGRATOR != EntegratorUyumsoft && ayarlar.ENTEGRATOR != EntegratorDigitalPlanet) {
        Sonuc.HataMesaji = EntegratorSecilmedi;
        return false;
    }
    if (!fEntegrasyon) fEntegrasyon = std::make_unique<TEntegrasyon>(fAdresler, fTestPortal);
    TEntegrasyon& e = *fEntegrasyon;
    e.AyarlariAl(ayarlar);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The trimmed number is copied into the task, but e is held by reference, so the loop below
    // keeps this call alive until the task ends.
    auto is = ArkaPlanda(e, [&e, no = VknTckn.trimmed()] {
        return EFaturaKutusu::EFaturaMukellefiSorgula(e, no, true, true);
    });
    while (!is.Bitti())
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    // Restored before Sonuc() is called, so an exception raised there cannot leave the wait cursor
    // on.
    QApplication::restoreOverrideCursor();
    try {
        Sonuc = is.Sonuc();
    } catch (const std::exception& hata) {
        // The callers are plain buttons: what the call raised is their failure, with its reason.
        Sonuc = TBasitSonuc();
        Sonuc.Sonuc = Variant::null();
        Sonuc.HataMesaji = QString::fromUtf8(hata.what());
        return false;
    }
    // true says only that an answer came; the answer itself may be a refusal.
    return true;
}
