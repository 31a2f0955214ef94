#include "app/GridTasarim.h"

#include "app/Form_TabloTasariminiKaydet.h"

#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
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

// The visibility rule of every routine.
const QString Gorunur =
    QStringLiteral("TABLO_ADI = :TABLO AND (KULLANICIKODU = :KULLANICI OR KULLANICIKODU IS NULL)");
// A user's own row goes before a shared one of the same name, so what he saved is what he gets.
const QString KendisiOnce = QStringLiteral(" ORDER BY KULLANICIKODU NULLS LAST, ID");

// A statement on the table with the grid's key and the user set.
struct TSorgu {
    TSorgu(fb::Database& Db, fb::Transaction& Tr, const TcxGridTableView* View, const QString& Sql)
        : q(&Db, &Tr) {
        Tr.EnsureStarted();
        q.SetSQL(Sql);
        if (q.ParamExists(QStringLiteral("TABLO")))
            q.ParamByName(QStringLiteral("TABLO"))->SetAsString(TabloAdi(View));
        if (q.ParamExists(QStringLiteral("KULLANICI")))
            q.ParamByName(QStringLiteral("KULLANICI"))->SetAsString(KullaniciKodu());
    }
    TSorgu& Ad(const QString& Ad) {
        q.ParamByName(QStringLiteral("AD"))->SetAsString(Ad);
        return *this;
    }
    fb::Statement q;
};

QString IlkAd(fb::Database& Db, fb::Transaction& Tr, const TcxGridTableView* View, const char* Sutun) {
    TSorgu s(Db, Tr, View,
             QStringLiteral("SELECT FIRST 1 TASARIM_ADI FROM TABLOTASARIM WHERE %1 AND %2 = 'T'")
                     .arg(Gorunur, QLatin1String(Sutun)) +
                 KendisiOnce);
    s.q.ExecQuery();
    const QString ad = s.q.Eof() ? QString() : s.q.Fields(0)->AsString();
    s.q.Close();
    return ad;
}

} // namespace

QObject* SahipFrameBul(QObject* Bilesen) {
    QObject* sahip = Bilesen;
    for (QObject* o = Bilesen ? Bilesen->parent() : nullptr; o; o = o->parent())
        if (o->inherits("TOlcekliFrame")) sahip = o;
    return sahip;
}

QString TabloAdi(const TcxGridTableView* View) {
    if (!View) return {};
    QObject* sahip = SahipFrameBul(const_cast<TcxGridTableView*>(View));
    return sahip->objectName() + u'_' + View->objectName();
}

// ---- design-time layouts ----------------------------------------------------------------------

void TOrjinalTasarimlar::OrjinalTasarimKaydet(TcxGridTableView* View, const QString& Tasarim) {
    if (!View) return;
    const QString anahtar = TabloAdi(View);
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
    for (const auto& [k, t] : fListe)
        if (k.toLower() == anahtar) return View->RestoreFromText(t);
    return false;
}

// ---- stored designs ---------------------------------------------------------------------------

TGridTasarimlari::TGridTasarimlari(fb::Database& Db, fb::Transaction& Tr, TOrjinalTasarimlar& Orjinaller)
    : fDb(Db), fTr(Tr), fOrjinaller(Orjinaller) {}

QString TGridTasarimlari::VarsayilanTasarimAdi(const TcxGridTableView* View) {
    return View ? IlkAd(fDb, fTr, View, "VARSAYILAN") : QString();
}

QString TGridTasarimlari::SeciliTasarimAdi(const TcxGridTableView* View) {
    return View ? IlkAd(fDb, fTr, View, "SECILEN") : QString();
}

bool TGridTasarimlari::TasarimAdlariniListele(const TcxGridTableView* View) {
    TSorgu s(
        fDb, fTr, View,
        QStringLiteral("SELECT FIRST 1 TABLO_ADI, TASARIM_ADI, SECILEN FROM TABLOTASARIM WHERE TABLO_ADI = "
                       ":TABLO AND KULLANICIKODU = :KULLANICI"));
    s.q.ExecQuery();
    const bool yok = s.q.Eof();
    s.q.Close();
    return yok;
}

bool TGridTasarimlari::KendiTasarimiVar(const TcxGridTableView* View, const QString& Ad) {
    TSorgu s(
        fDb, fTr, View,
        QStringLiteral("SELECT FIRST 1 ID FROM TABLOTASARIM WHERE TABLO_ADI = :TABLO AND KULLANICIKODU = "
                       ":KULLANICI AND TASARIM_ADI = :AD"));
    s.Ad(Ad).q.ExecQuery();
    const bool var = !s.q.Eof();
    s.q.Close();
    return var;
}

void TGridTasarimlari::Isaretle(const TcxGridTableView* View, const char* Sutun, const QString& Ad,
                                bool YalnizKendisi) {
    const QString kapsam =
        YalnizKendisi ? QStringLiteral("TABLO_ADI = :TABLO AND KULLANICIKODU = :KULLANICI") : Gorunur;
    {
        TSorgu s(
            fDb, fTr, View,
            QStringLiteral("UPDATE TABLOTASARIM SET %1 = 'F' WHERE %2").arg(QLatin1String(Sutun), kapsam));
        s.q.ExecQuery();
    }
    {
        TSorgu s(fDb, fTr, View,
                 QStringLiteral("UPDATE TABLOTASARIM SET %1 = 'T' WHERE %2 AND TASARIM_ADI = :AD")
                     .arg(QLatin1String(Sutun), kapsam));
        s.Ad(Ad).q.ExecQuery();
    }
    fTr.CommitRetaining();
}

void TGridTasarimlari::SeciliTasarimYap(const TcxGridTableView* View, const QString& Ad) {
    if (View) Isaretle(View, "SECILEN", Ad, false);
}

void TGridTasarimlari::VarsayilanTasarimYap(const TcxGridTableView* View, const QString& Ad) {
    // Making one's own design the default leaves the shared rows (other users' defaults) alone;
    // only a shared design made the default changes them.
    if (View) Isaretle(View, "VARSAYILAN", Ad, KendiTasarimiVar(View, Ad));
}

void TGridTasarimlari::GridTasarimKaydet(const TcxGridTableView* View, const QString& Ad, bool Genel) {
    if (!View) return;
    int id = -1;
    bool ortakVar = false;
    {
        TSorgu s(fDb, fTr, View,
                 QStringLiteral("SELECT ID, KULLANICIKODU FROM TABLOTASARIM WHERE %1 AND TASARIM_ADI = :AD")
                         .arg(Gorunur) +
                     KendisiOnce);
        s.Ad(Ad).q.ExecQuery();
        if (!s.q.Eof()) {
            if (s.q.Fields(1)->IsNull())
                ortakVar = true;
            else
                id = s.q.Fields(0)->AsInteger();
        }
        s.q.Close();
    }
    // A shared design is never written over: whoever changes it keeps his version as his own
    // row, and the shared one stays as its author left it.
    if (ortakVar) Genel = false;
    const QString tasarim = View->StoreToText();
    if (id < 0) {
        TSorgu s(
            fDb, fTr, View,
            QStringLiteral("INSERT INTO TABLOTASARIM (TABLO_ADI, TASARIM_ADI, TASARIM, KULLANICIKODU) VALUES "
                           "(:TABLO, :AD, :TASARIM, :SAHIP)"));
        s.Ad(Ad);
        s.q.ParamByName(QStringLiteral("TASARIM"))->SetAsString(tasarim);
        s.q.ParamByName(QStringLiteral("SAHIP"))
            ->SetAsVariant(Genel ? Variant::null() : Variant(KullaniciKodu()));
        s.q.ExecQuery();
    } else {
        // The user's own row; saved as shared it stays his own.
        TSorgu s(fDb, fTr, View, QStringLiteral("UPDATE TABLOTASARIM SET TASARIM = :TASARIM WHERE ID = :ID"));
        s.q.ParamByName(QStringLiteral("TASARIM"))->SetAsString(tasarim);
        s.q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        s.q.ExecQuery();
    }
    fTr.CommitRetaining();
}

void TGridTasarimlari::GridTasarimSil(const TcxGridTableView* View, const QString& Ad) {
    if (!View) return;
    // Deleting one's own design leaves a shared one of the same name to the others; a shared design
    // goes only when the user has none of his own by that name.
    const bool kendisi = KendiTasarimiVar(View, Ad);
    TSorgu s(fDb, fTr, View,
             QStringLiteral("DELETE FROM TABLOTASARIM WHERE TABLO_ADI = :TABLO AND %1 AND TASARIM_ADI = :AD")
                 .arg(kendisi ? QStringLiteral("KULLANICIKODU = :KULLANICI")
                              : QStringLiteral("KULLANICIKODU IS NULL")));
    s.Ad(Ad).q.ExecQuery();
    fTr.CommitRetaining();
}

void TGridTasarimlari::GridTasarimUygula(TcxGridTableView* View, const QString& Ad) {
    if (!View) return;
    QString tasarim;
    bool var = false;
    {
        TSorgu s(fDb, fTr, View,
                 QStringLiteral("SELECT FIRST 1 TASARIM FROM TABLOTASARIM WHERE %1 AND TASARIM_ADI = :AD")
                         .arg(Gorunur) +
                     KendisiOnce);
        s.Ad(Ad).q.ExecQuery();
        var = !s.q.Eof();
        if (var) tasarim = s.q.Fields(0)->AsString();
        s.q.Close();
    }
    if (!var) {
        OrjinalTasarimaDon(View);
        return;
    }
    QString hata;
    if (!View->RestoreFromText(tasarim, &hata)) throw std::runtime_error(hata.toStdString());
}

void TGridTasarimlari::OrjinalTasarimSakla(TcxGridTableView* View) {
    if (View) fOrjinaller.OrjinalTasarimKaydet(View, View->StoreToText());
}

void TGridTasarimlari::OrjinalTasarimaDon(TcxGridTableView* View) {
    fOrjinaller.OrjinalTasarimYukle(View);
}

void GridStilleriniAyarla(TcxGridTableView* View) {
    if (!View || !MurvaExpress::GridStilTable) return;
    const TcxGridTableViewStyles& s = MurvaExpress::GridStilTable->Styles;
    View->Styles.ContentEven = s.ContentEven;
    View->Styles.ContentOdd = s.ContentOdd;
    View->Styles.Inactive = s.Inactive;
    View->Styles.Selection = s.Selection;
    View->update();
}

void TGridTasarimlari::GridTasarimYukle(TcxGridTableView* View, bool OrjinaliSakla, bool StilleriAyarla) {
    if (!View) return;
    if (StilleriAyarla) GridStilleriniAyarla(View);
    try {
        // Choosing, moving and hiding columns is the grid right's.
        View->SetColumnsQuickCustomization(
            Donusumler::VarMantiksalDef(YetkiKontrol::YetkiDegeri(QStringLiteral("TGridYetki"))));
        if (OrjinaliSakla) OrjinalTasarimSakla(View);
        const QString varsayilan = VarsayilanTasarimAdi(View);
        {
            TSorgu s(fDb, fTr, View,
                     QStringLiteral("UPDATE TABLOTASARIM SET SECILEN = 'F' WHERE %1").arg(Gorunur));
            s.q.ExecQuery();
        }
        if (!varsayilan.isEmpty()) {
            GridTasarimUygula(View, varsayilan);
            TSorgu s(fDb, fTr, View,
                     QStringLiteral("UPDATE TABLOTASARIM SET SECILEN = 'T' WHERE %1 AND TASARIM_ADI = :AD")
                         .arg(Gorunur));
            s.Ad(varsayilan).q.ExecQuery();
        } else {
            OrjinalTasarimaDon(View);
        }
        fTr.CommitRetaining();
    } catch (const std::exception&) {
        EkranArayuzu().MesajPenceresi(Variant(QStringLiteral("Tasarım yüklenirken hata oluştu.")),
                                      QStringLiteral("DİKKAT !"), mrDikkat1, {dgTamam}, dgTamam, nullptr);
    }
}

QList<QPair<QString, bool>> TGridTasarimlari::Tasarimlar(const TcxGridTableView* View) {
    QList<QPair<QString, bool>> r;
    TSorgu s(fDb, fTr, View,
             QStringLiteral("SELECT TABLO_ADI, TASARIM_ADI, SECILEN FROM TABLOTASARIM WHERE %1 ORDER BY ID")
                 .arg(Gorunur));
    s.q.ExecQuery();
    // A name the user has both as his own and shared is one entry.
    for (; !s.q.Eof(); s.q.Next()) {
        const QString ad = s.q.Fields(1)->AsString();
        const bool secili = s.q.Fields(2)->AsString() == QLatin1String("T");
        auto it = std::find_if(r.begin(), r.end(), [&](const auto& t) { return t.first == ad; });
        if (it == r.end())
            r.append({ad, secili});
        else
            it->second = it->second || secili;
    }
    s.q.Close();
    return r;
}

// ---- the layout name dialog ---------------------------------------------------------------------

bool TabloTasariminiKaydetSor(QString& TasarimAdi, bool& GenelTasarim) {
    TTabloTasariminiKaydet_Sanal* d = TabloTasariminiKaydet_SanalOrnegi();
    if (!d->Execute()) return false;
    TasarimAdi = d->TasarimAdi;
    GenelTasarim = d->GenelTasarim;
    return true;
}

// ---- the context menu -------------------------------------------------------------------------

TGridPopup::TGridPopup(TGridTasarimlari& Tasarimlar, QObject* Parent)
    : QObject(Parent), fTasarimlar(Tasarimlar), fMenu(new QMenu) {
    fMenu->setObjectName(QStringLiteral("GridPopup"));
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
    connect(fMenu, &QMenu::aboutToShow, this, &TGridPopup::GridPopupPopup);
    OdakliGrid = []() -> TcxGridTableView* {
        for (QObject* o = QApplication::focusWidget(); o; o = o->parent())
            if (auto* v = qobject_cast<TcxGridTableView*>(o)) return v;
        return nullptr;
    };
}

TGridPopup::~TGridPopup() {
    delete fMenu;
}

QList<QAction*> TGridPopup::TasarimGirisleri() const {
    QList<QAction*> r;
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
        if (a->parent() == fMenu) a->deleteLater();
    }
    qDeleteAll(fMenu->findChildren<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly));
    if (TFrameKontrol* k = AktifFrameKontrol()) k->Popup();
    TcxGridTableView* grid = OdakliGrid ? OdakliGrid() : nullptr;
    if (!grid) return;
    const bool secili = !fTasarimlar.SeciliTasarimAdi(grid).isEmpty();
    actGridTasarimiKaydet->setVisible(secili);
    actGridTasarimVarsayilan->setVisible(secili);
    actGridTasarimiSil->setVisible(secili);
    const QList<QPair<QString, bool>> tasarimlar = fTasarimlar.Tasarimlar(grid);
    if (tasarimlar.isEmpty()) return;
    const QString kullanici = MurvaDB::AktifKullanici ? MurvaDB::AktifKullanici->AdiSoyadi : QString();
    fMenu->addSection(kullanici + QStringLiteral(" Tasarımları"));
    auto* grup = new QActionGroup(fMenu);
    grup->setExclusive(true);
    for (const auto& [ad, secilen] : tasarimlar) {
        QAction* a = fMenu->addAction(ad);
        a->setCheckable(true);
        grup->addAction(a);
        a->setChecked(secilen);
        connect(a, &QAction::triggered, this, [this, ad = ad] { TasarimSecildi(ad); });
    }
}

void TGridPopup::TasarimSecildi(const QString& Ad) {
    TcxGridTableView* grid = OdakliGrid ? OdakliGrid() : nullptr;
    if (!grid) return;
    EkranArayuzu().KumSaati(true, QStringLiteral("Tablo tasarımı yükleniyor.."), false);
    TScopeGuard kum([] { EkranArayuzu().KumSaati(false, QString(), false); });
    fTasarimlar.SeciliTasarimYap(grid, Ad);
    fTasarimlar.GridTasarimUygula(grid, Ad);
}

namespace {

bool Onayla(const QString& Ad, const char16_t* Soru, const char16_t* Baslik) {
    return Kitaplik::Sor(u'"' + Ad + u'"' + QString::fromUtf16(Soru), QString::fromUtf16(Baslik));
}

} // namespace

void TGridPopup::actGridTasarimiKaydetClick() {
    TcxGridTableView* grid = OdakliGrid ? OdakliGrid() : nullptr;
    if (!grid) return;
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
    if (!FarkliKaydetSorusu || !FarkliKaydetSorusu(ad, genel)) return;
    TcxGridTableView* grid = OdakliGrid ? OdakliGrid() : nullptr;
    if (!grid) return;
    fTasarimlar.GridTasarimKaydet(grid, ad, genel);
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
    if (TcxGridTableView* grid = OdakliGrid ? OdakliGrid() : nullptr) fTasarimlar.OrjinalTasarimaDon(grid);
}

void GridPopupYetki(TcxGridTableView* View, QMenu* Menu) {
    QAbstractScrollArea* site = View ? View->Site() : nullptr;
    if (!site) return;
    // The previous binding's connection lives in this child and goes with it.
    delete site->findChild<QObject*>(QStringLiteral("GridPopupBaglantisi"), Qt::FindDirectChildrenOnly);
    try {
        if (!Menu || !YetkiKontrol::YetkiDegeri(QStringLiteral("TGridYetki")).toBool()) {
            site->setContextMenuPolicy(Qt::NoContextMenu);
            return;
        }
        auto* bag = new QObject(site);
        bag->setObjectName(QStringLiteral("GridPopupBaglantisi"));
        site->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(site, &QWidget::customContextMenuRequested, bag,
                         [site, menu = QPointer<QMenu>(Menu)](const QPoint& Nokta) {
                             if (!menu) return;
                             // The menu acts on the grid that has the focus.
                             site->setFocus(Qt::MouseFocusReason);
                             menu->popup(site->viewport()->mapToGlobal(Nokta));
                         });
    } catch (const std::exception&) {
        // the grid goes on without its menu
    }
}

void PopupMenuDonustur(QMenu* Hedef, QMenu* Kaynak) {
    if (!Hedef || !Kaynak) return;
    for (QAction* a : Kaynak->actions())
        Hedef->addAction(a);
}

} // namespace GridTasarim
