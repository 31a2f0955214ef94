#pragma once
// The document print while the firm has no design of its own for the kind: an A4 page with the
// firm, the document's title, number and dates, the account, one row per line, the VAT
// breakdown, the totals with the amount in words and the notes. It reads only the data sets and
// variables the document print fills.
#include "modules/documents/FaturaTurleri.h"

#include <QString>
#include <functional>
#include <vector>

namespace FrxCxReport {
class TfrxcxReport;
}

namespace BelgeBaskiTasarimi {

// The families of documents, each with its own captions.
enum TBelgeAilesi { baFatura, baIrsaliye, baSiparis, baTeklif, baStokFisi };
TBelgeAilesi BelgeAilesi(FaturaTurleri::TFaturaFrameTipi Tip);

// One row of the totals: its caption and the totals variable it shows ("Genel_Toplam" for
// Fatura_Toplamları_"Genel_Toplam_TL").
struct TToplamSatiri {
    QString Baslik;
    QString Degisken;
};

struct TBaskiDuzeni {
    TBelgeAilesi Aile = baFatura;
    std::vector<TToplamSatiri> Toplamlar; // in the order printed; the last one in bold
    bool Doviz = false;                   // a document in a currency: its amounts beside the local ones
    QString DovizAdi;                     // the document currency's text
};

// The rows of the totals that a document shows: the fixed ones always, the tax rows only when
// the amount is not zero (SifirMi tells for a variable).
std::vector<TToplamSatiri> ToplamSatirlari(const std::function<bool(const QString&)>& SifirMi);

// Builds the design on a report that has none; a loaded design is left as it is.
// Returns whether it built one.
bool VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor, const TBaskiDuzeni& Duzen);

} // namespace BelgeBaskiTasarimi
