// The messages screens on the test server, wired to the main window's alerts as the program wires
// them: a message from another workstation raises one alert and shows in the open inbox; a reply
// in a thread whose window is open reloads that window instead of alerting.
#include "app/Bildirimler.h"
#include "core/db/Iletiler.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/messages/screens/Form_IletiDetay.h"
#include "modules/messages/screens/Frame_Iletiler.h"
#include "modules/messages/screens/IletilerModulu.h"
#include "platform/firebird/EventAlerter.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(IletiEkranlariSunucu, AMessageFromAnotherConnectionAlertsOnceAndShowsInTheInbox) {
    if (TestSupport::testServer().isEmpty()) GTEST_SKIP() << "no test server";
    const QString yol = BelgeTest::VeritabaniYolu(QStringLiteral("ILETI_EKRAN_SUNUCU"));
    const QString sunucuYolu = TestSupport::testServer() + u':' + yol;
    BelgeTest::FirmaYiliOlustur(sunucuYolu);
    if (!MurvaDB::AktifKullanici) MurvaDB::AktifKullanici = std::make_unique<MurvaDB::TKullaniciBilgisi>();
    MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("AHMET");
    MurvaDB::AktifKullanici->AdiSoyadi = QStringLiteral("Ahmet Şahin");
    {
        auto db = TestSupport::databaseFor(sunucuYolu);
        db->Open();
        Kitaplik::Oturum().FirmaVeritabani = db.get();
        QWidget ana;
        TBildirimler b(&ana);
        b.GorevCubuguUyarisi = [](QWidget*) {};
        b.VeritabaniAyarla(db.get());
        b.IletiPenceresiYenile = IletiPenceresiniYenile;
        b.IletilerYeniIletiKontrol = IletilerEkraninaBildir;
        int acilan = 0;
        b.IletiAc = [&](int ID) { acilan = ID; };
        // The messages screen on show in the work area.
        QWidget alan;
        FrameEkraniAyarla(&alan);
        FrameEkranindaGoster(&FrameSinifi<TIletiler>(), false, true, false);
        auto* s = qobject_cast<TIletiler*>(FrameBul(&FrameSinifi<TIletiler>()));
        ASSERT_NE(s, nullptr);
        s->Hazirla();
        EXPECT_EQ(s->grListe()->RecordCount(), 0);
        int alarm = 0;
        fb::EventAlerter olaylar(db.get());
        olaylar.Events = {QStringLiteral("AJANDA_DEGISTI"), QStringLiteral("YENI_ILETI")};
        olaylar.OnEventAlert = [&](const QString& Olay, int Sayi) {
            if (Olay == QLatin1String("YENI_ILETI")) ++alarm;
            b.FibEvent_DataEventAlert(Olay, Sayi);
        };
        olaylar.RegisterEvents();
        ASSERT_TRUE(olaylar.Registered());

        auto gonderen = TestSupport::databaseFor(sunucuYolu);
        gonderen->Open();
        const Iletiler::TKullanici ayse{QStringLiteral("AYSE"), QStringLiteral("Ayşe Demir")},
            ahmet{QStringLiteral("AHMET"), QStringLiteral("Ahmet Şahin")};
        const int konu = Iletiler::YeniIletiGonder(*gonderen, ayse, ahmet, QStringLiteral("Sipariş"),
                                                   QStringLiteral("İstanbul şubesinin siparişi hazır."));
        QTRY_COMPARE_WITH_TIMEOUT(b.MesajIkazlari->Pencereler().size(), 1, 20000);
        QTest::qWait(300);
        EXPECT_EQ(alarm, 1);
        EXPECT_EQ(b.MesajIkazlari->Pencereler().size(), 1);
        ASSERT_EQ(s->grListe()->RecordCount(), 1);
        EXPECT_EQ(s->grListe()->Value(0, s->Sutun(QStringLiteral("KONU"))).toString(),
                  QStringLiteral("Sipariş"));
        EXPECT_EQ(s->tabKutu()->tabText(0), QStringLiteral("Gelen Kutusu (1)"));
        // The alert leads to the message.
        b.MesajIkazlariClick(b.MesajIkazlari->Pencereler().first());
        EXPECT_EQ(acilan, konu);

        // With the thread's window open, Ayşe's reply reloads it and raises no new alert.
        TIletiDetay_Sanal w(db.get(), db.get());
        w.IletiyiGoster(konu);
        EXPECT_EQ(w.grGecmis()->RecordCount(), 1);
        Iletiler::YanitGonder(*gonderen, konu, ayse, QStringLiteral("Sipariş"), QStringLiteral("Kargoda."));
        QTRY_COMPARE_WITH_TIMEOUT(w.grGecmis()->RecordCount(), 2, 20000);
        QTest::qWait(300);
        EXPECT_EQ(alarm, 2);
        EXPECT_EQ(b.MesajIkazlari->Pencereler().size(), 1);
        // Read in the open window: the first by opening it, the reply as it arrived.
        EXPECT_EQ(BelgeTest::Deger(*db, QStringLiteral("SELECT COUNT(*) FROM ILETILER WHERE DURUM = 1")),
                  QStringLiteral("0"));
        olaylar.UnRegisterEvents();
        FrameleriSerbestBirak();
        FrameEkraniAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
    }
    QFile::remove(yol);
}

} // namespace
