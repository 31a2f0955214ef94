#pragma once
// The rights a screen of its own checks by itself (its buttons, its detail panel).
#include "ui/framework/YetkiKontrol.h"

namespace YetkiKontrol {

// The user's rights on a screen; every right before any rights are loaded.
TYetkiTurleri KullaniciEkranYetkileri(const QString& EkranAdi);

} // namespace YetkiKontrol
