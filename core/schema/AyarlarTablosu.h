#pragma once
// The one AYARLAR row of a firm-year database as the source of the numbered settings: read once
// when opened, kept until closed (the settings screen closes and reopens it after saving).
#include "core/lib/ProgramAyarlari.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

namespace fb {
class Database;
}

namespace AyarlarTablosu {

class TAyarlarTablosuKaynagi final : public ProgramAyarlari::TAyarKaynagi {
public:
    explicit TAyarlarTablosuKaynagi(fb::Database& db) : fDb(db) {}

    bool Acik() const override { return fAcik; }
    // Reads the first row (by ID); a table without a row reads every column as Null.
    void Ac() override;
    void Kapat();
    // Raises Exception for a column AYARLAR does not have.
    Variant AlanDegeri(const QString& alan) override;
    // Updates the read row's column when it still holds `eski` (own short transaction). False when
    // there is no row, the value was changed meanwhile or the row is locked by another user.
    bool AlanDegeriYaz(const QString& alan, const Variant& eski, const Variant& yeni) override;

private:
    fb::Database& fDb;
    bool fAcik = false;
    Variant fID; // key of the read row; Null when the table has none
    QHash<QString, Variant> fSatir;
};

// The settings screen's own reading and writing of the row, apart from the numbered settings' source.
// The first row (by ID), each column under its name; none without a row. Throws fb::FbError.
std::optional<QHash<QString, Variant>> SatirOku(fb::Database& Db);
// The statement the session names as its last while the row is read at the start.
QString SatirlarSorgusu();
// Whether the table has a row. Throws fb::FbError.
bool SatirVar(fb::Database& Db);
// Writes the columns in one transaction: the row of ID is updated; with a Null ID a row is added.
// The names are the design's own columns; the values go as parameters. Throws fb::FbError.
void SatirYaz(fb::Database& Db, const QStringList& Alanlar, const QList<Variant>& Degerler,
              const Variant& ID);

} // namespace AyarlarTablosu
