// The document browser and the printers screen: the two folders, the search below the folder on
// show with its stop and close, opening results, locations that would leave the folder, the views
// and the commands that start programs.
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "modules/tools/screens/Frame_Belgelerim.h"
#include "modules/tools/screens/Frame_Yazicilar.h"
#include "modules/tools/screens/KabukListesi.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Creates the missing parent folders first, because opening a QFile for writing does not make
// them. The file is flushed and closed when f leaves scope, so its size on disk is exact
// afterwards. ASSERT_TRUE needs a void function and on failure leaves only this helper, not the
// test that called it.
void Yaz(const QString& Yol, int Bayt) {
    QDir().mkpath(QFileInfo(Yol).absolutePath());
    QFile f(Yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(Bayt, 'x'));
}

// Gives each test its own folder tree and points the program-wide settings at it. The settings
// have to be in place before a TBelgelerim is made, so the tests construct theirs in the body,
// after SetUp. "disarida" lies beside "ortak", so paths that climb out of the shared folder end at
// something that exists.
class Belgelerim : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fKlasor.isValid());
        fOrtak = fKlasor.path() + QStringLiteral("/ortak");
        Kitaplik::CalismaDegerleri().OrtakBelgelerKlasoru = fOrtak;
        // This folder is only named here, not created, because the first test checks that it
        // appears when it is first used.
        Kitaplik::CalismaDegerleri().YerelBelgelerKlasoru = fKlasor.path() + QStringLiteral("/kisisel");
        // The sizes sit around whole kilobytes: 500 bytes gives no whole KB, 2048 gives exactly 2
        // and 2047 only 1.
        Yaz(fOrtak + QStringLiteral("/Fatura-1.pdf"), 500);
        Yaz(fOrtak + QStringLiteral("/alt/eski FATURA.txt"), 2048);
        Yaz(fOrtak + QStringLiteral("/alt/derin/teklif.pdf"), 2047);
        // The name contains "fatura" and ends in .pdf, so both searches would show it as an extra
        // row if they followed the link.
        Yaz(fKlasor.path() + QStringLiteral("/disarida/fatura-gizli.pdf"), 10);
        // A link inside the folder to a place outside it.
        QFile::link(fKlasor.path() + QStringLiteral("/disarida"), fOrtak + QStringLiteral("/kacis"));
    }
    // The values are emptied rather than put back, so a test that changes another setting has to
    // restore that one itself.
    void TearDown() override {
        Kitaplik::CalismaDegerleri().OrtakBelgelerKlasoru.clear();
        Kitaplik::CalismaDegerleri().YerelBelgelerKlasoru.clear();
    }
    // Joins the name in column 0 and the size text in column 1. Sorting makes the result
    // independent of the order in which the search met the files; capitals sort before small
    // letters, so "Fatura-1.pdf" comes ahead of "eski FATURA.txt".
    static QStringList Satirlar(TBelgelerim& b) {
        QStringList r;
        QStandardItemModel* m = b.Sonuclar();
        for (int i = 0; i < m->rowCount(); ++i)
            r << m->item(i, 0)->text() + u'|' + m->item(i, 1)->text();
        r.sort();
        return r;
    }
    // Makes the row with this name current in whichever results view is active. Without a match
    // the current row stays as it was, and with equal names the last one wins.
    static void Sec(TBelgelerim& b, const QString& Ad) {
        QStandardItemModel* m = b.Sonuclar();
        for (int i = 0; i < m->rowCount(); ++i)
            if (m->item(i, 0)->text() == Ad) b.lvSonuclar()->Aktif()->setCurrentIndex(m->index(i, 0));
    }
    QTemporaryDir fKlasor;
    QString fOrtak;
};

TEST_F(Belgelerim, TheTwoFoldersAndTheirDefaults) {
    TBelgelerim b;
    EXPECT_EQ(b.FrameKontrol1->Baslik, QStringLiteral("BELGELERİM"));
    EXPECT_EQ(b.cbKlasor()->currentIndex(), 0);
    EXPECT_EQ(b.Kok(), fOrtak);
    b.cbKlasor()->setCurrentIndex(1);
    EXPECT_EQ(b.Kok(), fKlasor.path() + QStringLiteral("/kisisel"));
    EXPECT_TRUE(QFileInfo(b.Kok()).isDir()) << "made on first use";
    // Without settings: the shared folder beside the data, the personal one of the desktop.
    const QString veri = Kitaplik::CalismaDegerleri().VeriKlasoru;
    // The old value was kept above and is put back at the end of the test, since TearDown does not
    // touch this setting.
    Kitaplik::CalismaDegerleri().VeriKlasoru = fKlasor.path();
    Kitaplik::CalismaDegerleri().OrtakBelgelerKlasoru.clear();
    Kitaplik::CalismaDegerleri().YerelBelgelerKlasoru.clear();
    EXPECT_EQ(TBelgelerim::OrtakBelgelerimKlasoru(), fKlasor.path() + QStringLiteral("/Ortak Belgeler"));
    EXPECT_EQ(TBelgelerim::YerelBelgelerimKlasoru(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    Kitaplik::CalismaDegerleri().VeriKlasoru = veri;
}

TEST_F(Belgelerim, SearchBelowTheFolderStopCloseAndOpen) {
    TBelgelerim b;
    QStringList acilan;
    // Opening is replaced by a recorder, so the test sees the paths and starts no program. It has
    // to be set before the first open command.
    b.DosyaAc = [&](const QString& Yol) { acilan << Yol; };
    b.eAra()->setText(QStringLiteral("fatura"));
    // The rows are compared straight after this call, so the search must have ended by the time it
    // returns.
    b.btnBulClick();
    // Every letter case, every folder below; nothing through the link that leads outside.
    EXPECT_EQ(Satirlar(b), QStringList({"Fatura-1.pdf| KB", "eski FATURA.txt|2 KB"}));
    EXPECT_TRUE(b.AramaSonuclariAcik());
    EXPECT_TRUE(b.btnBul()->isHidden());
    EXPECT_FALSE(b.btnBulIptal()->isHidden());
    EXPECT_FALSE(b.eAra()->isEnabled());
    EXPECT_FALSE(b.eKonum()->isEnabled());
    // Column 4 holds the folder of the row with a closing slash. The open commands below depend on
    // it: "…/alt/" followed by the name in column 0 gives the file.
    EXPECT_EQ(b.Sonuclar()->item(0, 4)->text().right(1), QStringLiteral("/"));

    // "Aç" with no row does nothing; with one it opens that file.
    b.A1Click();
    b.KlasreGit1Click();
    EXPECT_TRUE(acilan.isEmpty());
    Sec(b, QStringLiteral("eski FATURA.txt"));
    b.A1Click();
    b.KlasreGit1Click();
    EXPECT_EQ(acilan, QStringList({fOrtak + QStringLiteral("/alt/eski FATURA.txt"),
                                   fOrtak + QStringLiteral("/alt/")}));
    // A row whose place was changed to one outside the folder opens nothing.
    b.Sonuclar()->item(b.lvSonuclar()->Secili().row(), 4)->setText(fOrtak + QStringLiteral("/../disarida/"));
    // The changed text still begins with the path of the shared folder, yet it resolves to the
    // folder beside it. Comparing only the beginning of the text would let it through, so ".." has
    // to be resolved before the check.
    b.A1Click();
    EXPECT_EQ(acilan.size(), 2);

    // Closing: the field emptied, back to the folder, no search.
    b.btnBulIptalClick();
    EXPECT_FALSE(b.AramaSonuclariAcik());
    EXPECT_TRUE(b.eAra()->text().isEmpty());
    EXPECT_FALSE(b.btnBul()->isHidden());
    EXPECT_TRUE(b.eAra()->isEnabled());

    // A mask as typed; the results keep the view of the chooser.
    b.eAra()->setText(QStringLiteral("*.pdf"));
    // The text already has a wildcard, so no stars are put around it. The size of teklif.pdf is
    // cut off, not rounded: 2047 / 1024 gives 1.
    b.btnBulClick();
    EXPECT_EQ(Satirlar(b), QStringList({"Fatura-1.pdf| KB", "teklif.pdf|1 KB"}));

    // Stopped during the search: the rows so far stay, the results stay on show.
    b.btnBulIptalClick();
    // An empty field searches for everything. Three files lie below the folder, so a single row at
    // the end can only come from stopping early.
    b.eAra()->clear();
    int bulunan = 0;
    // The old rows go first, so that the count checked below belongs to the stopped search alone.
    b.Sonuclar()->removeRows(0, b.Sonuclar()->rowCount());
    // The model emits rowsInserted while the row is being added, so the button is pressed in the
    // middle of btnBulClick. Only the first row presses it, because a second press would close the
    // results instead of stopping the search.
    QObject::connect(b.Sonuclar(), &QStandardItemModel::rowsInserted, &b, [&] {
        if (++bulunan == 1) b.btnBulIptalClick();
    });
    b.btnBulClick();
    EXPECT_EQ(b.Sonuclar()->rowCount(), 1);
    EXPECT_TRUE(b.AramaSonuclariAcik());
    EXPECT_FALSE(b.Ariyor());
    // Pressed again it closes; a new search then runs to its end.
    b.btnBulIptalClick();
    EXPECT_FALSE(b.AramaSonuclariAcik());
    // The lambda refers to the local bulunan, which is destroyed before b because it was declared
    // later.
    QObject::disconnect(b.Sonuclar(), &QStandardItemModel::rowsInserted, &b, nullptr);
    b.eAra()->setText(QStringLiteral("pdf"));
    b.btnBulClick();
    EXPECT_EQ(Satirlar(b), QStringList({"Fatura-1.pdf| KB", "teklif.pdf|1 KB"}));
}

TEST_F(Belgelerim, TheLocationBarAndTheListMenu) {
    TBelgelerim b;
    QStringList acilan;
    b.DosyaAc = [&](const QString& Yol) { acilan << Yol; };
    TKonumCubugu* konum = b.eKonum();
    // Asks the bar for its buttons again on each call, since their number changes with the folder
    // on show.
    const auto dugmeler = [&] {
        QStringList r;
        for (QToolButton* d : konum->Dugmeler())
            r << d->text();
        return r;
    };
    EXPECT_EQ(konum->Kok(), fOrtak);
    EXPECT_EQ(dugmeler(), QStringList({"ortak"}));
    ASSERT_TRUE(b.KonumaGit(fOrtak + QStringLiteral("/alt/derin")));
    EXPECT_EQ(dugmeler(), QStringList({"ortak", "alt", "derin"}));
    // A folder's button goes back up to it.
    konum->Dugmeler().at(1)->click();
    // Button 1 is "alt", the second part of ortak / alt / derin, so the click drops only the last
    // part.
    EXPECT_EQ(b.GecerliKlasor(), fOrtak + QStringLiteral("/alt"));
    EXPECT_EQ(dugmeler(), QStringList({"ortak", "alt"}));

    // A typed location: inside the folder it is shown, elsewhere the bar stays where it was.
    konum->YaziModu(true);
    ASSERT_TRUE(konum->YaziModunda());
    EXPECT_EQ(konum->Yazi()->text(), fOrtak + QStringLiteral("/alt"));
    konum->Yazi()->setText(fOrtak + QStringLiteral("/alt/derin"));
    // keyClick delivers the key directly to the field, so its effect can be checked on the next
    // line without waiting.
    QTest::keyClick(konum->Yazi(), Qt::Key_Return);
    EXPECT_FALSE(konum->YaziModunda());
    EXPECT_EQ(b.GecerliKlasor(), fOrtak + QStringLiteral("/alt/derin"));
    // A name alone is below the folder on show; ".." leads up, but not out of the folder.
    for (const auto& [yazilan, gecerli] :
         {std::pair{"..", "/alt"}, std::pair{"derin", "/alt/derin"}, std::pair{"../../..", "/alt/derin"}}) {
        // Each case starts where the one before it ended. From /alt/derin, ".." leads to /alt;
        // "derin" leads back down; "../../.." would then climb past ortak into its parent, so it
        // is refused and /alt/derin stays.
        konum->YaziModu(true);
        konum->Yazi()->setText(QString::fromLatin1(yazilan));
        QTest::keyClick(konum->Yazi(), Qt::Key_Return);
        EXPECT_EQ(b.GecerliKlasor(), fOrtak + QString::fromLatin1(gecerli)) << yazilan;
    }
    konum->YaziModu(true);
    konum->Yazi()->setText(QStringLiteral("/etc"));
    QTest::keyClick(konum->Yazi(), Qt::Key_Return);
    EXPECT_EQ(b.GecerliKlasor(), fOrtak + QStringLiteral("/alt/derin"));
    // The list and the bar keep their location separately, so both are checked after a refusal.
    EXPECT_EQ(konum->Konum(), fOrtak + QStringLiteral("/alt/derin"));
    konum->YaziModu(true);
    QTest::keyClick(konum->Yazi(), Qt::Key_Escape);
    EXPECT_FALSE(konum->YaziModunda());

    // The list's menu: nothing to open without a selection, the folder on show in the desktop's
    // file manager; selected files open, a selected folder opens in the list.
    ASSERT_TRUE(b.KonumaGit(fOrtak));
    const auto ogeler = [&] {
        QStringList r;
        for (QAction* a : b.pmListe()->actions())
            if (!a->isSeparator()) r << a->text();
        return r;
    };
    EXPECT_EQ(ogeler(), QStringList({"Aç", "Klasöre Git"}));
    b.SecilenleriAc();
    EXPECT_TRUE(acilan.isEmpty());
    // The last entry is "Klasöre Git"; it hands the folder on show to DosyaAc, here without a
    // closing slash.
    b.pmListe()->actions().last()->trigger();
    EXPECT_EQ(acilan, QStringList({fOrtak}));
    QAbstractItemView* liste = b.ShellListView1()->Aktif();
    auto* model = qobject_cast<QFileSystemModel*>(liste->model());
    ASSERT_NE(model, nullptr);
    for (const char* ad : {"Fatura-1.pdf", "alt"}) {
        // QFileSystemModel fills its folders in the background; looking an entry up by its path
        // avoids waiting for that.
        QModelIndex i = model->index(fOrtak + u'/' + QLatin1String(ad));
        ASSERT_TRUE(i.isValid()) << ad;
        // Select adds to the selection without clearing it, so the file and the folder are both
        // selected after the loop.
        liste->selectionModel()->select(i, QItemSelectionModel::Select);
    }
    // One call handles both kinds: the file goes through DosyaAc, while the folder changes the
    // list's own location and is not passed to DosyaAc.
    b.SecilenleriAc();
    EXPECT_EQ(acilan, QStringList({fOrtak, fOrtak + QStringLiteral("/Fatura-1.pdf")}));
    EXPECT_EQ(b.GecerliKlasor(), fOrtak + QStringLiteral("/alt"));
    // During a search the bar is closed to changes.
    b.eAra()->setText(QStringLiteral("teklif"));
    int bulunan = 0;
    QObject::connect(b.Sonuclar(), &QStandardItemModel::rowsInserted, &b, [&] {
        ++bulunan;
        // The bar is closed only while the search runs, so it has to be checked from inside the
        // search. The count after the call proves that this check was reached at all.
        EXPECT_FALSE(konum->isEnabled());
    });
    b.btnBulClick();
    EXPECT_EQ(bulunan, 1);
}

TEST_F(Belgelerim, LocationsStayInsideTheFolder) {
    TBelgelerim b;
    EXPECT_TRUE(b.KonumaGit(fOrtak + QStringLiteral("/alt/derin")));
    EXPECT_EQ(b.GecerliKlasor(), fOrtak + QStringLiteral("/alt/derin"));
    // Covers climbing out directly and through a subfolder, a link whose name is inside but whose
    // target is not, an absolute path elsewhere, an empty location, and a file where a folder is
    // needed.
    for (const QString& y : {fOrtak + QStringLiteral("/.."), fOrtak + QStringLiteral("/alt/../../disarida"),
                             fOrtak + QStringLiteral("/kacis"), QStringLiteral("/etc"), QString(),
                             fOrtak + QStringLiteral("/Fatura-1.pdf")})
        EXPECT_FALSE(b.KonumaGit(y)) << y.toStdString();
    EXPECT_EQ(b.GecerliKlasor(), fOrtak + QStringLiteral("/alt/derin"));
    // "/ab" begins with "/a" but is a different folder, so the match must end at a separator.
    // "/a/b/../../c" resolves to "/c". An empty folder contains nothing, and a closing slash on
    // the folder makes no difference.
    struct {
        const char *Klasor, *Yol;
        bool Icinde;
    } const durumlar[] = {{"/a", "/a", true},   {"/a", "/a/b", true},
                          {"/a", "/ab", false}, {"/a", "/a/b/../../c", false},
                          {"", "/a", false},    {"/a/", "/a/b", true}};
    for (const auto& d : durumlar)
        EXPECT_EQ(TBelgelerim::KlasorIcinde(QString::fromLatin1(d.Klasor), QString::fromLatin1(d.Yol)),
                  d.Icinde)
            << d.Klasor << " " << d.Yol;
    // The search starts from the folder on show.
    b.btnBulClick();
    // The search field is empty, which matches every file; only one row appears because the search
    // began in /alt/derin and not in the shared folder.
    EXPECT_EQ(Satirlar(b), QStringList({"teklif.pdf|1 KB"}));
}

TEST_F(Belgelerim, MasksSizesViewsAndNewDocuments) {
    EXPECT_EQ(TBelgelerim::AramaMaskeleri(QStringLiteral("fatura")), QStringList({"*fatura*"}));
    EXPECT_EQ(TBelgelerim::AramaMaskeleri(QStringLiteral("*.pdf, *.xls")), QStringList({"*.pdf", "*.xls"}));
    // Quotes keep the space inside a mask and are themselves dropped; outside them a space
    // separates masks just as a comma does.
    EXPECT_EQ(TBelgelerim::AramaMaskeleri(QStringLiteral("\"a b*\" c?")), QStringList({"a b*", "c?"}));
    // Text without a wildcard gets a star on each side, so empty text becomes two stars and
    // matches everything.
    EXPECT_EQ(TBelgelerim::AramaMaskeleri(QString()), QStringList({"**"}));
    // 500 / 1024 is 0, and a zero is written as no digits at all, which leaves the space and the
    // unit.
    EXPECT_EQ(TBelgelerim::BoyutMetni(500), QStringLiteral(" KB"));
    EXPECT_EQ(TBelgelerim::BoyutMetni(2048), QStringLiteral("2 KB"));
    EXPECT_EQ(TBelgelerim::BoyutMetni(2047), QStringLiteral("1 KB"));
    // The LL suffix is needed because 5368709120 does not fit a 32-bit int; divided by 1024 it
    // gives 5242880.
    EXPECT_EQ(TBelgelerim::BoyutMetni(5LL * 1024 * 1024 * 1024), QStringLiteral("5242880 KB"));

    TBelgelerim b;
    EXPECT_EQ(b.cbGorunum()->currentIndex(), 2);
    EXPECT_EQ(b.ShellListView1()->Gorunum(), TKabukListesi::gListe);
    b.cbGorunum()->setCurrentIndex(3);
    EXPECT_EQ(b.ShellListView1()->Gorunum(), TKabukListesi::gDetayli);
    // The results list follows the same chooser as the folder list, so one change switches both.
    EXPECT_EQ(b.lvSonuclar()->currentWidget(), b.lvSonuclar()->Detaylar());
    b.cbGorunum()->setCurrentIndex(0);
    EXPECT_EQ(b.ShellListView1()->Simgeler()->viewMode(), QListView::IconMode);
    QStringList basladi;
    b.ProgramBaslat = [&](const QString& P, const QStringList& A) { basladi << P + u' ' + A.join(u' '); };
    b.actYeniWord()->trigger();
    b.actYeniExcel()->trigger();
    b.actYeniPowerpoint()->trigger();
    EXPECT_EQ(basladi, QStringList({"libreoffice --writer", "libreoffice --calc", "libreoffice --impress"}));
    EXPECT_EQ(b.actYeniWord()->property("Category").toString(), QStringLiteral("Yeni Belge"));
    // The lookup goes by the class name as text, so renaming the class affects it too.
    EXPECT_NE(FrameSinifiBul(QStringLiteral("TBelgelerim")), nullptr);
}

TEST(Yazicilar, OpensInTheListViewAndAddsThroughTheDesktop) {
    TYazicilar y;
    EXPECT_EQ(y.FrameKontrol1->Baslik, QStringLiteral("YAZICILAR"));
    EXPECT_EQ(y.cbGorunum()->currentText(), QStringLiteral("Liste Görünümü"));
    EXPECT_EQ(y.ShellListView1()->Gorunum(), TKabukListesi::gListe);
    EXPECT_EQ(y.FrameKontrol1->AktifKontrol, y.ShellListView1());
    // Compared with the printers of the machine running the test, so it also holds where there are
    // none.
    EXPECT_EQ(y.Yazicilar()->rowCount(), int(QPrinterInfo::availablePrinters().size()));
    y.cbGorunum()->setCurrentIndex(3);
    EXPECT_EQ(y.ShellListView1()->currentWidget(), y.ShellListView1()->Detaylar());
    QStringList basladi;
    // Only the program name is recorded; its arguments are ignored.
    y.ProgramBaslat = [&](const QString& P, const QStringList&) { basladi << P; };
    y.actYaziciEkle()->trigger();
    EXPECT_EQ(basladi, QStringList({"system-config-printer"}));
    EXPECT_EQ(y.actYaziciEkle()->property("Category").toString(), QStringLiteral("Yazıcılar"));
    EXPECT_NE(FrameSinifiBul(QStringLiteral("TYazicilar")), nullptr);
}

} // namespace
