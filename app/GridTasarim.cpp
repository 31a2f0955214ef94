/*
 * Keeps, applies and offers named layouts for grid views. A view is identified by a key made of
 * object names; TGridTasarimlari uses that key and the logged-in user's code to reach the stored
 * designs, and falls back on the in-memory original layout when no stored one applies. TGridPopup
 * puts these operations into one shared menu and finds its target grid through OdakliGrid each
 * time, so focus decides what a command acts on. A screen's GridTasarimYukle has to keep the
 * original before a stored design changes the view. GridPopupYetki connects a view's right click
 * to the menu and gives the view the focus first.
 */
#include "app/GridTasarim.h"

#include "app/Form_TabloTasariminiKaydet.h"

#include "core/db/TabloTasarimlari.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/firebird/Database.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/MurvaExpressKit.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

using namespace Kitaplik;

namespace GridTasarim {

namespace {

// Items placed at design time carry this tag; everything else leaves the menu at each popup.
constexpr int TasarimEtiketi = -1;
constexpr auto EtiketAdi = "Tag";

QString KullaniciKodu() {
    return MurvaDB::AktifKullanici ? MurvaDB::AktifKullanici->KullaniciKodu : QString();
}

// Built anew for each operation, so the key and the user code are those of the moment; a change of
// the logged-in user takes effect with the next call.
TabloTasarimlari::TTabloTasarimlari Depo(fb::Database& Db, fb::Transaction& Tr,
                                         const TcxGridTableView* View) {
    return TabloTasarimlari::TTabloTasarimlari(Db, Tr, TabloAdi(View), KullaniciKodu());
}

} // namespace

QObject* SahipFrameBul(QObject* Bilesen) {
    QObject* sahip = Bilesen;
    // The walk goes on to the top instead of stopping at the first match, so the last screen found
    // wins: for a view in frame A that sits in frame B, the result is B. Without a screen the
    // component itself is returned, and null for null.
    for (QObject* o = Bilesen ? Bilesen->parent() : nullptr; o; o = o->parent())
        if (o->inherits("TOlcekliFrame")) sahip = o;
    return sahip;
}

QString TabloAdi(const TcxGridTableView* View) {
    if (!View) return {};
    QObject* sahip = SahipFrameBul(const_cast<TcxGridTableView*>(View));
    // A view "grListe" whose outermost screen is "LogListesi" gets "LogListesi_grListe". Changing
    // either object name changes the key, and designs stored under the old key are then no longer
    // found for the view.
    return sahip->objectName() + u'_' + View->objectName();
}

// ---- design-time layouts ----------------------------------------------------------------------

void TOrjinalTasarimlar::OrjinalTasarimKaydet(TcxGridTableView* View, const QString& Tasarim) {
    if (!View) return;
    const QString anahtar = TabloAdi(View);
    // The bindings are references, so an existing entry is replaced in place and a key keeps a
    // single entry. The key text is rewritten too and takes the latest spelling.
    for (auto& [k, t] : fListe)
        if (k.toLower() == anahtar.toLower()) {
            k = anahtar;
            t = Tasarim;
            return;
        }
    fListe.append({anahtar, Tasarim});
}

bool TOrjinalTasarimlar::OrjinalTasarimYukle(TcxGridTableView* View) const {
    if (!View) return false;
    const QString anahtar = TabloAdi(View).toLower();
    // False can also mean that a layout was found but RestoreFromText did not accept it.
    for (const auto& [k, t] : fListe)
        if (k.toLower() == anahtar) return View->RestoreFromText(t);
    return false;
}

// ---- stored designs ---------------------------------------------------------------------------

TGridTasarimlari::TGridTasarimlari(fb::Database& Db, fb::Transaction& Tr, TOrjinalTasarimlar& Orjinaller)
    : fDb(Db), fTr(Tr), fOrjinaller(Orjinaller) {}

// An empty name means that no design carries the mark; GridTasarimYukle then goes to the original
// layout.
QString TGridTasarimlari::VarsayilanTasarimAdi(const TcxGridTableView* View) {
    return View ? Depo(fDb, fTr, View).IsaretliAd(TabloTasarimlari::tiVarsayilan) : QString();
}

// The popup's commands get the name they work on from here, and an empty result hides save,
// default and delete.
QString TGridTasarimlari::SeciliTasarimAdi(const TcxGridTableView* View) {
    return View ? Depo(fDb, fTr, View).IsaretliAd(TabloTasarimlari::tiSecilen) : QString();
}

bool TGridTasarimlari::TasarimAdlariniListele(const TcxGridTableView* View) {
    return !Depo(fDb, fTr, View).KendiTasarimiVar();
}

void TGridTasarimlari::SeciliTasarimYap(const TcxGridTableView* View, const QString& Ad) {
    if (!View) return;
    auto d = Depo(fDb, fTr, View);
    // The old mark is removed before the new one is set, so that two designs of the grid do not
    // both stay selected. One commit at the end covers both steps.
    d.IsaretiKaldir(TabloTasarimlari::tiSecilen, false);
    d.Isaretle(TabloTasarimlari::tiSecilen, Ad, false);
    d.Onayla();
}

void TGridTasarimlari::VarsayilanTasarimYap(const TcxGridTableView* View, const QString& Ad) {
    if (!View) return;
    // Making one's own design the default leaves the shared rows (other users' defaults) alone;
    // only a shared design made the default changes them.
    auto d = Depo(fDb, fTr, View);
    // The same flag goes to both calls below, so clearing and marking work on the same kind of
    // row, the user's own or the shared.
    const bool kendisi = d.KendiTasarimiVar(Ad);
    d.IsaretiKaldir(TabloTasarimlari::tiVarsayilan, kendisi);
    d.Isaretle(TabloTasarimlari::tiVarsayilan, Ad, kendisi);
    d.Onayla();
}

// Stores the view's layout as it is at this moment. It does not mark the design as selected; the
// save-as command does that in a second call.
void TGridTasarimlari::GridTasarimKaydet(const TcxGridTableView* View, const QString& Ad, bool Genel) {
    if (View) Depo(fDb, fTr, View).Kaydet(Ad, View->StoreToText(), Genel);
}

// Only the stored design goes; the view on the screen keeps the layout it has.
void TGridTasarimlari::GridTasarimSil(const TcxGridTableView* View, const QString& Ad) {
    if (View) Depo(fDb, fTr, View).Sil(Ad);
}

void TGridTasarimlari::GridTasarimUygula(TcxGridTableView* View, const QString& Ad) {
    if (!View) return;
    // A missing design and an unreadable one are treated differently: without a design the
    // original layout comes back, while a text the view rejects raises an exception carrying the
    // view's message.
    const std::optional<QString> tasarim = Depo(fDb, fTr, View).Tasarim(Ad);
    if (!tasarim) {
        OrjinalTasarimaDon(View);
        return;
    }
    QString hata;
    if (!View->RestoreFromText(*tasarim, &hata)) throw std::runtime_error(hata.toStdString());
}

void TGridTasarimlari::OrjinalTasarimSakla(TcxGridTableView* View) {
    // Has to run while the view still has its design-time layout; after a stored design is
    // applied, that design would be remembered as the original.
    if (View) fOrjinaller.OrjinalTasarimKaydet(View, View->StoreToText());
}

void TGridTasarimlari::OrjinalTasarimaDon(TcxGridTableView* View) {
    // The result is not used: without a remembered layout the view simply stays as it is.
    fOrjinaller.OrjinalTasarimYukle(View);
}

void GridStilleriniAyarla(TcxGridTableView* View) {
    // The table of looks may not be set yet, in which case the view keeps its own styles.
    if (!View || !MurvaExpress::GridStilTable) return;
    const TcxGridTableViewStyles& s = MurvaExpress::GridStilTable->Styles;
    View->Looks().Styles.ContentEven = s.ContentEven;
    View->Looks().Styles.ContentOdd = s.ContentOdd;
    View->Looks().Styles.Inactive = s.Inactive;
    View->Looks().Styles.Selection = s.Selection;
    View->update();
}

void TGridTasarimlari::GridTasarimYukle(TcxGridTableView* View, bool OrjinaliSakla, bool StilleriAyarla) {
    if (!View) return;
    if (StilleriAyarla) GridStilleriniAyarla(View);
    try {
        // Choosing, moving and hiding columns is the grid right's.
        View->SetColumnsQuickCustomization(
            Donusumler::VarMantiksalDef(YetkiKontrol::YetkiDegeri(QStringLiteral("TGridYetki"))));
        // Must come before anything below changes the layout, because it records the view's
        // present state as the original.
        if (OrjinaliSakla) OrjinalTasarimSakla(View);
        auto d = Depo(fDb, fTr, View);
        const QString varsayilan = d.IsaretliAd(TabloTasarimlari::tiVarsayilan);
        // The selection of an earlier run is dropped, so a grid opens with its default design and
        // not with the one last chosen. With no default, nothing is selected afterwards.
        d.IsaretiKaldir(TabloTasarimlari::tiSecilen, false);
        if (!varsayilan.isEmpty()) {
            GridTasarimUygula(View, varsayilan);
            // Reached only if the design could be applied; an exception from GridTasarimUygula
            // goes to the handler below and skips both the mark and the commit.
            d.Isaretle(TabloTasarimlari::tiSecilen, varsayilan, false);
        } else {
            OrjinalTasarimaDon(View);
        }
        d.Onayla();
    } catch (const std::exception&) {
        EkranArayuzu().MesajPenceresi(Variant(QStringLiteral("Tasarım yüklenirken hata oluştu.")),
                                      QStringLiteral("DİKKAT !"), mrDikkat1, {dgTamam}, dgTamam, nullptr);
    }
}

QList<QPair<QString, bool>> TGridTasarimlari::Tasarimlar(const TcxGridTableView* View) {
    return Depo(fDb, fTr, View).Tasarimlar();
}

// ---- the layout name dialog ---------------------------------------------------------------------

bool TabloTasariminiKaydetSor(QString& TasarimAdi, bool& GenelTasarim) {
    TTabloTasariminiKaydet_Sanal* d = TabloTasariminiKaydet_SanalOrnegi();
    // On cancel both output arguments keep the values the caller gave them.
    if (!d->Execute()) return false;
    TasarimAdi = d->TasarimAdi;
    GenelTasarim = d->GenelTasarim;
    return true;
}

// ---- the context menu -------------------------------------------------------------------------

TGridPopup::TGridPopup(TGridTasarimlari& Tasarimlar, QObject* Parent)
    : QObject(Parent), fTasarimlar(Tasarimlar), fMenu(new QMenu) {
    fMenu->setObjectName(QStringLiteral("GridPopup"));
    // The tag makes an entry permanent. An action or separator added to the menu without it
    // disappears at the next popup.
    const auto ekle = [this](QAction* a) {
        a->setProperty(EtiketAdi, TasarimEtiketi);
        return a;
    };
    ekle(fMenu->addSection(QStringLiteral("Tablo Tasarım Seçenekleri")));
    actGridTasarimiKaydet = ekle(fMenu->addAction(QStringLiteral("Değişiklikleri Kaydet")));
    actGridTasarimiFarkliKayit = ekle(fMenu->addAction(QStringLiteral("Farklı Kaydet")));
    actGridTasarimVarsayilan = ekle(fMenu->addAction(QStringLiteral("Varsayılan Yap")));
    aGridOrjinalAyarlari = ekle(fMenu->addAction(QStringLiteral("Orjinal Tasarıma Dön")));
    ekle(fMenu->addSeparator());
    actGridTasarimiSil = ekle(fMenu->addAction(QStringLiteral("Sil")));
    actGridTasarimiKaydet->setObjectName(QStringLiteral("actGridTasarimiKaydet"));
    actGridTasarimiFarkliKayit->setObjectName(QStringLiteral("actGridTasarimiFarkliKayit"));
    actGridTasarimVarsayilan->setObjectName(QStringLiteral("actGridTasarimVarsayilan"));
    aGridOrjinalAyarlari->setObjectName(QStringLiteral("aGridOrjinalAyarlari"));
    actGridTasarimiSil->setObjectName(QStringLiteral("actGridTasarimiSil"));
    connect(actGridTasarimiKaydet, &QAction::triggered, this, &TGridPopup::actGridTasarimiKaydetClick);
    connect(actGridTasarimiFarkliKayit, &QAction::triggered, this,
            &TGridPopup::actGridTasarimiFarkliKayitClick);
    connect(actGridTasarimVarsayilan, &QAction::triggered, this, &TGridPopup::actGridTasarimVarsayilanClick);
    connect(aGridOrjinalAyarlari, &QAction::triggered, this, &TGridPopup::aGridOrjinalAyarlariClick);
    connect(actGridTasarimiSil, &QAction::triggered, this, &TGridPopup::actGridTasarimiSilClick);
    // Lets the menu rebuild its variable part just before each showing, so the design list follows
    // saves and deletions made in between.
    connect(fMenu, &QMenu::aboutToShow, this, &TGridPopup::GridPopupPopup);
    // The focus usually lies in a child widget of the view, so the search climbs the parents until
    // it meets a grid view. The member can be replaced by another way of finding the grid.
    OdakliGrid = []() -> TcxGridTableView* {
        for (QObject* o = QApplication::focusWidget(); o; o = o->parent())
            if (auto* v = qobject_cast<TcxGridTableView*>(o)) return v;
        return nullptr;
    };
}

TGridPopup::~TGridPopup() {
    // The menu was created without a parent, so nothing else in this class would delete it.
    delete fMenu;
}

QList<QAction*> TGridPopup::TasarimGirisleri() const {
    QList<QAction*> r;
    // Design entries are recognised by being checkable, which the fixed commands are not.
    for (QAction* a : fMenu->actions())
        if (a->isCheckable()) r << a;
    return r;
}

void TGridPopup::GridPopupPopup() {
    // The entries of the previous popup and the items a screen copied in go first.
    for (QAction* a : fMenu->actions()) {
        const QVariant etiket = a->property(EtiketAdi);
        if (etiket.isValid() && etiket.toInt() == TasarimEtiketi) continue;
        fMenu->removeAction(a);
        // Only actions owned by the menu are deleted. Those taken over from a screen's menu still
        // belong to that screen and are merely removed here.
        if (a->parent() == fMenu) a->deleteLater();
    }
    // Each popup that lists designs creates a new group; without this line they would pile up as
    // children of the menu.
    qDeleteAll(fMenu->findChildren<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly));
    // Comes after the clearing, because items a screen adds in answer to this call carry no tag
    // and would otherwise be removed at once.
    if (TFrameKontrol* k = AktifFrameKontrol()) k->Bildirimler().Popup();
    TcxGridTableView* grid = OdakliGrid ? OdakliGrid() : nullptr;
    if (!grid) return;
    // Save, default and delete work on the selected design by its name, so they are hidden when
    // there is none. "Farklı Kaydet" and the return to the original need no selection and stay.
    const bool secili = !fTasarimlar.SeciliTasarimAdi(grid).isEmpty();
    actGridTasarimiKaydet->setVisible(secili);
    actGridTasarimVarsayilan->setVisible(secili);
    actGridTasarimiSil->setVisible(secili);
    const QList<QPair<QString, bool>> tasarimlar = fTasarimlar.Tasarimlar(grid);
    if (tasarimlar.isEmpty()) return;
    const QString kullanici = MurvaDB::AktifKullanici ? MurvaDB::AktifKullanici->AdiSoyadi : QString();
    fMenu->addSection(kullanici + QStringLiteral(" Tasarımları"));
    auto* grup = new QActionGroup(fMenu);
    // Choosing one entry clears the check mark of the others.
    grup->setExclusive(true);
    for (const auto& [ad, secilen] : tasarimlar) {
        QAction* a = fMenu->addAction(ad);
        a->setCheckable(true);
        grup->addAction(a);
        a->setChecked(secilen);
        // The name is copied into the handler, since the list it comes from is gone by the time
        // the entry is clicked.
        connect(a, &QAction::triggered, this, [this, ad = ad] { TasarimSecildi(ad); });
    }
}

void TGridPopup::TasarimSecildi(const QString& Ad) {
    TcxGridTableView* grid = OdakliGrid ? OdakliGrid() : nullptr;
    if (!grid) return;
    EkranArayuzu().KumSaati(true, QStringLiteral("Tablo tasarımı yükleniyor.."), false);
    // Ends the hourglass even when applying the design throws.
    TScopeGuard kum([] { EkranArayuzu().KumSaati(false, QString(), false); });
    // The selection is stored and committed before the layout is applied, so the mark stands even
    // if the apply step fails.
    fTasarimlar.SeciliTasarimYap(grid, Ad);
    fTasarimlar.GridTasarimUygula(grid, Ad);
}

namespace {

// Puts the name in quotes before the question: for a design named Dar the text begins with "Dar"
// and goes on with the given sentence. Not to be confused with the store's member of the same
// name, which commits.
bool Onayla(const QString& Ad, const char16_t* Soru, const char16_t* Baslik) {
    return Kitaplik::Sor(u'"' + Ad + u'"' + QString::fromUtf16(Soru), QString::fromUtf16(Baslik));
}

} // namespace

void TGridPopup::actGridTasarimiKaydetClick() {
    TcxGridTableView* grid = OdakliGrid ? OdakliGrid() : nullptr;
    if (!grid) return;
    // The view's present layout overwrites the selected design; its name is read from the store
    // and not from the menu entry.
    const QString ad = fTasarimlar.SeciliTasarimAdi(grid);
    // A user without designs of his own saves for everyone.
    const bool genel = fTasarimlar.TasarimAdlariniListele(grid);
    if (Onayla(ad, u" isimli tasarımda yaptığınız değişiklikleri kayıt etmek istediğinize emin misiniz ?",
               u"DEĞİŞİKLİĞİ ONAYLA"))
        fTasarimlar.GridTasarimKaydet(grid, ad, genel);
}

void TGridPopup::actGridTasarimiFarkliKayitClick() {
    QString ad;
    bool genel = false;
    // The question comes first and the grid is looked up after it has closed. If no grid has the
    // focus then, the answer is dropped and nothing is saved.
    if (!FarkliKaydetSorusu || !FarkliKaydetSorusu(ad, genel)) return;
    TcxGridTableView* grid = OdakliGrid ? OdakliGrid() : nullptr;
    if (!grid) return;
    fTasarimlar.GridTasarimKaydet(grid, ad, genel);
    // The new design becomes the selected one, so a following "Değişiklikleri Kaydet" writes to it
    // and not to the design it was made from.
    fTasarimlar.SeciliTasarimYap(grid, ad);
}

void TGridPopup::actGridTasarimVarsayilanClick() {
    TcxGridTableView* grid = OdakliGrid ? OdakliGrid() : nullptr;
    if (!grid) return;
    const QString ad = fTasarimlar.SeciliTasarimAdi(grid);
    if (Onayla(ad, u" isimli tasarımın varsayılan olarak atanmasını onaylıyor musunuz ?",
               u"VARSAYILAN TASARIMI DEĞİŞTİR"))
        fTasarimlar.VarsayilanTasarimYap(grid, ad);
}

void TGridPopup::actGridTasarimiSilClick() {
    TcxGridTableView* grid = OdakliGrid ? OdakliGrid() : nullptr;
    if (!grid) return;
    const QString ad = fTasarimlar.SeciliTasarimAdi(grid);
    if (Onayla(ad, u" isimli tasarımı silmek istediğinize emin misiniz ?", u"TASARIMI SİL"))
        fTasarimlar.GridTasarimSil(grid, ad);
}

void TGridPopup::aGridOrjinalAyarlariClick() {
    // Only the view changes. The selected mark stays in the store, so saving changes afterwards
    // would write the original layout into the selected design.
    if (TcxGridTableView* grid = OdakliGrid ? OdakliGrid() : nullptr) fTasarimlar.OrjinalTasarimaDon(grid);
}

void GridPopupYetki(TcxGridTableView* View, QMenu* Menu) {
    QAbstractScrollArea* site = View ? View->Site() : nullptr;
    if (!site) return;
    // The previous binding's connection lives in this child and goes with it.
    delete site->findChild<QObject*>(QStringLiteral("GridPopupBaglantisi"), Qt::FindDirectChildrenOnly);
    try {
        // The right is read once, at binding; a later change of it shows only when the view is
        // bound again.
        if (!Menu || !YetkiKontrol::YetkiDegeri(QStringLiteral("TGridYetki")).toBool()) {
            site->setContextMenuPolicy(Qt::NoContextMenu);
            return;
        }
        // The connection's lifetime is tied to this object: deleting it, alone or together with
        // the site, disconnects the handler, so the captured site pointer is not used after the
        // site is gone.
        auto* bag = new QObject(site);
        bag->setObjectName(QStringLiteral("GridPopupBaglantisi"));
        site->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu may be destroyed before the grid; the QPointer then turns null and the click
        // does nothing.
        QObject::connect(site, &QWidget::customContextMenuRequested, bag,
                         [site, menu = QPointer<QMenu>(Menu)](const QPoint& Nokta) {
                             if (!menu) return;
                             // The menu acts on the grid that has the focus.
                             site->setFocus(Qt::MouseFocusReason);
                             // The focus has to be set before this call, because showing the menu
                             // runs GridPopupPopup, which looks for the focused grid. A scroll
                             // area reports the point in viewport coordinates, hence the mapping
                             // through the viewport.
                             menu->popup(site->viewport()->mapToGlobal(Nokta));
                         });
    } catch (const std::exception&) {
        // the grid goes on without its menu
    }
}

void PopupMenuDonustur(QMenu* Hedef, QMenu* Kaynak) {
    if (!Hedef || !Kaynak) return;
    // The same action objects are shared, not duplicated, so their handlers and enabled state
    // carry over and the source menu's side keeps ownership.
    for (QAction* a : Kaynak->actions())
        Hedef->addAction(a);
}

} // namespace GridTasarim
