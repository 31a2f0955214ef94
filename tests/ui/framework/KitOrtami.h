#pragma once
// The screen kit's shared pieces under test: an embedded firm-year database with the master and
// document tables they read, a settings source the tests fill, a message box that records and
// answers, and pick lists that record what they were asked and answer as told.
#include "core/db/KitaplikSorgu.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "tests/core/schema/TohumTestVeritabani.h"
#include "tests/support/SahteAyarlar.h"
#include "tests/support/SahteMesajlar.h"
#include "ui/framework/KodGirisi.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

namespace KitTest {

using TAyarlar = TestSupport::TSahteAyarlar;

inline TAyarlar& Ayarlar() {
    static TAyarlar a;
    return a;
}

inline fb::Database& Veritabani() {
    static std::unique_ptr<fb::Database> db = [] {
        auto d = TestSupport::createEmbeddedDatabase(QStringLiteral("kit"));
        TohumTest::TablolariOlustur(
            *d, {QStringLiteral("CARI"), QStringLiteral("CARI_YETKILILER"), QStringLiteral("GRUPLAR"),
                 QStringLiteral("DEPO"), QStringLiteral("HESAPPLANI"), QStringLiteral("STOK"),
                 QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEMLER"), QStringLiteral("BANKA_LISTE")});
        return d;
    }();
    return *db;
}

inline void Calistir(const QString& Sql) {
    TohumTest::Calistir(Veritabani(), Sql);
}

// Records every message as "caption|text" and answers questions with Cevap.
using TMesajlar = TestSupport::TKuruluSahteMesajlar;

// Pick lists of every kind that record their requests and choose Secim (empty: cancel).
struct TSecimler {
    QList<KodGirisi::TSecimIstegi> Istekler;
    QString Secim;
    TSecimler() {
        for (int t = KodGirisi::slGrup; t <= KodGirisi::slBankaAdi; ++t)
            KodGirisi::SecimListesiAyarla(KodGirisi::TSecimListesiTuru(t),
                                          [this](const KodGirisi::TSecimIstegi& i, QString& k) {
                                              Istekler << i;
                                              k = Secim;
                                              return !Secim.isEmpty();
                                          });
    }
    ~TSecimler() {
        for (int t = KodGirisi::slGrup; t <= KodGirisi::slBankaAdi; ++t)
            KodGirisi::SecimListesiAyarla(KodGirisi::TSecimListesiTuru(t), {});
    }
};

class TKitTesti : public ::testing::Test {
protected:
    void SetUp() override {
        Kitaplik::Oturum().FirmaVeritabani = &Veritabani();
        ProgramAyarlari::AyarKaynagiAyarla(&Ayarlar());
        Ayarlar().Degerler.clear();
    }
    void TearDown() override {
        Kitaplik::HazirSorgulariBirak();
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
    }
};

} // namespace KitTest
