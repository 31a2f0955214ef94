/*
 * Makes the small pieces the cheque screens share: a date turned into a list cell, an empty date
 * editor with a name, and an account group whose list button fills both of its widgets.
 */
#include "modules/cheques/screens/KambiyoAlani.h"

#include "core/db/KitaplikCari.h"
#include "platform/ui/Editors.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxDateEdit.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace KambiyoEkranlari {

Variant TarihHucresi(TDateTime T) {
    return T.isEmpty() ? Variant::null() : Variant(T.value);
}

MurvaExpress::TvxDateEdit* BosTarih(QWidget* Sahip, const char* Ad) {
    auto* e = new MurvaExpress::TvxDateEdit(Sahip);
    e->setObjectName(QLatin1String(Ad));
    e->SetDate(TDateTime());
    return e;
}

QGroupBox* CariGrubu(QWidget* Sahip, const QString& Baslik, KodGirisi::TvxKodEdit*& Kod, TcxLabel*& Unvan,
                     QString (*Etiket)(const Kitaplik::TCariKaydi&)) {
    auto* grup = new QGroupBox(Baslik, Sahip);
    auto* dikey = new QVBoxLayout(grup);
    auto* kod = Kod = new KodGirisi::TvxKodEdit(grup);
    kod->setObjectName(QStringLiteral("aCariKodu"));
    auto* unvan = Unvan = new TcxLabel(grup);
    unvan->setObjectName(QStringLiteral("aUnvan"));
    // The lambda copies the local pointers kod and unvan, because Kod and Unvan are references to
    // the caller's variables, which may be gone when the button is clicked. A selection that
    // returns false leaves code and name as they were.
    kod->Properties()->OnButtonClick = [kod, unvan, Etiket](TcxCustomEdit*, int) {
        Kitaplik::TCariKaydi k;
        if (KodGirisi::CariKoduListedenSec(kod, unvan, k)) {
            kod->SetEditValue(Variant(k.Kodu));
            unvan->SetCaption(Etiket(k));
        }
    };
    dikey->addWidget(kod);
    dikey->addWidget(unvan);
    return grup;
}

} // namespace KambiyoEkranlari
