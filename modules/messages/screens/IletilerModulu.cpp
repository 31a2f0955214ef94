#include "modules/messages/screens/IletilerModulu.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/messages/screens/Form_IletiDetay.h"
#include "modules/messages/screens/Frame_Iletiler.h"
#include "ui/framework/KomutIsleyicileri.h"
#include "ui/framework/ModulKaydi.h"

#include <QAction>
#include <QApplication>

namespace {

// clang-format off
constexpr ModulKaydi::TRibbonKomutTanimi kKomutlar[] = {
    {"actGenel_Iletiler", u"İletiler", u"", u"Genel", "TIletiler", "", ModulKaydi::ktOzel},
    {"actGenel_IletiGonder", u"İleti Gönder", u"", u"Genel", "", "", ModulKaydi::ktOzel},
};
// clang-format on

} // namespace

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

void IletilerModulunuKaydet() {
    ModulKaydi::KomutlariEkle(kKomutlar);
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TIletiler>());
    using namespace KomutIsleyicileri;
    KomutIsleyicisiEkle(QStringLiteral("actGenel_IletiGonder"),
                        [](TAnaPencere&) { YeniIletiFormuAc(Kitaplik::Oturum().FirmaVeritabani); });
    KomutIsleyicisiEkle(QStringLiteral("actGenel_Iletiler"), [](TAnaPencere& Ana) {
        if (QAction* a = Ana.Aksiyon(QStringLiteral("actGenel_Iletiler"))) a->setProperty("ImageIndex", 295);
        Ana.EkranAc(QStringLiteral("TIletiler"));
    });
    // The main window's notices open and refresh the message windows and tell the screen.
    IletiIsleyicileriAyarla({
        .IletiAc = [](int ID) { IletiFormuAc(ID, Kitaplik::Oturum().FirmaVeritabani); },
        .IletiPenceresiYenile = IletiPenceresiniYenile,
        .YeniIletiKontrol = IletilerEkraninaBildir,
    });
    PencereKurulunca([](TAnaPencere& Ana) {
        TAnaPencere* ana = &Ana;
        TIletiDetay_Sanal::OnPencereEtkinlesti = [ana] { ana->BildirimFlasiniKapat(); };
    });
}
