#pragma once
// A firm-year database for the seed and migration tests: an embedded database with the tables
// they need, created from the firm-year design (data/tasarim/FirmaYili.xml).
#include "core/schema/SemaDDL.h"
#include "core/schema/TohumVerisi.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"
#include "tests/support/VeriOkuma.h"

#include <QStringList>
#include <memory>
#include <stdexcept>

namespace TohumTest {

inline VeriTasarimi::TFirebirdDatabaseDesigner& FirmaYiliTasarimi() {
    static std::unique_ptr<VeriTasarimi::TFirebirdDatabaseDesigner> t = [] {
        auto d = std::make_unique<VeriTasarimi::TFirebirdDatabaseDesigner>();
        d->LoadFromFile(TestSupport::sourceDir() + QStringLiteral("/data/tasarim/FirmaYili.xml"));
        return d;
    }();
    return *t;
}

inline void Calistir(fb::Database& db, const QString& sql) {
    TestSupport::Calistir(db, sql);
}
using TestSupport::SatirSayisi;

// Creates the tables (and their auto-increment ID) as the design gives them.
inline void TablolariOlustur(fb::Database& db, const QStringList& tablolar) {
    using namespace VeriTasarimi;
    TFirebirdDatabaseDesigner& t = FirmaYiliTasarimi();
    TDDLAyarlari ayar;
    ayar.CharBooleanTipi = true; // firm-year truth values are "T" / "F"
    for (const QString& ad : tablolar) {
        const int i = t.IndexOf(ad);
        if (i < 0) throw std::runtime_error("tasarımda tablo yok: " + ad.toStdString());
        const TFirebirdTableCreator& tablo = *t.Items(i);
        Calistir(db, TabloOlusturSQL(tablo, ayar).join(u'\n'));
        for (int a = 0; a < tablo.FieldDefs().Count(); ++a) {
            const TFirebirdFieldDef* f = tablo.FieldDefs().Items(a);
            if (f->DataType == fbtAutoInc)
                for (const QStringList& s : OtomatikArtanSQL(ad, f->Name))
                    Calistir(db, s.join(u'\n'));
        }
    }
}

// One text value of the first row that the query gives; empty when none or Null.
inline QString Deger(fb::Database& db, const QString& sql) {
    return TestSupport::IlkAlan(db, sql);
}

inline void VeriKlasorunuAyarla() {
    TohumVerisi::VeriKlasoruAyarla(TestSupport::sourceDir() + QStringLiteral("/data/kaynak"));
}

} // namespace TohumTest
