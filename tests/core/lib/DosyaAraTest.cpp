// The file search over a real folder tree: masks, unwanted names, sizes, contents, hidden
// folders, a link loop, and a stop from inside the search.
#include "core/lib/ui/DosyaAra.h"
#include "core/lib/ui/Imlecler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives each test its own temporary tree and searches it through Bul; QTemporaryDir deletes the
// tree when the fixture is destroyed.
class DosyaAraTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Kok.isValid());
        QDir d(Kok.path());
        // The folders come first, since opening a file for writing does not create missing
        // parents.
        d.mkpath(QStringLiteral("alt/derin"));
        d.mkpath(QStringLiteral(".gizli"));
        Yaz("a.txt", QByteArray(10, 'a'));
        // 72018 bytes, with the searched text starting at byte 2001; the size and position checks
        // in the tests rest on these lengths.
        Yaz("abc1.txt", QByteArray(2000, 'x') + "Fatura No: KVS2024" + QByteArray(70000, 'y'));
        Yaz("Yıllık rapor.docx", "rapor");
        Yaz("alt/B.TXT", "irsaliye");
        Yaz("alt/derin/c.log", QByteArray(70000, 'z') + "fatura no");
        Yaz(".gizli/d.txt", "gizli");
        // A link back to the top: walking it would never end.
        QFile::link(Kok.path(), Kok.filePath(QStringLiteral("alt/dongu")));
    }
    void Yaz(const char* ad, const QByteArray& veri) {
        QFile f(Kok.filePath(QString::fromUtf8(ad)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(veri);
    }
    // Runs one search from the top folder and returns the hits as sorted relative paths.
    // DosyaListesi is filled when Basla returns, and a second call starts it anew, while the masks
    // and limits set on a stay in force. Sorting goes by character code, so "Yıllık rapor.docx"
    // comes before "a.txt".
    QStringList Bul(TDosyaAra& a) {
        a.BaslamaYeri = Kok.path();
        a.Basla();
        QStringList l;
        for (int i = 0; i < a.DosyaListesi.Count(); ++i)
            l << QDir(Kok.path()).relativeFilePath(a.DosyaListesi[i].Klasor + a.DosyaListesi[i].DosyaAdi);
        l.sort();
        return l;
    }
    QTemporaryDir Kok;
};

} // namespace

TEST_F(DosyaAraTest, MasksUnwantedNamesAndSizes) {
    TDosyaAra a;
    a.AltKlasorler = true;
    EXPECT_EQ(Bul(a), QStringList({QStringLiteral("Yıllık rapor.docx"), QStringLiteral("a.txt"),
                                   QStringLiteral("abc1.txt"), QStringLiteral("alt/B.TXT"),
                                   QStringLiteral("alt/derin/c.log")}))
        << "every file once, the link loop walked once, the dotted folder left out";

    a.SetDosyaTuru({QStringLiteral("*rapor*")});
    EXPECT_EQ(Bul(a), QStringList{QStringLiteral("Yıllık rapor.docx")});

    a.SetDosyaTuru({QStringLiteral("*.txt"), QStringLiteral("*.log")});
    a.SetIstenmeyenDosyalar({QStringLiteral("abc*")});
    EXPECT_EQ(Bul(a), QStringList({QStringLiteral("a.txt"), QStringLiteral("alt/B.TXT"),
                                   QStringLiteral("alt/derin/c.log")}));

    // An empty list lifts the exclusion while the two masks stay set. abc1.txt (72018 bytes) and
    // c.log (70009) reach 1024; a.txt (10) and B.TXT (8) do not.
    a.SetIstenmeyenDosyalar({});
    a.BoyutEnAz = 1024;
    EXPECT_EQ(Bul(a), QStringList({QStringLiteral("abc1.txt"), QStringLiteral("alt/derin/c.log")}));
    a.BoyutEnAz = 0;
    a.BoyutEnFazla = 100;
    // B.TXT, at 8 bytes, would pass the limit of 100 but lies in a subfolder.
    a.AltKlasorler = false;
    EXPECT_EQ(Bul(a), QStringList{QStringLiteral("a.txt")});
}

TEST_F(DosyaAraTest, ContentsAcrossBlocks) {
    TDosyaAra a;
    a.AltKlasorler = true;
    a.IcindeAranacak = QStringLiteral("fatura no");
    QStringList aranan;
    a.IcindeAraniyor = [&](TDosyaAra*, const QString&, const QString& d) { aranan << d; };
    EXPECT_EQ(Bul(a), QStringList({QStringLiteral("abc1.txt"), QStringLiteral("alt/derin/c.log")}))
        << "letter case aside; a text past the first block is found";
    // The hook ran once for each of the five files, hit or not. The count has to be read before
    // the next Bul, which appends to the same list.
    EXPECT_EQ(aranan.size(), 5);
    // false is the setting that respects letter case: "Fatura No" in abc1.txt no longer matches.
    a.BuyukKucukHarf = false;
    EXPECT_EQ(Bul(a), QStringList{QStringLiteral("alt/derin/c.log")});
    // Positions count from 1 and 0 means not found: 2000 bytes stand before the F, hence 2001. The
    // last argument is how many bytes to skip, so handing back 2001 resumes after the F and finds
    // nothing. A file that does not exist also gives 0.
    EXPECT_EQ(a.DosyaIcindeAra(Kok.filePath(QStringLiteral("abc1.txt")), QStringLiteral("Fatura"), 0), 2001);
    EXPECT_EQ(a.DosyaIcindeAra(Kok.filePath(QStringLiteral("abc1.txt")), QStringLiteral("Fatura"), 2001), 0);
    EXPECT_EQ(a.DosyaIcindeAra(Kok.filePath(QStringLiteral("yok.txt")), QStringLiteral("x"), 0), 0);
}

TEST_F(DosyaAraTest, StopsFromInsideAndStartsInTheHomeFolder) {
    TDosyaAra a;
    a.AltKlasorler = true;
    int bitti = 0;
    // Bitti runs once even for a stopped search, and before Ariyor turns false.
    a.Bitti = [&](TDosyaAra* s) {
        ++bitti;
        EXPECT_TRUE(s->Ariyor());
    };
    a.Dosya = [](TDosyaAra* s, const QString&, TDosyaListesiOgesi&) { s->Bitir(); };
    Bul(a);
    EXPECT_EQ(a.DosyaListesi.Count(), 1) << "the search ends at the next file";
    EXPECT_EQ(bitti, 1);
    EXPECT_FALSE(a.Ariyor());
    EXPECT_GE(a.Sure().value, 0.0);

    TDosyaAra ev;
    // Stopping at the first folder keeps the test from walking the whole home folder, which Basla
    // takes when BaslamaYeri is unset.
    ev.Klasor = [](TDosyaAra* s, const QString&) { s->Bitir(); };
    ev.Basla();
    EXPECT_EQ(ev.BaslamaYeri, QDir::homePath() + u'/');
    QStringList l{QStringLiteral("eski")};
    // AssignTo replaces "eski", so one entry is left; AddTo then appends the same entry and makes
    // two.
    a.DosyaListesi.AssignTo(l);
    ASSERT_EQ(l.size(), 1);
    EXPECT_TRUE(l[0].endsWith(a.DosyaListesi[0].DosyaAdi));
    a.DosyaListesi.AddTo(&l);
    EXPECT_EQ(l.size(), 2);
}

// A mask without a dot is met by the part before the extension: "*POR" accepts RAPOR.TXT, while
// "*PO" fails because an R still follows.
TEST(DosyaMaskesi, WildcardsAsTheSearchReadsThem) {
    struct {
        const char *ad, *maske;
        bool uyar;
    } durumlar[] = {
        {"RAPOR.TXT", "*.TXT", true},   {"RAPOR.DOC", "*.TXT", false}, {"RAPOR", "*.TXT", false},
        {"RAPOR.TXT", "*", true},       {"RAPOR.TXT", "RAP*", true},   {"RAPOR.TXT", "*POR", true},
        {"RAPOR.TXT", "*PO", false},    {"RAPOR.TXT", "R?POR", true},  {"RAPOR.TXT", "R*POR", true},
        {"RAPOOR.TXT", "R*POR", false}, {"RAPOR.TXT", "*APO*", true},  {"ABC1.TXT", "ABC*.TXT", true},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(DosyaAdiMaskeyeUyar(QString::fromUtf8(d.ad), QString::fromUtf8(d.maske)), d.uyar)
            << d.ad << " " << d.maske;
    // The position counts from 1: "B?" fits "BC" at the second letter. 0 means no match.
    EXPECT_EQ(JokerliKonum(QStringLiteral("B?"), QStringLiteral("ABC")), 2);
    EXPECT_EQ(JokerliKonum(QStringLiteral("ABCD"), QStringLiteral("ABC")), 0);
}

TEST(DosyaAra, KopyalaSurukleImleciHazirdir) {
    ASSERT_TRUE(Kitaplik::ImlecVar(Kitaplik::crDosyaKopyalaSurukle));
    const QCursor c = Kitaplik::Imlec(Kitaplik::crDosyaKopyalaSurukle);
    EXPECT_EQ(c.shape(), Qt::BitmapCursor);
    EXPECT_EQ(c.hotSpot(), QPoint(1, 1));
    EXPECT_FALSE(c.pixmap().isNull());
    EXPECT_EQ(Kitaplik::Imlec(12345).shape(), Qt::ArrowCursor) << "an unknown number gives the arrow";
}

TEST_F(DosyaAraTest, KeptInsideTheStartFolderNoLinkLeadsOut) {
    QTemporaryDir disari;
    ASSERT_TRUE(disari.isValid());
    QFile f(disari.filePath(QStringLiteral("dis.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QFile::link(disari.path(), Kok.filePath(QStringLiteral("alt/kacis")));
    TDosyaAra a;
    a.AltKlasorler = true;
    a.SetDosyaTuru({QStringLiteral("*.txt")});
    EXPECT_TRUE(Bul(a).contains(QStringLiteral("alt/kacis/dis.txt"))) << "links are walked by default";
    // Drops alt/kacis/dis.txt: its path reads as below the start folder, but the file really lies
    // in the second temporary folder.
    a.BaslamaYeriIcinde = true;
    EXPECT_EQ(Bul(a), QStringList({QStringLiteral("a.txt"), QStringLiteral("abc1.txt"),
                                   QStringLiteral("alt/B.TXT")}));
}
