#include "core/lib/EImzaAyarlari.h"

#include "core/lib/KitaplikGizliDeger.h"
#include "core/lib/KitaplikOturumAyarlari.h"
#include "platform/crypto/CryptoError.h"
#include "platform/os/SettingsStore.h"

namespace Kitaplik {

namespace {
TEImzaAyarlari& Ayarlar() {
    static TEImzaAyarlari a;
    return a;
}
} // namespace

const TEImzaAyarlari& EImzaAyarlari() {
    return Ayarlar();
}

void EImzaAyarlariniDegistir(const TEImzaAyarlari& Yeni) {
    Ayarlar() = Yeni;
}

void EImzaAyarlariniOku(const os::SettingsStore& Depo) {
    const QString anahtar = OturumAyarlariAnahtari();
    TEImzaAyarlari& a = Ayarlar();
    if (auto v = Depo.readString(anahtar, QStringLiteral("cdEImzaPKCS11Kitapligi"))) a.PKCS11Kitapligi = *v;
    if (auto v = Depo.readInteger(anahtar, QStringLiteral("eImzaSertifikaKaynagi"))) a.SertifikaKaynagi = *v;
    if (auto v = Depo.readInteger(anahtar, QStringLiteral("eImzaKartOkuyucu"))) a.KartOkuyucu = *v;
    if (auto v = Depo.readString(anahtar, QStringLiteral("eImzaKartSifre"))) {
        try {
            bool degisti = false;
            a.KartSifre = GizliDegerKoru(*v, degisti);
        } catch (const crypto::CryptoError&) {
            a.KartSifre.clear(); // never held in clear
        }
    }
    if (auto v = Depo.readString(anahtar, QStringLiteral("eImzaSeriNo"))) a.SeriNo = *v;
}

} // namespace Kitaplik
