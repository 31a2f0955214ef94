#pragma once
// The accounts' screens over the suite's firm-year: the screens registered, the firm-year's database
// and working year 2024 set, movements, accounts and the log emptied, the kept messages cleared; the
// database and year put back after each test.
#include "core/lib/KitaplikOturum.h"
#include "modules/accounts/screens/CariModulu.h"
#include "tests/modules/accounts/CariOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"

namespace CariTest {

class TCariEkranTesti : public TCariTesti {
protected:
    void SetUp() override {
        TCariTesti::SetUp();
        fOnceki = Kitaplik::Oturum().FirmaVeritabani;
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        CariEkranlariniKaydet();
        BelgeTest::Calistir(Db(),
                            {QStringLiteral("DELETE FROM ISLEMLER"), QStringLiteral("DELETE FROM ISLEMLISTE"),
                             QStringLiteral("DELETE FROM CARI"), QStringLiteral("DELETE FROM LOG")});
        KartTest::Mesaj().Mesajlar.clear();
        KartTest::Mesaj().Cevaplar.clear();
        fYil = Kitaplik::Oturum().FirmaYili.CalismaYili;
        Kitaplik::Oturum().FirmaYili.CalismaYili = 2024;
    }
    void TearDown() override {
        Kitaplik::Oturum().FirmaYili.CalismaYili = fYil;
        Kitaplik::Oturum().FirmaVeritabani = fOnceki;
        TCariTesti::TearDown();
    }

private:
    fb::Database* fOnceki = nullptr;
    int fYil = 0;
};

} // namespace CariTest
