// The main window's commands: the actions of the command table, the ribbon tabs, the module menus,
// their rights and keys and the user's arrangement of the ribbon.
#include "app/AnaKomutlari.h"

#include "app/Ana.h"
#include "app/AnaKomutTablosu.h"
#include "core/db/KullaniciSorgulari.h"
#include "core/db/VeriKatmani.h"
#include "platform/ui/Ribbon.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

using namespace YetkiKontrol;
using namespace AnaKomutTablosu;

namespace {

// The part of a stored ribbon arrangement that is the user's own: the favourites group and the
// order of the tabs. Every tab is written, so putting them back keeps their order; an arrangement
// that does not name every tab of this program (an older one) keeps the program's order. The rest
// of the ribbon keeps the program's own arrangement: the other tabs keep the visibility the ribbon
// gives them now, and a tab this program no longer has is passed over.
QString SikKullanilanlarDuzeni(const QString& Metin, const QString& Sekme, const QString& Grup,
                               const TdxRibbon& Serit) {
    // The text is one entry a line. Skipping empty parts drops the final newline; a text with no
    // lines gives an empty result, which BarTasariminiYukle takes as nothing to load.
    const QStringList satirlar = Metin.split(u'\n', Qt::SkipEmptyParts);
    if (satirlar.isEmpty()) return {};
    QStringList sira, favori;
    QString favoriSekme;
    bool sekmede = false, grupta = false;
    for (int i = 1; i < satirlar.size(); ++i) {
        const QStringList p = satirlar[i].split(u' ');
        // A tab line ends whatever group was being read. Its name enters the order only if the
        // ribbon has that tab and it was not listed before, so sira holds distinct, existing tabs.
        if (p.value(0) == QLatin1String("sekme")) {
            sekmede = p.value(1) == Sekme;
            grupta = false;
            if (Serit.FindTab(p.value(1)) && !sira.contains(p.value(1))) sira << p.value(1);
            // The favourites tab's line is kept whole, so its stored visibility survives, unlike
            // that of the other tabs.
            if (sekmede) favoriSekme = satirlar[i];
        } else if (p.value(0) == QLatin1String("grup")) {
            // The group counts only inside the favourites tab; one of the same name under another
            // tab is passed over. The lines after it are collected until the next tab or group
            // line.
            grupta = sekmede && p.value(1) == Grup;
            if (grupta) favori << satirlar[i];
        } else if (grupta) {
            favori << satirlar[i];
        }
    }
    // As sira holds distinct tabs of this ribbon, equal sizes prove that every tab was named. With
    // three tabs and a text naming two of them, the stored order is dropped and the ribbon's own
    // is used, but the favourites already collected are still written.
    if (sira.size() != Serit.Tabs().size()) {
        sira.clear();
        for (const TdxRibbonTab* t : Serit.Tabs())
            sira << t->objectName();
    }
    QStringList r{satirlar.first()};
    for (const QString& ad : sira) {
        // Not null here: the names in sira were either found by FindTab or taken from the ribbon's
        // own tabs.
        const TdxRibbonTab* t = Serit.FindTab(ad);
        // When the text had no line for the favourites tab, this is skipped and the tab is written
        // below like the others, with its present visibility and no group.
        if (ad == Sekme && !favoriSekme.isEmpty()) {
            r << favoriSekme << favori;
            continue;
        }
        // Gives a line such as "sekme tabAraclar gorunur", in the same form the loop above reads.
        r << QStringLiteral("sekme %1 %2")
                 .arg(ad, t->TabVisible() ? QStringLiteral("gorunur") : QStringLiteral("gizli"));
    }
    return r.join(u'\n') + u'\n';
}

// The module menus on Ctrl and a key (virtual-key codes); the finance menu neither switches the
// tab nor takes the key.
struct TModulTusu {
    // Letters have their capital's code, so 72 is H. The Turkish letters sit on punctuation keys
    // and use those keys' codes.
    uint16_t Tus;
    const char* Dugme;
    // Also what ModulTusu returns, so true both brings the working tab forward and reports the key
    // as taken.
    bool CalismaSekmesi;
};
constexpr TModulTusu kModulTuslari[] = {
    {72, "btnModul_Cari", true},
    {70, "btnModul_Fatura", true},
    {219, "btnModul_Irsaliye", true},
    {75, "btnModul_Kasa", true},
    {66, "btnModul_Banka", true},
    {191, "btnModul_Cek", true},
    {78, "btnModul_Senet", true},
    {84, "btnModul_Teklif", true},
    {83, "btnModul_Stok", true},
    {82, "btnModul_Uretim", true},
    {73, "btnModul_Ithalat", true},
    {80, "btnModul_Perakende", true},
    {221, "btnModul_Uye", true},
    {69, "btnModul_TeknikServis", true},
    {68, "btnModul_MusteriYonetimi", true},
    {77, "btnModul_TeleMarket", true},
    {89, "btnModul_Yonetim", true},
    {65, "btnModul_Finans", false},
};

} // namespace

// Builds in a fixed order: first the actions, then the tabs and menus that look them up by name,
// and last the rights. A tab set up before its actions would get null from Aksiyon.
void TAnaKomutlari::KomutlariKur() {
    TAna& ana = fAna;
    auto yeniAksiyon = [this, &ana](const QString& ad, const QString& baslik, const QString& ipucu,
                                    const QString& kategori) {
        auto* a = new QAction(baslik, &ana);
        a->setObjectName(ad);
        a->setToolTip(ipucu.isEmpty() ? QString(baslik).remove(u'&') : ipucu);
        a->setStatusTip(ipucu);
        a->setProperty("Category", kategori);
        fAksiyonlar.insert(ad.toLower(), a);
        ana.Ribbon()->RegisterAction(a);
        return a;
    };

    // Generic commands: they act on the showing screen.
    for (const TGenelKomutTanimi& g : GenelKomutlar()) {
        const QString ad = QString::fromLatin1(g.Aksiyon);
        QAction* a = yeniAksiyon(ad, QString::fromUtf16(g.Baslik), QString::fromUtf16(g.Ipucu),
                                 QStringLiteral("İşlemler"));
        QList<QKeySequence> kisayollar;
        if (*g.Kisayol) kisayollar << QKeySequence(QString::fromLatin1(g.Kisayol));
        // Qt tells the main Return key from the keypad's Enter, so the edit command needs a second
        // shortcut for both to work.
        if (ad == QLatin1String("actIslemler_Duzenle"))
            kisayollar << QKeySequence(QStringLiteral("Alt+Enter"));
        a->setShortcuts(kisayollar);
        a->setShortcutContext(Qt::WindowShortcut);
        // Generic commands start hidden, and Qt does not fire the shortcut of a hidden action, so
        // their keys do nothing until the action is shown.
        a->setVisible(false);
        // A window shortcut works only for an action that belongs to a widget of that window; this
        // ties the key to the main window even when no button shows the command.
        ana.addAction(a);
        QObject::connect(a, &QAction::triggered, &ana, [&ana, ad] { ana.GenelKomutCalistir(ad); });
    }

    // Module and screen commands.
    for (const TRibbonKomutTanimi& k : AnaKomutTablosu::Komutlar()) {
        const QString ad = QString::fromLatin1(k.Aksiyon);
        QAction* a = yeniAksiyon(ad, QString::fromUtf16(k.Baslik), QString::fromUtf16(k.Ipucu),
                                 QString::fromUtf16(k.Kategori));
        a->setProperty("YetkiKodlari", QString::fromLatin1(k.YetkiKodlari));
        // Kept in both directions: the command's screen for opening it, and the screen's commands
        // for EkranAksiyonlari, as several commands may open one screen.
        if (*k.Ekran) {
            fAksiyonEkrani.insert(ad.toLower(), QString::fromLatin1(k.Ekran));
            fEkranAksiyonlari[QString::fromLatin1(k.Ekran).toLower()] << ad;
        }
        // A module command gets no handler here; its drop-down button shows the menu.
        if (k.Tur == ktModul) continue;
        QObject::connect(a, &QAction::triggered, &ana, [this, ad, tur = k.Tur] {
            const QString l = ad.toLower();
            if (tur == ktBos) return;
            // The handler is looked up at the moment of the click, so OzelKomutAyarla may set or
            // replace it after the actions are built. A handler wins over opening the screen; a
            // command of another kind than ktEkran without one does nothing.
            if (auto o = fOzelKomutlar.constFind(l); o != fOzelKomutlar.constEnd()) {
                o.value()();
                return;
            }
            if (tur == ktEkran) fAna.EkranAc(fAksiyonEkrani.value(l));
        });
    }

    // Ribbon tabs.
    TdxRibbon* r = ana.Ribbon();
    fTabCalisma = r->AddTab(QStringLiteral("tabCalismaAlani"), QStringLiteral("KAVLOR"));
    TdxRibbonGroup* genel = fTabCalisma->AddGroup(QStringLiteral("dxbarGenel"), QStringLiteral("Genel"));
    for (const char* ad : {"actGenel_Ajanda", "actGenel_Iletiler", "actStok_FiyatSorgula"})
        genel->AddLargeButton(Aksiyon(QString::fromLatin1(ad)));
    TdxRibbonGroup* moduller =
        fTabCalisma->AddGroup(QStringLiteral("dxBarMenuCubugu"), QStringLiteral("Modüller"));
    for (const TModulMenusuTanimi& m : Moduller()) {
        const QString dugme = QString::fromLatin1(m.Dugme);
        auto* menu = new QMenu(&ana);
        menu->setObjectName(dugme + QStringLiteral("Menu"));
        fModulMenuleri.insert(dugme, menu);
        QString bolum;
        QHash<QString, QMenu*> altMenuler;
        for (const TMenuSatiri& s : MenuSatirlari()) {
            if (QLatin1String(s.Dugme) != dugme) continue;
            const QString b = QString::fromUtf16(s.Bolum), alt = QString::fromUtf16(s.AltMenu);
            // A new section starts when the title changes. The sub-menus are forgotten with it, so
            // the same sub-menu name in two sections gives two separate menus, while within one
            // section its entries share one.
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
                // This action enters the map directly, without yeniAksiyon, so the ribbon does not
                // register it. YetkileriUygula reaches only table commands and registry rows, so
                // an entry named by neither stays disabled.
                a->setObjectName(ad);
                a->setEnabled(false);
                a->setVisible(ad != QLatin1String("dxBarButton108"));
                fAksiyonlar.insert(ad.toLower(), a);
            } else {
                hedef->addAction(Aksiyon(ad));
            }
        }
        // Sub-menu visibility is worked out at each opening because rights and handlers can change
        // after the menu is built.
        QObject::connect(menu, &QMenu::aboutToShow, &ana, [this, dugme] { ModulMenusuHazirla(dugme); });
        QAction* ma = Aksiyon(QString::fromLatin1(m.Aksiyon));
        QToolButton* b = moduller->AddDropDown(ma, menu, true);
        b->setObjectName(dugme);
        b->setToolTip(QString::fromUtf16(m.Ipucu));
        if (m.Gizli) {
            // Hidden in this program: the module's screens stay reachable through quick access.
            ma->setVisible(false);
            // ModulTusu checks this set too, so the module's key cannot open the menu even if its
            // action is made visible again.
            fGizliModuller.insert(dugme);
        }
        fModulDugmeleri.insert(dugme, b);
    }
    fTabAraclar = r->AddTab(QStringLiteral("tabAraclar"), QStringLiteral("ARAÇLAR"));
    TdxRibbonGroup* araclar = fTabAraclar->AddGroup(QStringLiteral("barAraclar"), QStringLiteral("Araçlar"));
    for (const char* ad : {"actGenel_Ajanda", "actGenel_Iletiler", "actGenel_Belgelerim", "|",
                           "actGenel_Internet", "ActDoviz_Kurlar", "|", "actGenel_YazicilariYonet", "|",
                           "actStok_FiyatSorgula", "actGenel_HesapMakinesi"}) {
        // "|" stands for a separator in the list, not for a command name.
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
        fAna.Ribbon()->SetActiveTab(fTabSikKullanilanlar);
        // A new menu is made for each click and popup returns at once, so the menu deletes itself
        // when it closes. A null result means there is nothing to show.
        if (QMenu* m = fAna.Ribbon()->CreateCustomizeMenu(fSikKullanilanlar, &fAna)) {
            m->setAttribute(Qt::WA_DeleteOnClose);
            m->popup(fSikKullanilanlar->mapToGlobal(QPoint(0, fSikKullanilanlar->height())));
        }
    };

    // Quick-access toolbar; the back button stays hidden, its work is reached through the title bar.
    auto* geri = new QAction(QStringLiteral("Önceki Ekrana Dön"), &ana);
    geri->setObjectName(QStringLiteral("mbOncekiEkranaDon"));
    geri->setVisible(false);
    QObject::connect(geri, &QAction::triggered, &ana, [&ana] { ana.btnPencereGeriClick(); });
    // Made without yeniAksiyon, so it is entered by hand; the key must be lower case or Aksiyon
    // would not find it.
    fAksiyonlar.insert(QStringLiteral("mboncekiekranadon"), geri);
    ana.addAction(geri);
    for (const char* ad : {"actGenel_HesapMakinesi", "actGenel_Belgelerim", "actGenel_Internet",
                           "ActDoviz_Kurlar", "actGenel_IletiGonder"})
        r->AddQuickAccessButton(Aksiyon(QString::fromLatin1(ad)));
    // Comes last, since an action missing from the map is skipped when the rights are applied.
    YetkileriYenile();
}

QAction* TAnaKomutlari::Aksiyon(const QString& Ad) const {
    // An unknown name gives null.
    return fAksiyonlar.value(Ad.toLower());
}

QMenu* TAnaKomutlari::ModulMenusu(const QString& Dugme) const {
    return fModulMenuleri.value(Dugme);
}

// An empty function takes the handler away. The rights are refreshed afterwards because having a
// handler decides whether ktOzel and ktModal commands are enabled, and can enable a ktEkran
// command whose screen class is not registered.
void TAnaKomutlari::OzelKomutAyarla(const QString& Ad, const std::function<void()>& Isleyici) {
    if (Isleyici)
        fOzelKomutlar.insert(Ad.toLower(), Isleyici);
    else
        fOzelKomutlar.remove(Ad.toLower());
    YetkileriYenile();
}

void TAnaKomutlari::YetkileriYenile() {
    // While a deferral is open, requests only leave a mark, so a run of OzelKomutAyarla calls does
    // not walk the whole table each time.
    if (fYetkilerErtelendi > 0)
        fYetkilerBekliyor = true;
    else
        YetkileriUygula();
}

// A sub-menu whose entries are all hidden or disabled by rights disappears.
void TAnaKomutlari::ModulMenusuHazirla(const QString& Dugme) {
    QMenu* m = fModulMenuleri.value(Dugme);
    if (!m) return;
    for (QAction* a : m->actions()) {
        QMenu* alt = a->menu();
        if (!alt) continue;
        // Section titles are separators in Qt and do not count, so a sub-menu holding only those
        // is hidden. One usable entry is enough to bring it back.
        int gorunur = 0;
        for (QAction* s : alt->actions())
            if (s->isVisible() && s->isEnabled() && !s->isSeparator()) ++gorunur;
        a->setVisible(gorunur >= 1);
    }
}

// Every command of the table: enabled when its screen or handler exists and the user may open it.
void TAnaKomutlari::YetkileriUygula() {
    fYetkilerBekliyor = false;
    for (const TRibbonKomutTanimi& k : AnaKomutTablosu::Komutlar()) {
        QAction* a = Aksiyon(QString::fromLatin1(k.Aksiyon));
        if (!a) continue;
        const QString l = a->objectName().toLower();
        const QString ekran = QString::fromLatin1(k.Ekran);
        bool yapildi = true;
        // Module and ktBos commands count as present. A screen command needs a handler or a
        // registered screen class: ActLog_Listesi is present once FrameSinifiBul knows
        // TLogListesi. The remaining kinds need a handler.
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
        // This command serves two modules, so access in either one is enough.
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

void TAnaKomutlari::ErtelenenYetkileriUygula() {
    // Closes one deferral and applies the rights directly, not through YetkileriYenile, which
    // would only leave a mark if another deferral were still open.
    --fYetkilerErtelendi;
    YetkileriUygula();
}

QStringList TAnaKomutlari::EkranAksiyonlari(const QString& Ekran) const {
    // The names come back as the table spells them; a screen without commands gives an empty list.
    return fEkranAksiyonlari.value(Ekran.toLower());
}

// ---- the module menus' keys ----------------------------------------------------------------------

bool TAnaKomutlari::ModulTusu(int Tus, Qt::KeyboardModifiers) {
    // The modifiers are not looked at, so the caller must have made sure that Ctrl is down.
    for (const TModulTusu& m : kModulTuslari) {
        if (m.Tus != Tus) continue;
        // Must come before the test below, which opens the menu only while the working tab is the
        // active one. The finance key skips this, so its menu opens only if that tab is already
        // showing.
        if (m.CalismaSekmesi) fAna.Ribbon()->SetActiveTab(fTabCalisma);
        const QString dugme = QString::fromLatin1(m.Dugme);
        QToolButton* b = fModulDugmeleri.value(dugme);
        QMenu* menu = fModulMenuleri.value(dugme);
        // Drops the nine characters of "btnModul_": btnModul_Stok leaves Stok and gives
        // actModul_Stok.
        QAction* a = Aksiyon(QStringLiteral("actModul_") + dugme.mid(9));
        if (fAna.Ribbon()->ActiveTab() == fTabCalisma && b && menu && a && a->isVisible() &&
            !fGizliModuller.contains(dugme))
            menu->popup(b->mapToGlobal(QPoint(0, b->height())));
        // Does not depend on the menu having opened: for a hidden module the key still switches
        // the tab and is taken.
        return m.CalismaSekmesi;
    }
    return false;
}

// ---- the per-user ribbon arrangement --------------------------------------------------------

void TAnaKomutlari::BarTasariminiYukle(fb::Database* Yonetim) {
    if (!Yonetim || !Yonetim->Connected() || !MurvaDB::AktifKullanici) return;
    QString metin;
    try {
        metin = QString::fromUtf8(
            KullaniciSorgulari::BarTasarimi(*Yonetim, MurvaDB::AktifKullanici->KullaniciID));
    } catch (const std::exception&) {
        // If the arrangement cannot be read, the ribbon stays as the program built it.
        return;
    }
    // The stored text is filtered on loading too, since it may name tabs this program lacks or
    // leave out newer ones.
    const QString fav = SikKullanilanlarDuzeni(metin, fTabSikKullanilanlar->objectName(),
                                               fSikKullanilanlar->objectName(), *fAna.Ribbon());
    if (!fav.isEmpty()) fAna.Ribbon()->LoadLayoutFromText(fav);
}

void TAnaKomutlari::BarTasariminiKaydet(fb::Database* Yonetim) {
    if (!Yonetim || !Yonetim->Connected() || !MurvaDB::AktifKullanici) return;
    // Only the reduced arrangement is stored: tab order and visibility plus the favourites group,
    // not the contents of the other groups.
    const QString fav =
        SikKullanilanlarDuzeni(fAna.Ribbon()->SaveLayoutToText(), fTabSikKullanilanlar->objectName(),
                               fSikKullanilanlar->objectName(), *fAna.Ribbon());
    try {
        KullaniciSorgulari::BarTasarimiYaz(*Yonetim, MurvaDB::AktifKullanici->KullaniciID, fav.toUtf8());
    } catch (const std::exception&) {
    }
}
