#include "modules/accounts/screens/CariModulu.h"

#include "ui/framework/ModulKaydi.h"

using namespace ModulKaydi;
using namespace YetkiKontrol;

namespace {

// The representative list is opened by the representative-code editors, not by a ribbon command.
constexpr TYetkiTanimi kYetkiler[] = {
    {ytEkran, mdCari, 1507, "TPlasiyer_Listesi", u"Plasiyer Listesi", "", Bos},
};

} // namespace

void CariModulunuKaydet() {
    YetkileriEkle(kYetkiler);
}
