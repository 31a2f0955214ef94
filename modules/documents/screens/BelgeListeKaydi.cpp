// The document lists' screens, registered by class name for the main window's commands and for
// the screens that open them.
#include "modules/documents/screens/BelgeListeEkranlari.h"
#include "modules/documents/screens/BelgeListeSiparis.h"
#include "ui/framework/MurvaFrames.h"

void BelgeListeleriniKaydet() {
    FrameSinifiKaydet(FrameSinifi<TBazIslemListe_SatisFaturalari>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemListe_AlisFaturasi>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemListe_SatisIadeFaturalari>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemListe_AlisIadeleri>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemListe_AlacakDekontu>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemListe_BorcDekontu>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemListe_CariHareket>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemListe_CariVirman>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemListe_CariNakitTahsilat>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemListe_CariNakitOdeme>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemListe_CariDovizDegerleme>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemListe_TaksitTahsilatlari>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemDetayli_AlisFaturasi>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemDetayli_SatisFaturalari>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemDetayli_SatisIadeFaturasi>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemDetayli_AlisIadeleri>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemDetayli_SatisIrsaliyeleri>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemdetayli_AlisIrsaliyeleri>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemDetayli_AlisIadeIrsaliyeleri>());
    FrameSinifiKaydet(FrameSinifi<TBazIslemDetayli_SatistanIadeIrsaliyeleri>());
    FrameSinifiKaydet(FrameSinifi<TFatura_GelirListe>());
    FrameSinifiKaydet(FrameSinifi<TFatura_GiderListe>());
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
