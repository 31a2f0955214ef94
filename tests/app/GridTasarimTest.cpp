// The grid layout menu on a real firm-year database: designs saved, listed, chosen, made default and
// deleted per user and shared, the design-time layout remembered per grid key, and the screen's own
// items in the menu only until the next popup.
#include "app/GridTasarim.h"
#include "core/db/VeriKatmani.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/GridTableView.h"
#include "tests/app/SplashOrtami.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "ui/framework/MurvaExpressKit.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace GridTasarim;

namespace {

// A list screen with one grid of three columns.
struct TEkran {
    // With an outer screen given, that screen owns the frame and must outlive this object, because
    // the destructor still reads Frame. The view is a child of the frame and goes with it.
    explicit TEkran(const QString& Ad, TOlcekliFrame* Dis = nullptr) {
        Frame = new TOlcekliFrame(Dis);
        Frame->setObjectName(Ad);
        View = new TcxGridTableView(Frame);
        View->setObjectName(QStringLiteral("tvListe"));
        for (const char* c : {"KODU", "UNVANI", "BAKIYE"})
            View->CreateColumn(QLatin1String(c))->SetCaption(QLatin1String(c));
        // The tests recognise the design-time layout by this width of 80; saved designs use other
        // widths.
        View->Columns(0)->SetWidth(80);
    }
    ~TEkran() {
        if (!Frame->parent()) delete Frame;
    }
    TOlcekliFrame* Frame;
    TcxGridTableView* View;
};

// The pieces build on each other: the popup calls the designs, which work through the one write
// transaction and the store of design-time layouts. AHMET is the user at the start of each test,
// and tests change users in the middle by calling Kullanici.
class GridTasarimTesti : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Kullanici(QStringLiteral("AHMET"), QStringLiteral("Ahmet Yılmaz"));
        fTr = std::make_unique<fb::Transaction>(&Db());
        fTr->TRParams = fb::Transaction::WriteParams();
        fTasarimlar = std::make_unique<TGridTasarimlari>(Db(), *fTr, fOrjinaller);
        fPopup = std::make_unique<TGridPopup>(*fTasarimlar);
        // The focus lookup is replaced by a plain field, so most tests need no window on screen.
        // The last test builds a popup of its own to try the real lookup.
        fPopup->OdakliGrid = [this] { return fOdak; };
    }
    void TearDown() override {
        // Taken down in the reverse order of building, as the popup refers to the designs and the
        // designs to the transaction.
        fPopup.reset();
        fTasarimlar.reset();
        // Ends the pending work first, so that no uncommitted row of this transaction stands in
        // the way of the delete below.
        if (fTr->InTransaction()) fTr->Commit();
        fTr.reset();
        // The database is the test program's: the designs the test saved go with it.
        BelgeTest::Calistir(Db(), {QStringLiteral("DELETE FROM TABLOTASARIM")});
        TBelgeTesti::TearDown();
    }
    // Changes the global user record in place. Nothing is rebuilt, so the designs have to look at
    // the current user on each call.
    static void Kullanici(const QString& Kod, const QString& Ad) {
        MurvaDB::AktifKullanici->KullaniciKodu = Kod;
        MurvaDB::AktifKullanici->AdiSoyadi = Ad;
    }
    // The menu's visible texts (sections in brackets, checked entries with "*").
    QStringList Menu() {
        // Runs the step that prepares the menu before it shows, without opening it. Calling Menu()
        // therefore has side effects: it also rebuilds the design entries and drops copied items.
        fPopup->GridPopupPopup();
        QStringList r;
        for (QAction* a : fPopup->GridPopup()->actions()) {
            // A separator without text is only a line and is left out; one with text is a section
            // heading.
            if (!a->isVisible() || (a->isSeparator() && a->text().isEmpty())) continue;
            r << (a->isSeparator() ? u'[' + a->text() + u']'
                                   : a->text() + (a->isChecked() ? QStringLiteral("*") : QString()));
        }
        return r;
    }
    QStringList Satirlar(const QString& Tablo) {
        // One text per row in the order of saving: name, user, selected, default. NULL reads as
        // "-", so "Geniş|-|T|-" is a shared design (no user) that is selected and not the default.
        return BelgeTest::Satirlar(Db(),
                                   QStringLiteral("SELECT TASARIM_ADI, COALESCE(KULLANICIKODU, '-'), "
                                                  "COALESCE(SECILEN, '-'), COALESCE(VARSAYILAN, '-') FROM "
                                                  "TABLOTASARIM WHERE TABLO_ADI = '%1' ORDER BY ID")
                                       .arg(Tablo));
    }

    TOrjinalTasarimlar fOrjinaller;
    std::unique_ptr<fb::Transaction> fTr;
    std::unique_ptr<TGridTasarimlari> fTasarimlar;
    std::unique_ptr<TGridPopup> fPopup;
    // Null until a test sets it, which the menu commands treat as "no grid".
    TcxGridTableView* fOdak = nullptr;
    SplashOrtami::TMesajlar fMesajlar;
};

TEST_F(GridTasarimTesti, AGridWithoutDesignsOffersSaveAsAndTheOriginalAndTheScreensItemsOnce) {
    TEkran e(QStringLiteral("TBosListe"));
    fOdak = e.View;
    QMenu ekranMenusu;
    ekranMenusu.addAction(QStringLiteral("Excel'e Aktar"));
    // The screen on show in the work area, with its command component.
    QWidget alan;
    FrameEkraniAyarla(&alan);
    // The command component is tied to the frame instance before the frame is shown, so that it is
    // the active one when the menu asks for it.
    TFrameKontrol* kontrol = new TFrameKontrol(FrameOrnegi(&FrameSinifi<TOlcekliFrame>()));
    FrameEkranindaGoster(&FrameSinifi<TOlcekliFrame>(), false, true, false);
    ASSERT_EQ(AktifFrameKontrol(), kontrol);
    // The handler runs inside the popup preparation, so the items are copied anew each time the
    // menu is built.
    kontrol->Bildirimler().OnPopup = [&](QObject*) { PopupMenuDonustur(fPopup->GridPopup(), &ekranMenusu); };
    // With no saved design there is nothing to overwrite, make default or delete, so those three
    // commands are missing.
    EXPECT_EQ(Menu(), QStringList({"[Tablo Tasarım Seçenekleri]", "Farklı Kaydet", "Orjinal Tasarıma Dön",
                                   "Excel'e Aktar"}))
        << "the active screen copies its items in when asked";
    kontrol->Bildirimler().OnPopup = nullptr;
    EXPECT_EQ(Menu(), QStringList({"[Tablo Tasarım Seçenekleri]", "Farklı Kaydet", "Orjinal Tasarıma Dön"}))
        << "copied items leave at the next popup";
    EXPECT_EQ(ekranMenusu.actions().size(), 1) << "the screen keeps its own item";

    // Without a focused grid the commands do nothing.
    fOdak = nullptr;
    // The answer is a yes with a usable name, so the missing grid is the only thing that can stop
    // the save.
    fPopup->FarkliKaydetSorusu = [](QString& ad, bool&) {
        ad = QStringLiteral("Yeni");
        return true;
    };
    fPopup->actGridTasarimiFarkliKayitClick();
    EXPECT_TRUE(Satirlar(QStringLiteral("TBosListe_tvListe")).isEmpty());
}

TEST_F(GridTasarimTesti, SavedDesignsAreListedChosenMadeDefaultAndDeleted) {
    TEkran e(QStringLiteral("TCariListesi"));
    fOdak = e.View;
    const QString tablo = QStringLiteral("TCariListesi_tvListe");
    // The true records the present layout, width 80 with all columns shown, as the design-time
    // one. It has to come before the test changes any column, since the way back further down
    // leads to this record.
    fTasarimlar->GridTasarimYukle(e.View, true);
    EXPECT_EQ(fOrjinaller.Sayi(), 1);

    // Save as: the user's own design, selected.
    e.View->Columns(1)->SetVisible(false);
    fPopup->FarkliKaydetSorusu = [](QString& ad, bool& genel) {
        ad = QStringLiteral("Kısa Liste");
        genel = false;
        return true;
    };
    fPopup->actGridTasarimiFarkliKayitClick();
    EXPECT_EQ(Satirlar(tablo), QStringList({"Kısa Liste|AHMET|T|-"}));
    // A shared design of another name, saved by a second user.
    Kullanici(QStringLiteral("AYSE"), QStringLiteral("Ayşe Demir"));
    // This layout differs from the first design in two ways, column 1 shown and column 0 at 150,
    // so applying either design can be told from the other.
    e.View->Columns(1)->SetVisible(true);
    e.View->Columns(0)->SetWidth(150);
    fPopup->FarkliKaydetSorusu = [](QString& ad, bool& genel) {
        ad = QStringLiteral("Geniş");
        genel = true;
        return true;
    };
    fPopup->actGridTasarimiFarkliKayitClick();
    // The heading carries the current user's name even though the only design below it is shared.
    EXPECT_EQ(Menu(), QStringList({"[Tablo Tasarım Seçenekleri]", "Değişiklikleri Kaydet", "Farklı Kaydet",
                                   "Varsayılan Yap", "Orjinal Tasarıma Dön", "Sil",
                                   "[Ayşe Demir Tasarımları]", "Geniş*"}))
        << "another user's own design is not listed";

    Kullanici(QStringLiteral("AHMET"), QStringLiteral("Ahmet Yılmaz"));
    ASSERT_EQ(Menu().mid(6), QStringList({"[Ahmet Yılmaz Tasarımları]", "Kısa Liste", "Geniş*"}))
        << "the shared design is listed for every user; one entry of the radio group is down";
    // Choosing an entry selects it and applies it.
    fPopup->TasarimGirisleri()[1]->trigger();
    EXPECT_EQ(e.View->Columns(0)->Width(), 150);
    EXPECT_TRUE(e.View->Columns(1)->Visible());
    // The selected mark is stored in the design's own row. For a shared design it is therefore
    // common to all users, while choosing it also clears the mark on AHMET's row.
    EXPECT_EQ(Satirlar(tablo), QStringList({"Kısa Liste|AHMET|F|-", "Geniş|-|T|-"}));
    fPopup->TasarimGirisleri()[0]->trigger();
    EXPECT_FALSE(e.View->Columns(1)->Visible());

    // Make default: asked with the name in quotes; "Hayır" changes nothing.
    fMesajlar.Cevaplar = {Kitaplik::dgHayir, Kitaplik::dgEvet};
    // The prepared answers are used in order: this click gets "Hayır", the next one "Evet".
    fPopup->actGridTasarimVarsayilanClick();
    EXPECT_EQ(
        fMesajlar.Metinler.last(),
        QStringLiteral("\"Kısa Liste\" isimli tasarımın varsayılan olarak atanmasını onaylıyor musunuz ?"));
    EXPECT_EQ(fMesajlar.Basliklar.last(), QStringLiteral("VARSAYILAN TASARIMI DEĞİŞTİR"));
    EXPECT_EQ(Satirlar(tablo), QStringList({"Kısa Liste|AHMET|T|-", "Geniş|-|F|-"}));
    fPopup->actGridTasarimVarsayilanClick();
    EXPECT_EQ(Satirlar(tablo), QStringList({"Kısa Liste|AHMET|T|T", "Geniş|-|F|-"}))
        << "making his own design the default leaves the shared rows alone";

    // The screen opened again: the default design applied and marked selected.
    e.View->Columns(1)->SetVisible(true);
    fTasarimlar->GridTasarimYukle(e.View, false);
    // Column 1 was shown by hand just before, so only applying the default design can have hidden
    // it.
    EXPECT_FALSE(e.View->Columns(1)->Visible());
    // Back to the design-time layout.
    fPopup->aGridOrjinalAyarlariClick();
    // Both values are those recorded by the first load of this test: column 1 shown and width 80.
    EXPECT_TRUE(e.View->Columns(1)->Visible());
    EXPECT_EQ(e.View->Columns(0)->Width(), 80);

    // Save changes of the selected design, after a yes.
    e.View->Columns(2)->SetVisible(false);
    fMesajlar.Cevaplar = {Kitaplik::dgEvet};
    // Going back to the original layout did not unselect "Kısa Liste", so this overwrites that
    // design with the layout now on screen.
    fPopup->actGridTasarimiKaydetClick();
    EXPECT_EQ(fMesajlar.Basliklar.last(), QStringLiteral("DEĞİŞİKLİĞİ ONAYLA"));
    // Shown again by hand, so the check after applying proves that the hidden column came from the
    // stored design.
    e.View->Columns(2)->SetVisible(true);
    fTasarimlar->GridTasarimUygula(e.View, QStringLiteral("Kısa Liste"));
    EXPECT_FALSE(e.View->Columns(2)->Visible());

    // Delete: the user's own row goes, a shared row of the same name stays for the others; with
    // no own row left the shared one goes.
    BelgeTest::Calistir(Db(),
                        {QStringLiteral("INSERT INTO TABLOTASARIM (TABLO_ADI, TASARIM_ADI, TASARIM) VALUES "
                                        "('%1', 'Kısa Liste', '')")
                             .arg(tablo)});
    fMesajlar.Cevaplar = {Kitaplik::dgEvet};
    // Two rows now bear this name, one of AHMET's and one shared; only his may go.
    fPopup->actGridTasarimiSilClick();
    EXPECT_EQ(fMesajlar.Metinler.last(),
              QStringLiteral("\"Kısa Liste\" isimli tasarımı silmek istediğinize emin misiniz ?"));
    EXPECT_EQ(Satirlar(tablo), QStringList({"Geniş|-|F|-", "Kısa Liste|-|-|-"}));
    // The direct call asks no question. AHMET has no row of this name left, so this time the
    // shared one is deleted.
    fTasarimlar->GridTasarimSil(e.View, QStringLiteral("Kısa Liste"));
    EXPECT_EQ(Satirlar(tablo), QStringList({"Geniş|-|F|-"}));
}

TEST_F(GridTasarimTesti, ASharedDesignChangedByAnotherUserKeepsBothVersions) {
    TEkran e(QStringLiteral("TStokListesi"));
    fOdak = e.View;
    const QString tablo = QStringLiteral("TStokListesi_tvListe");
    // Ahmet shares his design and makes it the default.
    e.View->Columns(0)->SetWidth(150);
    // With genel set to true the row is stored without a user code.
    fPopup->FarkliKaydetSorusu = [](QString& ad, bool& genel) {
        ad = QStringLiteral("Ortak");
        genel = true;
        return true;
    };
    fMesajlar.Cevaplar = {Kitaplik::dgEvet};
    fPopup->actGridTasarimiFarkliKayitClick();
    fTasarimlar->VarsayilanTasarimYap(e.View, QStringLiteral("Ortak"));
    EXPECT_EQ(Satirlar(tablo), QStringList({"Ortak|-|T|T"}));

    // Ayşe, with no design of her own, changes it and saves the changes.
    Kullanici(QStringLiteral("AYSE"), QStringLiteral("Ayşe Demir"));
    fTasarimlar->GridTasarimYukle(e.View, false);
    EXPECT_EQ(e.View->Columns(0)->Width(), 150) << "the shared default reaches her";
    e.View->Columns(0)->SetWidth(300);
    fMesajlar.Cevaplar = {Kitaplik::dgEvet};
    // The selected design is AHMET's shared row, so saving AYSE's changes adds a row under her
    // code instead of updating his. The new row gets neither mark; both stay on the shared one.
    fPopup->actGridTasarimiKaydetClick();
    EXPECT_EQ(Satirlar(tablo), QStringList({"Ortak|-|T|T", "Ortak|AYSE|-|-"}))
        << "her version is her own row; the shared one is not written over";
    // Her row and the shared one have the same name and become one entry. It is checked although
    // only the shared row has the selected mark.
    EXPECT_EQ(Menu().mid(6), QStringList({"[Ayşe Demir Tasarımları]", "Ortak*"})) << "one entry per name";
    // Saving again as shared still does not replace the shared row.
    e.View->Columns(0)->SetWidth(310);
    // The true asks for a shared save, but a shared row of that name exists already, so the layout
    // with width 310 goes into her own row. The check for 310 further down depends on this.
    fTasarimlar->GridTasarimKaydet(e.View, QStringLiteral("Ortak"), true);
    EXPECT_EQ(Satirlar(tablo), QStringList({"Ortak|-|T|T", "Ortak|AYSE|-|-"}));
    // Her default and her delete touch only her row.
    fTasarimlar->VarsayilanTasarimYap(e.View, QStringLiteral("Ortak"));
    // The two default marks stand side by side: each user's default is looked for among the own
    // rows first, so hers doesn't have to clear the shared one.
    EXPECT_EQ(Satirlar(tablo), QStringList({"Ortak|-|T|T", "Ortak|AYSE|-|T"}));
    // A width found in neither version (150 shared, 310 hers), so the result shows which one was
    // applied.
    e.View->Columns(0)->SetWidth(90);
    fTasarimlar->GridTasarimUygula(e.View, QStringLiteral("Ortak"));
    EXPECT_EQ(e.View->Columns(0)->Width(), 310) << "her own version wins over the shared one";

    Kullanici(QStringLiteral("AHMET"), QStringLiteral("Ahmet Yılmaz"));
    fTasarimlar->GridTasarimYukle(e.View, false);
    EXPECT_EQ(e.View->Columns(0)->Width(), 150) << "Ahmet keeps the version he shared";

    Kullanici(QStringLiteral("AYSE"), QStringLiteral("Ayşe Demir"));
    fTasarimlar->GridTasarimSil(e.View, QStringLiteral("Ortak"));
    ASSERT_EQ(Satirlar(tablo).size(), 1);
    // Only name and user are compared; the selected and default marks are not part of this check.
    EXPECT_EQ(Satirlar(tablo).first().section(u'|', 0, 1), QStringLiteral("Ortak|-"));
    fTasarimlar->GridTasarimUygula(e.View, QStringLiteral("Ortak"));
    EXPECT_EQ(e.View->Columns(0)->Width(), 150);

    // A damaged stored layout is told once and the view keeps its layout.
    BelgeTest::Calistir(Db(),
                        {QStringLiteral("UPDATE TABLOTASARIM SET TASARIM = 'bozuk', VARSAYILAN = 'T' WHERE "
                                        "TABLO_ADI = '%1'")
                             .arg(tablo)});
    // Emptied so that the exact comparison below also proves that the message came only once.
    fMesajlar.Metinler.clear();
    fTasarimlar->GridTasarimYukle(e.View, false);
    EXPECT_EQ(fMesajlar.Metinler, QStringList({"Tasarım yüklenirken hata oluştu."}));
    EXPECT_EQ(e.View->Columns(0)->Width(), 150);
}

TEST_F(GridTasarimTesti, TheMainWindowsRowLooksAreSetOnlyWhenAsked) {
    TEkran e(QStringLiteral("TStilListesi"));
    TcxGridTableViewStyleSheet ana;
    ana.Styles.ContentEven.Color = QColor(250, 250, 240);
    ana.Styles.ContentOdd.Color = QColor(230, 240, 250);
    ana.Styles.Selection.Color = QColor(0, 80, 160);
    ana.Styles.Inactive.Color = QColor(200, 200, 200);
    // The global is about to point at a local object, so the previous value is kept and put back
    // before the function ends.
    TcxGridTableViewStyleSheet* onceki = MurvaExpress::GridStilTable;
    MurvaExpress::GridStilTable = &ana;
    fTasarimlar->GridTasarimYukle(e.View, true);
    EXPECT_TRUE(e.View->Looks().Styles.IsEmpty()) << "the screens' own call leaves the looks";
    // The third argument asks for the main window's row looks; the call before left it out.
    fTasarimlar->GridTasarimYukle(e.View, false, true);
    EXPECT_EQ(e.View->Looks().Styles.ContentOdd.Color, QColor(230, 240, 250));
    EXPECT_EQ(e.View->Looks().Styles.Selection.Color, QColor(0, 80, 160));
    EXPECT_EQ(e.View->Looks().Styles.Inactive.Color, QColor(200, 200, 200));
    MurvaExpress::GridStilTable = onceki;
    GridStilleriniAyarla(nullptr);
}

TEST_F(GridTasarimTesti, TheGridMenuAndColumnCustomisationOnlyUnderTheGridRight) {
    TEkran e(QStringLiteral("TYetkiListesi"));
    e.Frame->resize(400, 300);
    e.Frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e.Frame));
    // The last argument is the value that holds while the user has no record for this right, so
    // 99011 starts out as granted.
    YetkiKontrol::YetkiEkraniEkle(YetkiKontrol::ytIsaret, YetkiKontrol::mdYonetim, 99011,
                                  QStringLiteral("TGridYetki"), QStringLiteral("Izgaraları Özelleştirebilir"),
                                  nullptr, Variant(true));
    // The rights tables are global. The guard clears them even when a failed ASSERT leaves the
    // test early, so that later tests don't see this right.
    const TScopeGuard temizle([] {
        YetkiKontrol::YetkiBilgileriniTemizle();
        YetkiKontrol::YetkiEkranlariniTemizle();
    });
    QTableView* site = e.View->Site();
    // Called twice on purpose: screens may ask again for the same grid, and a second binding would
    // answer one click twice. The count of connection objects below checks it.
    GridPopupYetki(e.View, fPopup->GridPopup());
    GridPopupYetki(e.View, fPopup->GridPopup());
    EXPECT_EQ(site->contextMenuPolicy(), Qt::CustomContextMenu) << "granted by default";
    // Switched off by hand, so only the load can have switched it on again.
    e.View->SetColumnsQuickCustomization(false);
    fTasarimlar->GridTasarimYukle(e.View, false);
    EXPECT_TRUE(e.View->ColumnsQuickCustomization()) << "with the right the user arranges the columns";
    EXPECT_EQ(site->findChildren<QObject*>(QStringLiteral("GridPopupBaglantisi")).size(), 1) << "bound once";
    fOdak = e.View;
    // Sends the signal a right click would cause, without depending on a real mouse.
    emit site->customContextMenuRequested(QPoint(5, 5));
    QTRY_VERIFY(fPopup->GridPopup()->isVisible());
    fPopup->GridPopup()->hide();

    // A record for the same number 99011 with the value false now takes the place of the granted
    // default.
    YetkiKontrol::YetkiBilgisiEkle(YetkiKontrol::DegerYetkisiModulKodu, 99011, false, false, false, false,
                                   false, false, Variant(false));
    GridPopupYetki(e.View, fPopup->GridPopup());
    EXPECT_EQ(site->contextMenuPolicy(), Qt::NoContextMenu) << "without the right: no menu at all";
    fTasarimlar->GridTasarimYukle(e.View, false);
    EXPECT_FALSE(e.View->ColumnsQuickCustomization()) << "nor choosing, moving or hiding columns";
    EXPECT_EQ(e.View->ShowColumnChooser(), nullptr);
    // Sending the signal directly goes past the context menu policy, so this also checks that the
    // binding made earlier no longer opens the menu.
    emit site->customContextMenuRequested(QPoint(5, 5));
    // There is no event to wait for when nothing should happen; the short wait gives a wrongly
    // opened menu time to appear.
    QTest::qWait(50);
    EXPECT_FALSE(fPopup->GridPopup()->isVisible());
}

TEST_F(GridTasarimTesti, DesignTimeLayoutsAreKeptOncePerGridKey) {
    TOlcekliFrame dis;
    // The inner frame is called TSatirlar, but that name does not appear in the key: the outer
    // name is used, giving "TFaturaEkrani_tvListe".
    dis.setObjectName(QStringLiteral("TFaturaEkrani"));
    TEkran ic(QStringLiteral("TSatirlar"), &dis);
    TEkran baska(QStringLiteral("TCekListesi"));
    // Has no screen around it, so its own name fills both halves of the key.
    TcxGridTableView yalniz;
    yalniz.setObjectName(QStringLiteral("tvYalniz"));
    EXPECT_EQ(TabloAdi(ic.View), QStringLiteral("TFaturaEkrani_tvListe"))
        << "the outermost screen names the key";
    EXPECT_EQ(TabloAdi(baska.View), QStringLiteral("TCekListesi_tvListe"));
    EXPECT_EQ(TabloAdi(&yalniz), QStringLiteral("tvYalniz_tvYalniz"));

    TOrjinalTasarimlar o;
    o.OrjinalTasarimKaydet(ic.View, ic.View->StoreToText());
    ic.View->Columns(0)->SetWidth(300);
    // Same key as the call before, now with width 300 in place of 80.
    o.OrjinalTasarimKaydet(ic.View, ic.View->StoreToText());
    EXPECT_EQ(o.Sayi(), 1) << "a second call for the key overwrites";
    baska.View->Columns(0)->SetWidth(40);
    EXPECT_FALSE(o.OrjinalTasarimYukle(baska.View)) << "grids of the same name on two screens do not share";
    EXPECT_EQ(baska.View->Columns(0)->Width(), 40);
    // Neither 80 nor 300, so the width after loading shows that the second record was kept.
    ic.View->Columns(0)->SetWidth(120);
    EXPECT_TRUE(o.OrjinalTasarimYukle(ic.View));
    EXPECT_EQ(ic.View->Columns(0)->Width(), 300);
    // A null grid is answered with false, like a key without a record.
    EXPECT_FALSE(o.OrjinalTasarimYukle(nullptr));
}

TEST_F(GridTasarimTesti, TheMenuActsOnTheGridWhoseSiteHasTheFocus) {
    TEkran e(QStringLiteral("TKasaListesi"));
    // The fixture's popup has its lookup replaced, so a fresh one is needed to test how the
    // focused grid is really found.
    TGridPopup popup(*fTasarimlar);
    // A window an earlier test of the program left open may still hold the focus.
    if (QWidget* odak = QApplication::focusWidget()) odak->clearFocus();
    EXPECT_EQ(popup.OdakliGrid(), nullptr);
    e.Frame->resize(400, 300);
    e.Frame->show();
    // The focus can be given only once the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e.Frame));
    e.View->Site()->setFocus();
    QTRY_VERIFY(e.View->Site()->hasFocus());
    EXPECT_EQ(popup.OdakliGrid(), e.View);
    // The real menu asks before it shows.
    popup.GridPopup()->popup(QPoint(10, 10));
    QTRY_VERIFY(popup.GridPopup()->isVisible());
    // No design was saved for this grid, so preparing the menu has hidden the command. This shows
    // that the preparation also runs when the menu is opened by Qt and not by the Menu() helper.
    EXPECT_FALSE(popup.actGridTasarimiKaydet->isVisible()) << "no selected design";
    popup.GridPopup()->hide();
}

} // namespace
