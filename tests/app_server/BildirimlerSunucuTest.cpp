// A new internal message written by another workstation reaches the main window through the
// server's YENI_ILETI event and raises the message alert.
#include "app/Bildirimler.h"
#include "platform/firebird/EventAlerter.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(BildirimSunucu, AMessageFromASecondConnectionRaisesTheAlert) {
    if (TestSupport::testServer().isEmpty()) GTEST_SKIP() << "no test server";
    // The plain file path is kept apart from the server form, so that the file itself can be
    // removed at the end.
    const QString yol = BelgeTest::VeritabaniYolu(QStringLiteral("ILETI_SUNUCU"));
    const QString sunucuYolu = TestSupport::testServer() + u':' + yol;
    BelgeTest::FirmaYiliOlustur(sunucuYolu);
    if (!MurvaDB::AktifKullanici) MurvaDB::AktifKullanici = std::make_unique<MurvaDB::TKullaniciBilgisi>();
    // The message inserted below is addressed to this same code; with another user active its
    // ALICI_KODU would not match.
    MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("AHMET");
    {
        auto db = TestSupport::databaseFor(sunucuYolu);
        db->Open();
        QWidget ana;
        TBildirimler b(&ana);
        int flash = 0;
        // A counter takes the place of the task bar signal, so the last check can tell one flash
        // from several.
        b.GorevCubuguUyarisi = [&](QWidget*) { ++flash; };
        b.VeritabaniAyarla(db.get());
        // The main window's one listener on the database, feeding the alerts.
        fb::EventAlerter olaylar(db.get());
        olaylar.Events = {QStringLiteral("AJANDA_DEGISTI"), QStringLiteral("YENI_ILETI")};
        olaylar.OnEventAlert = [&](const QString& Olay, int Sayi) { b.FibEvent_DataEventAlert(Olay, Sayi); };
        // Registration has to come before the insert, since an event posted earlier would not
        // reach this listener.
        olaylar.RegisterEvents();
        ASSERT_TRUE(olaylar.Registered());

        // The sender: another connection, as another workstation would.
        auto gonderen = TestSupport::databaseFor(sunucuYolu);
        gonderen->Open();
        BelgeTest::Calistir(*gonderen,
                            {QStringLiteral("INSERT INTO ILETILER (ID, ALICI_KODU, GONDERICI_KODU, "
                                            "GONDERICI_ADI_SOYADI, KONU, MESAJ, DURUM) VALUES (1, 'AHMET', "
                                            "'AYSE', 'Ayşe Demir', 'Sipariş', 'İstanbul şubesinin "
                                            "siparişi hazır.', 1)"),
                             QStringLiteral("EXECUTE PROCEDURE PRC_ILETILER_YENI_EVENT")});
        // The event arrives in its own time, so this keeps the event loop running for up to 20
        // seconds and goes on as soon as one alert window exists.
        QTRY_COMPARE_WITH_TIMEOUT(b.MesajIkazlari->Pencereler().size(), 1, 20000);
        TIkazPenceresi* p = b.MesajIkazlari->Pencereler().first();
        // The alert shows the sender's full name and the message body, not the subject; its Tag
        // and SonIletiID both hold the row's ID, 1.
        EXPECT_EQ(p->Baslik(), QStringLiteral("Ayşe Demir"));
        EXPECT_EQ(p->Metin(), QStringLiteral("İstanbul şubesinin siparişi hazır."));
        EXPECT_EQ(p->Tag, 1);
        EXPECT_EQ(b.SonIletiID, 1);
        EXPECT_EQ(flash, 1);
    }
    QFile::remove(yol);
}

} // namespace
