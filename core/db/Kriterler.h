#pragma once
// Criteria: a field, a comparison, values, a connective and a parameter name; their SQL text with
// a parameter placeholder; the row helpers that test for and delete rows by criteria; and the
// data-set preparation of a generated SELECT.
#include "core/db/SorguTipleri.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace fb {
class FbDataSet;
}
class TvxRestDataSet;

namespace MurvaDB {

class TFDQuery;
class TSorguCalistir;

using TKriterDegerleri = QList<Variant>;

struct TTabloKriteri {
    QString AlanAdi; // field, alias.field, a ready condition, or "(", ")", "AND", "OR"
    TKriterKosulu Kosul = kkEsit;
    TKriterDegerleri Deger;
    TSqlOperator Oprtr = sopAND;
    QString ParametreAdi; // ":NAME"; several names for IN and BETWEEN
    bool Onay = false;
};
using TKriterArray = QList<TTabloKriteri>;

// The same fields as an object (the table object keeps its criteria so).
class TTabloKritericlass {
public:
    QString AlanAdi;
    TKriterKosulu Kosul = kkEsit;
    TKriterDegerleri Deger;
    TSqlOperator Oprtr = sopAND;
    QString ParametreAdi;
    bool Onay = false;
    void Assign(const TTabloKriteri& k);
    TTabloKriteri Kriter() const;
};

TTabloKriteri TabloKriteriEkleCokDegerli(const QString& AlanAdi, const TKriterDegerleri& Degerler,
                                         TKriterKosulu Kosul, TSqlOperator Oprtr, const QString& ParametreAdi,
                                         bool Onay, const QString& Onek = QStringLiteral(":"));
TTabloKriteri TabloKriteriEkle(const QString& AlanAdi, const Variant& Deger, TKriterKosulu Kosul = kkEsit,
                               TSqlOperator Oprtr = sopAND, const QString& ParametreAdi = {},
                               bool Onay = true, const QString& Onek = QStringLiteral(":"));
TTabloKriteri SQLKriteriEkle(const QString& AlanAdi, TSqlOperator Oprtr = sopAND, bool Onay = true);
TTabloKriteri KriterParantezAc(bool Onay = true);
TTabloKriteri KriterParantezKapat(bool Onay = true);
TTabloKriteri KriterVe(bool Onay = true);
TKriterDegerleri KriterDegerleriniAyir(const QString& Metin);

// The SQL condition of one criterion. BETWEEN needs exactly two parameter names.
QString KriterSQL(const QString& AlanAdi, TKriterKosulu Kosul, const QString& ParametreAdi,
                  bool KosulEkle = true, const QString& Onek = QStringLiteral(":"));
// Value i of a criterion (Null outside the values); CONTAINING values in Turkish upper case.
Variant KriterDegeri(const TTabloKriteri& Kriter, int Index);
Variant KriterNesnesiDegeri(const TTabloKritericlass& Kriter, int Index);

// Whether a row with these values exists (within the firm and year when given).
bool DB_KayitVarmi(const QString& TabloAdi, const QStringList& Alanlar, const QList<Variant>& Degerler,
                   const QString& FirmaKodu = {}, int32_t Yil = -1);
// Deletes the rows the criteria give (every criterion joined with AND). Any error gives false.
bool DB_KayitSil(const QString& TabloAdi, const TKriterArray& Kriterler, const QString& FirmaKodu = {},
                 int32_t Yil = -1, TSorguCalistir* Sorgu = nullptr);

// Prepares a data set for a generated SELECT of the table: the select text and the table and key
// its modify statements are made from when a row is first written. Answers the key looked up.
QString FibDataSetHazirla(const QString& TabloAdi, fb::FbDataSet* DataSet, const QString& SQL,
                          const QString& Anahtar);
QString FDDataSetHazirla(const QString& TabloAdi, TFDQuery* Query, const QString& Anahtar);
// The application-server data set saves through its own update options: only a missing key is
// looked up (from the table in the default design, the server's own description of it).
QString RestDataSetHazirla(const QString& TabloAdi, TvxRestDataSet* DataSet, const QString& Anahtar);

} // namespace MurvaDB
