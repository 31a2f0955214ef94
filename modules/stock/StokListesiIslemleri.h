#pragma once
// The stock list's rows (every card with its book quantity at a date) and its operations on many
// cards: deleting the cards without movements with their price definitions, and setting the group
// or the accounting codes of a template on the cards of the list's filtered rows. Each operation
// runs in one transaction: it changes every card it names or, on an error, none.
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace StokListesiIslemleri {

struct TListeSatiri {
    int ID = 0;
    QString STOK_KODU, STOK_ADI, BIRIM, GRUP_KODU, STOK_GRUP_ADI;
    int STOK_TIPI = 0;
    double SATISKDVORAN = 0;
    std::optional<double> BAKIYE_MIKTAR; // empty without movements
    QString BAKIYE_DURUMU;               // "Eksi Bakiye", "Bakiyesiz", "Artı Bakiye", "İşlem Görmemiş"
    QByteArray RESIM;                    // the card's picture as stored; empty without one
    std::vector<Variant> Ek;             // the further columns, in the order of ListeEkAlanlari()
};

// The card's further columns the list offers besides the main ones: STOK columns, and the names of
// the four special codes as OZEL_KOD_ACIKLAMA_1 .. _4.
std::span<const char* const> ListeEkAlanlari();

// The list's statement, as lines: every STOK column, the group's name as STOK_GRUP_ADI, the special
// codes' names as OZEL_KOD_ACIKLAMA_1 .. _4, the book quantity BAKIYE_MIKTAR (Null without
// movements) and BAKIYE_DURUMU, by kind and name; parameters TARIH1, STOKTIPI1, PASIF1 and ID1.
// A screen may wrap it to select fewer of its columns; a row then holds what the wrap selects.
QStringList ListeSorgusu();

// Every card (Pasif "F" active, "T" passive, empty both; StokTipi -1 every kind) with its book
// quantity on or before Tarih (every date when empty), by kind and name: through the list's
// statement, or through Sorgu (the statement wrapped).
std::vector<TListeSatiri> ListeOku(fb::Database& Db, TDateTime Tarih, const QString& Pasif, int StokTipi);
std::vector<TListeSatiri> ListeOku(fb::Database& Db, const QStringList& Sorgu, TDateTime Tarih,
                                   const QString& Pasif, int StokTipi);
// The row of one card read again (empty when the card is gone).
std::optional<TListeSatiri> ListeSatiriOku(fb::Database& Db, TDateTime Tarih, int ID);
std::optional<TListeSatiri> ListeSatiriOku(fb::Database& Db, const QStringList& Sorgu, TDateTime Tarih,
                                           int ID);

// Writes the history row of a deleted card in the delete's transaction (the screen gives the
// program's log writer).
using TSilmeKaydi = std::function<void(fb::Transaction& Tr, const QString& StokKodu, const QString& StokAdi)>;

// Deletes the cards of the ids that have no movement, with their price definitions, and returns
// the codes deleted; the ids reach the database as integers, a slice at a time.
QStringList StoklariSil(fb::Database& Db, const std::vector<int>& IDler, const TSilmeKaydi& Kayit);

// Sets the group of the cards of these codes; returns the number of cards changed.
int GrubuDegistir(fb::Database& Db, const QStringList& StokKodlari, const QString& GrupKodu);

// Sets the seventeen accounting codes of the template (GRUPLAR kind 32 of that code), empty ones
// included, on the cards of these codes; false, changing nothing, when there is no such template.
bool MuhasebeKodlariniDegistir(fb::Database& Db, const QStringList& StokKodlari, const QString& SablonKodu);

} // namespace StokListesiIslemleri
