// The crash dialog, reached by real errors raised while an event is delivered.
#include "app/start/Form_HataMesaji.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/OrtakIslemler.h"
#include "core/schema/SQLIzleyicisiArayuzu.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tests/app/SahteBaslangic.h"
#include "tests/support/FbTestDatabase.h"
#include "ui/framework/AnaPencereArayuzu.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace Form_HataMesaji;

namespace {

// An object whose event handler runs the given work.
class Isci : public QObject {
public:
    // Must be set before a User event is delivered: calling an empty std::function throws
    // std::bad_function_call, which would stand in for the intended error.
    std::function<void()> Is;
    bool event(QEvent* e) override {
        // Only QEvent::User runs the work. Other events Qt sends to the object go to the base
        // class, so the error is raised once per Teslim call.
        if (e->type() == QEvent::User) {
            Is();
            return true;
        }
        return QObject::event(e);
    }
};

// Runs `bak` on the crash dialog once it is on show, then presses the button with `dugme`.
void DiyalogdaCalistir(const std::function<void(THataMesaji&)>& bak, const QString& dugme, bool& goruldu) {
    // Call this before Teslim: the dialog holds up the delivery until it is answered, so only a
    // timer firing in the dialog's own event loop can reach it. Timer and clock live on the heap
    // because this function returns before the first tick.
    auto* t = new QTimer;
    auto* sure = new QElapsedTimer;
    sure->start();
    // The callback and the button text are copied, but goruldu is held by reference, so the
    // caller's variable must outlive the timer.
    QObject::connect(t, &QTimer::timeout, [=, &goruldu] {
        THataMesaji* d = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<THataMesaji*>(w); h && h->isVisible()) d = h;
        // Looks again every 5 ms for up to 10 seconds. After that the timer is removed and goruldu
        // stays false, which the caller reports as a failure.
        if (!d && sure->elapsed() < 10000) return;
        // Stopped before bak and the click, since either may process events and let another tick
        // in. The timer is inside its own signal here, hence deleteLater rather than delete.
        t->stop();
        t->deleteLater();
        delete sure;
        if (!d) return;
        goruldu = true;
        bak(*d);
        // The comparison uses the raw button text, so the mnemonic counts: "&Devam Et" matches
        // where "Devam Et" would not. Without a match nothing is clicked and the dialog stays
        // open.
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == dugme) QTest::mouseClick(b, Qt::LeftButton);
    });
    t->start(5);
}

// Delivers a User event synchronously through the guard, with plain notify as the inner step. The
// tests expect false when the work throws, so the exception must not leave this call.
bool Teslim(Isci& isci) {
    QEvent olay(QEvent::User);
    return KorunarakTeslimEt(&isci, &olay, [](QObject* a, QEvent* e) { return qApp->notify(a, e); });
}

} // namespace

TEST(HataMesaji, ASqlErrorOpensTheReportOnTheSqlPageWithTheLastSql) {
    HataMesajiKur();
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("hata"));
    fb::Transaction tr(db.get());
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement st(db.get(), &tr);
    Isci isci;
    isci.Is = [&] {
        OrtakIslemler::TSorguCalistir s(&st);
        // The table does not exist, so the database itself raises the error when the query runs.
        s.Ekle(QStringLiteral("SELECT ADI FROM OLMAYAN_TABLO"));
        s.KriterEkle(QStringLiteral("KOD = :KOD"));
        s.ParametreEkle(QStringLiteral("KOD"), OrtakIslemler::TSqlParametreTuru::ptString,
                        Variant(QStringLiteral("gizli")));
        s.Calistir(true, false);
    };
    bool goruldu = false;
    TSahteBaslangic baslangic;
    DiyalogdaCalistir(
        [](THataMesaji& d) {
            EXPECT_EQ(d.windowTitle(), "HATA");
            EXPECT_FALSE(d.Sayfalar()->isVisible());
            EXPECT_EQ(d.height(), 193);
            d.findChild<QPushButton*>(QStringLiteral("lnkRaporuGoster"))->click();
            QTabWidget* p = d.Sayfalar();
            EXPECT_TRUE(p->isVisible());
            EXPECT_EQ(p->tabText(p->currentIndex()), "SQL");
            const QString sql = qobject_cast<QTextEdit*>(p->currentWidget())->toPlainText();
            // The criterion is added without a WHERE; the query object puts that word on a line of
            // its own between the two parts.
            EXPECT_EQ(sql, "SELECT ADI FROM OLMAYAN_TABLO\nWHERE\nKOD = :KOD");
            EXPECT_FALSE(sql.contains(QStringLiteral("gizli"))); // values travel as parameters
            EXPECT_TRUE(
                d.Rapor().startsWith(QStringLiteral("Son SQL Sorgusu : SELECT ADI FROM OLMAYAN_TABLO")));
            // Opening the report makes the window grow from the 193 checked above to 500, and the
            // centring below is measured at this new height.
            EXPECT_EQ(d.height(), 500);
            // No main window yet: centred on the screen.
            const QRect ekran = d.screen()->availableGeometry();
            EXPECT_NEAR(d.geometry().center().y(), ekran.center().y(), 2);
        },
        QStringLiteral("&Devam Et"), goruldu);
    EXPECT_FALSE(Teslim(isci));
    EXPECT_TRUE(goruldu);
    EXPECT_EQ(baslangic.Sonlandi, 0); // "Devam Et": the program goes on
    // The SQL watcher is shared by the whole process, so it is cleared for the tests that follow.
    OrtakIslemler::SQLIzleyicisiAyarla(nullptr);
}

// Once the main window exists the report is centred on it, not on the screen.
TEST(HataMesaji, RaporAnaPencereyeOrtalanir) {
    struct TAnaPencere final : QWidget, TAnaPencereArayuzu {
        void FrameKomutMesaji(int) override {}
    } ana;
    ana.setGeometry(20, 30, 420, 360);
    ana.show();
    // Registers a pointer to a local object, so it has to be withdrawn before the test ends.
    AnaPencereAyarla(&ana);
    Isci isci;
    isci.Is = [] { throw std::runtime_error("Dosya okunamadı"); };
    bool goruldu = false;
    QPoint merkez;
    DiyalogdaCalistir(
        [&](THataMesaji& m) {
            m.RaporuGoster();
            // Measured inside the callback, after the report has changed the window's size and
            // while the dialog is still on show.
            merkez = m.geometry().center();
        },
        QStringLiteral("&Devam Et"), goruldu);
    EXPECT_FALSE(Teslim(isci));
    // Withdrawn before the ASSERT, whose early return would leave the global pointing at a
    // destroyed window.
    AnaPencereAyarla(nullptr);
    ASSERT_TRUE(goruldu);
    EXPECT_NEAR(merkez.x(), ana.frameGeometry().center().x(), 2);
    EXPECT_NEAR(merkez.y(), ana.frameGeometry().center().y(), 2);
}

TEST(HataMesaji, OtherErrorsOfferNoSqlPageAndTheChoicesAreCarriedOut) {
    struct Durum {
        const char* Dugme;
        bool Sonlandi, Baslatildi;
    };
    // Restarting counts as ending too: "Yeniden Başlat" expects both counters at 1, "Sonlandır"
    // only the first.
    const Durum durumlar[] = {{"Sonlandır", true, false}, {"Yeniden Başlat", true, true}};
    // The doubled quote belongs to the literal, so 'p''w' is one password. The whole of it must
    // become '***'; masking only up to the second quote would leave 'w' in the report.
    Kitaplik::Oturum().SonSQLMetni =
        QStringLiteral("CREATE USER X PASSWORD 'p''w' ; SELECT 1 FROM RDB$DATABASE");
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Dugme);
        bool goruldu = false;
        // Made anew for each case, so the counters start from zero.
        TSahteBaslangic baslangic;
        Isci isci;
        isci.Is = [] { throw std::runtime_error("Dosya okunamadı"); };
        DiyalogdaCalistir(
            [](THataMesaji& m) {
                EXPECT_EQ(m.findChild<QWidget*>(QStringLiteral("lblMesaj"))->property("text").toString(),
                          "Dosya okunamadı");
                m.RaporuGoster();
                QTabWidget* p = m.Sayfalar();
                // The SQL page keeps its place in the tab widget and only its tab is hidden, so it
                // is looked up by widget and not by title.
                EXPECT_FALSE(p->isTabVisible(p->indexOf(p->widget(1))));
                EXPECT_EQ(p->tabText(p->currentIndex()), "Hata Raporu");
                EXPECT_FALSE(m.Rapor().contains(QStringLiteral("p''w")));
                EXPECT_TRUE(m.Rapor().contains(QStringLiteral("PASSWORD '***'")));
            },
            QString::fromUtf8(d.Dugme), goruldu);
        EXPECT_FALSE(Teslim(isci));
        EXPECT_TRUE(goruldu);
        EXPECT_EQ(baslangic.Sonlandi, d.Sonlandi ? 1 : 0);
        EXPECT_EQ(baslangic.Baslatildi, d.Baslatildi ? 1 : 0);
    }
    // The session outlives the test; the text left here could turn up in a later report.
    Kitaplik::Oturum().SonSQLMetni.clear();
}

extern bool BaglantiKoptu;

// After the lost-connection message the program is ending: errors that follow show no crash report.
TEST(HataMesaji, BaglantiKoptuktanSonraRaporGosterilmez) {
    HataMesajiKur();
    Isci isci;
    isci.Is = [] { throw std::runtime_error("connection shutdown"); };
    TSahteBaslangic baslangic;
    // A watchdog only: a report shown by mistake would wait for a click.
    bool rapor = false;
    QTimer bekci;
    bekci.setSingleShot(true);
    QObject::connect(&bekci, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<THataMesaji*>(w); h && h->isVisible()) {
                rapor = true;
                // Closing the dialog lets the blocked delivery return, so a wrongly shown report
                // fails the test instead of hanging it.
                h->reject();
            }
    });
    // Nothing waits for these two seconds: the timer fires only if an event loop is running, as it
    // would be under an open dialog.
    bekci.start(2000);
    BaglantiKoptu = true;
    EXPECT_FALSE(Teslim(isci));
    // Reset before the checks, as this global would suppress the report in later tests too.
    BaglantiKoptu = false;
    EXPECT_FALSE(rapor);
    EXPECT_EQ(baslangic.Sonlandi, 0);
}
