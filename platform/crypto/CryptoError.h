#pragma once
// The one error of the crypto layer. Its texts name files and reasons, never a secret.
#include "platform/types/Exception.h"

namespace crypto {

class CryptoError : public Exception {
public:
    using Exception::Exception;
};

} // namespace crypto
