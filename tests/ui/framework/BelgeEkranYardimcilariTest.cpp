// The shared routines on a screen's command component, the grid's row numbers in display order
// and the quick-list limit hint.
#include "ui/framework/BelgeEkranYardimcilari.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/LayoutControl.h"
#include "tests/ui/framework/KitOrtami.h"
#include "ui/framework/MurvaFrames.h"

using namespace BelgeEkranYardimcilari;

namespace {

// Calls the shared screen routines with a bare command component, then checks the row-number texts
// on a real grid view and the quick-list hint on a real layout item. The fixture adds nothing to
// the kit's own; each test makes its objects on the stack, while the settings the hint reads lie
// in the kit's shared table.
class BelgeEkranYardimcilariTest : public KitTest::TKitTesti {};

TEST_F(BelgeEkranYardimcilariTest, KomutBileseniUzerindenKontroller) {
    KitTest::TMesajlar m;
    QWidget ekran;
    TFrameKontrol k(&ekran);
    k.IslemID = -1;
    EXPECT_FALSE(YazdirmaKontrol(&k));
    EXPECT_FALSE(SilmeKontrol(&k));
    k.IslemID = 7;
    EXPECT_TRUE(YazdirmaKontrol(&k));
    EXPECT_TRUE(SilmeKontrol(&k));
    EXPECT_FALSE(YazdirmaKontrol(nullptr));
    // Three refusals, three messages: printing and deleting with IslemID -1, then the null
    // component. The two calls with IslemID 7 add none.
    EXPECT_EQ(m.Mesajlar.size(), 3);
    EXPECT_FALSE(DegisiklikKayitsizUyari()); // no active screen: nothing changed
    EXPECT_TRUE(EskiKayitDegisiyorUyari());
}

TEST_F(BelgeEkranYardimcilariTest, SatirNoGorunumSirasinda) {
    TcxGridTableView v;
    auto* c = v.CreateColumn(QStringLiteral("A"));
    v.SetRecordCount(3);
    for (int i = 0; i < 3; ++i)
        v.SetValue(i, 0, i);
    // Descending order shows record 2 on top and record 0 last, so record and row differ: record 0
    // must read "3." and record 2 "1.".
    c->SetSortOrder(soDescending);
    QString s;
    SatirNoGetir(c, 0, s);
    EXPECT_EQ(s, QStringLiteral("3."));
    SatirNoGetir(c, 2, s);
    EXPECT_EQ(s, QStringLiteral("1."));
    // SatirNoMetni numbers the index it is given: 4 gives "5." although the view has three
    // records.
    SatirNoMetni(c, 4, s);
    EXPECT_EQ(s, QStringLiteral("5."));
}

TEST_F(BelgeEkranYardimcilariTest, KayitSiniriIpucu) {
    TdxLayoutControl lc;
    auto* oge = lc.Items()->CreateItem(QStringLiteral("x"), nullptr);
    KitTest::Ayarlar().Degerler.insert(QStringLiteral("LISTEMAKSIMUMKAYIT"), 250);
    KayitSiniriIpucu(oge);
    EXPECT_TRUE(oge->Visible());
    EXPECT_EQ(oge->Caption(),
              QStringLiteral("Kayıtların En Fazla 250 Adedi Görüntülenmetedir Tümünü Görmek İçin "
                             "Buraya Tıklayınız"));
    // The same item is used again, so the second call has to undo the first: hidden, with its
    // caption emptied.
    KitTest::Ayarlar().Degerler.clear();
    KayitSiniriIpucu(oge);
    EXPECT_FALSE(oge->Visible());
    EXPECT_TRUE(oge->Caption().isEmpty());
}

} // namespace
