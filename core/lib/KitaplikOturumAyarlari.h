#pragma once
// The session settings of the workstation's user (settings store key "SOFTWARE\Belvoran\Kavlor
// Set\Oturum Ayarları") that the library's run-time values come from, and the way secrets are
// kept there: protected with the user's secret store, never in the clear.
#include <QString>

namespace crypto {
class SecretStore;
}
namespace os {
class SettingsStore;
}

namespace Kitaplik {

QString OturumAyarlariAnahtari(); // SOFTWARE\Belvoran\Kavlor Set\Oturum Ayarları

inline constexpr char16_t YerelBelgelerimKlasoruDegeri[] = u"Yerel Belgelerim Klasörü";
inline constexpr char16_t OrtakBelgelerimKlasoruDegeri[] = u"Ortak Belgelerim Klasörü";

// YerelBelgelerKlasoru and OrtakBelgelerKlasoru of the run-time values from the session
// settings (empty when missing), and back.
void OturumKlasorleriniOku(const os::SettingsStore& Depo);
bool OturumKlasorleriniYaz(os::SettingsStore& Depo);

// Writes the secret in protected form (an empty secret as an empty text). False when the value
// could not be written. Throws crypto::CryptoError when the secret store's key cannot be made.
bool GizliDegerYaz(os::SettingsStore& Depo, const QString& Anahtar, const QString& Ad, const QString& Gizli,
                   const crypto::SecretStore& Kasa);

// The secret back. A value that is not in protected form (written by an earlier version) is
// returned as it stands, to be protected at the next save; a missing value, or one that cannot
// be unprotected, gives the empty text.
QString GizliDegerOku(const os::SettingsStore& Depo, const QString& Anahtar, const QString& Ad,
                      const crypto::SecretStore& Kasa);

} // namespace Kitaplik
