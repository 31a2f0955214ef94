#include "core/lib/DonusumlerSistem.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QNetworkInformation>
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
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    const QNetworkInformation* bilgi = QNetworkInformation::instance();
    if (!bilgi) return true;
    return bilgi->reachability() != QNetworkInformation::Reachability::Disconnected;
}

bool ResimVarMi(const QImage& Resim) {
    return !Resim.isNull() && Resim.width() > 0;
}

} // namespace Donusumler
