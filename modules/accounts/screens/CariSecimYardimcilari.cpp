/*
 * Picks or checks an account code for an editor and its title label. Both paths share one account
 * list searched with the editor's text: the button opens it at once, while the validation first
 * looks the text up in the firm database and opens the list when nothing is found there.
 */
#include "modules/accounts/screens/CariSecimYardimcilari.h"

#include "core/db/KitaplikCari.h"
#include "modules/accounts/CariRaporlari.h"
#include "platform/ui/Editors.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/RaporCercevesi.h"

namespace CariSecimYardimcilari {

namespace {

// The list with the text as the search; the chosen code, empty when cancelled.
QString ListedenSec(const QString& Arama) {
    KodGirisi::TSecimIstegi istek;
    istek.Tur = KodGirisi::slCari;
    istek.AramaMetni = Arama;
    QString kod;
    return KodGirisi::SecimListesiAc(istek, kod) ? kod : QString();
}

} // namespace

void CariKoduSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket) {
    if (!Editor) return;
    const QString kod = ListedenSec(Editor->EditText());
    if (kod.isEmpty()) return;
    Editor->SetEditValue(Variant(kod));
    if (Etiket) Etiket->SetCaption(Kitaplik::CariUnvaniOku(kod).trimmed());
}

void CariKoduDogrula(Variant& DisplayValue, QString& ErrorText, bool& Error, TcxLabel* Etiket) {
    const QString metin = DisplayValue.isNull() ? QString() : DisplayValue.toString().trimmed();
    if (metin.isEmpty()) {
        if (Etiket) Etiket->SetCaption(QString());
        return;
    }
    QString kod, unvan;
    if (CariRaporlari::CariKoduAra(RaporCercevesi::Veritabani(), metin, kod, unvan)) {
        // With a label the typed text is replaced by the code found; without one the entry is
        // accepted as it was typed.
        if (Etiket) {
            DisplayValue = Variant(kod);
            Etiket->SetCaption(unvan);
        }
        return;
    }
    kod = ListedenSec(metin);
    if (kod.isEmpty()) {
        Error = true;
        ErrorText.clear();
        return;
    }
    DisplayValue = Variant(kod);
    if (Etiket) Etiket->SetCaption(Kitaplik::CariUnvaniOku(kod).trimmed());
}

} // namespace CariSecimYardimcilari
