/*
 * Swaps stored documents for new ones inside one write transaction. The order matters: queue
 * places for the documents to remove are taken first, then the transaction opens, OnAdim may still
 * change the lists, the old documents go, and the new ones are numbered and written. The ids reach
 * the caller's headers during the loop, but its lines only after the commit.
 */
#include "modules/stock/belgeler/StokBelgeKaydi.h"

#include "core/schema/SayacServisi.h"
#include "modules/common/LogYazici.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeYazici.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Transaction.h"

namespace StokBelgeKaydi {

using namespace OrtakIslemler;

std::vector<int> Kaydet(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, IYevmiyeServisi* Yevmiye,
                        TTopluKayit& Kayit) {
    TBelgeZinciri zincir(Db, Sayac, Yevmiye);
    // Another workstation saving or deleting one of the removed documents goes first.
    TKayitSirasi sira(Db, zincir.BeklemeSuresiMs);
    for (int id : Kayit.Silinecekler)
        if (id > 0) sira.BelgeSirasiAl(id);
    std::vector<int> idler;
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, KayitIslemiParametreleri(zincir.BeklemeSuresiMs));
    if (Kayit.OnAdim) Kayit.OnAdim(yazma.Tr, Kayit);
    for (int id : Kayit.Silinecekler) {
        if (id < 1) continue;
        TIslemListesiKaydi eski;
        // The header is read before the delete because the history row is built from it. An id
        // with no stored header still has its records deleted but gets no history row.
        const bool vardi = IslemListesiKaydiniOku(Db, &yazma.Tr, id, eski);
        zincir.BelgeKayitlariniSil(yazma.Tr, id);
        if (vardi)
            LogYaz(Db, yazma.Tr, ltSilindi, uint8_t(eski.ISLEM_KODU), eski.ACIKLAMA, id, eski.TARIH,
                   eski.BELGE_NO, eski.TUTAR);
    }
    const TKayitOlusturmaBilgisi simdi = KayitOlusturmaBilgisiAl(Db, 0);
    TBelgeYazici yazici(Db, yazma.Tr);
    for (TBelgeKaydi& b : Kayit.Belgeler) {
        const int id = Sayac.Yeni_Islem_ID();
        TIslemListesiKaydi baslik = b.Baslik;
        // A document that brings its own creation user or time keeps it in the ILK_ fields. Only
        // when both are empty does it count as created now. The SON_ fields take the present stamp
        // either way.
        const TKayitOlusturmaBilgisi olusturma =
            b.Olusturma.KullaniciKodu.isEmpty() && b.Olusturma.Zaman.isEmpty() ? simdi : b.Olusturma;
        baslik.ISLEM_ID = id;
        baslik.ILK_OLUSTURMA = olusturma.Zaman;
        baslik.ILK_OLUSTURMA_KULNO = olusturma.KullaniciKodu;
        baslik.SON_OLUSTURMA = simdi.Zaman;
        baslik.SON_OLUSTURMA_KULNO = simdi.KullaniciKodu;
        yazici.YeniKayit(yazma.Tr);
        yazici.IslemListesiKaydiniYaz(baslik);
        for (TIslemKaydi satir : b.Satirlar) {
            satir.ISLEM_ID = id;
            yazici.IslemKaydiniYaz(satir);
        }
        yazici.LogYaz(ltKayit, uint8_t(baslik.ISLEM_KODU), b.LogAciklama, id, baslik.TARIH, baslik.BELGE_NO,
                      baslik.TUTAR);
        if (Yevmiye) Yevmiye->BelgeEntegrasyonuYap(Db, yazma.Tr, id);
        b.Baslik = baslik;
        idler.push_back(id);
    }
    yazma.Onayla();
    sira.Birak();
    // idler runs parallel to Belgeler because each document pushed exactly one id.
    for (size_t i = 0; i < Kayit.Belgeler.size(); ++i)
        for (TIslemKaydi& s : Kayit.Belgeler[i].Satirlar)
            s.ISLEM_ID = idler[i];
    return idler;
}

} // namespace StokBelgeKaydi
