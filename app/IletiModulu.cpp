#include "app/IletiModulu.h"

#include "app/Ana.h"
#include "app/Bildirimler.h"
#include "app/Frame_Belgelerim.h"
#include "app/Frame_Yazicilar.h"
#include "core/db/AnaVeritabani.h"
#include "modules/messages/screens/Form_IletiDetay.h"
#include "modules/messages/screens/Frame_Iletiler.h"
#include "ui/framework/ModulKaydi.h"

#include <QAction>
#include <QApplication>

bool IletiPenceresiniYenile(int ID, int OrjinalIletiID) {
    bool bulundu = false;
    for (TIletiDetay_Sanal* w : TIletiDetay_Sanal::AcikPencereler())
        if (w->Gosteriyor(ID, OrjinalIletiID)) {
            bulundu = true;
            if (!w->isActiveWindow()) QApplication::alert(w);
            w->IletiTablosuDegisti();
        }
    return bulundu;
}

void IletilerEkraninaBildir() {
    // Only a screen already made is asked; the check never makes one.
    if (auto* s = qobject_cast<TIletiler*>(FrameBul(&FrameSinifi<TIletiler>()))) s->YeniIletiKontrol();
}

void IletiModulunuKaydet() {
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TIletiler>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBelgelerim>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TYazicilar>());
    TAna::EklentiEkle([](TAna& Ana) {
        TAna* ana = &Ana;
        Ana.OzelKomutAyarla(QStringLiteral("actGenel_IletiGonder"),
                            [] { YeniIletiFormuAc(MurvaDB::AnaVeritabani); });
        Ana.OzelKomutAyarla(QStringLiteral("actGenel_Iletiler"), [ana] {
            if (QAction* a = ana->Aksiyon(QStringLiteral("actGenel_Iletiler")))
                a->setProperty("ImageIndex", 295);
            ana->EkranAc(QStringLiteral("TIletiler"));
        });
        TBildirimler* b = Ana.Bildirimler();
        if (!b) return;
        TIletiDetay_Sanal::OnPencereEtkinlesti = [ana] {
            if (TBildirimler* b = ana->Bildirimler()) b->FlashKapat();
        };
        b->actGenel_Iletiler = Ana.Aksiyon(QStringLiteral("actGenel_Iletiler"));
        b->IletiAc = [](int ID) { IletiFormuAc(ID, MurvaDB::AnaVeritabani); };
        b->IletiPenceresiYenile = IletiPenceresiniYenile;
        b->IletilerYeniIletiKontrol = IletilerEkraninaBildir;
    });
}
