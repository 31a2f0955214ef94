#pragma once
// Small shared routines of the document and voucher screens that need no widget: the standard
// questions before leaving or overwriting a changed record, the refusals of printing or deleting
// an unsaved one, the legal cash limit, a balance with its debit/credit mark, VAT taken out of or
// put into an amount, the quick-list limit text, and the address of the identity service laid out
// in five lines. Questions and refusals go through the program's message box.
#include "platform/types/Currency.h"

#include <QString>
#include <array>
#include <cstdint>

namespace OrtakBelgeIslemleri {

// The record state these routines look at: the document id (0 or less: not saved) and whether the
// screen holds unsaved changes.
struct TKayitDurumu {
    int32_t IslemID = 0;
    bool Degisti = false;
};

// True when the user decides not to leave a changed saved record (asked only then).
bool DegisiklikKayitsizUyari(const TKayitDurumu& Durum);
// True when the user agrees to overwrite a changed saved record; true without a question otherwise.
bool EskiKayitDegisiyorUyari(const TKayitDurumu& Durum);
// A saved, unchanged record may be printed; else the refusal is shown and false returned.
bool YazdirmaKontrol(const TKayitDurumu& Durum);
// A saved record may be deleted; else the refusal is shown and false returned.
bool SilmeKontrol(const TKayitDurumu& Durum);

// True when the cash transaction may go on: below the legal limit (setting 113), with no limit,
// or when the user answers Evet to the warning.
bool KasaLimitiUyarisi(Currency Tutar);
// The question of the limit for that limit.
QString KasaLimitiMetni(Currency Limit);

// "1 234,50 (A) " for a credit (negative), "… (B) " for a debit, the plain figure for zero.
QString BakiyeFormatla(Currency Tutar);

// The amount without and with VAT of that rate (percent), to four decimals; 0 for 0.
Currency KdvHaricTutar(Currency KdvOrani, Currency Tutar);
Currency KdvDahilTutar(Currency KdvOrani, Currency Tutar);

// The row number text of a grid row ("1.", "2." …) from its 0-based index.
QString SatirNoMetni(int Index);

// The caption of the quick-list limit hint (setting 77); empty when there is no limit.
QString KayitSiniriMetni(int EnFazla);

// The neighbourhood with its marker cut to " MAH."; the text itself when it holds none.
QString MahalleKisalt(const QString& Metin);

using TAdresSatirlari = std::array<QString, 5>;
// The address parts (Turkish upper case, trimmed) as up to five lines of at most SatirGenisligi
// characters, words kept whole; the postcode is taken and not used.
void AdresNormallestir(const QString& Mahalle, const QString& Cadde, const QString& BinaNo,
                       TAdresSatirlari& Satirlar, int SatirGenisligi, const QString& PostaKodu,
                       const QString& YerIkinci, const QString& YerBirinci, const QString& DaireNo);

} // namespace OrtakBelgeIslemleri
