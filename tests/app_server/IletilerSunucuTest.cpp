// Internal messages on the test server: a message sent on one connection raises one alert on
// another; a reply reaches everyone in the thread; a failing recipient stores nothing.
#include "core/db/Iletiler.h"
#include "platform/firebird/EventAlerter.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QTest>
#include <atomic>
#include <gtest/gtest.h>

using namespace Iletiler;

namespace {

TEST(IletilerSunucu, BirBaglantidakiIletiDigerindeBirIkazVerir) {
    if (TestSupport::testServer().isEmpty()) GTEST_SKIP() << "no test server";
    const QString yol = BelgeTest::VeritabaniYolu(QStringLiteral("ILETILER_SUNUCU"));
    const QString sunucuYolu = TestSupport::testServer() + u':' + yol;
    BelgeTest::FirmaYiliOlustur(sunucuYolu);
    {
        auto alan = TestSupport::databaseFor(sunucuYolu);
        alan->Open();
        std::atomic<int> ikaz{0};
        fb::EventAlerter olaylar(alan.get());
        olaylar.Events = {QStringLiteral("YENI_ILETI")};
        // Sayi is added rather than one, so two posts delivered in a single callback count as two
        // and fail the check for one alert.
        olaylar.OnEventAlert = [&](const QString& Olay, int Sayi) {
            if (Olay == QLatin1String("YENI_ILETI")) ikaz += Sayi;
        };
        olaylar.RegisterEvents();
        ASSERT_TRUE(olaylar.Registered());

        auto gonderen = TestSupport::databaseFor(sunucuYolu);
        gonderen->Open();
        const TKullanici ayse{QStringLiteral("AYSE"), QStringLiteral("Ayşe Demir")},
            ahmet{QStringLiteral("AHMET"), QStringLiteral("Ahmet Şahin")},
            can{QStringLiteral("CAN"), QStringLiteral("Can Öz")};
        const int konu =
            YeniIletiGonder(*gonderen, ayse, ahmet, QStringLiteral("Sipariş"), QStringLiteral("Hazır."));
        QTRY_COMPARE_WITH_TIMEOUT(ikaz.load(), 1, 20000);
        // The wait above ends at the first alert; another 300 ms gives a duplicate time to show up
        // before the count is checked again.
        QTest::qWait(300);
        EXPECT_EQ(ikaz.load(), 1) << "one message, one alert";
        EXPECT_EQ(OkunmamisSayisi(*alan, QStringLiteral("AHMET")), 1);
        EXPECT_EQ(GelenKutusuBasligi(OkunmamisSayisi(*alan, QStringLiteral("AHMET"))),
                  QStringLiteral("Gelen Kutusu (1)"));

        // An invitation, then a reply from the invited user reaches both others.
        EXPECT_EQ(YanitGonder(*gonderen, konu, ayse, QStringLiteral("Sipariş"),
                              QStringLiteral("Can da baksın"), &can),
                  2);
        // The invited user's copy carries the subject with Davet: in front. It is the only row
        // addressed to CAN so far, so the query needs no further filter.
        EXPECT_EQ(
            BelgeTest::Deger(*alan, QStringLiteral("SELECT KONU FROM ILETILER WHERE ALICI_KODU = 'CAN'")),
            QStringLiteral("Davet:Sipariş"));
        // The return value counts recipients without the sender: here Ayşe and Ahmet.
        EXPECT_EQ(YanitGonder(*alan, konu, can, QStringLiteral("Sipariş"), QStringLiteral("Baktım")), 2);

        // A recipient the table cannot hold ends the send: no recipient gets the message.
        const QString once = BelgeTest::Deger(*alan, QStringLiteral("SELECT COUNT(*) FROM ILETILER"));
        // This code has 26 characters. Ahmet and Can are valid recipients of the same reply, so
        // rows kept for them despite the failure would raise the count read on the other
        // connection.
        const TKullanici uzun{QStringLiteral("KOD-YIRMI-KARAKTERDEN-UZUN"), QStringLiteral("Uzun")};
        EXPECT_ANY_THROW(
            YanitGonder(*gonderen, konu, ayse, QStringLiteral("Sipariş"), QStringLiteral("x"), &uzun));
        EXPECT_EQ(BelgeTest::Deger(*alan, QStringLiteral("SELECT COUNT(*) FROM ILETILER")), once);

        OkunduIsaretle(*alan, konu, QStringLiteral("AYSE")); // not hers to mark
        // Ahmet's three unread messages are the first one, the invitation reply and Can's answer.
        // Marking konu under his own code touches the first alone, so 2 remain.
        EXPECT_EQ(OkunmamisSayisi(*alan, QStringLiteral("AHMET")), 3);
        OkunduIsaretle(*alan, konu, QStringLiteral("AHMET"));
        EXPECT_EQ(OkunmamisSayisi(*alan, QStringLiteral("AHMET")), 2);
        olaylar.UnRegisterEvents();
    }
    // Both connections have gone out of scope with the block above before the database file is
    // deleted.
    QFile::remove(yol);
}

} // namespace
