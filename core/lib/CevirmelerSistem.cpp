#include "core/lib/CevirmelerSistem.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace Cevirmeler {

TColor RenkTonuAyarla(TColor Renk, int16_t Miktar, bool GeriDon, TColor KarsilastirmaRengi) {
    if (GeriDon && Renk == KarsilastirmaRengi)
        return Donusumler::RenkTonuAyarla(Renk, int16_t(-int(Miktar)), false);
    return Donusumler::RenkTonuAyarla(Renk, Miktar, false);
}

namespace {

// Addresses the desktop opens in a browser or mail program; any other text is a path (a drive
// letter such as "C:" is not a scheme).
bool adresMi(const QString& metin) {
    static const QRegularExpression sema(QStringLiteral("^(https?|ftp|mailto|file):"),
                                         QRegularExpression::CaseInsensitiveOption);
    return sema.match(metin).hasMatch();
}

} // namespace

void DosyaAc(const QString& Dosya, const QString& /*Parametreler*/, const QString& Klasor,
             int /*GosterimSekli*/) {
    const QString hedef = Dosya.trimmed();
    if (hedef.isEmpty()) return;
    QUrl url;
    if (adresMi(hedef)) {
        url = QUrl(hedef, QUrl::StrictMode);
    } else {
        const QString yol = QDir::fromNativeSeparators(hedef);
        url = QUrl::fromLocalFile(Klasor.trimmed().isEmpty() ? QFileInfo(yol).absoluteFilePath()
                                                             : QDir(Klasor.trimmed()).absoluteFilePath(yol));
    }
    if (url.isValid()) QDesktopServices::openUrl(url);
}

} // namespace Cevirmeler
