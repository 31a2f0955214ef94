#include "modules/registers/screens/YazarKasaModulu.h"

#include "modules/registers/screens/Form_YazarKasaSanalSatis.h"
#include "modules/registers/screens/Form_YazarKasaSifirlama.h"
#include "ui/framework/KomutIsleyicileri.h"

void YazarKasaModulunuKaydet() {
    // The virtual register's till, on the ribbon's "Yazar Kasa Sanal Satış" button.
    KomutIsleyicileri::KomutIsleyicisiEkle(
        QStringLiteral("dxBarButton131"),
        [](KomutIsleyicileri::TAnaPencere&) { YazarKasa_SanalSatis_SanalOrnegi()->exec(); });
    KomutIsleyicileri::KomutIsleyicisiEkle(
        QStringLiteral("ActPerakende_YazarKasaSifirla"),
        [](KomutIsleyicileri::TAnaPencere&) { YazarKasa_Sifirlama_SanalOrnegi()->exec(); });
}
