// The audit log list on a real firm-year: the actions ticked, the document id, the end date's
// whole day, newest first, the actions' texts; and the layout name dialog.
#include "app/Form_TabloTasariminiKaydet.h"
#include "app/Frame_LogListesi.h"

#include "core/lib/KitaplikOturum.h"
#include "platform/ui/GridTableView.h"
#include "tests/app/SplashOrtami.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/VxDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace BelgeTest;

namespace {

// Checks the audit log screen against four known rows in the shared firm-year database. Each test
// gets its own connection and a fresh screen; the connection reaches the screen through the
// session object, LOG is emptied and refilled, and the filter tests then set the widgets, call
// Hazirla and look at the result. The layout test replaces the grid services while it runs, and
// the last test drives the layout name dialog with prepared answers.
class LogListesi : public ::testing::Test {
protected:
    void SetUp() override {
        fDb = TestSupport::databaseFor(OrtakVeritabaniYolu());
        fDb->Open();
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        // The 23:59 row is there for the end date's last minute, and the row with action 7 lies
        // inside the range, so that only the action filter can leave it out.
        Calistir(*fDb,
                 {"DELETE FROM LOG",
                  "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, KULLANICI_ADI, BELGE_TIPI, ISLEM_ID, BELGENO) VALUES "
                  "(0, '2031-03-01 09:00', 'Ayşe', 1, 501, 'A-1')",
                  "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, KULLANICI_ADI, BELGE_TIPI, ISLEM_ID, BELGENO) VALUES "
                  "(1, '2031-03-02 23:59', 'Ayşe', 1, 501, 'A-1')",
                  "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, KULLANICI_ADI, BELGE_TIPI, ISLEM_ID, BELGENO) VALUES "
                  "(2, '2031-03-03 10:00', 'Mehmet', 2, 502, 'B-1')",
                  "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, KULLANICI_ADI, BELGE_TIPI, ISLEM_ID, BELGENO) VALUES "
                  "(7, '2031-03-02 12:00', 'Mehmet', 2, 503, 'C-1')"});
        fEkran.aTarih1()->setDate(QDate(2031, 3, 1));
        fEkran.aTarih2()->setDate(QDate(2031, 3, 2));
    }
    void TearDown() override {
        // The session holds a plain pointer, so it is cleared before the connection goes. The
        // screen is a member and is destroyed only after this, with the connection already gone.
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        fDb.reset();
    }
    // Gives one text per grid row in record order, such as "A-1|Kayıt", so a single comparison
    // covers the selection, the order and the action texts.
    QStringList Liste() {
        QStringList r;
        TcxGridTableView* g = fEkran.grListe();
        for (int i = 0; i < g->RecordCount(); ++i)
            r << g->Value(i, fEkran.Sutun(QStringLiteral("BELGENO"))).toString().trimmed() + u'|' +
                     TLogListesi::IslemTipiMetni(
                         g->Value(i, fEkran.Sutun(QStringLiteral("ISLEM_TIPI"))).toInt());
        return r;
    }
    std::unique_ptr<fb::Database> fDb;
    TLogListesi fEkran;
};

TEST_F(LogListesi, TickedActionsInTheRangeNewestFirstWithTheEndDaysWholeDay) {
    EXPECT_EQ(fEkran.FrameKontrol1->Baslik, QStringLiteral("KAYIT GEÇMİŞİ (LOG)"));
    // Of the four rows, B-1 on 3 March is past the range and C-1 has action 7; the 23:59 change is
    // newer than the 09:00 entry and comes first.
    fEkran.Hazirla();
    // An action outside the five is not one of the ticked ones.
    EXPECT_EQ(Liste(), QStringList({"A-1|Değiştirilidi", "A-1|Kayıt"}));
    // A code without a text shows as its number, and below, one without a colour gives an invalid
    // QColor.
    EXPECT_EQ(TLogListesi::IslemTipiMetni(7), QStringLiteral("7"));
    EXPECT_EQ(TLogListesi::IslemTipiRengi(Variant(0)), QColor(Qt::darkGreen));
    EXPECT_EQ(TLogListesi::IslemTipiRengi(Variant(2)), QColor(Qt::red));
    EXPECT_FALSE(TLogListesi::IslemTipiRengi(Variant(3)).isValid());
    // The longer range lets B-1 in, and clearing box 0 drops the A-1 row with action 0.
    fEkran.aTarih2()->setDate(QDate(2031, 3, 31));
    fEkran.Durum(0)->setChecked(false);
    fEkran.Hazirla();
    EXPECT_EQ(Liste(), QStringList({"B-1|Silindi", "A-1|Değiştirilidi"}));
    // A document id shows only that document's rows; an empty one does not filter.
    fEkran.aIslemID()->setText(QStringLiteral("502"));
    fEkran.Hazirla();
    EXPECT_EQ(Liste(), QStringList({"B-1|Silindi"}));
    // The report takes the filter as it now stands; the title comes without the parentheses of the
    // screen's caption.
    const auto d = fEkran.RaporDegiskenleri();
    EXPECT_EQ(d.value(0).second, QStringLiteral("01/03/2031 31/03/2031"));
    EXPECT_EQ(d.value(1).second, QStringLiteral("Hayır"));
    EXPECT_EQ(d.value(2).second, QStringLiteral("Evet"));
    EXPECT_EQ(d.value(4).second, QStringLiteral("KAYIT GEÇMİŞİ LOG"));
    // Nothing ticked must mean no rows: the other filters are unchanged, so leaving the action
    // condition out of the query would bring B-1 back.
    for (int i = 0; i < 5; ++i)
        fEkran.Durum(i)->setChecked(false);
    fEkran.Hazirla();
    EXPECT_TRUE(Liste().isEmpty());
}

TEST_F(LogListesi, WithoutAStartDateTheFirstPeriodIsTaken) {
    // The working year is global, so it is put back right after Hazirla, before the checks.
    const uint16_t yil = MurvaExpress::CalisilanYil;
    MurvaExpress::CalisilanYil = 2031;
    fEkran.aTarih1()->setDate(fEkran.aTarih1()->minimumDate());
    fEkran.Hazirla();
    MurvaExpress::CalisilanYil = yil;
    EXPECT_GE(fEkran.aTarih()->currentIndex(), 0);
    EXPECT_NE(fEkran.aTarih1()->date(), fEkran.aTarih1()->minimumDate());
}

} // namespace

namespace {

TEST_F(LogListesi, TheSavedLayoutAndTheGridMenuComeOnTheFirstShowing) {
    struct TServisler final : MurvaExpress::IGridServisleri {
        QList<TcxGridTableView*> Yuklenen, Baglanan;
        void GridTasarimYukle(TcxGridTableView* v) override { Yuklenen << v; }
        void GridPopupBagla(TcxGridTableView* v) override { Baglanan << v; }
    } servisler;
    MurvaExpress::GridServisleriAyarla(&servisler);
    // The second showing must add nothing: each list below holds the grid once.
    fEkran.show();
    fEkran.hide();
    fEkran.show();
    // servisler is local and the screen outlives it, so the registration must end here.
    MurvaExpress::GridServisleriAyarla(nullptr);
    EXPECT_EQ(servisler.Yuklenen, QList<TcxGridTableView*>({fEkran.grListe()}));
    EXPECT_EQ(servisler.Baglanan, QList<TcxGridTableView*>({fEkran.grListe()}));
}

// The layout name dialog: the all-users question can keep it open with the tick set, a blank name
// is refused, and each showing starts empty.
TEST(TabloTasariminiKaydet, AllUsersAskFirstABlankNameIsRefusedAndEachShowingStartsEmpty) {
    SplashOrtami::TMesajlar mesajlar;
    TTabloTasariminiKaydet_Sanal* d = TabloTasariminiKaydet_SanalOrnegi();
    // Being one shared instance, the dialog would carry its texts over between showings unless it
    // cleared them.
    ASSERT_EQ(d, TabloTasariminiKaydet_SanalOrnegi()) << "one instance";
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Tablo Tasarımını Kaydet"));
    d->show();
    d->aTasarimAdi->setText(QStringLiteral("Aylık Özet"));
    d->aGenelTasarim->setChecked(true);
    mesajlar.Cevaplar = {Kitaplik::dgHayir};
    d->TamamBasildi();
    EXPECT_TRUE(d->isVisible()) << "answering no keeps the dialog open";
    EXPECT_TRUE(d->aGenelTasarim->isChecked());
    EXPECT_EQ(mesajlar.Basliklar, QStringList({QStringLiteral("DİKKAT")}));

    d->aGenelTasarim->setChecked(false);
    d->aTasarimAdi->setText(QStringLiteral("   "));
    d->TamamBasildi();
    EXPECT_TRUE(d->isVisible()) << "a name of blanks only is refused";
    EXPECT_EQ(mesajlar.Basliklar.size(), 2) << "the missing-field warning";

    d->aTasarimAdi->setText(QStringLiteral(" Aylık Özet"));
    d->aGenelTasarim->setChecked(true);
    mesajlar.Cevaplar = {Kitaplik::dgEvet};
    d->TamamBasildi();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->TasarimAdi, QStringLiteral(" Aylık Özet")) << "the name as typed";
    EXPECT_TRUE(d->GenelTasarim);

    // A second showing starts empty; cancelling gives no layout.
    QTimer::singleShot(0, d, [d] {
        EXPECT_TRUE(d->aTasarimAdi->text().isEmpty());
        EXPECT_FALSE(d->aGenelTasarim->isChecked());
        d->iptal->click();
    });
    // Execute waits for the dialog to close, so the checks are queued beforehand; the zero timer
    // fires inside its event loop and the cancel click there ends the wait.
    EXPECT_FALSE(d->Execute());
    EXPECT_TRUE(d->TasarimAdi.isEmpty());
}

} // namespace
