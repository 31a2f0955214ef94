#pragma once
// Which screen edits which document: the fixed table from a document kind (with the row code of an
// opening-value row, and the header's KOD or KOD2 where a kind has two screens) to the class name
// of its screen, and the two header codes read for that choice.
#include <QString>

namespace fb {
class Database;
}

namespace OrtakIslemler {

// What opening the document of a row means.
struct TBelgeEkrani {
    QString SinifAdi;         // the screen class; empty: nothing to open
    bool BilgiMesaji = false; // an opening-value row of another kind: the "BİLGİ" message instead
};

// The screen of the document; nothing for an id below 1, a kind above 134 or a kind without one.
TBelgeEkrani BelgeEkrani(fb::Database& Db, int IslemID, int IslemKodu, int TabloKodu);
// The screen class of a kind as the table gives it (kinds 55, 58 and 62 choose by the document).
QString BelgeEkraniSinifi(int IslemKodu);

// KOD and KOD2 of the document's header as whole numbers: 0 without a header, and 0 for an empty
// or non-numeric value (a code that is no number does not stop the opening).
int BelgeKodOku(fb::Database& Db, int IslemID);
int BelgeKod2Oku(fb::Database& Db, int IslemID);

} // namespace OrtakIslemler
