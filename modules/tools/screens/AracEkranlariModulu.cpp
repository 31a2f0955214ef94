#include "modules/tools/screens/AracEkranlariModulu.h"

#include "modules/tools/screens/Form_Hakkinda.h"
#include "modules/tools/screens/Form_Hesap.h"
#include "modules/tools/screens/Form_SorguMonitoru.h"
#include "modules/tools/screens/Form_YazilimGuncelleme.h"
#include "modules/tools/screens/Frame_Belgelerim.h"
#include "modules/tools/screens/Frame_Internet_Sekmesi.h"
#include "modules/tools/screens/Frame_Yazicilar.h"
#include "ui/framework/KanatKaydi.h"
#include "ui/framework/KomutIsleyicileri.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include <array>

namespace {

using namespace YetkiKontrol;

// A screen behind a hidden key is a right of its own: one the registry does not know would be open
// to everyone.
constexpr ModulKaydi::TRibbonKomutTanimi AracKomutlari[] = {
    {"actGenel_Belgelerim", u"Belgelerim", u"", u"Genel", "TBelgelerim", "", ModulKaydi::ktEkran},
    {"actGenel_YazicilariYonet", u"Yazıcıları Yönet", u"", u"Genel", "TYazicilar", "", ModulKaydi::ktEkran},
    {"actGenel_YazilimGuncelleme", u"Yazılım Güncelleme", u"", u"Genel", "TYazilimGuncelleme_Sanal", "",
     ModulKaydi::ktModal},
    {"actGenel_Hakkinda", u"Hakkında", u"", u"Genel", "", "", ModulKaydi::ktOzel},
    {"actGenel_Internet", u"İnternet", u"", u"Genel", "TInternet_Sekmesi", "", ModulKaydi::ktEkran},
    {"actGenel_HesapMakinesi", u"Hesap Makinesi", u"", u"Genel", "THesapMak_Sanal", "", ModulKaydi::ktModal},
};

constexpr std::array<ModulKaydi::TYetkiTanimi, 1> AracYetkileri{{
    {ytEkran, mdYonetim, 1101, "TSorguMonitoru_Sanal", u"SQL Monitör", "", ModulKaydi::Bos},
}};

// The update dialog: inside the application menu's update page, or as a modal dialog.
void GuncellemeCalistir(KomutIsleyicileri::TAnaPencere& Ana, int UygulamaMenusunden) {
    static QPointer<TYazilimGuncelleme_Sanal> ornek;
    if (!TYazilimGuncelleme_Sanal::InternetErisimiVar()) return;
    // The setup runs on its own: the program gives way to it.
    const auto sonlandir = [&Ana] { Ana.ProgramiKapat(); };
    const TGuncellemeAyarlari ayarlar =
        Ana.Ayarlar() ? GuncellemeAyarlariniOku(*Ana.Ayarlar()) : TGuncellemeAyarlari();
    if (UygulamaMenusunden && Ana.GuncellemeSayfasi()) {
        QWidget* sayfa = Ana.GuncellemeSayfasi();
        if (!ornek) {
            ornek = new TYazilimGuncelleme_Sanal(ayarlar, sayfa);
            ornek->setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
            ornek->ProgramiSonlandir = sonlandir;
            ornek->UygulamaMenusunuKapat = [&Ana] { Ana.UygulamaMenusunuKapat(); };
            auto* lay = qobject_cast<QVBoxLayout*>(sayfa->layout());
            if (!lay) lay = new QVBoxLayout(sayfa);
            lay->addWidget(ornek);
        }
        ornek->GuncellemeListesiniDoldur();
        ornek->setVisible(true);
        return;
    }
    TYazilimGuncelleme_Sanal d(ayarlar, Ana.Pencere());
    d.ProgramiSonlandir = sonlandir;
    YazilimGuncellemeModalGoster(d);
}

} // namespace

void AracEkranlariniKaydet() {
    // The documents folder and the printers of this computer.
    ModulKaydi::EkranSiniflariEkle<TBelgelerim, TYazicilar>();
    ModulKaydi::KomutlariEkle(AracKomutlari);
    ModulKaydi::YetkileriEkle(AracYetkileri);
    using namespace KomutIsleyicileri;
    // The internet tab opens at the address of the session settings.
    PencereKurulunca([](TAnaPencere& Ana) {
        if (Ana.Ayarlar())
            TInternet_Sekmesi::VarsayilanAcilisAdresiAyarla(InternetAcilisAdresiOku(*Ana.Ayarlar()));
    });
    GuncellemeIsleyicisiAyarla(GuncellemeCalistir);
    KomutIsleyicisiEkle(QStringLiteral("actGenel_YazilimGuncelleme"),
                        [](TAnaPencere& Ana) { GuncellemeCalistir(Ana, 0); });
    KomutIsleyicisiEkle(QStringLiteral("actGenel_Hakkinda"),
                        [](TAnaPencere& Ana) { HakkindaGoster(Ana.Pencere()); });
    GizliAracEkle(gaSQLMonitoru, [](TAnaPencere& Ana) {
        if (TSorguMonitoru_Sanal* m = SorguMonitoru_SanalOrnegi(&Ana.Veritabani())) {
            if (!m->isVisible()) m->move(Ana.Pencere()->geometry().center() - m->rect().center());
            m->show();
            m->raise();
            m->activateWindow();
        }
    });
    KomutIsleyicisiEkle(QStringLiteral("actGenel_HesapMakinesi"), [](TAnaPencere&) {
        THesapMak_Sanal* h = HesapMak_SanalOrnegi();
        if (!h->isVisible()) h->exec();
    });
}
