// The main window's keys: the module menus on Ctrl+letter, Esc (give up an edit, then go back),
// the hidden support keys, the command keys of modal forms, quick access and the screenshot.
#include "app/Ana.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/TurkceYazim.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Backstage.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/NavBar.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/TurkishCollation.h"
#include "ui/controls/Ayar.h"
#include "ui/controls/KitTipleri.h"
#include "ui/controls/MenuDugme.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/MurvaExpressIslem.h"
#include "ui/framework/MurvaExpressKit.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QUrlQuery>
#include <QWindow>
#include <algorithm>
#include <utility>

using namespace Kitaplik;
using MurvaExpress::GercekKontrol;
using MurvaExpress::IslemDevamEdiyor;

namespace {

// The focus is in the editor of a cell (a grid's line being typed): Esc there gives up the cell's
// edit and nothing more.
bool HucreEditoru(const QWidget* w) {
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        if (auto* e = qobject_cast<const TcxCustomEdit*>(p); e && e->InPlace()) return true;
        if (auto* v = qobject_cast<const QAbstractItemView*>(p->parentWidget()); v && p == v->viewport())
            return w != p;
    }
    return false;
}

// The module menus on Ctrl and a key (virtual-key codes); the finance menu neither switches the
// tab nor takes the key.
struct TModulTusu {
    uint16_t Tus;
    const char* Dugme;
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

// The value of an editor as text (the change check of Esc).
QString KontrolDegeri(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return {};
}

bool DuzenleyiciMi(QWidget* w) {
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QTextEdit*>(w) || qobject_cast<QCheckBox*>(w);
}

TShiftState TusDurumu(Qt::KeyboardModifiers m) {
    TShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::AltModifier) s |= ssAlt;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    return s;
}

} // namespace

// ---- key down in the main window -------------------------------------------------------------------

bool TAna::ModulTusu(int Tus, Qt::KeyboardModifiers) {
    for (const TModulTusu& m : kModulTuslari) {
        if (m.Tus != Tus) continue;
        if (m.CalismaSekmesi) Ribbon()->SetActiveTab(fTabCalisma);
        const QString dugme = QString::fromLatin1(m.Dugme);
        QToolButton* b = fModulDugmeleri.value(dugme);
        QMenu* menu = fModulMenuleri.value(dugme);
        QAction* a = Aksiyon(QStringLiteral("actModul_") + dugme.mid(9));
        if (Ribbon()->ActiveTab() == fTabCalisma && b && menu && a && a->isVisible() &&
            !fGizliModuller.contains(dugme))
            menu->popup(b->mapToGlobal(QPoint(0, b->height())));
        return m.CalismaSekmesi;
    }
    return false;
}

// The hidden keys reach their screens only with the rights of those screens.
bool TAna::GizliTus(QKeyEvent* e) {
    const Qt::KeyboardModifiers m =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const Qt::KeyboardModifiers hepsi = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    const int k = e->key();
    if (m == hepsi && k == Qt::Key_S && EscYetkisi(QStringLiteral("TVeriYonetici_Sanal"))) {
        QGuiApplication::clipboard()->setText(Kitaplik::Oturum().SonSQLMetni);
        EkranArayuzu().MesajPenceresi(Variant(Kitaplik::Oturum().SonSQLMetni),
                                      QStringLiteral("Son SQL Sorgusu"), mrYildiz, {dgTamam}, dgTamam,
                                      nullptr);
    }
    if ((m & Qt::AltModifier) && k == Qt::Key_F12 && SQLMonitoruGoster &&
        EscYetkisi(QStringLiteral("TSorguMonitoru_Sanal")))
        SQLMonitoruGoster();
    if (m == hepsi && k == Qt::Key_F9) resize(1280, 960);
    if (m == hepsi && k == Qt::Key_F10) resize(1024, 768);
    if ((m & Qt::ShiftModifier) && !(m & Qt::ControlModifier) && k == Qt::Key_F12 && SQLKonsoluGoster &&
        EscYetkisi(QStringLiteral("TVeriYonetici_Sanal")))
        SQLKonsoluGoster();
    return false;
}

bool TAna::EscYetkisi(const QString& Ekran) const {
    return EkranErisimiVar(Ekran);
}

void TAna::keyPressEvent(QKeyEvent* e) {
    TOlcekliRibbonForm::keyPressEvent(e);
}

bool TAna::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        IpucuBalonunuGizle();
    if (o == fHizliErisim) {
        if (e->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(e);
            if (ke->key() != Qt::Key_Escape && ke->key() != Qt::Key_Pause && !HizliErisimAcik())
                HizliErisimiAc();
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
                HizliErisimCalistir();
                return true;
            }
            if (ke->key() == Qt::Key_Up || ke->key() == Qt::Key_Down) {
                const int n = fHizliListe->FilteredRecordCount();
                if (n > 0) {
                    int i = fHizliListe->FocusedRowIndex();
                    i = ke->key() == Qt::Key_Down ? std::min(i + 1, n - 1) : std::max(i - 1, 0);
                    fHizliListe->SetFocusedRowIndex(i);
                }
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            QWidget* yeni = QApplication::focusWidget();
            if (HizliErisimAcik() && yeni && yeni != fHizliListe && !fHizliListe->isAncestorOf(yeni))
                HizliErisimiKapat();
        }
    }
    if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4 &&
        !(static_cast<QKeyEvent*>(e)->modifiers() &
          (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) &&
        BaskiSekmesiAcik()) {
        // The print tab's own F4 goes before the screens' print command.
        e->accept();
        return true;
    }
    if (e->type() == QEvent::KeyPress && !fEscIletiliyor) {
        auto* ke = static_cast<QKeyEvent*>(e);
        auto* w = qobject_cast<QWidget*>(o);
        // Once per key: when it reaches the focused control (or the window without one).
        if (!w || (QApplication::focusWidget() ? w != QApplication::focusWidget() : !w->isWindow()))
            return false;
        QWidget* pencere = w->window();
        if (pencere != this) {
            if (pencere->isModal() || QApplication::activeModalWidget() == pencere)
                return ModalFormTusuIsle(pencere, VkFromQtKey(ke->key(), ke->modifiers()), ke->modifiers());
            return false;
        }
        if ((w == static_cast<QWidget*>(fHizliListe->Site()) || w == fHizliListe) &&
            (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)) {
            HizliErisimCalistir();
            return true;
        }
        const Qt::KeyboardModifiers tuslar =
            ke->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // F4 on the print tab of the application menu prints the report in its preview.
        if (ke->key() == Qt::Key_F4 && !tuslar && BaskiSekmesiAcik()) {
            if (FrxPreview::BaskiOnIzleme && FrxPreview::BaskiOnIzleme->btnYazdir)
                FrxPreview::BaskiOnIzleme->btnYazdir->click();
            return true;
        }
        if (ke->key() == Qt::Key_Escape && fUygulamaMenusu->IsShowing() && FrxPreview::BaskiOnIzleme) {
            // Esc in the preview's controls leaves the application menu, nothing more.
            QWidget* yer = FrxPreview::BaskiOnIzleme->findChild<QWidget*>(QStringLiteral("dxLayoutControl1"));
            if (yer && yer->isAncestorOf(w)) {
                fUygulamaMenusu->Close();
                return true;
            }
        }
        if (ke->key() == Qt::Key_Pause) {
            FrameKontrolunuOdakla(fHizliErisim);
            fHizliErisim->setFocus();
            return true;
        }
        if (ke->key() == Qt::Key_Backspace && (tuslar & Qt::ControlModifier) && (tuslar & Qt::AltModifier))
            YevmiyeSayfasiniIlerlet();
        GizliTus(ke);
        if ((ke->modifiers() & Qt::ControlModifier) && !fUygulamaMenusu->IsShowing()) {
            const int tus = VkFromQtKey(ke->key(), ke->modifiers());
            // Ctrl+A is the finance menu's key and an editor's select-all: in an editor it is the
            // editor's (the menu would take the typing that follows), elsewhere the menu's.
            if (!(tus == 65 && DuzenleyiciMi(w)) && ModulTusu(tus, ke->modifiers())) return true;
        }
        if (ke->key() == Qt::Key_Escape) {
            QWidget* gercek = GercekKontrol(QApplication::focusWidget());
            if (gercek && gercek->objectName() == QLatin1String("aBul_GY")) {
                if (auto* l = qobject_cast<QLineEdit*>(gercek)) l->clear();
                return true;
            }
            // A grid's find panel closes first.
            if (MurvaExpress::GridAramaPaneliniKapat(QApplication::focusWidget())) return true;
            if (ESCDavranisSekli == escOncekiEkranaDon) {
                MurvaExpress::OdakliEditoruKaydet();
            } else if (ESCDavranisSekli == escGerialveOncekiEkranaDon) {
                QWidget* f = QApplication::focusWidget();
                AlandaDuzenlemeYapiliyor = f && KontrolDegeri(f) != AktifKontrolGirisDegeri;
            }
            // The control sees the key first (an editor gives up its edit), then the window decides.
            const bool hucrede = HucreEditoru(QApplication::focusWidget());
            QKeyEvent kopya(ke->type(), ke->key(), ke->modifiers(), ke->text());
            fEscIletiliyor = true;
            QApplication::sendEvent(w, &kopya);
            fEscIletiliyor = false;
            if (hucrede) return true;
            if (isActiveWindow() || QApplication::activeWindow() == nullptr) EscBasildi();
            return true;
        }
    }
    return TOlcekliRibbonForm::eventFilter(o, e);
}

// Esc in the main window: an edit in progress is given up first, then the screen closes.
void TAna::EscBasildi() {
    const TScopeGuard temizle([this] { OncekiEkranaDonBasildi = false; });
    if (IslemDevamEdiyor()) return;
    bool kapat = true;
    if (QWidget* f = QApplication::focusWidget()) {
        if (HizliErisimAcik()) {
            HizliErisimiKapat();
            kapat = false;
        } else if (ESCDavranisSekli == escNormal) {
            kapat = false;
        } else if (ESCDavranisSekli == escGerialveOncekiEkranaDon && !OncekiEkranaDonBasildi &&
                   DuzenleyiciMi(f) && AlandaDuzenlemeYapiliyor) {
            // The field takes back the value it had when it got the focus.
            if (auto* l = qobject_cast<QLineEdit*>(f))
                l->setText(AktifKontrolGirisDegeri);
            else if (auto* p = qobject_cast<QPlainTextEdit*>(f))
                p->setPlainText(AktifKontrolGirisDegeri);
            AlandaDuzenlemeYapiliyor = false;
            kapat = false;
        }
    }
    if (kapat) KapatKomutu();
}

void TAna::KapatKomutu() {
    if (OnIzlemeSekmesiAcik || Kitaplik::Oturum().Komutlar.KomutCalisiyor || !AktifFrameKontrol()) return;
    if (HizliErisimAcik() || QApplication::focusWidget() == fHizliErisim) {
        HizliErisimiKapat();
        return;
    }
    if (SonFrameClass && !fIptal->isVisible() &&
        (!GecerliFrameClass || GecerliFrameClass->SinifAdi != SonFrameClass->SinifAdi))
        EkranAc(SonFrameClass);
}

void TAna::OdakDegisti(QWidget*, QWidget* Yeni) {
    // Masks apply wherever a field gets the focus, modal forms too.
    AlanMaskeleriniAyarla();
    if (!Yeni || Yeni->window() != this) return;
    if (GercekKontrol(Yeni) != fHizliErisim)
        if (TFrameKontrol* k = AktifFrameKontrol();
            k && !Kitaplik::Oturum().Komutlar.EkranAciliyor && k->Ekran() && k->Ekran()->isAncestorOf(Yeni))
            k->SetSonKontrol(Yeni);
    if (ESCDavranisSekli == escGerialveOncekiEkranaDon) AktifKontrolGirisDegeri = KontrolDegeri(Yeni);
}

bool TAna::BaskiSekmesiAcik() const {
    return fUygulamaMenusu->IsShowing() && fUygulamaMenusu->ActiveTab() == fBsYazdir;
}

// ---- the journal-view screen's pages ------------------------------------------------------------------

void TAna::YevmiyeSayfasiniIlerlet() {
    const TFrameSinifi* s = FrameSinifiBul(QStringLiteral("TYevmiye_Goruntu"));
    QWidget* ekran = s ? FrameOrnegi(s) : nullptr;
    auto* sayfalar = ekran ? ekran->findChild<QTabWidget*>() : nullptr;
    if (!sayfalar || sayfalar->count() == 0) return;
    sayfalar->setCurrentIndex((sayfalar->currentIndex() + 1) % sayfalar->count());
    // Preparing and details belong to the second page only.
    const int sayfa = sayfalar->currentIndex();
    if (sayfa > 1) return;
    const bool ikinci = sayfa == 1;
    if (TFrameKontrol* k = FrameKontrolBul(ekran, true)) {
        if (ikinci)
            k->Komutlar.include(fkHazirla).include(fkDetaylar);
        else
            k->Komutlar.exclude(fkHazirla).exclude(fkDetaylar);
    }
    for (const char* ad : {"actIslemler_Hazirla", "actIslemler_Detaylar"})
        if (QAction* a = Aksiyon(QString::fromLatin1(ad))) a->setEnabled(ikinci);
}

// ---- field masks -----------------------------------------------------------------------------------

void TAna::AlanMaskeleriniAyarla() {
    QWidget* f = QApplication::focusWidget();
    if (!f) return;
    QString ad = f->objectName().trimmed();
    if (ad.isEmpty() && f->parentWidget()) ad = f->parentWidget()->objectName().trimmed();
    const QString kod = ad.right(3).toUpper();
    auto* m = qobject_cast<TcxMaskEdit*>(f->parentWidget());
    if (!m || m->LineEdit() != f) return;
    static const std::pair<const char*, const char*> maskeler[] = {
        {"_TF", R"(\d\d\d' '-' ' \d\d\d ' ' \d\d ' ' \d\d)"}, // telephone number
        {"_TC", R"(\d\d\d\d ' ' \d\d\d\d ' ' \d\d\d)"},       // personal identity number
        {"_VN", R"(\d\d\d ' ' \d\d\d ' ' \d\d\d\d)"},         // tax number
    };
    for (const auto& [k, maske] : maskeler) {
        if (kod != QLatin1String(k)) continue;
        TcxMaskEditProperties* p = m->Properties();
        const QString yeni = QString::fromLatin1(maske);
        // Set again only when it differs: setting it shows the value afresh.
        if (p->MaskKind == emkRegExprEx && p->EditMask == yeni) return;
        p->MaskKind = emkRegExprEx;
        p->EditMask = yeni;
        m->UpdateMask();
        return;
    }
}

// ---- command keys on modal forms ----------------------------------------------------------------------

bool TAna::ModalFormTusuIsle(QWidget* Form, int Tus, Qt::KeyboardModifiers Shift) {
    if (!Form) return false;
    const int qt = QtKeyFromVk(uint16_t(Tus));
    const QKeySequence basilan(
        QKeyCombination(Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), Qt::Key(qt)));
    TvxDugmeIslem islem = diYok;
    if (qt == Qt::Key_Escape) {
        islem = diKapat;
    } else {
        const std::pair<const char*, TvxDugmeIslem> eslesme[] = {
            {"actIslemler_Yeni", diYeni},
            {"actIslemler_Kaydet", diKaydet},
            {"actIslemler_FarkliKaydet", diFarkliKaydet},
            {"actIslemler_Sil", diSil},
            {"actIslemler_Detaylar", diAyrintilar},
            {"actIslemler_Yazdir", diYazdir},
            {"actIslemler_Bul", diBul},
            {"actIslemler_Entegre", diEntegre},
            {"actIslemler_EntegreTanimlari", diEntegreTanimlari},
            {"actIslemler_OranTanimlari", diTanimlar},
            {"actIslemler_TumunuSil", diTumunuSil},
            {"actIslemler_Gonder", diGonder},
            {"actIslemler_Ekle", diEkle},
            {"actIslemler_Duzenle", diDuzenle},
            {"actIslemler_Cikart", diCikart},
            {"actIslemler_OnIzleme", diOnIzleme},
            {"actIslemler_DovizKuruAl", diDovizKuru},
        };
        for (const auto& [ad, i] : eslesme)
            if (QAction* a = Aksiyon(QString::fromLatin1(ad)); a && a->shortcuts().contains(basilan)) {
                islem = i;
                break;
            }
    }
    bool islendi = false;
    if (islem != diYok) {
        for (TvxDugme* d : Form->findChildren<TvxDugme*>()) {
            if (d->Islem != islem || !d->isVisible() || !d->isEnabled()) continue;
            d->click();
            if (islem == diKapat) return true;
            break;
        }
    }
    const TTus rol = fAyar1->BasilanTus(uint16_t(Tus), TusDurumu(Shift));
    if (rol == tuHesapMakinesi) {
        if (QAction* a = Aksiyon(QStringLiteral("actGenel_HesapMakinesi")); a && a->isEnabled()) a->trigger();
    } else if (rol == tuYardim) {
        if (Kitaplik::EkranArayuzuKurulu())
            EkranArayuzu().IslemMesajiGoster(imtOzel, QStringLiteral("Yardım bölümü hazırlık aşamasındadır."),
                                             3000);
    }
    if (rol != tuYok) {
        for (TMenuDugme* m : Form->findChildren<TMenuDugme*>())
            if (m->Tus == rol && m->OnBasildi && m->isVisible()) {
                m->OnBasildi(m);
                islendi = true;
                break;
            }
    }
    return islendi;
}

void TAna::KisayolTuslariniAyarla() {
    for (int i = 0; i < fAyar1->Tuslar().Count; ++i) {
        const TTus rol = fAyar1->Tuslar().Tus[size_t(i)];
        const QString metin = fAyar1->Tuslar().TusStr[size_t(i)];
        const QKeySequence k = metin.toLower() == QLatin1String("pause") ? QKeySequence(Qt::Key_Pause)
                                                                         : QKeySequence::fromString(metin);
        if (rol == tuHesapMakinesi)
            if (QAction* a = Aksiyon(QStringLiteral("actGenel_HesapMakinesi"))) a->setShortcut(k);
    }
}

// ---- quick access ---------------------------------------------------------------------------------------

bool TAna::HizliErisimAcik() const {
    return fSolKenar->currentWidget() == fHizliListe;
}

void TAna::HizliErisimiAc() {
    fHizliErisim->blockSignals(true);
    fHizliErisim->clear();
    fHizliErisim->blockSignals(false);
    HizliErisimListesiniDoldur();
    fSolKenar->setCurrentWidget(fHizliListe);
    fCalismaYili->hide();
    fOzelPanelYeri->hide();
    fHizliErisimKapat->show();
    fHizliListe->SetFindText(HizliErisimAramaMetni(QString()));
}

void TAna::HizliErisimiKapat() {
    fHizliErisim->blockSignals(true);
    fHizliErisim->clear();
    fHizliErisim->blockSignals(false);
    fSolKenar->setCurrentWidget(fNavBar);
    fHizliErisimKapat->hide();
    if (fOzelPanel) fOzelPanelYeri->show();
    fCalismaYili->show();
    TFrameKontrol* k = AktifFrameKontrol();
    // A screen just opened from the list has put the focus on its first field: it stays there.
    QWidget* odak = QApplication::focusWidget();
    if (k && k->SonKontrol() && k->SonKontrol() != fHizliErisim)
        k->SonKontrol()->setFocus();
    else if (!odak || odak == fHizliErisim || !fCalismaAlani->isAncestorOf(odak))
        fCalismaAlani->setFocus();
}

QString TAna::HizliErisimAramaMetni(const QString& Metin) {
    const QStringList kelimeler = Metin.split(u' ', Qt::SkipEmptyParts);
    // An empty box shows an empty list: a text no row holds.
    if (kelimeler.isEmpty()) return QStringLiteral("Abuk sabuk aranan şeyin bulunmaması lazım?%&(\"");
    return kelimeler.join(QStringLiteral(" +"));
}

namespace {
// The other names of screens in the quick-access list: the account statement is "ekstre" to
// everyone who prints it.
constexpr std::pair<const char*, const char16_t*> kHizliErisimDigerAdlari[] = {
    {"TCari_Hareketler", u"Cari Hesap Ekstresi"},
};
} // namespace

void TAna::HizliErisimListesiniDoldur() {
    using namespace YetkiKontrol;
    struct TSatir {
        QString Ad, Ekran, Aksiyon;
        qsizetype Kelime;
    };
    std::vector<TSatir> satirlar;
    QSet<QString> verilen; // screen and name: each once
    const auto ekle = [&](const QString& ad, const QString& ekran, const QString& aksiyon) {
        const QString anahtar = ekran.toLower() + u'\x1f' + TurkishCollation::ToLower(ad.trimmed());
        if (ad.trimmed().isEmpty() || verilen.contains(anahtar)) return;
        verilen.insert(anahtar);
        satirlar.push_back({ad.trimmed(), ekran, aksiyon, ad.split(u' ', Qt::SkipEmptyParts).size()});
    };
    for (int i = 0; i < YetkiEkranTanimiSayisi(); ++i) {
        const TYetkiEkranTanimi* t = YetkiEkranTanimi(i);
        const TYetkiTurleri r = EkranYetkileri(t->EkranAdi);
        if (!r.contains(ytTamYetki) && !r.contains(ytErisim)) continue;
        // Every command that opens the screen: the registry's own, then the table's in its order.
        QList<QAction*> aksiyonlar;
        if (t->Action) aksiyonlar << t->Action;
        for (const QString& ad : fEkranAksiyonlari.value(t->EkranAdi.toLower()))
            if (QAction* a = Aksiyon(ad); a && !aksiyonlar.contains(a)) aksiyonlar << a;
        QAction* ilk = nullptr;
        for (QAction* a : std::as_const(aksiyonlar)) {
            if (!a->isEnabled() || !a->isVisible() || a->property("Tag").toInt() == -2) continue;
            if (!ilk) ilk = a;
            // A screen goes by the name of each command that opens it: the ribbon's "Kasa Giriş
            // (Cari)" and the accounts tab's "Cari Hesap Nakit Tahsilat" are one voucher.
            QString ad = a->text();
            ad.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
            if (ad.trimmed().isEmpty()) ad = TurkceYazim::HarfleriDuzelt(t->Aciklama);
            ekle(ad, t->EkranAdi, a->objectName());
        }
        if (!ilk) continue;
        // A screen its users know by another name is offered under that name too.
        for (const auto& [ekran, digerAd] : kHizliErisimDigerAdlari)
            if (t->EkranAdi.compare(QLatin1String(ekran), Qt::CaseInsensitive) == 0)
                ekle(QString::fromUtf16(digerAd), t->EkranAdi, ilk->objectName());
    }
    // One order, whatever the registry's or the commands' order: the fewest words first, then the
    // alphabet's order, then the screen and the command.
    std::sort(satirlar.begin(), satirlar.end(), [](const TSatir& x, const TSatir& y) {
        if (x.Kelime != y.Kelime) return x.Kelime < y.Kelime;
        if (const int c = TurkishCollation::Compare(x.Ad, y.Ad, false)) return c < 0;
        if (const int c = x.Ekran.compare(y.Ekran)) return c < 0;
        return x.Aksiyon < y.Aksiyon;
    });
    fHizliListe->BeginUpdate();
    fHizliListe->SetRecordCount(0);
    for (const TSatir& r : satirlar) {
        const int s = fHizliListe->AppendRecord();
        fHizliListe->SetValue(s, 0, Variant(0));
        fHizliListe->SetValue(s, 1, Variant(297));
        fHizliListe->SetValue(s, 2, Variant(r.Ad));
        fHizliListe->SetValue(s, 3, Variant(r.Ekran));
        fHizliListe->SetValue(s, 4, Variant(r.Aksiyon));
    }
    fHizliListe->EndUpdate();
}

void TAna::HizliErisimCalistir() {
    bool calisti = false;
    const int s = fHizliListe->FocusedRecordIndex();
    if (s >= 0 && fHizliListe->FilteredRecordCount() > 0) {
        QAction* a = Aksiyon(fHizliListe->Value(s, 4).toString());
        if (a && !fHizliListe->Value(s, 3).toString().trimmed().isEmpty() &&
            fHizliListe->Value(s, 0).toInt() == 0) {
            a->trigger();
            calisti = true;
        }
    }
    const QString metin = fHizliErisim->text().trimmed();
    HizliErisimiKapat();
    if (!calisti && !metin.isEmpty()) {
        // The typed text reaches the address only as an encoded query value.
        QUrl adres(fOrtam.AramaAdresi);
        QUrlQuery sorgu;
        sorgu.addQueryItem(QStringLiteral("q"), metin);
        adres.setQuery(sorgu);
        if (TarayiciAc)
            TarayiciAc(adres);
        else
            QDesktopServices::openUrl(adres);
    }
}

// ---- screenshot
// ---------------------------------------------------------------------------------------------

QString TAna::EkranGoruntusuDosyaAdi(const QString& ProgramAdi, const QString& Baslik) {
    QString ad = ProgramAdi;
    if (!Baslik.isEmpty()) {
        static const QList<ushort> latin1{199, 208, 214, 220, 221, 222, 231, 240, 246, 252, 253, 254};
        QString b = Donusumler::TurkceKarakterleriAt(Baslik);
        for (QChar& c : b) {
            const ushort u = c.unicode();
            const bool harf = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || latin1.contains(u);
            if (!harf) c = u'_';
        }
        ad += u'_' + b;
    }
    return ad + QStringLiteral(".jpg");
}

QImage TAna::EkranGoruntusuAl() const {
    QScreen* ekran = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (!ekran) return {};
    QRect r = frameGeometry();
    if (isMaximized()) r.adjust(10, 10, -10, -10);
    return ekran->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

void TAna::EkranGoruntusuKaydet() {
    const QImage resim = EkranGoruntusuAl();
    const TFrameKontrol* k = AktifFrameKontrol();
    const QString oneri = EkranGoruntusuDosyaAdi(
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(), k ? k->Baslik : QString());
    const QString dosya =
        GoruntuDosyasiSor
            ? GoruntuDosyasiSor(oneri)
            : QFileDialog::getSaveFileName(this, QStringLiteral("Ekran Görüntüsünü Kaydet"), oneri,
                                           QStringLiteral("Jpeg Görüntü Biçimi (*.jpg)"));
    if (!dosya.isEmpty()) resim.save(dosya, "JPG", 80);
}
