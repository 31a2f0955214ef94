#include "modules/tools/screens/AracEkranlariModulu.h"

#include "ui/framework/ModulKaydi.h"
#include "ui/framework/YetkiKontrol.h"

#include <array>

namespace {

using namespace YetkiKontrol;

// A screen behind a hidden key is a right of its own: one the registry does not know would be open
// to everyone.
constexpr std::array<ModulKaydi::TYetkiTanimi, 1> AracYetkileri{{
    {ytEkran, mdYonetim, 1101, "TSorguMonitoru_Sanal", u"SQL Monitör", "", ModulKaydi::Bos},
}};

} // namespace

void AracEkranlariniKaydet() {
    ModulKaydi::YetkileriEkle(AracYetkileri);
}
