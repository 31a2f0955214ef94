#pragma once
// The report designs users share through the firm's database (RAPOR_TASARIMLARI): one row per
// report and design name, read by everyone who prints that report.
#include <QByteArray>
#include <QList>
#include <QString>

namespace fb {
class Database;
} // namespace fb

namespace RaporTasarimlari {

struct TPaylasilanTasarim {
    QString TasarimAdi;
    QByteArray Rapor;
};

// Writes the design under the report and design name in one transaction: the row of that pair is
// replaced (and shared again), else one is added. Throws fb::FbError.
void TasarimPaylas(fb::Database& Db, const QString& RaporAdi, const QString& TasarimAdi,
                   const QString& Hazirlayan, const QByteArray& Rapor);

// The shared designs of a report, oldest first. Throws fb::FbError.
QList<TPaylasilanTasarim> PaylasilanTasarimlar(fb::Database& Db, const QString& RaporAdi);

} // namespace RaporTasarimlari
