/*
 * Narrows, searches and fills the lists behind the lookups, and keeps typing alive while a list is
 * open. Typed text becomes a find query, the row search compares upper-cased cell texts, and a
 * memory table is filled only when its state and fill type call for it. Keys pressed in the list
 * go back to the line edit, whose edit signal can start the next narrowing.
 */
#include "ui/framework/VxLookupArama.h"

#include "core/lib/Donusumler.h"
#include "platform/data/MemData.h"
#include "platform/ui/EditLookup.h"
#include "ui/framework/MurvaExpress.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace MurvaExpress {

void TvxListeSuzgeci::Ayarla(const QString& YazilanMetin, bool ParaDahil) {
    if (YazilanMetin.isEmpty()) {
        Temizle();
        // Temizle resets the query alone; without this line AramaMetni would still return the
        // previous text.
        fMetin.clear();
        return;
    }
    fMetin = AramaMetniHazirla(YazilanMetin, ParaDahil);
    fSorgu = TFindPanelQuery(fMetin, true);
}

int TurkceMetinleKayitBul(int KayitSayisi, int SutunSayisi, const std::function<QString(int, int)>& Metin,
                          const QString& Aranan, int GosterilenKayitSayisi) {
    const QString aranan = Donusumler::BuyukHarfTR(Aranan);
    for (int r = 0; r < KayitSayisi; ++r)
        for (int c = 0; c < SutunSayisi; ++c)
            if (Donusumler::BuyukHarfTR(Metin(r, c)) == aranan) return r;
    return GosterilenKayitSayisi == 0 ? -1 : 0;
}

bool ListeyiGerekirseDoldur(TDataSet* Liste, bool SadeceBossa, TMemDataListeBaglantisi* Haric) {
    auto* t = dynamic_cast<TvxMemData*>(Liste);
    if (!t || t->Dolduruluyor()) return false;
    const bool bos = !t->Active() || t->RecordCount() == 0;
    // An always-fill table holding 50 rows is due here, yet with SadeceBossa the next line drops
    // it because bos is false.
    bool gerekli = t->DoldurmaTipi == mtdtHerZamanDoldur || bos;
    if (SadeceBossa) gerekli = gerekli && bos;
    if (!gerekli) return false;
    t->Doldur(false, Haric);
    return true;
}

void LookupVarsayilanlari(TcxCustomLookupEditProperties& p) {
    p.ImmediatePost = true;
    p.IncrementalSearch = false;
    p.IncrementalFiltering = false;
    p.ValidationOptions.RaiseException = false;
    p.ValidationOptions.ShowErrorIcon = true;
    p.DropDownListStyle = lsEditList;
}

namespace {
class TTusYonlendirici : public QObject {
public:
    TTusYonlendirici(QObject* parent, QLineEdit* hedef) : QObject(parent), fHedef(hedef) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !fHedef) return QObject::eventFilter(o, e);
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        const bool yazilir = t.size() == 1 && t[0].isPrint() && !(k->modifiers() & Qt::ControlModifier);
        // Backspace carries no printable text, so it is recognised by its key code; arrows, Enter
        // and Ctrl combinations stay with the list.
        if (!yazilir && k->key() != Qt::Key_Backspace) return QObject::eventFilter(o, e);
        QKeyEvent kopya(e->type(), k->key(), k->modifiers(), k->text());
        QCoreApplication::sendEvent(fHedef, &kopya);
        return true;
    }

private:
    QPointer<QLineEdit> fHedef;
};
} // namespace

void TuslariMetneYonlendir(QWidget* Liste, QLineEdit* Metin) {
    // The list is the filter's parent, so both are destroyed together.
    Liste->installEventFilter(new TTusYonlendirici(Liste, Metin));
}

} // namespace MurvaExpress
