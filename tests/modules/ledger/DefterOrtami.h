#pragma once
// A firm-year database with the ledger's tables (from the firm-year design) as the open main
// database of the ledger routines; the chart is emptied before each test.
#include "core/lib/KitaplikOturum.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "tests/core/schema/TohumTestVeritabani.h"

#include <gtest/gtest.h>

namespace DefterOrtami {

inline QStringList DefterTablolari() {
    return {QStringLiteral("HESAPPLANI"), QStringLiteral("AYARLAR"), QStringLiteral("CARI"),
            QStringLiteral("STOK"),       QStringLiteral("GRUPLAR"), QStringLiteral("KASA"),
            QStringLiteral("BANKALAR"),   QStringLiteral("KAMBIYO"), QStringLiteral("GELIR"),
            QStringLiteral("GIDER"),      QStringLiteral("UYE"),     QStringLiteral("ISLEMLISTE"),
            QStringLiteral("ISLEMLER")};
}

// The ledger's tables and the chart's indexes on a new database.
inline void TablolariKur(fb::Database& d) {
    TohumTest::TablolariOlustur(d, DefterTablolari());
    // The chart's unique code keeps an account from being added twice.
    const auto& t =
        *TohumTest::FirmaYiliTasarimi().Items(TohumTest::FirmaYiliTasarimi().IndexOf("HESAPPLANI"));
    for (int i = 0; i < t.IndexDefs().Count(); ++i)
        TohumTest::Calistir(d, VeriTasarimi::IndeksSQL("HESAPPLANI", *t.IndexDefs()[i], false).join(u'\n'));
}

// The built-in templates, as a firm without own settings has them.
inline void VarsayilanSablonlar() {
    for (int i = 0; i < HesapKoduSablonlari::SablonSayisi; ++i)
        HesapKoduSablonlari::HesapKoduSablonlari[i] =
            QString::fromUtf8(HesapKoduSablonlari::SablonTanimi(i).Varsayilan);
}

inline fb::Database& Veritabani() {
    static std::unique_ptr<fb::Database> db = [] {
        auto d = TestSupport::createEmbeddedDatabase(QStringLiteral("defter"));
        TablolariKur(*d);
        return d;
    }();
    return *db;
}

inline void Calistir(const QString& Sql) {
    TohumTest::Calistir(*Kitaplik::Oturum().FirmaVeritabani, Sql);
}

inline QString Ad(const QString& Kod) {
    return TohumTest::Deger(*Kitaplik::Oturum().FirmaVeritabani,
                            QStringLiteral("SELECT ADI FROM HESAPPLANI WHERE KOD = '%1'").arg(Kod));
}

inline int HesapSayisi() {
    return TohumTest::SatirSayisi(*Kitaplik::Oturum().FirmaVeritabani, QStringLiteral("HESAPPLANI"));
}

class DefterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kitaplik::Oturum().FirmaVeritabani = &Veritabani();
        Calistir(QStringLiteral("DELETE FROM HESAPPLANI"));
    }
    void TearDown() override { Kitaplik::Oturum().FirmaVeritabani = nullptr; }
};

} // namespace DefterOrtami
