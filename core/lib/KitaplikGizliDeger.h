#pragma once
// Passwords kept in database columns (SMS provider, e-invoice integrator, import sources): they
// are stored and handed on in the secret store's protected form, and opened only at the service
// call that needs them.
#include "platform/types/Exception.h"

#include <QString>

namespace crypto {
class SecretStore;
}

namespace Kitaplik {

// A stored password that cannot be opened (another key, an altered text).
class EGizliDegerHatasi : public Exception {
public:
    using Exception::Exception;
};

// The program's secret store: the user's own (configuration folder) until another is set;
// nullptr sets the user's own again.
crypto::SecretStore& GizliKasa();
void GizliKasaAyarla(crypto::SecretStore* Kasa);

// The protected form of a stored value. A protected text and the empty text stay as they are;
// a value still in clear is protected and Degisti is set, so the caller stores it back.
// Raises crypto::CryptoError when the store's key cannot be made.
QString GizliDegerKoru(const QString& Saklanan, bool& Degisti);

// The password of a protected text, for the service call that sends it. The empty text gives
// the empty text; a text still in clear is returned as it stands. A protected text that cannot
// be opened raises EGizliDegerHatasi (never a wrong password, never the protected text).
QString GizliDegerAc(const QString& Korunan);

} // namespace Kitaplik
