#pragma once
// Small services of the common document operations that the schema and library code use: a
// one-statement query builder on a caller's statement, the change counters of GNL_NUMARALAR,
// the country name of a customs code, the chained discount and the sub-code check.
#include "platform/types/Currency.h"
#include "platform/types/Variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace fb {
class Database;
class Param;
class Statement;
} // namespace fb

namespace KodListeleri {
struct TKodListeleri;
}

namespace OrtakIslemler {

enum class TSqlParametreTuru {
    ptString,
    ptSmallint,
    ptInteger,
    ptWord,
    ptBoolean,
    ptFloat,
    ptCurrency,
    ptSmallCurrency,
    ptDate,
    ptTime,
    ptDateTime,
    ptAutoInc,
    ptMemo,
    ptDouble,
    ptVariant
};

enum class TSqlOperator { sopAND, sopOR };

// Every statement text goes to SQLIzleyicisi() just before it runs (SQLIzleyicisiArayuzu.h).

// Builds and runs one statement on a statement object the caller owns. Parameters are set only
// when the text names them; values always travel as parameters.
class TSorguCalistir {
public:
    // Closes the statement's cursor and empties its text. Without a statement every call but
    // ParamByName does nothing.
    explicit TSorguCalistir(fb::Statement* dataSet);

    void Ekle(const QString& satir);
    // The first condition adds a "WHERE" line; later ones "AND " / "OR " before the text.
    void KriterEkle(const QString& kosul, TSqlOperator baglac = TSqlOperator::sopAND);
    void ParametreEkle(const QString& ad, TSqlParametreTuru tur, const Variant& deger);
    // The statement's parameter (the text so far is prepared); nullptr when unknown.
    fb::Param* ParamByName(const QString& ad);
    // Runs the statement: a select opens its cursor; `commit` commits its transaction retaining,
    // `kapat` closes the cursor afterwards.
    void Calistir(bool kapat, bool commit);

    QString SQLMetni() const { return fSatirlar.join(u'\n'); }

private:
    bool ParametreVarMi(const QString& ad) const;
    void Uygula();

    fb::Statement* fDataSet;
    QStringList fSatirlar;
    bool fWhr = false;
    struct Bekleyen {
        TSqlParametreTuru Tur;
        Variant Deger;
    };
    QHash<QString, Bekleyen> fParametreler;
};

// Change counters per subject (area 1: cash boxes). Raised in a transaction of their own with a
// single UPDATE, retried on a conflict, so two users never lose an increment.
// Above 2147483642 (and from a negative stored value) the counter starts again at 1: it marks a
// change, and a restart is one more change to whoever compares it with the value seen last.
void GenelNumaraArttir(fb::Database& db, int alanNo);
int GenelNumaraOku(fb::Database& db, int alanNo);
bool GenelNumaraDegistiMi(fb::Database& db, int alanNo, int& sonDeger);

// Name of the first customs-country row with the code; "TÜRKİYE" when there is none.
QString UlkeAdiBul(const KodListeleri::TKodListeleri& listeler, int ulkeKodu);

// The total discount of applying the rates one after another, each step rounded to two decimals.
Currency ZincirIskontoTutari(Currency tutar, Currency oran1, Currency oran2, Currency oran3, Currency oran4);

// True when the table has rows whose column is the code followed by a blank and more (the code
// has sub-codes). The code is a parameter with its LIKE wildcards escaped; a code of 15
// characters or more is never used; a pattern that does not fit the column (SQL code -303)
// counts as used. Table and column must be plain names.
bool KodKullaniliyorMu(fb::Database& db, const QString& kod, const QString& tablo, const QString& sutun);

} // namespace OrtakIslemler
