// Kind names and the pickers filled with them, footer totals, and a picture stored in a blob field.
#include "ui/framework/KavDataListeleri.h"
#include "platform/data/MemData.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

using namespace KavData;

TEST(KavDataListeleri, KindNamesAndCurrencyCodes) {
    EXPECT_EQ(BelgeTuruMetni(0), QStringLiteral("Teklif"));
    EXPECT_EQ(BelgeTuruMetni(13), QStringLiteral("Hal Makbuzu"));
    EXPECT_TRUE(BelgeTuruMetni(14).isEmpty());
    EXPECT_EQ(StokTuruMetni(5), QStringLiteral("Yardımcı Madde"));
    EXPECT_TRUE(StokTuruMetni(-1).isEmpty());
    EXPECT_EQ(DovizKodu(4), QStringLiteral("EUR"));
    EXPECT_EQ(DovizKodu(25), QStringLiteral("TL"));
    EXPECT_EQ(DovizCinsiNo(QStringLiteral("try")), 0);
    EXPECT_EQ(DovizCinsiNo(QStringLiteral("usd")), 1);
    EXPECT_EQ(DovizCinsiNo(QStringLiteral("pkr")), 19);
    EXPECT_EQ(DovizCinsiNo(QStringLiteral("XYZ")), 0);
    EXPECT_EQ(BelgeParaTuruMetni(1), QStringLiteral("Döviz"));
    EXPECT_EQ(BelgeParaTuruMetni(7), QStringLiteral("Yerel Para"));
}

TEST(KavDataListeleri, PickersHoldEachKindOnce) {
    TcxImageComboBoxProperties p;
    p.Add(QStringLiteral("eski"), 99);
    BelgeTuruListesiDoldur(&p, QStringLiteral("Tümü"));
    ASSERT_EQ(p.Items.size(), 15) << "refilled, not appended";
    EXPECT_EQ(p.Items[0].Description, QStringLiteral("Tümü"));
    EXPECT_EQ(p.Items[0].ImageIndex, 15);
    EXPECT_EQ(p.Items[0].Value.toInt(), -1);
    QSet<QString> adlar;
    for (int i = 1; i < 15; ++i) {
        adlar << p.Items[i].Description;
        EXPECT_EQ(p.Items[i].Value.toInt(), i - 1);
        EXPECT_EQ(p.Items[i].ImageIndex, i - 1);
    }
    EXPECT_EQ(adlar.size(), 14);

    TcxImageComboBox kutu;
    DovizCinsiKutusuDoldur(&kutu, true);
    ASSERT_EQ(kutu.Properties()->Items.size(), 21);
    EXPECT_EQ(kutu.Properties()->Items[0].Description, QStringLiteral("Tanımsız"));
    EXPECT_EQ(kutu.Properties()->Items[5].Description, QStringLiteral("EUR"));
    BankaHesapTuruKutusuDoldur(&kutu, true);
    ASSERT_EQ(kutu.Properties()->Items.size(), 8);
    EXPECT_EQ(kutu.Properties()->Items[0].ImageIndex, 7);
    EXPECT_EQ(kutu.Properties()->Items[7].Description, QStringLiteral("Kredili Mevduat"));

    BankaListesiDoldur(&p);
    ASSERT_FALSE(p.Items.isEmpty());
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
    EXPECT_DOUBLE_EQ(GridAltToplamOku(c), -12.3456) << "only positive totals are rounded";
    EXPECT_EQ(GridAltToplamOku(v.CreateColumn()), 0);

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
    ASSERT_TRUE(geri.loadFromData(ilk));
    EXPECT_EQ(geri.size(), resim.size());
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
    EXPECT_GE(mavi, 8);
    for (int yok : {-1, 3})
        EXPECT_TRUE(DilBayragi(yok).isNull()) << yok;
}
