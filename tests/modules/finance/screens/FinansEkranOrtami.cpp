// One embedded firm-year for every screen test of the wing: the screens are single instances that
// keep the design they were made with.
#include "tests/ui/framework/KartTestOrtami.h"

namespace {

auto* const gOrtam = ::testing::AddGlobalTestEnvironment(new KartTest::TKartOrtami(
    {QStringLiteral("BANKALAR"), QStringLiteral("BANKA_LISTE"), QStringLiteral("KASA"),
     QStringLiteral("KURLAR"), QStringLiteral("ISLEMLER"), QStringLiteral("ISLEMLISTE"),
     QStringLiteral("KAMBIYO"), QStringLiteral("AYARLAR"), QStringLiteral("YAZARKASA"),
     QStringLiteral("GRUPLAR"), QStringLiteral("LOG"), QStringLiteral("GNL_NUMARALAR"),
     QStringLiteral("DOSYALAR"), QStringLiteral("HESAPPLANI"), QStringLiteral("CARI"),
     QStringLiteral("SAYAC"), QStringLiteral("AJANDA"), QStringLiteral("CARI_KAPATMA"),
     QStringLiteral("MUHFISI")}));

} // namespace
