#pragma once
// What the record routines need of the screens beyond the library's screen interface
// (KitaplikEkranArayuzu.h, which carries the message box, busy cursor, progress and result pop-up):
// the form helpers and the print preview's mail recipients. The screen framework installs its implementation
// at start-up (KayitIslemleriArayuzunuAyarla); tests install fakes. Unset, the routines use a silent
// stand-in.
#include "core/lib/KitaplikEkranArayuzu.h"

#include <QList>

class QObject;

namespace Kitaplik {
struct TPostaAlicisi;
}

namespace MurvaDB {

// The message box, busy cursor, progress bar and result pop-up are the library's screen interface.
using Kitaplik::TMesajDugmeleri;
using Kitaplik::TMesajDugmesi;
using Kitaplik::TMesajResmi;
using Kitaplik::VarsayilanDugme;
using enum Kitaplik::TMesajResmi;
using enum Kitaplik::TMesajDugmesi;

class TKayitIslemleriArayuzu {
public:
    virtual ~TKayitIslemleriArayuzu() = default;

    // Clears every editor of the form; shows the form modally.
    virtual void FormuTemizle(QObject* Form) = 0;
    virtual void FormuModalGoster(QObject* Form) = 0;
    // Posts the value being typed in the focused date or money editor.
    virtual void AktifEditoruKaydet() = 0;
    // The print preview, while it exists, takes these as its mail recipients (an empty list clears
    // them); without a preview nothing happens.
    virtual void OnizlemePostaAlicilariniAyarla(const QList<Kitaplik::TPostaAlicisi>& /*Alicilar*/) {}
};

// Not owned; nullptr restores the silent stand-in.
void KayitIslemleriArayuzunuAyarla(TKayitIslemleriArayuzu* Arayuz);
TKayitIslemleriArayuzu& KayitIslemleriArayuzu();

} // namespace MurvaDB
