#pragma once
// A stored document read back into the document model by the engine alone: its header record
// turned back into the header fields the save wrote from, its account, its lines with their row ids
// and the totals worked out from them, as the document screen shows the document when it opens it.
#include "core/lib/KitaplikOturum.h"
#include "modules/documents/FaturaEkrani.h"

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace OrtakIslemler {
struct TIslemListesiKaydi;
}

namespace FaturaEkrani {

// The header fields of the document from its stored header row (the kind, Belge.Tip, set first).
void BaslikKaydiOku(const OrtakIslemler::TIslemListesiKaydi& Kayit, TFaturaEkrani& Belge);

// The stored document IslemID of the kind Tip. Okuyucu: the lines' calculation reader (may be
// null). The account card is read from the open firm-year (Kitaplik::Oturum().FirmaVeritabani), when one is
// open. False, with Belge untouched, when the document is not there.
bool BelgeYukle(fb::Database& Db, fb::Transaction* Tr, int IslemID, FaturaTurleri::TFaturaFrameTipi Tip,
                TFaturaEkrani& Belge, FaturaSatiri::TSatirHesapOkuyucu* Okuyucu = nullptr);

} // namespace FaturaEkrani
