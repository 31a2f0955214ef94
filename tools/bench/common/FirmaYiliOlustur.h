#pragma once
// An empty firm-year database at Yol, made from the program's own design, as the benchmarks start
// from it.
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QString>

namespace bench {

inline bool FirmaYiliOlustur(const QString& Yol) {
    using namespace VeriTasarimi;
    TVeriTAsarimi tasarim;
    fb::Database db;
    tasarim.SetDefaultDatabase(&db);
    tasarim.Tablolar().LoadFromFile(QStringLiteral(KAVLOR_SOURCE_DIR "/data/tasarim/FirmaYili.xml"));
    tasarim.KarakterSeti = QStringLiteral("WIN1254");
    tasarim.Siralama = QStringLiteral("PXW_TURK");
    tasarim.BooleanTipi = btString;
    const bool tamam = tasarim.Tablolar().CreateDataBase(Yol, true, 1, true, false, false,
                                                         QStringLiteral("SYSDBA"), adminPassword());
    tasarim.SetDefaultDatabase(nullptr);
    return tamam;
}

} // namespace bench
