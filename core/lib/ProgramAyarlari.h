#pragma once
// Numbered program settings: the one row of AYARLAR read by setting number.
// The rule (which column, which conversion) is kept apart from the read, so it can be
// used on any stored value.
#include "platform/types/Variant.h"

#include <QString>
#include <cstdint>

namespace ProgramAyarlari {

// How a stored column value becomes the setting's value.
enum class TAyarKurali {
    Yok,                 // no setting: the caller's value is left as it is
    MetinKurali,         // Boolean: text beginning with e, y or t (either case)
    MetinKuraliBosDogru, // as MetinKurali, and an empty text counts as true
    TamEvet,             // Boolean: only exactly "Evet"
    HayirDegil,          // Boolean: anything but exactly "Hayır" (empty gives true)
    Metin,               // text as stored
    Baslik,              // text; the built-in caption when empty after trimming
    KucukMetin,          // text in Turkish lower case
    EpostaMetni,         // text; the built-in e-mail text when empty after trimming
    Para,                // money (four decimals)
    Tamsayi,             // 32-bit integer
    TamsayiSifirBir,     // integer; 0 (or empty) reads as 1
    Tarih,               // date (day number)
    Gizli                // password: text as stored; the read hands on its protected form
};

struct TAyarTanimi {
    int No;
    const char* Alan; // column of AYARLAR ("" for no setting)
    TAyarKurali Kural;
    const char16_t* Baslik; // built-in caption of Baslik settings
};

constexpr int EnBuyukAyarNo = 145;

// The setting's definition; nullptr above EnBuyukAyarNo. Numbers 8, 22 and 110 have the rule Yok.
const TAyarTanimi* AyarTanimi(int no);

// The five-line e-mail text of the print preview (%s takes the document name).
QString VarsayilanEpostaMetni();

// Applies the setting's rule to a stored value (Null, Empty or the column's value).
// Not for rule Yok.
Variant AyarDegeriCevir(const TAyarTanimi& tanim, const Variant& saklanan);

// Where the one AYARLAR row is read from (the main window's settings data set, a test fake).
class TAyarKaynagi {
public:
    virtual ~TAyarKaynagi() = default;
    virtual bool Acik() const = 0;
    virtual void Ac() = 0; // positions on the only row
    // The column's value of the current row; raises the data set's error for an unknown column.
    virtual Variant AlanDegeri(const QString& alan) = 0;
    // Stores `yeni` in the column when it still holds `eski`; true when stored. A source that
    // cannot write answers false (a password still in clear is then protected again next time).
    virtual bool AlanDegeriYaz(const QString& alan, const Variant& eski, const Variant& yeni) {
        (void)alan, (void)eski, (void)yeni;
        return false;
    }
};

// Set by the main window once its settings data set exists; tests set a fake.
void AyarKaynagiAyarla(TAyarKaynagi* kaynak);
TAyarKaynagi* AyarKaynagi();

// Writes the value of setting `no` into `sonuc`; leaves `sonuc` untouched for 8, 22, 110 and
// every number above 145. Raises when no settings source is set. A password setting gives its
// protected text (Kitaplik::GizliDegerAc opens it); one still in clear is stored back protected.
void AyarDegeriOku(uint8_t no, Variant& sonuc);

// Whether the yes/no setting `no` is on. False without a settings source or with one not open (it
// is not opened here), for a Null or Empty value and when the read raises (a column the row lacks).
bool AyarEvet(uint8_t no);

} // namespace ProgramAyarlari

using ProgramAyarlari::AyarDegeriOku;
