/*
 * Hands TAna a routine that links a main window's alerts object to the internal-message screens,
 * giving it the command, the open and refresh callbacks and the new-message check. A window
 * without an alerts object is left unlinked.
 */
#include "app/IletiModulu.h"

#include "app/Ana.h"
#include "app/Bildirimler.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/messages/screens/Form_IletiDetay.h"
#include "modules/messages/screens/IletilerModulu.h"
#include "ui/framework/ModulKaydi.h"

#include <QAction>

void IletiModulunuKaydet() {
    TAna::EklentiEkle([](TAna& Ana) {
        TAna* ana = &Ana;
        TBildirimler* b = Ana.Bildirimler();
        if (!b) return;
        // The alerts object is looked up again at each activation, so the handler does nothing if
        // the window has none by then.
        TIletiDetay_Sanal::OnPencereEtkinlesti = [ana] {
            if (TBildirimler* b = ana->Bildirimler()) b->FlashKapat();
        };
        b->actGenel_Iletiler = Ana.Aksiyon(QStringLiteral("actGenel_Iletiler"));
        b->IletiAc = [](int ID) { IletiFormuAc(ID, Kitaplik::Oturum().FirmaVeritabani); };
        b->IletiPenceresiYenile = IletiPenceresiniYenile;
        b->IletilerYeniIletiKontrol = IletilerEkraninaBildir;
    });
}
