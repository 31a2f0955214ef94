// The grid's files written to real files and read back: grid text, content, journal, control record.
#include "XGridTestSupport.h"

#include "platform/types/Exception.h"
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Saves grids to files in a temporary directory, loads them into other grids, and compares both
// the raw bytes and the restored cells. DosyaIcerigi hands back what was written, and a file that
// can't be opened reads as empty, so the content checks fail on it. DosyaYaz plants hand-made
// input, with Turkish letters given as code page 1254 bytes. A refused load has to return false
// and leave the grid as it was. In the journal tests the file name is set before anything is
// started or replayed.
static QByteArray DosyaIcerigi(const QString& ad) {
    QFile f(ad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates, so a loop can reuse one name for several inputs. The file is closed when f
// goes out of scope, before the loader opens it. ASSERT_TRUE needs a void function and leaves just
// this helper, so the calling test goes on after a failure.
static void DosyaYaz(const QString& ad, const QByteArray& b) {
    QFile f(ad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

TEST(XGridFiles, GridTextRoundTripRestoresLayoutRecordsAndCellObjects) {
    QTemporaryDir dir;
    auto g = YeniIzgara(5, 6);
    // Must come before SatirGizle: a grid without this setting keeps its rows at full height when
    // asked to hide them.
    g->setGelismisSatirDenetimi(true);
    g->FixedColor = clBtnFace;
    g->Sutun(1).setBaslik(QStringLiteral("Ünvan"));
    g->Sutun(1).Hiza = taCenter;
    g->Sutun(1).Tag = 7;
    g->Sutun(1).TagStr = QStringLiteral("şube");
    g->Sutun(1).Cerceve = XC(xcSol) | XC(xcAlt);
    g->Sutun(1).CizgiRengiSol = 0x0000FF;
    g->Sutun(1).YaziTipi.setBold(true);
    g->setColWidths(2, 120);
    g->SutunGizle(3);
    g->SatirGizle(4);
    g->setRowHeights(2, 31);
    // The three texts hold characters the format itself uses: TAB separates key from value, CRLF
    // ends a line, and a backslash followed by n must not come back as a line break.
    g->setCells(1, 2, QStringLiteral("Çağlar Ticaret\tLtd. Şti."));
    g->setCells(2, 2, QStringLiteral("iki satır\r\nikinci"));
    g->setCells(2, 3, QStringLiteral("C:\\nakit"));
    TAlan* a = g->Alan(2, 2, true);
    a->Renk = clWindow;
    a->HizaYatay = taRightJustify;
    a->HizaDikey = tlBottom;
    a->Formul = QStringLiteral("05/03/2026");
    a->Aci = 90;
    a->KelimeBol = true;
    a->KarakterAraligi = 1.5f;
    a->Kullan = false;
    a->CerceveRengiIc = 0x123456;
    // Merges columns 1 and 2 of row 5, so (1, 5) is the head and reaches one column to the right.
    g->Grupla(GridRect(1, 5, 2, 5));
    const QString ad = dir.filePath(QStringLiteral("izgara.txt"));
    ASSERT_TRUE(g->Dosya().DosyayaKaydet(ad));
    const QByteArray ham = DosyaIcerigi(ad);
    EXPECT_TRUE(ham.startsWith("XGVer\t1.0\r\n"));
    EXPECT_TRUE(ham.contains("S\xFC"
                             "tun Say\xFD"
                             "s\xFD\t5\r\n"));               // code page 1254
    // The 32 colour bits are written as a signed decimal: 0xFF000005 becomes -16777216 + 5 =
    // -16777211.
    EXPECT_TRUE(ham.contains("Zemin Rengi\t-16777211\r\n")); // a system colour, negative

    // Starts smaller than the saved grid, so both counts have to come from the file.
    auto h = YeniIzgara(2, 2);
    h->setGelismisSatirDenetimi(true);
    ASSERT_TRUE(h->Dosya().DosyadanYukle(ad));
    // Writing the loaded grid again must give the same bytes, which catches a property that is
    // saved but not loaded. One missing from the saved text would slip through here, hence the
    // separate checks below.
    EXPECT_EQ(h->Dosya().IzgaraMetni(), ham);
    EXPECT_EQ(h->RowCount(), 6);
    EXPECT_EQ(h->ColCount(), 5);
    EXPECT_EQ(h->Sutun(1).Baslik(), QStringLiteral("Ünvan"));
    EXPECT_EQ(h->Sutun(1).Hiza, taCenter);
    EXPECT_EQ(h->Sutun(1).Tag, 7);
    EXPECT_EQ(h->Sutun(1).TagStr, QStringLiteral("şube"));
    EXPECT_EQ(h->Sutun(1).Cerceve, XC(xcSol) | XC(xcAlt));
    EXPECT_EQ(h->Sutun(1).CizgiRengiSol, 0x0000FFu);
    EXPECT_TRUE(h->Sutun(1).YaziTipi.bold());
    EXPECT_EQ(h->ColWidths(2), 120);
    EXPECT_TRUE(h->BuSutunGizli(3));
    // The width from before hiding travels with the file, so the column can be shown again at 64.
    EXPECT_EQ(h->Sutun(3).GercekGenislik, 64);
    EXPECT_TRUE(h->BuSatirGizli(4));
    h->SatirGoster(4);
    EXPECT_EQ(h->RowHeights(4), g->DefaultRowHeight);
    EXPECT_EQ(h->RowHeights(2), 31);
    EXPECT_EQ(h->Cells(1, 2), QStringLiteral("Çağlar Ticaret\tLtd. Şti."));
    EXPECT_EQ(h->Cells(2, 2), QStringLiteral("iki satır\r\nikinci"));
    EXPECT_EQ(h->Cells(2, 3), QStringLiteral("C:\\nakit"));
    const TAlan* b = h->Objects(2, 2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Renk, clWindow);
    EXPECT_EQ(b->HizaYatay, taRightJustify);
    EXPECT_EQ(b->HizaDikey, tlBottom);
    EXPECT_EQ(b->Formul, QStringLiteral("05/03/2026"));
    EXPECT_EQ(b->Aci, 90);
    EXPECT_TRUE(b->KelimeBol);
    EXPECT_FLOAT_EQ(b->KarakterAraligi, 1.5f);
    // Was false in g: this property is not carried by the grid text, and the loaded object has it
    // true.
    EXPECT_TRUE(b->Kullan);
    EXPECT_EQ(b->CerceveRengiIc, 0x123456u);
    EXPECT_EQ(h->Objects(2, 5)->GrupBaskaniSutun, 1);
    EXPECT_EQ(h->Objects(1, 5)->GrupSag, 1);
    // A cell that was given no object must not gain one by loading.
    EXPECT_EQ(h->Objects(1, 1), nullptr);

    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    ASSERT_TRUE(g->Dosya().StreamKaydet(buf));
    // Writing leaves the position at the end of the buffer; without the seek the load would find
    // nothing to read.
    buf.seek(0);
    auto k = YeniIzgara(2, 2);
    ASSERT_TRUE(k->Dosya().StreamYukle(buf));
    EXPECT_EQ(k->Cells(1, 2), QStringLiteral("Çağlar Ticaret\tLtd. Şti."));
}

TEST(XGridFiles, BadGridTextLeavesTheCurrentGrid) {
    QTemporaryDir dir;
    auto g = YeniIzgara(3, 3);
    g->setCells(1, 1, QStringLiteral("kalmalı"));
    const QString ad = dir.filePath(QStringLiteral("bozuk.txt"));
    struct Case {
        const char* ad;
        QByteArray metin;
    } cases[] = {{"wrong first key", "Surum\t1.0\r\n"},
                 {"bad number", "XGVer\t1.0\r\nSat\xFDr Say\xFDs\xFD\t1,5\r\n"},
                 {"empty", ""}};
    for (const Case& c : cases) {
        DosyaYaz(ad, c.metin);
        QString hata;
        EXPECT_FALSE(g->Dosya().DosyadanYukle(ad, &hata)) << c.ad;
        EXPECT_FALSE(hata.isEmpty()) << c.ad;
        EXPECT_EQ(g->Cells(1, 1), QStringLiteral("kalmalı")) << c.ad;
        EXPECT_EQ(g->RowCount(), 3) << c.ad;
    }
    // The error text is optional: here the load fails without a place to put it.
    EXPECT_FALSE(g->Dosya().DosyadanYukle(dir.filePath(QStringLiteral("yok.txt"))));
    // Any version value is accepted; unknown keys and lines without TAB are skipped.
    DosyaYaz(ad, "XGVer\t9\r\nne bu\r\nYeni\t1\r\nSat\xFDr Say\xFDs\xFD\t4\r\n");
    EXPECT_TRUE(g->Dosya().DosyadanYukle(ad));
    EXPECT_EQ(g->RowCount(), 4);
}

TEST(XGridFiles, SizesPastTheLimitsAreRefused) {
    QTemporaryDir dir;
    const QString ad = dir.filePath(QStringLiteral("buyuk.txt"));
    auto g = YeniIzgara(3, 3);
    g->setCells(1, 1, QStringLiteral("kalmalı"));
    // The flag icerik picks the loader: content format when true, grid text when false. The
    // 4096,4096 case is about the product, 16,777,216 cells, while 2147483647 is the largest
    // 32-bit int, where adding one would already overflow.
    const struct {
        const char* ad;
        QByteArray metin;
        bool icerik;
    } durumlar[] = {
        {"101 million rows in 17 bytes", "2,101000000\r\n", true},
        {"too many columns", "20000,2\r\n", true},
        {"too many cells", "4096,4096\r\n", true},
        {"grid text rows", "XGVer\t1\r\nSat\xFDr Say\xFDs\xFD\t101000000\r\n", false},
        {"grid text columns", "XGVer\t1\r\nS\xFCtun Say\xFDs\xFD\t2147483647\r\n", false},
    };
    for (const auto& d : durumlar) {
        DosyaYaz(ad, d.metin);
        QString hata;
        EXPECT_FALSE(d.icerik ? g->Dosya().IcerikYukle(ad, &hata) : g->Dosya().DosyadanYukle(ad, &hata))
            << d.ad;
        EXPECT_TRUE(hata.startsWith(QStringLiteral("Izgara çok büyük"))) << d.ad << " " << hata.toStdString();
        EXPECT_EQ(g->RowCount(), 3) << d.ad;
        EXPECT_EQ(g->Cells(1, 1), QStringLiteral("kalmalı")) << d.ad;
    }
    // Widths and heights of a file are held to what a screen can show, so no sum of them overflows.
    DosyaYaz(ad, "2,2\r\ncw 0,2147483647\r\ncw 1,2147483647\r\n");
    ASSERT_TRUE(g->Dosya().IcerikYukle(ad));
    EXPECT_EQ(g->ColWidths(0), TMurvaXGrid::EnFazlaBoyut);
    // The height stands before the row count. The grid has two rows from the load above, so row 2
    // is new and must take the height given by the file, after the limit is applied.
    DosyaYaz(ad, "XGVer\t1\r\nSat\xFDr Y\xFCksekli\xF0i\t2147483647\r\nSat\xFDr Say\xFDs\xFD\t3\r\n");
    ASSERT_TRUE(g->Dosya().DosyadanYukle(ad));
    EXPECT_EQ(g->RowHeights(2), TMurvaXGrid::EnFazlaBoyut);
    // The journal's row numbers too.
    const QString kayit = dir.filePath(QStringLiteral("kayit.txt"));
    g->OtomatikKayit().setOtomatikKayitDosyasi(kayit);
    // Replaying this line would need a row count one above the largest int, so it must be refused
    // before the grid grows.
    DosyaYaz(kayit, "1\t2147483647\tuzak\r\n");
    QString hata;
    EXPECT_FALSE(g->OtomatikKayit().OtomatikKayit_Yukle(&hata));
    EXPECT_TRUE(hata.startsWith(QStringLiteral("Izgara çok büyük"))) << hata.toStdString();
    EXPECT_EQ(g->RowCount(), 3);
    // Set directly, a count over the limit throws, whereas the loaders report it by returning
    // false with a text.
    EXPECT_THROW(g->setRowCount(TMurvaXGrid::EnFazlaSatir + 1), Exception);
}

TEST(XGridFiles, ContentFormatKeepsCommasAndSpaces) {
    QTemporaryDir dir;
    auto g = YeniIzgara(3, 4);
    g->setColWidths(1, 77);
    g->setCells(2, 3, QStringLiteral("1.234.567,89, TL"));
    g->setCells(1, 1, QStringLiteral("Şişli"));
    const QString ad = dir.filePath(QStringLiteral("icerik.txt"));
    ASSERT_TRUE(g->Dosya().IcerikKaydet(ad));
    // The first line is columns,rows, then comes one cw line per column with its width; column 0
    // was not touched and shows the default 64.
    EXPECT_TRUE(DosyaIcerigi(ad).startsWith("3,4\r\ncw 0,64\r\ncw 1,77\r\n"));
    auto h = YeniIzgara(2, 2);
    ASSERT_TRUE(h->Dosya().IcerikYukle(ad));
    EXPECT_EQ(h->ColCount(), 3);
    EXPECT_EQ(h->RowCount(), 4);
    EXPECT_EQ(h->ColWidths(1), 77);
    EXPECT_EQ(h->Cells(2, 3), QStringLiteral("1.234.567,89, TL"));
    EXPECT_EQ(h->Cells(1, 1), QStringLiteral("Şişli"));
    // The header is valid and the column number of the cell line is not. The old text surviving
    // shows that nothing is cleared before the whole file has been read.
    DosyaYaz(ad, "3,4\r\nx,1,bozuk\r\n");
    QString hata;
    EXPECT_FALSE(h->Dosya().IcerikYukle(ad, &hata));
    EXPECT_EQ(h->Cells(1, 1), QStringLiteral("Şişli"));
}

TEST(XGridJournal, ChangesAreJournalledAndReplayed) {
    QTemporaryDir dir;
    auto g = YeniIzgara(4, 10);
    // The two folders do not exist yet, so starting the journal has to create them.
    const QString ad = dir.filePath(QStringLiteral("yeni/klasor/kayit.txt"));
    g->OtomatikKayit().setOtomatikKayitDosyasi(ad);
    EXPECT_EQ(g->OtomatikKayit().OtomatikKayitKontrolDosyasi(),
              dir.filePath(QStringLiteral("yeni/klasor/kayit~")));
    g->setCells(1, 1, QStringLiteral("ilk"));
    g->OtomatikKayit().OtomatikKayit_Basla();
    EXPECT_TRUE(g->OtomatikKayit().OtomatikKayit_Kontrol().KayitDurumu);
    EXPECT_EQ(QFile(g->OtomatikKayit().OtomatikKayitKontrolDosyasi()).size(), 136);
    // The start writes a snapshot as column, row, text, going along the rows. Empty cells get a
    // line too, and fixed column 0 is left out.
    EXPECT_TRUE(DosyaIcerigi(ad).startsWith("1\t1\tilk\r\n2\t1\t\r\n"));
    // Leaving an edited cell appends one line and marks entries pending.
    g->setCells(1, 1, QStringLiteral("çay"));
    QTest::keyClick(g.get(), Qt::Key_Down);
    // The literal is split because a is a hex digit and would otherwise be read as part of the
    // \xE7 escape.
    EXPECT_TRUE(DosyaIcerigi(ad).endsWith("1\t1\t\xE7"
                                          "ay\r\n"));
    EXPECT_FALSE(g->OtomatikKayit().OtomatikKayit_Kontrol().KayitDurumu);
    g->OtomatikKayit().OtomatikKayit_KontrolDosyasiKayit(true);
    EXPECT_TRUE(g->OtomatikKayit().OtomatikKayit_Kontrol().KayitDurumu);

    QFile f(ad);
    ASSERT_TRUE(f.open(QIODevice::Append));
    // Row 12 lies past the ten rows of h, so replay has to grow it to 12 + 1 = 13.
    f.write("2\t12\tsatır on iki\r\n");
    f.close();
    auto h = YeniIzgara(4, 10);
    h->OtomatikKayit().setOtomatikKayitDosyasi(ad);
    ASSERT_TRUE(h->OtomatikKayit().OtomatikKayit_Yukle());
    EXPECT_EQ(h->RowCount(), 13);
    // Two journal lines name this cell, first "ilk" and later "çay"; lines are applied in order,
    // so the last one wins.
    EXPECT_EQ(h->Cells(1, 1), QStringLiteral("çay"));
    EXPECT_EQ(h->ColCount(), 4);

    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("iki\tuc\tbozuk\r\n");
    f.close();
    QString hata;
    EXPECT_FALSE(h->OtomatikKayit().OtomatikKayit_Yukle(&hata));
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_EQ(h->RowCount(), 13);
}

TEST(XGridJournal, ControlRecordLayout) {
    TOtomatikKayitFormati k;
    k.KayitDurumu = false;
    k.FirmaYili = 2026;
    k.FirmaKodu = "FRM01";
    k.FisTipi = -3;
    k.Tarih = "05.03.2026";
    // A quarter is exact in binary, so the value can be compared for equality after the round
    // trip.
    k.FisNo = 1234567.25L;
    k.Aciklama = QByteArray(60, 'x'); // longer than its room: cut at 50
    k.KasaKodu = "KASA";
    const QByteArray b = k.Yaz();
    ASSERT_EQ(b.size(), 136);
    EXPECT_EQ(b[0], 0);
    // Low byte first: 2026 is 0x07EA, stored as EA 07, and 234 + 7 * 256 = 2026.
    EXPECT_EQ(uint8_t(b[2]) | uint8_t(b[3]) << 8, 2026);
    // Texts are stored as a length byte followed by the characters.
    EXPECT_EQ(b.mid(4, 6), QByteArray("\x05"
                                      "FRM01"));
    EXPECT_EQ(int8_t(b[25]), -3);
    EXPECT_EQ(b.mid(26, 11), QByteArray("\x0a"
                                        "05.03.2026"));
    // The length byte holds the cut length: 50 characters fill bytes 51 to 100, and the next text
    // starts at 101.
    EXPECT_EQ(uint8_t(b[50]), 50);
    EXPECT_EQ(b.mid(101, 5), QByteArray("\x04"
                                        "KASA"));
    // 80-bit extended: exponent 0x4013 and the explicit integer bit.
    EXPECT_EQ(uint8_t(b[49]), 0x40);
    EXPECT_EQ(uint8_t(b[48]), 0x13);
    EXPECT_EQ(uint8_t(b[47]) & 0x80, 0x80);
    const TOtomatikKayitFormati o = TOtomatikKayitFormati::Oku(b);
    EXPECT_EQ(o.FisNo, 1234567.25L);
    EXPECT_EQ(o.FirmaKodu, QByteArray("FRM01"));
    EXPECT_EQ(o.Aciklama.size(), 50);
    EXPECT_FALSE(o.KayitDurumu);
}
