#include "platform/ui/TileControl.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Two groups: a large tile and three regular ones in rows of two cells, four small tiles beside.
struct Kutular {
    std::unique_ptr<TdxTileControl> t = std::make_unique<TdxTileControl>();
    TdxTileControlItem *satis, *cari, *stok, *kasa, *ozet;
    std::vector<TdxTileControlItem*> kucukler;
    QStringList secilen;

    Kutular() {
        t->SetItemSize(100, 10);
        TdxTileControlGroup* g = t->CreateGroup(QStringLiteral("Kolay Menü"));
        g->SetColumnCount(2);
        satis = g->CreateItem(QStringLiteral("tlSatis"), QStringLiteral("Satış Faturası"),
                              TdxTileItemSize::Large);
        cari = g->CreateItem(QStringLiteral("tlCari"), QStringLiteral("Cari Hesaplar"));
        stok = g->CreateItem(QStringLiteral("tlStok"), QStringLiteral("Stoklar"));
        kasa = g->CreateItem(QStringLiteral("tlKasa"), QStringLiteral("Kasa"));
        TdxTileControlGroup* r = t->CreateGroup(QStringLiteral("Raporlar"));
        r->SetColumnCount(2);
        ozet = r->CreateItem(QStringLiteral("tlOzet"), QStringLiteral("Özet Rapor"));
        for (int i = 0; i < 4; ++i)
            kucukler.push_back(r->CreateItem(QStringLiteral("tlK%1").arg(i), QStringLiteral("K%1").arg(i),
                                             TdxTileItemSize::Small));
        t->OnItemClick = [this](TdxTileControlItem* i) { secilen << i->objectName(); };
        t->resize(700, 420);
        t->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(t.get()));
        t->setFocus();
    }
    void tus(int key) { QTest::keyClick(t.get(), Qt::Key(key)); }
};

TEST(TileControl, YerlesimBuyukKucukVeGruplar) {
    Kutular k;
    const QRect satis = k.t->ItemRect(k.satis);
    EXPECT_EQ(satis.width(), 2 * 100 + 10);
    EXPECT_EQ(satis.height(), 100);
    EXPECT_EQ(k.t->ItemRect(k.cari).top(), satis.bottom() + 1 + 10);
    EXPECT_EQ(k.t->ItemRect(k.cari).left(), satis.left());
    EXPECT_EQ(k.t->ItemRect(k.stok).left(), k.t->ItemRect(k.cari).right() + 1 + 10);
    EXPECT_EQ(k.t->ItemRect(k.kasa).left(), satis.left());
    // The second group stands to the right; four small tiles share the cell after "Özet Rapor".
    EXPECT_GT(k.t->ItemRect(k.ozet).left(), satis.right() + 10);
    QRect hucre;
    for (auto* s : k.kucukler) {
        EXPECT_LT(k.t->ItemRect(s).width(), 50);
        hucre |= k.t->ItemRect(s);
    }
    EXPECT_EQ(hucre.top(), k.t->ItemRect(k.ozet).top());
    EXPECT_EQ(hucre.left(), k.t->ItemRect(k.ozet).right() + 1 + 10);
    EXPECT_LE(hucre.width(), 100);
    // A hidden tile gives its cell to the next one.
    k.cari->SetVisible(false);
    EXPECT_TRUE(k.t->ItemRect(k.cari).isNull());
    EXPECT_EQ(k.t->ItemRect(k.stok).left(), satis.left());
}

TEST(TileControl, FareVeKlavyeIleSecilir) {
    Kutular k;
    int kendi = 0;
    k.stok->OnClick = [&](TdxTileControlItem*) { ++kendi; };
    QTest::mouseClick(k.t->viewport(), Qt::LeftButton, {}, k.t->ItemRect(k.stok).center());
    EXPECT_EQ(kendi, 1);
    EXPECT_EQ(k.secilen, QStringList{QStringLiteral("tlStok")});
    EXPECT_EQ(k.t->FocusedItem(), k.stok);

    // Arrows go to the nearest tile that way: up to the large tile, down and left to the others.
    k.tus(Qt::Key_Up);
    EXPECT_EQ(k.t->FocusedItem(), k.satis);
    k.tus(Qt::Key_Down);
    k.tus(Qt::Key_Left);
    EXPECT_EQ(k.t->FocusedItem(), k.cari);
    k.tus(Qt::Key_Down);
    EXPECT_EQ(k.t->FocusedItem(), k.kasa);
    k.tus(Qt::Key_Down); // nothing below: stays
    EXPECT_EQ(k.t->FocusedItem(), k.kasa);
    k.tus(Qt::Key_Return);
    EXPECT_EQ(k.secilen.last(), QStringLiteral("tlKasa"));
    k.tus(Qt::Key_Right);
    k.tus(Qt::Key_Right);
    EXPECT_EQ(k.t->FocusedItem()->Group()->Caption(), QStringLiteral("Raporlar"));

    // A disabled tile is not chosen, by mouse or key.
    k.ozet->SetEnabled(false);
    k.secilen.clear();
    QTest::mouseClick(k.t->viewport(), Qt::LeftButton, {}, k.t->ItemRect(k.ozet).center());
    k.t->SetFocusedItem(k.ozet);
    k.tus(Qt::Key_Space);
    EXPECT_TRUE(k.secilen.isEmpty());
    // A press on one tile and a release on another chooses nothing.
    QTest::mousePress(k.t->viewport(), Qt::LeftButton, {}, k.t->ItemRect(k.stok).center());
    QTest::mouseRelease(k.t->viewport(), Qt::LeftButton, {}, k.t->ItemRect(k.kasa).center());
    EXPECT_TRUE(k.secilen.isEmpty());
}

} // namespace
