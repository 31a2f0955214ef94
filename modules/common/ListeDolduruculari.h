#pragma once
// Pick lists and captions that many screens share: the special-code column captions of list
// grids, the ÖTV, VAT-withholding and language picture lists, the caption of an other-language
// field, and the kind of each chart-of-accounts code. The editors and grids are the screens'; the
// fillers reach them through the small interfaces below, which the screen kit implements.
#include "platform/types/Variant.h"

#include <QString>

class TMemData;

namespace OrtakIslemler {

// A picture-combo editor's items.
class IResimliListe {
public:
    virtual ~IResimliListe() = default;
    virtual void OgeleriTemizle() = 0;
    // Resim: the picture's index in the editor's picture list, -1 for none.
    virtual void OgeEkle(const Variant& Deger, const QString& Aciklama, int Resim = -1) = 0;
    // The editor shows the program's flag pictures (the languages' list).
    virtual void BayrakResimleriniKullan() {}
};

// A layout item of an other-language field.
class IDilBasligi {
public:
    virtual ~IDilBasligi() = default;
    virtual void BaslikAyarla(const QString& Baslik) = 0;
    // The flag's picture index, -1 for none.
    virtual void BayrakAyarla(int Resim) = 0;
};

// A list grid's table view: its name, and the columns named after it.
class ITabloGorunumu {
public:
    virtual ~ITabloGorunumu() = default;
    virtual QString Ad() const = 0;
    // Sets the caption of the column of that name; false when the view has none.
    virtual bool SutunBasligiAyarla(const QString& SutunAdi, const QString& Baslik) = 0;
};

// The captions of the view's special columns (the view's name followed by OZEL_KOD, OZEL_KOD2 …
// OZEL_KOD10, TAKIP_KODU, OZELTARIH1 …, OZELTUTAR1 …) from the settings that name them; the
// description columns (…OZEL_KOD01_ADI …) get the same caption followed by " Açıklama".
void OzelKodSutunBasliklari(ITabloGorunumu& Gorunum);

void OtvListeleriniDoldur(IResimliListe* Liste);
void TevkifatListesiDoldur(IResimliListe* Liste);
// "Yok" (0), then the languages of Diller (Kod, DilAdi, Resim) in its order.
void DilListesiDoldur(IResimliListe* Liste, TMemData& Diller);
// The language's name and flag; "Diğer Dil " and no flag for a code of 0 or less or one not in
// Diller.
void DilBasliklariniAyarla(IDilBasligi* Oge, int DilKodu, TMemData& Diller);
// The same on the shared module's language table (Ortak must exist).
void DilListesiDoldur(IResimliListe* Liste);
void DilBasliklariniAyarla(IDilBasligi* Oge, int DilKodu);

// HesapTuru of a chart-of-accounts code from the next code in code order (empty after the last):
// 0 class or group, 1 main account, 2 intermediate account, 3 posting account.
int HesapPlaniTuru(const QString& Kod, const QString& SonrakiKod);

} // namespace OrtakIslemler
