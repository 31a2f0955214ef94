// The lookup with a grid view as its drop-down, over a self-filling memory table, offscreen.
#include "ui/framework/VxLookupGrid.h"
#include "platform/data/MemData.h"
#include "platform/ui/GridTableView.h"
#include "tests/ui/framework/VxLookupTestDestegi.h"

#include <gtest/gtest.h>

using namespace MurvaExpress;
using namespace VxTest;

namespace {

struct LookupGridTest : ::testing::Test {
    TvxMemData iller;
    int dolum = 0;
    TcxGridDBTableView* view = new TcxGridDBTableView;
    void SetUp() override {
        iller.FieldDefs().Add("KOD", ftInteger);
        iller.FieldDefs().Add("ADI", ftString, 40);
        iller.FieldDefs().Add("TUTAR", ftCurrency);
        iller.OnDoldur = [this](TvxMemData* t) {
            ++dolum;
            if (!t->Active()) t->CreateDataSet();
            t->EmptyTable();
            t->AppendRecord({6, u"Ankara"_qs, Currency::fromRaw(12345000)});
            t->AppendRecord({34, u"İstanbul"_qs, Currency(99)});
            t->AppendRecord({35, u"İzmir"_qs, Currency(7)});
            t->AppendRecord({26, u"Eskişehir"_qs, Currency(12)});
        };
        view->SetDataSet(&iller);
    }
    void TearDown() override { delete view; }
    TvxLookupGrid* Kur(TForm& f) {
        auto* e = f.Ekle(new TvxLookupGrid);
        e->Properties()->Bagla(view, u"KOD"_qs, nullptr);
        return e;
    }
    void Bagla(TvxLookupGrid* e) {
        if (view->ColumnCount() == 0) view->CreateAllColumns();
        e->Properties()->Bagla(view, u"KOD"_qs, view->ColumnByFieldName(u"ADI"_qs));
    }
};

} // namespace

TEST_F(LookupGridTest, DoldururDaraltirVeSecer) {
    TForm f;
    auto* e = Kur(f);
    f.Goster();
    EXPECT_EQ(dolum, 0); // nothing read before the list is needed
    e->SetEditValue(Variant(6));
    EXPECT_EQ(dolum, 0); // a value fills nothing
    e->SetEditValue(Variant::null());
    EXPECT_EQ(dolum, 1); // Null fills the empty list
    Odakla(e);
    Tus(Qt::Key_F4);
    ASSERT_TRUE(e->DroppedDown());
    EXPECT_EQ(dolum, 1);
    Bagla(e);
    e->CloseUp(false);
    Tus(Qt::Key_F4);
    EXPECT_EQ(dolum, 1); // filled once
    e->CloseUp(false);

    // Typing narrows the view to the records holding the text in any column.
    Yaz(u"iz"_qs);
    ASSERT_TRUE(e->DroppedDown());
    EXPECT_EQ(view->FilteredRecordCount(), 1);
    EXPECT_EQ(view->DisplayText(view->FilteredRecordIndex(0), 1), u"İzmir"_qs);
    // A typed amount finds its money form.
    e->SelectAll();
    Yaz(u"1234,5"_qs);
    ASSERT_EQ(view->FilteredRecordCount(), 1);
    EXPECT_EQ(view->Value(view->FilteredRecordIndex(0), 0).toInt(), 6);
    // An exact name chosen with Enter posts its key.
    e->SelectAll();
    Yaz(u"eskişehir"_qs);
    EXPECT_EQ(view->FilteredRecordCount(), 1);
    Tus(Qt::Key_Return);
    EXPECT_FALSE(e->DroppedDown());
    Tus(Qt::Key_Return);
    EXPECT_EQ(e->EditValue().toInt(), 26);
    EXPECT_EQ(e->EditText(), u"Eskişehir"_qs);
    // Opening again shows every record with the chosen one focused.
    Odakla(e);
    Tus(Qt::Key_F4);
    EXPECT_EQ(view->FilteredRecordCount(), 4);
    EXPECT_EQ(view->FocusedRecordIndex(), 3);
    e->CloseUp(false);

    iller.DoldurmaTipi = mtdtHerZamanDoldur;
    Tus(Qt::Key_F4);
    EXPECT_EQ(dolum, 2); // refilled before every drop-down
    e->CloseUp(false);
}

TEST_F(LookupGridTest, EslesmeyenMetinReddedilirVeyaEklenir) {
    TForm f;
    iller.Doldur();
    auto* e = Kur(f);
    Bagla(e);
    f.Goster();
    TcxCustomEdit::ShowValidationError() = nullptr;
    Odakla(e);
    Yaz(u"Bursa"_qs);
    Tus(Qt::Key_Escape); // closes the list only
    Tus(Qt::Key_Return);
    EXPECT_TRUE(e->HasValidationError());
    EXPECT_EQ(e->ValidationErrorText(), u"\"Bursa\" değeri geçersizdir"_qs);
    EXPECT_TRUE(e->EditValue().isNull());

    e->Properties()->OnYeniOgeEkle = [&](TcxCustomEdit*, Variant& metin, bool& eklendi) {
        iller.AppendRecord({16, metin.toString(), Currency()});
        eklendi = true;
    };
    Tus(Qt::Key_Return);
    EXPECT_FALSE(e->HasValidationError());
    EXPECT_EQ(e->EditValue().toInt(), 16);

    // An empty text posts Null.
    Odakla(e);
    e->SelectAll();
    Tus(Qt::Key_Delete);
    Tus(Qt::Key_Return);
    EXPECT_TRUE(e->EditValue().isNull());
}

TEST_F(LookupGridTest, MetinAramasiVeListeStili) {
    TvxLookupGridProperties p;
    iller.Doldur();
    view->CreateAllColumns();
    p.Bagla(view, u"KOD"_qs, view->ColumnByFieldName(u"ADI"_qs));
    EXPECT_EQ(p.AnahtarSutunNo(), 0);
    EXPECT_EQ(p.KayitBul(Variant(35), true), 2);
    EXPECT_EQ(p.KayitBul(Variant(u"İzmir"_qs), false), 2);
    EXPECT_EQ(p.KayitBul(Variant(u"izmir"_qs), false), -1); // exact
    EXPECT_EQ(p.FindByTextTR(u"izmir"_qs), 2);              // Turkish upper case, any column
    EXPECT_EQ(p.FindByTextTR(u"34"_qs), 1);
    EXPECT_EQ(p.FindByTextTR(u"yok"_qs), 0); // the first shown record stays
    EXPECT_FALSE(p.IncrementalFiltering);
    p.SetDropdownListStyle(lsFixedList);
    EXPECT_TRUE(p.IncrementalFiltering);
    EXPECT_EQ(p.FindByTextTR(u"Esk"_qs), 3); // the platform's own search of a fixed list
}
