#pragma once
// Phone and identity-number formats, the address splitter of the invoice screen, the provinces
// with their plate codes, and the rule that makes the next document number from the last one.
#include "core/lib/Donusumler.h"

#include <QString>
#include <vector>

namespace Donusumler {

// ---- Phones and identity numbers --------------------------------------------------------------
// Ten digits (or eleven with the leading 0) become "(212) 123 45 67"; any other length is
// returned unchanged.
QString TelefonBicimle(const QString& Metin);
// The number as "0(212)123 45 67".
QString TelefonBicimleSifirli(const QString& Metin);
// An identity number as "123 456 789 01".
QString KimlikNoBicimle(const QString& Metin);

// ---- Addresses ----------------------------------------------------------------------------------
struct TPostaAdresi {
    QString Mahalle;
    QString Cadde;
    QString Sokak;
    QString Diger;
    QString Kapi;
    QString Daire;
    QString PostaKodu;
    QString Ilce;
    QString Il;
};

// Splits a free-text address ("Atatürk Mah. Cumhuriyet Cad. Lale Sok. No:5 D:3 06100
// Çankaya/Ankara") into its parts. Whatever is not recognised is left in Diger.
void AdresAyristir(const QString& Metin, TPostaAdresi& Adres);
// The keywords of the address parts, tested on the Turkish upper case of one word.
bool MahalleAnahtariMi(const QString& Kelime);
bool CaddeAnahtariMi(const QString& Kelime);
bool SokakAnahtariMi(const QString& Kelime);
bool PostaKoduAnahtariMi(const QString& Kelime);

// ---- Provinces ----------------------------------------------------------------------------------
class TIlBilgisi {
public:
    QString Il;
    QString Plaka;
};

// The 81 provinces of Turkey with their two-digit plate codes, filled at creation.
class TIlListesi {
public:
    TIlListesi();

    int Count() const { return int(fItems.size()); }
    // Throws Exception for an index outside 0..Count()-1.
    TIlBilgisi& GetItem(int Index);
    const TIlBilgisi& GetItem(int Index) const;
    void SetItem(int Index, const TIlBilgisi& Item);
    TIlBilgisi& Add(const QString& Plaka, const QString& Il);

    // The name for a plate code written exactly as stored ("06"; "6" finds nothing); "" when none.
    QString Plaka2Il(const QString& Plaka) const;
    // The plate code for a name in any letter case ("istanbul" gives "34"); "" when none.
    QString Il2Plaka(const QString& IL) const;

private:
    std::vector<TIlBilgisi> fItems;
};

// ---- Document numbers ---------------------------------------------------------------------------
struct TBelgeNo {
    QString Seri;       // the text before the first digit, trimmed
    Extended Sira = 0;  // the value of the counter's digits
    int HaneSayisi = 0; // the number of digits the counter was written with
};

// "FT000123" -> Seri "FT", Sira 123, HaneSayisi 6. Every digit after the first one belongs to
// the counter, whatever stands between them.
void BelgeNoAyristir(const QString& Metin, TBelgeNo& BelgeNo);
// The document number that follows Metin by Adim (a negative step goes back), keeping the
// series and the counter's width: "FT000123" -> "FT000124", "A 0099" -> "A 0100".
// The empty text gives "0000001".
QString BelgeNoArttir(const QString& Metin, int Adim);

} // namespace Donusumler
