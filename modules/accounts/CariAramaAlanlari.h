#pragma once
// The card's look-up fields: which table each one is checked against when it is left, which
// picker its button opens and with what search text, and the checks themselves.
#include <QString>

namespace fb {
class Database;
}

namespace CariAramaAlanlari {

enum TSecici : int {
    scIlIlce,       // TGenel_ililce_Sanal
    scVergiDairesi, // TGenel_VergiDairesi_Sanal
    scBanka,        // TBankalar_SecimListesi: the bank names' register
    scGrup,         // TGruplar_Sanal of the field's kind
    scPlasiyer,     // TPlasiyer_Listesi_Sanal
};

struct TAramaAlani {
    const char* Alan;  // the CARI column
    const char* Tablo; // checked against
    const char* Sutun; // = the text
    int GrupTuru;      // GRUP_TURU for the group fields, else -1
    TSecici Secici;
    bool AramaMetniVar; // the picker receives the text (false: opened without one)
};

// The field's definition; nullptr for a column that is no simple look-up field.
const TAramaAlani* AramaAlani(const QString& Alan);

// The leave check: true when the text is empty or the table has a matching row (group fields
// within their kind only); false means the picker opens with AramaMetni(Alan, Metin).
bool AlanGecerli(fb::Database& Db, const QString& Alan, const QString& Metin);
QString AramaMetni(const QString& Alan, const QString& Metin);

// The sales representative: empty, or a PLASIYER row with that code.
bool PlasiyerGecerli(fb::Database& Db, const QString& Kodu);

// A special code of kind 24 .. 27: found, its code and name; Bulundu false (the picker opens)
// otherwise. An empty text is accepted with an empty name.
struct TGrupSonucu {
    bool Bulundu = false;
    QString Kodu, Adi;
};
TGrupSonucu OzelKodKontrol(fb::Database& Db, int GrupTuru, const QString& Metin);

} // namespace CariAramaAlanlari
