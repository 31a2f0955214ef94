#include "modules/documents/screens/Frame_FaturaHostlari.h"

#include <QVBoxLayout>

using namespace FaturaTurleri;

TFaturaHostu::TFaturaHostu(TFaturaFrameTipi Tip, bool Gomulu, QWidget* parent)
    : TOlcekliFrame(parent), fTip(Tip) {
    if (!Gomulu) {
        Fatura = FaturaCerceveOlustur(this, Tip);
        fTipVerildi = true;
        return;
    }
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Fatura = new TFatura(this);
    l->addWidget(Fatura);
    // The registry raises this once the host is made: the set-up, then the host's kind.
    Fatura->FrameKontrol1->OnCreate = [this](QObject*) {
        Fatura->FrameKontrol1Create();
        PencereOlustu();
    };
}

void TFaturaHostu::PencereOlustu() {
    if (fTipVerildi) return;
    fTipVerildi = true;
    Fatura->SetFrameTipi(fTip);
    // The first document was prepared before the kind was known: prepare it again for this kind.
    if (Fatura->FrameKontrol1->IslemID < 1 && !Fatura->FrameKontrol1->GetModified())
        Fatura->FrameKontrol1KomutYeni();
}

void TFaturaHostu::showEvent(QShowEvent* e) {
    PencereOlustu();
    TOlcekliFrame::showEvent(e);
}

TFatura_Satis* Fatura_SatisOrnegi() {
    return static_cast<TFatura_Satis*>(FrameOrnegi(&FrameSinifi<TFatura_Satis>()));
}

TFatura_Alis* Fatura_AlisOrnegi() {
    return static_cast<TFatura_Alis*>(FrameOrnegi(&FrameSinifi<TFatura_Alis>()));
}

TFatura_SatisIade* Fatura_SatisIadeOrnegi() {
    return static_cast<TFatura_SatisIade*>(FrameOrnegi(&FrameSinifi<TFatura_SatisIade>()));
}

TFatura_AlisIade* Fatura_AlisIadeOrnegi() {
    return static_cast<TFatura_AlisIade*>(FrameOrnegi(&FrameSinifi<TFatura_AlisIade>()));
}

TFatura_Gider* Fatura_GiderOrnegi() {
    return static_cast<TFatura_Gider*>(FrameOrnegi(&FrameSinifi<TFatura_Gider>()));
}

TFatura_Gelir* Fatura_GelirOrnegi() {
    return static_cast<TFatura_Gelir*>(FrameOrnegi(&FrameSinifi<TFatura_Gelir>()));
}

TIrsaliye_Alis* Irsaliye_AlisOrnegi() {
    return static_cast<TIrsaliye_Alis*>(FrameOrnegi(&FrameSinifi<TIrsaliye_Alis>()));
}

TIrsaliye_Satis* Irsaliye_SatisOrnegi() {
    return static_cast<TIrsaliye_Satis*>(FrameOrnegi(&FrameSinifi<TIrsaliye_Satis>()));
}

TSiparis_Alinan* Siparis_AlinanOrnegi() {
    return static_cast<TSiparis_Alinan*>(FrameOrnegi(&FrameSinifi<TSiparis_Alinan>()));
}

TSiparis_Verilen* Siparis_VerilenOrnegi() {
    return static_cast<TSiparis_Verilen*>(FrameOrnegi(&FrameSinifi<TSiparis_Verilen>()));
}

TTeklif_Alinan* Teklif_AlinanOrnegi() {
    return static_cast<TTeklif_Alinan*>(FrameOrnegi(&FrameSinifi<TTeklif_Alinan>()));
}

TTeklif_Verilen* Teklif_VerilenOrnegi() {
    return static_cast<TTeklif_Verilen*>(FrameOrnegi(&FrameSinifi<TTeklif_Verilen>()));
}

TStok_SairGiris* Stok_SairGirisOrnegi() {
    return static_cast<TStok_SairGiris*>(FrameOrnegi(&FrameSinifi<TStok_SairGiris>()));
}

TStok_SairCikis* Stok_SairCikisOrnegi() {
    return static_cast<TStok_SairCikis*>(FrameOrnegi(&FrameSinifi<TStok_SairCikis>()));
}

TDepo_Virman* Depo_VirmanOrnegi() {
    return static_cast<TDepo_Virman*>(FrameOrnegi(&FrameSinifi<TDepo_Virman>()));
}

TFatura_SatisPerakende* Fatura_SatisPerakendeOrnegi() {
    return static_cast<TFatura_SatisPerakende*>(FrameOrnegi(&FrameSinifi<TFatura_SatisPerakende>()));
}

TFatura_SatisPerakendeIade* Fatura_SatisPerakendeIadeOrnegi() {
    return static_cast<TFatura_SatisPerakendeIade*>(FrameOrnegi(&FrameSinifi<TFatura_SatisPerakendeIade>()));
}

TFatura_SatisDonemsel* Fatura_SatisDonemselOrnegi() {
    return static_cast<TFatura_SatisDonemsel*>(FrameOrnegi(&FrameSinifi<TFatura_SatisDonemsel>()));
}

TFatura_SatisIhracKayitli* Fatura_SatisIhracKayitliOrnegi() {
    return static_cast<TFatura_SatisIhracKayitli*>(FrameOrnegi(&FrameSinifi<TFatura_SatisIhracKayitli>()));
}

TFatura_AlisIhracKayitli* Fatura_AlisIhracKayitliOrnegi() {
    return static_cast<TFatura_AlisIhracKayitli*>(FrameOrnegi(&FrameSinifi<TFatura_AlisIhracKayitli>()));
}

TFatura_VerilenIskonto* Fatura_VerilenIskontoOrnegi() {
    return static_cast<TFatura_VerilenIskonto*>(FrameOrnegi(&FrameSinifi<TFatura_VerilenIskonto>()));
}

TFatura_VerilenFiyatFarki* Fatura_VerilenFiyatFarkiOrnegi() {
    return static_cast<TFatura_VerilenFiyatFarki*>(FrameOrnegi(&FrameSinifi<TFatura_VerilenFiyatFarki>()));
}

TFatura_VerilenVadeFarki* Fatura_VerilenVadeFarkiOrnegi() {
    return static_cast<TFatura_VerilenVadeFarki*>(FrameOrnegi(&FrameSinifi<TFatura_VerilenVadeFarki>()));
}

TFatura_VerilenKurFarki* Fatura_VerilenKurFarkiOrnegi() {
    return static_cast<TFatura_VerilenKurFarki*>(FrameOrnegi(&FrameSinifi<TFatura_VerilenKurFarki>()));
}

TFatura_KonsiyeCikis* Fatura_KonsiyeCikisOrnegi() {
    return static_cast<TFatura_KonsiyeCikis*>(FrameOrnegi(&FrameSinifi<TFatura_KonsiyeCikis>()));
}

TFatura_AlinanIskonto* Fatura_AlinanIskontoOrnegi() {
    return static_cast<TFatura_AlinanIskonto*>(FrameOrnegi(&FrameSinifi<TFatura_AlinanIskonto>()));
}

TFatura_AlinanFiyatFarki* Fatura_AlinanFiyatFarkiOrnegi() {
    return static_cast<TFatura_AlinanFiyatFarki*>(FrameOrnegi(&FrameSinifi<TFatura_AlinanFiyatFarki>()));
}

TFatura_AlinanVadeFarki* Fatura_AlinanVadeFarkiOrnegi() {
    return static_cast<TFatura_AlinanVadeFarki*>(FrameOrnegi(&FrameSinifi<TFatura_AlinanVadeFarki>()));
}

TFatura_AlinanKurFarki* Fatura_AlinanKurFarkiOrnegi() {
    return static_cast<TFatura_AlinanKurFarki*>(FrameOrnegi(&FrameSinifi<TFatura_AlinanKurFarki>()));
}

TFatura_KonsiyeGiris* Fatura_KonsiyeGirisOrnegi() {
    return static_cast<TFatura_KonsiyeGiris*>(FrameOrnegi(&FrameSinifi<TFatura_KonsiyeGiris>()));
}

TFatura_MustahsilMakbuzu* Fatura_MustahsilMakbuzuOrnegi() {
    return static_cast<TFatura_MustahsilMakbuzu*>(FrameOrnegi(&FrameSinifi<TFatura_MustahsilMakbuzu>()));
}

TFatura_GiderPusulasi* Fatura_GiderPusulasiOrnegi() {
    return static_cast<TFatura_GiderPusulasi*>(FrameOrnegi(&FrameSinifi<TFatura_GiderPusulasi>()));
}

TFatura_SerbestMeslekMakbuzu* Fatura_SerbestMeslekMakbuzuOrnegi() {
    return static_cast<TFatura_SerbestMeslekMakbuzu*>(
        FrameOrnegi(&FrameSinifi<TFatura_SerbestMeslekMakbuzu>()));
}

TFatura_HalMakbuzu* Fatura_HalMakbuzuOrnegi() {
    return static_cast<TFatura_HalMakbuzu*>(FrameOrnegi(&FrameSinifi<TFatura_HalMakbuzu>()));
}

TIrsaliye_Alim_Iade* Irsaliye_Alim_IadeOrnegi() {
    return static_cast<TIrsaliye_Alim_Iade*>(FrameOrnegi(&FrameSinifi<TIrsaliye_Alim_Iade>()));
}

TIrsaliye_Satis_Iade* Irsaliye_Satis_IadeOrnegi() {
    return static_cast<TIrsaliye_Satis_Iade*>(FrameOrnegi(&FrameSinifi<TIrsaliye_Satis_Iade>()));
}

TUretimRecetesi* UretimRecetesiOrnegi() {
    return static_cast<TUretimRecetesi*>(FrameOrnegi(&FrameSinifi<TUretimRecetesi>()));
}

void FaturaHostlariniKaydet() {
    FrameSinifiKaydet(FrameSinifi<TFatura_Satis>());
    FrameSinifiKaydet(FrameSinifi<TFatura_Alis>());
    FrameSinifiKaydet(FrameSinifi<TFatura_SatisIade>());
    FrameSinifiKaydet(FrameSinifi<TFatura_AlisIade>());
    FrameSinifiKaydet(FrameSinifi<TFatura_Gider>());
    FrameSinifiKaydet(FrameSinifi<TFatura_Gelir>());
    FrameSinifiKaydet(FrameSinifi<TIrsaliye_Alis>());
    FrameSinifiKaydet(FrameSinifi<TIrsaliye_Satis>());
    FrameSinifiKaydet(FrameSinifi<TSiparis_Alinan>());
    FrameSinifiKaydet(FrameSinifi<TSiparis_Verilen>());
    FrameSinifiKaydet(FrameSinifi<TTeklif_Alinan>());
    FrameSinifiKaydet(FrameSinifi<TTeklif_Verilen>());
    FrameSinifiKaydet(FrameSinifi<TStok_SairGiris>());
    FrameSinifiKaydet(FrameSinifi<TStok_SairCikis>());
    FrameSinifiKaydet(FrameSinifi<TDepo_Virman>());
    FrameSinifiKaydet(FrameSinifi<TFatura_SatisPerakende>());
    FrameSinifiKaydet(FrameSinifi<TFatura_SatisPerakendeIade>());
    FrameSinifiKaydet(FrameSinifi<TFatura_SatisDonemsel>());
    FrameSinifiKaydet(FrameSinifi<TFatura_SatisIhracKayitli>());
    FrameSinifiKaydet(FrameSinifi<TFatura_VerilenIskonto>());
    FrameSinifiKaydet(FrameSinifi<TFatura_VerilenFiyatFarki>());
    FrameSinifiKaydet(FrameSinifi<TFatura_VerilenVadeFarki>());
    FrameSinifiKaydet(FrameSinifi<TFatura_VerilenKurFarki>());
    FrameSinifiKaydet(FrameSinifi<TFatura_KonsiyeCikis>());
    FrameSinifiKaydet(FrameSinifi<TFatura_AlisIhracKayitli>());
    FrameSinifiKaydet(FrameSinifi<TFatura_AlinanIskonto>());
    FrameSinifiKaydet(FrameSinifi<TFatura_AlinanFiyatFarki>());
    FrameSinifiKaydet(FrameSinifi<TFatura_AlinanVadeFarki>());
    FrameSinifiKaydet(FrameSinifi<TFatura_AlinanKurFarki>());
    FrameSinifiKaydet(FrameSinifi<TFatura_KonsiyeGiris>());
    FrameSinifiKaydet(FrameSinifi<TFatura_MustahsilMakbuzu>());
    FrameSinifiKaydet(FrameSinifi<TFatura_GiderPusulasi>());
    FrameSinifiKaydet(FrameSinifi<TFatura_SerbestMeslekMakbuzu>());
    FrameSinifiKaydet(FrameSinifi<TFatura_HalMakbuzu>());
    FrameSinifiKaydet(FrameSinifi<TIrsaliye_Alim_Iade>());
    FrameSinifiKaydet(FrameSinifi<TIrsaliye_Satis_Iade>());
    FrameSinifiKaydet(FrameSinifi<TUretimRecetesi>());
}
