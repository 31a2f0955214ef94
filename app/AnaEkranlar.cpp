// The main window's controls, its command table on the ribbon, the screen opener and the generic
// commands handed to the showing screen.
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

// Of the screens every typed word matches, the one whose name says least besides them comes first:
// "fatura satış" offers "Satış Faturası" before "Satış İade Faturası". The list is in that order
// already (TAna::HizliErisimListesiniDoldur), so among names of as many words the first is the one
// in alphabetical order.
void EnYakinEkranaGit(TcxGridTableView& Liste) {
    int enIyi = -1;
    qsizetype enAz = 0;
    for (int i = 0; i < Liste.FilteredRecordCount(); ++i) {
        const qsizetype n =
            Liste.Value(Liste.FilteredRecordIndex(i), 2).toString().split(u' ', Qt::SkipEmptyParts).size();
        if (enIyi < 0 || n < enAz) {
            enIyi = i;
            enAz = n;
        }
    }
    if (enIyi >= 0) Liste.SetFocusedRecordIndex(Liste.FilteredRecordIndex(enIyi));
}

// The screen class a screen was opened as (its registered name), else its own class name.
QString SinifAdi(const QObject* o) {
    if (!o) return {};
    const QString kayitli = o->property("EkranSinifi").toString();
    return kayitli.isEmpty() ? EkranAdi(o) : kayitli;
}

const QStringList& DegisiklikSorulmayanlar() {
    static const QStringList l{QStringLiteral("THosgeldin"), QStringLiteral("TInternet_Sekmesi"),
                               QStringLiteral("TBelgelerim"), QStringLiteral("TYazicilar")};
    return l;
}

// The navigation group name of a category: Turkish letters to their plain ones, anything but
// letters and digits to "_".
QString GrupAdi(const QString& Kategori) {
    static const QString tr = QStringLiteral("çÇğĞıİöÖşŞüÜ"), en = QStringLiteral("cCgGiIoOsSuU");
    QString r;
    for (QChar c : Kategori) {
        const int i = tr.indexOf(c);
        if (i >= 0) c = en[i];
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
    auto* hizliSatir = new QHBoxLayout;
    fHizliErisim = new QLineEdit;
    fHizliErisim->setObjectName(QStringLiteral("aHizliErisim"));
    fHizliErisim->setPlaceholderText(QStringLiteral("Hızlı Erişim.. (Pause)"));
    connect(fHizliErisim, &QLineEdit::textChanged, this, [this](const QString& t) {
        fHizliListe->SetFindText(HizliErisimAramaMetni(t));
        EnYakinEkranaGit(*fHizliListe);
    });
    fHizliErisimKapat = new QToolButton;
    fHizliErisimKapat->setObjectName(QStringLiteral("btnHizliErisimKapat"));
    fHizliErisimKapat->setText(QStringLiteral("×"));
    fHizliErisimKapat->hide();
    connect(fHizliErisimKapat, &QToolButton::clicked, this, [this] { HizliErisimiKapat(); });
    hizliSatir->addWidget(fHizliErisim);
    hizliSatir->addWidget(fHizliErisimKapat);
    solDuzen->addLayout(hizliSatir);
    fSolKenar = new QStackedWidget;
    fNavBar = new TdxNavBar;
    fNavBar->setObjectName(QStringLiteral("dxNavBar1"));
    fSolKenar->addWidget(fNavBar);
    fHizliListe = new TcxGridTableView;
    fHizliListe->setObjectName(QStringLiteral("grHizliErisim"));
    fHizliListe->BeginUpdate(); // its columns laid out once
    for (const char* ad : {"grHizliErisimTIP", "grHizliErisimSimge", "grHizliErisimAd", "grHizliErisimKod",
                           "grHizliErisimAksiyon"}) {
        TcxGridColumn* c = fHizliListe->CreateColumn(QString::fromLatin1(ad));
        c->SetCaption(QStringLiteral("Ekran Adı"));
        c->SetVisible(QLatin1String(ad) == QLatin1String("grHizliErisimAd"));
    }
    fHizliListe->SetShowHeader(false);
    fHizliListe->SetColumnAutoWidth(true);
    fHizliListe->IncSearch = true;
    fHizliListe->EndUpdate();
    fSolKenar->addWidget(fHizliListe);
    solDuzen->addWidget(fSolKenar, 1);
    fCalismaYili = new QComboBox;
    fCalismaYili->setObjectName(QStringLiteral("aCalismaYili"));
    solDuzen->addWidget(fCalismaYili);
    fOzelPanelYeri = new QWidget;
    fOzelPanelYeri->setObjectName(QStringLiteral("lyOzelPanel"));
    new QVBoxLayout(fOzelPanelYeri);
    fOzelPanelYeri->layout()->setContentsMargins(0, 0, 0, 0);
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
    FrameEkraniAyarla(fFrameAcilmaAlani);

    // Status bar: 0 the idle notice (hidden), 1 today's rate, 2 the unsaved-changes band,
    // 3 and 4 free, 5 the last command's duration, 6 the progress bar with "İptal".
    for (int i = 0; i < 6; ++i) {
        fPaneller[i] = new QLabel;
        fPaneller[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        DurumCubugu()->addWidget(fPaneller[i], i == 5 ? 1 : 0);
    }
    fPaneller[0]->setText(QStringLiteral("Kavlor Set kullanıma hazır."));
    fPaneller[0]->hide();
    fDegisiklikUyarisi = new QLabel(QStringLiteral("DİKKAT !    KAYDI DEĞİŞTİRDİNİZ !!!"), fPaneller[2]);
    fDegisiklikUyarisi->setObjectName(QStringLiteral("DegisiklikUyarisi"));
    auto* bantDuzen = new QHBoxLayout(fPaneller[2]);
    bantDuzen->setContentsMargins(0, 0, 0, 0);
    bantDuzen->addWidget(fDegisiklikUyarisi);
    fPaneller[2]->hide();
    fIlerleme = new QProgressBar;
    fIlerleme->setObjectName(QStringLiteral("pIslemDurumu"));
    fIlerleme->setTextVisible(true);
    fIlerleme->setFixedWidth(260);
    fIlerleme->hide();
    fIptal = new QPushButton(QStringLiteral("İptal"));
    fIptal->setObjectName(QStringLiteral("btnIslemIptal"));
    fIptal->hide();
    connect(fIptal, &QPushButton::clicked, this, [] { Kitaplik::Oturum().Komutlar.IslemDevamEtsin = false; });
    DurumCubugu()->addPermanentWidget(fIlerleme);
    DurumCubugu()->addPermanentWidget(fIptal);

    // The application menu.
    fUygulamaMenusu = new TdxRibbonBackstageView(this);
    fUygulamaMenusu->setObjectName(QStringLiteral("UygulamaMenusu"));
    Ribbon()->SetApplicationMenu(fUygulamaMenusu);
    fBsHesap = fUygulamaMenusu->AddTab(QStringLiteral("bstabHesap"), QStringLiteral("Hesap"));
    fBsYazdir = fUygulamaMenusu->AddTab(QStringLiteral("bstabYazdir"), QStringLiteral("Yazdır / Gönder"));
    fBsAyarlar = fUygulamaMenusu->AddTab(QStringLiteral("bstabAyarlar"), QStringLiteral("Seçenekler"));
    fBsGuncelle =
        fUygulamaMenusu->AddTab(QStringLiteral("bstabGuncelle"), QStringLiteral("Yazılım Güncelleme"));
    auto* hesap = new QVBoxLayout(fBsHesap);
    fHesapBilgisi = new QLabel(QStringLiteral("Henüz oturum açılmamış."));
    fHesapBilgisi->setObjectName(QStringLiteral("lblHesapBilgisi"));
    hesap->addWidget(fHesapBilgisi);
    auto* iletisim = new QHBoxLayout;
    iletisim->addWidget(new QLabel(QStringLiteral("İletişim sunucusu :")));
    fIletisimSunucusuDurumu = new QLabel(QStringLiteral("Kapalı"));
    fIletisimSunucusuDurumu->setObjectName(QStringLiteral("lblIletisimSunucusuDurumu"));
    iletisim->addWidget(fIletisimSunucusuDurumu);
    iletisim->addStretch();
    hesap->addLayout(iletisim);
    hesap->addStretch();
    fUygulamaMenusu->SetActiveTab(fBsHesap);
    connect(fUygulamaMenusu, &TdxRibbonBackstageView::ActiveTabChanged, this,
            [this](TdxRibbonBackstageViewTabSheet* t) { UygulamaMenusuTabChanged(t); });
    fUygulamaMenusu->OnClose = [this] {
        if (AyarlarKapat) AyarlarKapat();
    };
    QAction* giris = fUygulamaMenusu->AddButton(QStringLiteral("mbGiris"), QStringLiteral("Ana Sayfa"));
    giris->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    connect(giris, &QAction::triggered, this, [this] {
        if (!OnIzlemeSekmesiAcik) EkranAc(QStringLiteral("THosgeldin"));
    });
    QAction* cikis = fUygulamaMenusu->AddButton(QStringLiteral("moCikis"), QStringLiteral("Çıkış"));
    connect(cikis, &QAction::triggered, this, [this] { close(); });

    Ribbon()->OnTabChanging = [this](TdxRibbonTab*, bool& izin) {
        if (OnIzlemeSekmesiAcik) izin = false;
    };
    Ribbon()->OnHelpButtonClick = [this] {
        fHizliYardim->show();
        fHizliYardim->setFocus();
    };
    TdxSkinController::Instance().OnSkinForm = [](QWidget* w) { return !qobject_cast<TSplash*>(w); };

    // The right end of the tab row: a place for the clock and notices, the user menu.
    fSekmeAlani = new QWidget;
    fSekmeAlani->setObjectName(QStringLiteral("barKullaniciBilgisi"));
    auto* sekme = new QHBoxLayout(fSekmeAlani);
    sekme->setContentsMargins(0, 0, 0, 0);
    fKullaniciDugmesi = new QToolButton;
    fKullaniciDugmesi->setObjectName(QStringLiteral("btnKullanici"));
    fKullaniciDugmesi->setAutoRaise(true);
    fKullaniciDugmesi->setPopupMode(QToolButton::InstantPopup);
    auto* kullaniciMenusu = new QMenu(fKullaniciDugmesi);
    kullaniciMenusu->addAction(QStringLiteral("Hesabım"), this, [this] {
        fUygulamaMenusu->Show();
        fUygulamaMenusu->SetActiveTab(fBsHesap);
    });
    fKullaniciDugmesi->setMenu(kullaniciMenusu);
    // The clock and the notices sit before the user's button.
    fBildirimler = new TBildirimler(this);
    auto* saat = new QToolButton;
    saat->setObjectName(QStringLiteral("TarihSaat"));
    saat->setAutoRaise(true);
    saat->setDefaultAction(fBildirimler->btnTarihSaat);
    sekme->addWidget(saat);
    sekme->addWidget(fKullaniciDugmesi);
    Ribbon()->AddTabAreaWidget(fSekmeAlani);

    qApp->installEventFilter(this);
}

// ---- the command table on the ribbon -------------------------------------------------------

void TAna::KomutlariKur() {
    auto yeniAksiyon = [this](const QString& ad, const QString& baslik, const QString& ipucu,
                              const QString& kategori) {
        auto* a = new QAction(baslik, this);
        a->setObjectName(ad);
        a->setToolTip(ipucu.isEmpty() ? QString(baslik).remove(u'&') : ipucu);
        a->setStatusTip(ipucu);
        a->setProperty("Category", kategori);
        fAksiyonlar.insert(ad.toLower(), a);
        Ribbon()->RegisterAction(a);
        return a;
    };

    // Generic commands: they act on the showing screen.
    for (const TGenelKomutTanimi& g : GenelKomutlar()) {
        const QString ad = QString::fromLatin1(g.Aksiyon);
        QAction* a = yeniAksiyon(ad, QString::fromUtf16(g.Baslik), QString::fromUtf16(g.Ipucu),
                                 QStringLiteral("İşlemler"));
        QList<QKeySequence> kisayollar;
        if (*g.Kisayol) kisayollar << QKeySequence(QString::fromLatin1(g.Kisayol));
        if (ad == QLatin1String("actIslemler_Duzenle"))
            kisayollar << QKeySequence(QStringLiteral("Alt+Enter"));
        a->setShortcuts(kisayollar);
        a->setShortcutContext(Qt::WindowShortcut);
        a->setVisible(false);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, ad] { GenelKomutCalistir(ad); });
    }

    // Module and screen commands.
    for (const TRibbonKomutTanimi& k : Komutlar()) {
        const QString ad = QString::fromLatin1(k.Aksiyon);
        QAction* a = yeniAksiyon(ad, QString::fromUtf16(k.Baslik), QString::fromUtf16(k.Ipucu),
                                 QString::fromUtf16(k.Kategori));
        a->setProperty("YetkiKodlari", QString::fromLatin1(k.YetkiKodlari));
        if (*k.Ekran) {
            fAksiyonEkrani.insert(ad.toLower(), QString::fromLatin1(k.Ekran));
            fEkranAksiyonlari[QString::fromLatin1(k.Ekran).toLower()] << ad;
        }
        if (k.Tur == ktModul) continue;
        connect(a, &QAction::triggered, this, [this, ad, tur = k.Tur] {
            const QString l = ad.toLower();
            if (tur == ktBos) return;
            if (auto o = fOzelKomutlar.constFind(l); o != fOzelKomutlar.constEnd()) {
                o.value()();
                return;
            }
            if (tur == ktEkran) EkranAc(fAksiyonEkrani.value(l));
        });
    }

    // Ribbon tabs.
    TdxRibbon* r = Ribbon();
    fTabCalisma = r->AddTab(QStringLiteral("tabCalismaAlani"), QStringLiteral("KAVLOR"));
    TdxRibbonGroup* genel = fTabCalisma->AddGroup(QStringLiteral("dxbarGenel"), QStringLiteral("Genel"));
    for (const char* ad : {"actGenel_Ajanda", "actGenel_Iletiler", "actStok_FiyatSorgula"})
        genel->AddLargeButton(Aksiyon(QString::fromLatin1(ad)));
    TdxRibbonGroup* moduller =
        fTabCalisma->AddGroup(QStringLiteral("dxBarMenuCubugu"), QStringLiteral("Modüller"));
    for (const TModulMenusuTanimi& m : Moduller()) {
        const QString dugme = QString::fromLatin1(m.Dugme);
        auto* menu = new QMenu(this);
        menu->setObjectName(dugme + QStringLiteral("Menu"));
        fModulMenuleri.insert(dugme, menu);
        QString bolum;
        QHash<QString, QMenu*> altMenuler;
        for (const TMenuSatiri& s : MenuSatirlari()) {
            if (QLatin1String(s.Dugme) != dugme) continue;
            const QString b = QString::fromUtf16(s.Bolum), alt = QString::fromUtf16(s.AltMenu);
            if (b != bolum || menu->isEmpty()) {
                if (b != bolum && !b.isEmpty()) menu->addSection(b);
                bolum = b;
                altMenuler.clear();
            }
            QMenu* hedef = menu;
            if (!alt.isEmpty()) {
                hedef = altMenuler.value(alt);
                if (!hedef) {
                    hedef = menu->addMenu(alt);
                    hedef->setObjectName(alt);
                    altMenuler.insert(alt, hedef);
                }
            }
            const QString ad = QString::fromLatin1(s.Aksiyon);
            if (*s.DugmeBasligi) {
                // A bar button of the menu without a command of the table.
                QAction* a = hedef->addAction(QString::fromUtf16(s.DugmeBasligi));
                a->setObjectName(ad);
                a->setEnabled(false);
                a->setVisible(ad != QLatin1String("dxBarButton108"));
                fAksiyonlar.insert(ad.toLower(), a);
            } else {
                hedef->addAction(Aksiyon(ad));
            }
        }
        connect(menu, &QMenu::aboutToShow, this, [this, dugme] { ModulMenusuHazirla(dugme); });
        QAction* ma = Aksiyon(QString::fromLatin1(m.Aksiyon));
        QToolButton* b = moduller->AddDropDown(ma, menu, true);
        b->setObjectName(dugme);
        b->setToolTip(QString::fromUtf16(m.Ipucu));
        if (m.Gizli) {
            // Hidden in this program: the module's screens stay reachable through quick access.
            ma->setVisible(false);
            fGizliModuller.insert(dugme);
        }
        fModulDugmeleri.insert(dugme, b);
    }
    fTabAraclar = r->AddTab(QStringLiteral("tabAraclar"), QStringLiteral("ARAÇLAR"));
    TdxRibbonGroup* araclar = fTabAraclar->AddGroup(QStringLiteral("barAraclar"), QStringLiteral("Araçlar"));
    for (const char* ad : {"actGenel_Ajanda", "actGenel_Iletiler", "actGenel_Belgelerim", "|",
                           "actGenel_Internet", "ActDoviz_Kurlar", "|", "actGenel_YazicilariYonet", "|",
                           "actStok_FiyatSorgula", "actGenel_HesapMakinesi"}) {
        if (*ad == '|')
            araclar->AddSeparator();
        else
            araclar->AddLargeButton(Aksiyon(QString::fromLatin1(ad)));
    }
    fTabSikKullanilanlar =
        r->AddTab(QStringLiteral("tabSikKullanilanlar"), QStringLiteral("SIK KULLANILANLAR"));
    fSikKullanilanlar = fTabSikKullanilanlar->AddGroup(QStringLiteral("dxBarSikKullanilanlar"),
                                                       QStringLiteral("Kullanıcı Özel Menüsü"));
    fSikKullanilanlar->SetUserCustomizable(true);
    fSikKullanilanlar->SetCaptionButton(
        true, QStringLiteral("Sık Kullanılanlar Menüsünü Kendinize Göre Düzenleyebilirsiniz"));
    fSikKullanilanlar->OnCaptionButtonClick = [this] {
        Ribbon()->SetActiveTab(fTabSikKullanilanlar);
        if (QMenu* m = Ribbon()->CreateCustomizeMenu(fSikKullanilanlar, this)) {
            m->setAttribute(Qt::WA_DeleteOnClose);
            m->popup(fSikKullanilanlar->mapToGlobal(QPoint(0, fSikKullanilanlar->height())));
        }
    };

    // Quick-access toolbar; the back button stays hidden, its work is reached through the title bar.
    auto* geri = new QAction(QStringLiteral("Önceki Ekrana Dön"), this);
    geri->setObjectName(QStringLiteral("mbOncekiEkranaDon"));
    geri->setVisible(false);
    connect(geri, &QAction::triggered, this, [this] { btnPencereGeriClick(); });
    fAksiyonlar.insert(QStringLiteral("mboncekiekranadon"), geri);
    addAction(geri);
    for (const char* ad : {"actGenel_HesapMakinesi", "actGenel_Belgelerim", "actGenel_Internet",
                           "ActDoviz_Kurlar", "actGenel_IletiGonder"})
        r->AddQuickAccessButton(Aksiyon(QString::fromLatin1(ad)));
    YetkileriYenile();
}

QAction* TAna::Aksiyon(const QString& Ad) const {
    return fAksiyonlar.value(Ad.toLower());
}

QMenu* TAna::ModulMenusu(const QString& Dugme) const {
    return fModulMenuleri.value(Dugme);
}

void TAna::OzelKomutAyarla(const QString& Ad, const std::function<void()>& Isleyici) {
    if (Isleyici)
        fOzelKomutlar.insert(Ad.toLower(), Isleyici);
    else
        fOzelKomutlar.remove(Ad.toLower());
    YetkileriYenile();
}

void TAna::YetkileriYenile() {
    if (fYetkilerErtelendi > 0)
        fYetkilerBekliyor = true;
    else
        YetkileriUygula();
}

// A sub-menu whose entries are all hidden or disabled by rights disappears.
void TAna::ModulMenusuHazirla(const QString& Dugme) {
    QMenu* m = fModulMenuleri.value(Dugme);
    if (!m) return;
    for (QAction* a : m->actions()) {
        QMenu* alt = a->menu();
        if (!alt) continue;
        int gorunur = 0;
        for (QAction* s : alt->actions())
            if (s->isVisible() && s->isEnabled() && !s->isSeparator()) ++gorunur;
        a->setVisible(gorunur >= 1);
    }
}

// Every command of the table: enabled when its screen or handler exists and the user may open it.
void TAna::YetkileriUygula() {
    fYetkilerBekliyor = false;
    for (const TRibbonKomutTanimi& k : Komutlar()) {
        QAction* a = Aksiyon(QString::fromLatin1(k.Aksiyon));
        if (!a) continue;
        const QString l = a->objectName().toLower();
        const QString ekran = QString::fromLatin1(k.Ekran);
        bool yapildi = true;
        switch (k.Tur) {
        case ktModul:
        case ktBos:
            break;
        case ktEkran:
            yapildi = fOzelKomutlar.contains(l) || (!ekran.isEmpty() && FrameSinifiBul(ekran));
            break;
        case ktOzel:
        case ktModal:
            yapildi = fOzelKomutlar.contains(l);
            break;
        }
        bool erisim = true;
        if (l == QLatin1String("actefatura_yonetim"))
            erisim = ModulEkranYetkileri(mdEFatura, 12501).contains(ytErisim) ||
                     ModulEkranYetkileri(mdEArsiv, 12501).contains(ytErisim);
        else if (!ekran.isEmpty() && *k.YetkiKodlari)
            erisim = EkranErisimiVar(ekran);
        a->setEnabled(yapildi && erisim);
    }
    // The registry's own rows name some commands directly.
    for (int i = 0; i < YetkiEkranTanimiSayisi(); ++i) {
        const TYetkiEkranTanimi* t = YetkiEkranTanimi(i);
        if (t->Action && t->Action->isEnabled() && !EkranErisimiVar(t->EkranAdi))
            t->Action->setEnabled(false);
    }
}

// ---- opening a screen ---------------------------------------------------------------------------

bool TAna::EkranAc(const QString& SinifAdi, bool ButonEditleriniYenile) {
    const TFrameSinifi* s = FrameSinifiBul(SinifAdi);
    return s && EkranAc(s, ButonEditleriniYenile);
}

bool TAna::EkranAc(const TFrameSinifi* S, bool ButonEditleriniYenile) {
    if (!S) return false;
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
    if (AktifFrameKontrol() && GecerliFrameClass && GecerliFrameClass->SinifAdi != S->SinifAdi)
        SonFrameClass = GecerliFrameClass;
    FrameEkranindaGoster(S, true, true, ButonEditleriniYenile);
    QWidget* ekran = FrameBul(S);
    if (!ekran) return false;
    EkranOnde(S, ekran);
    return true;
}

void TAna::EkranOnde(const TFrameSinifi* S, QWidget* Ekran) {
    if (fOzelPanel) {
        fOzelPanel->hide();
        fOzelPanel->setParent(nullptr);
        fOzelPanel = nullptr;
    }
    fOzelPanelYeri->hide();
    Ekran->setProperty("EkranSinifi", S->SinifAdi);
    if (TFrameKontrol* k = FrameKontrolBul(Ekran, true)) {
        if (QWidget* p = k->OzelPanel()) {
            fOzelPanel = p;
            fOzelPanelYeri->layout()->addWidget(p);
            p->show();
            fOzelPanelYeri->show();
        }
        QPalette pal = Ekran->palette();
        pal.setColor(QPalette::Window, TdxSkinController::Renk(TSkinRengi::Icerik));
        Ekran->setPalette(pal);
        fBaslik->setText(k->Baslik);
        KomutlariAyarla(k);
        Ekran->setFocusPolicy(Qt::NoFocus);
        const QString anahtar = Ekran->property("HelpKeyword").toString();
        const QString yardim = CalismaDegerleri().ProgramKlasoru + QStringLiteral("Yardım/") +
                               QFileInfo(anahtar).completeBaseName() + QStringLiteral(".htm");
        if (!anahtar.isEmpty() && QFile::exists(yardim))
            fHizliYardim->setSource(QUrl::fromLocalFile(yardim));
        else
            fHizliYardim->clear();
    }
    GecerliFrameClass = S;
}

void TAna::NavBarKomutuEkle(const QString& Kategori, QAction* a) {
    if (!a || !a->isVisible()) return;
    const QString ad = GrupAdi(Kategori);
    TdxNavBarGroup* g = nullptr;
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

void TAna::KomutlariAyarla(TFrameKontrol* K) {
    if (!K) K = AktifFrameKontrol();
    fNavBar->BeginUpdate();
    TScopeGuard son([this] { fNavBar->EndUpdate(); });
    fNavBar->ClearItems();
    fNavBar->ClearGroups();
    if (!K) return;
    // By the rule the frame's own check goes by: a screen the registry does not define has every right.
    const TYetkiTurleri R = EkranKomutYetkileri(SinifAdi(K->Ekran()));
    const bool G = K->GoruntulemeModundaAcildi, yazilir = !G;
    const TFrameKomutlari& C = K->Komutlar;
    auto gor = [&](const char* ad, bool v) {
        if (QAction* a = Aksiyon(QString::fromLatin1(ad))) a->setVisible(v);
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
    NavBarKomutuEkle(islemler, Aksiyon(QStringLiteral("actIslemler_DuzenlemeModu")));
    NavBarKomutuEkle(islemler, Aksiyon(QStringLiteral("actIslemler_Yeni")));
    NavBarKomutuEkle(islemler, Aksiyon(QStringLiteral("actIslemler_Hazirla")));
    if (C.contains(fkKayit) && yazilir) {
        QAction* kaydet = Aksiyon(QStringLiteral("actIslemler_Kaydet"));
        kaydet->setProperty("Tag", R.contains(ytDuzelt) ? 0 : 1);
        NavBarKomutuEkle(islemler, kaydet);
    }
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
        NavBarKomutuEkle(islemler, Aksiyon(QString::fromLatin1(ad)));

    // F1 goes to "Yeni" when the screen offers it, else to the preparation.
    QAction* yeni = Aksiyon(QStringLiteral("actIslemler_Yeni"));
    QAction* hazirla = Aksiyon(QStringLiteral("actIslemler_Hazirla"));
    const bool yeniGorunur = yeni->isVisible();
    yeni->setShortcut(QKeySequence(yeniGorunur ? QStringLiteral("F1") : QStringLiteral("Ctrl+F1")));
    hazirla->setShortcut(QKeySequence(yeniGorunur ? QStringLiteral("Ctrl+F1") : QStringLiteral("F1")));

    // The screen's own commands (and those of frames placed directly on it).
    auto ozelIslemler = [this](QObject* sahip) {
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
    return a && a->isVisible() && a->isEnabled() && !Kitaplik::Oturum().Komutlar.KomutCalisiyor &&
           !Kitaplik::Oturum().Komutlar.EkranAciliyor && AktifFrameKontrol();
}

void TAna::GenelKomutCalistir(const QString& Ad) {
    QAction* a = Aksiyon(Ad);
    const QString l = Ad.toLower();
    TFrameKontrol* k = AktifFrameKontrol();
    if (l == QLatin1String("actislemler_duzenlememodu")) {
        if (!k) return;
        k->GoruntulemeModundaAcildi = false;
        KomutlariAyarla(k);
        return;
    }
    if (l == QLatin1String("actislemler_kapat")) {
        KapatKomutu();
        return;
    }
    if (!KomutCalistirilabilir(a)) return;
    auto editoruKaydet = [] { MurvaExpress::OdakliEditoruKaydet(); };
    if (l == QLatin1String("actislemler_yeni")) {
        const bool onceki = k->GoruntulemeModundaAcildi;
        k->GoruntulemeModundaAcildi = false;
        k->Yeni();
        if (onceki && AktifFrameKontrol() == k) KomutlariAyarla(k);
    } else if (l == QLatin1String("actislemler_kaydet")) {
        if (a->property("Tag").toInt() == 1 && k->IslemID > 0) {
            Kitaplik::Bildir(
                QStringLiteral(
                    "Kayıt düzeltme yetkiniz bulunmamaktadır. Lütfen sistem yöneticinizle görüşünüz."),
                QStringLiteral("YETKİ"), mrDikkat1);
            return;
        }
        editoruKaydet();
        k->Kayit();
    } else if (l == QLatin1String("actislemler_farklikaydet")) {
        editoruKaydet();
        k->FarkliKayit();
    } else if (l == QLatin1String("actislemler_hizliyazdir")) {
        k->YazdirmaAyarlari.OtomatikDirektYazdir = true;
        k->Yazdir();
    } else {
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
    EscBasildi();
}

void TAna::btnAnaSayfayaDonClick() {
    if (!OnIzlemeSekmesiAcik) EkranAc(QStringLiteral("THosgeldin"));
}

void TAna::btnPencereKapatClick() {
    TFrameKontrol* k = AktifFrameKontrol();
    if (!k) return;
    if (k->GetModified() && k->DegisiklikKontrolu &&
        !DegisiklikSorulmayanlar().contains(SinifAdi(k->Ekran()))) {
        if (!Kitaplik::Sor(
                k->Baslik +
                    QStringLiteral(" ekranında yaptığınız değişiklikleri kayıt etmeden çıkmak istediğinize "
                                   "emin misiniz ?"),
                QStringLiteral("DİKKAT"), mrDikkat1))
            return;
    }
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

void TAna::FrameGoster(TFrameKontrol* K, bool) {
    if (!K || !K->Ekran()) return;
    if (const TFrameSinifi* s = FrameSinifiBul(SinifAdi(K->Ekran()))) EkranAc(s);
}

void TAna::FrameGosterildi(TFrameKontrol* K) {
    // The main window's own opener does this itself once the screen is in front.
    if (Kitaplik::Oturum().Komutlar.EkranAciliyor || !K || !K->Ekran()) return;
    const TFrameSinifi* s = FrameSinifiBul(SinifAdi(K->Ekran()));
    if (!s) return;
    Ribbon()->BeginUpdate();
    TScopeGuard ribbon([this] { Ribbon()->EndUpdate(); });
    if (GecerliFrameClass && GecerliFrameClass->SinifAdi != s->SinifAdi) SonFrameClass = GecerliFrameClass;
    EkranOnde(s, K->Ekran());
}

void TAna::FrameKomutlariniAyarla(TFrameKontrol* K) {
    KomutlariAyarla(K);
}
