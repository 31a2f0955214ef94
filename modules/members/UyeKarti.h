#pragma once
// The member record (UYE): the rules by which the card's values are written into the row, the
// member number, the header texts of the card, and storing and deleting a member with its history
// row in one transaction.
#include "platform/types/DateTime.h"
#include "platform/types/Exception.h"
#include "platform/types/Variant.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace fb {
class Database;
class Statement;
class Transaction;
} // namespace fb

namespace UyeKarti {

// One member row (or one row of a member's detail table) by column name, as a card gives it.
using TSatir = QMap<QString, Variant>;

// The statement's current row by column name, a null column as a null value.
TSatir SatirDegerleri(fb::Statement& Q);

// How a row of the member tables stores a value: a date empty or null as null, else the day; the
// internet password empty as null, a salted hash as it stands, else its salted hash.
Variant TarihDegeri(const Variant& v);
Variant SifreDegeri(const QString& Sifre);

// The statements that store the columns into the table, each column a parameter named by itself:
// INSERT ... RETURNING ID, and UPDATE ... WHERE ID = :ID_. DegerleriBagla sets those parameters.
QString EklemeMetni(const QString& Tablo, const QStringList& Sutunlar);
QString GuncellemeMetni(const QString& Tablo, const QStringList& Sutunlar);
void DegerleriBagla(fb::Statement& St, const QStringList& Sutunlar, const TSatir& Degerler);

// The runs of columns the member (UYE) and a family member (UYEAILE) both carry, in their order:
// the identity card's (nationality to surname), the civil register's (father's name to former
// surname) with its dates, the home address's (settlement to country) and the phones' to the web
// address.
const QStringList& KimlikSutunlari();
const QStringList& NufusKaydiSutunlari();
const QStringList& NufusKaydiTarihleri();
const QStringList& AdresSutunlari();
const QStringList& IletisimSutunlari();

// The columns the card writes, in the design's order; ID, MUHASEBE_KODU_ELLEN and HESAP_TIPI keep
// their stored values.
const QStringList& YazilanSutunlar();

// The home address on one line: quarter, boulevard, street, lane, building, " NO:", door "/" flat,
// four blanks, district "/" province, postcode and country, outer blanks removed.
QString EvAdresi(const TSatir& s);

// Applies the row rules to the card's values: names and occupation in Turkish upper case and
// ADI_SOYADI from them, an empty religion as "İSLAM", tags cut to 200 characters, the address line,
// 'E'/'H' for having left, dates before 1900 as null, and the internet password as a salted hash
// (a value that is a hash already stays; an empty one leaves the column null). An empty picture
// is written as null.
void YazimKurallariniUygula(TSatir& s);

// "ALİ ŞAHİN - 46 Yaşında": the age in completed years on Bugun; the name alone without a birth date.
QString BaslikMetni(const QString& Adi, const QString& Soyadi, TDateTime DogumTarihi, TDateTime Bugun);

// The member number a new card proposes (highest plus one, 1 for an empty table). It is only read:
// the card draws it when it saves the proposal (SaklananUyeNo), so a card closed unsaved uses up no
// number.
int OnerilenUyeNo(fb::Database& Db);
// The number a new member is stored under: the one typed, or for the untouched proposal the number
// drawn now, so that two workstations saving their proposals at once never store the same one.
int SaklananUyeNo(fb::Database& Db, int Yazilan, int Onerilen);

class EUyeNoKullanilmis : public Exception {
public:
    using Exception::Exception;
};

// Stores the member: a new row when ID is below 1 (also a card saved as a new member), else the row
// of that ID. The member number must be the only one of its kind (EUyeNoKullanilmis). The history
// row (kind 102, 0 new / 1 changed, the description as typed) is written after the row, in its
// transaction. Returns the row's ID.
int UyeKaydet(fb::Database& Db, TSatir Degerler, int ID, const QString& LogAciklama);

// The member picker's statement: members who have not left ('E' on the card), by number; with a
// search text (parameter ARANAN, and UYENO the text as a number or -1) those whose name, identity
// number or phones hold it, or whose number it is. Sinir above 0 reads at most that many rows.
QStringList SecimSorgusu(bool Aranan, int Sinir = 0);

// The member's stored row; empty when there is none.
TSatir UyeOku(fb::Database& Db, int ID);

// Why the member cannot be deleted (it has account rows), or nothing.
QString SilinemezNedeni(fb::Database& Db, int UyeNo);
// Deletes the member of that ID (not every row that carries its number) with a history row of kind
// 2. False when there was none or it has account rows.
bool UyeSil(fb::Database& Db, int ID);

} // namespace UyeKarti
