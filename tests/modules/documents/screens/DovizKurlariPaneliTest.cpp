// The rates side panel against the Central Bank's stand-in: it loads when first opened (not at
// start), shows the bulletin that applies to the chosen date with its own date, leaves out the
// special drawing right and currencies without rates, tells failures in the empty grid, tints the
// rate columns and draws each currency's flag.
#include "modules/documents/screens/DovizKurlariPaneli.h"

#include "modules/common/DovizKurlari.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/SahteKurSunucusu.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace OrtakIslemler;
using BelgeTest::TSahteKurSunucusu;

namespace {

// 8 March 2024 is a Friday and 11 March the Monday after it. The fixture stores a bulletin for the
// Friday, so choosing the Monday has to lead back over the weekend to it.
const QDate Cuma(2024, 3, 8), Pazartesi(2024, 3, 11);

// Points the shared KurSunucusu() at a local server before each test body builds its panel, so the
// panel's downloads are answered and counted by Sunucu.
struct DovizKurlariPaneliTesti : ::testing::Test {
    TSahteKurSunucusu Sunucu;
    void SetUp() override {
        KurSunucusu() = Sunucu.Adres();
        Sunucu.Koy(Cuma, BelgeTest::OlaganBulten(Cuma));
    }
    // Sunucu dies with the fixture, so the shared setting goes back to its default; otherwise a
    // later test would ask an address where nothing listens.
    void TearDown() override { KurSunucusu() = TKurSunucusu(); }
    // Sets the date with the change events locked and then calls the change handler directly, so
    // the load comes from this call and not from the editor's own events.
    static void TarihSec(TDovizKurlariPaneli& p, const QDate& Gun) {
        p.aTakvim->LockChangeEvents(true, false);
        p.aTakvim->SetDate(TDateTime::fromQDate(Gun));
        p.aTakvim->LockChangeEvents(false, false);
        p.aTakvimPropertiesEditValueChanged();
    }
    // One string per record, the shown cell texts joined with bars. An empty cell leaves two bars
    // together, as in "35,1000||35,2000", and an added or moved column changes every string.
    static QStringList Satirlar(TcxGridTableView* v) {
        QStringList r;
        for (int k = 0; k < v->RecordCount(); ++k) {
            QStringList h;
            for (int c = 0; c < v->ColumnCount(); ++c)
                h << v->DisplayText(k, c);
            r << h.join(u'|');
        }
        return r;
    }
};

} // namespace

TEST_F(DovizKurlariPaneliTesti, OpeningLoadsTheBulletinThatAppliesOnceAndShowsItsOwnDate) {
    TDovizKurlariPaneli p;
    EXPECT_EQ(p.aTakvim->Date().toQDate(), QDate::currentDate());
    EXPECT_EQ(p.BosMetin(), QStringLiteral(" "));
    EXPECT_FALSE(p.Acik());
    EXPECT_EQ(Sunucu.Istekler, 0) << "nothing is downloaded at start";

    // The handler is not called here, so the first load is the one that Ac(true) makes.
    p.aTakvim->LockChangeEvents(true, false);
    p.aTakvim->SetDate(TDateTime::fromQDate(Pazartesi));
    p.aTakvim->LockChangeEvents(false, false);
    p.Ac(true);
    EXPECT_EQ(p.aKurTarihBilgiNotu->text(),
              QStringLiteral("08.03.2024 Günü Saat 15:30'da Belirlenen Gösterge Niteliğindeki TCMB Kurları"));
    EXPECT_EQ(Satirlar(p.cxDoviz), QStringList({"USD|ABD DOLARI|32,1234|32,2500|32,0000|32,3000",
                                                "EUR|EURO|35,0001|35,1000||35,2000",
                                                "JPY|JAPON YENİ|21,5000|21,6000|21,4000|21,7000"}))
        << "no special drawing right; a zero rate shows empty";
    // The count is remembered instead of compared with a fixed number, as the search back from
    // Monday may take more than one request.
    const int istek = Sunucu.Istekler;
    p.Ac(false);
    p.Ac(true);
    EXPECT_EQ(Sunucu.Istekler, istek) << "opened again with rows: no new download";
    // Monday is already the chosen date; the handler downloads again even though the date does not
    // differ.
    TarihSec(p, Pazartesi);
    EXPECT_GT(Sunucu.Istekler, istek) << "a date change always downloads";
}

TEST_F(DovizKurlariPaneliTesti, FailuresAreToldInTheEmptyGrid) {
    TDovizKurlariPaneli p;
    p.Ac(true);
    // This date lies more than a year before the stored bulletin, so there is none to fall back
    // on: the rows go and so does the date note.
    TarihSec(p, QDate(2023, 1, 10));
    EXPECT_EQ(p.cxDoviz->RecordCount(), 0);
    EXPECT_EQ(p.BosMetin(), QStringLiteral("Seçtiğiniz tarihe ilişkin yayınlanmış döviz kuru bulunamadı !"));
    EXPECT_TRUE(p.aKurTarihBilgiNotu->text().isEmpty());

    // Choosing 7 May leads back to the bulletin of 6 May, but both its rows drop out: XDR is the
    // special drawing right and QAR has a zero rate and empty ones. The message differs from that
    // of a missing bulletin, and the note still names the bulletin's date.
    const QDate gun(2024, 5, 6);
    Sunucu.Koy(gun, BelgeTest::BultenMetni(gun, {{"XDR", "SDR", "1", "43.0000", "43.1", "", ""},
                                                 {"QAR", "KATAR RİYALİ", "1", "0", "", "", ""}}));
    TarihSec(p, gun.addDays(1));
    EXPECT_EQ(p.cxDoviz->RecordCount(), 0);
    EXPECT_EQ(p.BosMetin(), QStringLiteral("Döviz kurları alınamadı !"));
    EXPECT_TRUE(p.aKurTarihBilgiNotu->text().startsWith(QStringLiteral("06.05.2024 Günü")));

    // The answer stops inside its first tag, so it cannot be parsed. This counts as a query error
    // and, unlike a bulletin without usable rows, leaves the note empty.
    const QDate bozuk(2024, 6, 3);
    Sunucu.Koy(bozuk, "<Tarih_Date", TSahteKurSunucusu::Bozuk);
    TarihSec(p, bozuk.addDays(1));
    EXPECT_EQ(p.BosMetin(), QStringLiteral("Döviz kuru sorgulanırken hata oluştu !"));
    EXPECT_TRUE(p.aKurTarihBilgiNotu->text().isEmpty());
}

// Each channel is (8 * cell + tint) / 9, rounded. Blue lightened by 96 is (96, 96, 255): on white,
// red gives (2040 + 96) / 9 = 237; on the selection colour, blue gives (1280 + 255) / 9 = 170.6,
// so 171. Columns 0 and 1 return the given colour unchanged.
TEST(DovizKurlariPaneli, RateColumnsAreTintedEightPartsGridOnePartTint) {
    const QColor beyaz(255, 255, 255), secim(0, 80, 160);
    const struct {
        int Sutun;
        QColor Secilen, Beklenen;
    } durumlar[] = {
        {2, beyaz, QColor(237, 237, 255)}, // blue lightened by 96
        {3, beyaz, QColor(248, 248, 255)}, // blue lightened by 192
        {4, beyaz, QColor(255, 237, 237)}, // red lightened by 96
        {5, beyaz, QColor(255, 248, 248)}, // red lightened by 192
        {2, secim, QColor(11, 82, 171)},   // a selected row keeps most of its colour
        {5, secim, QColor(28, 92, 164)},   {0, secim, secim}, {1, beyaz, beyaz},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(DovizHucreRengi(d.Sutun, d.Secilen), d.Beklenen) << d.Sutun;
}

TEST(DovizKurlariPaneli, FlagsAreDrawnOfTheirOwn) {
    const struct {
        int Doviz;
        double X, Y;
        QColor Renk;
    } durumlar[] = {
        {12, 0.5, 0.5, QColor(188, 0, 45)}, // JPY: the red disc
        {12, 0.05, 0.1, QColor(255, 255, 255)},
        {6, 0.5, 0.5, QColor(255, 255, 255)}, // CHF: the white cross
        {6, 0.1, 0.1, QColor(218, 41, 28)},
        {1, 0.1, 0.1, QColor(0, 40, 104)}, // USD: the canton
        {1, 0.9, 0.95, QColor(206, 17, 38)},
        {15, 0.5, 0.1, QColor(255, 255, 255)}, // RUB: white, blue, red
        {15, 0.5, 0.5, QColor(0, 57, 166)},
        {15, 0.5, 0.9, QColor(213, 43, 30)},
        {14, 0.1, 0.5, QColor(0, 43, 127)}, // RON: down the flag
        {14, 0.9, 0.5, QColor(206, 17, 38)},
        {0, 0.5, 0.5, QColor(160, 160, 160)}, // no flag: the grey tag
    };
    // X and Y are fractions of the flag, scaled by the last pixel index: 0.5, 0.5 reads pixel (29,
    // 19) of the 60 by 40 image.
    for (const auto& d : durumlar) {
        QImage img(60, 40, QImage::Format_RGB32);
        // No expected colour is black, so a spot that the drawing leaves out fails the comparison.
        img.fill(Qt::black);
        {
            // The inner block ends the painter before the image is read.
            QPainter t(&img);
            DovizBayragiCiz(t, img.rect(), d.Doviz);
        }
        EXPECT_EQ(img.pixelColor(int(d.X * 59), int(d.Y * 39)), d.Renk)
            << d.Doviz << " " << d.X << "," << d.Y;
    }
}

TEST_F(DovizKurlariPaneliTesti, TheGridShowsTintedRatesAndFlags) {
    TDovizKurlariPaneli p;
    // The width is set while the panel is still closed, leaving room for it to open; a cell
    // outside the viewport would be missing from the grabbed picture.
    p.resize(p.sizeHint().width() + TDovizKurlariPaneli::PanelGenisligi, 300);
    p.aTakvim->LockChangeEvents(true, false);
    p.aTakvim->SetDate(TDateTime::fromQDate(Pazartesi));
    p.aTakvim->LockChangeEvents(false, false);
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    p.Ac(true);
    ASSERT_EQ(p.cxDoviz->RecordCount(), 3);
    EXPECT_FALSE(p.cxDoviz->ColumnsQuickCustomization()) << "the panel's columns stay where they are";
    // Lets pending layout and paint events run, so that the cell rectangles and the picture agree.
    QApplication::processEvents();
    // A picture to look at, when asked for.
    if (const QString klasor = qEnvironmentVariable("KAVLOR_SCREENSHOT_DIR"); !klasor.isEmpty())
        p.grab().save(klasor + QStringLiteral("/DovizKurlariPaneli.png"));
    QTableView* site = p.cxDoviz->Site();
    // visualRect answers in viewport coordinates, so the viewport is grabbed and not the whole
    // table.
    const QImage img = site->viewport()->grab().toImage();
    const QColor zemin = site->palette().color(QPalette::Base);
    const auto hucre = [&](int Satir, int Sutun) {
        return site->visualRect(site->model()->index(Satir, Sutun));
    };
    // Looks for one exact colour anywhere in the cell, so the flag's place and size inside it do
    // not matter.
    const auto renkVar = [&](const QRect& r, const QColor& c) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixelColor(x, y) == c) return true;
        return false;
    };
    // Row 1 is EUR, whose column 4 is empty, so this also shows that a cell without a rate is
    // tinted. The pixel next to the corner keeps clear of the text.
    for (int sutun = 2; sutun <= 5; ++sutun) {
        const QRect r = hucre(1, sutun);
        EXPECT_EQ(img.pixelColor(r.left() + 1, r.top() + 1), DovizHucreRengi(sutun, zemin)) << sutun;
    }
    EXPECT_EQ(img.pixelColor(hucre(1, 1).left() + 1, hucre(1, 1).top() + 1), zemin)
        << "the name is not tinted";
    EXPECT_TRUE(renkVar(hucre(2, 0), QColor(188, 0, 45))) << "JPY's red disc";
    EXPECT_TRUE(renkVar(hucre(0, 0), QColor(0, 40, 104))) << "the dollar's canton";
    // The canton's blue is missing from the name cell, so the match in column 0 comes from the
    // flag.
    EXPECT_FALSE(renkVar(hucre(0, 1), QColor(0, 40, 104)));
    EXPECT_EQ(p.cxDoviz->DisplayText(0, 0), QStringLiteral("USD")) << "the code still beside the flag";
}
