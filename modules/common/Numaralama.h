#pragma once
// Document and code numbering: the proposal of the next document number of a kind, of the next code
// of a master record and of the next e-invoice sequence, the duplicate checks of a typed number, and
// the drawing of a number inside a save so that two workstations never store the same one.
#include <QString>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace OrtakIslemler {

// Proposals only read: run in the caller's transaction, or in a short read transaction of their own.

// The next number of the kind after the editor's text (its series when numbering within the typed
// series is on). A purchase return continues the sales-invoice series.
QString BelgeNoUret(fb::Database& Db, const QString& EditorMetni, int IslemKodu, int Adim,
                    fb::Transaction* Tr = nullptr);
// The same numbering for the kind exactly as given, without the typed series.
QString BelgeNoUretMetin(fb::Database& Db, int IslemKodu, int Adim, fb::Transaction* Tr = nullptr);
// The next number inside the short series the user typed ("a" → "A 000001" …).
QString OnEkliBelgeNoUret(fb::Database& Db, const QString& Seri, int IslemKodu,
                          fb::Transaction* Tr = nullptr);
// The nine-digit e-invoice sequence after the last sales invoice marked as an e-invoice.
QString EFaturaSiraNoUret(fb::Database& Db, fb::Transaction* Tr = nullptr);

QString SonrakiStokKodu(fb::Database& Db, int Adim);
QString SonrakiServisUrunKodu(fb::Database& Db, int Adim);
// The service record's "Evrak No" after the one created last; "TS000001" for the first.
QString SonrakiServisBelgeNo(fb::Database& Db, int Adim);
QString SonrakiCariKodu(fb::Database& Db, int Adim);
QString SonrakiAlinanSenetNo(fb::Database& Db, int Adim);
QString SonrakiVerilenSenetNo(fb::Database& Db, int Adim);
QString SonrakiIsyeriKodu(fb::Database& Db, int Adim);
QString SonrakiKasaKodu(fb::Database& Db, int Adim);
QString SonrakiBankaKodu(fb::Database& Db, int Adim);
QString SonrakiGiderKodu(fb::Database& Db, int Adim);
QString SonrakiGelirKodu(fb::Database& Db, int Adim);

// True when a header of the kind carries the number (exactly as typed).
bool BelgeNoVarMi(fb::Database& Db, const QString& BelgeNo, int IslemKodu, fb::Transaction* Tr = nullptr);
bool BelgeNoVarMiMetin(fb::Database& Db, const QString& BelgeNo, int IslemKodu,
                       fb::Transaction* Tr = nullptr);
// The same for one current account.
bool CariBelgeNoVarMi(fb::Database& Db, const QString& BelgeNo, int IslemKodu, const QString& CariKod,
                      fb::Transaction* Tr = nullptr);

// ---- drawing inside a save -----------------------------------------------------------------------
// The caller's transaction (read committed, wait) takes the series' lock, held until it ends; the
// number is then proposed from the committed documents and moved on past every number of the kind
// already stored by another document, so a second workstation drawing from the same series waits
// and gets the next one. SiraAlindi: the caller already holds the series' turn (TKayitSirasi with
// the series' area) until after its commit, and Tr takes no lock of its own.
QString BelgeNoCek(fb::Database& Db, fb::Transaction& Tr, int IslemKodu, int IslemID,
                   int BeklemeSuresiMs = 30000, bool SiraAlindi = false);
// The whole e-invoice number the same way: the series (three characters), the year and the
// running sequence (one across series and years), moved on past any number an e-invoice holds.
QString EFaturaNoCek(fb::Database& Db, fb::Transaction& Tr, const QString& Seri, int Yil,
                     int BeklemeSuresiMs = 30000, bool SiraAlindi = false);

// The GNL_NUMARALAR areas whose rows serve as the series' locks.
constexpr int BelgeNoKilitAlani = 1000; // + the document kind (purchase returns as sales invoices)
constexpr int EFaturaKilitAlani = 2000;
// The lock area of the kind's document-number series.
int BelgeNoSeriAlani(int IslemKodu);

} // namespace OrtakIslemler
