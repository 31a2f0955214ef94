#pragma once
// Formatted statements on the default design's database, and changing a column's type while
// keeping its values (the schema upgrade itself only widens text columns).
#include "core/schema/VeriTasarimi.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QString>

namespace VeriTasarimi {

// Fills %s (text) and %d (integer) with the arguments in order ("%%" is a percent sign) and runs
// the statement in a transaction of its own, committed. Silent: an error is swallowed. For names the
// design knows and numbers only: values of outside input go through parameters.
void FormatliSQLCalistir(const QString& Format, const QList<Variant>& Argumanlar, bool Sessiz);
// The format filled in; an argument too few or too many raises EVeriTasarimiHatasi.
QString SQLFormatla(const QString& Format, const QList<Variant>& Argumanlar);

// Changes the column to the new type and keeps its values (text cut to Size). The values are copied
// into a temporary column first; the old column is replaced by it in one transaction, so a failure
// leaves the old column with its values, or the new one complete. Table and column must be plain
// names of the design (of Tasarim, else the global default). Types that cannot be converted show
// the "Dikkkat" message and change nothing.
void AlanVeriTipiDegistir(const QString& TabloAdi, const QString& AlanAdi, TFirebirdFieldType EskiTip,
                          TFirebirdFieldType YeniTip, int Size, int Precision, bool CharBooleanTipi,
                          TVeriTAsarimi* Tasarim = nullptr);

} // namespace VeriTasarimi
