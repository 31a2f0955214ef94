#pragma once
// Data-version migrations of a firm-year database: each step belongs to the data version that
// introduced it and runs when the database's stored version is below that threshold. A step's
// threshold is stamped as the stored version as soon as the step has succeeded, and the new
// version only after the last one, so a step that failed runs again on the next opening.
#include "platform/types/Exception.h"

#include <QString>
#include <functional>
#include <vector>

namespace fb {
class Database;
}
namespace VeriTasarimi {
class TFirebirdDatabaseDesigner;
}

namespace VeriGocleri {

class EGocHatasi : public Exception {
public:
    EGocHatasi(int esik, const QString& neden);
    int Esik() const noexcept { return fEsik; }

private:
    int fEsik;
};

struct TGocKancalari {
    // The start window's status line.
    std::function<void(const QString&)> Durum;
    // Stores the data version (default: DBVERSION.VERSION of the database).
    std::function<void(fb::Database&, int)> SurumKaydet;
    // The design of the database: the re-typed columns get its types, and the procedures and
    // triggers that depend on them are made again from it (default: the global default design when
    // it is on this database). Without one a re-type gives the step's own type.
    VeriTasarimi::TFirebirdDatabaseDesigner* Tasarim = nullptr;
    // Re-types STOK_FIYATLAR.FIYATI (default: a kept-values type change to the design's type).
    std::function<void(fb::Database&)> FiyatAlaniniGenislet;
    // Creates the dropped stored procedures again (default: the design's, when it is on this
    // database).
    std::function<void(fb::Database&)> ProsedurleriOlustur;
    // Called before each step runs (tests inject failures here).
    std::function<void(int esik)> AdimOncesi;
};

// Thresholds in the order the steps run.
const std::vector<int>& GocEsikleri();

// Runs every step whose threshold is above eskiVersion (a database without a stored version
// gives -1), in rising order, then stamps yeniVersion and shows "Veri tabanı güncellendi.".
// Returns the thresholds of the steps that ran. A failing step raises EGocHatasi; the steps
// before it stay committed and stamped.
std::vector<int> DataVersionDegisti(fb::Database& db, int eskiVersion, int yeniVersion,
                                    const TGocKancalari& kancalar = {});

// DBVERSION.VERSION of the database; -1 when it has none.
int KayitliSurum(fb::Database& db);
void SurumYaz(fb::Database& db, int surum);

} // namespace VeriGocleri
