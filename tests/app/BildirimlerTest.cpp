// The main window's clock, message alerts, version notice and taskbar flashing, on real widgets and
// a real firm-year database.
#include "app/Bildirimler.h"
#include "app/start/OturumAyarlari.h"
#include "platform/os/SettingsStore.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(BildirimSaati, TheCaptionChangesOnceAMinute) {
    QWidget ana;
    TBildirimler b(&ana);
    // Stopping the timer leaves the direct calls to SaatTimer as the only ticks, so the signal
    // count does not depend on real time.
    b.Saat->stop();
    TDateTime zaman = DateTimeUtils::EncodeDateTime(2026, 3, 5, 10, 15, 0, 0);
    // The lambda refers to zaman itself, so assigning a new value to it moves the clock.
    b.Simdi = [&] { return zaman; };
    // Sets the first caption before the spy exists, so that change is not counted.
    b.SaatTimer();
    QSignalSpy degisti(b.btnTarihSaat, &QAction::changed);
    // Degisim is the running total, not the change per step. The three moments within 10:15 leave
    // it at 0, 10:16:00 makes it 1, 10:16:01 keeps it at 1 and 10:17:00 makes it 2.
    const struct {
        int Dakika, Saniye;
        int Degisim;
    } anlar[] = {{15, 1, 0}, {15, 30, 0}, {15, 59, 0}, {16, 0, 1}, {16, 1, 1}, {17, 0, 2}};
    for (const auto& a : anlar) {
        zaman = DateTimeUtils::EncodeDateTime(2026, 3, 5, 10, a.Dakika, a.Saniye, 0);
        b.SaatTimer();
        EXPECT_EQ(degisti.count(), a.Degisim) << a.Dakika << ":" << a.Saniye;
    }
    // Only the date at the start and the time at the end are compared; what stands between them is
    // left open.
    EXPECT_TRUE(b.btnTarihSaat->text().startsWith(QStringLiteral("05.03.2026 ")))
        << qPrintable(b.btnTarihSaat->text());
    EXPECT_TRUE(b.btnTarihSaat->text().endsWith(QStringLiteral(" 10:17")));
    EXPECT_FALSE(b.btnTarihSaat->isEnabled());
}

class BildirimTesti : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // Empties the message table, so that the fixed IDs cannot clash and the newest message is
        // always one the test added.
        BelgeTest::Calistir(Db(), {QStringLiteral("DELETE FROM ILETILER")});
        fAna = std::make_unique<QWidget>();
        fB = std::make_unique<TBildirimler>(fAna.get());
        // Counts the requests to flash instead of touching the real taskbar.
        fB->GorevCubuguUyarisi = [this](QWidget*) { ++fFlash; };
        fB->VeritabaniAyarla(&Db());
    }
    // fB was given the window and the address of the database, so it is released before either of
    // them; the base class comes last.
    void TearDown() override {
        fB.reset();
        fAna.reset();
        TBelgeTesti::TearDown();
    }
    // Adds an unread message (DURUM 1). Balon goes into the statement without quotes, so "NULL"
    // becomes an SQL null and "1" a number. Orjinal is the ID of the message that began the
    // thread, 0 for none.
    void Ileti(int Id, const char* Alici, const char* Gonderen, const char* Konu, const char* Mesaj,
               const char* Balon = "NULL", int Orjinal = 0) {
        // The texts are filled in by one arg call with several values, which does not search
        // inserted text for further place markers. The last arg then takes the marker that is
        // left.
        BelgeTest::Calistir(
            Db(), {QStringLiteral("INSERT INTO ILETILER (ID, ALICI_KODU, GONDERICI_ADI_SOYADI, KONU, "
                                  "MESAJ, DURUM, BALON_GOSTERILDI, ORJINAL_ILETI_ID) VALUES (%1, "
                                  "'%2', '%3', '%4', '%5', 1, %6, %7)")
                       .arg(Id)
                       .arg(QString::fromUtf8(Alici), QString::fromUtf8(Gonderen), QString::fromUtf8(Konu),
                            QString::fromUtf8(Mesaj), QString::fromUtf8(Balon))
                       .arg(Orjinal)});
    }
    // Shows each alert as title, text and Tag; the Tag carries the message ID that a click hands
    // to IletiAc.
    QStringList Ikazlar() {
        QStringList r;
        for (TIkazPenceresi* p : fB->MesajIkazlari->Pencereler())
            r << p->Baslik() + u'|' + p->Metin() + u'|' + QString::number(p->Tag);
        return r;
    }
    std::unique_ptr<QWidget> fAna;
    std::unique_ptr<TBildirimler> fB;
    int fFlash = 0;
};

TEST_F(BildirimTesti, OnlyTheNewestUnshownMessageOfTheUserRaisesAnAlert) {
    // Message 1 is unshown but older, 3 is newer but already shown, and 4 belongs to another user,
    // which leaves 2.
    Ileti(1, "AHMET", "Ayşe Demir", "Fatura", "Eski ileti");
    Ileti(2, "AHMET", "Ayşe Demir", "Fatura", "Çağlar Ticaret faturası kesildi.");
    Ileti(3, "AHMET", "Mehmet Kaya", "Gösterildi", "Zaten gösterildi", "1");
    Ileti(4, "AYSE", "Ahmet Yılmaz", "Başka", "Başkasına");
    int acilan = 0;
    fB->IletiAc = [&](int id) { acilan = id; };
    fB->FibEvent_DataEventAlert(QStringLiteral("YENI_ILETI"), 2);
    EXPECT_EQ(Ikazlar(), QStringList({"Ayşe Demir|Çağlar Ticaret faturası kesildi.|2"}));
    EXPECT_EQ(fB->SonIletiID, 2);
    EXPECT_EQ(fFlash, 1) << "the main window is not the active one";
    // A second request while the flashing is on must not reach the taskbar again.
    fB->FlashAc();
    EXPECT_EQ(fFlash, 1) << "already flashing";
    TIkazPenceresi* ikaz = fB->MesajIkazlari->Pencereler().first();
    // The point lies near the lower edge of the alert, in its body, so the click opens the
    // message.
    QTest::mouseClick(ikaz, Qt::LeftButton, {}, QPoint(40, ikaz->height() - 8));
    EXPECT_EQ(acilan, 2);

    // Other events are not this one's.
    fB->FibEvent_DataEventAlert(QStringLiteral("AJANDA_DEGISTI"), 1);
    EXPECT_EQ(Ikazlar().size(), 1);
    // Another message's event (to another user, or one the check already saw) alerts nothing anew.
    Ileti(6, "AYSE", "Ahmet Yılmaz", "Başka", "Yine başkasına");
    // Message 6 has a higher ID but is for AYSE, so SonIletiID stays at 2 and message 2 is not
    // announced twice.
    fB->FibEvent_DataEventAlert(QStringLiteral("YENI_ILETI"), 1);
    fB->YeniIletiUyarisi();
    ASSERT_EQ(Ikazlar().size(), 1);
    EXPECT_EQ(fB->SonIletiID, 2);
    // A message with an empty body shows its subject.
    Ileti(5, "AHMET", "Mehmet Kaya", "Toplantı saat 14:00", "   ");
    // ID 5 is above SonIletiID, which is still 2, so the message counts as new although 6 was
    // added earlier. Its body of three spaces counts as empty.
    fB->YeniIletiUyarisi();
    EXPECT_EQ(Ikazlar().last(), QStringLiteral("Mehmet Kaya|Toplantı saat 14:00|5"));
}

TEST_F(BildirimTesti, AMessageWhoseThreadIsOpenIsMarkedShownWithoutAnAlert) {
    // A balloon flag of 0 counts as not yet shown, just like the null of the other messages.
    Ileti(10, "AHMET", "Ayşe Demir", "Cevap", "Tamam", "0", 7);
    QList<QPair<int, int>> yenilenen;
    // Returning true says that a window showing this thread took the message, which is why no
    // alert follows.
    fB->IletiPenceresiYenile = [&](int id, int orjinal) {
        yenilenen.append({id, orjinal});
        return orjinal == 7;
    };
    fB->YeniIletiUyarisi();
    EXPECT_EQ(yenilenen, (QList<QPair<int, int>>{{10, 7}}));
    EXPECT_TRUE(Ikazlar().isEmpty());
    // DURUM went from 1 to 0 and the balloon flag from 0 to 1, so the message is now both read and
    // shown.
    EXPECT_EQ(
        BelgeTest::Deger(Db(), QStringLiteral("SELECT DURUM || '|' || BALON_GOSTERILDI FROM ILETILER WHERE "
                                              "ID = 10")),
        QStringLiteral("0|1"));
    EXPECT_EQ(fFlash, 0);
}

TEST(BildirimSurumu, TheNoticeOfANewerVersionOpensTheUpdateTabOnlyFromItsBody) {
    const struct {
        int Surum;
        bool Tikla;
        bool Sekme;
    } durumlar[] = {{1, false, false}, {2, true, true}, {2, false, false}};
    for (const auto& d : durumlar) {
        QWidget ana;
        TBildirimler b(&ana);
        // The newer version stands first in the list, and the notice below takes its version, date
        // and items from that entry.
        b.SurumNotlariniOku = [&](QList<TSurumNotu>& l) {
            if (d.Surum > 1)
                l.append(
                    {QStringLiteral("3.1.41"), DateTimeUtils::EncodeDate(2026, 4, 1), {"Yeni rapor", "Hız"}});
            l.append({QStringLiteral("3.1.40"), DateTimeUtils::EncodeDate(2026, 3, 5), {"Çalışan sürüm"}});
        };
        QStringList sekmeler;
        b.UygulamaMenusunuAc = [&](const QString& s) { sekmeler << s; };
        b.FormShow();
        // The notes may arrive after FormShow returns; the macro keeps the event loop running
        // until they do, for at most five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(b.SurumNotlari.size(), d.Surum, 5000);
        if (d.Surum == 1) {
            EXPECT_FALSE(b.Timer_VersiyonBilgisi->isActive()) << "only the running version: no notice";
            continue;
        }
        // The notice gets a wait of its own, since it need not be there as soon as the notes are.
        QTRY_COMPARE_WITH_TIMEOUT(b.GuncellemeIkazlari->Pencereler().size(), 1, 5000);
        TIkazPenceresi* p = b.GuncellemeIkazlari->Pencereler().first();
        EXPECT_EQ(p->Baslik(), QStringLiteral("Kavlor Yazılım Ver.3.1.41 Çıktı ! - (01.04.2026)"));
        EXPECT_EQ(p->Metin(), QStringLiteral("Yeni rapor\r\n\r\nHız"));
        EXPECT_EQ(p->Resim(), 5);
        // A click on the body opens the update tab and one on the close button does not; the
        // window goes away in both cases.
        if (d.Tikla)
            QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(40, p->height() - 8));
        else
            QTest::mouseClick(static_cast<QToolButton*>(p->KapatDugmesi()), Qt::LeftButton);
        EXPECT_EQ(sekmeler, d.Sekme ? QStringList{QStringLiteral("Yazılım Güncelleme")} : QStringList())
            << d.Tikla;
        EXPECT_TRUE(b.GuncellemeIkazlari->Pencereler().isEmpty());
    }
}

TEST(BildirimDugmeleri, TheMakersPagesAndTheLastNoticeDate) {
    QTemporaryDir klasor;
    os::SettingsStore ayarlar(klasor.filePath(QStringLiteral("ayarlar.ini")));
    QWidget ana;
    TBildirimler b(&ana);
    QList<QUrl> acilan;
    b.AdresAc = [&](const QUrl& u) { acilan << u; };
    b.Ayarlar = &ayarlar;
    b.WebAdresi = QStringLiteral("https://www.ornek.com.tr");
    b.fSonUygulamaBildirimTarihi = QStringLiteral("05.03.2026");
    // Sets up the state of a waiting notice, button visible and blink timer running, so that the
    // checks after the click show both being ended.
    b.btnUygulamaBildirimi->setVisible(true);
    b.Timer_UygulamaBildirimiYakSondur->start();
    b.btnUygulamaBildirimi->trigger();
    EXPECT_FALSE(b.btnUygulamaBildirimi->isVisible());
    EXPECT_FALSE(b.Timer_UygulamaBildirimiYakSondur->isActive());
    // value_or turns a missing entry into empty text, so the comparison fails plainly if the date
    // was not stored.
    EXPECT_EQ(
        ayarlar.readString(OturumAyarlari::OturumAyarlariAnahtari(), QStringLiteral("Son Belvoran Bildirimi"))
            .value_or(QString()),
        QStringLiteral("05.03.2026"));
    b.btnGuncellemeler->trigger();
    // Stops the test here if an address is missing, because the next lines read the list by index.
    // Both addresses are built by adding a path to WebAdresi.
    ASSERT_EQ(acilan.size(), 2);
    EXPECT_EQ(acilan[0].toString(), QStringLiteral("https://www.ornek.com.tr/haberler"));
    EXPECT_EQ(acilan[1].toString(),
              QStringLiteral("https://www.ornek.com.tr/destek/guncellemeler/kavlor3.html"));
    QStringList sekmeler;
    b.UygulamaMenusunuAc = [&](const QString& s) { sekmeler << s; };
    b.btnKullaniciHesabi->trigger();
    EXPECT_EQ(sekmeler, QStringList{QStringLiteral("Hesap")});
    // The blink step is called directly, so no time has to pass; the picture number is checked
    // after the second step.
    b.Timer_UygulamaBildirimiYakSondurTimer();
    b.Timer_UygulamaBildirimiYakSondurTimer();
    EXPECT_EQ(b.BildirimResmi, 350);
}

} // namespace
