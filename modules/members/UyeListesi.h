#pragma once
// The member list: the members of a tab with the columns the list shows, each member's dues
// balance at a date, the display texts of the coded columns, the rows for the mail labels and
// deleting a member with every row of its number.
#include "modules/members/UyeKarti.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QHash>
#include <QList>
#include <vector>

namespace UyeListesi {

enum TUyeSekmesi { usAktifUyeler, usPasifUyeler, usTumUyeler };

// The columns the list reads, in order. The internet password is not among them: the list has no
// use for it and shows none. RESIM is read only when the picture column shows.
const QStringList& ListeSutunlari();

// The members of the tab by name: "Aktif Üyeler" those whose left-mark is not 'E' (a null mark
// is neither active nor passive), "Pasif Üyeler" those with 'E', "Tüm Üyeler" every one.
std::vector<UyeKarti::TSatir> Uyeler(fb::Database& Db, TUyeSekmesi Sekme, bool Resimli = false);

struct TUyeBakiyesi {
    Currency Borc, Alacak;
    Currency Bakiye() const { return Borc - Alacak; }
    // "Borç", "Alacak" or "Bakiyesiz".
    QString Tipi() const;
};

// The day the balances are taken at: the typed date, or 31 December of the open year without one.
TDateTime BakiyeTarihi(TDateTime Girilen, int CalismaYili);

// Per member number: the sums of the member account rows up to the day (its end included), rows of
// deleted documents left out. Members without rows are not in it.
QHash<QString, TUyeBakiyesi> Bakiyeler(fb::Database& Db, TDateTime Tarih);

// Whether the column is one of the coded ones the list shows as a text.
bool KodluSutun(const QString& Alan);
// The text the list shows for a coded column's stored value (the value compared as text).
QString KodMetni(const QString& Alan, const Variant& Deger);

// The names of the members' special codes 1 to 6 (index 0 to 5), by code.
QList<QHash<QString, QString>> OzelKodAdlari(fb::Database& Db);

// Every column of the members of the ids, by first name and surname; the ids are bound.
std::vector<UyeKarti::TSatir> PostaEtiketleri(fb::Database& Db, const QList<int>& IDler);

// Deletes every member row of the number with a history row each (kind 102, deleted), unless
// the number has account rows. Returns the rows deleted (0 also when refused).
int UyeNoSil(fb::Database& Db, const QString& UyeNo);

inline const QString ListeBasligi = QStringLiteral("ÜYE LİSTESİ");
inline const QString RaporAdi = QStringLiteral("Üye Listesi");
inline const QString PostaTasarimi = QStringLiteral("Posta Etiket Üye Listesi.fr3");
inline const QString PostaBasligi = QStringLiteral("ÜYE POSTA");
inline const QString PostaVeriSeti = QStringLiteral("UyePosta");

} // namespace UyeListesi
