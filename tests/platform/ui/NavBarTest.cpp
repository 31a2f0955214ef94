#include "platform/ui/NavBar.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct KomutListesi {
    std::unique_ptr<TdxNavBar> nb = std::make_unique<TdxNavBar>();
    QAction *yeni, *kaydet, *sil;
    TdxNavBarGroup *islemler, *diger;
    TdxNavBarItem* notlar;
    std::map<QString, int> calisan;

    QAction* komut(const QString& baslik, const QString& kisayol) {
        auto* a = new QAction(baslik, nb.get());
        a->setShortcut(QKeySequence(kisayol));
        QObject::connect(a, &QAction::triggered, [this, baslik] { ++calisan[baslik]; });
        return a;
    }

    KomutListesi() {
        yeni = komut(QStringLiteral("Yeni"), QStringLiteral("F1"));
        kaydet = komut(QStringLiteral("Kaydet"), QStringLiteral("F2"));
        sil = komut(QStringLiteral("Sil"), QStringLiteral("F3"));
        nb->BeginUpdate();
        islemler = nb->AddGroup(QStringLiteral("Islemler"), QStringLiteral("İşlemler"));
        for (QAction* a : {yeni, kaydet, sil})
            islemler->CreateLink(nb->AddItem(a));
        diger = nb->AddGroup(QStringLiteral("Diger"), QStringLiteral("Diğer"));
        notlar = nb->AddItem(QStringLiteral("Notlar"));
        notlar->OnClick = [this](TdxNavBarItem*) { ++calisan[QStringLiteral("Notlar")]; };
        diger->CreateLink(notlar);
        nb->EndUpdate();
        nb->resize(220, 300);
        nb->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(nb.get()));
        nb->setFocus();
    }
    void tikla(const QRect& r) { QTest::mouseClick(nb->viewport(), Qt::LeftButton, {}, r.center()); }
    void tus(int key) { QTest::keyClick(nb.get(), Qt::Key(key)); }
};

TEST(NavBar, BagliKomutlarTiklanirVeDurumlariniIzler) {
    KomutListesi k;
    EXPECT_EQ(k.islemler->Link(1)->Caption(), QStringLiteral("Kaydet"));
    EXPECT_EQ(k.islemler->Link(1)->ShortCutText(), QStringLiteral("F2"));
    k.tikla(k.nb->LinkRect(k.islemler, 1));
    EXPECT_EQ(k.calisan["Kaydet"], 1);

    // A disabled command is shown but does nothing; a hidden one leaves its row.
    k.sil->setEnabled(false);
    k.tikla(k.nb->LinkRect(k.islemler, 2));
    EXPECT_EQ(k.calisan["Sil"], 0);
    const QRect notlarYeri = k.nb->LinkRect(k.diger, 0);
    k.kaydet->setVisible(false);
    EXPECT_TRUE(k.nb->LinkRect(k.islemler, 1).isNull());
    EXPECT_EQ(k.nb->LinkRect(k.islemler, 2).top(), k.nb->LinkRect(k.islemler, 0).bottom() + 1);
    EXPECT_LT(k.nb->LinkRect(k.diger, 0).top(), notlarYeri.top());

    // An item of its own runs its OnClick; the bar's OnLinkClick follows every choice.
    TdxNavBarItem* secilen = nullptr;
    k.nb->OnLinkClick = [&](TdxNavBarItem* i) { secilen = i; };
    k.tikla(k.nb->LinkRect(k.diger, 0));
    EXPECT_EQ(k.calisan["Notlar"], 1);
    EXPECT_EQ(secilen, k.notlar);
}

TEST(NavBar, GruplarAcilipKapanirKlavyeIleGezilir) {
    KomutListesi k;
    k.tikla(k.nb->GroupHeaderRect(k.islemler));
    EXPECT_FALSE(k.islemler->Expanded());
    EXPECT_TRUE(k.nb->LinkRect(k.islemler, 0).isNull());
    EXPECT_EQ(k.nb->GroupHeaderRect(k.diger).top(), k.nb->GroupHeaderRect(k.islemler).bottom() + 5);
    k.tikla(k.nb->GroupHeaderRect(k.islemler));
    EXPECT_TRUE(k.islemler->Expanded());

    // A group that may not close stays open.
    k.diger->SetShowExpandButton(false);
    k.tikla(k.nb->GroupHeaderRect(k.diger));
    EXPECT_TRUE(k.diger->Expanded());

    // The click left the focus on the last header. Home goes to the first; Down walks headers and
    // links; Enter chooses; Left goes to the header, then closes it.
    EXPECT_EQ(k.nb->FocusedGroup(), k.diger);
    k.tus(Qt::Key_Home);
    EXPECT_EQ(k.nb->FocusedGroup(), k.islemler);
    k.tus(Qt::Key_Down);
    k.tus(Qt::Key_Down);
    EXPECT_EQ(k.nb->FocusedItem(), k.islemler->Link(1));
    k.tus(Qt::Key_Return);
    EXPECT_EQ(k.calisan["Kaydet"], 1);
    k.tus(Qt::Key_Left);
    EXPECT_EQ(k.nb->FocusedGroup(), k.islemler);
    k.tus(Qt::Key_Left);
    EXPECT_FALSE(k.islemler->Expanded());
    k.tus(Qt::Key_Down);
    EXPECT_EQ(k.nb->FocusedGroup(), k.diger);
    k.tus(Qt::Key_Up);
    k.tus(Qt::Key_Right);
    EXPECT_TRUE(k.islemler->Expanded());
    k.tus(Qt::Key_End);
    k.tus(Qt::Key_Space);
    EXPECT_EQ(k.calisan["Notlar"], 1);
}

TEST(NavBar, TemizlenipYenidenDoldurulur) {
    // As a screen's commands are rebuilt: everything cleared, then groups looked up or made.
    KomutListesi k;
    k.nb->BeginUpdate();
    k.nb->ClearItems();
    k.nb->ClearGroups();
    EXPECT_EQ(k.nb->FindGroup(QStringLiteral("Islemler")), nullptr);
    TdxNavBarGroup* g = k.nb->AddGroup(QStringLiteral("Islemler"), QStringLiteral("İşlemler"));
    g->CreateLink(k.nb->AddItem(k.yeni));
    EXPECT_EQ(k.nb->FindGroup(QStringLiteral("Islemler")), g);
    k.nb->EndUpdate();
    EXPECT_EQ(k.nb->Items().size(), 1);
    EXPECT_EQ(g->LinkCount(), 1);
    k.tikla(k.nb->LinkRect(g, 0));
    EXPECT_EQ(k.calisan["Yeni"], 1);

    // An item whose action is deleted disappears instead of running a dead command.
    delete k.yeni;
    EXPECT_TRUE(k.nb->LinkRect(g, 0).isNull());
}

} // namespace
