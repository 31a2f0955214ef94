#include "core/lib/KitaplikOturumAyarlari.h"

#include "core/lib/KitaplikCalismaDegerleri.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/SecretStore.h"
#include "platform/os/SettingsStore.h"

namespace Kitaplik {

QString OturumAyarlariAnahtari() {
    return QStringLiteral("SOFTWARE\\Belvoran\\Kavlor Set\\Oturum Ayarları");
}

void OturumKlasorleriniOku(const os::SettingsStore& Depo) {
    const QString anahtar = OturumAyarlariAnahtari();
    TCalismaDegerleri& d = CalismaDegerleri();
    d.YerelBelgelerKlasoru =
        Depo.readString(anahtar, QString::fromUtf16(YerelBelgelerimKlasoruDegeri)).value_or(QString());
    d.OrtakBelgelerKlasoru =
        Depo.readString(anahtar, QString::fromUtf16(OrtakBelgelerimKlasoruDegeri)).value_or(QString());
}

bool OturumKlasorleriniYaz(os::SettingsStore& Depo) {
    const QString anahtar = OturumAyarlariAnahtari();
    const TCalismaDegerleri& d = CalismaDegerleri();
    return Depo.writeString(anahtar, QString::fromUtf16(YerelBelgelerimKlasoruDegeri),
                            d.YerelBelgelerKlasoru) &&
           Depo.writeString(anahtar, QString::fromUtf16(OrtakBelgelerimKlasoruDegeri),
                            d.OrtakBelgelerKlasoru);
}

bool GizliDegerYaz(os::SettingsStore& Depo, const QString& Anahtar, const QString& Ad, const QString& Gizli,
                   const crypto::SecretStore& Kasa) {
    return Depo.writeString(Anahtar, Ad, Gizli.isEmpty() ? QString() : Kasa.protect(Gizli));
}

QString GizliDegerOku(const os::SettingsStore& Depo, const QString& Anahtar, const QString& Ad,
                      const crypto::SecretStore& Kasa) {
    const QString saklanan = Depo.readString(Anahtar, Ad).value_or(QString());
    if (!crypto::SecretStore::isProtected(saklanan)) return saklanan;
    try {
        return Kasa.unprotect(saklanan).value_or(QString());
    } catch (const crypto::CryptoError&) {
        return QString(); // no usable key: as a wrong password, never the protected text
    }
}

} // namespace Kitaplik
