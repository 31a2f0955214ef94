#include "ui/framework/EkranOgeleri.h"

#include "core/lib/Donusumler.h"
#include "core/lib/OzelKodBasliklari.h"
#include "core/lib/ProgramAyarlari.h"
#include "platform/ui/LayoutControl.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaFrames.h"

#include <typeinfo>

namespace EkranOgeleri {

namespace {

QWidget* Hedef(QWidget* Kap) {
    if (Kap) return Kap;
    TFrameKontrol* k = AktifFrameKontrol();
    return k ? k->Ekran() : nullptr;
}

// Whether the object belongs to the container itself, not to a screen frame embedded in it.
bool KendiBileseni(const QObject* o, const QWidget* Kap) {
    for (const QObject* p = o->parent(); p; p = p->parent()) {
        if (p == Kap) return true;
        if (qobject_cast<const TOlcekliFrame*>(p)) return false;
    }
    return false;
}

} // namespace

void OzelKodBasliklariniAyarla(QWidget* Kap) {
    QWidget* kap = Hedef(Kap);
    ProgramAyarlari::TAyarKaynagi* ayarlar = ProgramAyarlari::AyarKaynagi();
    if (!kap || !ayarlar) return;
    if (!ayarlar->Acik()) ayarlar->Ac();
    const auto ayar = [ayarlar](const QString& Alan) {
        return Donusumler::VarMetin(ayarlar->AlanDegeri(Alan));
    };
    const QList<TdxCustomLayoutItem*> ogeler = kap->findChildren<TdxCustomLayoutItem*>();
    for (TdxCustomLayoutItem* oge : ogeler) {
        if (!KendiBileseni(oge, kap)) continue;
        const auto kural = OzelKodBasliklari::OgeKurali(oge->Name());
        if (!kural) continue;
        const auto s = OzelKodBasliklari::KuraliUygula(*kural, ayar);
        if (s.Baslik) oge->SetCaption(*s.Baslik);
        if (s.Gorunur) oge->SetVisible(*s.Gorunur);
    }
}

void ButonEditleriYenile(QWidget* Kap) {
    QWidget* kap = Hedef(Kap);
    if (!kap) return;
    const QList<KodGirisi::TvxKodEdit*> editorler = kap->findChildren<KodGirisi::TvxKodEdit*>();
    for (KodGirisi::TvxKodEdit* e : editorler)
        if (typeid(*e) == typeid(KodGirisi::TvxKodEdit)) KodGirisi::CikisIsleminiCalistir(e);
}

} // namespace EkranOgeleri
