// Kind names and the pickers filled with them, footer totals, a picture stored in a blob field, and
// the flags of the languages and currencies.
#include "ui/framework/KavDataListeleri.h"
#include "core/lib/Numaralandirmalar.h"
#include "platform/data/MemData.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

using namespace KavData;

// Checks the helpers that turn kind numbers into texts, fill pickers with them, read and write
// grid footer totals, store a picture in a blob field and draw flags. Kinds count from 0, and an
// optional leading entry such as "Tümü" or "Tanımsız" moves each kind one place down its picker,
// so position and kind number differ by one there. Currency flags go into the picture store behind
// Resimler(), which outlives a single picker, so the last test checks that a second filling reuses
// them.
TEST(KavDataListeleri, KindNamesAndCurrencyCodes) {
    EXPECT_EQ(BelgeTuruMetni(0), QStringLiteral("Teklif"));
    EXPECT_EQ(BelgeTuruMetni(13), QStringLiteral("Hal Makbuzu"));
    EXPECT_TRUE(BelgeTuruMetni(14).isEmpty());
    EXPECT_EQ(StokTuruMetni(5), QStringLiteral("Yardımcı Madde"));
    EXPECT_TRUE(StokTuruMetni(-1).isEmpty());
    EXPECT_EQ(DovizKodu(4), QStringLiteral("EUR"));
    // A number past the currency table falls back to TL, whereas BelgeTuruMetni and StokTuruMetni
    // give an empty text for an unknown number.
    EXPECT_EQ(DovizKodu(25), QStringLiteral("TL"));
    EXPECT_EQ(DovizCinsiNo(QStringLiteral("try")), 0);
    EXPECT_EQ(DovizCinsiNo(QStringLiteral("usd")), 1);
    EXPECT_EQ(DovizCinsiNo(QStringLiteral("pkr")), 19);
    // An unknown code gives 0, the same as "try", so the result alone does not tell a caller
    // whether the code was found.
    EXPECT_EQ(DovizCinsiNo(QStringLiteral("XYZ")), 0);
    EXPECT_EQ(BelgeParaTuruMetni(1), QStringLiteral("Döviz"));
    EXPECT_EQ(BelgeParaTuruMetni(7), QStringLiteral("Yerel Para"));
}

TEST(KavDataListeleri, PickersHoldEachKindOnce) {
    TcxImageComboBoxProperties p;
    // A leftover entry, to show that filling clears the list: 14 kinds and "Tümü" make 15, and an
    // appended list would hold 16.
    p.Add(QStringLiteral("eski"), 99);
    BelgeTuruListesiDoldur(&p, QStringLiteral("Tümü"));
    ASSERT_EQ(p.Items.size(), 15) << "refilled, not appended";
    EXPECT_EQ(p.Items[0].Description, QStringLiteral("Tümü"));
    // The kinds use pictures 0 to 13, so the leading entry has a number of its own, and its value
    // -1 matches no kind.
    EXPECT_EQ(p.Items[0].ImageIndex, 15);
    EXPECT_EQ(p.Items[0].Value.toInt(), -1);
    QSet<QString> adlar;
    for (int i = 1; i < 15; ++i) {
        adlar << p.Items[i].Description;
        EXPECT_EQ(p.Items[i].Value.toInt(), i - 1);
        EXPECT_EQ(p.Items[i].ImageIndex, i - 1);
    }
    // The set drops duplicates, so 14 names left means all are different.
    EXPECT_EQ(adlar.size(), 14);

    TcxImageComboBox kutu;
    DovizCinsiKutusuDoldur(&kutu, true);
    // Twenty currencies and "Tanımsız" make 21, which puts EUR, number 4, at position 5.
    ASSERT_EQ(kutu.Properties()->Items.size(), 21);
    EXPECT_EQ(kutu.Properties()->Items[0].Description, QStringLiteral("Tanımsız"));
    EXPECT_EQ(kutu.Properties()->Items[5].Description, QStringLiteral("EUR"));
    // The same box is filled for another kind of list, and its 21 entries give way to 8.
    BankaHesapTuruKutusuDoldur(&kutu, true);
    ASSERT_EQ(kutu.Properties()->Items.size(), 8);
    EXPECT_EQ(kutu.Properties()->Items[0].ImageIndex, 7);
    EXPECT_EQ(kutu.Properties()->Items[7].Description, QStringLiteral("Kredili Mevduat"));

    BankaListesiDoldur(&p);
    ASSERT_FALSE(p.Items.isEmpty());
    // Here an entry's value is a text, not a number as in the lists above.
    EXPECT_EQ(p.Items[0].Value.toString(), p.Items[0].Description) << "the value is the short name";
    EXPECT_EQ(p.Items[0].ImageIndex, 0);
}

TEST(KavDataListeleri, FooterTotalReadAsNumber) {
    TcxGridTableView v;
    TcxGridColumn* c = v.CreateColumn();
    c->SetValueType(QStringLiteral("Float"));
    v.AddFooterSummary(c, skSum);
    const int k = v.AppendRecord();
    v.SetValue(k, 0, 12.3456);
    EXPECT_DOUBLE_EQ(GridAltToplamOku(c), 12.35);
    v.SetValue(k, 0, -12.3456);
    // A positive sum comes back with two decimals, 12.3456 as 12.35, but a negative one keeps all
    // its digits.
    EXPECT_DOUBLE_EQ(GridAltToplamOku(c), -12.3456) << "only positive totals are rounded";
    // A column with no footer summary reads as 0.
    EXPECT_EQ(GridAltToplamOku(v.CreateColumn()), 0);

    // A written total replaces the computed one. Text is read the Turkish way, with a dot for
    // thousands and a comma for decimals; null reads as 0.
    GridAltToplamYaz(c, QStringLiteral("1.234,5"));
    EXPECT_DOUBLE_EQ(GridAltToplamOku(c), 1234.5);
    GridAltToplamYaz(c, Variant::null());
    EXPECT_EQ(GridAltToplamOku(c), 0);
}

TEST(KavDataListeleri, PictureIntoBlobField) {
    TMemData m;
    m.FieldDefs().Add("RESIM", ftBlob);
    m.CreateDataSet();
    m.Append();
    QImage resim(4, 3, QImage::Format_RGB32);
    resim.fill(Qt::darkCyan);
    EXPECT_TRUE(ResmiAlanaYaz(m.FieldByName("RESIM"), resim));
    const QByteArray ilk = m.FieldByName("RESIM")->AsBytes();
    QImage geri;
    // loadFromData works out the format from the bytes, so the field must hold an encoded image,
    // not bare pixels.
    ASSERT_TRUE(geri.loadFromData(ilk));
    EXPECT_EQ(geri.size(), resim.size());
    // The result is true although nothing is written, so true does not mean that the field
    // changed.
    EXPECT_TRUE(ResmiAlanaYaz(m.FieldByName("RESIM"), QImage()));
    EXPECT_EQ(m.FieldByName("RESIM")->AsBytes(), ilk) << "an empty picture leaves the field alone";
}

// The languages' flags: each one's bands where they belong; none for an unknown picture number.
TEST(KavDataListeleri, LanguageFlags) {
    const struct {
        int Resim;
        QPoint Nokta;
        QColor Renk;
    } noktalar[] = {
        {0, {8, 1}, QColor(0, 0, 0)},
        {0, {8, 5}, QColor(0xDD, 0, 0)},
        {0, {8, 9}, QColor(0xFF, 0xCE, 0)},
        {1, {2, 5}, QColor(0, 0x55, 0xA4)},
        {1, {8, 5}, Qt::white},
        {1, {13, 5}, QColor(0xEF, 0x41, 0x35)},
        {2, {8, 5}, QColor(0xC8, 0x10, 0x2E)},
        {2, {8, 1}, QColor(0xC8, 0x10, 0x2E)},
    };
    // The points lie well inside a band or cross of the 16 by 11 picture, because the colours are
    // compared exactly and a blended edge pixel would not match.
    for (const auto& n : noktalar) {
        const QImage resim = DilBayragi(n.Resim).toImage();
        ASSERT_EQ(resim.size(), QSize(16, 11)) << n.Resim;
        EXPECT_EQ(resim.pixelColor(n.Nokta), n.Renk) << n.Resim << " " << n.Nokta.x() << "," << n.Nokta.y();
    }
    // The small Union flag keeps its blue field between the crosses.
    const QImage birlesik = DilBayragi(2).toImage();
    int mavi = 0;
    for (int y = 0; y < birlesik.height(); ++y)
        for (int x = 0; x < birlesik.width(); ++x)
            if (birlesik.pixelColor(x, y) == QColor(0x01, 0x21, 0x69)) ++mavi;
    // Only pixels of the exact blue count, so a flag whose blue was blended away into the crosses
    // fails.
    EXPECT_GE(mavi, 8);
    for (int yok : {-1, 3})
        EXPECT_TRUE(DilBayragi(yok).isNull()) << yok;
}

// Each currency has its own small flag, drawn once into the picture store the first time a
// currency list is filled; the list's item of a currency points at its flag.
TEST(KavDataListeleri, CurrencyFlagsAndDocumentCurrencyPictures) {
    QSet<QByteArray> farkli;
    for (int i = 0; i < DovizCinsiAdedi; ++i) {
        // One common pixel format makes the bytes comparable. A row is 16 pixels of 4 bytes, so it
        // has no padding that could differ by chance.
        const QImage r = DovizBayragi(i).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(r.size(), QSize(16, 11)) << i;
        // This QByteArray constructor copies the pixels, which must outlive r.
        farkli << QByteArray(reinterpret_cast<const char*>(r.constBits()), int(r.sizeInBytes()));
    }
    EXPECT_EQ(farkli.size(), DovizCinsiAdedi) << "no two currencies look alike";
    const struct {
        int Sira;
        QPoint Nokta;
        QColor Renk;
    } noktalar[] = {
        {0, {2, 2}, QColor(0xE3, 0x0A, 0x17)},  // TL: red field
        {3, {5, 5}, Qt::white},                 // DKK: the cross
        {4, {1, 1}, QColor(0x00, 0x33, 0x99)},  // EUR: blue field
        {12, {8, 5}, QColor(0xBC, 0x00, 0x2D)}, // JPY: the disc
        {12, {2, 2}, Qt::white},
        {14, {2, 5}, QColor(0x00, 0x2B, 0x7F)}, // RON: bands down the flag
        {14, {13, 5}, QColor(0xCE, 0x11, 0x26)},
        {15, {8, 1}, Qt::white}, // RUB: bands across
        {15, {8, 9}, QColor(0xD5, 0x2B, 0x1E)},
    };
    for (const auto& n : noktalar)
        EXPECT_EQ(DovizBayragi(n.Sira).toImage().pixelColor(n.Nokta), n.Renk)
            << n.Sira << " " << n.Nokta.x() << "," << n.Nokta.y();
    EXPECT_EQ(DovizBayragi(5).toImage(), DilBayragi(2).toImage()) << "the pound shows the Union flag";
    // The nearest numbers outside the valid range on either side.
    for (int yok : {-1, DovizCinsiAdedi})
        EXPECT_TRUE(DovizBayragi(yok).isNull()) << yok;
    EXPECT_NE(BelgeParaResmi(0).toImage(), BelgeParaResmi(1).toImage());
    EXPECT_EQ(BelgeParaResmi(1).size(), QSize(16, 16));
    EXPECT_TRUE(BelgeParaResmi(2).isNull());

    TcxImageComboBoxProperties p;
    DovizCinsiListesiDoldur(&p, true);
    // The cache key identifies the stored picture itself, so the same key after a second filling
    // shows it was kept, where equal pixels could also come from a redraw.
    const qint64 ilk = Resimler().ImageParalar16.value(4).cacheKey();
    ASSERT_EQ(Resimler().ImageParalar16.size(), DovizCinsiAdedi);
    ASSERT_EQ(p.Images.size(), DovizCinsiAdedi);
    EXPECT_EQ(p.Items[0].ImageIndex, -1) << "\"Tanımsız\" has no flag";
    EXPECT_EQ(p.Items[5].ImageIndex, 4);
    DovizCinsiListesiDoldur(&p, false);
    EXPECT_EQ(Resimler().ImageParalar16.size(), DovizCinsiAdedi) << "drawn once";
    EXPECT_EQ(Resimler().ImageParalar16[4].cacheKey(), ilk);
    // The icon may return its pixmap in another pixel format, so both sides are converted before
    // comparing.
    EXPECT_EQ(p.Images[4].pixmap(16, 11).toImage().convertToFormat(QImage::Format_RGB32),
              DovizBayragi(4).toImage().convertToFormat(QImage::Format_RGB32));
    BelgeParaTuruListesiDoldur(&p);
    // The picker held the currency flags until now; filling it with another list replaces its
    // pictures as well as its entries.
    ASSERT_EQ(p.Images.size(), 2);
    EXPECT_EQ(p.Items[1].ImageIndex, 1);
    EXPECT_EQ(Resimler().imgBelgePara.size(), 2);
}
