#pragma once
// Reminders of documents, cheques and notes, and law-file events as agenda entries (AJANDA): one
// entry per reminded record at its due date, written again when the record is saved again, and
// the reminder's lead time read from its text.
//
// An entry is known by the record's id together with its source (KAYNAK): a document, a cheque and
// a law-file event are numbered by counters of their own, so the same id may stand for three
// different records. Entries written before the source was kept carry none and are taken by the
// first writer or delete that meets their id, as they always were.
#include "modules/documents/BelgeKayitlari.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <functional>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace OrtakIslemler {

// AJANDA.KAYNAK: what an entry reminds of.
enum TAjandaKaynagi : int16_t {
    akBelge = 1,   // a document (ISLEMLISTE.ISLEM_ID)
    akKambiyo = 2, // a cheque or note (KAMBIYO.ID)
    akHukuk = 3,   // a law-file event
};

// The fixed values of an entry the writers make.
constexpr int AjandaTipi = 0;              // TYPE1: a single event, no recurrence
constexpr int AjandaSecenekleri = 6;       // OPTIONS: enabled, with a reminder
constexpr int AjandaTekrarSirasi = -1;     // RECURRENCEINDEX
constexpr int AjandaDurumu = 2;            // STATE: busy
constexpr int AjandaEtiketRengi = 8689404; // LABELCOLOR: 0x8496FC, blue-green-red
// The time of day of a cheque's or note's entry.
inline const QString KambiyoHatirlatmaSaati = QStringLiteral("08:00");

// Minutes before the start: "<n> dakika|saat|gün|hafta ..." (Turkish lower case), 0 for anything
// else ("Zamanında" among them).
int HatirlatmaSuresiMetni(const QString& Metin);

// The start of an entry: the due date's day at the time text ("hh:nn"); an empty time text is the
// start of the day, an unreadable one the present moment.
TDateTime AjandaBaslangici(TDateTime Tarih, const QString& Saat);

// Every call runs in the caller's transaction, or in one of its own that it commits.

// Deletes every entry of the record (and the entries without a source that carry its id).
void AjandaKaydiniSil(fb::Database& Db, int ISLEM_ID, TAjandaKaynagi Kaynak = akBelge,
                      fb::Transaction* Tr = nullptr);
// The document's entry at VADE and SAAT, with the reminder of HATIRLATMA_ZAMANI.
void BelgeAjandaKaydiYaz(fb::Database& Db, const TIslemListesiKaydi& Kayit, fb::Transaction* Tr = nullptr);
// The step of a document's save (its IcAdimlar) that keeps its reminder with it: the entry written
// as the header stands when the step runs, or removed when "Hatırlat" (HATIRLATMA) is off, in the
// save's transaction. A document without a due date is reminded at its date. Baslik is read when
// the step runs and must outlive it.
std::function<void(fb::Transaction& Tr, int IslemID)> BelgeHatirlatmaAdimi(fb::Database& Db,
                                                                           const TIslemListesiKaydi& Baslik);
// A law-file event's entry; the caption and message come made from the event dialog.
void HukukAjandaKaydiYaz(fb::Database& Db, const QString& Saat, int OlayID, const QString& HatirlatmaMetni,
                         TDateTime Tarih, const QString& Mesaj, const QString& Baslik,
                         fb::Transaction* Tr = nullptr);
// A cheque's or note's entry at its maturity (VADESI, 08:00).
void KambiyoAjandaKaydiYaz(fb::Database& Db, int KambiyoID, const TKambiyoKayitlari& Kayit,
                           const QString& HatirlatmaMetni, fb::Transaction* Tr = nullptr);

// The texts the document and cheque entries carry.
QString BelgeAjandaBasligi(const TIslemListesiKaydi& Kayit, const QString& CariMetni);
QString BelgeAjandaMesaji(const TIslemListesiKaydi& Kayit, const QString& CariMetni);
QString KambiyoAjandaBasligi(const TKambiyoKayitlari& Kayit, const QString& CariMetni);
QString KambiyoAjandaMesaji(const TKambiyoKayitlari& Kayit, const QString& CariMetni);

} // namespace OrtakIslemler
