// Export of the previewed report to files and e-mail of the export: PDF read back with pdftotext,
// the spreadsheet with openpyxl, mail through a small SMTP server on 127.0.0.1 and through the
// desktop's mail command.
#include "ui/framework/RaporAktar.h"

#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/os/TempFolder.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxPreview.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace FrxPreview;
using namespace RaporAktar;

namespace {

// One SMTP session: greets, accepts every command, keeps the message.
class SahteSmtp {
public:
    // Listens on the loopback address with the port left at zero by the empty initialiser, so the
    // system picks a free one and test runs do not collide over a fixed number. getsockname then
    // reads the chosen port back. If bind or listen fails, Port stays 0 and no thread starts,
    // which the test detects by asserting that Port is above 0.
    SahteSmtp() {
        fDinle = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (bind(fDinle, reinterpret_cast<sockaddr*>(&a), n) != 0 || listen(fDinle, 1) != 0) return;
        getsockname(fDinle, reinterpret_cast<sockaddr*>(&a), &n);
        Port = ntohs(a.sin_port);
        fIs = std::thread([this] { oturum(); });
    }
    // The order matters: on Linux, shutdown wakes a thread still blocked in accept, which close
    // alone does not do, and join would then wait forever when no client had connected. A session
    // already under way ends with QUIT or when the client closes the connection.
    ~SahteSmtp() {
        shutdown(fDinle, SHUT_RDWR);
        close(fDinle);
        if (fIs.joinable()) fIs.join();
    }
    int Port = 0;
    // Komutlar gathers one command per line, without the text of the message; Mesaj holds the
    // message itself, headers included.
    QByteArray Komutlar, Mesaj;

private:
    // Runs on the thread fIs and serves a single connection. TCP keeps no line boundaries, so
    // received bytes collect in tampon and the inner loop takes out every complete command or
    // message before the next read. A command split over two reads simply waits for its line end.
    void oturum() {
        const int s = accept(fDinle, nullptr, nullptr);
        if (s < 0) return;
        // The negation uses the result of write, because GCC warns about an ignored result even
        // behind a plain cast to void.
        auto yaz = [&](const char* t) { (void)!write(s, t, strlen(t)); };
        yaz("220 sahte ESMTP\r\n");
        QByteArray tampon;
        bool veri = false;
        char parca[4096];
        for (;;) {
            const ssize_t n = read(s, parca, sizeof parca);
            if (n <= 0) break;
            tampon.append(parca, n);
            for (;;) {
                if (veri) {
                    // A line holding a single dot ends the message. The line break before the dot
                    // belongs to the text and is kept, while all five bytes leave the buffer: for
                    // "Merhaba\r\n.\r\n" son is 7, Mesaj gets 9 bytes and 12 are removed. Mesaj is
                    // set before the 250 goes out, so a client that has seen the answer finds it
                    // complete.
                    const qsizetype son = tampon.indexOf("\r\n.\r\n");
                    if (son < 0) break;
                    Mesaj = tampon.left(son + 2);
                    tampon.remove(0, son + 5);
                    veri = false;
                    yaz("250 kabul\r\n");
                    continue;
                }
                const qsizetype satir = tampon.indexOf("\r\n");
                if (satir < 0) break;
                const QByteArray k = tampon.left(satir);
                tampon.remove(0, satir + 2);
                Komutlar += k + '\n';
                // In a multi-line reply "250-" announces another line and "250 " ends it. Neither
                // STARTTLS nor AUTH is offered, so the session is in plain text and without a
                // login.
                if (k.startsWith("EHLO"))
                    yaz("250-sahte\r\n250 8BITMIME\r\n");
                else if (k.startsWith("DATA")) {
                    // From here the buffer is read as message text, not as commands, until the
                    // closing dot resets the flag.
                    veri = true;
                    yaz("354 devam\r\n");
                } else if (k.startsWith("QUIT")) {
                    yaz("221 hoscakal\r\n");
                    // Returns at once after closing, so the close after the loop does not run a
                    // second time on the same descriptor.
                    close(s);
                    return;
                } else
                    yaz("250 tamam\r\n");
            }
        }
        close(s);
    }
    int fDinle = -1;
    std::thread fIs;
};

// Uses EXPECT because the ASSERT macros need a function returning void. A failed run is thus
// recorded against the calling test, which still gets whatever text was read.
QString pdfMetni(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A Python that can read spreadsheets (the system one, where openpyxl is installed).
QString openpyxlPython() {
    // The first Python on the path may be one without the module, hence the second try with the
    // system's own. A program that cannot be started makes waitForFinished return false and is
    // passed over like one whose import fails; with no match the caller gets an empty string.
    for (const QString& py : {QStringLiteral("python3"), QStringLiteral("/usr/bin/python3")}) {
        QProcess p;
        p.start(py, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
        if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return py;
    }
    return {};
}

// Gives each test a preview form that already holds a one-page report, its own temporary folder
// and a screen interface that answers messages. That interface and the program folder are set
// globally, so TearDown has to undo them before the members go.
class RaporAktarTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kitaplik::CalismaDegerleri().ProgramKlasoru = klasor.path() + QLatin1Char('/');
        Kitaplik::EkranArayuzunuAyarla(&ekran);
        form = std::make_unique<TBaskiOnIzleme>();
        FrxCxReport::TfrxcxReport& r = *form->AktifRapor();
        report::Band* b = r.page(0)->addBand(report::BandKind::MasterData, QStringLiteral("MasterData1"));
        // Three rows without a data source print the text three times, [Line#] numbering them; the
        // tests look for "satır 2" and "satır 3" to see that later rows arrive too.
        b->RowCount = 3;
        auto* t = b->add<report::TextView>(QStringLiteral("Satir"));
        t->Text = QStringLiteral("Çağlar Ticaret satır [Line#]");
        t->Width = 90;
        form->RaporYazdir(nullptr, rptProgram, QString(), QStringLiteral("Cari: Ekstre/2026"), nullptr,
                          nullptr, fryYazdir, {}, {});
        // The report has to be prepared by RaporYazdir itself, as nothing else here does it. A
        // failed assertion in SetUp keeps the test body from running on an empty report.
        ASSERT_EQ(r.prepared().pageCount(), 1);
    }
    // The form is destroyed while the screen interface is still installed; only then is the global
    // pointer cleared, because ekran is a member and dies with the fixture.
    void TearDown() override {
        PostaGondericiAyarla(nullptr);
        form.reset();
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::CalismaDegerleri().ProgramKlasoru.clear();
    }
    QTemporaryDir klasor;
    Kitaplik::TEkranArayuzu ekran; // answers every message with its default button
    std::unique_ptr<TBaskiOnIzleme> form;
};

} // namespace

TEST(RaporAktar, FileNamesAndExtensions) {
    // Each unsuitable character becomes one underscore and runs are not merged: the colon and
    // space after "Cari" give two, the seven characters after Ş give seven. Letters outside ASCII
    // stay.
    EXPECT_EQ(DosyaAdinaCevir(QStringLiteral("Cari: Ekstre/2026 \"Ş\"*?<>|\\")),
              QStringLiteral("Cari__Ekstre_2026__Ş_______"));
    EXPECT_EQ(UzantiEkle(QStringLiteral("/t/x"), QStringLiteral(".pdf")), QStringLiteral("/t/x.pdf"));
    // An extension already present is recognised regardless of case and left as written, so no
    // "X.PDF.pdf" results.
    EXPECT_EQ(UzantiEkle(QStringLiteral("/t/X.PDF"), QStringLiteral(".pdf")), QStringLiteral("/t/X.PDF"));
    ASSERT_EQ(AktarmaTurleri().size(), 7);
    EXPECT_EQ(AktarmaTurleri()[6].Uzanti, QStringLiteral(".jpg"));
}

// The save dialog starts in the user's documents folder, and after a save in the folder last used;
// never in the program's working folder.
TEST(RaporAktar, TheSaveDialogStartsWhereTheUserKeepsDocuments) {
    QTemporaryDir ev, diger;
    ASSERT_TRUE(ev.isValid() && diger.isValid());
    // Qt derives the home, configuration and documents folders from these two variables.
    // Redirecting both keeps the user's own folders and desktop settings out of the result.
    const QByteArray eskiEv = qgetenv("HOME"), eskiAyar = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", ev.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (ev.path() + QStringLiteral("/.config")).toLocal8Bit());
    // Declared after the temporary folders, so it runs before they are deleted, also when an
    // ASSERT leaves the test early.
    TScopeGuard geri([&] {
        qputenv("HOME", eskiEv);
        qputenv("XDG_CONFIG_HOME", eskiAyar);
    });
    // No documents folder: the home folder.
    EXPECT_EQ(KayitYolu(QStringLiteral("Satış Faturası")), ev.path() + QStringLiteral("/Satış_Faturası"));
    ASSERT_TRUE(QDir(ev.path()).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(KayitYolu(QStringLiteral("Mizan")), ev.path() + QStringLiteral("/Documents/Mizan"));
    // A file path is passed, but its folder is what counts: the next suggestion joins that folder
    // with the new name, and it takes precedence over Documents.
    KayitKlasorunuHatirla(diger.path() + QStringLiteral("/fatura.pdf"));
    EXPECT_EQ(KayitYolu(QStringLiteral("Mizan")), diger.path() + QStringLiteral("/Mizan"));
}

TEST_F(RaporAktarTest, ExportsAreRealDocuments) {
    const QString x = klasor.filePath(QStringLiteral("x"));
    form->aExport->setCurrentIndex(0);
    ASSERT_TRUE(form->DosyaKaydet(x));
    EXPECT_TRUE(pdfMetni(x + QStringLiteral(".pdf")).contains(QStringLiteral("Çağlar Ticaret satır 2")));

    form->aExport->setCurrentIndex(1);
    ASSERT_TRUE(form->DosyaKaydet(x));
    const QString py = openpyxlPython();
    ASSERT_FALSE(py.isEmpty()) << "openpyxl is not installed (tools/setup installs python3-openpyxl)";
    QProcess p;
    // The workbook is opened as a file object because openpyxl refuses a name ending in .xls,
    // whereas it does not check the name of an open file. As openpyxl reads just the Office Open
    // XML format, this also shows what the .xls file contains.
    p.start(py,
            {QStringLiteral("-c"),
             QStringLiteral(
                 "import sys, openpyxl\n"
                 "wb = openpyxl.load_workbook(open(sys.argv[1], 'rb'))\n"
                 "print('|'.join(str(c.value) for row in wb.active.iter_rows() for c in row if c.value))"),
             x + QStringLiteral(".xls")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(
        QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("Çağlar Ticaret satır 3")));

    form->aExport->setCurrentIndex(6);
    QStringList jpeg;
    // Pictures are written one per page with the page number before the extension, so r.jpg
    // becomes r.1.jpg; the list returns the names really used.
    ASSERT_TRUE(form->DisaAktar(klasor.filePath(QStringLiteral("r.jpg")), false, &jpeg));
    EXPECT_EQ(jpeg, QStringList{klasor.filePath(QStringLiteral("r.1.jpg"))});
    EXPECT_FALSE(form->DisaAktar(klasor.filePath(QStringLiteral("r.doc")), false));
    EXPECT_FALSE(QFile::exists(klasor.filePath(QStringLiteral("r.doc"))));
}

TEST_F(RaporAktarTest, MailGoesOutOverSmtpAndLeavesNoCopyBehind) {
    SahteSmtp sunucu;
    ASSERT_GT(sunucu.Port, 0);
    TSmtpAyarlari ayar;
    ayar.Sunucu = QStringLiteral("127.0.0.1");
    ayar.Port = sunucu.Port;
    ayar.Guvenlik = TSmtpAyarlari::Yok;
    ayar.Gonderen = QStringLiteral("muhasebe@kavlor.test");
    PostaGondericiAyarla(std::make_shared<TSmtpPostaGonderici>(ayar));
    form->PostaAlicilariTemizle();
    form->PostaAlicisiEkle(QStringLiteral("ali@caglar.test"), QStringLiteral("Ali Yılmaz"),
                           QStringLiteral("Çağlar Ticaret Ltd. Şti."));
    // The blank address must not make the sending fail, and the firm name, given twice, appears
    // once in the subject checked below.
    form->PostaAlicisiEkle(QStringLiteral(" "), QStringLiteral("Adressiz"),
                           QStringLiteral("Çağlar Ticaret Ltd. Şti."));
    form->aExport->setCurrentIndex(0);
    ASSERT_TRUE(form->EPostaGonder());

    EXPECT_TRUE(sunucu.Komutlar.contains("RCPT TO:<ali@caglar.test>")) << sunucu.Komutlar.toStdString();
    // The subject travels as a Base64 encoded word, since it has letters outside ASCII; it must be
    // decoded before comparing. It keeps the title's colon and slash, which the attachment's file
    // name replaces.
    const QRegularExpression konu(QStringLiteral("Subject: =\\?UTF-8\\?B\\?([^?]+)\\?="));
    const auto m = konu.match(QString::fromLatin1(sunucu.Mesaj));
    ASSERT_TRUE(m.hasMatch()) << sunucu.Mesaj.left(400).toStdString();
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(m.captured(1).toLatin1())),
              QStringLiteral("Cari: Ekstre/2026 - Çağlar Ticaret Ltd. Şti."));
    const qsizetype ek = sunucu.Mesaj.indexOf("filename=\"Cari__Ekstre_2026.pdf\"");
    ASSERT_GE(ek, 0);
    // The part's content starts after the first blank line behind its headers and ends at the next
    // "--". Base64 has no hyphen, so that can only be the boundary, and fromBase64 skips the line
    // breaks in between.
    const qsizetype bas = sunucu.Mesaj.indexOf("\r\n\r\n", ek) + 4;
    const QByteArray pdf =
        QByteArray::fromBase64(sunucu.Mesaj.mid(bas, sunucu.Mesaj.indexOf("--", bas) - bas));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_FALSE(QFile::exists(os::privateTempFolder() + QStringLiteral("Cari__Ekstre_2026.pdf")));
}

TEST_F(RaporAktarTest, SmtpRefusalsKeepThePasswordOut) {
    const QString parola = QStringLiteral("Gizli-Parola-123");
    TSmtpAyarlari ayar;
    ayar.Sunucu = QStringLiteral("127.0.0.1");
    ayar.Port = 1;
    ayar.Kullanici = QStringLiteral("muhasebe");
    ayar.KorunanParola = parola; // not in the store's protected form
    ayar.Gonderen = QStringLiteral("m@k.test");
    TEPosta posta{QStringLiteral("Konu"), QStringLiteral("Metin"), {QStringLiteral("a@b.test")}, {}};
    QString hata;
    EXPECT_FALSE(TSmtpPostaGonderici(ayar).Gonder(posta, &hata));
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_FALSE(hata.contains(parola));

    // The user name stays set, so turning encryption off is what makes this a login over plain
    // text.
    ayar.KorunanParola.clear();
    ayar.Guvenlik = TSmtpAyarlari::Yok;
    EXPECT_FALSE(TSmtpPostaGonderici(ayar).Gonder(posta, &hata)); // a login over plain text is refused
    EXPECT_TRUE(hata.contains(QStringLiteral("TLS")));
}

TEST_F(RaporAktarTest, DesktopMailCommandGetsSubjectBodyAndAttachment) {
    const QString kayit = klasor.filePath(QStringLiteral("mail-args"));
    const QString betik = klasor.filePath(QStringLiteral("xdg-email"));
    {
        // The script stands in for the mail program: it writes one argument per line and adds VAR
        // if a .pdf argument exists as a file. The inner block closes the file before it is run,
        // as Linux refuses to execute a file still open for writing.
        QFile f(betik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            QStringLiteral(
                "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n"
                "for a in \"$@\"; do case \"$a\" in *.pdf) test -f \"$a\" && echo VAR >> '%1';; esac; done\n")
                .arg(kayit)
                .toUtf8());
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    auto masaustu = std::make_shared<TMasaustuPostaGonderici>();
    masaustu->Program = betik;
    PostaGondericiAyarla(masaustu);
    form->PostaAlicilariTemizle();
    form->PostaAlicisiEkle(QStringLiteral("ali@caglar.test"), QStringLiteral("Ali"),
                           QStringLiteral("Çağlar"));
    form->aExport->setCurrentIndex(0);
    ASSERT_TRUE(form->EPostaGonder());
    const QStringList a = QString::fromUtf8([&] {
                              QFile f(kayit);
                              return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                          }())
                              .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(a.size(), 8);
    // Just the first three arguments are checked by position; the rest are looked up anywhere in
    // the list.
    EXPECT_EQ(a.mid(0, 3), (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                                        QStringLiteral("Cari: Ekstre/2026 - Çağlar")}));
    EXPECT_TRUE(a.contains(QStringLiteral("--attach")));
    EXPECT_TRUE(a.contains(QStringLiteral("ali@caglar.test")));
    EXPECT_TRUE(a.contains(QStringLiteral("VAR"))); // the attachment existed while the mail program ran
}

TEST_F(RaporAktarTest, DesktopMailCommandNeverTakesAnAddressAsAnOption) {
    // "--attach" and a file as two "recipients" would mail the file away.
    const QString kayit = klasor.filePath(QStringLiteral("mail-args-2"));
    const QString betik = klasor.filePath(QStringLiteral("xdg-email-2"));
    {
        QFile f(betik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n")
                    .arg(kayit)
                    .toUtf8());
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    TMasaustuPostaGonderici masaustu;
    masaustu.Program = betik;
    TEPosta posta;
    posta.Konu = QStringLiteral("Ekstre");
    // The leading blank matters: an address trimmed after the check would turn into an option. The
    // mail has no attachment, so "--attach" among the arguments could come from the recipients
    // alone.
    posta.Alicilar = {QStringLiteral("ali@caglar.test"), QStringLiteral(" --attach"),
                      QStringLiteral("/home/ali/.ssh/id_rsa")};
    EXPECT_FALSE(TMasaustuPostaGonderici::Argumanlar(posta).contains(QStringLiteral("--attach")));
    QString hata;
    // One bad address refuses the whole mail, the valid recipient included, and the error names
    // the entry.
    EXPECT_FALSE(masaustu.Gonder(posta, &hata));
    EXPECT_TRUE(hata.contains(QStringLiteral("--attach")));
    EXPECT_FALSE(QFile::exists(kayit)); // the mail program was not started
}

TEST_F(RaporAktarTest, GridReportsExportTheGridItself) {
    TcxGridTableView view;
    TcxGridColumn* kod = view.CreateColumn(QStringLiteral("Kod"));
    kod->SetCaption(QStringLiteral("Kod"));
    TcxGridColumn* unvan = view.CreateColumn(QStringLiteral("Unvan"));
    unvan->SetCaption(QStringLiteral("Ünvan"));
    view.SetRecordCount(2);
    view.SetValue(0, 0, Variant(QStringLiteral("120.01")));
    view.SetValue(0, 1, Variant(QStringLiteral("Çağlar; Ticaret")));
    view.SetValue(1, 0, Variant(QStringLiteral("120.02")));
    view.SetValue(1, 1, Variant(QStringLiteral("Öztürk")));
    // Passing the grid's site replaces the report prepared in SetUp, so the export below must hold
    // the grid's rows and none of the "satır" lines.
    form->RaporYazdir(nullptr, rptProgram, QString(), QStringLiteral("Liste"), view.Site(), nullptr,
                      fryYazdir, {}, {});
    const QString csv = klasor.filePath(QStringLiteral("liste.csv"));
    ASSERT_TRUE(form->DisaAktar(csv, false));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The caption row comes first. Only the value containing the separator is quoted, and each row
    // ends with CR LF, the last one too.
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QStringLiteral("Kod;Ünvan\r\n120.01;\"Çağlar; Ticaret\"\r\n120.02;Öztürk\r\n"));
}
