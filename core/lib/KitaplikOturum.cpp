#include "core/lib/KitaplikOturum.h"

namespace Kitaplik {

TOturum& Oturum() {
    static TOturum oturum;
    return oturum;
}

} // namespace Kitaplik
