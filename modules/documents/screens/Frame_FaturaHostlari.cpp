#include "modules/documents/screens/Frame_FaturaHostlari.h"

#include <QVBoxLayout>
#include <vector>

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

namespace {

// clang-format off
constexpr TFaturaHostuTanimi kHostlar[] = {
    {"TFatura_Satis", ftSatis, false},
    {"TFatura_Alis", ftAlis, false},
    {"TFatura_SatisIade", ftSatistanIade, false},
    {"TFatura_AlisIade", ftAlistanIade, false},
    {"TFatura_Gider", ftGider, false},
    {"TFatura_Gelir", ftGelir, false},
    {"TIrsaliye_Alis", ftAlisIrsaliyesi, false},
    {"TIrsaliye_Satis", ftSatisIrsaliyesi, false},
    {"TSiparis_Alinan", ftSiparisAlinan, false},
    {"TSiparis_Verilen", ftSiparisVerilen, false},
    {"TTeklif_Alinan", ftTeklifAlinan, false},
    {"TTeklif_Verilen", ftTeklifVerilen, false},
    {"TStok_SairGiris", ftSairGiris, false},
    {"TStok_SairCikis", ftSairCikis, false},
    {"TDepo_Virman", ftDepoVirman, false},
    {"TFatura_SatisPerakende", ftSatisPerakende, true},
    {"TFatura_SatisPerakendeIade", ftSatisPerakendeIade, true},
    {"TFatura_SatisDonemsel", ftSatisDonemselFat, true},
    {"TFatura_SatisIhracKayitli", ftSatisIhracKayitli, true},
    {"TFatura_AlisIhracKayitli", ftAlisIhracKayitli, true},
    {"TFatura_VerilenIskonto", ftVerilenIskonto, true},
    {"TFatura_VerilenFiyatFarki", ftVerilenFiyatFarki, true},
    {"TFatura_VerilenVadeFarki", ftVerilenVadeFarki, false},
    {"TFatura_VerilenKurFarki", ftVerilenKurFarki, true},
    {"TFatura_KonsiyeCikis", ftKonsiyeCikis, true},
    {"TFatura_AlinanIskonto", ftAlinanIskonto, true},
    {"TFatura_AlinanFiyatFarki", ftAlinanFiyatFarki, true},
    {"TFatura_AlinanVadeFarki", ftAlinanVadeFarki, true},
    {"TFatura_AlinanKurFarki", ftAlinanKurFarki, true},
    {"TFatura_KonsiyeGiris", ftKonsiyeGiris, true},
    {"TFatura_MustahsilMakbuzu", ftMustahsil, true},
    {"TFatura_GiderPusulasi", ftGiderPusulasi, true},
    {"TFatura_SerbestMeslekMakbuzu", ftSmMakbuzu, true},
    {"TFatura_HalMakbuzu", ftHalMakbuzu, false},
    {"TIrsaliye_Alim_Iade", ftAlimIadeIrsaliyesi, false},
    {"TIrsaliye_Satis_Iade", ftSatisIadeIrsaliyesi, false},
    {"TUretimRecetesi", ftUretimRecetesi, false},
};
// clang-format on

const std::vector<TFrameSinifi>& Satirlar() {
    static const std::vector<TFrameSinifi> s = [] {
        std::vector<TFrameSinifi> v;
        for (const TFaturaHostuTanimi& t : kHostlar)
            v.push_back({QString::fromLatin1(t.Ad), [t] { return new TFaturaHostu(t.Tip, t.Gomulu); }});
        return v;
    }();
    return s;
}

} // namespace

std::span<const TFaturaHostuTanimi> FaturaHostuTanimlari() {
    return kHostlar;
}

const TFrameSinifi* FaturaHostuSinifi(TFaturaFrameTipi Tip) {
    for (size_t i = 0; i < std::size(kHostlar); ++i)
        if (kHostlar[i].Tip == Tip) return &Satirlar()[i];
    return nullptr;
}

TFaturaHostu* FaturaHostuOrnegi(TFaturaFrameTipi Tip) {
    const TFrameSinifi* s = FaturaHostuSinifi(Tip);
    return s ? static_cast<TFaturaHostu*>(FrameOrnegi(s)) : nullptr;
}

void FaturaHostlariniKaydet() {
    for (const TFrameSinifi& s : Satirlar())
        FrameSinifiKaydet(s);
}
