/*
 * Registers an extension that equips the main window with its update and about commands and with
 * the internet tab's start address. The ways to the update screen meet in GuncellemeCalistir: the
 * update action calls it with 0 and gets a modal dialog, while another value puts the screen
 * inside the application menu's page, provided the window has that page. Without internet access
 * the call ends at once and shows nothing.
 */
#include "app/AracModulu.h"

#include "app/Ana.h"
#include "app/Form_YazilimGuncelleme.h"
#include "app/Frame_Internet_Sekmesi.h"
#include "app/start/VersiyonKontrolUnit.h"
#include "platform/ui/Backstage.h"
#include "ui/framework/ModulKaydi.h"

#include <QPointer>
#include <QVBoxLayout>

void AracModulunuKaydet() {
    TAna::EklentiEkle([](TAna& Ana) {
        TAna* ana = &Ana;
        if (Ana.Ortam().Ayarlar)
            TInternet_Sekmesi::VarsayilanAcilisAdresiAyarla(InternetAcilisAdresiOku(*Ana.Ortam().Ayarlar));
        // The update dialog: inside the application menu's update page, or as a modal dialog.
        Ana.GuncellemeCalistir = [ana](int UygulamaMenusunden) {
            // One embedded copy serves the later calls. The QPointer turns null when the page
            // deletes its child, so the next call builds a new one instead of using a dead
            // pointer.
            static QPointer<TYazilimGuncelleme_Sanal> ornek;
            if (!TYazilimGuncelleme_Sanal::InternetErisimiVar()) return;
            // The setup runs on its own: the program gives way to it.
            const auto sonlandir = [ana] {
                ana->hide();
                ana->ProgramiKapat();
            };
            const TGuncellemeAyarlari ayarlar =
                ana->Ortam().Ayarlar ? GuncellemeAyarlariniOku(*ana->Ortam().Ayarlar) : TGuncellemeAyarlari();
            if (UygulamaMenusunden && ana->bstabGuncelle()) {
                QWidget* sayfa = ana->bstabGuncelle();
                if (!ornek) {
                    ornek = new TYazilimGuncelleme_Sanal(ayarlar, sayfa);
                    ornek->setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
                    ornek->ProgramiSonlandir = sonlandir;
                    ornek->UygulamaMenusunuKapat = [ana] {
                        if (ana->UygulamaMenusu() && ana->UygulamaMenusu()->IsShowing())
                            ana->UygulamaMenusu()->Close();
                    };
                    // A page without a layout gets one here, so that the embedded dialog fills the
                    // page and follows its size.
                    auto* lay = qobject_cast<QVBoxLayout*>(sayfa->layout());
                    if (!lay) lay = new QVBoxLayout(sayfa);
                    lay->addWidget(ornek);
                }
                ornek->GuncellemeListesiniDoldur();
                ornek->setVisible(true);
                return;
            }
            TYazilimGuncelleme_Sanal d(ayarlar, ana);
            d.ProgramiSonlandir = sonlandir;
            YazilimGuncellemeModalGoster(d);
        };
        Ana.OzelKomutAyarla(QStringLiteral("actGenel_YazilimGuncelleme"),
                            [ana] { ana->GuncellemeCalistir(0); });
        Ana.OzelKomutAyarla(QStringLiteral("actGenel_Hakkinda"),
                            [ana] { VersiyonKontrolUnit::HakkindaGoster(ana); });
    });
}
