// The main window's controls, the screen opener and the generic commands handed to the showing
// screen.
#include "app/Ana.h"
#include "app/AnaKomutTablosu.h"
#include "app/Bildirimler.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Backstage.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/NavBar.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/SkinController.h"
#include "ui/framework/MurvaExpressIslem.h"
#include "ui/framework/MurvaExpressKit.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Kitaplik;
using namespace YetkiKontrol;
using namespace AnaKomutTablosu;
using MurvaExpress::TOzelIslem;

namespace {

// The screen class a screen was opened as (its registered name), else its own class name.
QString SinifAdi(const QObject* o) {
    // A null object gives an empty name. The EkranSinifi property is written by EkranOnde, so an
    // object that has not been through it falls back to EkranAdi.
    if (!o) return {};
    const QString kayitli = o->property("EkranSinifi").toString();
    return kayitli.isEmpty() ? EkranAdi(o) : kayitli;
}

// Class names for which btnPencereKapatClick closes without asking about unsaved changes. The list
// is built on the first call and lives until the program ends, so the returned reference stays
// valid; names must match exactly, including case.
const QStringList& DegisiklikSorulmayanlar() {
    static const QStringList l{QStringLiteral("THosgeldin"), QStringLiteral("TInternet_Sekmesi"),
                               QStringLiteral("TBelgelerim"), QStringLiteral("TYazicilar")};
    return l;
}

// The navigation group name of a category: Turkish letters to their plain ones, anything but
// letters and digits to "_".
QString GrupAdi(const QString& Kategori) {
    // The two strings run in parallel: the character at index i of tr becomes en[i], so they must
    // keep the same length and order. "Satış & İade" gives "Satis___Iade": ş, ı and İ are mapped,
    // while the two spaces and the "&" become underscores.
    static const QString tr = QStringLiteral("çÇğĞıİöÖşŞüÜ"), en = QStringLiteral("cCgGiIoOsSuU");
    QString r;
    for (QChar c : Kategori) {
        const int i = tr.indexOf(c);
        if (i >= 0) c = en[i];
        // isLetterOrNumber also accepts letters outside ASCII, so the test against 128 is what
        // turns an é into an underscore.
        r += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QChar(u'_');
    }
    return r;
}

} // namespace

// Whether the user may open the screen class: a screen the registry does not define (the welcome
// page, the browser tab) is open to everyone, any other needs its access right. The screen
// opener and every hidden key ask this one rule.
bool EkranErisimiVar(const QString& EkranAdi) {
    return EkranKomutYetkileri(EkranAdi).contains(ytErisim);
}

// ---- the controls ---------------------------------------------------------------------------------

void TAna::ArayuzuKur() {
    // Builds the window's contents from left to right, and the order matters. The navigation bar
    // must exist before fHizliErisim receives it, the year box and panel place before YanAlanlar
    // lists them, and the status line before its warning label goes to the theme. fTema and
    // fKlavye are used here but not created, so they must be set beforehand.
    auto* ana = new QHBoxLayout(IstemciAlani());
    ana->setContentsMargins(0, 0, 0, 0);
    ana->setSpacing(0);

    // Side panel: quick-access box, the showing screen's commands or the quick-access list, the
    // working year and the screen's own panel.
    auto* sol = new QWidget;
    sol->setObjectName(QStringLiteral("pnlSolKenar"));
    sol->setFixedWidth(230);
    auto* solDuzen = new QVBoxLayout(sol);
    solDuzen->setContentsMargins(4, 4, 4, 4);
    fNavBar = new TdxNavBar;
    fNavBar->setObjectName(QStringLiteral("dxNavBar1"));
    fHizliErisim = std::make_unique<TAnaHizliErisim>(*this, fNavBar);
    auto* hizliSatir = new QHBoxLayout;
    hizliSatir->addWidget(fHizliErisim->aHizliErisim());
    hizliSatir->addWidget(fHizliErisim->btnHizliErisimKapat());
    solDuzen->addLayout(hizliSatir);
    // The stretch factor gives the spare height to this stack, which keeps the year box and the
    // screen's own panel at the bottom.
    solDuzen->addWidget(fHizliErisim->Yigin(), 1);
    fCalismaYili = new QComboBox;
    fCalismaYili->setObjectName(QStringLiteral("aCalismaYili"));
    solDuzen->addWidget(fCalismaYili);
    fOzelPanelYeri = new QWidget;
    fOzelPanelYeri->setObjectName(QStringLiteral("lyOzelPanel"));
    new QVBoxLayout(fOzelPanelYeri);
    fOzelPanelYeri->layout()->setContentsMargins(0, 0, 0, 0);
    // The place stays hidden until EkranOnde finds a screen that brings its own panel.
    fOzelPanelYeri->hide();
    solDuzen->addWidget(fOzelPanelYeri);
    ana->addWidget(sol);

    // Work area with its title bar.
    auto* sag = new QWidget;
    auto* sagDuzen = new QVBoxLayout(sag);
    sagDuzen->setContentsMargins(0, 0, 0, 0);
    sagDuzen->setSpacing(0);
    fBaslikCubugu = new QFrame;
    fBaslikCubugu->setObjectName(QStringLiteral("grpPencereBasligi"));
    fBaslikCubugu->setAutoFillBackground(true);
    auto* baslikDuzen = new QHBoxLayout(fBaslikCubugu);
    baslikDuzen->setContentsMargins(8, 3, 4, 3);
    fBaslik = new QLabel;
    fBaslik->setObjectName(QStringLiteral("aBaslik"));
    QFont f = fBaslik->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() + 2);
    fBaslik->setFont(f);
    baslikDuzen->addWidget(fBaslik, 1);
    // Makes one title bar button and appends it to the layout, so the buttons stand in the order
    // of the calls. The button is returned to let the caller adjust it further, as the close
    // button below does by hiding itself straight away.
    auto dugme = [&](const char* ad, const QString& ipucu, const QString& metin, auto isleyici) {
        auto* b = new QToolButton;
        b->setObjectName(QString::fromLatin1(ad));
        b->setToolTip(ipucu);
        b->setText(metin);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, isleyici);
        baslikDuzen->addWidget(b);
        return b;
    };
    dugme("btnPencereGeri", QStringLiteral("Önceki Ekrana Dön"), QStringLiteral("◀"),
          [this] { btnPencereGeriClick(); });
    dugme("btnAnaSayfayaDon", QStringLiteral("Ana Sayfaya Dön"), QStringLiteral("⌂"),
          [this] { btnAnaSayfayaDonClick(); });
    dugme("btnPencereKapat", QStringLiteral("Kapat"), QStringLiteral("✕"), [this] {
        btnPencereKapatClick();
    })->hide();
    sagDuzen->addWidget(fBaslikCubugu);
    fCalismaAlani = new QWidget;
    fCalismaAlani->setObjectName(QStringLiteral("pnlCalismaAlani"));
    auto* calismaDuzen = new QHBoxLayout(fCalismaAlani);
    calismaDuzen->setContentsMargins(0, 0, 0, 0);
    fFrameAcilmaAlani = new QWidget;
    fFrameAcilmaAlani->setObjectName(QStringLiteral("FrameAcilmaAlani"));
    fFrameAcilmaAlani->setAutoFillBackground(true);
    calismaDuzen->addWidget(fFrameAcilmaAlani, 1);
    fHizliYardim = new QTextBrowser;
    fHizliYardim->setObjectName(QStringLiteral("aHizliYardimveIpucu"));
    fHizliYardim->setFixedWidth(260);
    fHizliYardim->hide();
    calismaDuzen->addWidget(fHizliYardim);
    sagDuzen->addWidget(fCalismaAlani, 1);
    ana->addWidget(sag, 1);
    // The lambda looks at fOzelPanel when it is called, so its answer follows the screen in front
    // at that moment rather than the state during construction.
    fHizliErisim->YanAlanlar = {fCalismaYili, fOzelPanelYeri, [this] { return !fOzelPanel.isNull(); },
                                fCalismaAlani};
    FrameEkraniAyarla(fFrameAcilmaAlani);

    fDurumSatiri = std::make_unique<TAnaDurumSatiri>(*this);
    fTema->Boyanacaklar = {fBaslikCubugu, fBaslik,          fHizliYardim, fDurumSatiri->DegisiklikUyarisi(),
                           fCalismaAlani, fFrameAcilmaAlani};

    fAnaMenu = std::make_unique<TAnaUygulamaMenusu>(*this);

    // The permission comes in by reference: clearing it refuses the tab change while
    // OnIzlemeSekmesiAcik is set. Otherwise it is left as it arrived.
    Ribbon()->OnTabChanging = [this](TdxRibbonTab*, bool& izin) {
        if (OnIzlemeSekmesiAcik) izin = false;
    };
    Ribbon()->OnHelpButtonClick = [this] {
        fHizliYardim->show();
        fHizliYardim->setFocus();
    };
    // The handler sits on the shared skin controller and captures nothing, so it does not depend
    // on this window being alive. It answers false for a TSplash and true for other widgets.
    TdxSkinController::Instance().OnSkinForm = [](QWidget* w) { return !qobject_cast<TSplash*>(w); };

    // The right end of the tab row: a place for the clock and notices, the user menu.
    fSekmeAlani = new QWidget;
    fSekmeAlani->setObjectName(QStringLiteral("barKullaniciBilgisi"));
    auto* sekme = new QHBoxLayout(fSekmeAlani);
    sekme->setContentsMargins(0, 0, 0, 0);
    fKullaniciDugmesi = new QToolButton;
    fKullaniciDugmesi->setObjectName(QStringLiteral("btnKullanici"));
    fKullaniciDugmesi->setAutoRaise(true);
    // With InstantPopup a press opens the menu at once; the button has no action of its own.
    fKullaniciDugmesi->setPopupMode(QToolButton::InstantPopup);
    auto* kullaniciMenusu = new QMenu(fKullaniciDugmesi);
    kullaniciMenusu->addAction(QStringLiteral("Hesabım"), this, [this] {
        fAnaMenu->UygulamaMenusu()->Show();
        fAnaMenu->UygulamaMenusu()->SetActiveTab(fAnaMenu->bstabHesap());
    });
    fKullaniciDugmesi->setMenu(kullaniciMenusu);
    // The clock and the notices sit before the user's button.
    fBildirimler = new TBildirimler(this);
    auto* saat = new QToolButton;
    saat->setObjectName(QStringLiteral("TarihSaat"));
    saat->setAutoRaise(true);
    // As its default action, btnTarihSaat supplies the button's text, icon and tooltip, and later
    // changes to the action show here without further code.
    saat->setDefaultAction(fBildirimler->btnTarihSaat);
    sekme->addWidget(saat);
    sekme->addWidget(fKullaniciDugmesi);
    Ribbon()->AddTabAreaWidget(fSekmeAlani);

    // A filter on the application object sees events before the widget they are meant for, so
    // fKlavye gets the keys whichever control has the focus.
    qApp->installEventFilter(fKlavye.get());
}

// ---- opening a screen ---------------------------------------------------------------------------

bool TAna::EkranAc(const QString& SinifAdi, bool ButonEditleriniYenile) {
    // An unregistered class name ends here with false and no message; a missing access right is
    // reported by the overload below.
    const TFrameSinifi* s = FrameSinifiBul(SinifAdi);
    return s && EkranAc(s, ButonEditleriniYenile);
}

// Opens a screen in steps: check the access right, freeze the ribbon and the work area, note the
// screen being left, let the framework show the new one, then bring the window into line through
// EkranOnde. The guards run in reverse order on every return, so the work area and the ribbon are
// released before EkranAciliyor is cleared.
bool TAna::EkranAc(const TFrameSinifi* S, bool ButonEditleriniYenile) {
    if (!S) return false;
    // While this flag is set KomutCalistirilabilir refuses commands, and FrameGosterildi returns
    // at once, which keeps EkranOnde from running twice for one opening.
    Kitaplik::Oturum().Komutlar.EkranAciliyor = true;
    TScopeGuard temizle([] { Kitaplik::Oturum().Komutlar.EkranAciliyor = false; });
    if (!EkranErisimiVar(S->SinifAdi)) {
        EkranErisimiYokBildir();
        return false;
    }
    Ribbon()->BeginUpdate();
    TScopeGuard ribbon([this] { Ribbon()->EndUpdate(); });
    fCalismaAlani->setUpdatesEnabled(false);
    TScopeGuard alan([this] { fCalismaAlani->setUpdatesEnabled(true); });
    // Must come before EkranOnde overwrites GecerliFrameClass. Reopening the current class changes
    // nothing: going from A to B stores A, and opening B again still leaves A as the screen to
    // return to.
    if (AktifFrameKontrol() && GecerliFrameClass && GecerliFrameClass->SinifAdi != S->SinifAdi)
        SonFrameClass = GecerliFrameClass;
    FrameEkranindaGoster(S, true, true, ButonEditleriniYenile);
    // Success is judged by finding the screen's widget. Without one EkranOnde is skipped, so
    // GecerliFrameClass, the title and the commands still belong to the earlier screen.
    QWidget* ekran = FrameBul(S);
    if (!ekran) return false;
    EkranOnde(S, ekran);
    return true;
}

// Fits the window around a screen that is already in front: own panel, title, commands and quick
// help. EkranAc and FrameGosterildi both end here. S and Ekran are dereferenced unchecked, so
// callers must pass neither as null.
void TAna::EkranOnde(const TFrameSinifi* S, QWidget* Ekran) {
    if (fOzelPanel) {
        fOzelPanel->hide();
        // Losing its parent takes the old panel out of the layout, so the place holds one panel at
        // a time. addWidget below makes fOzelPanelYeri the parent of the next one.
        fOzelPanel->setParent(nullptr);
        fOzelPanel = nullptr;
    }
    fOzelPanelYeri->hide();
    // Has to be set before KomutlariAyarla, which reads it back through SinifAdi to look up the
    // user's rights for this screen.
    Ekran->setProperty("EkranSinifi", S->SinifAdi);
    if (TFrameKontrol* k = FrameKontrolBul(Ekran, true)) {
        if (QWidget* p = k->OzelPanel()) {
            fOzelPanel = p;
            fOzelPanelYeri->layout()->addWidget(p);
            // A panel hidden explicitly when its screen was left would stay hidden after being
            // given a new parent, hence the explicit show.
            p->show();
            fOzelPanelYeri->show();
        }
        QPalette pal = Ekran->palette();
        pal.setColor(QPalette::Window, TdxSkinController::Renk(TSkinRengi::Icerik));
        Ekran->setPalette(pal);
        fBaslik->setText(k->Baslik);
        KomutlariAyarla(k);
        Ekran->setFocusPolicy(Qt::NoFocus);
        // The help page takes its name from the keyword without its last extension:
        // "Stok.Kart.html" leads to "Yardım/Stok.Kart.htm" under the program folder.
        // ProgramKlasoru is joined without a separator, so it must end with one. An empty keyword
        // would yield the name ".htm", which is why it is tested separately; with no keyword or no
        // such file the help pane is emptied.
        const QString anahtar = Ekran->property("HelpKeyword").toString();
        const QString yardim = CalismaDegerleri().ProgramKlasoru + QStringLiteral("Yardım/") +
                               QFileInfo(anahtar).completeBaseName() + QStringLiteral(".htm");
        if (!anahtar.isEmpty() && QFile::exists(yardim))
            fHizliYardim->setSource(QUrl::fromLocalFile(yardim));
        else
            fHizliYardim->clear();
    }
    // Recorded even when the widget has no frame control. The callers compare the old value with
    // the new class before they get here, so it must not be set any earlier.
    GecerliFrameClass = S;
}

// Adds an action to the group of its category, creating the group when needed. A null or hidden
// action is skipped, so visibility has to be settled before the call. The plain name identifies
// the group and the category is its caption: "İşlemler" becomes group "Islemler". Categories that
// reduce to the same name share one group under the caption of the first.
void TAna::NavBarKomutuEkle(const QString& Kategori, QAction* a) {
    if (!a || !a->isVisible()) return;
    const QString ad = GrupAdi(Kategori);
    TdxNavBarGroup* g = nullptr;
    // A category with no usable character, such as "" or "--", has nothing left once the
    // underscores are removed. Its action joins the first group, or a new "Diğer" group if there
    // is none yet.
    if (!QString(ad).remove(u'_').isEmpty()) {
        g = fNavBar->FindGroup(ad);
        if (!g) g = fNavBar->AddGroup(ad, Kategori);
    } else if (!fNavBar->Groups().isEmpty()) {
        g = fNavBar->Groups().first();
    } else {
        g = fNavBar->AddGroup(QStringLiteral("Diger"), QStringLiteral("Diğer"));
    }
    g->CreateLink(fNavBar->AddItem(a));
}

// Rebuilds the command list from three things: what the screen supports, what the user may do, and
// whether the screen was opened for viewing. Visibility is set first and the navigation bar is
// then filled with the visible actions. A null K stands for the active screen; if there is none,
// the bar is left empty. Call it again after changing GoruntulemeModundaAcildi.
void TAna::KomutlariAyarla(TFrameKontrol* K) {
    if (!K) K = AktifFrameKontrol();
    fNavBar->BeginUpdate();
    TScopeGuard son([this] { fNavBar->EndUpdate(); });
    fNavBar->ClearItems();
    fNavBar->ClearGroups();
    if (!K) return;
    // By the rule the frame's own check goes by: a screen the registry does not define has every right.
    const TYetkiTurleri R = EkranKomutYetkileri(SinifAdi(K->Ekran()));
    // Viewing hides the commands tied to yazilir. A screen with fkYeni and fkKayit and a user
    // holding ytKayit shows DuzenlemeModu and Yeni while viewing; once editing, DuzenlemeModu goes
    // and Kaydet appears.
    const bool G = K->GoruntulemeModundaAcildi, yazilir = !G;
    const TFrameKomutlari& C = K->Komutlar;
    // An action name that is not found is passed over. Visibility belongs to the action itself, so
    // other places showing the same action follow it.
    auto gor = [&](const char* ad, bool v) {
        if (QAction* a = fKomutlar->Aksiyon(QString::fromLatin1(ad))) a->setVisible(v);
    };
    gor("actIslemler_DuzenlemeModu", G);
    gor("actIslemler_Yeni", C.contains(fkYeni) && R.contains(ytKayit));
    gor("actIslemler_Hazirla", C.contains(fkHazirla));
    gor("actIslemler_Kaydet", C.contains(fkKayit) && R.contains(ytKayit) && yazilir);
    gor("actIslemler_FarkliKaydet", C.contains(fkFarkliKayit) && R.contains(ytKayit) && yazilir);
    gor("actIslemler_Sil", C.contains(fkSil) && R.contains(ytSil) && yazilir);
    gor("actIslemler_TumunuSil", C.contains(fkTumunuSil) && R.contains(ytSil) && yazilir);
    gor("actIslemler_Yazdir", C.contains(fkYazdir) && R.contains(ytYazdir));
    gor("ActIslemler_HizliYazdir", C.contains(fkYazdir) && R.contains(ytYazdir));
    // Sending goes by the print right, as the preview further down does.
    gor("actIslemler_Gonder", C.contains(fkGonder) && R.contains(ytYazdir));
    gor("actIslemler_Detaylar", C.contains(fkDetaylar));
    gor("actIslemler_EntegreTanimlari", C.contains(fkEntegreAyarlari) && yazilir);
    gor("actIslemler_Entegre", C.contains(fkEntegre) && yazilir);
    gor("actIslemler_OranTanimlari", C.contains(fkOranlar) && yazilir);
    gor("actIslemler_Bul", C.contains(fkBul));
    gor("actIslemler_SonrakiniBul", C.contains(fkSonrakiniBul));
    gor("actIslemler_Ekle", C.contains(fkEkle) && R.contains(ytKayit) && yazilir);
    gor("actIslemler_Cikart", C.contains(fkCikar) && R.contains(ytKayit) && yazilir);
    gor("actIslemler_Duzenle", C.contains(fkDuzenle) && R.contains(ytKayit) && yazilir);
    gor("actIslemler_OnIzleme", C.contains(fkOnIzleme) && R.contains(ytYazdir));
    gor("ActIslemler_Taksitlendir", C.contains(fkTaksit) && R.contains(ytKayit) && yazilir);
    gor("ActIslemler_BelgeDonusum", C.contains(fkBelgeDonusumu) && R.contains(ytKayit));
    gor("actIslemler_Kapat", C.contains(fkKapat));
    gor("actIslemler_DovizKuruAl", C.contains(fkDovizAl) && yazilir);
    gor("ActIslemler_OncekiniBul", C.contains(fkOncekiniBul));

    const QString islemler = QStringLiteral("İşlemler");
    NavBarKomutuEkle(islemler, fKomutlar->Aksiyon(QStringLiteral("actIslemler_DuzenlemeModu")));
    NavBarKomutuEkle(islemler, fKomutlar->Aksiyon(QStringLiteral("actIslemler_Yeni")));
    NavBarKomutuEkle(islemler, fKomutlar->Aksiyon(QStringLiteral("actIslemler_Hazirla")));
    // Handled apart from the list below because the save action also carries a Tag. The condition
    // leaves out ytKayit, but without that right the action is hidden and NavBarKomutuEkle skips
    // it.
    if (C.contains(fkKayit) && yazilir) {
        QAction* kaydet = fKomutlar->Aksiyon(QStringLiteral("actIslemler_Kaydet"));
        // Tag 1 marks a user who may save new records but not correct existing ones.
        // GenelKomutCalistir reads it: with Tag 1 an IslemID of 0 is saved, while an IslemID of 57
        // brings the refusal message.
        kaydet->setProperty("Tag", R.contains(ytDuzelt) ? 0 : 1);
        NavBarKomutuEkle(islemler, kaydet);
    }
    // The order of this list is the order in which the links are added to the group.
    for (const char* ad : {"actIslemler_FarkliKaydet", "actIslemler_Sil",
                           "actIslemler_TumunuSil",    "actIslemler_Yazdir",
                           "ActIslemler_HizliYazdir",  "actIslemler_Gonder",
                           "actIslemler_Detaylar",     "actIslemler_EntegreTanimlari",
                           "actIslemler_Entegre",      "actIslemler_OranTanimlari",
                           "actIslemler_Bul",          "actIslemler_SonrakiniBul",
                           "actIslemler_Ekle",         "actIslemler_Cikart",
                           "actIslemler_Duzenle",      "actIslemler_OnIzleme",
                           "ActIslemler_Taksitlendir", "ActIslemler_BelgeDonusum",
                           "actIslemler_Kapat",        "actIslemler_DovizKuruAl",
                           "ActIslemler_OncekiniBul"})
        NavBarKomutuEkle(islemler, fKomutlar->Aksiyon(QString::fromLatin1(ad)));

    // F1 goes to "Yeni" when the screen offers it, else to the preparation.
    QAction* yeni = fKomutlar->Aksiyon(QStringLiteral("actIslemler_Yeni"));
    QAction* hazirla = fKomutlar->Aksiyon(QStringLiteral("actIslemler_Hazirla"));
    const bool yeniGorunur = yeni->isVisible();
    // The two keys are swapped as a pair so that both actions do not hold the same one; Qt
    // triggers neither action when a shortcut is ambiguous.
    yeni->setShortcut(QKeySequence(yeniGorunur ? QStringLiteral("F1") : QStringLiteral("Ctrl+F1")));
    hazirla->setShortcut(QKeySequence(yeniGorunur ? QStringLiteral("Ctrl+F1") : QStringLiteral("F1")));

    // The screen's own commands (and those of frames placed directly on it).
    auto ozelIslemler = [this](QObject* sahip) {
        // children() gives direct children, so commands inside a nested frame are not found from
        // the screen itself. The second pass below reaches frames one level down and no deeper.
        for (QObject* o : sahip->children())
            if (auto* i = qobject_cast<TOzelIslem*>(o))
                if (QAction* a = i->Aksiyon(); a && a->isVisible())
                    NavBarKomutuEkle(a->property("Category").toString(), a);
    };
    if (QWidget* e = K->Ekran()) {
        ozelIslemler(e);
        for (QObject* o : e->children())
            if (auto* f = qobject_cast<TOlcekliFrame*>(o)) {
                f->setFocusPolicy(Qt::NoFocus);
                ozelIslemler(f);
            }
    }
}

// ---- generic commands ----------------------------------------------------------------------

bool TAna::KomutCalistirilabilir(QAction* a) const {
    // The null test comes first, since the others use the action. Commands are refused while
    // another one runs, while a screen is opening, or when no screen is active.
    return a && a->isVisible() && a->isEnabled() && !Kitaplik::Oturum().Komutlar.KomutCalisiyor &&
           !Kitaplik::Oturum().Komutlar.EkranAciliyor && AktifFrameKontrol();
}

// Runs a command by its action name, compared in lower case because the names begin with both
// "act" and "Act". Switching to edit mode and closing come before the runnable check, so they do
// not depend on it. Commands needing extra steps follow, and the remainder go through the command
// table.
void TAna::GenelKomutCalistir(const QString& Ad) {
    QAction* a = fKomutlar->Aksiyon(Ad);
    const QString l = Ad.toLower();
    TFrameKontrol* k = AktifFrameKontrol();
    if (l == QLatin1String("actislemler_duzenlememodu")) {
        if (!k) return;
        k->GoruntulemeModundaAcildi = false;
        KomutlariAyarla(k);
        return;
    }
    if (l == QLatin1String("actislemler_kapat")) {
        fKlavye->KapatKomutu();
        return;
    }
    // Past this point k is not null, because the check includes an active frame control.
    if (!KomutCalistirilabilir(a)) return;
    auto editoruKaydet = [] { MurvaExpress::OdakliEditoruKaydet(); };
    if (l == QLatin1String("actislemler_yeni")) {
        const bool onceki = k->GoruntulemeModundaAcildi;
        k->GoruntulemeModundaAcildi = false;
        k->Yeni();
        // Yeni() may have put another screen in front, so k is compared with the active control
        // before being used again. The command list needs rebuilding only if the screen was in
        // view mode, as its write commands were hidden until now.
        if (onceki && AktifFrameKontrol() == k) KomutlariAyarla(k);
    } else if (l == QLatin1String("actislemler_kaydet")) {
        if (a->property("Tag").toInt() == 1 && k->IslemID > 0) {
            Kitaplik::Bildir(
                QStringLiteral(
                    "Kayıt düzeltme yetkiniz bulunmamaktadır. Lütfen sistem yöneticinizle görüşünüz."),
                QStringLiteral("YETKİ"), mrDikkat1);
            return;
        }
        // The focused editor is dealt with before the save, so that a value still being typed goes
        // into the record.
        editoruKaydet();
        k->Kayit();
    } else if (l == QLatin1String("actislemler_farklikaydet")) {
        editoruKaydet();
        k->FarkliKayit();
    } else if (l == QLatin1String("actislemler_hizliyazdir")) {
        k->YazdirmaAyarlari.OtomatikDirektYazdir = true;
        k->Yazdir();
    } else {
        // The first entry with a matching name is run. Entries with a negative Komut have no
        // framework command and are passed over, and an unknown name does nothing.
        for (const TGenelKomutTanimi& g : GenelKomutlar())
            if (l == QString::fromLatin1(g.Aksiyon).toLower() && g.Komut >= 0) {
                k->KomutCalistir(TFrameKomutu(g.Komut));
                break;
            }
    }
}

// The back button: an edit in progress never keeps it from going back.
void TAna::btnPencereGeriClick() {
    OncekiEkranaDonBasildi = true;
    fKlavye->EscBasildi();
}

void TAna::btnAnaSayfayaDonClick() {
    // Ignored while the preview tab is open, in line with the ribbon, which refuses to change tabs
    // then.
    if (!OnIzlemeSekmesiAcik) EkranAc(QStringLiteral("THosgeldin"));
}

void TAna::btnPencereKapatClick() {
    TFrameKontrol* k = AktifFrameKontrol();
    if (!k) return;
    // The question appears when the screen has changes, takes part in change checking and is not
    // on the exempt list. Declining it leaves the screen and its data as they were.
    if (k->GetModified() && k->DegisiklikKontrolu &&
        !DegisiklikSorulmayanlar().contains(SinifAdi(k->Ekran()))) {
        if (!Kitaplik::Sor(
                k->Baslik +
                    QStringLiteral(" ekranında yaptığınız değişiklikleri kayıt etmeden çıkmak istediğinize "
                                   "emin misiniz ?"),
                QStringLiteral("DİKKAT"), mrDikkat1))
            return;
    }
    // The changed mark is cleared first, so that emptying the screen and moving to the welcome
    // page start from a state with nothing left to save.
    k->SetModified(false);
    k->Yeni();
    EkranAc(QStringLiteral("THosgeldin"));
}

// ---- what the screen framework tells -----------------------------------------------------------

void TAna::FrameKomutMesaji(int WParam) {
    // The framework keeps KomutCalisiyor by the depth of nested commands: the ribbon comes back
    // only when the outermost command has ended.
    Ribbon()->setEnabled(WParam == 0 && !Kitaplik::Oturum().Komutlar.KomutCalisiyor);
}

// Finds the registered class of a live frame and takes the ordinary opening path, access check
// included. A frame whose class is not registered is ignored.
void TAna::FrameGoster(TFrameKontrol* K, bool) {
    if (!K || !K->Ekran()) return;
    if (const TFrameSinifi* s = FrameSinifiBul(SinifAdi(K->Ekran()))) EkranAc(s);
}

void TAna::FrameGosterildi(TFrameKontrol* K) {
    // The main window's own opener does this itself once the screen is in front.
    if (Kitaplik::Oturum().Komutlar.EkranAciliyor || !K || !K->Ekran()) return;
    // Reached when the framework brought a screen forward without EkranAc. The screen is already
    // showing, so the window just catches up: the previous class is noted first, then EkranOnde
    // updates the rest.
    const TFrameSinifi* s = FrameSinifiBul(SinifAdi(K->Ekran()));
    if (!s) return;
    Ribbon()->BeginUpdate();
    TScopeGuard ribbon([this] { Ribbon()->EndUpdate(); });
    if (GecerliFrameClass && GecerliFrameClass->SinifAdi != s->SinifAdi) SonFrameClass = GecerliFrameClass;
    EkranOnde(s, K->Ekran());
}

// A null K is allowed and means the active screen.
void TAna::FrameKomutlariniAyarla(TFrameKontrol* K) {
    KomutlariAyarla(K);
}
