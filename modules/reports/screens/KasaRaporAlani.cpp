/*
 * Pairs a code editor with a name label and keeps the record of the last box that could be read.
 * Leaving the editor with a code in it, or picking one, ends in Coz, while OnDegisti follows
 * changes of the editor's value, resolved or not.
 */
#include "modules/reports/screens/KasaRaporAlani.h"

#include "platform/ui/Editors.h"
#include "ui/framework/KodGirisi.h"

#include <QHBoxLayout>

namespace KasaRaporAlani {

TKasaAlani::TKasaAlani(QWidget* Parent) : QWidget(Parent) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    aKasa = new KodGirisi::TvxKodEdit(this);
    aKasa->setObjectName(QStringLiteral("aKasa"));
    aKasa->setMinimumWidth(120);
    aKasaAdi = new TcxLabel(this);
    aKasaAdi->setObjectName(QStringLiteral("aKasaAdi"));
    aKasaAdi->setMinimumWidth(220);
    l->addWidget(aKasa);
    l->addWidget(aKasaAdi, 1);
    aKasa->OnExit = [this](KodGirisi::TvxKodEdit*) {
        if (Kod().isEmpty()) {
            aKasa->SetEditValue(Variant(QString()));
            aKasaAdi->SetCaption(QString());
            return;
        }
        KodGirisi::KasaKoduKontrolEt(aKasa, aKasaAdi, KasaKaydi);
        Coz();
    };
    aKasa->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::KasaKoduListedenSec(aKasa, aKasaAdi, KasaKaydi);
        Coz();
        aKasa->setFocus();
    };
    connect(aKasa, &TcxCustomEdit::editValueChanged, this, [this] {
        if (OnDegisti) OnDegisti();
    });
}

QString TKasaAlani::Kod() const {
    return aKasa->EditText().trimmed();
}

void TKasaAlani::KodYaz(const QString& Kod) {
    // Setting the value alone does not resolve it, so the exit handler is run by hand, as if the
    // user had left the field.
    aKasa->SetEditValue(Variant(Kod));
    if (aKasa->OnExit) aKasa->OnExit(aKasa);
}

void TKasaAlani::Coz() {
    // Reads into a local record first, so a failed read keeps the former KasaKaydi, as an empty
    // code does.
    Kitaplik::TKasaKaydi k;
    if (!Kod().isEmpty() && Kitaplik::KasaKaydiOku(Variant(Kod()), 0, k)) KasaKaydi = k;
}

} // namespace KasaRaporAlani
