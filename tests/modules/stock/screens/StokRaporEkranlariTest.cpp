// The monthly per-stock reports and the missing-stock list shown for real on saved documents:
// their rows, month columns and footers, the purchase twin, and a row opening the statement.
#include "core/lib/KitaplikOturum.h"
#include "modules/stock/screens/Frame_StokHareketleri.h"
#include "modules/stock/screens/Frame_Stok_BazindaSatisRaporu.h"
#include "modules/stock/screens/Frame_Stok_EksikStoklarListe.h"
#include "modules/stock/screens/Frame_Stok_PivotTablo.h"
#include "platform/report/ui/ComponentPrinter.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/PivotGrid.h"
#include "tests/modules/stock/StokOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"

#include <QTableView>

using namespace StokTest;

namespace {

class StokRaporEkranlari : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(
            Db(),
            {"INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, PASIF, ASGARI_STOK) VALUES "
             "('ÇAY', 'Çay', 0, 'F', 20)",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, PASIF) VALUES ('KAŞIK', 'Kaşık', 4, 'F')",
             "INSERT INTO CARI (KODU, UNVANI) VALUES ('C1', 'Öztürk Ltd.')"});
        Kaydet(11, "A-1", "2024-01-10", "C1", {{"ÇAY", 10, 0, 10}});
        Kaydet(13, "S-1", "2024-02-01", "C1", {{"ÇAY", 0, 4, 15}, {"KAŞIK", 0, 2, 5}});
        Kaydet(14, "R-1", "2024-02-03", "C1", {{"ÇAY", 1, 0, 15}});
        fYil = Kitaplik::Oturum().FirmaYili.CalismaYili;
        Kitaplik::Oturum().FirmaYili.CalismaYili = 2024;
        KartTest::Mesaj().Mesajlar.clear();
    }
    void TearDown() override {
        Kitaplik::Oturum().FirmaYili.CalismaYili = fYil;
        TStokTesti::TearDown();
    }
    static QStringList Sutun(TcxGridTableView* g, const QString& Ad) {
        QStringList r;
        TcxGridColumn* c = g->ColumnByName(QStringLiteral("grListe") + Ad);
        for (int i = 0; i < g->RowCount(); ++i)
            if (const int k = g->RowRecordIndex(i); k >= 0) r << g->DisplayText(k, c->Index());
        return r;
    }
    static QString Alt(TcxGridTableView* g, const QString& Ad) {
        const auto& items = g->FooterSummaryItems();
        for (int i = 0; i < int(items.size()); ++i)
            if (items[size_t(i)].Column->Name() == QStringLiteral("grListe") + Ad)
                return g->Summaries().FooterSummaryText(i);
        return QStringLiteral("<yok>");
    }
    int fYil = 0;
};

TEST_F(StokRaporEkranlari, AylikSatisVeAlis) {
    std::unique_ptr<QWidget> w(Stok_BazindaAlisSatisRaporuSinifi().Olustur());
    auto* f = qobject_cast<TStok_BazindaAylikRapor*>(w.get());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Satis());
    f->Hazirla();
    EXPECT_TRUE(KartTest::Mesaj().Mesajlar.isEmpty()) << KartTest::Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Sutun(f->grListe, QStringLiteral("STOK_KODU")), (QStringList{"ÇAY", "KAŞIK"}));
    EXPECT_EQ(Sutun(f->grListe, QStringLiteral("SUBAT_MIKTAR")), (QStringList{"3,00", "2,00"}));
    EXPECT_EQ(Sutun(f->grListe, QStringLiteral("SUBAT_TUTAR")), (QStringList{"45,00", "10,00"}));
    EXPECT_EQ(Sutun(f->grListe, QStringLiteral("OCAK_TUTAR")), (QStringList{"", ""}));
    EXPECT_EQ(Alt(f->grListe, QStringLiteral("SUBAT_TUTAR")), QStringLiteral("55,00"));
    EXPECT_EQ(f->RaporDegiskenleri().value(QStringLiteral("Dönem")).toString(), QStringLiteral("2024"));

    std::unique_ptr<QWidget> w2(Stok_BazindaAlisRaporuSinifi().Olustur());
    auto* a = qobject_cast<TStok_BazindaAylikRapor*>(w2.get());
    a->Hazirla();
    EXPECT_EQ(Sutun(a->grListe, QStringLiteral("OCAK_TUTAR")), QStringList{"100,00"});
    EXPECT_EQ(a->FrameKontrol1->Baslik, QStringLiteral("STOK BAZLI AYLIK ALIŞ RAPORU"));

    f->grListe->SetFocusedRecordIndex(1);
    bool islendi = false;
    f->grListe->OnKeyDown(f->grListe, Qt::Key_Return, Qt::NoModifier, islendi);
    EXPECT_TRUE(islendi);
    EXPECT_EQ(Stok_HareketlerOrnegi()->aStokKod->EditText(), QStringLiteral("KAŞIK"));
}

TEST_F(StokRaporEkranlari, EksikStoklar) {
    TStok_EksikStoklarListesi f;
    f.Hazirla();
    EXPECT_EQ(Sutun(f.grListe, QStringLiteral("STOK_KODU")), (QStringList{"ÇAY", "KAŞIK"}));
    EXPECT_EQ(Sutun(f.grListe, QStringLiteral("STOK_TIPI")), (QStringList{"Ticari Mal", "Hammadde"}));
    EXPECT_EQ(Sutun(f.grListe, QStringLiteral("SIPARIS_EDILECEK_STOK")), (QStringList{"13,00", ""}));
    EXPECT_EQ(Sutun(f.grListe, QStringLiteral("EKSIK_STOK")), (QStringList{"", "-2,00"}));
}

// The pivot by stock name against year and warehouse, with the carried-forward row in the start
// year's column and the list page's rows; the valuation price gives a real inventory value.
TEST_F(StokRaporEkranlari, OzetTablo) {
    Calistir(Db(), {"UPDATE STOK SET STOK_TURU = STOK_TIPI"});
    TStok_PivotTablo f;
    f.aTarih1->SetDate(Gun("2024-02-01"));
    f.aTarih2->SetDate(Gun("2024-12-31"));
    f.Hazirla();
    EXPECT_TRUE(KartTest::Mesaj().Mesajlar.isEmpty()) << KartTest::Mesaj().Mesajlar.join(u'\n').toStdString();
    TcxPivotGridModel* m = f.pivot->Model();
    ASSERT_EQ(m->SatirAnahtarlari().size(), 1u); // "Ticari Mal" only
    EXPECT_EQ(m->SatirAnahtarlari()[0], QStringList{"Çay"});
    EXPECT_DOUBLE_EQ(m->Deger({"Çay"}, {}, 0), 10); // carried forward
    EXPECT_DOUBLE_EQ(m->Deger({"Çay"}, {}, 3), 4);  // out
    EXPECT_DOUBLE_EQ(m->Deger({"Çay"}, {}, 4), 7);  // remaining: 10 - 4 + 1
    EXPECT_EQ(m->headerData(m->rowCount() - 1, Qt::Vertical).toString(), QStringLiteral("TOPLAM"));
    ASSERT_EQ(f.Satirlar().size(), 2u); // carried forward, February
    EXPECT_EQ(f.grListe->RecordCount(), 2);
    // The last incoming line's price (the return at 15) values the month's 4 sold.
    EXPECT_EQ(f.Satirlar()[1].DEGERLEME_FIYATI, Currency(15));
    EXPECT_EQ(f.Satirlar()[1].SATISLARIN_MALIYETI, Currency(60));
    EXPECT_EQ(f.RaporDegiskenleri().value(QStringLiteral("RaporAdi")).toString(),
              QStringLiteral("STOK ÖZET RAPORU"));

    // The pivot's print: A4 portrait, its columns sharing the printable width (190 mm).
    report::ComponentPrinterLink l(f.pivot);
    TStok_PivotTablo::OzetSayfasiniAyarla(l);
    l.rebuildReport();
    ASSERT_GE(l.pageCount(), 1);
    double genislik = 0;
    for (double w : l.columnWidthsMm())
        genislik += w;
    EXPECT_NEAR(genislik, 190, 1);
    // The stock's name stands in the first printed column under its caption, the grand total's
    // caption in the last row: the print carries the row labels.
    ASSERT_EQ(l.columnWidthsMm().size(), m->columnCount());
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Stok Adı"));
    EXPECT_EQ(m->data(m->index(0, 0)).toString(), QStringLiteral("Çay"));
    EXPECT_EQ(m->data(m->index(m->rowCount() - 1, 0)).toString(), QStringLiteral("TOPLAM"));
    EXPECT_DOUBLE_EQ(m->data(m->index(0, 1), Qt::UserRole).toDouble(),
                     m->Deger({"Çay"}, m->SutunAnahtarlari()[0], 0));
    EXPECT_EQ(l.PrinterPage.PageHeaderText, QStringLiteral("STOK ÖZET RAPOR"));
    // The title in bold Tahoma; the page numbers in the footer's centre, the print time at its right.
    ASSERT_TRUE(l.PrinterPage.PageHeaderFont);
    EXPECT_EQ(l.PrinterPage.PageHeaderFont->family(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(l.PrinterPage.PageHeaderFont->bold());
    EXPECT_EQ(l.PrinterPage.PageFooterCenterText, QStringLiteral("[Page #] / [Total Pages]"));
    EXPECT_EQ(l.PrinterPage.PageFooterText, QStringLiteral("[Date & Time Printed]"));
    EXPECT_TRUE(l.PrinterPage.PageFooterLeftText.isEmpty());
}

} // namespace
