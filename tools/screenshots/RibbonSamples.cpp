// Sample windows of the ribbon, application menu, navigation bar, tiles and skins.
#include "platform/ui/Backstage.h"
#include "platform/ui/NavBar.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/SkinController.h"
#include "platform/ui/TileControl.h"
#include "tools/screenshots/Samples.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The skin is process-wide: a sample window puts back the colours it found when it closes.
class SkinliPencere : public QWidget {
public:
    // The skin is set in the constructor, before child widgets can exist, so they are created with
    // its colours already in force. The font set on the window is inherited by children that set
    // none of their own.
    SkinliPencere(const QString& skin, TSkinAccent accent) {
        TdxSkinController::Instance().SetSkin(skin, accent);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(8);
        setFont(f);
    }
    // Runs when the window is destroyed, so one that is closed but not deleted keeps its skin in
    // force. The child widgets still exist at this point, since QWidget's destructor deletes them
    // afterwards.
    ~SkinliPencere() override { TdxSkinController::Instance().Reset(); }
};

// A picture drawn in code: a rounded square in a colour with a short sign on it.
QIcon resim(const QColor& renk, const QString& isaret, int boy = 32) {
    QPixmap pm(boy, boy);
    // A new pixmap's content is undefined, so it is cleared first; otherwise the corners outside
    // the rounded square could show garbage.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(renk);
    p.setPen(Qt::NoPen);
    // The square keeps one pixel free on each side for the smoothed edge. At size 32 it is 30 × 30
    // with a corner radius of about 5.3.
    p.drawRoundedRect(QRectF(1, 1, boy - 2, boy - 2), boy / 6.0, boy / 6.0);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // Signs longer than one character get smaller type so that they fit. In whole-number division,
    // size 32 gives 19 pixels for one character and 12 for more; sizes 16 and 48 give 9 and 28 for
    // one.
    f.setPixelSize(isaret.size() > 1 ? boy * 2 / 5 : boy * 3 / 5);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pm.rect(), Qt::AlignCenter, isaret);
    return QIcon(pm);
}

// Makes an action with a drawn icon, owned by sahip. The name becomes the object name and is read
// as Latin-1, so it must stay plain ASCII, while the caption may hold Turkish letters. An empty
// shortcut or tip is left unset.
QAction* komut(QObject* sahip, const char* ad, const QString& baslik, const QColor& renk,
               const QString& isaret, const QString& kisayol = QString(), const QString& ipucu = QString()) {
    auto* a = new QAction(resim(renk, isaret), baslik, sahip);
    a->setObjectName(QString::fromLatin1(ad));
    if (!kisayol.isEmpty()) a->setShortcut(QKeySequence(kisayol));
    if (!ipucu.isEmpty()) a->setStatusTip(ipucu);
    return a;
}

const QColor kMavi(43, 87, 154), kYesil(32, 114, 69), kTuruncu(210, 71, 38), kMor(128, 56, 123),
    kSari(234, 165, 62), kGri(90, 98, 110);

// Builds the whole ribbon as a child of pencere: the quick access buttons, the tab area actions
// and three tabs. The actions and menus made here have the ribbon as parent, so they go away with
// it and the caller has nothing else to free.
TdxRibbon* anaSerit(QWidget* pencere) {
    auto* r = new TdxRibbon(pencere);
    r->SetApplicationTitle(QStringLiteral("Kavlor Set"));
    r->SetDocumentName(QStringLiteral("Çağlar Ticaret Ltd. Şti. (2024)"));
    r->AddQuickAccessButton(komut(r, "actGenel_HesapMakinesi", "Hesap Makinesi", kGri, "=", "", ""));
    r->AddQuickAccessButton(komut(r, "actGenel_Belgelerim", "Belgelerim", kSari, "B"));
    r->AddQuickAccessButton(komut(r, "ActDoviz_Kurlar", "Döviz Kurları", kYesil, "$"));
    auto* kullanici = new QAction(QStringLiteral("Ayşe Yılmaz"), r);
    auto* kullaniciMenu = new QMenu(r);
    kullaniciMenu->addAction(QStringLiteral("Hesabım"));
    kullaniciMenu->addAction(QStringLiteral("Yayımlanan Güncellemeler"));
    kullanici->setMenu(kullaniciMenu);
    r->AddTabAreaAction(new QAction(QStringLiteral("27.12.2024  14:05"), r));
    r->AddTabAreaAction(kullanici);

    TdxRibbonTab* kavlor = r->AddTab(QStringLiteral("tabCalismaAlani"), QStringLiteral("KAVLOR"));
    TdxRibbonGroup* genel = kavlor->AddGroup(QStringLiteral("dxbarGenel"), QStringLiteral("Genel"));
    genel->AddLargeButton(komut(r, "actGenel_Ajanda", "Ajanda", kTuruncu, "A"));
    genel->AddLargeButton(komut(r, "actGenel_Iletiler", "İletiler", kMavi, "@"));
    genel->AddLargeButton(komut(r, "actStok_FiyatSorgula", "Fiyat Sorgula", kYesil, "₺"));

    TdxRibbonGroup* moduller =
        kavlor->AddGroup(QStringLiteral("dxBarMenuCubugu"), QStringLiteral("Modüller"));
    // Captions and signs are UTF-8 bytes and must be decoded with fromUtf8, as the loop below
    // does; the names are plain ASCII.
    struct Modul {
        const char* ad;
        const char* baslik;
        QColor renk;
        const char* isaret;
    };
    const Modul mods[] = {
        {"btnModul_Cari", "Cari", kMavi, "C"},        {"btnModul_Finans", "Finans", kYesil, "F"},
        {"btnModul_Fatura", "Fatura", kTuruncu, "₺"}, {"btnModul_Stok", "Stok", kMor, "S"},
        {"btnModul_Kasa", "Kasa", kSari, "K"},        {"btnModul_Banka", "Banka", kGri, "B"},
        {"btnModul_Yonetim", "Yönetim", kMavi, "Y"}};
    for (const Modul& m : mods) {
        // Each module gets its own menu, but only btnModul_Cari is given entries; the other six
        // drop down an empty one. The test is on the name, so renaming that row of the table would
        // leave its menu empty too.
        auto* menu = new QMenu(r);
        if (QString::fromLatin1(m.ad) == QLatin1String("btnModul_Cari")) {
            // The ampersand marks the next letter as the menu's access key, here L.
            menu->addAction(QStringLiteral("Cari Hesap &Listesi"));
            menu->addSection(QStringLiteral("CARİ HESAP İŞLEMLERİ"));
            menu->addAction(QStringLiteral("&Alacak Dekontu"));
            menu->addAction(QStringLiteral("&Borç Dekontu"));
            menu->addSection(QStringLiteral("RAPORLAR"));
            QMenu* alt = menu->addMenu(QStringLiteral("Cari İşlem Listeleri"));
            alt->addAction(QStringLiteral("Alacak Dekontları Listesi"));
        }
        moduller->AddDropDown(
            komut(r, m.ad, QString::fromUtf8(m.baslik), m.renk, QString::fromUtf8(m.isaret)), menu);
    }

    TdxRibbonGroup* ayar = kavlor->AddGroup(QStringLiteral("grpCalisma"), QStringLiteral("Çalışma"));
    QComboBox* yil = ayar->AddCombo(QStringLiteral("aCalismaYili"), QStringLiteral("Yıl"), 70);
    // The first item added to an empty combo becomes the current one, so 2024 is shown, and Aralık
    // in the combo below.
    yil->addItems({QStringLiteral("2024"), QStringLiteral("2023")});
    QComboBox* ay = ayar->AddCombo(QStringLiteral("aCalismaAyi"), QStringLiteral("Ay"), 70);
    ay->addItems({QStringLiteral("Aralık"), QStringLiteral("Kasım")});
    auto* kilit = komut(r, "actTarihKilidi", "Tarih Kilidi", kGri, "T");
    ayar->AddCheckButton(kilit)->setChecked(true);

    TdxRibbonTab* araclar = r->AddTab(QStringLiteral("tabAraclar"), QStringLiteral("ARAÇLAR"));
    TdxRibbonGroup* ar = araclar->AddGroup(QStringLiteral("barAraclar"), QStringLiteral("Araçlar"));
    ar->AddLargeButton(komut(r, "actGenel_Internet", "İnternet", kMavi, "i"));
    ar->AddSmallButton(komut(r, "actGenel_YazicilariYonet", "Yazıcıları Yönet", kGri, "Y", "", ""));
    // The trailing 2 keeps this object name apart from the calculator in the quick access bar, as
    // both actions are children of the ribbon and a search by name could return either.
    ar->AddSmallButton(komut(r, "actGenel_HesapMakinesi2", "Hesap Makinesi", kGri, "=", "Ctrl+K"));

    TdxRibbonTab* sik = r->AddTab(QStringLiteral("tabSikKullanilanlar"), QStringLiteral("SIK KULLANILANLAR"));
    TdxRibbonGroup* ozel =
        sik->AddGroup(QStringLiteral("dxBarSikKullanilanlar"), QStringLiteral("Kullanıcı Özel Menüsü"));
    // The group gets no commands of its own, just a caption button whose text invites the user to
    // arrange the menu.
    ozel->SetUserCustomizable(true);
    ozel->SetCaptionButton(true,
                           QStringLiteral("Sık Kullanılanlar Menüsünü Kendinize Göre Düzenleyebilirsiniz"));
    return r;
}

// Builds the side bar with three groups between BeginUpdate and EndUpdate, which must stay paired.
// Items come about in two ways: from an action that brings its shortcut and enabled state, or from
// a bare caption with an optional icon. Either way AddItem makes the item, and CreateLink puts it
// into a group.
TdxNavBar* islemListesi(QWidget* sahip) {
    auto* nb = new TdxNavBar(sahip);
    nb->BeginUpdate();
    TdxNavBarGroup* g = nb->AddGroup(QStringLiteral("Islemler"), QStringLiteral("İşlemler"));
    struct K {
        const char* baslik;
        const char* kisayol;
        QColor renk;
        const char* isaret;
    };
    const K ks[] = {{"Yeni", "F1", kYesil, "+"},          {"Hazırla / Güncelle", "Ctrl+F1", kMavi, "↻"},
                    {"Kaydet", "F2", kMavi, "K"},         {"Sil", "F3", kTuruncu, "×"},
                    {"Yazdır / Gönder", "F4", kGri, "Y"}, {"Bul", "F5", kMor, "?"},
                    {"Hareketler", "F6", kSari, "H"}};
    for (const K& k : ks) {
        auto* a =
            new QAction(resim(k.renk, QString::fromUtf8(k.isaret), 16), QString::fromUtf8(k.baslik), nb);
        a->setShortcut(QKeySequence(QString::fromLatin1(k.kisayol)));
        // The delete command is picked out by its caption, so changing "Sil" in the table would
        // leave it enabled.
        if (QString::fromUtf8(k.baslik) == QLatin1String("Sil")) a->setEnabled(false);
        g->CreateLink(nb->AddItem(a));
    }
    TdxNavBarGroup* ozel = nb->AddGroup(QStringLiteral("Cari_Islemleri"), QStringLiteral("Cari İşlemleri"));
    ozel->CreateLink(nb->AddItem(QStringLiteral("Ekstre Gönder"), resim(kMavi, "E", 16)));
    ozel->CreateLink(nb->AddItem(QStringLiteral("Risk Durumu"), resim(kTuruncu, "R", 16)));
    TdxNavBarGroup* kapali = nb->AddGroup(QStringLiteral("Diger"), QStringLiteral("Diğer"));
    kapali->CreateLink(nb->AddItem(QStringLiteral("Notlar")));
    // Collapsed after its item is linked, so the group appears closed but not empty.
    kapali->SetExpanded(false);
    nb->EndUpdate();
    return nb;
}

// Builds the welcome tiles in two groups. The kutu helper creates a tile, fills in its texts,
// colour and glyph, and returns it, so that a caller can adjust it further, as is done for the
// disabled tile.
TdxTileControl* hosgeldinKutulari(QWidget* sahip) {
    auto* t = new TdxTileControl(sahip);
    t->SetItemSize(104, 8);
    TdxTileControlGroup* g = t->CreateGroup(QStringLiteral("Kolay Menü"));
    g->SetColumnCount(4);
    // The size defaults to Regular, and two tiles ask for Large. An empty second text is passed on
    // as it is.
    auto kutu = [&](TdxTileControlGroup* grup, const char* ad, const char* yazi, const char* alt, QColor renk,
                    const char* isaret, TdxTileItemSize boy = TdxTileItemSize::Regular) {
        TdxTileControlItem* i = grup->CreateItem(QString::fromLatin1(ad), QString::fromUtf8(yazi), boy);
        i->SetText2(QString::fromUtf8(alt));
        i->SetColor(renk);
        // The glyph's square is drawn in a lighter shade, 30 per cent brighter than the tile, as
        // it would vanish against the same colour.
        i->SetGlyph(resim(renk.lighter(130), QString::fromUtf8(isaret), 48));
        return i;
    };
    kutu(g, "tlSatis", "Satış Faturası", "Bu ay 1.234.567,89 ₺", kTuruncu, "₺", TdxTileItemSize::Large);
    kutu(g, "tlCari", "Cari Hesaplar", "", kMavi, "C");
    kutu(g, "tlStok", "Stoklar", "", kMor, "S");
    kutu(g, "tlKasa", "Kasa", "Mevcut 48.250,00", kYesil, "K");
    kutu(g, "tlBanka", "Banka", "", kGri, "B");
    kutu(g, "tlCek", "Çek ve Senetler", "3 vadesi gelen", kSari, "Ç", TdxTileItemSize::Large);
    TdxTileControlGroup* r = t->CreateGroup(QStringLiteral("Raporlar"));
    r->SetColumnCount(2);
    kutu(r, "tlOzet", "Özet Rapor", "", kMavi, "Ö");
    kutu(r, "tlGrafik", "Grafikler", "", kYesil, "G");
    TdxTileControlItem* kl = kutu(r, "tlKlavuz", "Klavuzlar", "", kGri, "?");
    kl->SetEnabled(false);
    kutu(r, "tlAjanda", "Ajanda", "", kTuruncu, "A");
    return t;
}

// Puts together the main window used by the five ribbon samples: ribbon on top, side bar and tiles
// in the middle, status bar below, and the application menu attached to the ribbon. The window
// comes first because its constructor sets the skin that the widgets after it are created under.
// arkaSahne decides whether the menu is already open.
QWidget* anaPencere(const QString& skin, TSkinAccent accent, bool arkaSahne) {
    auto* w = new SkinliPencere(skin, accent);
    w->resize(1024, 600);
    auto* dikey = new QVBoxLayout(w);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    TdxRibbon* r = anaSerit(w);
    // The accent is given to the ribbon as well; the window's constructor passes it to the skin
    // controller.
    r->SetColorSchemeAccent(accent);
    dikey->addWidget(r);
    auto* govde = new QHBoxLayout;
    govde->setSpacing(0);
    TdxNavBar* nb = islemListesi(w);
    nb->setFixedWidth(210);
    govde->addWidget(nb);
    auto* cizgi = new QFrame(w);
    cizgi->setFrameShape(QFrame::VLine);
    govde->addWidget(cizgi);
    // The side bar is fixed at 210 pixels, so the stretch of 1 gives the tiles the remaining
    // width, a little under 814 of the 1024.
    govde->addWidget(hosgeldinKutulari(w), 1);
    // The stretch gives the body the height that the ribbon and the status bar leave over.
    dikey->addLayout(govde, 1);
    auto* durum = new QStatusBar(w);
    durum->showMessage(QStringLiteral("USD:   Alış: 34,9512   Satış: 35,0142"));
    dikey->addWidget(durum);

    // The menu is a child of the window but is not put in the layout, so it takes no room from the
    // other parts; the ribbon gets it through SetApplicationMenu.
    auto* menu = new TdxRibbonBackstageView(w);
    TdxRibbonBackstageViewTabSheet* hesap =
        menu->AddTab(QStringLiteral("bstabHesap"), QStringLiteral("Hesap"));
    menu->AddTab(QStringLiteral("bstabYazdir"), QStringLiteral("Yazdır / Gönder"));
    menu->AddTab(QStringLiteral("bstabSecenekler"), QStringLiteral("Seçenekler"));
    menu->AddTab(QStringLiteral("bstabGuncelleme"), QStringLiteral("Yazılım Güncelleme"));
    menu->AddButton(QStringLiteral("mbGiris"), QStringLiteral("Ana Sayfa"))
        ->setShortcut(QKeySequence("Ctrl+G"));
    menu->AddButton(QStringLiteral("moCikis"), QStringLiteral("Çıkış"));
    // Only the account tab is given content; the other three tabs stay empty.
    auto* form = new QFormLayout(hesap);
    form->setContentsMargins(32, 24, 32, 24);
    auto* baslik = new QLabel(QStringLiteral("Hesap Bilgileri"), hesap);
    QFont bf = baslik->font();
    // Doubling relies on a font sized in points, as the window sets it: 8 becomes 16. For a font
    // sized in pixels pointSizeF returns -1, and the result would be useless.
    bf.setPointSizeF(bf.pointSizeF() * 2);
    baslik->setFont(bf);
    form->addRow(baslik);
    form->addRow(QStringLiteral("Kullanıcı Kodu:"), new QLabel(QStringLiteral("AYSE"), hesap));
    form->addRow(QStringLiteral("Adı Soyadı:"), new QLabel(QStringLiteral("Ayşe Yılmaz"), hesap));
    form->addRow(QStringLiteral("Veritabanı:"),
                 new QLabel(QStringLiteral("Çağlar Ticaret Ltd. Şti. - 2024"), hesap));
    form->addRow(QStringLiteral("Dosya:"), new QLabel(QStringLiteral("/srv/kavlor/DATA/202401.FDB"), hesap));
    form->addRow(QStringLiteral("İletişim sunucusu:"), new QLabel(QStringLiteral("Açık"), hesap));
    r->SetApplicationMenu(menu);
    // Opened last, once the menu is filled and the ribbon knows it.
    if (arkaSahne) menu->Show();
    return w;
}

} // namespace

KAVLOR_SAMPLE("ribbon-main") {
    return anaPencere(QStringLiteral("Office2013White"), TSkinAccent::Blue, false);
}

KAVLOR_SAMPLE("ribbon-backstage") {
    return anaPencere(QStringLiteral("Office2013White"), TSkinAccent::Blue, true);
}

KAVLOR_SAMPLE("ribbon-skin-lightgray-orange") {
    return anaPencere(QStringLiteral("Office2013LightGray"), TSkinAccent::Orange, false);
}

KAVLOR_SAMPLE("ribbon-skin-darkgray-green") {
    return anaPencere(QStringLiteral("Office2013DarkGray"), TSkinAccent::Green, false);
}

KAVLOR_SAMPLE("ribbon-white-scheme-tablet") {
    QWidget* w = anaPencere(QStringLiteral("Office2013White"), TSkinAccent::Purple, false);
    // Finds the ribbon among the window's descendants, since anaPencere returns just the window.
    // The colour scheme and tablet style are then applied to the finished ribbon, on top of the
    // purple accent set while building.
    auto* r = w->findChild<TdxRibbon*>();
    r->SetColorSchemeName(QStringLiteral("White"));
    r->SetStyle(TdxRibbonStyle::rs2016Tablet);
    return w;
}
