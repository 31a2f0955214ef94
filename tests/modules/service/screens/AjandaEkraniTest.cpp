// The agenda screen on a real firm-year, shown offscreen and driven by keys: the entries the
// documents write, the views of "Görünüm", the event dialog, private entries and the reminders.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/documents/Ajanda.h"
#include "modules/service/screens/Form_AjandaOlay.h"
#include "modules/service/screens/Frame_Ajanda.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Scheduler.h"
#include "platform/ui/SchedulerTimeGrid.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/support/Odak.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

using namespace BelgeTest;

namespace {

// Stands in for the message window so that no box waits for a click in an offscreen run. Each
// question is recorded as title and text joined by '|' and answered with Cevap, which stays in
// force until a test changes it.
struct TMesajlar final : Kitaplik::TEkranArayuzu {
    QStringList Mesajlar;
    Kitaplik::TMesajDugmesi Cevap = Kitaplik::dgEvet;
    Kitaplik::TMesajDugmeleri SonDugmeler;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri& d, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        Mesajlar << b + u'|' + m.toString();
        SonDugmeler = d;
        return Cevap;
    }
};

// The characters go to whichever widget has the focus, so a test has to focus the field first. The
// key code is left unknown and the text carries the letter, which also works for Turkish letters
// without a key code of their own.
void Yaz(const QString& Metin) {
    for (QChar c : Metin)
        QTest::sendKeyEvent(QTest::Click, TestSupport::odaktaki(), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
}

class AjandaEkrani : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Calistir(Db(), {"DELETE FROM AJANDA"});
        // The connection and the message window are reached through globals, so both are set
        // before the screen is made and can be used from its constructor on.
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        Kitaplik::EkranArayuzunuAyarla(&fMesaj);
        fEkran = std::make_unique<TAjanda>();
        fEkran->resize(1000, 640);
    }
    void TearDown() override {
        // The screen goes first, while the connection and message window it may use are still set.
        // The user code is put back because a test can change it and it is shared beyond the
        // fixture, and the message window is detached because fMesaj is destroyed with the
        // fixture.
        fEkran.reset();
        MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("AHMET");
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    QStringList Gorunen() { return fEkran->cxAjanda->VisibleTexts(); }
    TMesajlar fMesaj;
    std::unique_ptr<TAjanda> fEkran;
};

TEST_F(AjandaEkrani, OpensOnTheListWithTheDocumentsEntriesAndSwitchesViews) {
    OrtakIslemler::TIslemListesiKaydi b;
    b.ISLEM_ID = 801;
    b.ISLEM_KODU = 13;
    b.BELGE_NO = QStringLiteral("F-801");
    b.VADE = DateTimeUtils::EncodeDate(2026, 3, 31);
    b.HATIRLATMA_ZAMANI = QStringLiteral("1 Gün Önce");
    // The entry is written after the screen was made in SetUp, so the list can show it only by
    // reading the agenda no earlier than show().
    OrtakIslemler::BelgeAjandaKaydiYaz(Db(), b);
    fEkran->show();
    EXPECT_EQ(fEkran->aGorunum->currentText(), QStringLiteral("Liste Görünümü"));
    EXPECT_EQ(fEkran->cxAjanda->View(), svList);
    ASSERT_EQ(Gorunen().size(), 1);
    EXPECT_TRUE(Gorunen()[0].startsWith(QStringLiteral("F-801 ")));
    // The reminder chosen as one day before is kept in minutes: 24 × 60 = 1440.
    EXPECT_EQ(fEkran->cxAjanda->ListView()->topLevelItem(0)->text(3), QStringLiteral("1440 dk"));

    fEkran->cxAjanda->GoToDate(QDate(2026, 3, 31));
    fEkran->aGorunum->setCurrentIndex(3); // "Yıllık": the date stays
    EXPECT_EQ(fEkran->cxAjanda->View(), svYear);
    EXPECT_EQ(fEkran->cxAjanda->Date(), QDate(2026, 3, 31));
    // Rows are months and columns are days, both from 0, so row 2 and column 30 are 31 March. The
    // cell shows the number of entries on that day.
    EXPECT_EQ(fEkran->cxAjanda->GridView()->item(2, 30)->text(), QStringLiteral("1"));
    const struct {
        int Secim;
        TcxSchedulerView Gorunum;
    } tablo[] = {{0, svDay}, {1, svWeek}, {2, svMonth}, {4, svTimeGrid}, {5, svList}};
    for (const auto& t : tablo) {
        // The date is moved away before each choice, otherwise a view that fails to jump to today
        // could pass by accident.
        fEkran->cxAjanda->GoToDate(QDate(2026, 3, 31));
        fEkran->aGorunum->setCurrentIndex(t.Secim);
        EXPECT_EQ(fEkran->cxAjanda->View(), t.Gorunum) << t.Secim;
        // The list is left out here; for it only the change of view is checked.
        if (t.Secim != 5) {
            EXPECT_EQ(fEkran->cxAjanda->Date(), QDate::currentDate()) << t.Secim;
        }
    }
}

// The key press that opens the dialog returns only once the dialog is closed, so this has to be
// called before it. The timer then fires inside the dialog's own event loop, fills the fields and
// clicks save. Acildi is captured by reference and must outlive the key press; it stays false if
// the window never appears, so the caller checks it afterwards.
void DiyalogIle(TAjandaOlay_Sanal* d, bool& Acildi, std::function<void()> Doldur) {
    Acildi = false;
    QTimer::singleShot(0, d, [d, &Acildi, Doldur] {
        if (!QTest::qWaitForWindowExposed(d)) return;
        Acildi = true;
        Doldur();
        d->KaydetDugmesi()->click();
    });
}

// "Zaman Çizelgesi": the time grid with today's present hour selected and in sight, from any day;
// Insert there makes an entry at that hour.
TEST_F(AjandaEkrani, TheTimeGridOpensOnTodaysPresentHour) {
    fEkran->show();
    // Starting from another view and a date three months back makes sure that the date and the
    // selected hour come from the choice of the time grid.
    fEkran->cxAjanda->SetView(svMonth);
    fEkran->cxAjanda->GoToDate(QDate::currentDate().addMonths(-3));
    // The clock is read before and after the switch because the hour may turn in between: with
    // 13:59 before and 14:00 after, both slots are accepted.
    const QTime once = QTime::currentTime();
    fEkran->aGorunum->setCurrentIndex(4);
    const QTime sonra = QTime::currentTime();
    EXPECT_EQ(fEkran->cxAjanda->View(), svTimeGrid);
    EXPECT_EQ(fEkran->cxAjanda->Date(), QDate::currentDate());
    const QDateTime yuva = fEkran->cxAjanda->SelectedStart();
    EXPECT_EQ(yuva.date(), QDate::currentDate());
    EXPECT_TRUE(yuva.time() == QTime(once.hour(), 0) || yuva.time() == QTime(sonra.hour(), 0))
        << qPrintable(yuva.toString());
    TcxSchedulerTimeGrid* g = fEkran->cxAjanda->TimeGridView();
    EXPECT_TRUE(g->isVisible());
    // The whole slot has to lie inside the viewport, so selecting it without scrolling to it would
    // not be enough.
    EXPECT_TRUE(g->viewport()->rect().contains(g->SlotRect(yuva, 0)));

    TAjandaOlay_Sanal* d = fEkran->OlayDiyalogu();
    bool acildi = false;
    DiyalogIle(d, acildi, [&] {
        d->aKonu->setFocus();
        Yaz(QStringLiteral("Çizelgeden"));
    });
    // Insert goes to the grid itself, and the new entry takes its start from the slot selected
    // there.
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Insert);
    ASSERT_TRUE(acildi);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM AJANDA WHERE CAPTION = 'Çizelgeden'"), QStringLiteral("1"));
    EXPECT_EQ(fEkran->Kayitlar().front().Baslangic.toQDateTime(), yuva);
    EXPECT_EQ(Gorunen(),
              QStringList({yuva.toString(QStringLiteral("HH:mm")) + QStringLiteral(" Çizelgeden")}));
    // Reading the agenda again after the save must not lose the selected slot.
    EXPECT_EQ(fEkran->cxAjanda->SelectedStart(), yuva);
}

TEST_F(AjandaEkrani, AnEventTypedInTheDialogIsStoredAndAPrivateOneStaysWithItsOwner) {
    fEkran->show();
    fEkran->cxAjanda->ListView()->setFocus();
    TAjandaOlay_Sanal* d = fEkran->OlayDiyalogu();
    bool dolduruldu = false;
    QTimer::singleShot(0, d, [&] {
        // An ASSERT inside a lambda leaves only the lambda. The flag therefore stays false when
        // the window does not appear, and the check after the key press ends the test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        d->aKonu->setFocus();
        Yaz(QStringLiteral("Müşteri ziyareti"));
        d->aHatirlatma->SetEditValue(Variant(QStringLiteral("1 Saat Önce")));
        d->aGizli->SetChecked(true);
        dolduruldu = true;
        d->KaydetDugmesi()->click();
    });
    QTest::keyClick(fEkran->cxAjanda->ListView(), Qt::Key_Insert);
    ASSERT_TRUE(dolduruldu);
    ASSERT_EQ(Gorunen(), QStringList{QStringLiteral("Müşteri ziyareti")});
    // The reminder text of one hour is stored as 60 minutes. The private flag and the user code
    // beside it are what hide the entry from another user below.
    EXPECT_EQ(Satirlar(Db(), "SELECT CAPTION, REMINDERMINUTES, KULLANICI_NO, GIZLI, OPTIONS FROM AJANDA"),
              QStringList{QStringLiteral("Müşteri ziyareti|60|AHMET|T|6")});

    // Another user neither sees it nor can delete it.
    MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("MEHMET");
    // Changing the user code does not alter what is already shown; the screen has to read the
    // agenda again for the new user.
    fEkran->Hazirla();
    EXPECT_TRUE(Gorunen().isEmpty());
    MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("AHMET");
    fEkran->Hazirla();

    // Its owner deletes it with Delete, after the question.
    fEkran->cxAjanda->SelectEvent(fEkran->Kayitlar().front().ID);
    fMesaj.Cevap = Kitaplik::dgHayir;
    QTest::keyClick(fEkran->cxAjanda->ListView(), Qt::Key_Delete);
    EXPECT_EQ(Gorunen().size(), 1);
    fMesaj.Cevap = Kitaplik::dgEvet;
    QTest::keyClick(fEkran->cxAjanda->ListView(), Qt::Key_Delete);
    EXPECT_TRUE(Gorunen().isEmpty());
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM AJANDA"), QStringLiteral("0"));
}

// A weekly event of three times with its resource, entered in the dialog: the list shows each of its
// occurrences, and editing any of them opens the pattern with its recurrence and resource.
TEST_F(AjandaEkrani, ARecurringEventShowsEachOccurrenceAndOpensItsPattern) {
    fEkran->show();
    fEkran->cxAjanda->ListView()->setFocus();
    TAjandaOlay_Sanal* d = fEkran->OlayDiyalogu();
    bool dolduruldu = false;
    QTimer::singleShot(0, d, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        d->aKonu->setFocus();
        Yaz(QStringLiteral("Stok sayımı"));
        d->aKaynak->SetEditValue(Variant(QStringLiteral("Depo Ekibi")));
        d->aTekrar->SetEditValue(Variant(QStringLiteral("Her Hafta")));
        d->aTekrarSayisi->SetEditValue(Variant(3));
        dolduruldu = true;
        d->KaydetDugmesi()->click();
    });
    QTest::keyClick(fEkran->cxAjanda->ListView(), Qt::Key_Insert);
    ASSERT_TRUE(dolduruldu);
    // The three lines in the list come from one stored row; the occurrences are worked out for
    // display and not saved one by one.
    EXPECT_EQ(Gorunen(), QStringList(3, QStringLiteral("Stok sayımı")));
    // The recurrence is kept as text: the weekly kind, an interval of 1 and a count of 3. TYPE1 is
    // 1 for such a series.
    EXPECT_EQ(Satirlar(Db(), "SELECT TYPE1, RECURRENCEINFO, RESOURCEID FROM AJANDA"),
              QStringList{QStringLiteral("1|TUR=2;ARALIK=1;SAYI=3|Depo Ekibi")});
    ASSERT_EQ(fEkran->Kayitlar().size(), 1u);
    // The dialog is filled directly from the stored record without being opened, so this checks
    // the way back from the recurrence text to the fields.
    d->Doldur(AjandaKayitlari::KayitOku(Db(), fEkran->Kayitlar().front().ID));
    EXPECT_EQ(d->aTekrar->EditValue().toString(), QStringLiteral("Her Hafta"));
    EXPECT_EQ(d->aTekrarSayisi->EditValue().toInt(), 3);
    EXPECT_EQ(d->aKaynak->EditValue().toString(), QStringLiteral("Depo Ekibi"));
    // "Yok" makes it a single event again.
    d->aTekrar->SetEditValue(Variant(QStringLiteral("Yok")));
    // A default recurrence means none, so the interval and count of the former series must not
    // linger in the record.
    EXPECT_EQ(d->Kayit().Tekrar, AjandaKayitlari::TTekrar());
}

TEST_F(AjandaEkrani, ADueReminderIsRaisedOnce) {
    AjandaKayitlari::TAjandaKaydi k;
    const TDateTime simdi = DateTimeUtils::Now();
    // Times count in days, so ten minutes are 10 / 1440. With a reminder 15 minutes ahead it has
    // been due for five minutes.
    k.Baslangic = TDateTime(simdi.value + 10.0 / 1440.0);
    k.Baslik = QStringLiteral("Kargo teslim");
    k.HatirlatmaDakikasi = 15;
    AjandaKayitlari::KayitYaz(Db(), k, QStringLiteral("AHMET"));
    AjandaKayitlari::TAjandaKaydi sonra = k;
    // Saving gave the first record an ID, and the copy has it too. Without the 0 this save would
    // not be a new entry but would write over the first.
    sonra.ID = 0;
    // A day ahead, its reminder falls 15 minutes before that and is not due yet.
    sonra.Baslangic = TDateTime(simdi.value + 1.0);
    sonra.Baslik = QStringLiteral("Yarın");
    AjandaKayitlari::KayitYaz(Db(), sonra, QStringLiteral("AHMET"));
    fEkran->Hazirla();
    // The result counts the reminders raised by this call, so asking again for the same moment
    // gives 0 while the list keeps its one line.
    EXPECT_EQ(fEkran->HatirlatmalariDenetle(simdi), 1);
    EXPECT_EQ(fEkran->HatirlatmalariDenetle(simdi), 0);
    ASSERT_EQ(fEkran->HatirlatmaListesi()->count(), 1);
    EXPECT_TRUE(fEkran->HatirlatmaListesi()->item(0)->text().endsWith(QStringLiteral("Kargo teslim")));
}

// The event dialog confirmed with what Doldur does to it, when the key opens it.

// A weekly series of four starting next Monday at 09:00: its second occurrence opened on its own
// is moved to Tuesday 15:00, its third deleted on its own; the list, the week, day and month views
// and the reminders show the series with those changes, and the series itself opens as a whole.
TEST_F(AjandaEkrani, AnOccurrenceChangedOrDeletedOnItsOwnShowsSoInEveryViewAndReminder) {
    // Adds 7 days on a Monday and 1 on a Sunday, so the series starts after today on whichever day
    // the test runs.
    const QDate pazartesi = QDate::currentDate().addDays(8 - QDate::currentDate().dayOfWeek());
    // Takes the days after that Monday and the hour: an(7, 9) is the second occurrence's own start
    // and an(8, 15) the moment it is moved to.
    const auto an = [&](int Gun, int Saat) { return QDateTime(pazartesi.addDays(Gun), QTime(Saat, 0)); };
    AjandaKayitlari::TAjandaKaydi desen;
    desen.Baslangic = TDateTime::fromQDateTime(an(0, 9));
    desen.Bitis = TDateTime::fromQDateTime(an(0, 10));
    desen.Baslik = QStringLiteral("Haftalık toplantı");
    desen.HatirlatmaDakikasi = 60;
    // Weekly, with an interval of 1 and four occurrences, so they fall on days 0, 7, 14 and 21.
    desen.Tekrar = {AjandaKayitlari::ttHaftalik, 1, 4, {}};
    AjandaKayitlari::KayitYaz(Db(), desen, QStringLiteral("AHMET"));
    fEkran->show();
    ASSERT_EQ(Gorunen(), QStringList(4, desen.Baslik));
    QTreeWidget* liste = fEkran->cxAjanda->ListView();
    TAjandaOlay_Sanal* d = fEkran->OlayDiyalogu();

    // "İptal" opens nothing; "Hayır" opens the whole series with its recurrence.
    bool acildi = false;
    // Occurrences count from 0, so 1 is the second. No dialog is prepared for this key press
    // because "İptal" must not open one.
    fEkran->cxAjanda->SelectOccurrence(desen.ID, 1);
    fMesaj.Cevap = Kitaplik::dgIptal;
    QTest::keyClick(liste, Qt::Key_Return);
    ASSERT_EQ(fMesaj.Mesajlar.size(), 1);
    EXPECT_TRUE(
        fMesaj.Mesajlar[0].startsWith(QStringLiteral("TEKRARLANAN KAYIT|\"Haftalık toplantı\" tekrarlanan")));
    EXPECT_TRUE(fMesaj.SonDugmeler.contains(Kitaplik::dgIptal));
    fMesaj.Cevap = Kitaplik::dgHayir;
    bool seriAcik = false;
    // The fields are looked at while the dialog is open and judged after it has closed. For the
    // whole series the recurrence can be edited and the start is that of the first occurrence, not
    // of the selected one.
    DiyalogIle(d, acildi,
               [&] { seriAcik = d->aTekrar->isEnabled() && d->aBaslangic->Date() == desen.Baslangic; });
    QTest::keyClick(liste, Qt::Key_Return);
    ASSERT_TRUE(acildi);
    EXPECT_TRUE(seriAcik);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM AJANDA"), QStringLiteral("1"));

    // "Evet": the second occurrence alone, moved to Tuesday 15:00.
    fEkran->cxAjanda->SelectOccurrence(desen.ID, 1);
    fMesaj.Cevap = Kitaplik::dgEvet;
    bool tekrarAcik = false;
    DiyalogIle(d, acildi, [&] {
        // Opened on its own, the occurrence shows its own date, and its recurrence is locked
        // because it cannot be a series itself.
        tekrarAcik = !d->aTekrar->isEnabled() && d->aBaslangic->Date().toQDateTime() == an(7, 9);
        d->aBaslangic->SetDate(TDateTime::fromQDateTime(an(8, 15)));
        d->aBitis->SetDate(TDateTime::fromQDateTime(an(8, 16)));
        d->aKonu->SetEditValue(Variant(QStringLiteral("Ertelendi")));
    });
    QTest::keyClick(liste, Qt::Key_Return);
    ASSERT_TRUE(acildi);
    EXPECT_TRUE(tekrarAcik);
    // Its third deleted on its own.
    fEkran->cxAjanda->SelectOccurrence(desen.ID, 2);
    // The answer is still "Evet" from above, so only the third occurrence is deleted.
    QTest::keyClick(liste, Qt::Key_Delete);
    const QString p = QString::number(desen.ID);
    // Both changes are rows of their own that point to the series and to the occurrence's index:
    // type 4 replaces the occurrence and type 3 hides it. The series row still counts four.
    EXPECT_EQ(Satirlar(Db(),
                       "SELECT TYPE1, PARENTID1, RECURRENCEINDEX, CAPTION FROM AJANDA WHERE PARENTID1 IS NOT "
                       "NULL ORDER BY RECURRENCEINDEX"),
              QStringList({"4|" + p + "|1|Ertelendi", "3|" + p + "|2|Haftalık toplantı"}));
    EXPECT_EQ(Gorunen(), QStringList({"Haftalık toplantı", "Ertelendi", "Haftalık toplantı"}));
    // The series opened as a whole and confirmed with a new place keeps them.
    fEkran->cxAjanda->SelectOccurrence(desen.ID, 0);
    fMesaj.Cevap = Kitaplik::dgHayir;
    // The save of the series writes its own row. The two exception rows hang on its ID and have to
    // be there afterwards, or the moved and the deleted occurrence would come back at their old
    // times.
    DiyalogIle(d, acildi, [&] { d->aYer->SetEditValue(Variant(QStringLiteral("Toplantı Odası"))); });
    QTest::keyClick(liste, Qt::Key_Return);
    ASSERT_TRUE(acildi);
    EXPECT_EQ(AjandaKayitlari::KayitOku(Db(), desen.ID).Yer, QStringLiteral("Toplantı Odası"));
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM AJANDA WHERE PARENTID1 IS NOT NULL"), QStringLiteral("2"));
    EXPECT_EQ(Gorunen(), QStringList({"Haftalık toplantı", "Ertelendi", "Haftalık toplantı"}));

    const struct {
        TcxSchedulerView Gorunum;
        int Gun;
        QStringList Beklenen;
    } gorunumler[] = {
        {svWeek, 7, {"15:00 Ertelendi"}},         {svDay, 7, {}},  // the moved occurrence's old day
        {svDay, 8, {"15:00 Ertelendi"}},          {svDay, 14, {}}, // the deleted occurrence's day
        {svDay, 21, {"09:00 Haftalık toplantı"}},
    };
    for (const auto& g : gorunumler) {
        // The view is set directly because choosing day, week or month in the "Görünüm" box would
        // move the date to today.
        fEkran->cxAjanda->SetView(g.Gorunum);
        fEkran->cxAjanda->GoToDate(pazartesi.addDays(g.Gun));
        EXPECT_EQ(Gorunen(), g.Beklenen) << g.Gun;
    }
    // The month view: the cell of a day as it shows.
    const auto ayHucresi = [&](const QDate& Gun) {
        fEkran->cxAjanda->SetView(svMonth);
        fEkran->cxAjanda->GoToDate(Gun);
        const QDate ilk(Gun.year(), Gun.month(), 1);
        // The month grid begins on the Monday on or before the 1st. If the 1st is a Wednesday, the
        // grid starts two days earlier, so the 15th is 16 days in and lies in row 2, column 2.
        const qint64 k = ilk.addDays(1 - ilk.dayOfWeek()).daysTo(Gun);
        return fEkran->cxAjanda->GridView()->item(int(k / 7), int(k % 7))->text();
    };
    const auto gunu = [&](int Gun) { return QString::number(pazartesi.addDays(Gun).day()); };
    // A day without entries shows its number alone, which is how the moved occurrence's old day
    // and the deleted one's day have to look.
    EXPECT_EQ(ayHucresi(pazartesi.addDays(7)), gunu(7));
    EXPECT_EQ(ayHucresi(pazartesi.addDays(8)), gunu(8) + QStringLiteral("\n15:00 Ertelendi"));
    EXPECT_EQ(ayHucresi(pazartesi.addDays(14)), gunu(14));
    EXPECT_EQ(ayHucresi(pazartesi.addDays(21)), gunu(21) + QStringLiteral("\n09:00 Haftalık toplantı"));

    // The reminders: the moved one an hour before its new moment, none for the deleted one.
    fEkran->Hazirla();
    // 08:30 is within the hour before the old start at 09:00, so a reminder still tied to the old
    // time would be raised here.
    EXPECT_EQ(fEkran->HatirlatmalariDenetle(TDateTime::fromQDateTime(an(7, 8).addSecs(1800))), 0);
    // This asks for a moment after the moved occurrence has passed. It is neither raised late nor
    // used up, since the next call, for the earlier day, still raises it.
    EXPECT_EQ(fEkran->HatirlatmalariDenetle(TDateTime::fromQDateTime(an(14, 8).addSecs(1800))), 0);
    EXPECT_EQ(fEkran->HatirlatmalariDenetle(TDateTime::fromQDateTime(an(8, 14).addSecs(1800))), 1);
    EXPECT_TRUE(fEkran->HatirlatmaListesi()->item(0)->text().endsWith(QStringLiteral("Ertelendi")));

    // The whole series deleted takes its exceptions along, the moved occurrence too.
    fEkran->cxAjanda->SetView(svList);
    fEkran->cxAjanda->SelectOccurrence(desen.ID, 0);
    // "Hayır" means the whole series for a deletion too. Exception rows left without their series
    // would keep the count above 0.
    fMesaj.Cevap = Kitaplik::dgHayir;
    QTest::keyClick(liste, Qt::Key_Delete);
    EXPECT_TRUE(Gorunen().isEmpty());
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM AJANDA"), QStringLiteral("0"));
}

// Entries that book resources: the week view gives each resource its columns beside "Genel"; a new
// event added in a resource's column books it, and the dialog offers the resources known.
TEST_F(AjandaEkrani, TheWeekAndDayViewsGroupByResourceAndTheDialogPicksOne) {
    const QDate gun = QDate::currentDate().addDays(8 - QDate::currentDate().dayOfWeek());
    // Saves an entry of one hour, 1 / 24 of a day. An empty resource puts it in the general
    // column.
    const auto kaydet = [&](const char* Baslik, const char* Kaynak, int Saat) {
        AjandaKayitlari::TAjandaKaydi k;
        k.Baslangic = TDateTime::fromQDateTime(QDateTime(gun, QTime(Saat, 0)));
        k.Bitis = TDateTime(k.Baslangic.value + 1.0 / 24);
        k.Baslik = QString::fromUtf8(Baslik);
        k.Kaynak = QString::fromUtf8(Kaynak);
        AjandaKayitlari::KayitYaz(Db(), k, QStringLiteral("AHMET"));
    };
    kaydet("Fatura takibi", "", 9);
    kaydet("Servis aracı bakımı", "Araç 34 KV 01", 10);
    kaydet("Müşteri görüşmesi", "Toplantı Odası", 11);
    fEkran->show();
    fEkran->cxAjanda->GoToDate(gun);
    fEkran->cxAjanda->SetView(svWeek);
    QTableWidget* g = fEkran->cxAjanda->GridView();
    // Seven days with three columns each, the general one and the two resources, make 21. Columns
    // 0 to 2 are Monday's.
    ASSERT_EQ(g->columnCount(), 21);
    EXPECT_TRUE(g->horizontalHeaderItem(1)->text().endsWith(QStringLiteral("\nAraç 34 KV 01")));
    // Rows are half hours from midnight, so 09:00 is row 18, 10:00 row 20 and 11:00 row 22.
    EXPECT_EQ(g->item(18, 0)->text(), QStringLiteral("09:00 Fatura takibi"));
    EXPECT_EQ(g->item(20, 1)->text(), QStringLiteral("10:00 Servis aracı bakımı"));
    EXPECT_EQ(g->item(22, 2)->text(), QStringLiteral("11:00 Müşteri görüşmesi"));

    // Insert on Monday 14:00 in the meeting room's column.
    TAjandaOlay_Sanal* d = fEkran->OlayDiyalogu();
    bool acildi = false;
    QStringList sunulan;
    QString onerilen;
    DiyalogIle(d, acildi, [&] {
        // The offered resources and the suggested one are copied while the dialog is open, before
        // anything in it is changed.
        sunulan = d->aKaynak->Properties()->Items;
        onerilen = d->aKaynak->EditValue().toString();
        d->aKonu->SetEditValue(Variant(QStringLiteral("Tedarikçi sunumu")));
    });
    g->setFocus();
    // Row 28 is 14:00 and column 2 is Monday's column of the meeting room; the dialog takes both
    // the hour and the resource from this cell.
    g->setCurrentCell(28, 2);
    QTest::keyClick(g, Qt::Key_Insert);
    ASSERT_TRUE(acildi);
    // Only resources that are in use are offered; the entry without one adds no empty choice.
    EXPECT_EQ(sunulan, QStringList({"Araç 34 KV 01", "Toplantı Odası"}));
    EXPECT_EQ(onerilen, QStringLiteral("Toplantı Odası"));
    EXPECT_EQ(Deger(Db(), "SELECT RESOURCEID FROM AJANDA WHERE CAPTION = 'Tedarikçi sunumu'"),
              QStringLiteral("Toplantı Odası"));
    EXPECT_EQ(g->item(28, 2)->text(), QStringLiteral("14:00 Tedarikçi sunumu"));

    // Picked another resource in the dialog, the event moves to that resource's column.
    fEkran->cxAjanda->SelectEvent(fEkran->Kayitlar().back().ID);
    const int id = fEkran->cxAjanda->SelectedEvents().value(0);
    DiyalogIle(d, acildi, [&] { d->aKaynak->SetEditValue(Variant(QStringLiteral("Araç 34 KV 01"))); });
    QTest::keyClick(g, Qt::Key_Return);
    ASSERT_TRUE(acildi);
    EXPECT_EQ(AjandaKayitlari::KayitOku(Db(), id).Kaynak, QStringLiteral("Araç 34 KV 01"));
    fEkran->cxAjanda->SetView(svDay);
    // The day view uses the same table widget with a single day, so three columns remain and the
    // rows mean the same hours as before.
    ASSERT_EQ(g->columnCount(), 3);
    // The old column has to be empty as well; an event shown under both resources would pass the
    // second check alone.
    EXPECT_TRUE(g->item(28, 2)->text().isEmpty());
    EXPECT_FALSE(g->item(28, 1)->text().isEmpty());
}

// A main window's database alerter, as far as the agenda listens to it.
class TSahteAnaPencere : public QWidget {
    Q_OBJECT
signals:
    // This signal is all that Bagla needs: a window that has it is accepted, and the plain QWidget
    // in the test below is turned away with false.
    void AjandaDegisti();
};

TEST_F(AjandaEkrani, TheAlertersChangeNoticeReadsTheShownAgendaAgain) {
    TSahteAnaPencere ana;
    EXPECT_TRUE(TAjandaYenileyici::Bagla(&ana));
    QWidget baska;
    EXPECT_FALSE(TAjandaYenileyici::Bagla(&baska));
    OrtakIslemler::TKambiyoKayitlari c;
    c.ID = 900;
    c.BELGE_NO = QStringLiteral("C-900");
    c.VADESI = DateTimeUtils::EncodeDate(2026, 7, 1);
    // Written straight to the database, so no screen learns of the entry before the signal is
    // sent.
    OrtakIslemler::KambiyoAjandaKaydiYaz(Db(), 900, c, QStringLiteral("1 Gün Önce"));
    // The agenda of the run (made on the first notice when there is none) shows the entry.
    emit ana.AjandaDegisti();
    // Looks the agenda up by its frame class instead of using fEkran, because the notice goes to
    // the agenda of the run and not to the one this fixture made for itself.
    auto* a = qobject_cast<TAjanda*>(FrameBul(&FrameSinifi<TAjanda>()));
    ASSERT_TRUE(a);
    // AJANDA was emptied in SetUp, so the bill's entry is the only one that can be shown.
    ASSERT_EQ(a->cxAjanda->VisibleTexts().size(), 1);
    EXPECT_TRUE(a->cxAjanda->VisibleTexts()[0].contains(QStringLiteral("C-900")));
}

} // namespace

#include "AjandaEkraniTest.moc"
