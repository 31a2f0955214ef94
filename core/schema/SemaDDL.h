#pragma once
// The DDL texts made from a design: the SQL type of each design type, table creation and change,
// auto-increment generators, indexes, foreign keys, triggers and procedures. Pure text work; running
// them is the designer's (VeritabaniOlusturucu.cpp).
#include "core/schema/VeriTasarimi.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace VeriTasarimi {

// SQL type of a design column; empty for types that have no SQL form.
QString AlanTipiSQL(TFirebirdFieldType Tip, int Size, int Precision, bool CharBooleanTipi);

// Text-like types get a character set and a collation, and their defaults are string literals.
bool KarakterTipliMi(TFirebirdFieldType Tip);

// Kind of a design type for value conversion: 1 text, 2 number, 3 date and time, 4 large object,
// 0 other.
int AlanTuruSinifi(TFirebirdFieldType Tip, bool CharBooleanTipi);
// Every pair converts except number and date/time.
bool DonusturulebilirMi(TFirebirdFieldType Eski, TFirebirdFieldType Yeni, bool CharBooleanTipi);

// An SQL string literal: single quotes, inner quotes doubled.
QString SQLMetni(const QString& Metin);

// A design name that is a reserved word (fb::IsReservedWord) is written in double quotes
// (upper-cased, so that it names the same object an unquoted name would).
// Test hook: false writes reserved names unquoted (the statement then fails).
extern bool AyrilmisKelimeleriTirnakla;
// A design name as it goes into DDL.
QString SQLAdi(const QString& Ad);
// A comma-separated column list with each name through SQLAdi.
QString SQLAdListesi(const QString& Alanlar);
// The name the database stores for an unquoted name (ASCII letters upper-cased).
QString SakliAd(const QString& Ad);

// Objects of the customer: the name begins with "usr_" in any letter case.
bool UsrNesnesiMi(const QString& Ad);

// What a column clause takes from its design.
struct TDDLAyarlari {
    QString KarakterSeti = QStringLiteral("WIN1254");
    QString Siralama = QStringLiteral("PXW_TURK");
    bool CharBooleanTipi = false;
};

// Type, character set, default, NOT NULL, PRIMARY KEY, collation.
QString AlanTanimi(const TFirebirdFieldDef& Alan, const TDDLAyarlari& Ayarlar);

// CREATE TABLE, one line per column and the closing line.
QStringList TabloOlusturSQL(const TFirebirdTableCreator& Tablo, const TDDLAyarlari& Ayarlar);
// ALTER TABLE … ADD for the given columns; empty when there are none.
QStringList AlanEkleSQL(const QString& TabloAdi, const std::vector<const TFirebirdFieldDef*>& Alanlar,
                        const TDDLAyarlari& Ayarlar);
// ALTER COLUMN … TYPE with the column's (else the design's) character set and its own collation.
QStringList AlanGenisletSQL(const QString& TabloAdi, const TFirebirdFieldDef& Alan,
                            const TDDLAyarlari& Ayarlar);
QStringList AlanSilSQL(const QString& TabloAdi, const QString& AlanAdi);
QStringList KisitSilSQL(const QString& TabloAdi, const QString& KisitAdi);
QStringList IndeksSilSQL(const QString& IndeksAdi);
QStringList TabloSilSQL(const QString& TabloAdi);

// Generator, its start and the trigger that fills the column on insert.
QString OtomatikArtanUreteci(const QString& TabloAdi, const QString& AlanAdi);
QString OtomatikArtanTetikleyicisi(const QString& TabloAdi, const QString& AlanAdi);
std::vector<QStringList> OtomatikArtanSQL(const QString& TabloAdi, const QString& AlanAdi);

// A UNIQUE constraint when the index is the referenced key of a foreign key, else CREATE INDEX.
QStringList IndeksSQL(const QString& TabloAdi, const TFirebirdIndexDef& Indeks, bool KisitOlarak);
// CREATE INDEX without UNIQUE, the index's other options kept.
QStringList DuzIndeksSQL(const QString& TabloAdi, const TFirebirdIndexDef& Indeks);
// A query that returns a row when two rows of the table share a value of the columns as a unique
// index compares them: empty parts are equal, except that keys empty in every column never clash.
QString TekrarEdenAnahtarSQL(const QString& TabloAdi, const QString& Alanlar);
QStringList ForeignKeySQL(const QString& TabloAdi, const TFirebirdForeignKey& Anahtar);
QString ForeignKeyKuraliSQL(TFirebirdForeignKeyType Kural);

// CREATE for a missing object, ALTER for an existing one; the code follows the header.
QString TriggerSQL(const QString& TabloAdi, const TFirebirdTrigger& Tetikleyici, bool Mevcut);
QString ProsedurSQL(const TFirebirdStoredProcedure& Prosedur, bool Mevcut);
QString ViewSQL(const TVeriTasarimiView& View);

// Statements of a column type change (AlanVeriTipiDegistir): add the temporary column, copy into it,
// and the two statements that swap it in (run in one transaction).
struct TTipDegisimiSQL {
    QString GeciciAlan;
    QString YeniTip;
    QString GeciciEkle;
    QString Kopyala;
    QString EskiyiSil;
    QString GeciciyiAdlandir;
    QString GeciciyiSil;
};
QString GeciciAlanAdi(const QString& AlanAdi);
TTipDegisimiSQL TipDegisimiSQL(const QString& TabloAdi, const QString& AlanAdi, TFirebirdFieldType EskiTip,
                               TFirebirdFieldType YeniTip, int Size, int Precision, bool CharBooleanTipi);

} // namespace VeriTasarimi
