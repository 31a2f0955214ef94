#include "ui/framework/BelgeEkranYardimcilari.h"

#include "core/lib/Donusumler.h"
#include "core/lib/ProgramAyarlari.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/LayoutControl.h"
#include "ui/framework/MurvaFrames.h"

namespace BelgeEkranYardimcilari {

OrtakBelgeIslemleri::TKayitDurumu KayitDurumu(const TFrameKontrol* Kontrol) {
    if (!Kontrol) return {};
    return {Kontrol->IslemID, Kontrol->GetModified()};
}

bool DegisiklikKayitsizUyari() {
    return OrtakBelgeIslemleri::DegisiklikKayitsizUyari(KayitDurumu(AktifFrameKontrol()));
}

bool EskiKayitDegisiyorUyari() {
    return OrtakBelgeIslemleri::EskiKayitDegisiyorUyari(KayitDurumu(AktifFrameKontrol()));
}

bool YazdirmaKontrol(const TFrameKontrol* Kontrol) {
    return OrtakBelgeIslemleri::YazdirmaKontrol(KayitDurumu(Kontrol));
}

bool SilmeKontrol(const TFrameKontrol* Kontrol) {
    return OrtakBelgeIslemleri::SilmeKontrol(KayitDurumu(Kontrol));
}

void SatirNoGetir(const TcxGridColumn* Sutun, int KayitIndex, QString& Metin) {
    Metin.clear();
    const TcxGridTableView* v = Sutun ? Sutun->GridView() : nullptr;
    if (!v) return;
    for (int i = 0; i < v->FilteredRecordCount(); ++i)
        if (v->FilteredRecordIndex(i) == KayitIndex) {
            Metin = OrtakBelgeIslemleri::SatirNoMetni(i);
            return;
        }
}

void SatirNoMetni(const TcxGridColumn*, int Index, QString& Metin) {
    Metin = OrtakBelgeIslemleri::SatirNoMetni(Index);
}

void KayitSiniriIpucu(TdxCustomLayoutItem* Oge) {
    if (!Oge) return;
    Variant v;
    if (ProgramAyarlari::AyarKaynagi()) AyarDegeriOku(77, v);
    const QString metin = OrtakBelgeIslemleri::KayitSiniriMetni(Donusumler::VarTamsayi(v));
    Oge->SetCaption(metin);
    Oge->SetVisible(!metin.isEmpty());
}

void BosGridIslemi1(const QString&, TcxGridTableView*) {}
void BosGridIslemi2(const QString&, TcxGridTableView*) {}

} // namespace BelgeEkranYardimcilari
