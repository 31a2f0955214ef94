/*
 * Rights lookup that falls back to the full set while YetkilerYuklendi is false.
 */
#include "ui/framework/EkranYetkileri.h"

namespace YetkiKontrol {

TYetkiTurleri KullaniciEkranYetkileri(const QString& EkranAdi) {
    if (!YetkilerYuklendi()) return {ytTamYetki, ytErisim, ytKayit, ytSil, ytYazdir, ytDuzelt};
    return EkranYetkileri(EkranAdi);
}

} // namespace YetkiKontrol
