/*
 * Drives a ribbon and its backstage menu with simulated clicks and keys, then checks the widgets,
 * the actions and the stored layout text. The tests start from SeritliPencere, a shown window
 * whose actions count their triggers in calisan, so a command that ran can be told from a press
 * that was ignored. The fixture builds the same tabs, groups and commands each time, which lets
 * layout text saved in one window be loaded into another. The layout tests compare whole saved
 * texts and then look at the objects behind them. Results that arrive through the event loop are
 * polled with qWaitFor rather than read at once.
 */
#include "platform/ui/Ribbon.h"
#include "platform/ui/Backstage.h"
#include "platform/ui/RibbonButton.h"
#include "tests/support/Odak.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window with a ribbon of two tabs, as a screen would build it.
struct SeritliPencere {
    // The actions, the ribbon and the drop-down menu are created with this widget as their parent,
    // so they go when it goes; the raw pointers below only reach them and own nothing.
    std::unique_ptr<QWidget> w = std::make_unique<QWidget>();
    TdxRibbon* r = nullptr;
    TdxRibbonTab *giris = nullptr, *araclar = nullptr;
    QAction *kaydet, *sil, *yazdir, *bul, *modul, *liste, *kilit, *hesap, *favori;
    QMenu* menu = nullptr;
    QComboBox* yil = nullptr;
    // Counts runs by the action's object name. Reading with [] adds a missing key as 0, so a
    // command that never ran compares equal to 0, and so would a misspelt name.
    std::map<QString, int> calisan;

    // The object name does two jobs: it is the key in calisan and the name by which layout text
    // refers to the command, as in "oge actKaydet buyuk". The lambda keeps the fixture's address,
    // so a SeritliPencere has to stay where it was built for as long as its actions can fire.
    QAction* komut(const char* ad, const QString& baslik, const QString& kisayol = QString()) {
        auto* a = new QAction(baslik, w.get());
        a->setObjectName(QString::fromLatin1(ad));
        if (!kisayol.isEmpty()) a->setShortcut(QKeySequence(kisayol));
        QObject::connect(a, &QAction::triggered, [this, a] { ++calisan[a->objectName()]; });
        return a;
    }

    SeritliPencere() {
        auto* dikey = new QVBoxLayout(w.get());
        r = new TdxRibbon(w.get());
        dikey->addWidget(r);
        auto* alan = new QLabel(QStringLiteral("çalışma alanı"), w.get());
        // A QLabel takes no focus by default. With this policy it can hold the focus at the end of
        // the constructor, so key presses start in the work area and not in the ribbon.
        alan->setFocusPolicy(Qt::StrongFocus);
        dikey->addWidget(alan, 1);

        kaydet = komut("actKaydet", QStringLiteral("Kaydet"), QStringLiteral("F2"));
        kaydet->setStatusTip(QStringLiteral("Ekrandaki bilgileri kaydeder"));
        sil = komut("actSil", QStringLiteral("Sil"), QStringLiteral("F3"));
        yazdir = komut("actYazdir", QStringLiteral("Yazdır / Gönder"), QStringLiteral("F4"));
        bul = komut("actBul", QStringLiteral("Bul"), QStringLiteral("F5"));
        modul = komut("btnModul_Cari", QStringLiteral("Cari"));
        liste = komut("actCari_Liste", QStringLiteral("Cari Hesap &Listesi"), QStringLiteral("Ctrl+L"));
        kilit = komut("actKilit", QStringLiteral("Tarih Kilidi"));
        hesap = komut("actGenel_HesapMakinesi", QStringLiteral("Hesap Makinesi"), QStringLiteral("Ctrl+K"));
        favori = komut("actGenel_Ajanda", QStringLiteral("Ajanda"));

        giris = r->AddTab(QStringLiteral("tabGiris"), QStringLiteral("GİRİŞ"));
        TdxRibbonGroup* islemler = giris->AddGroup(QStringLiteral("grpIslemler"), QStringLiteral("İşlemler"));
        islemler->AddLargeButton(kaydet);
        islemler->AddSmallButton(sil);
        islemler->AddSmallButton(yazdir);
        islemler->AddSmallButton(bul);
        // The command liste sits only in a sub-menu of this menu and has no button of its own.
        // That makes Ctrl+L a test of whether the ribbon finds shortcuts below the first menu
        // level.
        menu = new QMenu(w.get());
        menu->addSection(QStringLiteral("CARİ HESAP İŞLEMLERİ"));
        menu->addMenu(QStringLiteral("Cari İşlem Listeleri"))->addAction(liste);
        TdxRibbonGroup* moduller = giris->AddGroup(QStringLiteral("grpModuller"), QStringLiteral("Modüller"));
        moduller->AddDropDown(modul, menu);
        moduller->AddCheckButton(kilit);
        yil = moduller->AddCombo(QStringLiteral("aCalismaYili"), QStringLiteral("Yıl"));
        yil->addItems({QStringLiteral("2024"), QStringLiteral("2023")});

        araclar = r->AddTab(QStringLiteral("tabAraclar"), QStringLiteral("ARAÇLAR"));
        araclar->AddGroup(QStringLiteral("grpAraclar"), QStringLiteral("Araçlar"))->AddLargeButton(hesap);
        TdxRibbonGroup* sik =
            araclar->AddGroup(QStringLiteral("grpSik"), QStringLiteral("Sık Kullanılanlar"));
        // Marks the one group whose items the user may change. Loading a layout that puts an item
        // into another group, such as grpAraclar, is expected to fail.
        sik->SetUserCustomizable(true);
        // This action is in no group at the start. Registering it makes it known to the ribbon, so
        // that layout text can name it and the user's group can receive it later.
        r->RegisterAction(favori);

        w->resize(900, 400);
        w->show();
        w->activateWindow();
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor. The wait matters since the tests click at positions that exist
        // only once the window is laid out.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        alan->setFocus();
    }

    // Tabs are hit by position within the one row widget, not as widgets of their own. The tab
    // must be visible: for a hidden one TabRect is null and its centre points at no tab.
    void sekmeyeTikla(TdxRibbonTab* t) {
        QTest::mouseClick(r->TabRow(), Qt::LeftButton, {}, r->TabRect(t).center());
    }
    // Searches the tabs in their present order and returns the first button found, or null if the
    // action has none. An action can have two buttons: once kaydet is also in grpSik, this still
    // gives the one in grpIslemler while GİRİŞ stands first. Use ButtonOf on the group to reach
    // the other.
    QToolButton* dugme(QAction* a) const {
        for (TdxRibbonTab* t : r->Tabs())
            for (TdxRibbonGroup* g : t->Groups())
                if (QToolButton* b = g->ButtonOf(a)) return b;
        return nullptr;
    }
    void dugmeyeTikla(QAction* a) { QTest::mouseClick(dugme(a), Qt::LeftButton); }
    // Sends the key to the widget that has the focus, as a keyboard would, and falls back to the
    // window when odaktaki() gives nothing. The target is looked up per key because a key may move
    // the focus.
    void tus(int key, Qt::KeyboardModifiers mod = {}) {
        QTest::keyClick(TestSupport::odaktaki() ? QApplication::focusWidget() : w.get(), Qt::Key(key), mod);
    }
};

TEST(Ribbon, IkiSekmeGosterirKapanirVeEskiHalineDoner) {
    SeritliPencere p;
    p.sil->setEnabled(false); // no right to delete: stays off whatever the ribbon does

    EXPECT_EQ(p.r->ActiveTab(), p.giris);
    EXPECT_TRUE(p.dugme(p.kaydet)->isVisible());
    p.sekmeyeTikla(p.araclar);
    EXPECT_EQ(p.r->ActiveTab(), p.araclar);
    EXPECT_TRUE(p.dugme(p.hesap)->isVisible());
    EXPECT_FALSE(p.dugme(p.kaydet)->isVisible());
    p.dugmeyeTikla(p.hesap);
    EXPECT_EQ(p.calisan["actGenel_HesapMakinesi"], 1);

    // While a command runs the whole ribbon is off: no tab change, no button, no shortcut.
    p.r->setEnabled(false);
    p.sekmeyeTikla(p.giris);
    EXPECT_EQ(p.r->ActiveTab(), p.araclar);
    p.dugmeyeTikla(p.hesap);
    p.tus(Qt::Key_F2);
    p.tus(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(p.calisan["actGenel_HesapMakinesi"], 1);
    EXPECT_EQ(p.calisan["actKaydet"], 0);

    // Turning the ribbon back on must not turn on what was off for its own reason: sil was
    // disabled on its action before the ribbon was, so its button stays off while kaydet's
    // returns.
    p.r->setEnabled(true);
    EXPECT_FALSE(p.dugme(p.sil)->isEnabled());
    EXPECT_TRUE(p.dugme(p.kaydet)->isEnabled());
    p.tus(Qt::Key_F2); // its page is not showing: the shortcut still works
    EXPECT_EQ(p.calisan["actKaydet"], 1);
    p.tus(Qt::Key_F3);
    EXPECT_EQ(p.calisan["actSil"], 0);
    p.tus(Qt::Key_L, Qt::ControlModifier); // an entry of a sub-menu of a drop-down
    EXPECT_EQ(p.calisan["actCari_Liste"], 1);
    p.sekmeyeTikla(p.giris);
    EXPECT_EQ(p.r->ActiveTab(), p.giris);
    p.dugmeyeTikla(p.kaydet);
    // One run came from F2 while the other tab was showing and one from this click. The F2 pressed
    // while the ribbon was disabled added nothing.
    EXPECT_EQ(p.calisan["actKaydet"], 2);
}

TEST(Ribbon, SekmeDegisimiReddedilirVeGizliSekmeSecilemez) {
    SeritliPencere p;
    bool izin = false;
    TdxRibbonTab* sorulan = nullptr;
    // The hook reads izin when it is called, so changing the variable later changes the answer
    // without setting a new hook. Recording the tab shows that the hook is asked about the tab to
    // be opened, not the one being left.
    p.r->OnTabChanging = [&](TdxRibbonTab* t, bool& allow) {
        sorulan = t;
        allow = izin;
    };
    // Counts changes that took place: the refused click leaves it at 0 and the allowed one brings
    // it to 1.
    QSignalSpy degisti(p.r, &TdxRibbon::ActiveTabChanged);
    p.sekmeyeTikla(p.araclar);
    EXPECT_EQ(sorulan, p.araclar);
    EXPECT_EQ(p.r->ActiveTab(), p.giris);
    EXPECT_EQ(degisti.count(), 0);
    izin = true;
    p.sekmeyeTikla(p.araclar);
    EXPECT_EQ(p.r->ActiveTab(), p.araclar);
    EXPECT_EQ(degisti.count(), 1);

    // Hiding the showing tab shows the first visible one; a hidden tab cannot be chosen.
    const QRect araclarYeri = p.r->TabRect(p.araclar);
    p.araclar->SetTabVisible(false);
    EXPECT_EQ(p.r->ActiveTab(), p.giris);
    EXPECT_TRUE(p.r->TabRect(p.araclar).isNull());
    EXPECT_FALSE(p.r->SetActiveTab(p.araclar));
    // Uses the place remembered from before the tab was hidden, since TabRect now gives a null
    // rectangle. The click lands where the tab used to be and must not bring it back.
    QTest::mouseClick(p.r->TabRow(), Qt::LeftButton, {}, araclarYeri.center());
    EXPECT_EQ(p.r->ActiveTab(), p.giris);
}

TEST(Ribbon, BuyukKucukAcilirVeIsaretliDugmeler) {
    SeritliPencere p;
    QToolButton* buyuk = p.dugme(p.kaydet);
    QToolButton* s1 = p.dugme(p.sil);
    QToolButton* s2 = p.dugme(p.yazdir);
    QToolButton* s3 = p.dugme(p.bul);
    EXPECT_GT(buyuk->height(), 2 * s1->height());
    // Three small buttons stack in one column beside the large one.
    EXPECT_EQ(s1->x(), s2->x());
    EXPECT_EQ(s2->x(), s3->x());
    EXPECT_LT(s1->y(), s2->y());
    EXPECT_LT(s2->y(), s3->y());
    // QRect::right() is x + width - 1. A large button at x 10 and 50 wide ends at 59, so a small
    // one starting at 60 stands right beside it and passes.
    EXPECT_GE(s1->x(), buyuk->geometry().right());
    // The tip shows the caption, the shortcut and the hint.
    EXPECT_TRUE(buyuk->toolTip().contains(QStringLiteral("Kaydet")));
    EXPECT_TRUE(buyuk->toolTip().contains(QStringLiteral("F2")));
    EXPECT_TRUE(buyuk->toolTip().contains(QStringLiteral("Ekrandaki bilgileri kaydeder")));

    QToolButton* acilir = p.dugme(p.modul);
    ASSERT_EQ(acilir->defaultAction(), p.modul);
    EXPECT_EQ(p.modul->menu<QMenu*>(), p.menu);
    // With InstantPopup a press opens the menu and does not trigger the button's own action. The
    // mode is checked instead of clicking, because showing the menu would hold the test until the
    // menu closed.
    EXPECT_EQ(acilir->popupMode(), QToolButton::InstantPopup);

    // A check button toggles its action; the action's state shows on the button.
    QToolButton* kilit = p.dugme(p.kilit);
    // The fixture creates this as a plain action, so being checkable comes from AddCheckButton.
    EXPECT_TRUE(p.kilit->isCheckable());
    QTest::mouseClick(kilit, Qt::LeftButton);
    EXPECT_TRUE(p.kilit->isChecked());
    EXPECT_TRUE(kilit->isChecked());
    p.kilit->setChecked(false);
    EXPECT_FALSE(kilit->isChecked());

    // A hidden action leaves no gap: the next small button moves up.
    const int y2 = s2->y();
    p.sil->setVisible(false);
    EXPECT_FALSE(s1->isVisible());
    // The button hides at once, but a layout moves its neighbours only when events are processed,
    // so the new position is polled. The change of style below is awaited for the same reason.
    EXPECT_TRUE(QTest::qWaitFor([&] { return s2->y() < y2; }));

    // The tablet style lays every item in one row of small buttons.
    p.r->SetStyle(TdxRibbonStyle::rs2016Tablet);
    EXPECT_TRUE(QTest::qWaitFor([&] { return buyuk->height() == s2->height(); }));
    EXPECT_EQ(buyuk->y(), s2->y());
}

TEST(Ribbon, BelgeAdiBaslikta) {
    SeritliPencere p;
    p.r->SetApplicationTitle(QStringLiteral("Kavlor Set"));
    p.r->SetDocumentName(QStringLiteral("Çağlar Ticaret Ltd. Şti. (2024)"));
    EXPECT_EQ(p.w->windowTitle(), QStringLiteral("Çağlar Ticaret Ltd. Şti. (2024) - Kavlor Set"));
    bool gosterildi = false;
    // The window title alone would not show that the ribbon displays the name too, so a visible
    // label inside the ribbon with the very same text is looked for.
    for (QLabel* l : p.r->findChildren<QLabel*>())
        gosterildi |= l->isVisible() && l->text() == p.w->windowTitle();
    EXPECT_TRUE(gosterildi);
}

TEST(Ribbon, AltIleTusIpuclari) {
    SeritliPencere p;
    EXPECT_EQ(p.r->KeyTipOf(p.giris), QStringLiteral("G"));
    EXPECT_EQ(p.r->KeyTipOf(p.araclar), QStringLiteral("A"));

    // Alt alone shows the tips over the tabs; a letter picks the tab and shows its items' tips.
    p.tus(Qt::Key_Alt);
    ASSERT_TRUE(p.r->KeyTipsShowing());
    EXPECT_EQ(p.r->KeyTipOf(p.araclar), QStringLiteral("A"));
    p.tus(Qt::Key_A);
    EXPECT_EQ(p.r->ActiveTab(), p.araclar);
    ASSERT_TRUE(p.r->KeyTipsShowing());
    // Item tips can be read only after their tab has been picked, so this has to follow the A key.
    // The ASSERT stops the test if the letter differs, as pressing H would then mean nothing.
    const QString tip = p.r->KeyTipOf(p.hesap);
    ASSERT_EQ(tip, QStringLiteral("H"));
    p.tus(Qt::Key_H);
    EXPECT_FALSE(p.r->KeyTipsShowing());
    // The tips close while the key is handled, but the command may run later from the event loop,
    // so its count is awaited.
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.calisan["actGenel_HesapMakinesi"] == 1; }));

    // Alt+letter goes straight to the tab; Esc steps back to the tabs, then closes the tips.
    p.tus(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(p.r->ActiveTab(), p.giris);
    // An item has a tip only while the items' tips are up, so KeyTipOf(kaydet) tells the two
    // levels apart. After the first Esc it is empty although tips are still showing, which means
    // the tabs' tips are back; the second Esc closes those.
    EXPECT_FALSE(p.r->KeyTipOf(p.kaydet).isEmpty());
    p.tus(Qt::Key_Escape);
    EXPECT_TRUE(p.r->KeyTipsShowing());
    EXPECT_TRUE(p.r->KeyTipOf(p.kaydet).isEmpty());
    p.tus(Qt::Key_Escape);
    EXPECT_FALSE(p.r->KeyTipsShowing());

    // A letter no tab has passes on; a disabled ribbon shows no tips.
    p.tus(Qt::Key_Z, Qt::AltModifier);
    EXPECT_FALSE(p.r->KeyTipsShowing());
    p.r->setEnabled(false);
    p.tus(Qt::Key_Alt);
    EXPECT_FALSE(p.r->KeyTipsShowing());
}

// A letter the window's own controls carry as their mnemonic is theirs, before any tab's tip: Alt+G
// presses the screen's "&Getir" button and Alt+A goes to its "&Ayrıntı" tab; a hidden control does not
// count.
TEST(Ribbon, EkraninKisayolHarfiSeridinOnundedir) {
    SeritliPencere p;
    auto* getir = new QPushButton(QStringLiteral("&Getir"), p.w.get());
    auto* sekmeler = new QTabWidget(p.w.get());
    sekmeler->addTab(new QWidget, QStringLiteral("Genel"));
    sekmeler->addTab(new QWidget, QStringLiteral("&Ayrıntı"));
    auto* gizli = new QPushButton(QStringLiteral("&Bul"), p.w.get());
    p.w->layout()->addWidget(getir);
    p.w->layout()->addWidget(sekmeler);
    // Children added to a window that is already on screen stay hidden until shown, and a hidden
    // control's mnemonic must not count. Without these calls Alt+G and Alt+A would go to the
    // ribbon.
    getir->show();
    sekmeler->show();
    gizli->hide();
    int basildi = 0;
    QObject::connect(getir, &QPushButton::clicked, [&] { ++basildi; });
    QApplication::processEvents();
    p.tus(Qt::Key_G, Qt::AltModifier);
    // A mnemonic presses a push button with a short animation, and clicked comes at its end, so
    // the count has to be awaited. The tab widget switches at once and is checked directly further
    // down.
    EXPECT_TRUE(QTest::qWaitFor([&] { return basildi == 1; }));
    EXPECT_FALSE(p.r->KeyTipsShowing()) << "the Alt of a mnemonic shows no tips";
    EXPECT_EQ(p.r->ActiveTab(), p.giris);
    p.tus(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(sekmeler->currentIndex(), 1);
    EXPECT_FALSE(p.r->KeyTipsShowing());
    EXPECT_EQ(p.r->ActiveTab(), p.giris);
    // Without such a control the ribbon's tab takes the letter.
    delete getir;
    QApplication::processEvents();
    p.tus(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(p.r->ActiveTab(), p.giris);
    // GİRİŞ was the active tab already, so the line above would hold even if nothing happened. The
    // tips showing are the proof that the ribbon took the letter.
    EXPECT_TRUE(p.r->KeyTipsShowing());
}

// ---------------------------------------------------------------------------------------------
// The user's arrangement

void duzenle(SeritliPencere& p) {
    // Makes one edit of each kind the layout text has to carry: tab order, a hidden tab, a group
    // moved to another tab, a hidden group, and user items in both sizes. ARAÇLAR ends up first
    // and is the only visible tab.
    p.r->MoveTab(p.araclar, 0);
    p.giris->SetTabVisible(false);
    // Inserting a group that already belongs to another tab moves it: grpModuller leaves GİRİŞ,
    // which keeps only grpIslemler.
    p.araclar->InsertGroup(0, p.r->FindGroup(QStringLiteral("grpModuller")));
    p.r->FindGroup(QStringLiteral("grpAraclar"))->SetGroupVisible(false);
    TdxRibbonGroup* sik = p.r->FindGroup(QStringLiteral("grpSik"));
    sik->AddLargeButton(p.favori);
    // Adds a second button for kaydet; the first stays in grpIslemler. The action favori has just
    // the one made here.
    sik->AddSmallButton(p.kaydet);
}

TEST(RibbonDuzeni, KaydetYukleAyni) {
    SeritliPencere kaynak;
    const QString ilk = kaynak.r->SaveLayoutToText();
    duzenle(kaynak);
    const QString metin = kaynak.r->SaveLayoutToText();
    EXPECT_NE(metin, ilk);

    SeritliPencere hedef;
    // Starts with old text in it, so the empty check after the load shows that success clears the
    // message and does not merely leave it alone.
    QString hata = QStringLiteral("eski");
    ASSERT_TRUE(hedef.r->LoadLayoutFromText(metin, &hata)) << hata.toStdString();
    EXPECT_TRUE(hata.isEmpty());
    // Equal texts show that nothing was lost between loading and saving. The checks that follow
    // look at the real tabs and groups, since text alone would not show that the edits took
    // effect.
    EXPECT_EQ(hedef.r->SaveLayoutToText(), metin);
    EXPECT_EQ(hedef.r->Tabs().first(), hedef.araclar);
    EXPECT_FALSE(hedef.giris->TabVisible());
    EXPECT_EQ(hedef.r->ActiveTab(), hedef.araclar);
    EXPECT_EQ(hedef.araclar->Groups().first()->objectName(), QStringLiteral("grpModuller"));
    EXPECT_EQ(hedef.giris->Groups().size(), 1);
    // ARAÇLAR is the active tab here, so the group is invisible because of its own setting and not
    // because its page is out of sight.
    EXPECT_FALSE(hedef.r->FindGroup(QStringLiteral("grpAraclar"))->isVisible());
    const QList<QAction*> sik = hedef.r->FindGroup(QStringLiteral("grpSik"))->Actions();
    ASSERT_EQ(sik.size(), 2);
    EXPECT_EQ(sik[0], hedef.favori);
    EXPECT_EQ(sik[1], hedef.kaydet);
    // The moved drop-down still works where it now stands, and so do the user's items.
    hedef.dugmeyeTikla(hedef.favori);
    EXPECT_EQ(hedef.calisan["actGenel_Ajanda"], 1);
    EXPECT_TRUE(hedef.dugme(hedef.modul)->isVisible());

    // The written default comes back too.
    ASSERT_TRUE(hedef.r->LoadLayoutFromText(ilk, &hata)) << hata.toStdString();
    EXPECT_EQ(hedef.r->SaveLayoutToText(), ilk);
    // The default text lists no items for grpSik, and the two loaded before it are gone. Loading
    // therefore replaces the arrangement and does not add to it.
    EXPECT_TRUE(hedef.r->FindGroup(QStringLiteral("grpSik"))->Actions().isEmpty());
}

TEST(RibbonDuzeni, OkunamayanMetinHicbirSeyiDegistirmez) {
    // One unreadable text and a piece of the message it must give. Only a piece is compared, so
    // the rest of the wording may change.
    struct Durum {
        QString metin;
        QString nedeni;
    };
    const QString bas = QStringLiteral("KavlorSeritDuzeni 1\n");
    // Three good lines, header included, that would hide a tab and a group if applied. Put before
    // a bad line, they expose a loader that acts on lines as it reads them. They also fix the
    // numbering: a line appended here is the fourth, which the last case expects to see in its
    // message.
    const QString gecerli = bas + QStringLiteral("sekme tabAraclar gizli\ngrup grpModuller gizli\n");
    const std::vector<Durum> durumlar = {
        {QString(), QStringLiteral("boş")},
        {QStringLiteral("[ana.dxbarmanager1.main]\nx=1\n"), QStringLiteral("ilk satır")},
        {QStringLiteral("KavlorSeritDuzeni 2\nsekme tabGiris gizli\n"), QStringLiteral("2. sürüm")},
        {QStringLiteral("KavlorSeritDuzeni bir\n"), QStringLiteral("sürüm numarası")},
        {gecerli + QStringLiteral("sekme tabYok gorunur\n"),
         QStringLiteral("\"tabYok\" sekmesi bu programda yok")},
        {gecerli + QStringLiteral("grup grpYok gorunur\n"), QStringLiteral("\"grpYok\" grubu")},
        {gecerli + QStringLiteral("sekme tabAraclar gorunur\n"), QStringLiteral("iki kez")},
        {bas + QStringLiteral("grup grpSik gizli\n"), QStringLiteral("sekmeden önce")},
        {gecerli + QStringLiteral("sekme tabGiris belki\n"), QStringLiteral("\"gorunur\" ya da \"gizli\"")},
        {gecerli + QStringLiteral("grup grpAraclar gorunur\noge actKaydet kucuk\n"),
         QStringLiteral("kullanıcı öğe ekleyemez")},
        {gecerli + QStringLiteral("grup grpSik gorunur\noge actYok buyuk\n"),
         QStringLiteral("\"actYok\" komutu")},
        {gecerli + QStringLiteral("grup grpSik gorunur\noge actKaydet orta\n"),
         QStringLiteral("\"buyuk\" ya da")},
        {gecerli + QStringLiteral("sil tabGiris\n"), QStringLiteral("4. satır anlaşılmadı")},
    };
    // The arrangement is edited first so that it differs from the default. A loader that fell back
    // to the default on failure would then be noticed as well.
    SeritliPencere p;
    duzenle(p);
    const QString once = p.r->SaveLayoutToText();
    TdxRibbonTab* aktif = p.r->ActiveTab();
    for (const Durum& d : durumlar) {
        QString hata;
        EXPECT_FALSE(p.r->LoadLayoutFromText(d.metin, &hata)) << d.metin.toStdString();
        EXPECT_TRUE(hata.startsWith(QStringLiteral("Şerit düzeni okunamadı: "))) << hata.toStdString();
        EXPECT_TRUE(hata.contains(d.nedeni)) << hata.toStdString() << " / " << d.nedeni.toStdString();
        EXPECT_EQ(p.r->SaveLayoutToText(), once) << d.metin.toStdString();
        EXPECT_EQ(p.r->ActiveTab(), aktif);
    }
}

// Searches depth first and returns the first exact match, comparing an entry's own text before
// going into its sub-menu; null if there is none. Disabled entries are found too, so the caller
// has to check isEnabled.
QAction* menudeBul(QMenu* m, const QString& metin) {
    for (QAction* a : m->actions()) {
        if (a->text() == metin) return a;
        if (a->menu())
            if (QAction* b = menudeBul(a->menu(), metin)) return b;
    }
    return nullptr;
}

TEST(RibbonDuzeni, KullaniciSagTiklaDuzenler) {
    SeritliPencere p;
    QSignalSpy degisti(p.r, &TdxRibbon::LayoutChanged);
    // Does what a right click on yer and a choice from the menu would do. The menu is built anew
    // per call because its entries depend on the place and on the present arrangement, and the
    // choice is triggered before the menu is deleted on return. A missing entry and a disabled one
    // both give false, so an EXPECT_FALSE accepts either.
    auto sec = [&](QWidget* yer, const QString& metin) {
        std::unique_ptr<QMenu> m(p.r->CreateCustomizeMenu(yer));
        QAction* a = menudeBul(m.get(), metin);
        if (!a || !a->isEnabled()) return false;
        a->trigger();
        return true;
    };
    TdxRibbonGroup* sik = p.r->FindGroup(QStringLiteral("grpSik"));
    const QString ekle = QStringLiteral("\"Sık Kullanılanlar\" grubuna ekle");
    EXPECT_TRUE(sec(p.dugme(p.kaydet), ekle));
    EXPECT_EQ(sik->Actions(), QList<QAction*>{p.kaydet});
    EXPECT_FALSE(sec(p.dugme(p.kaydet), ekle)); // already there
    // The place is the button inside the user's group, not the one dugme() would return: removal
    // is offered for the copy that was clicked.
    EXPECT_TRUE(sec(sik->ButtonOf(p.kaydet), QStringLiteral("\"Sık Kullanılanlar\" grubundan çıkar")));
    EXPECT_TRUE(sik->Actions().isEmpty());
    EXPECT_TRUE(p.kaydet->isVisible()); // the command itself stays where it was
    EXPECT_TRUE(p.dugme(p.kaydet) != nullptr);

    TdxRibbonGroup* moduller = p.r->FindGroup(QStringLiteral("grpModuller"));
    // The group of kaydet is the first on its tab and has nowhere to go on the left, while
    // grpModuller, the second, can move.
    EXPECT_FALSE(sec(p.dugme(p.kaydet), QStringLiteral("Grubu sola taşı")));
    EXPECT_TRUE(sec(p.dugme(p.modul), QStringLiteral("Grubu sola taşı")));
    EXPECT_EQ(p.giris->Groups().first(), moduller);
    EXPECT_TRUE(sec(moduller, QStringLiteral("Grubu gizle")));
    EXPECT_FALSE(moduller->isVisible());
    // A hidden group cannot be right-clicked, so it is brought back through the tab row's menu,
    // which lists it by its caption.
    EXPECT_TRUE(sec(p.r->TabRow(), QStringLiteral("Modüller")));
    EXPECT_TRUE(moduller->isVisible());

    EXPECT_TRUE(sec(p.r->TabRow(), QStringLiteral("Sekmeyi sağa taşı")));
    EXPECT_EQ(p.r->Tabs().last(), p.giris);
    EXPECT_TRUE(sec(p.r->TabRow(), QStringLiteral("ARAÇLAR")));
    EXPECT_FALSE(p.araclar->TabVisible());
    EXPECT_FALSE(sec(p.r->TabRow(), QStringLiteral("GİRİŞ"))); // the last visible tab stays
    // One signal per choice that took effect: item added, item removed, group moved, group hidden,
    // group shown, tab moved, tab hidden. The three refused choices add none.
    EXPECT_EQ(degisti.count(), 7);

    // What the user did is what the stored text holds.
    SeritliPencere yeni;
    ASSERT_TRUE(yeni.r->LoadLayoutFromText(p.r->SaveLayoutToText()));
    EXPECT_EQ(yeni.r->SaveLayoutToText(), p.r->SaveLayoutToText());
}

// ---------------------------------------------------------------------------------------------
// The application menu

TEST(Backstage, UygulamaDugmesiAcarSayfalarVeDugmelerCalisir) {
    SeritliPencere p;
    auto* menu = new TdxRibbonBackstageView(p.w.get());
    TdxRibbonBackstageViewTabSheet* hesap =
        menu->AddTab(QStringLiteral("bstabHesap"), QStringLiteral("Hesap"));
    TdxRibbonBackstageViewTabSheet* yazdir =
        menu->AddTab(QStringLiteral("bstabYazdir"), QStringLiteral("Yazdır / Gönder"));
    TdxRibbonBackstageViewTabSheet* gizli =
        menu->AddTab(QStringLiteral("bstabGizli"), QStringLiteral("Gizli"));
    gizli->SetTabVisible(false);
    QAction* anaSayfa = menu->AddButton(QStringLiteral("mbGiris"), QStringLiteral("Ana Sayfa"));
    anaSayfa->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    int anaSayfaya = 0;
    QObject::connect(anaSayfa, &QAction::triggered, [&] { ++anaSayfaya; });
    p.r->SetApplicationMenu(menu);
    QSignalSpy kapandi(menu, &TdxRibbonBackstageView::Closed);

    QTest::mouseClick(p.r->TabRow(), Qt::LeftButton, {}, p.r->ApplicationButtonRect().center());
    ASSERT_TRUE(menu->IsShowing());
    // The menu is a child of the window, so its geometry is in the window's own coordinates and
    // equals rect() when it covers the whole of it.
    EXPECT_EQ(menu->geometry(), p.w->rect());
    EXPECT_EQ(menu->ActiveTab(), hesap);
    EXPECT_TRUE(hesap->isVisible());
    QTest::mouseClick(menu->EntryOf(yazdir), Qt::LeftButton);
    EXPECT_EQ(menu->ActiveTab(), yazdir);
    EXPECT_TRUE(yazdir->isVisible());
    EXPECT_FALSE(menu->EntryOf(gizli)->isVisible());

    // The keyboard walks the column; the hidden tab is skipped; Esc closes.
    menu->EntryOf(hesap)->setFocus();
    // The target is asked for again at each press because Down moves the focus. On a tab's entry
    // Down also opens its page; on a button's entry it only moves the focus.
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Down);
    EXPECT_EQ(menu->ActiveTab(), yazdir);
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), menu->EntryOf(anaSayfa));
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Escape);
    EXPECT_FALSE(menu->IsShowing());
    EXPECT_EQ(kapandi.count(), 1);

    // A button closes the menu before its command runs; its shortcut works from the window.
    menu->Show();
    QTest::mouseClick(menu->EntryOf(anaSayfa), Qt::LeftButton);
    EXPECT_FALSE(menu->IsShowing());
    // A count of 1 also shows that reaching this entry with Down earlier did not run its command.
    EXPECT_EQ(anaSayfaya, 1);
    p.tus(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(anaSayfaya, 2);

    // The menu follows the window's size, and a disabled ribbon does not open it.
    menu->Show();
    p.w->resize(1000, 500);
    // The menu is resized in answer to the window's resize, which may reach it only when events
    // are processed, so the match is awaited.
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->geometry() == p.w->rect(); }));
    QTest::mouseClick(menu->BackButton(), Qt::LeftButton);
    EXPECT_FALSE(menu->IsShowing());
    p.r->setEnabled(false);
    QTest::mouseClick(p.r->TabRow(), Qt::LeftButton, {}, p.r->ApplicationButtonRect().center());
    EXPECT_FALSE(menu->IsShowing());
}

} // namespace

// Runs once per colour scheme with a new window, and names the scheme on failure so that the one
// at fault can be told.
TEST(Ribbon, SekmeSatirindakiDugmeUzerindeykenOkunur) {
    // A button at the right end of the tab row (the user's name), raised under the mouse: its
    // panel is a shade of the row, never the light button colour under the row's white text.
    for (const char* sema : {"Colorful", "White"}) {
        SeritliPencere p;
        p.r->SetColorSchemeName(QString::fromLatin1(sema));
        auto* d = new QToolButton;
        d->setAutoRaise(true);
        d->setText(QStringLiteral("Ayşe Yılmaz"));
        p.r->AddTabAreaWidget(d);
        QApplication::processEvents();
        const QColor yazi = d->palette().color(QPalette::ButtonText);
        const QColor panel = d->palette().color(QPalette::Button);
        // qGray gives a brightness from 0 to 255. White text (255) on a panel of 200 differs by 55
        // and fails; on a panel of 120 it differs by 135 and passes. The absolute value lets dark
        // text on a light panel pass as well.
        EXPECT_GT(std::abs(qGray(yazi.rgb()) - qGray(panel.rgb())), 80)
            << sema << " " << yazi.name().toStdString() << " on " << panel.name().toStdString();
    }
}

TEST(Ribbon, NoktaliBuyukHarflerKesilmez) {
    // The dots of Ö, Ü and İ reach above the font's ascent: a key tip and a group caption are
    // tall enough for them when their text is centred.
    SeritliPencere p;
    // Checks that the space above centred text holds the part of the dots that rises over the
    // ascent. tightBoundingRect measures from the baseline with up as negative: a top of -17 with
    // an ascent of 15 gives tasan 2. For a font height of 18, a label 20 high leaves 1 pixel above
    // and fails, while one 22 high leaves 2 and passes.
    const auto yetiyor = [](QLabel* l) {
        const QFontMetrics fm(l->fontMetrics());
        const int tasan = -fm.tightBoundingRect(QStringLiteral("ÖÜİ")).top() - fm.ascent();
        return (l->contentsRect().height() - fm.height()) / 2 >= tasan;
    };
    // Notes that the caption was found at all; without it a loop that matched no label would pass
    // having checked nothing.
    bool baslik = false;
    for (QLabel* l : p.r->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("İşlemler")) {
            baslik = true;
            EXPECT_TRUE(yetiyor(l)) << l->height();
        }
    EXPECT_TRUE(baslik);
    p.tus(Qt::Key_Alt);
    ASSERT_TRUE(p.r->KeyTipsShowing());
    // Key tips are recognised by their look, as visible labels with a Box frame. At least two must
    // turn up, one for each tab, or the loop would have proved nothing.
    int ipuclari = 0;
    for (QLabel* l : p.r->findChildren<QLabel*>())
        if (l->isVisible() && l->frameShape() == QFrame::Box) {
            ++ipuclari;
            EXPECT_TRUE(yetiyor(l)) << l->text().toStdString() << " " << l->height();
        }
    EXPECT_GE(ipuclari, 2);
    p.tus(Qt::Key_Escape);
}
