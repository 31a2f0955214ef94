#pragma once
// The one AYARLAR row of a firm-year database as the source of the numbered settings: read once
// when opened, kept until closed (the settings screen closes and reopens it after saving).
#include "core/lib/ProgramAyarlari.h"

#include <QHash>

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

private:
    fb::Database& fDb;
    bool fAcik = false;
    QHash<QString, Variant> fSatir;
};

} // namespace AyarlarTablosu
