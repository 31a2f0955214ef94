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
    for (const TFrameSinifi& s : SonrakiAsamaListeleri())
        FrameSinifiKaydet(s);
}
