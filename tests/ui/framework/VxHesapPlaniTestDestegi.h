#pragma once
// The chart of accounts of a real embedded firm-year database (the branchless template), held
// in a self-filling memory table as the program's account lists are: HesapKodu, HesapAdi and
// HesapTuru (0 a one- or two-character code with sub-accounts, 1 a three-character one, 2 a
// longer one, 3 an account without sub-accounts).
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/schema/FirmaTohumlari.h"
#include "platform/data/MemData.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tests/core/schema/TohumTestVeritabani.h"
#include "tests/support/SahteMesajlar.h"

#include <QSet>
#include <QStringList>

namespace VxTest {

inline fb::Database& HesapPlaniVeritabani() {
    static std::unique_ptr<fb::Database> db = [] {
        auto d = TestSupport::createEmbeddedDatabase(QStringLiteral("vxhesapplani"));
        TohumTest::TablolariOlustur(*d, {QStringLiteral("HESAPPLANI")});
        FirmaTohumlari::HesapPlaniOlusturSubesiz(*d);
        return d;
    }();
    return *db;
}

// Fills the table from HESAPPLANI, ordered by code; counts its fills.
struct THesapListesi {
    TvxMemData Tablo;
    int Dolum = 0;
    THesapListesi() {
        Tablo.FieldDefs().Add(QStringLiteral("HesapKodu"), ftString, 40);
        Tablo.FieldDefs().Add(QStringLiteral("HesapAdi"), ftString, 120);
        Tablo.FieldDefs().Add(QStringLiteral("HesapTuru"), ftInteger);
        Tablo.OnDoldur = [this](TvxMemData* t) {
            ++Dolum;
            fb::Database& db = HesapPlaniVeritabani();
            fb::Transaction tr(&db);
            tr.TRParams = fb::Transaction::ReadParams();
            fb::Statement st(&db, &tr);
            st.SetSQL(QStringLiteral("SELECT KOD, ADI FROM HESAPPLANI ORDER BY KOD"));
            st.ExecQuery();
            QStringList kodlar, adlar;
            for (; !st.Eof(); st.Next()) {
                kodlar << st.Fields(0)->AsString().trimmed();
                adlar << st.Fields(1)->AsString().trimmed();
            }
            tr.Commit();
            QSet<QString> ustler;
            for (const QString& k : kodlar)
                for (int i = int(k.lastIndexOf(u' ')); i > 0; i = int(k.left(i).lastIndexOf(u' ')))
                    ustler.insert(k.left(i));
            if (!t->Active()) t->CreateDataSet();
            t->EmptyTable();
            for (int i = 0; i < kodlar.size(); ++i) {
                const QString& k = kodlar[i];
                const int tur = !ustler.contains(k) ? 3 : k.size() <= 2 ? 0 : k.size() == 3 ? 1 : 2;
                t->AppendRecord({k, adlar[i], tur});
            }
            t->First();
        };
    }
};

// The message box as the user answers it: every message kept, questions answered with Cevap.
using TMesajlar = TestSupport::TKuruluSahteMesajlar;

} // namespace VxTest
