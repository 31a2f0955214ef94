// The SQL editor's fixed vocabulary: its counts per category, the keyword de-duplication and the
// display markup of a function's parameters; the editor's colouring line by line.
#include "core/lib/MurvaSynSQL.h"

#include "core/lib/KitaplikEkranArayuzu.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>

using namespace MurvaSynSQL;

namespace {

TEST(MurvaSynSQLTest, SabitSozcukler) {
    QStringList kelimeler;
    SqlAnahtarKelimeleri(kelimeler);
    EXPECT_EQ(kelimeler.size(), 282);
    QList<TTamamlamaOgesi> l;
    TamamlamaSabitleriniEkle(l);
    int sayilar[8] = {};
    for (const TTamamlamaOgesi& o : l)
        ++sayilar[o.Kategori];
    EXPECT_EQ(sayilar[0], 71);
    EXPECT_EQ(sayilar[4], 10);
    EXPECT_EQ(sayilar[5], 12);
    EXPECT_EQ(sayilar[1], 16);
    EXPECT_EQ(sayilar[6], 241);
    auto kac = [&](const QString& k) {
        int n = 0;
        for (const TTamamlamaOgesi& o : l)
            n += o.Ekle == k;
        return n;
    };
    EXPECT_EQ(kac(QStringLiteral("CASE")), 1);
    EXPECT_EQ(kac(QStringLiteral("AVG")), 1);
    EXPECT_EQ(kac(QStringLiteral("condition")), 1);
    for (const TTamamlamaOgesi& o : l)
        if (o.Ekle == QLatin1String("AVG")) {
            EXPECT_EQ(o.Kategori, 4);
            EXPECT_EQ(o.Gorunum,
                      QStringLiteral("Fonksiyon\\column{}\\style{+B}\\color{clPurple}AVG\\color{clBlack}"
                                     "\\style{-B} \\color{clRed}\\style{+B}(\\style{-B}\\color{clblack}"
                                     "<Alan_Adı>\\color{clRed}\\style{+B})\\style{-B}\\color{clblack}"));
        }
    EXPECT_EQ(KategoriBasligi(6), QString());
    EXPECT_EQ(KategoriBasligi(3), QStringLiteral("Sistem Tablosu"));
}

// The markup as rich text: each character in the colour and weight it was written in.
TEST(MurvaSynSQLTest, GorunumRenkVeKalinlikla) {
    struct Renk {
        const char* Ad;
        QColor Beklenen;
    };
    const Renk renkler[] = {
        {"clBlack", QColor(0, 0, 0)},        {"clblack", QColor(0, 0, 0)},
        {"clMaroon", QColor(128, 0, 0)},     {"clRed", QColor(255, 0, 0)},
        {"clOlive", QColor(128, 128, 0)},    {"clPurple", QColor(128, 0, 128)},
        {"clTeal", QColor(0, 128, 128)},     {"$00004F9D", QColor(157, 79, 0)},
        {"$00AA7355", QColor(85, 115, 170)}, {"yok", QColor(0, 0, 0)},
        {"$00GG0000", QColor(0, 0, 0)},
    };
    for (const Renk& r : renkler)
        EXPECT_EQ(RenkAdi(QString::fromLatin1(r.Ad)), r.Beklenen) << r.Ad;

    QList<TTamamlamaOgesi> l;
    TamamlamaSabitleriniEkle(l);
    const auto extract = std::find_if(
        l.cbegin(), l.cend(), [](const TTamamlamaOgesi& o) { return o.Ekle == QLatin1String("EXTRACT"); });
    ASSERT_NE(extract, l.cend());
    QTextDocument baslik;
    baslik.setHtml(GorunumHtml(extract->Gorunum, 0));
    EXPECT_EQ(baslik.toPlainText(), QStringLiteral("Fonksiyon"));
    QTextDocument d;
    d.setHtml(GorunumHtml(extract->Gorunum, 1));
    const QString metin = d.toPlainText();
    ASSERT_EQ(metin, QStringLiteral("EXTRACT (<Tarih_Bölümü> FROM <Tarih_Saat>)"));
    auto bicim = [&](int i) {
        QTextCursor c(&d);
        c.setPosition(i + 1);
        return c.charFormat();
    };
    struct Yer {
        int Bas;
        QColor Renk;
        bool Kalin;
    };
    const Yer yerler[] = {
        {0, QColor(128, 0, 128), true},                       // the word in the function colour
        {int(metin.indexOf(u'(')), QColor(255, 0, 0), true},  // parentheses bold red
        {int(metin.indexOf(u'<')), QColor(0, 0, 0), false},   // placeholders plain
        {int(metin.indexOf(u"FROM")), QColor(0, 0, 0), true}, // FROM bold
        {int(metin.lastIndexOf(u'<')), QColor(0, 0, 0), false},
        {int(metin.size() - 1), QColor(255, 0, 0), true},
    };
    for (const Yer& y : yerler) {
        SCOPED_TRACE(y.Bas);
        EXPECT_EQ(bicim(y.Bas).foreground().color(), y.Renk);
        EXPECT_EQ(bicim(y.Bas).fontWeight() >= QFont::Bold, y.Kalin);
    }
}

// One stopwatch for the program: each call gives the time since the one before; a text shows it.
TEST(MurvaSynSQLTest, SureOlcerOncekiCagridanBeriOlcer) {
    struct TKayitliEkran : Kitaplik::TEkranArayuzu {
        QStringList Mesajlar;
        Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString& Baslik,
                                               Kitaplik::TMesajResmi, const Kitaplik::TMesajDugmeleri&,
                                               Kitaplik::TMesajDugmesi Aktif, const QStringList*) override {
            Mesajlar << Baslik + QLatin1Char('|') + Mesaj.toString();
            return Aktif;
        }
    } ekran;
    Kitaplik::EkranArayuzunuAyarla(&ekran);
    SureOlcer();
    QThread::msleep(30);
    const qint64 ilk = SureOlcer();
    EXPECT_GE(ilk, 30);
    EXPECT_LT(SureOlcer(), ilk) << "measured from the previous call, not from the start";
    EXPECT_TRUE(ekran.Mesajlar.isEmpty()) << "no text, no message";
    QThread::msleep(20);
    const qint64 ms = SureOlcer(QStringLiteral("Fiş"));
    ASSERT_EQ(ekran.Mesajlar.size(), 1);
    EXPECT_EQ(ekran.Mesajlar[0], QStringLiteral("Süre Ölçer|Fiş: %1").arg(ms));
    Kitaplik::EkranArayuzunuAyarla(nullptr);
}

TEST(MurvaSynSQLTest, TamamlamaTablosu) {
    const QStringList t{QStringLiteral("CARI"), QStringLiteral("STOK")};
    struct Durum {
        const char* Satir;
        int Sutun;
        const char* Tablo;
    };
    const Durum durumlar[] = {
        {"SELECT * FROM cari", 18, "CARI"},
        {"SELECT cari.", 12, "CARI"},
        {"SELECT cari.KO", 14, "CARI"},
        {"SELECT c.", 9, ""},
        {"SELECT ", 7, ""},
        {"cari", 0, ""},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(TamamlamaTablosu(QString::fromLatin1(d.Satir), d.Sutun, t), QString::fromLatin1(d.Tablo))
            << d.Satir;
}

using TOge = TSQLRenklendirici::TOge;

// The kind a character of the document is coloured as; -1 for none.
int Renk(const QTextDocument& d, int Yer) {
    const QTextBlock b = d.findBlock(Yer);
    const int i = Yer - b.position();
    for (const QTextLayout::FormatRange& r : b.layout()->formats())
        if (i >= r.start && i < r.start + r.length)
            for (int k = TSQLRenklendirici::ogAciklama; k <= TSQLRenklendirici::ogDegisken; ++k)
                if (r.format.foreground() == TSQLRenklendirici::Bicim(TOge(k)).foreground() &&
                    r.format.fontWeight() == TSQLRenklendirici::Bicim(TOge(k)).fontWeight())
                    return k;
    return -1;
}

// The kind of the n-th (0-based) occurrence of a piece of the text.
int Renk(const QTextDocument& d, const QString& Parca, int n = 0) {
    qsizetype yer = -1;
    for (int i = 0; i <= n; ++i)
        yer = d.toPlainText().indexOf(Parca, yer + 1);
    EXPECT_GE(yer, 0) << Parca.toStdString();
    return Renk(d, int(yer));
}

TEST(MurvaSynSQLTest, RenklendiriciSozcukleriAciklamaVeMetinAyirir) {
    QTextDocument d;
    d.documentLayout(); // as under an editor: changes are reported only to a laid-out document
    TSQLRenklendirici r(&d);
    QCoreApplication::processEvents(); // the highlighter's first pass over the (empty) document
    d.setPlainText(QStringLiteral("SELECT 'select from', \"where\" FROM konsol k -- order by\n"
                                  "/* group\nhaving */ WHERE CAST(x AS VARCHAR(10)) = 1.5e3 AND :P\n"
                                  "AND count(*) > 'it''s\nunion' UNION DOUBLE PRECISION"));
    struct Durum {
        const char* Parca;
        int Kacinci;
        int Beklenen;
    };
    const Durum durumlar[] = {
        {"SELECT", 0, TSQLRenklendirici::ogAnahtarKelime},
        {"select", 0, TSQLRenklendirici::ogMetin}, // a keyword in a string
        {"from'", 0, TSQLRenklendirici::ogMetin},
        {"where", 0, TSQLRenklendirici::ogTanimlayici}, // a quoted name
        {"FROM", 0, TSQLRenklendirici::ogAnahtarKelime},
        {"konsol", 0, TSQLRenklendirici::ogTanimlayici}, // no table names yet
        {"order", 0, TSQLRenklendirici::ogAciklama},     // a keyword in a line comment
        {"group", 0, TSQLRenklendirici::ogAciklama},     // and in a block comment
        {"having", 0, TSQLRenklendirici::ogAciklama},    // on its next line too
        {"WHERE", 0, TSQLRenklendirici::ogAnahtarKelime},
        {"CAST", 0, TSQLRenklendirici::ogFonksiyon},
        {"(", 0, TSQLRenklendirici::ogSimge},
        {"VARCHAR", 0, TSQLRenklendirici::ogVeriTipi},
        {"10", 0, TSQLRenklendirici::ogSayi},
        {"1.5e3", 0, TSQLRenklendirici::ogSayi},
        {"e3", 0, TSQLRenklendirici::ogSayi},
        {":P", 0, TSQLRenklendirici::ogDegisken},
        {"count", 0, TSQLRenklendirici::ogFonksiyon},
        {"s\n", 0, TSQLRenklendirici::ogMetin},    // a doubled quote stays in the string
        {"union'", 0, TSQLRenklendirici::ogMetin}, // which goes on over the line end
        {"UNION", 0, TSQLRenklendirici::ogAnahtarKelime},
        {"DOUBLE", 0, TSQLRenklendirici::ogVeriTipi},
        {"PRECISION", 0, TSQLRenklendirici::ogVeriTipi},
    };
    for (const Durum& c : durumlar)
        EXPECT_EQ(Renk(d, QString::fromUtf8(c.Parca), c.Kacinci), c.Beklenen) << c.Parca;
    EXPECT_EQ(Renk(d, QStringLiteral(" FROM")), -1) << "blanks are not coloured";

    r.TabloIsimleriniAyarla({QStringLiteral("KONSOL")});
    EXPECT_EQ(Renk(d, QStringLiteral("konsol")), TSQLRenklendirici::ogTablo);
    EXPECT_EQ(Renk(d, QStringLiteral("k ")), TSQLRenklendirici::ogTanimlayici);

    // Closing the block comment gives the lines after it their own colours again.
    QTextCursor c(&d);
    c.setPosition(int(d.toPlainText().indexOf(QLatin1String("group"))) + 5);
    c.insertText(QStringLiteral(" */"));
    EXPECT_EQ(Renk(d, QStringLiteral("having")), TSQLRenklendirici::ogAnahtarKelime);
}

// A keystroke colours its own line again, not the whole script.
TEST(MurvaSynSQLTest, RenklendiriciSatirSatirCalisir) {
    struct TSayan : TSQLRenklendirici {
        using TSQLRenklendirici::TSQLRenklendirici;
        int Satir = 0;
        void highlightBlock(const QString& Metin) override {
            ++Satir;
            TSQLRenklendirici::highlightBlock(Metin);
        }
    };
    QStringList satirlar;
    for (int i = 0; i < 5000; ++i)
        satirlar << QStringLiteral("INSERT INTO KONSOL VALUES (%1, 'satır %1'); -- %1").arg(i);
    QTextDocument d;
    d.documentLayout();
    TSayan r(&d);
    QCoreApplication::processEvents();
    d.setPlainText(satirlar.join(QLatin1Char('\n')));
    EXPECT_GE(r.Satir, 5000);
    r.Satir = 0;
    QTextCursor c(d.findBlockByNumber(2500));
    c.insertText(QStringLiteral("SELECT 1; "));
    EXPECT_LE(r.Satir, 2);
    // An opened comment does run on to the end, and closing it again back.
    c.insertText(QStringLiteral("/*"));
    EXPECT_EQ(Renk(d, d.findBlockByNumber(4999).position()), TSQLRenklendirici::ogAciklama);
    c.deletePreviousChar();
    c.deletePreviousChar();
    EXPECT_EQ(Renk(d, d.findBlockByNumber(4999).position()), TSQLRenklendirici::ogAnahtarKelime);
}

} // namespace
