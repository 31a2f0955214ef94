/*
 * Answers from the running program itself unless another object has been installed;
 * BaslangicArayuzu() makes that choice at each call, so a replacement takes effect at once.
 */
#include "app/start/BaslangicArayuzu.h"

#include "app/start/VersiyonKontrolUnit.h"
#include "platform/ui/Klavye.h"
#include "ui/framework/AnaPencereArayuzu.h"

#include <QCoreApplication>
#include <QProcess>
#include <QWidget>

namespace {
TBaslangicArayuzu gProgramin;
TBaslangicArayuzu* gKurulu = nullptr;
} // namespace

ProgramBaslangici::TProgramSurumu TBaslangicArayuzu::ProgramSurumu() {
    namespace V = VersiyonKontrolUnit;
    // The history is loaded before the four getters below read from it.
    V::VersiyonGecmisiniYukle();
    return {V::VersiyonMajor(), V::VersiyonLow(), V::VersiyonBuild(), V::VeritabaniVersiyonu()};
}

bool TBaslangicArayuzu::BuyukHarfKilidiAcik() {
    return Klavye::BuyukHarfKilidi() == Klavye::TKilitDurumu::Acik;
}

QWidget* TBaslangicArayuzu::AnaPencere() {
    // The cast gives nullptr both when there is no main window yet and when the object behind the
    // interface is not a widget.
    return dynamic_cast<QWidget*>(::AnaPencere());
}

bool TBaslangicArayuzu::YenidenBaslat() {
    // The first argument is the program's own name, which startDetached adds itself: of "program
    // -a" only "-a" is handed on.
    return QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                   QCoreApplication::arguments().mid(1));
}

void TBaslangicArayuzu::Sonlandir() {
    QCoreApplication::exit(1);
}

void BaslangicArayuzunuAyarla(TBaslangicArayuzu* Arayuz) {
    gKurulu = Arayuz;
}

TBaslangicArayuzu& BaslangicArayuzu() {
    return gKurulu ? *gKurulu : gProgramin;
}
