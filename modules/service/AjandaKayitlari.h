#pragma once
// The agenda's entries (AJANDA) as the agenda screen shows and edits them: every entry a user may
// see (a private entry only to the user who wrote it), the user's own events written and deleted,
// and the entries whose reminder is due. The entries of documents, cheques and law-file events are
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
    QDate Son;
    bool operator==(const TTekrar&) const = default;
};
// The stored text of a pattern ("TUR=2;ARALIK=1;SAYI=10;SON=2026-03-01"); empty for none.
QString TekrarMetni(const TTekrar& Tekrar);
// The pattern of a stored text; none for an empty or unreadable one.
TTekrar TekrarOku(const QString& Metin);
// The event dialog's choices, in the order of TTekrarTuru: "Yok", "Her Gün", "Her Hafta", "Her Ay",
// "Her Yıl".
QStringList TekrarSecenekleri();

struct TAjandaKaydi {
    int ID = 0; // 0: not stored yet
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

// Every entry the user sees, by start: all but the private entries of other users.
std::vector<TAjandaKaydi> Kayitlar(fb::Database& Db, const QString& KullaniciKodu);
TAjandaKaydi KayitOku(fb::Database& Db, int ID);

// Stores an event: a new one (ID 0) gets its id and the writing user's code; a stored one is
// rewritten (a system entry keeps what it belongs to). The finish is never before the start.
void KayitYaz(fb::Database& Db, TAjandaKaydi& Kayit, const QString& KullaniciKodu);
// Deletes the entries the user may see; a private entry of another user stays. The count deleted.
int KayitlariSil(fb::Database& Db, const QList<int>& IDler, const QString& KullaniciKodu);

// The entry's occurrences that start from Ilk to Son, in order, each with the entry's id and its own
// start and finish (an occurrence falling on a day the month lacks takes the month's last day); an
// entry without a pattern is its one occurrence. At most 5000.
std::vector<TAjandaKaydi> Tekrarlar(const TAjandaKaydi& Kayit, TDateTime Ilk, TDateTime Son);

// The entries whose reminder is due at Simdi (each occurrence of a recurring one on its own), left out those
// already raised (their key in Gosterilenler, ReminderAnahtari) and those that started more than a day ago.
std::vector<TAjandaKaydi> ZamaniGelenler(const std::vector<TAjandaKaydi>& Kayitlar, TDateTime Simdi,
                                         const QSet<QString>& Gosterilenler);
// One key per entry and moment: a moved entry reminds again.
QString HatirlatmaAnahtari(const TAjandaKaydi& Kayit);

} // namespace AjandaKayitlari
