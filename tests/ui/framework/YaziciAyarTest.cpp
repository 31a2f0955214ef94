// The print dialog: remembered settings per report, direct print, print to file, and the
// dot-matrix text output with its command sets, code pages and the raw print system.
#include "ui/framework/YaziciAyar.h"

#include "core/lib/KitaplikCalismaDegerleri.h"
#include "platform/os/ProgramData.h"
#include "platform/os/SettingsStore.h"
#include "ui/framework/FrxCxReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace YaziciAyar;

namespace {

// An unopenable file gives an empty array, the same as an empty file, so a missing print output
// simply fails the "%PDF" checks.
QByteArray oku(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two pages: a title text with Turkish letters and a framed line, then a second page.
void raporKur(report::Report& r, const QString& dosya) {
    // The dialog builds its settings section from this name, so the tests choose its folder and
    // letter case on purpose.
    r.FileName = dosya;
    for (int p = 0; p < 2; ++p) {
        report::ReportPage* page = r.addPage();
        report::Band* b = page->addBand(report::BandKind::ReportTitle, QStringLiteral("T%1").arg(p));
        b->Height = 20;
        auto* t = b->add<report::TextView>(QStringLiteral("M%1").arg(p));
        t->Text = p == 0 ? QStringLiteral("Şişli Çağlar") : QStringLiteral("ikinci");
        t->Width = 80;
        // Bold is on the first page only, so the bold command in the text output can come from
        // nothing but that title.
        t->Font.setBold(p == 0);
        auto* l = b->add<report::LineView>(QStringLiteral("L%1").arg(p));
        l->Top = 10;
        // 50.8 mm is two inches, and at ten characters an inch that makes the 20 line characters
        // the dot-matrix test looks for.
        l->Width = 50.8; // 20 characters
        l->Height = 0;
    }
    // A fatal assertion leaves just this helper, which must return void for it to compile; the
    // calling test goes on with an unprepared report.
    ASSERT_TRUE(r.prepare());
}

class YaziciAyarTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kitaplik::CalismaDegerleri().ProgramKlasoru = klasor.path() + QLatin1Char('/');
        // Both folders are redirected into the temporary one before the dialog is built, so
        // settings land there whether they are kept beside the program or per user, and the real
        // user's files stay untouched.
        qputenv("XDG_DATA_HOME", QFile::encodeName(klasor.path() + QStringLiteral("/kullanici")));
        dialog = std::make_unique<TfrxYazdir_Sanal>();
    }
    void TearDown() override {
        // The dialog goes first, while the program folder it may still ask for is set.
        dialog.reset();
        Kitaplik::CalismaDegerleri().ProgramKlasoru.clear();
        // This is a global that the raw print test replaces with a script in its temporary folder;
        // without the reset a later test would call a file that no longer exists.
        LpProgrami = QStringLiteral("lp");
    }
    // Each test gets a new fixture object and so an empty folder. It is declared before the
    // dialog, which is therefore destroyed first even if TearDown is not reached.
    QTemporaryDir klasor;
    std::unique_ptr<TfrxYazdir_Sanal> dialog;
};

} // namespace

TEST_F(YaziciAyarTest, DirectPrintUsesTheRememberedSettingsAndSaysItPrinted) {
    report::Report r;
    // The section drops the folder and lower-cases the rest: "/x/Raporlar/CARİ EKSTRE.FR3" under
    // the report name "Ekstre" becomes "Ekstre-cari ekstre.fr3". The dotted İ has to become a
    // plain i; Qt's locale-independent lower-casing would add a combining dot and give another
    // section.
    raporKur(r, QStringLiteral("/x/Raporlar/CARİ EKSTRE.FR3"));
    {
        // The store lives in its own block, so it is written and closed before the dialog opens
        // the same file.
        os::SettingsStore ini(TfrxYazdir_Sanal::IniDosyasi());
        ini.writeInteger(QStringLiteral("Ekstre-cari ekstre.fr3"), QStringLiteral("Kopya Sayısı"), 3);
        ini.writeBool(QStringLiteral("Ekstre-cari ekstre.fr3"), QStringLiteral("Harmanla"), false);
        ini.writeInteger(QStringLiteral("Ekstre-cari ekstre.fr3"), QStringLiteral("Çıkış Türü"), 99);
        ini.sync();
    }
    const QString cikis = klasor.filePath(QStringLiteral("cikti"));
    dialog->FileCB->setChecked(true);
    // The hook answers in place of the file chooser, which would block the test. The name has no
    // extension and the output is then found at "cikti.prn", so the extension is added on the way.
    dialog->DosyaSecKancasi = [&] { return cikis; };
    // The last argument prints at once without showing the dialog; the result tells whether
    // something was printed.
    EXPECT_TRUE(dialog->Execute(&r, QStringLiteral("Ekstre"), QStringLiteral("Cari Ekstre"),
                                QStringLiteral("YAZDIR"), true));
    EXPECT_EQ(dialog->Bolum(), QStringLiteral("Ekstre-cari ekstre.fr3"));
    EXPECT_EQ(dialog->CopiesE->value(), 3);
    EXPECT_FALSE(dialog->CollateCB->isChecked());
    EXPECT_EQ(dialog->EscCB->currentIndex(), 1); // a command set beyond the list is ignored
    EXPECT_TRUE(oku(cikis + QStringLiteral(".prn")).startsWith("%PDF"));

    // The lower-case file name shares the section.
    r.FileName = QStringLiteral("cari ekstre.fr3");
    // Set to another value first, so that the 3 below can come only from reading the settings
    // again.
    dialog->CopiesE->setValue(1);
    dialog->AyarlariOku();
    EXPECT_EQ(dialog->CopiesE->value(), 3);
}

TEST_F(YaziciAyarTest, CancelledFileChoicePrintsNothing) {
    report::Report r;
    raporKur(r, QStringLiteral("Liste.fr3"));
    dialog->FileCB->setChecked(true);
    // An empty name from the hook means the user cancelled the choice.
    dialog->DosyaSecKancasi = [] { return QString(); };
    EXPECT_FALSE(dialog->Execute(&r, QStringLiteral("Liste"), QString(), QStringLiteral("YAZDIR"), true));
    EXPECT_TRUE(QDir(klasor.path()).entryList({QStringLiteral("*.prn")}, QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(TfrxYazdir_Sanal::IniDosyasi())); // nothing printed, nothing saved
    // A null report is refused with false, even for direct print.
    EXPECT_FALSE(dialog->Execute(nullptr, QString(), QString(), QString(), true));
}

TEST_F(YaziciAyarTest, DotMatrixTextWithCommandsAndCodePages) {
    report::Report r;
    raporKur(r, QStringLiteral("Fis.fr3"));
    // One row of expectations for an output variant: the options in, then the opening bytes, the
    // bytes of "Şişli", the line's bytes and the number of form feeds out. With no command set the
    // opening is empty, and startsWith holds for any output.
    struct Case {
        int komut;
        bool oem, cizgi, sayfaSonu;
        QByteArray bas, sisli, cizgiBayt;
        int formFeed;
    };
    // The first row turns everything on: Ş and ş of the title become 0x9e and 0x9f, the line is
    // drawn with 0xc4, and two pages give two form feeds. The second turns everything off: the
    // same letters become 0xde and 0xfe, the line is 20 hyphens, and no form feed is written.
    const Case cases[] = {
        {1, true, true, true, QByteArray("\x1b@\x1bt\x01", 5),
         QByteArray("\x9e"
                    "i\x9fli",
                    5),
         QByteArray(20, '\xc4'), 2},
        {0, false, false, false, QByteArray(),
         QByteArray("\xde"
                    "i\xfeli",
                    5),
         QByteArray(20, '-'), 0},
    };
    for (const Case& c : cases) {
        TMetinSecenekleri s;
        s.KomutSeti = c.komut;
        s.OemKodSayfasi = c.oem;
        s.GrafikselCizgiler = c.cizgi;
        s.SayfaSonlari = c.sayfaSonu;
        const QByteArray out = MetinOlarakYaz(r.prepared(), s);
        EXPECT_TRUE(out.startsWith(c.bas)) << c.komut;
        EXPECT_TRUE(out.contains(c.sisli)) << out.toHex().toStdString();
        EXPECT_TRUE(out.contains(c.cizgiBayt)) << c.komut;
        EXPECT_EQ(out.count('\f'), c.formFeed);
        // The literal is split because E is a hexadecimal digit: written as one piece, the escape
        // would swallow it and no longer be the two bytes ESC and E.
        EXPECT_EQ(out.contains("\x1b"
                               "E"),
                  c.komut == 1); // the bold title
        EXPECT_TRUE(out.contains("ikinci"));
    }
    TMetinSecenekleri ikinci;
    // Pages count from 0 here, so 1 selects the second page and the title of the first must be
    // absent.
    ikinci.Sayfalar = {1};
    EXPECT_FALSE(MetinOlarakYaz(r.prepared(), ikinci).contains("\x9e"));
}

TEST_F(YaziciAyarTest, RawPrintGoesToTheSpoolerAsArguments) {
    // A stand-in for the print system: records its arguments and the data it was given.
    const QString kayit = klasor.filePath(QStringLiteral("lp-args"));
    const QString veri = klasor.filePath(QStringLiteral("lp-data"));
    const QString betik = klasor.filePath(QStringLiteral("lp"));
    {
        // The block closes the script before it is run: its text is flushed, and Linux refuses to
        // execute a file that is still open for writing.
        QFile f(betik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Arguments are recorded one per line, then the file named by the last one is copied. The
        // copy must be taken during the run, because the spool file is gone once the call returns.
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n"
                               "for a in \"$@\"; do last=\"$a\"; done\ncat \"$last\" > '%2'\n")
                    .arg(kayit, veri)
                    .toUtf8());
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    LpProgrami = betik;
    report::Report r;
    raporKur(r, QStringLiteral("Fis.fr3"));
    r.DotMatrix = true;
    QString hata;
    // If the command went through a shell, the part after the semicolon would create the file
    // "olmamali". Passed as one argument it stays a strange printer name, and the file's absence
    // is checked below.
    const QString yazici = QStringLiteral("Ofis; touch %1").arg(klasor.filePath(QStringLiteral("olmamali")));
    ASSERT_TRUE(HamYazdir("\x1b@fis\f", yazici, 2, QStringLiteral("Fiş"), &hata)) << hata.toStdString();
    const QStringList args = QString::fromUtf8(oku(kayit)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Nine fixed arguments and the path of the spool file. The check is fatal because the last
    // element is used further down.
    ASSERT_EQ(args.size(), 10);
    // The "--" closes the options, so the path after it cannot be taken for one.
    EXPECT_EQ(args.mid(0, 9),
              (QStringList{QStringLiteral("-d"), yazici, QStringLiteral("-o"), QStringLiteral("raw"),
                           QStringLiteral("-n"), QStringLiteral("2"), QStringLiteral("-t"),
                           QStringLiteral("Fiş"), QStringLiteral("--")}));
    EXPECT_EQ(oku(veri), QByteArray("\x1b@fis\f"));
    EXPECT_FALSE(QFile::exists(klasor.filePath(QStringLiteral("olmamali"))));
    EXPECT_FALSE(QFile::exists(args.last())); // the spool copy is removed

    // A program that cannot be started must give false and a message, not a silent success.
    LpProgrami = klasor.filePath(QStringLiteral("yok"));
    EXPECT_FALSE(HamYazdir("x", QString(), 1, QString(), &hata));
    EXPECT_FALSE(hata.isEmpty());
}

TEST_F(YaziciAyarTest, ShownDialogPrintsOnItsButtonAndCancelsOnEscape) {
    report::Report r;
    raporKur(r, QStringLiteral("Liste.fr3"));
    const QString cikis = klasor.filePath(QStringLiteral("modal.prn"));
    dialog->FileCB->setChecked(true);
    dialog->DosyaSecKancasi = [&] { return cikis; };

    // Queued before Execute, because Execute blocks in the dialog's own event loop; the timer
    // fires once that loop runs. The dialog is the context object, so the call is dropped if the
    // dialog is gone.
    QTimer::singleShot(0, dialog.get(), [&] {
        dialog->PageNumbersE->setFocus();
        QTest::keyClicks(dialog->PageNumbersE, QStringLiteral("2"));
        QTest::mouseClick(dialog->MenuDugme2, Qt::LeftButton);
    });
    EXPECT_TRUE(dialog->Execute(&r, QStringLiteral("Liste"), QString(), QStringLiteral("YAZDIR"), false));
    EXPECT_TRUE(dialog->PageNumbersRB->isChecked()); // typing a page list chooses it
    EXPECT_TRUE(oku(cikis).startsWith("%PDF"));

    // Removed so that the last check proves the cancelled run wrote no file, rather than finding
    // the one from the first run.
    QFile::remove(cikis);
    QTimer::singleShot(0, dialog.get(), [&] { QTest::keyClick(dialog.get(), Qt::Key_Escape); });
    EXPECT_FALSE(dialog->Execute(&r, QStringLiteral("Liste"), QString(), QStringLiteral("YAZDIR"), false));
    EXPECT_FALSE(QFile::exists(cikis));
}

namespace {

// What pdfinfo says of the sheets: their count and the size of the first ("W x H" in points).
QString sayfaBilgisi(const QString& pdf) {
    QProcess p;
    // Needs pdfinfo on the path. If it cannot be started the output is empty, the result is a lone
    // space, and the comparison in the test fails.
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    const QString cikti = QString::fromUtf8(p.readAllStandardOutput());
    QString sayfa, boyut;
    for (const QString& satir : cikti.split(QLatin1Char('\n'))) {
        if (satir.startsWith(QLatin1String("Pages:"))) sayfa = satir.mid(6).trimmed();
        // A line such as "Page size:  842 x 595 pts (A4)" loses its ten-character label, and the
        // first three words, "842 x 595", are kept.
        if (satir.startsWith(QLatin1String("Page size:")))
            boyut = satir.mid(10).trimmed().section(QLatin1Char(' '), 0, 2);
    }
    return sayfa + QLatin1Char(' ') + boyut;
}

} // namespace

TEST_F(YaziciAyarTest, PrintModeAndPaperChosenInTheDialogLayTheSheets) {
    FrxCxReport::TfrxcxReport r;
    r.clear();
    r.FileName = QStringLiteral("Etiket.fr3");
    for (int p = 0; p < 3; ++p) {
        report::ReportPage* page = r.addPage();
        // Millimetres. Two such pages side by side are 296 x 210, which just fits a sideways A4 of
        // 297 x 210.
        page->PaperWidth = 148; // A5
        page->PaperHeight = 210;
        auto* b = page->addBand(report::BandKind::ReportTitle, QStringLiteral("T%1").arg(p));
        b->add<report::TextView>(QStringLiteral("M%1").arg(p))->Text = QStringLiteral("Etiket %1").arg(p + 1);
    }
    ASSERT_TRUE(r.prepare());
    const QString cikis = klasor.filePath(QStringLiteral("etiket.prn"));
    dialog->FileCB->setChecked(true);
    dialog->DosyaSecKancasi = [&] { return cikis; };

    // "Birleştir" picked with the keyboard: the paper box opens on A4.
    QTimer::singleShot(0, dialog.get(), [&] {
        dialog->PrintModeCB->setFocus();
        // Two steps down from the first entry reach Join. A key press also emits the combo box's
        // activated signal as a user's choice does, which setCurrentIndex does not.
        QTest::keyClick(dialog->PrintModeCB, Qt::Key_Down);
        QTest::keyClick(dialog->PrintModeCB, Qt::Key_Down);
        EXPECT_TRUE(dialog->PagPageSizeCB->isEnabled());
        EXPECT_EQ(dialog->PagPageSizeCB->currentData().toInt(), int(QPageSize::A4));
        QTest::mouseClick(dialog->MenuDugme2, Qt::LeftButton);
    });
    ASSERT_TRUE(dialog->Execute(&r, QStringLiteral("Etiket"), QString(), QStringLiteral("YAZDIR"), false))
        << dialog->LastError.toStdString();
    // Three pages, two to a sheet, need two sheets; 297 x 210 mm is 842 x 595 points.
    EXPECT_EQ(sayfaBilgisi(cikis), QStringLiteral("2 842 x 595")); // two A5 pages on a sideways A4
    // The mode chosen in the dialog is written back to the report.
    EXPECT_EQ(r.PrintOptions.mode, report::PrintMode::Join);

    // The next print starts from the report's mode; "Ölçeklendir" makes each page an A4 sheet.
    dialog->PrintModeCB->setCurrentIndex(0);
    // The box was put back to its first entry, so index 3 afterwards can come only from this value
    // in the report.
    r.PrintOptions.mode = report::PrintMode::Scale;
    QFile::remove(cikis);
    ASSERT_TRUE(dialog->Execute(&r, QStringLiteral("Etiket"), QString(), QStringLiteral("YAZDIR"), true));
    EXPECT_EQ(dialog->PrintModeCB->currentIndex(), 3);
    // One upright A4 sheet for each of the three pages, with nothing joined.
    EXPECT_EQ(sayfaBilgisi(cikis), QStringLiteral("3 595 x 842"));
}

TEST_F(YaziciAyarTest, SettingsAreKeptPerUserWhenTheProgramFolderCannotBeWritten) {
    report::Report r;
    raporKur(r, QStringLiteral("Cari Ekstre.fr3"));
    const QString bolum = QStringLiteral("Ekstre-cari ekstre.fr3");
    // An installed program's folder: nothing can be made in it (a folder path under a plain file
    // holds even for root).
    QFile engel(klasor.filePath(QStringLiteral("kurulu")));
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    Kitaplik::CalismaDegerleri().ProgramKlasoru = engel.fileName() + QStringLiteral("/bin/");
    // Execute is not called here, so the report and its name, from which the section is built, are
    // set by hand before saving or reading.
    dialog->AReport = &r;
    dialog->ARaporAdi = QStringLiteral("Ekstre");
    dialog->CopiesE->setValue(4);
    dialog->AyarlariKaydet();
    {
        // A new dialog starts from its own defaults, so the 4 must have come from the file.
        TfrxYazdir_Sanal ikinci;
        ikinci.AReport = &r;
        ikinci.ARaporAdi = QStringLiteral("Ekstre");
        ikinci.AyarlariOku();
        EXPECT_EQ(ikinci.CopiesE->value(), 4);
    }
    EXPECT_TRUE(TfrxYazdir_Sanal::IniDosyasi().startsWith(os::userFilesFolder() + QLatin1Char('/')));

    // Settings an earlier version wrote beside the program are read while the user has none yet.
    const QString eskiKlasor = klasor.filePath(QStringLiteral("eski"));
    QDir().mkpath(eskiKlasor);
    {
        os::SettingsStore eski(eskiKlasor + QStringLiteral("/Yazici.ini"));
        eski.writeInteger(bolum, QStringLiteral("Kopya Sayısı"), 7);
        ASSERT_TRUE(eski.sync());
    }
    Kitaplik::CalismaDegerleri().ProgramKlasoru = eskiKlasor + QLatin1Char('/');
    // Another, still empty user folder. In the previous one the file holding 4 copies exists, and
    // the older file beside the program would not be consulted.
    qputenv("XDG_DATA_HOME", QFile::encodeName(klasor.filePath(QStringLiteral("baska-kullanici"))));
    TfrxYazdir_Sanal ucuncu;
    ucuncu.AReport = &r;
    ucuncu.ARaporAdi = QStringLiteral("Ekstre");
    ucuncu.AyarlariOku();
    EXPECT_EQ(ucuncu.CopiesE->value(), 7);
}
