// The inventory report shown for real on saved documents: the refusal without document kinds, the
// rows of a run with their figures and footers, the remaining-quantity filter, the red negative
// row, and Enter opening the stock's movement statement for the report's period.
#include "modules/stock/screens/Frame_EnvanterOrtalama.h"
#include "modules/stock/screens/Frame_StokHareketleri.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/stock/StokOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"

#include <QCheckBox>
#include <QTableView>
#include <QToolButton>

using namespace StokTest;

namespace {

// Saves one purchase and one sale, then builds the report screen over a period that holds both.
// Tests run it with Hazirla and read the grid through Sutun, as displayed text in row order. The
// screen belongs to the fixture and is made anew for each test, so checked filters do not carry
// over.
class EnvanterRaporuEkrani : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        // Two goods have stock type 0 and the service has type 3, which lets the type filter be
        // seen at work.
        Calistir(
            Db(),
            {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TIPI) VALUES ('ÇAY', 'Çay', 'Adet', 0)",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TIPI) VALUES ('KAŞIK', 'Kaşık', 'Adet', 0)",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TIPI) VALUES ('HİZMET', 'Montaj', 'Saat', "
             "3)",
             "INSERT INTO CARI (KODU, UNVANI) VALUES ('C1', 'Öztürk Ltd.')"});
        // Each line gives the code, quantity in, quantity out and unit price. ÇAY comes in as 10
        // at 10 and goes out as 4 at 15; KAŞIK is sold, 2 at 5, without ever being bought, which
        // makes its balance negative.
        Kaydet(11, "A-1", "2024-01-10", "C1", {{"ÇAY", 10, 0, 10}});
        Kaydet(13, "S-1", "2024-02-01", "C1", {{"ÇAY", 0, 4, 15}, {"KAŞIK", 0, 2, 5}});
        // Cleared after the saves, so a message found later comes from the report itself.
        KartTest::Mesaj().Mesajlar.clear();
        KartTest::Mesaj().Cevaplar.clear();
        f = std::make_unique<TStok_Envanter_Ortalama>();
        f->aTarih1->SetDate(Gun("2024-01-01"));
        f->aTarih2->SetDate(Gun("2024-12-31"));
    }
    QStringList Sutun(const QString& Alan) {
        TcxGridTableView* g = f->grListe;
        QStringList r;
        TcxGridColumn* c = g->ColumnByName(QStringLiteral("grListe") + Alan);
        // Walks the rows as shown and turns each into its record; a row with no record behind it
        // gives a negative index and is skipped.
        for (int i = 0; i < g->RowCount(); ++i)
            if (const int k = g->RowRecordIndex(i); k >= 0) r << g->DisplayText(k, c->Index());
        return r;
    }
    std::unique_ptr<TStok_Envanter_Ortalama> f;
};

TEST_F(EnvanterRaporuEkrani, HazirlaVeSuzgecler) {
    f->Hazirla();
    EXPECT_TRUE(KartTest::Mesaj().Mesajlar.isEmpty()) << KartTest::Mesaj().Mesajlar.join(u'\n').toStdString();
    // "Ticari Mal" by default: the service is not listed.
    EXPECT_EQ(Sutun(QStringLiteral("STOK_KOD")), (QStringList{"ÇAY", "KAŞIK"}));
    // ÇAY: 10 in less 4 out leaves 6. KAŞIK: nothing in and 2 out leaves -2.
    EXPECT_EQ(Sutun(QStringLiteral("KALAN_MIKTAR")), (QStringList{"6,00", "-2,00"}));
    // The cost of what went out is 4 at the purchase price of 10, so 40; KAŞIK has no purchase to
    // take a cost from and shows zero.
    EXPECT_EQ(Sutun(QStringLiteral("CIKAN_MALIYETI")), (QStringList{"40,00", "0,00"}));
    // Profit is sales less that cost: 60 - 40 = 20 for ÇAY, and 10 - 0 = 10 for KAŞIK.
    EXPECT_EQ(Sutun(QStringLiteral("KAR_ZARAR")), (QStringList{"20,00", "10,00"}));
    // The remaining 6 at 10 are worth 60; a negative remainder shows an empty cell, not a negative
    // value.
    EXPECT_EQ(Sutun(QStringLiteral("KALAN_TUTAR")), (QStringList{"60,00", ""}));

    // The negative row on red with white text.
    TcxGridCellDrawInfo h;
    // Record 1 is KAŞIK, the negative one. The draw handler is called directly, so the colours are
    // checked without painting the grid.
    h.RecordIndex = 1;
    bool bitti = false;
    f->grListe->OnCustomDrawCell(f->grListe, h, bitti);
    EXPECT_EQ(h.BrushColor, QColor(255, 0, 0));
    EXPECT_EQ(h.TextColor, QColor(Qt::white));

    // The drop-down check list names what is checked, "Tümü" when nothing is.
    auto* miktar = f->findChild<QToolButton*>(QStringLiteral("aMiktarBakiyesi"));
    ASSERT_TRUE(miktar);
    EXPECT_EQ(miktar->text(), QStringLiteral("Tümü"));
    f->aMiktarBakiyesi[0]->setChecked(true); // "Eksi Bakiyeliler" alone
    EXPECT_EQ(miktar->text(), QStringLiteral("Eksi Bakiyeliler"));
    // The filter takes effect when the list is prepared again, and only KAŞIK is below zero.
    f->Hazirla();
    EXPECT_EQ(Sutun(QStringLiteral("STOK_KOD")), QStringList{"KAŞIK"});

    f->aMiktarBakiyesi[0]->setChecked(false);
    EXPECT_EQ(miktar->text(), QStringLiteral("Tümü"));
    f->aStokTipi->SetItemIndex(0); // "Tümü"
    f->Hazirla();
    // With every stock type allowed, the service joins the two goods even though it has no
    // movement.
    EXPECT_EQ(f->grListe->RecordCount(), 3);
    EXPECT_TRUE(Sutun(QStringLiteral("STOK_KOD")).contains(QStringLiteral("HİZMET")));
    EXPECT_EQ(f->RaporDegiskenleri().value(QStringLiteral("RaporAdi")).toString(),
              QStringLiteral("ENVANTER RAPORU"));
}

// The currency bands start hidden; the prices' band shown brings its last purchase price.
TEST_F(EnvanterRaporuEkrani, DovizBantlariGizliBaslar) {
    TcxGridColumn* son = f->grListe->ColumnByName(QStringLiteral("grListeDV_FIYAT_ALIS_SON"));
    ASSERT_TRUE(son);
    // Starts at -1, an index no band has, and is set once the prices' band is met in the loop.
    int dovizBantlari = 0, fiyatlar = -1;
    for (int b = 0; b < f->grListe->BandCount(); ++b)
        if (f->grListe->Bands(b).Caption.startsWith(QStringLiteral("Döviz"))) {
            ++dovizBantlari;
            EXPECT_FALSE(f->grListe->Bands(b).Visible) << f->grListe->Bands(b).Caption.toStdString();
            if (f->grListe->Bands(b).Caption == u"Döviz Fiyatlar") fiyatlar = b;
        }
    EXPECT_EQ(dovizBantlari, 5);
    EXPECT_FALSE(son->Visible());
    f->grListe->SetBandVisible(fiyatlar, true);
    EXPECT_TRUE(son->Visible());
    // Showing the band does not bring out every currency price column: this one stays hidden.
    EXPECT_FALSE(f->grListe->ColumnByName(QStringLiteral("grListeDV_FIYAT_ALIS_ENYUKSEK"))->Visible());
}

TEST_F(EnvanterRaporuEkrani, TurSecilmedenCalismaz) {
    // A first run fills the grid, so the refusal below has earlier results to preserve.
    f->Hazirla();
    ASSERT_EQ(f->grListe->RecordCount(), 2);
    // These boxes exclude document kinds; with all of them checked no kind is left to report on.
    for (QCheckBox* k : f->aHaricTutulanlar)
        k->setChecked(true);
    f->Hazirla();
    // The whole message list is compared, which also proves that the first run said nothing.
    EXPECT_EQ(
        KartTest::Mesaj().Mesajlar,
        QStringList{QStringLiteral("İŞLEM TÜRÜ SEÇİLMEDİ|Hiçbir işlem türü seçilmedi. En az bir işlem türü "
                                   "seçiniz.")});
    EXPECT_EQ(f->grListe->RecordCount(), 2) << "the last results stay";
}

TEST_F(EnvanterRaporuEkrani, EnterHareketleriAcar) {
    f->Hazirla();
    f->grListe->SetFocusedRecordIndex(0);
    bool islendi = false;
    // The key handler is called directly; the flag it sets tells the grid that the key has been
    // used.
    f->grListe->OnKeyDown(f->grListe, Qt::Key_Return, Qt::NoModifier, islendi);
    EXPECT_TRUE(islendi);
    // The movement screen is reached through its shared instance, which must exist once Enter has
    // been handled.
    TStok_Hareketler* s = Stok_HareketlerOrnegi();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->aStokKod->EditText(), QStringLiteral("ÇAY"));
    EXPECT_EQ(s->aTarih1->Date(), Gun("2024-01-01"));
    EXPECT_EQ(s->aTarih2->Date(), Gun("2024-12-31"));
    // ÇAY has the purchase A-1 and the sale S-1 in the period, so two rows follow the opening one.
    ASSERT_EQ(s->Satirlar().size(), 3u); // the carried-forward row, then the two documents
    EXPECT_TRUE(s->Satirlar()[0].Devir);
}

} // namespace
