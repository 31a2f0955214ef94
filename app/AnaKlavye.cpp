// The main window's keys: the module menus on Ctrl+letter, Esc (give up an edit, then go back),
// the hidden support keys, the command keys of modal forms, quick access and the screenshot.
#include "app/AnaKlavye.h"

#include "app/Ana.h"
#include "app/AnaHizliErisim.h"
#include "app/AnaKomutlari.h"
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
    // Climbs from the focused widget towards its window. An in-place editor on the way settles it
    // at once. Otherwise the first item view's viewport decides: focus deeper than the viewport is
    // a cell's editor, as with a line edit inside a table, while focus on the viewport itself is
    // only a selected cell.
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        if (auto* e = qobject_cast<const TcxCustomEdit*>(p); e && e->InPlace()) return true;
        if (auto* v = qobject_cast<const QAbstractItemView*>(p->parentWidget()); v && p == v->viewport())
            return w != p;
    }
    return false;
}

// The value of an editor as text (the change check of Esc).
QString KontrolDegeri(QWidget* w) {
    // A null widget or a type without a case gives an empty text. Such a control reads the same at
    // focus and at Esc, so it never counts as changed.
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
    // Carries over Shift, Alt and Ctrl only; other Qt flags, such as the keypad's, are dropped.
    TShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::AltModifier) s |= ssAlt;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    return s;
}

} // namespace

// ---- key down in the main window -------------------------------------------------------------------

// The hidden keys reach their screens only with the rights of those screens.
bool TAnaKlavye::GizliTus(QKeyEvent* e) {
    // Masking out the remaining flags is what lets the comparisons with hepsi below succeed for a
    // key from the keypad too.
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
    // The hook is tested before the right, so the key does nothing while no monitor is connected.
    if ((m & Qt::AltModifier) && k == Qt::Key_F12 && SQLMonitoruGoster &&
        EscYetkisi(QStringLiteral("TSorguMonitoru_Sanal")))
        SQLMonitoruGoster();
    // The two sizes open no screen, so no right is asked for them.
    if (m == hepsi && k == Qt::Key_F9) fAna.resize(1280, 960);
    if (m == hepsi && k == Qt::Key_F10) fAna.resize(1024, 768);
    if ((m & Qt::ShiftModifier) && !(m & Qt::ControlModifier) && k == Qt::Key_F12 && SQLKonsoluGoster &&
        EscYetkisi(QStringLiteral("TVeriYonetici_Sanal")))
        SQLKonsoluGoster();
    // The result is false on every path: the key goes on to the later steps of eventFilter, which
    // ignores what is returned here.
    return false;
}

bool TAnaKlavye::EscYetkisi(const QString& Ekran) const {
    return EkranErisimiVar(Ekran);
}

bool TAnaKlavye::eventFilter(QObject* o, QEvent* e) {
    // The filter sits on the application, so a left press on any widget hides the balloon. The
    // press itself goes on to its target.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        fAna.DurumSatiri().IpucuBalonunuGizle();
    // The box sees its events before the general key handling. It takes Enter and the arrows; for
    // other keys it opens the list if need be and returns false, so they continue below.
    if (o == fAna.HizliErisim().aHizliErisim() && fAna.HizliErisim().KutuOlayi(e)) return true;
    // Qt asks with ShortcutOverride before it fires a shortcut. Accepting it turns F4 into an
    // ordinary key press, which the F4 branch below then uses for printing. Returning true keeps
    // the focused control from changing that answer.
    if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4 &&
        !(static_cast<QKeyEvent*>(e)->modifiers() &
          (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) &&
        BaskiSekmesiAcik()) {
        // The print tab's own F4 goes before the screens' print command.
        e->accept();
        return true;
    }
    // The copy of Esc sent further down passes through this filter again. Without the flag it
    // would be handled as a new Esc and sent again without end.
    if (e->type() == QEvent::KeyPress && !fEscIletiliyor) {
        auto* ke = static_cast<QKeyEvent*>(e);
        // A key press first reaches the native window object, for which this cast gives null, and
        // an ignored one climbs from the control to its parents. The test below lets those extra
        // passes through untouched.
        auto* w = qobject_cast<QWidget*>(o);
        // Once per key: when it reaches the focused control (or the window without one).
        if (!w || (QApplication::focusWidget() ? w != QApplication::focusWidget() : !w->isWindow()))
            return false;
        QWidget* pencere = w->window();
        if (pencere != &fAna) {
            // The main window's shortcuts don't reach a modal form, so its keys are matched to its
            // own buttons there. Other windows that aren't modal keep their keys.
            if (pencere->isModal() || QApplication::activeModalWidget() == pencere)
                return ModalFormTusuIsle(pencere, VkFromQtKey(ke->key(), ke->modifiers()), ke->modifiers());
            return false;
        }
        // Enter in the list itself runs the focused row; Enter in the box was already taken by
        // KutuOlayi. Both the view and its inner site are compared because either may hold the
        // focus.
        if (TcxGridTableView* liste = fAna.HizliErisim().grHizliErisim();
            (w == static_cast<QWidget*>(liste->Site()) || w == liste) &&
            (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)) {
            fAna.HizliErisim().HizliErisimCalistir();
            return true;
        }
        const Qt::KeyboardModifiers tuslar =
            ke->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // F4 on the print tab of the application menu prints the report in its preview.
        if (ke->key() == Qt::Key_F4 && !tuslar && BaskiSekmesiAcik()) {
            // The preview or its button may not exist. The key is taken all the same, so that F4
            // doesn't reach the screen behind the menu.
            if (FrxPreview::BaskiOnIzleme && FrxPreview::BaskiOnIzleme->btnYazdir)
                FrxPreview::BaskiOnIzleme->btnYazdir->click();
            return true;
        }
        if (ke->key() == Qt::Key_Escape && fAna.AnaMenu().UygulamaMenusu()->IsShowing() &&
            FrxPreview::BaskiOnIzleme) {
            // Esc in the preview's controls leaves the application menu, nothing more.
            QWidget* yer = FrxPreview::BaskiOnIzleme->findChild<QWidget*>(QStringLiteral("dxLayoutControl1"));
            if (yer && yer->isAncestorOf(w)) {
                fAna.AnaMenu().UygulamaMenusu()->Close();
                return true;
            }
        }
        // Pause only moves the focus to the box. KutuOlayi leaves the list closed for Pause and
        // Esc and opens it at the first other key.
        if (ke->key() == Qt::Key_Pause) {
            FrameKontrolunuOdakla(fAna.HizliErisim().aHizliErisim());
            fAna.HizliErisim().aHizliErisim()->setFocus();
            return true;
        }
        if (ke->key() == Qt::Key_Backspace && (tuslar & Qt::ControlModifier) && (tuslar & Qt::AltModifier))
            YevmiyeSayfasiniIlerlet();
        GizliTus(ke);
        // While the application menu is showing, module keys are not looked up. When ModulTusu
        // doesn't know the key, the press goes on to the focused control.
        if ((ke->modifiers() & Qt::ControlModifier) && !fAna.AnaMenu().UygulamaMenusu()->IsShowing()) {
            const int tus = VkFromQtKey(ke->key(), ke->modifiers());
            // Ctrl+A is the finance menu's key and an editor's select-all: in an editor it is the
            // editor's (the menu would take the typing that follows), elsewhere the menu's.
            if (!(tus == 65 && DuzenleyiciMi(w)) && fAna.Komutlar().ModulTusu(tus, ke->modifiers()))
                return true;
        }
        if (ke->key() == Qt::Key_Escape) {
            QWidget* gercek = GercekKontrol(QApplication::focusWidget());
            // In this search field Esc empties the text and stops there: no edit is given up and
            // no screen closes.
            if (gercek && gercek->objectName() == QLatin1String("aBul_GY")) {
                if (auto* l = qobject_cast<QLineEdit*>(gercek)) l->clear();
                return true;
            }
            // A grid's find panel closes first.
            if (MurvaExpress::GridAramaPaneliniKapat(QApplication::focusWidget())) return true;
            // Depending on the setting, the focused editor is saved before the screen is left, or
            // it is noted whether its text differs from what OdakDegisti stored. This has to
            // precede the sending of the copy, as the editor may restore its value on Esc and hide
            // the change.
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
            // If the control answered Esc by bringing up another window, that window is now active
            // and the screen must stay. No active window at all counts as the main window's turn.
            if (fAna.isActiveWindow() || QApplication::activeWindow() == nullptr) EscBasildi();
            // The control has already had the key through the copy; letting the original pass
            // would deliver it twice.
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}

// Esc in the main window: an edit in progress is given up first, then the screen closes.
void TAnaKlavye::EscBasildi() {
    // The guard resets the flag on every way out, the early return during a running work included.
    const TScopeGuard temizle([this] { fAna.OncekiEkranaDonBasildi = false; });
    if (IslemDevamEdiyor()) return;
    bool kapat = true;
    // One Esc does one thing: it closes the quick access, or gives up an edit, or leaves the
    // screen. With no focused widget there is nothing to give up, so kapat stays true.
    if (QWidget* f = QApplication::focusWidget()) {
        if (fAna.HizliErisim().HizliErisimAcik()) {
            fAna.HizliErisim().HizliErisimiKapat();
            kapat = false;
        } else if (ESCDavranisSekli == escNormal) {
            kapat = false;
        } else if (ESCDavranisSekli == escGerialveOncekiEkranaDon && !fAna.OncekiEkranaDonBasildi &&
                   DuzenleyiciMi(f) && AlandaDuzenlemeYapiliyor) {
            // The field takes back the value it had when it got the focus.
            if (auto* l = qobject_cast<QLineEdit*>(f))
                l->setText(AktifKontrolGirisDegeri);
            else if (auto* p = qobject_cast<QPlainTextEdit*>(f))
                p->setPlainText(AktifKontrolGirisDegeri);
            // Cleared so that the next Esc can leave. With "100" at focus and "150" typed, the
            // first Esc puts "100" back and keeps the screen; at the second the texts are equal
            // and KapatKomutu runs.
            AlandaDuzenlemeYapiliyor = false;
            kapat = false;
        }
    }
    if (kapat) KapatKomutu();
}

void TAnaKlavye::KapatKomutu() {
    // Leaving is refused while the preview tab is open or a command is running, and there is
    // nothing to leave without an active screen.
    if (fAna.OnIzlemeSekmesiAcik || Kitaplik::Oturum().Komutlar.KomutCalisiyor || !AktifFrameKontrol())
        return;
    if (fAna.HizliErisim().HizliErisimAcik() ||
        QApplication::focusWidget() == fAna.HizliErisim().aHizliErisim()) {
        fAna.HizliErisim().HizliErisimiKapat();
        return;
    }
    // Leaving a screen means opening the previous one. Nothing happens without a previous screen,
    // while the cancel button is visible, or when both classes have the same name, which would
    // only reopen the current screen.
    if (fAna.SonFrameClass && !fAna.DurumSatiri().btnIslemIptal()->isVisible() &&
        (!fAna.GecerliFrameClass || fAna.GecerliFrameClass->SinifAdi != fAna.SonFrameClass->SinifAdi))
        fAna.EkranAc(fAna.SonFrameClass);
}

// The order matters: setting a mask shows the field's value afresh, so the masks come before the
// entry value is stored for the change check of Esc.
void TAnaKlavye::OdakDegisti(QWidget*, QWidget* Yeni) {
    // Masks apply wherever a field gets the focus, modal forms too.
    AlanMaskeleriniAyarla();
    // Yeni is null when the application loses the focus; the remembered control then stays as it
    // was.
    if (!Yeni || Yeni->window() != &fAna) return;
    // Remembers the control for HizliErisimiKapat, which gives the focus back to it. The box
    // itself is left out, and so are the focus moves while a screen is being opened and controls
    // outside the active screen.
    if (GercekKontrol(Yeni) != fAna.HizliErisim().aHizliErisim())
        if (TFrameKontrol* k = AktifFrameKontrol();
            k && !Kitaplik::Oturum().Komutlar.EkranAciliyor && k->Ekran() && k->Ekran()->isAncestorOf(Yeni))
            k->SetSonKontrol(Yeni);
    // EscBasildi writes this text back, and only under this setting, so it isn't kept for the
    // others.
    if (ESCDavranisSekli == escGerialveOncekiEkranaDon) AktifKontrolGirisDegeri = KontrolDegeri(Yeni);
}

bool TAnaKlavye::BaskiSekmesiAcik() const {
    // Both tests are needed: with the menu open on another tab, F4 isn't the print tab's.
    return fAna.AnaMenu().UygulamaMenusu()->IsShowing() &&
           fAna.AnaMenu().UygulamaMenusu()->ActiveTab() == fAna.AnaMenu().bstabYazdir();
}

// ---- the journal-view screen's pages ------------------------------------------------------------------

void TAnaKlavye::YevmiyeSayfasiniIlerlet() {
    // Does nothing unless the class is registered, an instance exists and it has pages.
    const TFrameSinifi* s = FrameSinifiBul(QStringLiteral("TYevmiye_Goruntu"));
    QWidget* ekran = s ? FrameOrnegi(s) : nullptr;
    auto* sayfalar = ekran ? ekran->findChild<QTabWidget*>() : nullptr;
    if (!sayfalar || sayfalar->count() == 0) return;
    // The remainder wraps the last page to the first: with three pages, index 2 gives (2 + 1) % 3
    // = 0.
    sayfalar->setCurrentIndex((sayfalar->currentIndex() + 1) % sayfalar->count());
    // Preparing and details belong to the second page only.
    const int sayfa = sayfalar->currentIndex();
    // From the third page on, the commands stay as the previous page left them.
    if (sayfa > 1) return;
    const bool ikinci = sayfa == 1;
    // The screen's own command set and the actions' enabled state are changed together, so that
    // the two agree about what the page offers.
    if (TFrameKontrol* k = FrameKontrolBul(ekran, true)) {
        if (ikinci)
            k->Komutlar.include(fkHazirla).include(fkDetaylar);
        else
            k->Komutlar.exclude(fkHazirla).exclude(fkDetaylar);
    }
    for (const char* ad : {"actIslemler_Hazirla", "actIslemler_Detaylar"})
        if (QAction* a = fAna.Komutlar().Aksiyon(QString::fromLatin1(ad))) a->setEnabled(ikinci);
}

// ---- field masks -----------------------------------------------------------------------------------

void TAnaKlavye::AlanMaskeleriniAyarla() {
    QWidget* f = QApplication::focusWidget();
    if (!f) return;
    QString ad = f->objectName().trimmed();
    // The inner line edit of a composite editor may have no name; the parent's name is used then.
    if (ad.isEmpty() && f->parentWidget()) ad = f->parentWidget()->objectName().trimmed();
    // The last three characters choose the mask, in either case: a name ending in "_vn" gives
    // "_VN". With anything after the suffix no mask matches.
    const QString kod = ad.right(3).toUpper();
    auto* m = qobject_cast<TcxMaskEdit*>(f->parentWidget());
    // Only the line edit belonging to a TcxMaskEdit goes on; a plain field with a matching name is
    // left alone.
    if (!m || m->LineEdit() != f) return;
    // The groups fix the digit count: a "_VN" field takes 3 + 3 + 4 = 10 digits and a "_TC" field
    // 4 + 4 + 3 = 11, so 1234567890 reads as 123 456 7890.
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
        // Kind and text are both in place before UpdateMask, which would otherwise work with half
        // of the old mask.
        p->MaskKind = emkRegExprEx;
        p->EditMask = yeni;
        m->UpdateMask();
        return;
    }
}

// ---- command keys on modal forms ----------------------------------------------------------------------

bool TAnaKlavye::ModalFormTusuIsle(QWidget* Form, int Tus, Qt::KeyboardModifiers Shift) {
    if (!Form) return false;
    // The key comes as a virtual key code and is turned back into Qt's, then joined with just the
    // three modifiers, so that it compares equal to the actions' shortcuts.
    const int qt = QtKeyFromVk(uint16_t(Tus));
    const QKeySequence basilan(
        QKeyCombination(Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), Qt::Key(qt)));
    TvxDugmeIslem islem = diYok;
    // Esc means the close button whatever the shortcuts say.
    if (qt == Qt::Key_Escape) {
        islem = diKapat;
    } else {
        // Ties the main window's actions to the buttons of a form. The keys aren't written here:
        // if the pressed key is a shortcut of actIslemler_Kaydet, islem becomes diKaydet and the
        // form's button with that Islem is clicked.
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
        // Any of an action's shortcuts will do, and the first match in the table's order wins.
        // Whether the action is enabled isn't asked; the form's button decides that.
        for (const auto& [ad, i] : eslesme)
            if (QAction* a = fAna.Komutlar().Aksiyon(QString::fromLatin1(ad));
                a && a->shortcuts().contains(basilan)) {
                islem = i;
                break;
            }
    }
    bool islendi = false;
    if (islem != diYok) {
        for (TvxDugme* d : Form->findChildren<TvxDugme*>()) {
            // Hidden and disabled buttons are passed over, so a form with several buttons for one
            // work answers with the one in use.
            if (d->Islem != islem || !d->isVisible() || !d->isEnabled()) continue;
            d->click();
            // The click may have closed the form, so it isn't touched again and the key isn't sent
            // on to it.
            if (islem == diKapat) return true;
            break;
        }
    }
    // The same key may also have a role in the user's key settings, which is looked up separately
    // from the shortcuts above.
    const TTus rol = fAna.Ayar1()->BasilanTus(uint16_t(Tus), TusDurumu(Shift));
    if (rol == tuHesapMakinesi) {
        if (QAction* a = fAna.Komutlar().Aksiyon(QStringLiteral("actGenel_HesapMakinesi"));
            a && a->isEnabled())
            a->trigger();
    } else if (rol == tuYardim) {
        if (Kitaplik::EkranArayuzuKurulu())
            EkranArayuzu().IslemMesajiGoster(imtOzel, QStringLiteral("Yardım bölümü hazırlık aşamasındadır."),
                                             3000);
    }
    if (rol != tuYok) {
        // The first visible menu button with this role and a handler takes the key. The search
        // ends right after the handler, which may have changed the form's controls.
        for (TMenuDugme* m : Form->findChildren<TMenuDugme*>())
            if (m->Tus == rol && m->OnBasildi && m->isVisible()) {
                m->OnBasildi(m);
                islendi = true;
                break;
            }
    }
    return islendi;
}

void TAnaKlavye::KisayolTuslariniAyarla() {
    const TAyar& ayar = *fAna.Ayar1();
    for (int i = 0; i < ayar.Tuslar().Count; ++i) {
        // Tus and TusStr are read by the same index: the role and its key's text. Only the
        // calculator's role becomes a shortcut here; ModalFormTusuIsle looks roles up through
        // BasilanTus. An empty text gives an empty sequence and so removes the shortcut, and of
        // several entries with this role the last one holds.
        const TTus rol = ayar.Tuslar().Tus[size_t(i)];
        const QString metin = ayar.Tuslar().TusStr[size_t(i)];
        const QKeySequence k = metin.toLower() == QLatin1String("pause") ? QKeySequence(Qt::Key_Pause)
                                                                         : QKeySequence::fromString(metin);
        if (rol == tuHesapMakinesi)
            if (QAction* a = fAna.Komutlar().Aksiyon(QStringLiteral("actGenel_HesapMakinesi")))
                a->setShortcut(k);
    }
}

// ---- screenshot
// ---------------------------------------------------------------------------------------------

QString TAnaKlavye::EkranGoruntusuDosyaAdi(const QString& ProgramAdi, const QString& Baslik) {
    QString ad = ProgramAdi;
    if (!Baslik.isEmpty()) {
        // Codes let through besides A to Z and a to z. Anything else becomes an underscore, digits
        // and spaces too: for the program name "Program", the title "Cari 2" gives
        // "Program_Cari__.jpg", and an empty title "Program.jpg".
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

QImage TAnaKlavye::EkranGoruntusuAl() const {
    // Before the window has a native handle the primary screen is used. Without any screen the
    // result is a null image.
    QScreen* ekran = fAna.windowHandle() ? fAna.windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (!ekran) return {};
    QRect r = fAna.frameGeometry();
    // A maximized window's picture loses 10 at each edge: a frame of 1920 x 1080 is taken as 1900
    // x 1060.
    if (fAna.isMaximized()) r.adjust(10, 10, -10, -10);
    // The area is copied from the screen, not drawn by the window, so whatever lies over it is in
    // the picture.
    return ekran->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

void TAnaKlavye::EkranGoruntusuKaydet() {
    // Taken before the name is asked, or the file dialog would be in the picture.
    const QImage resim = EkranGoruntusuAl();
    const TFrameKontrol* k = AktifFrameKontrol();
    const QString oneri = EkranGoruntusuDosyaAdi(
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(), k ? k->Baslik : QString());
    // A connected GoruntuDosyasiSor replaces the dialog. An empty name from either means that the
    // user gave up, and nothing is written.
    const QString dosya =
        GoruntuDosyasiSor
            ? GoruntuDosyasiSor(oneri)
            : QFileDialog::getSaveFileName(&fAna, QStringLiteral("Ekran Görüntüsünü Kaydet"), oneri,
                                           QStringLiteral("Jpeg Görüntü Biçimi (*.jpg)"));
    if (!dosya.isEmpty()) resim.save(dosya, "JPG", 80);
}
