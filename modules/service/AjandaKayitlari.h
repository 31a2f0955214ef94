#pragma once
// The agenda's entries (AJANDA) as the agenda screen shows and edits them: every entry a user may
// see (a private entry only to the user who wrote it), the user's own events written and deleted,
// recurring events with the occurrences changed or deleted on their own, and the entries whose
// reminder is due. The entries of documents, cheques and law-file events are
// written by their own writers (modules/documents/Ajanda.h); here they are read like any other.
#include "platform/types/DateTime.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace fb {
class Database;
}

namespace AjandaKayitlari {

// OPTIONS: the entry is enabled, and it has a reminder.
constexpr int SecenekEtkin = 2;
constexpr int SecenekHatirlatma = 4;

// A recurring entry's pattern, kept in RECURRENCEINFO: the entry again every Aralik days, weeks,
// months or years from its start, Sayi times in all (0: no count) and not after Son (empty: no
// end date).
enum TTekrarTuru { ttYok = 0, ttGunluk = 1, ttHaftalik = 2, ttAylik = 3, ttYillik = 4 };
struct TTekrar {
    TTekrarTuru Tur = ttYok;
    int Aralik = 1;
    int Sayi = 0;
    QDate Son{};
    bool operator==(const TTekrar&) const = default;
};
// The stored text of a pattern ("TUR=2;ARALIK=1;SAYI=10;SON=2026-03-01"); empty for none.
QString TekrarMetni(const TTekrar& Tekrar);
// The pattern of a stored text; none for an empty or unreadable one.
TTekrar TekrarOku(const QString& Metin);
// The event dialog's choices, in the order of TTekrarTuru: "Yok", "Her Gün", "Her Hafta", "Her Ay",
// "Her Yıl".
QStringList TekrarSecenekleri();

// TYPE1: an entry of its own, the pattern of a recurring series, one occurrence of a series as the
// views show it (never stored), an occurrence deleted from its series and one changed on its own.
// The exceptions (deleted and changed occurrences) point at their pattern by PARENTID1 and name
// their occurrence by RECURRENCEINDEX, the occurrence's place in the series counted from 0.
enum TOlayTuru { otTek = 0, otDesen = 1, otTekrar = 2, otSilinenTekrar = 3, otDegisenTekrar = 4 };

struct TAjandaKaydi {
    int ID = 0; // 0: not stored yet; an occurrence carries its pattern's id
    TOlayTuru Tur = otTek;
    int UstID = 0;         // the pattern of an occurrence or an exception
    int TekrarSirasi = -1; // the place of an occurrence or an exception in its series
    TDateTime Baslangic, Bitis;
    QString Baslik, Yer, Mesaj;
    int Secenekler = SecenekEtkin | SecenekHatirlatma;
    int HatirlatmaDakikasi = 0;
    int EtiketRengi = 0;
    int IslemID = 0;   // 0: an event a user entered
    int IslemKodu = 0; // the document kind, for the system's entries
    QString KullaniciNo;
    bool Gizli = false;
    TTekrar Tekrar;
    QString Kaynak; // the resource the entry books (RESOURCEID): a person, a room, a vehicle
    bool Hatirlatir() const { return (Secenekler & SecenekHatirlatma) != 0; }
    // The moment the reminder is raised: HatirlatmaDakikasi before the start.
    TDateTime HatirlatmaZamani() const;
};

// The reminder choices in the order the event dialog offers them; "Kapalı" is none.
QStringList HatirlatmaSecenekleri();
// The minutes of a reminder text ("2 Saat Önce" is 120; "Zamanında" and unknown texts are 0).
int HatirlatmaDakikasi(const QString& Metin);
// The choice that stands for a number of minutes; empty when none does.
QString HatirlatmaMetni(int Dakika);

// Every entry the user sees, by start: all but the private entries of other users (the exceptions
// of the series among them).
std::vector<TAjandaKaydi> Kayitlar(fb::Database& Db, const QString& KullaniciKodu);
TAjandaKaydi KayitOku(fb::Database& Db, int ID);

// Stores an event: a new one (ID 0) gets its id and the writing user's code; a stored one is
// rewritten (a system entry keeps what it belongs to). The finish is never before the start.
// A series rewritten with another pattern or another start loses its exceptions (their places
// now stand for other moments); rewritten otherwise it keeps them. A new changed occurrence
// replaces any exception its series had for the same place.
void KayitYaz(fb::Database& Db, TAjandaKaydi& Kayit, const QString& KullaniciKodu);
// Deletes the entries the user may see; a private entry of another user stays. A series goes with
// its exceptions; a changed occurrence becomes a deleted one, so that its series does not show it
// again at its old moment. The count deleted.
int KayitlariSil(fb::Database& Db, const QList<int>& IDler, const QString& KullaniciKodu);

// The occurrence Sira of a series as a changed occurrence not stored yet: the pattern's values at
// that occurrence's moment, without a pattern of its own. Sira must be one of the series' places.
TAjandaKaydi DegisenTekrar(const TAjandaKaydi& Desen, int Sira);
// Deletes one occurrence of a series the user sees (a deleted occurrence in the place of any
// exception of that place); false when the series is not the user's to see or has no such place.
bool TekrariSil(fb::Database& Db, int DesenID, int Sira, const QString& KullaniciKodu);

// The entry's occurrences that start from Ilk to Son, in order, each with the entry's id, its place
// in the series and its own start and finish (an occurrence falling on a day the month lacks takes
// the month's last day); an entry without a pattern is its one occurrence. At most 5000.
std::vector<TAjandaKaydi> Tekrarlar(const TAjandaKaydi& Kayit, TDateTime Ilk, TDateTime Son);
// What the views show from Ilk to Son, by start: the entries of their own, each series'
// occurrences but those its exceptions take, and the changed occurrences at their own moments.
std::vector<TAjandaKaydi> Gorunenler(const std::vector<TAjandaKaydi>& Kayitlar, TDateTime Ilk, TDateTime Son);

// The entries whose reminder is due at Simdi (each occurrence of a series on its own, as Gorunenler
// shows them: a deleted occurrence never, a changed one at its own moment), left out those
// already raised (their key in Gosterilenler, ReminderAnahtari) and those that started more than a day ago.
std::vector<TAjandaKaydi> ZamaniGelenler(const std::vector<TAjandaKaydi>& Kayitlar, TDateTime Simdi,
                                         const QSet<QString>& Gosterilenler);
// One key per entry and moment: a moved entry reminds again.
QString HatirlatmaAnahtari(const TAjandaKaydi& Kayit);

} // namespace AjandaKayitlari
