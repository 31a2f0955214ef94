// The document lists' screens, registered by class name for the main window's commands and for
// the screens that open them.
#include "modules/documents/screens/BelgeListeEkranlari.h"
#include "modules/documents/screens/BelgeListeSiparis.h"
#include "ui/framework/MurvaFrames.h"

void BelgeListeleriniKaydet() {
    // The lists of one kind of document are rows; each goes by its own name.
    for (const TIslemListesiTanimi& t : IslemListesiTanimlari())
        FrameSinifiKaydet(*IslemListesiSinifi(QString::fromLatin1(t.Ad)));
    for (const TIslemDetayliTanimi& t : IslemDetayliTanimlari())
        FrameSinifiKaydet(*IslemListesiSinifi(QString::fromLatin1(t.Ad)));
    for (const TFrameSinifi& s : FaturaListesiSatirlari())
        FrameSinifiKaydet(s);
    FrameSinifiKaydet(FrameSinifi<TSiparis_Alinan_Liste>());
    FrameSinifiKaydet(FrameSinifi<TSiparis_Verilen_Liste>());
    FrameSinifiKaydet(FrameSinifi<TTeklif_Alinan_Liste>());
    FrameSinifiKaydet(FrameSinifi<TTeklif_Verilen_Liste>());
    FrameSinifiKaydet(FrameSinifi<TIrsaliye_Liste_Satis>());
    FrameSinifiKaydet(FrameSinifi<TIrsaliye_Liste_Alis>());
    FrameSinifiKaydet(FrameSinifi<TSevkiyat_Listesi>());
    FrameSinifiKaydet(FrameSinifi<TSevkiyat_Listesi_Ozet>());
    FrameSinifiKaydet(FrameSinifi<TSiparis_Alinan_Detayli_Liste>());
    FrameSinifiKaydet(FrameSinifi<TVerilen_Siparis_Liste_Detayli>());
    FrameSinifiKaydet(FrameSinifi<TSiparis_AlinanOzet>());
    FrameSinifiKaydet(FrameSinifi<TVerilen_Siparis_Ozet>());
}
