// Workstations fetching the same day's rates at once through the server store one row per currency.
#include "modules/common/DovizKurlari.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteKurSunucusu.h"

#include <QFile>
#include <thread>
#include <vector>

using namespace OrtakIslemler;
using namespace BelgeTest;

// Four threads, each with its own connection, fetch the same six days from a fake rate server and
// store them in one database, which must end up without duplicates or errors. They wait for one
// another after connecting, so that the fetches really overlap.
TEST(KurlarSunucu, WorkstationsFetchingTheSameDayAtOnceLeaveOneRowPerCurrency) {
    if (TestSupport::testServer().isEmpty()) GTEST_SKIP() << "no test server";
    const QString yol = VeritabaniYolu(QStringLiteral("KUR_SUNUCU"));
    const QString sunucuYolu = TestSupport::testServer() + QLatin1Char(':') + yol;
    FirmaYiliOlustur(sunucuYolu);
    TSahteKurSunucusu kurlar;
    KurSunucusu() = kurlar.Adres();
    const QDate ilk(2024, 4, 1);
    // Bulletins lie one day before the days asked for: 31 March to 5 April serve the fetches of 1
    // to 6 April.
    for (int g = 0; g < 6; ++g)
        kurlar.Koy(ilk.addDays(g - 1), OlaganBulten(ilk.addDays(g - 1)));

    constexpr int Istasyon = 4;
    std::vector<std::thread> isler;
    std::atomic<int> hazir{0};
    std::atomic<int> hata{0};
    for (int i = 0; i < Istasyon; ++i)
        isler.emplace_back([&] {
            // An exception leaving a thread would end the whole process, so it is counted instead.
            try {
                auto db = TestSupport::databaseFor(sunucuYolu);
                db->Open();
                ++hazir;
                while (hazir < Istasyon)
                    std::this_thread::yield();
                for (int g = 0; g < 6; ++g)
                    MerkezBankasiKurlariniAl(*db, ilk.addDays(g));
            } catch (const std::exception&) {
                ++hata;
            }
        });
    for (std::thread& t : isler)
        t.join();
    KurSunucusu() = TKurSunucusu();
    EXPECT_EQ(hata, 0);
    {
        auto db = TestSupport::databaseFor(sunucuYolu);
        db->Open();
        // Six days with four currencies each make 24.
        EXPECT_EQ(Deger(*db, "SELECT COUNT(*) FROM KURLAR"), "24");
        EXPECT_EQ(Satirlar(*db, "SELECT TARIH, DOVIZ_CINSI FROM KURLAR GROUP BY TARIH, DOVIZ_CINSI "
                                "HAVING COUNT(*) > 1"),
                  QStringList());
    }
    // The connection above is closed by its scope before the file goes.
    QFile::remove(yol);
}
