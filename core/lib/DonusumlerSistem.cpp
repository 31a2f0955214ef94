#include "core/lib/DonusumlerSistem.h"

#include "platform/os/LateLibrary.h"
#include "platform/types/Exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QNetworkInformation>
#include <QVariant>
#include <algorithm>

namespace Donusumler {

namespace {

int kanal(TColor renk, int kayma, int miktar) {
    return std::clamp(int((renk >> kayma) & 0xFF) + miktar, 0, 255);
}

TColor tonla(TColor renk, int miktar, bool geriDon) {
    const TColor ton = TColor(kanal(renk, 0, miktar)) | TColor(kanal(renk, 8, miktar)) << 8 |
                       TColor(kanal(renk, 16, miktar)) << 16;
    if (geriDon && ton == renk) return tonla(renk, -miktar, false);
    return ton;
}

} // namespace

TColor RenkTonuAyarla(TColor Renk, int16_t Miktar, bool GeriDon) {
    return tonla(Renk, Miktar, GeriDon);
}

void RenkBilesenleri(TColor Renk, uint8_t& Kirmizi, uint8_t& Yesil, uint8_t& Mavi) {
    Kirmizi = uint8_t(Renk & 0xFF);
    Yesil = uint8_t((Renk >> 8) & 0xFF);
    Mavi = uint8_t((Renk >> 16) & 0xFF);
}

QString GeciciKlasor() {
    QString klasor = QDir::toNativeSeparators(QDir::tempPath());
    if (!klasor.endsWith(QDir::separator())) klasor += QDir::separator();
    return klasor;
}

QString SondaTersBoluEkle(const QString& Yol) {
    if (Yol.isEmpty() || Yol.endsWith(u'\\')) return Yol;
    return Yol + u'\\';
}

void EscTusuKontrol(int& Tus, const std::function<void(QObject* Sender)>& Yordam) {
    if (Tus != 27 && Tus != Qt::Key_Escape) return;
    Tus = 0;
    if (Yordam) Yordam(QCoreApplication::instance());
}

bool InternetVarMi() {
    // The system's answer needs the application's event loop; without one, or without a
    // back-end that knows, the answer is "unknown", which counts as connected.
    if (!QCoreApplication::instance()) return true;
    // Qt Network, with the Kerberos libraries it needs, is loaded at the first question, not at the
    // program's start: its two static functions are taken by their (stable) C++ names, the answer is
    // read through the object's property.
    static os::LateLibrary ag("libQt6Network.so.6");
    using TOrnek = QNetworkInformation* (*)();
    using TYukle = bool (*)(QNetworkInformation::Features);
    TOrnek ornek = nullptr;
    TYukle yukle = nullptr;
    try {
        ornek = reinterpret_cast<TOrnek>(ag.function("_ZN19QNetworkInformation8instanceEv"));
        yukle = reinterpret_cast<TYukle>(
            ag.function("_ZN19QNetworkInformation21loadBackendByFeaturesE6QFlagsINS_7FeatureEE"));
    } catch (const Exception&) {
        return true;
    }
    if (!ornek() && !yukle(QNetworkInformation::Feature::Reachability)) return true;
    const QNetworkInformation* bilgi = ornek();
    if (!bilgi) return true;
    return bilgi->property("reachability").toInt() != int(QNetworkInformation::Reachability::Disconnected);
}

bool ResimVarMi(const QImage& Resim) {
    return !Resim.isNull() && Resim.width() > 0;
}

} // namespace Donusumler
