// The pivot grid's cross-tab: rows and columns by their fields in order (numbers as numbers,
// Turkish letters in alphabet order), sums and maxima per cell, the grand totals and the headers.
#include "platform/ui/PivotGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

TPivotAlani A(const char* Alan, const char* Baslik, TPivotAlanYeri Yer, TPivotOzet Ozet = poToplam) {
    TPivotAlani a;
    a.Alan = QString::fromUtf8(Alan);
    a.Baslik = QString::fromUtf8(Baslik);
    a.Yer = Yer;
    a.Ozet = Ozet;
    return a;
}

std::vector<std::vector<Variant>> Kayitlar() {
    return {
        {Variant(QStringLiteral("Çay")), Variant(2024), Variant(QStringLiteral("D1")), Variant(10.0),
         Variant(4.0)},
        {Variant(QStringLiteral("Çay")), Variant(2024), Variant(QStringLiteral("D1")), Variant(5.0),
         Variant(7.0)},
        {Variant(QStringLiteral("Çay")), Variant(2025), Variant(QStringLiteral("D2")), Variant(1.0),
         Variant(9.0)},
        {Variant(QStringLiteral("Cam")), Variant(2025), Variant(QStringLiteral("D1")), Variant(3.0),
         Variant(2.0)},
        {Variant(QStringLiteral("Dolap")), Variant(2024), Variant(QStringLiteral("D1")), Variant::null(),
         Variant(1.0)},
    };
}

TEST(PivotGrid, SatirSutunVeToplamlar) {
    TcxPivotGridModel m;
    m.SetKayitlar({"STOK_ADI", "YIL", "DEPO_KOD", "MIKTAR", "FIYAT"}, Kayitlar());
    m.SetAlanlar({A("STOK_ADI", "Stok Adı", paSatir), A("YIL", "Yıl", paSutun), A("MIKTAR", "Giren", paVeri),
                  A("FIYAT", "Fiyat", paVeri, poEnBuyuk), A("DEPO_KOD", "Depo Kodu", paFiltre)});
    ASSERT_EQ(m.SatirAnahtarlari().size(), 3u);
    EXPECT_EQ(m.SatirAnahtarlari()[0], QStringList{"Cam"});
    EXPECT_EQ(m.SatirAnahtarlari()[1], QStringList{"Çay"});
    EXPECT_EQ(m.SatirAnahtarlari()[2], QStringList{"Dolap"});
    EXPECT_EQ(m.rowCount(), 4);    // and TOPLAM
    EXPECT_EQ(m.columnCount(), 6); // 2024, 2025, TOPLAM, each with two data fields
    EXPECT_DOUBLE_EQ(m.Deger({"Çay"}, {"2024"}, 0), 15);
    EXPECT_DOUBLE_EQ(m.Deger({"Çay"}, {"2024"}, 1), 7);
    EXPECT_DOUBLE_EQ(m.Deger({"Çay"}, {}, 0), 16);
    EXPECT_DOUBLE_EQ(m.Deger({}, {"2025"}, 0), 4);
    EXPECT_DOUBLE_EQ(m.Deger({}, {}, 0), 19);
    EXPECT_DOUBLE_EQ(m.Deger({}, {}, 1), 9);
    EXPECT_DOUBLE_EQ(m.Deger({"Dolap"}, {"2025"}, 0), 0);
    EXPECT_EQ(m.headerData(3, Qt::Vertical).toString(), QStringLiteral("TOPLAM"));
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("2024\nGiren"));
    EXPECT_EQ(m.headerData(5, Qt::Horizontal).toString(), QStringLiteral("TOPLAM\nFiyat"));
    EXPECT_EQ(m.data(m.index(1, 0)).toString(), QStringLiteral("15,00"));

    // Another layout: two column fields, no row field.
    m.SetAlanlar(
        {A("YIL", "Yıl", paSutun), A("DEPO_KOD", "Depo Kodu", paSutun), A("MIKTAR", "Giren", paVeri)});
    EXPECT_EQ(m.SatirAnahtarlari().size(), 1u);
    ASSERT_EQ(m.SutunAnahtarlari().size(), 3u);
    EXPECT_EQ(m.SutunAnahtarlari()[2], (QStringList{"2025", "D2"}));
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("2024 / D1\nGiren"));
}

// The grand totals' two captions: the last column's and the last row's; a screen that sets only
// the one caption has it on both.
TEST(PivotGrid, ToplamBasliklari) {
    TcxPivotGridModel m;
    m.SetKayitlar({"STOK_ADI", "YIL", "DEPO_KOD", "MIKTAR", "FIYAT"}, Kayitlar());
    m.SetAlanlar(
        {A("STOK_ADI", "Stok Adı", paSatir), A("YIL", "Yıl", paSutun), A("MIKTAR", "Giren", paVeri)});
    const auto basliklar = [&m] {
        return QStringList{m.headerData(m.rowCount() - 1, Qt::Vertical).toString(),
                           m.headerData(m.columnCount() - 1, Qt::Horizontal).toString(),
                           m.headerData(0, Qt::Vertical).toString(),
                           m.headerData(0, Qt::Horizontal).toString()};
    };
    m.ToplamMetni = QStringLiteral("Genel Toplam");
    EXPECT_EQ(basliklar(), (QStringList{"Genel Toplam", "Genel Toplam\nGiren", "Cam", "2024\nGiren"}));
    m.ToplamMetni = QStringLiteral("Toplam");
    m.SatirToplamMetni = QStringLiteral("Alt Toplamlar");
    EXPECT_EQ(basliklar(), (QStringList{"Alt Toplamlar", "Toplam\nGiren", "Cam", "2024\nGiren"}));
    // Nothing past the totals.
    EXPECT_FALSE(m.headerData(m.rowCount(), Qt::Vertical).isValid());
}

// Row fields in leading columns: headed by their captions, each row's values in them, the totals
// row's caption in the first; the data columns and the sums follow unchanged.
TEST(PivotGrid, SatirAlanlariSutunda) {
    TcxPivotGrid g;
    TcxPivotGridModel& m = *g.Model();
    m.SetKayitlar({"STOK_ADI", "YIL", "DEPO_KOD", "MIKTAR", "FIYAT"}, Kayitlar());
    m.SetAlanlar({A("DEPO_KOD", "Depo Kodu", paSatir), A("STOK_ADI", "Stok Adı", paSatir),
                  A("YIL", "Yıl", paSutun), A("MIKTAR", "Giren", paVeri)});
    m.SatirToplamMetni = QStringLiteral("Alt Toplamlar");
    EXPECT_EQ(m.columnCount(), 3);
    EXPECT_FALSE(g.verticalHeader()->isHidden());
    m.SetSatirAlanlariSutunda(true);
    EXPECT_TRUE(g.verticalHeader()->isHidden());
    ASSERT_EQ(m.columnCount(), 5);
    ASSERT_EQ(m.rowCount(), 5); // D1/Cam, D1/Çay, D1/Dolap, D2/Çay and the totals
    const auto hucre = [&m](int r, int c) { return m.data(m.index(r, c)).toString(); };
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Depo Kodu"));
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Stok Adı"));
    EXPECT_EQ(m.headerData(2, Qt::Horizontal).toString(), QStringLiteral("2024\nGiren"));
    EXPECT_EQ(m.headerData(4, Qt::Horizontal).toString(), QStringLiteral("TOPLAM\nGiren"));
    EXPECT_EQ((QStringList{hucre(1, 0), hucre(1, 1), hucre(1, 2), hucre(1, 3), hucre(1, 4)}),
              (QStringList{"D1", "Çay", "15,00", "0,00", "15,00"}));
    EXPECT_EQ((QStringList{hucre(4, 0), hucre(4, 1), hucre(4, 4)}),
              (QStringList{"Alt Toplamlar", "", "19,00"}));
    EXPECT_FALSE(m.data(m.index(0, 0), Qt::TextAlignmentRole).isValid());
    EXPECT_DOUBLE_EQ(m.Deger({"D2", "Çay"}, {"2025"}, 0), 1);
    m.SetSatirAlanlariSutunda(false);
    EXPECT_FALSE(g.verticalHeader()->isHidden());
    EXPECT_EQ(m.columnCount(), 3);
    EXPECT_EQ(hucre(1, 0), QStringLiteral("15,00"));
}

// Fields move between the areas in place; a field with chosen values keeps only their records,
// totals included.
TEST(PivotGrid, AlanTasimaVeDegerSuzme) {
    TcxPivotGridModel m;
    m.SetKayitlar({"STOK_ADI", "YIL", "DEPO_KOD", "MIKTAR", "FIYAT"}, Kayitlar());
    m.SetAlanlar({A("STOK_ADI", "Stok Adı", paSatir), A("YIL", "Yıl", paSutun), A("MIKTAR", "Giren", paVeri),
                  A("DEPO_KOD", "Depo Kodu", paFiltre)});
    EXPECT_EQ(m.AlanDegerleri(QStringLiteral("DEPO_KOD")), (QStringList{"D1", "D2"}));
    ASSERT_TRUE(m.SecilenleriAyarla(QStringLiteral("DEPO_KOD"), {QStringLiteral("D1")}));
    EXPECT_DOUBLE_EQ(m.Deger({"Çay"}, {}, 0), 15);
    EXPECT_DOUBLE_EQ(m.Deger({}, {}, 0), 18);
    EXPECT_EQ(m.SutunAnahtarlari().size(), 2u);
    m.SecilenleriAyarla(QStringLiteral("DEPO_KOD"), {QStringLiteral("D2")});
    EXPECT_EQ(m.SatirAnahtarlari(), std::vector<QStringList>{QStringList{"Çay"}});

    // The warehouse before the name in the row area: the rows are keyed by both.
    m.SecilenleriAyarla(QStringLiteral("DEPO_KOD"), {});
    ASSERT_TRUE(m.AlanTasi(QStringLiteral("DEPO_KOD"), paSatir, 0));
    EXPECT_EQ(m.SatirAnahtarlari().front(), (QStringList{"D1", "Cam"}));
    EXPECT_DOUBLE_EQ(m.Deger({"D2", "Çay"}, {"2025"}, 0), 1);
    // The year out of the column area: one column key left, the empty one.
    ASSERT_TRUE(m.AlanTasi(QStringLiteral("YIL"), paFiltre));
    EXPECT_EQ(m.SutunAnahtarlari(), std::vector<QStringList>{QStringList{}});
    EXPECT_FALSE(m.AlanTasi(QStringLiteral("YOK"), paSatir));
}

// The field bar: the areas' lists follow the model; a field dropped into a list moves there; a
// double click's choice filters.
TEST(PivotGrid, AlanCubugu) {
    TcxPivotGridModel m;
    m.SetKayitlar({"STOK_ADI", "YIL", "DEPO_KOD", "MIKTAR", "FIYAT"}, Kayitlar());
    m.SetAlanlar({A("STOK_ADI", "Stok Adı", paSatir), A("YIL", "Yıl", paSutun), A("MIKTAR", "Giren", paVeri),
                  A("DEPO_KOD", "Depo Kodu", paFiltre)});
    TcxPivotAlanCubugu bar(&m);
    ASSERT_EQ(bar.Liste(paFiltre)->count(), 1);
    EXPECT_EQ(bar.Liste(paFiltre)->item(0)->text(), QStringLiteral("Depo Kodu"));
    // What a drop does to the target list: the field's item arrives in it.
    auto* i = new QListWidgetItem(QStringLiteral("Depo Kodu"));
    i->setData(Qt::UserRole, QStringLiteral("DEPO_KOD"));
    bar.Liste(paSutun)->addItem(i);
    QApplication::processEvents();
    EXPECT_EQ(m.SutunAnahtarlari().size(), 3u) << "2024/D1, 2025/D1, 2025/D2";
    EXPECT_EQ(bar.Liste(paFiltre)->count(), 0);
    ASSERT_EQ(bar.Liste(paSutun)->count(), 2);

    QStringList sunulan;
    bar.OnDegerSec = [&](const QString&, const QStringList& Degerler, QStringList& Secilenler) {
        sunulan = Degerler;
        Secilenler = {QStringLiteral("Cam")};
        return true;
    };
    ASSERT_TRUE(bar.DegerleriSec(QStringLiteral("STOK_ADI")));
    EXPECT_EQ(sunulan, (QStringList{"Cam", "Çay", "Dolap"}));
    EXPECT_DOUBLE_EQ(m.Deger({}, {}, 0), 3);
    EXPECT_EQ(bar.Liste(paSatir)->item(0)->text(), QStringLiteral("Stok Adı *"));
}

} // namespace
