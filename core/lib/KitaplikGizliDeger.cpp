/*
 * Converts stored passwords to and from the protected form through one replaceable store.
 */
#include "core/lib/KitaplikGizliDeger.h"

#include "platform/crypto/CryptoError.h"
#include "platform/crypto/SecretStore.h"

namespace Kitaplik {

namespace {
crypto::SecretStore* gKasa = nullptr;
}

crypto::SecretStore& GizliKasa() {
    // Constructed at the first call, even when another store is set.
    static crypto::SecretStore kullanicininKasasi;
    return gKasa ? *gKasa : kullanicininKasasi;
}

void GizliKasaAyarla(crypto::SecretStore* Kasa) {
    gKasa = Kasa;
}

QString GizliDegerKoru(const QString& Saklanan, bool& Degisti) {
    Degisti = false;
    if (Saklanan.isEmpty() || crypto::SecretStore::isProtected(Saklanan)) return Saklanan;
    const QString korunan = GizliKasa().protect(Saklanan);
    // Set only after protect succeeds, so an exception leaves Degisti false.
    Degisti = true;
    return korunan;
}

QString GizliDegerAc(const QString& Korunan) {
    if (!crypto::SecretStore::isProtected(Korunan)) return Korunan;
    std::optional<QString> acik;
    // Opening can fail in two ways, by an exception or by an empty result; both reach the caller
    // as EGizliDegerHatasi.
    try {
        acik = GizliKasa().unprotect(Korunan);
    } catch (const crypto::CryptoError& e) {
        throw EGizliDegerHatasi(QStringLiteral("Saklanan şifre açılamadı: %1").arg(e.message()));
    }
    if (!acik)
        throw EGizliDegerHatasi(QStringLiteral(
            "Saklanan şifre açılamadı: başka bir anahtarla korunmuş ya da bozulmuş. Şifreyi yeniden girin."));
    return *acik;
}

} // namespace Kitaplik
