#pragma once
// Internal messages between the users of one firm-year database (ILETILER): a new thread, a reply
// to everyone in a thread, an invitation, the unread count. Every send is one transaction, so a
// message to several people is stored for all of them or for none, and it announces itself to the
// other users' programs through the database event "YENI_ILETI".
#include <QList>
#include <QString>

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

} // namespace Iletiler
