#pragma once
// The agenda's entries (AJANDA) as the agenda screen shows and edits them: every entry a user may
// see (a private entry only to the user who wrote it), the user's own events written and deleted,
// and the entries whose reminder is due. The entries of documents, cheques and law-file events are
// written by their own writers (modules/documents/Ajanda.h); here they are read like any other.
#include "platform/types/DateTime.h"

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

// The entries whose reminder is due at Simdi, left out those already raised (their key in
// Gosterilenler, ReminderAnahtari) and those that started more than a day ago.
std::vector<TAjandaKaydi> ZamaniGelenler(const std::vector<TAjandaKaydi>& Kayitlar, TDateTime Simdi,
                                         const QSet<QString>& Gosterilenler);
// One key per entry and moment: a moved entry reminds again.
QString HatirlatmaAnahtari(const TAjandaKaydi& Kayit);

} // namespace AjandaKayitlari
