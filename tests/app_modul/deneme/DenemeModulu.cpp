/*
 * Registers one small screen with the program's registry, along with its ribbon command, menu row
 * and right. The tables refer to each other through the names and code in the header, and
 * DenemeModulunuKaydet hands them all over.
 */
#include "tests/app_modul/deneme/DenemeModulu.h"

#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

#include <QLabel>

using namespace ModulKaydi;
using namespace YetkiKontrol;

// Its class is known to the moc by its plain name, as the command names it.
class TDenemeEkrani : public TOlcekliFrame {
    Q_OBJECT
public:
    TDenemeEkrani() {
        auto* k = new TFrameKontrol(this);
        k->Baslik = QStringLiteral("Deneme Ekranı");
        new QLabel(QStringLiteral("Deneme"), this);
    }
};

namespace {

// The right's code stands here as text, "9101", and has to match the number kDenemeYetkiKodu in
// the rights table.
constexpr TRibbonKomutTanimi kKomutlar[] = {
    {kDenemeKomutu, u"&Deneme Ekranı", u"", u"Cari", kDenemeEkrani, "9101", ktEkran},
};

constexpr TMenuSatiri kMenu[] = {
    {"btnModul_Cari", u"DENEME", u"", kDenemeKomutu, u""},
};

constexpr TYetkiTanimi kYetkiler[] = {
    {ytEkran, mdCari, kDenemeYetkiKodu, kDenemeEkrani, u"Deneme Ekranı", kDenemeKomutu, Bos},
};

} // namespace

void DenemeModulunuKaydet() {
    EkranSinifiEkle(FrameSinifi<TDenemeEkrani>());
    KomutlariEkle(kKomutlar);
    MenuSatirlariEkle(kMenu);
    YetkileriEkle(kYetkiler);
}

#include "DenemeModulu.moc"
