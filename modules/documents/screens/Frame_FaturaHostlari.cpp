/*
 * Builds one screen per document kind from a constant table and turns that table into rows for the
 * screen registry. A row pairs a screen name with a closure that makes the host, so filling the
 * registry builds no widget. A lookup by kind finds the index in the table and takes the row at
 * the same index, which ties the two orders together. An embedded host learns its kind later than
 * its frame is made, through the frame's create event or the first show, whichever comes first,
 * and a flag lets that happen once.
 */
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
    // A factory host has the flag set from its constructor and stops here. It is raised before the
    // steps below, so a call nested in them returns too.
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
// The kinds with a host of their own, each under the screen name the documents engine gives it.
constexpr TFaturaHostuTanimi kHostlar[] = {
    {ftSatis, false},
    {ftAlis, false},
    {ftSatistanIade, false},
    {ftAlistanIade, false},
    {ftGider, false},
    {ftGelir, false},
    {ftAlisIrsaliyesi, false},
    {ftSatisIrsaliyesi, false},
    {ftSiparisAlinan, false},
    {ftSiparisVerilen, false},
    {ftTeklifAlinan, false},
    {ftTeklifVerilen, false},
    {ftSairGiris, false},
    {ftSairCikis, false},
    {ftDepoVirman, false},
    {ftSatisPerakende, true},
    {ftSatisPerakendeIade, true},
    {ftSatisDonemselFat, true},
    {ftSatisIhracKayitli, true},
    {ftAlisIhracKayitli, true},
    {ftVerilenIskonto, true},
    {ftVerilenFiyatFarki, true},
    {ftVerilenVadeFarki, false},
    {ftVerilenKurFarki, true},
    {ftKonsiyeCikis, true},
    {ftAlinanIskonto, true},
    {ftAlinanFiyatFarki, true},
    {ftAlinanVadeFarki, true},
    {ftAlinanKurFarki, true},
    {ftKonsiyeGiris, true},
    {ftMustahsil, true},
    {ftGiderPusulasi, true},
    {ftSmMakbuzu, true},
    {ftHalMakbuzu, false},
    {ftAlimIadeIrsaliyesi, false},
    {ftSatisIadeIrsaliyesi, false},
    {ftUretimRecetesi, false},
};
// clang-format on

const std::vector<TFrameSinifi>& Satirlar() {
    // Built on the first call and kept until the program ends, so the row addresses handed out
    // below stay valid as long as the vector is not changed.
    static const std::vector<TFrameSinifi> s = [] {
        std::vector<TFrameSinifi> v;
        for (const TFaturaHostuTanimi& t : kHostlar)
            v.push_back({HostEkranAdi(t.Tip), [t] { return new TFaturaHostu(t.Tip, t.Gomulu); }});
        return v;
    }();
    return s;
}

} // namespace

std::span<const TFaturaHostuTanimi> FaturaHostuTanimlari() {
    return kHostlar;
}

const TFrameSinifi* FaturaHostuSinifi(TFaturaFrameTipi Tip) {
    // Row i was made from kHostlar[i]: ftAlis, at index 1, gives row 1.
    for (size_t i = 0; i < std::size(kHostlar); ++i)
        if (kHostlar[i].Tip == Tip) return &Satirlar()[i];
    return nullptr;
}

TFaturaHostu* FaturaHostuOrnegi(TFaturaFrameTipi Tip) {
    const TFrameSinifi* s = FaturaHostuSinifi(Tip);
    // The downcast rests on the row's closure, which makes nothing but a TFaturaHostu.
    return s ? static_cast<TFaturaHostu*>(FrameOrnegi(s)) : nullptr;
}

void FaturaHostlariniKaydet() {
    for (const TFrameSinifi& s : Satirlar())
        FrameSinifiKaydet(s);
}
