#pragma once
// Internal messages between the users of one firm-year database (ILETILER): a new thread, a reply
// to everyone in a thread, an invitation, the unread count. Every send is one transaction, so a
// message to several people is stored for all of them or for none, and it announces itself to the
// other users' programs through the database event "YENI_ILETI".
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>
#include <optional>

namespace fb {
class Database;
} // namespace fb

namespace Iletiler {

struct TKullanici {
    QString Kod, AdiSoyadi;
};

// A new thread to one user; the new row's ID (also the thread's id).
int YeniIletiGonder(fb::Database& Db, const TKullanici& Gonderen, const TKullanici& Alici,
                    const QString& Konu, const QString& Mesaj);

// A reply in the thread to every user named in it (each row's recipient, then its sender, in the
// table's order; each once; never the sender) and, for an invitation, the invited user, whose rows
// carry the subject after "Davet:". The number of rows written.
int YanitGonder(fb::Database& Db, int OrjinalIletiID, const TKullanici& Gonderen, const QString& Konu,
                const QString& Mesaj, const TKullanici* Davetli = nullptr);

// Marks the message read when the user is its recipient.
void OkunduIsaretle(fb::Database& Db, int IletiID, const QString& KullaniciKodu);
int OkunmamisSayisi(fb::Database& Db, const QString& KullaniciKodu);
// The inbox tab's caption: "Gelen Kutusu", or "Gelen Kutusu (3)".
QString GelenKutusuBasligi(int Okunmamis);

// One row of ILETILER as the screens show it.
struct TIleti {
    int ID = -1, OrjinalIletiID = -1, Durum = 1, Bayrak = 0, IslemTuru = 0, IslemID = 0;
    bool IslemVar = false; // ISLEM_TURU / ISLEM_ID are not Null
    TDateTime Zaman;
    TKullanici Gonderen, Alici;
    QString Konu, Mesaj;
};

// The mailbox of a user, newest first: the inbox (rows to the user) or the outbox (rows from the
// user); Gun > 0 keeps the rows of the last that many days.
QList<TIleti> Kutu(fb::Database& Db, const QString& KullaniciKodu, bool GelenKutusu, int Gun);
// The row of an id; false when there is none.
bool IletiOku(fb::Database& Db, int IletiID, TIleti& Ileti);
// The rows of a thread, oldest first.
QList<TIleti> KonuGecmisi(fb::Database& Db, int OrjinalIletiID);
// The users a message can go to: KULLANICILAR of the management database by name, but one.
QList<TKullanici> Kullanicilar(fb::Database& Yonetim, const QString& HaricKod);

// The newest message to the user whose pop-up has not been shown, if any.
struct TBalonIletisi {
    int ID = 0, OrjinalIletiID = 0; // 0: the thread's first message
    QString Gonderen, Konu, Mesaj;
};
std::optional<TBalonIletisi> BalonuGosterilmemisSonIleti(fb::Database& Db, const QString& KullaniciKodu);
// The message read in an open window: its pop-up counts as shown and its status is back to new.
void AcikPenceredeGosterildi(fb::Database& Db, int IletiID);

} // namespace Iletiler
