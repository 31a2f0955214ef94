#pragma once
// One-record routines of the definition and list screens, on the open firm-year database
// (Kitaplik::Oturum().FirmaVeritabani): placing values into an SQL text, asking whether records exist,
// deleting them, opening one record into a form, saving one record, and making a hand-written select
// editable. Each routine makes its own data set and transaction.
//
// Values never become SQL text: every value goes to the database as a bound parameter. Only names
// (tables, columns) are written into the text, and only names the design knows (or, without a
// design, plain identifiers).
#include "core/db/KayitIslemleriArayuzu.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QObject;
class TDataSet;
namespace fb {
class FbDataSet;
class Statement;
} // namespace fb
namespace VeriTasarimi {
class TVeriTAsarimi;
}

namespace MurvaDB {

// A name or value the routines refuse (unknown table or column, not a name, a placeholder they
// cannot bind); the text names it.
class EKayitIslemiHatasi : public EVeriKatmaniHatasi {
public:
    using EVeriKatmaniHatasi::EVeriKatmaniHatasi;
};

// An SQL text whose value placeholders became parameter markers, with the values to bind.
struct TYerlesikSQL {
    QString SQL;
    QList<QPair<QString, Variant>> Parametreler; // marker name (without ':') and value

    void ParametreleriBagla(fb::Statement& Statement) const;
    void ParametreleriBagla(fb::FbDataSet& DataSet) const;
};

// Fills the placeholders %1, %2, … of a prepared statement. The words up to the one after "from"
// (the table name) are name positions: a value there must be a name (checked against Tasarim when
// it holds tables, otherwise a plain identifier; "T.C", "*" and comma lists allowed) or an
// integer, and is written into the text. Every later placeholder becomes the marker :DEGER_k and
// its value a parameter. %10 is replaced before %1. With no values the text is returned as it is.
// Refused: a name the design does not know, a value that is no name in a name position, and a
// value placeholder inside a quoted text of the statement.
TYerlesikSQL SQLDegerleriYerlestir(const QString& SQL, const QList<Variant>& Degerler,
                                   const VeriTasarimi::TVeriTAsarimi* Tasarim = nullptr);
// The same, straight into a statement or a data set's select, with the values bound.
void SQLDegerleriYerlestir(fb::Statement& Statement, const QString& SQL, const QList<Variant>& Degerler,
                           const VeriTasarimi::TVeriTAsarimi* Tasarim = nullptr);
void SQLDegerleriYerlestir(fb::FbDataSet& DataSet, const QString& SQL, const QList<Variant>& Degerler,
                           const VeriTasarimi::TVeriTAsarimi* Tasarim = nullptr);

// The design the record routines check names against: the default design when it holds tables,
// none otherwise (names are then checked as plain identifiers).
const VeriTasarimi::TVeriTAsarimi* KayitIslemleriTasarimi();
// A table or column name as it goes into the SQL text; raises EKayitIslemiHatasi naming it.
QString TabloAdiDogrula(const QString& TabloAdi, const VeriTasarimi::TVeriTAsarimi* Tasarim);
QString AlanAdiDogrula(const QString& TabloAdi, const QString& AlanAdi,
                       const VeriTasarimi::TVeriTAsarimi* Tasarim);

// Whether a row with every field equal to its value exists (one or more; more than one).
bool KayitVarmi(const QString& TabloAdi, const QStringList& Alanlar, const QList<Variant>& Degerler,
                bool SQLGoster = false);
bool BirdenFazlaKayitVarmi(const QString& TabloAdi, const QStringList& Alanlar,
                           const QList<Variant>& Degerler, bool SQLGoster = false);
// Deletes those rows and commits.
void KayitlariSil(const QString& TabloAdi, const QStringList& Alanlar, const QList<Variant>& Degerler,
                  bool SQLGoster = false);

// Deletes the current row of a screen's data set. SorguSekli 0 without asking, 1 with the
// standard question, 2 with Soru. True when deleted.
bool EkrandakiKaydiSil(fb::FbDataSet* DataSet, bool KapatSonra, bool Commit, int SorguSekli,
                       const QString& Soru = {});

using TAlanlariDoldurProc = std::function<void(fb::FbDataSet* DataSet)>;
using TKayitKontrolFunc = std::function<bool()>;

// Loads one record by key (ID := KayitID; a key below 0 loads nothing; a missing record shows the
// not-found message and gives ID -1). KaydiFormdaAc clears the form first and shows it after.
void KaydiFormdaAc(int32_t& ID, QObject* Form, int32_t KayitID, const QString& TabloAdi,
                   const QString& AnahtarAlan, const TAlanlariDoldurProc& AlanlariDoldur);
void KaydiAc(int32_t& ID, int32_t KayitID, const QString& TabloAdi, const QString& AnahtarAlan,
             const TAlanlariDoldurProc& AlanlariDoldur);

// Saves one record by key: ID -1 appends a row whose key comes from the generator
// TabloAdi_AnahtarAlan_AI, otherwise the row of that key is edited; ID is then the row's key.
// False when Kontrol refuses.
bool KaydiKaydet(int32_t& ID, const QString& TabloAdi, const QString& AnahtarAlan,
                 const TKayitKontrolFunc& Kontrol, const TAlanlariDoldurProc& AlanlariDoldur,
                 bool Bekle = true);

// The data set selects the row of that key (bound) and gets modify statements for the table.
void KayitSorgusuKur(fb::FbDataSet* DataSet, const QString& TabloAdi, const QString& AnahtarAlan,
                     const Variant& Deger);
// Modify statements for the table of a hand-written select, keyed by its primary key's first
// column.
void DataSetSQLleriniOlustur(fb::FbDataSet* DataSet);
// Closes and reopens the data set on the row whose key fields hold Deger.
void YenidenAcVeKonumlan(TDataSet* DataSet, const QString& AnahtarAlanlar, const Variant& Deger);

} // namespace MurvaDB
