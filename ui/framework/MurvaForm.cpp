/*
 * Attaches shared behaviour to one window: commands, change detection, application notices and
 * quick help. A command passes the rights check, then the form's own step, then its command
 * object, which may borrow its work from the record link. Changes are found by comparing a text
 * trace of the controls with a stored one, or by asking the link's bindings when there is a link.
 * Several notices that reach a hidden window are kept as flags, and the event filter delivers some
 * of them at the next show. Every instance is entered in a shared list from construction to
 * destruction, which is how others find it by window.
 */
#include "ui/framework/MurvaForm.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/MurvaCevirmeler.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/MurvaProje.h"
#include "ui/framework/MusavirForm.h"
#include "ui/framework/RtfOkuyucu.h"
#include "ui/framework/VeriBaglantisi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextEdit>

namespace MurvaExpress {

namespace {

// Built at first use, so it does not depend on the order in which static objects are set up. It
// does not own its entries; each one adds and removes itself.
QList<TMurvaForm*>& Kayitlilar() {
    static QList<TMurvaForm*> l;
    return l;
}

// Editors hold their own inner widgets: those are never visited on their own.
bool EditorMu(const QWidget* w) {
    // Plain push buttons count too. The trace finds no value in them, and this keeps it from
    // descending into them.
    return qobject_cast<const TcxCustomEdit*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

QString Ilk255(const QString& s) {
    return s.left(255);
}

} // namespace

// ---- tips ----------------------------------------------------------------------------------------

TMurvaFormIpucu* TMurvaFormIpuclari::Add() {
    fOgeler.push_back(std::make_unique<TMurvaFormIpucu>());
    return fOgeler.back().get();
}

TMurvaFormIpucu* TMurvaFormIpuclari::Insert(int Sira) {
    // Out-of-range positions are pulled in: with 3 tips, -1 inserts at the front and 10 appends.
    Sira = qBound(0, Sira, Count());
    return fOgeler.insert(fOgeler.begin() + Sira, std::make_unique<TMurvaFormIpucu>())->get();
}

// ---- component -----------------------------------------------------------------------------------

TMurvaForm::TMurvaForm(QWidget* Form) : QObject(Form), fForm(Form), fIslemler(new TIslemler(this)) {
    // The title is copied at construction, so a later title change does not alter the log name
    // unless this one was blank.
    fKayitGunluguIslemCinsi = Form ? Form->windowTitle() : QString();
    fIslemler->SetForm(Form, this);
    // The filter is what brings the window's Show event to eventFilter; without it no baseline
    // would be taken at show and no waiting notice delivered.
    if (Form) Form->installEventFilter(this);
    Kayitlilar().append(this);
}

TMurvaForm::~TMurvaForm() {
    // Leaves the list first, so a lookup by window cannot return an object that is being
    // destroyed.
    Kayitlilar().removeAll(this);
    if (fForm) fForm->removeEventFilter(this);
}

const QList<TMurvaForm*>& MurvaFormlari() {
    return Kayitlilar();
}

TMurvaForm* FormunMurvaFormu(const QWidget* Form) {
    // An entry may have no window, and a null argument would match it.
    if (!Form) return nullptr;
    for (TMurvaForm* m : Kayitlilar())
        if (m->Form() == Form) return m;
    return nullptr;
}

TMusavirForm* TMurvaForm::Musavir() const {
    // Null when the window is of another class; callers then skip the form's own steps.
    return qobject_cast<TMusavirForm*>(fForm.data());
}

QString TMurvaForm::FormBasligi() const {
    return fForm ? fForm->windowTitle() : QStringLiteral("<Form bulunamadı !>");
}

void TMurvaForm::SetFormBasligi(const QString& Baslik) {
    if (!fForm) {
        Kitaplik::Bildir(QStringLiteral("Hata : Form bulunamadı !"), QStringLiteral("HATA"),
                         Kitaplik::mrHata);
        return;
    }
    fForm->setWindowTitle(Baslik);
}

QString TMurvaForm::KayitGunluguIslemCinsi() const {
    return fKayitGunluguIslemCinsi.trimmed().isEmpty() ? FormBasligi() : fKayitGunluguIslemCinsi;
}

void TMurvaForm::SetKayitGunluguIslemCinsi(const QString& Cins) {
    // A blank name stores the title of this moment instead, and later title changes do not reach
    // it.
    fKayitGunluguIslemCinsi = Cins.trimmed().isEmpty() ? FormBasligi() : Cins;
}

void TMurvaForm::SetOzelPanel(QWidget* Panel) {
    fOzelPanel = Panel;
    if (Panel) Panel->hide();
}

void TMurvaForm::SetDefaultRaporSablonu(const QString& Sablon) {
    fDefaultRaporSablonu = Sablon;
    fRaporSablonu = Sablon;
    fDefaultRaporuOtomatikAlma = true;
}

void TMurvaForm::SetFormTipi(TMurvaFormTipi Tip) {
    fFormTipi = Tip;
    if (!fForm || Tip == tftNormal) return;
    // Qt hides a window when its flags change, so the visibility is noted here and restored at the
    // end.
    const bool gorunur = fForm->isVisible();
    Qt::WindowFlags f = fForm->windowFlags();
    switch (Tip) {
    case tftCalismaEkrani:
        // Swaps the window type and keeps the other flags; the two pop-up kinds below replace the
        // whole set.
        f = (f & ~Qt::WindowType_Mask) | Qt::Widget | Qt::FramelessWindowHint;
        break;
    case tftUsteAcilanEkran:
        f = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    case tftUsteAcilanBanner:
        f = Qt::Dialog | Qt::FramelessWindowHint;
        break;
    case tftNormal:
        break;
    }
    fForm->setWindowFlags(f);
    if (Tip != tftCalismaEkrani) {
        // Centred on the main window.
        QWidget* ana = fForm->parentWidget() ? fForm->parentWidget()->window() : QApplication::activeWindow();
        if (ana && ana != fForm) {
            const QRect a = ana->frameGeometry();
            // Half the form's size is taken off the centre: with the centre at 960,540 and a form
            // of 400 by 300, its corner goes to 760,390.
            fForm->move(a.center() - QPoint(fForm->width() / 2, fForm->height() / 2));
        }
    }
    // This sends another Show event, so the show handling in eventFilter runs again.
    if (gorunur) fForm->show();
}

// ---- commands ------------------------------------------------------------------------------------

bool TMurvaForm::KomutaIzinVar(TKullanilanKomut Komut) const {
    const bool kayit = Komut == kkKayit || Komut == kkFarkliKayit;
    const bool sil = Komut == kkSil || Komut == kkTumunuSil;
    // View-only mode comes before the rights, so it also holds while no rights are loaded. A new
    // record, printing and sending are still let through to the tests below.
    if (GoruntulemeModundaAcildi && (kayit || sil || Komut == kkDuzenle)) {
        Kitaplik::Bildir(QStringLiteral("Kayıt görüntüleme modunda açıldı; kaydedilemez ve silinemez."),
                         QStringLiteral("GÖRÜNTÜLEME MODU"), Kitaplik::mrDikkat1);
        return false;
    }
    // Until the rights are loaded, or without a window to name the screen, every command that got
    // this far is allowed.
    if (!YetkiKontrol::YetkilerYuklendi() || !fForm) return true;
    const QString ad =
        YetkiEkranAdi.isEmpty() ? QString::fromLatin1(fForm->metaObject()->className()) : YetkiEkranAdi;
    using namespace YetkiKontrol;
    // A screen the registry does not define is everyone's, as on the main window's buttons.
    if ((kayit || Komut == kkYeni) && KomutYetkisiKontrolEt(ytKayit, ad, true)) return false;
    // KomutYetkisiKontrolEt answers true when the command must be refused. Commands not named in
    // these tests pass without a rights check.
    if (sil && KomutYetkisiKontrolEt(ytSil, ad, true)) return false;
    if (Komut == kkDuzenle && KomutYetkisiKontrolEt(ytDuzelt, ad, true)) return false;
    if ((Komut == kkYazdir || Komut == kkGonder) && KomutYetkisiKontrolEt(ytYazdir, ad, true)) return false;
    return true;
}

void TMurvaForm::KomutCalistir(TKullanilanKomut Komut) {
    // Rights and the view-only mode are checked here, whatever route (button, action) reached it.
    if (!KomutaIzinVar(Komut)) return;
    if (TMusavirForm* m = Musavir(); m && m->Komutlar().contains(Komut)) {
        // The form's own step; the work itself runs once, in the command object started below.
        m->fKomutuCalistiran = this;
        // Clears the mark even when the step throws. The pointer is guarded because a step such as
        // closing may destroy the form.
        const TScopeGuard birak([f = QPointer<TMusavirForm>(m)] {
            if (f) f->fKomutuCalistiran = nullptr;
        });
        switch (Komut) {
        case kkYeni:
            m->Yeni();
            break;
        case kkHazirla:
            m->Hazirla();
            break;
        case kkKayit:
            m->Kayit();
            break;
        case kkFarkliKayit:
            m->FarkliKayit();
            break;
        case kkSil:
            m->Sil();
            break;
        case kkTumunuSil:
            m->TumunuSil();
            break;
        case kkYazdir:
            m->Yazdir();
            break;
        case kkGonder:
            m->Gonder();
            break;
        case kkOnIzleme:
            m->OnIzleme();
            break;
        case kkDetaylar:
            m->Detaylar();
            break;
        case kkEntegre:
            m->Entegre();
            break;
        case kkEntegreAyarlari:
            m->EntegreAyarlari();
            break;
        case kkOranlar:
            m->Oranlar();
            break;
        case kkBul:
            m->Bul();
            break;
        case kkSonrakiniBul:
            m->SonrakiniBul();
            break;
        case kkKapat:
            m->Kapat();
            break;
        case kkInterneteGonder:
            m->InterneteGonder();
            break;
        default:
            break;
        }
    }
    if (!fIslemler) return;
    TIslem* islem = fIslemler->Islem(Komut);
    // A form bound to a record link needs no work of its own for the record's commands.
    std::function<void()> isi;
    // Work the form has set on the command object itself takes precedence over the link's.
    if (VeriBaglantisi && !islem->OnGerceklestir) {
        QPointer<TvxBazVeriBaglantisi> link = VeriBaglantisi;
        if (Komut == kkYeni) isi = [link] { link && link->Yeni(); };
        if (Komut == kkAc) isi = [link] { link && link->Ac(); };
        if (Komut == kkKayit) isi = [link] { link && link->Kaydet(); };
        if (Komut == kkSil) isi = [link] { link && link->Sil(); };
    }
    if (!isi) return islem->Baslat();
    // The link's work is lent to the command object for this one run. If it stayed, the next call
    // would take it for the form's own work and would not look at the link again.
    islem->OnGerceklestir = isi;
    const TScopeGuard birak([islem = QPointer<TIslem>(islem)] {
        if (islem) islem->OnGerceklestir = nullptr;
    });
    islem->Baslat();
}

#define KV_X(ad)                                                                                             \
    void TMurvaForm::ad() {                                                                                  \
        KomutCalistir(kk##ad);                                                                               \
    }
// Writes one method per command in the list: Kayit() calls KomutCalistir(kkKayit). All of them
// therefore pass the same rights check.
KV_ISLEMLER(KV_X)
#undef KV_X

namespace {
// The commands the form's own set offers, then those whose command object passes the test. The
// form's set never gives the start, export, import, clipboard, open, log-off and query commands.
TKullanilanKomutlar KomutKumesi(const TMusavirForm* Form, const TIslemler* Islemler,
                                bool (TIslem::*Sinama)() const) {
    static const TKullanilanKomutlar formdanAlinmaz = {
        kkBaslat, kkDisaAktar, kkIceAktar, kkKopyala, kkYapistir, kkKes, kkAc, kkOturumKapat, kkSorgula};
    TKullanilanKomutlar s;
    // Without command objects the set is empty, even if the form offers commands of its own.
    if (!Islemler) return s;
    if (Form) {
        const TKullanilanKomutlar k = Form->Komutlar();
        for (int i = 0; i < IslemSayisi; ++i)
            if (k.contains(TKullanilanKomut(i)) && !formdanAlinmaz.contains(TKullanilanKomut(i)))
                s.include(TKullanilanKomut(i));
    }
    // This pass has no exclusions, so a command barred above still gets in through its own command
    // object.
    for (int i = 0; i < IslemSayisi; ++i)
        if ((Islemler->Islem(TKullanilanKomut(i))->*Sinama)()) s.include(TKullanilanKomut(i));
    return s;
}
} // namespace

TKullanilanKomutlar TMurvaForm::KullanilanKomutlar() const {
    return KomutKumesi(Musavir(), fIslemler, &TIslem::Kullanildi);
}

TKullanilanKomutlar TMurvaForm::GorunenKomutlar() const {
    return KomutKumesi(Musavir(), fIslemler, &TIslem::Gorunur);
}

bool TMurvaForm::KomutGizli(int Komut) const {
    // Takes a plain int, so the range is checked before the cast; a number outside it counts as
    // not hidden.
    if (Komut < 0 || Komut >= IslemSayisi || !fIslemler) return false;
    return fIslemler->Islem(TKullanilanKomut(Komut))->AksiyonGizle();
}

// ---- the change check ----------------------------------------------------------------------------

void TMurvaForm::IzEkle(QWidget* Kap, QString& Iz) const {
    // The test is on the container being entered, so listing a panel leaves out everything inside
    // it.
    for (const QPointer<QWidget>& i : DegisiklikKontrolundeIstisnalar)
        if (i == Kap) return;
    // Values are joined in the order of the children. A ticked box, a radio group at item 2 and a
    // line edit holding abc give "12abc". The first matching kind wins, so specific editors must
    // stay ahead of TcxCustomEdit.
    for (QObject* o : Kap->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) continue;
        if (auto* c = qobject_cast<TcxCheckBox*>(w)) {
            Iz += c->Checked() ? u'1' : u'0';
        } else if (auto* r = qobject_cast<TcxRadioGroup*>(w)) {
            Iz += QString::number(r->ItemIndex());
        } else if (auto* im = qobject_cast<TcxImage*>(w)) {
            // A picture adds its modified flag, not its content.
            Iz += im->EditModified() ? u'1' : u'0';
        } else if (auto* me = qobject_cast<TcxMemo*>(w)) {
            Iz += me->EditText();
        } else if (auto* re = qobject_cast<TcxRichEdit*>(w)) {
            Iz += re->EditText();
        } else if (auto* e = qobject_cast<TcxCustomEdit*>(w)) {
            // The value, not the shown text: a focused editor shows its edit text, which is no change.
            Iz += Ilk255(e->EditModified() ? e->EditText() : Donusumler::VarMetin(e->EditValue()));
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
            Iz += b->isChecked() ? u'1' : u'0';
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            Iz += p->toPlainText();
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            Iz += t->toPlainText();
        } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
            Iz += Ilk255(l->text());
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            Iz += Ilk255(cb->currentText());
        } else if (auto* sp = qobject_cast<QAbstractSpinBox*>(w)) {
            Iz += Ilk255(sp->text());
        } else if (!EditorMu(w)) {
            IzEkle(w, Iz); // panels, group boxes, frames and embedded forms
        }
    }
}

QString TMurvaForm::DegisiklikIziAl(QWidget* Kap) const {
    QString iz;
    if (Kap) IzEkle(Kap, iz);
    return iz;
}

bool TMurvaForm::Degistirildi() const {
    // An explicit mark wins over any comparison and lasts until DegistirildiAyarla(false).
    if (fDegistirildi) return true;
    if (VeriBaglantisi) {
        // Each binding knows the value it loaded or saved last.
        for (int i = 0; i < VeriBaglantisi->BindingCount(); ++i) {
            const TvxBaglanti* b = VeriBaglantisi->GetBinding(i);
            auto* e = qobject_cast<TcxCustomEdit*>(b->Edit());
            // EditModified catches text typed but not yet posted, which the binding's own check
            // may not see.
            if (b->Degisti() || (e && e->EditModified())) return true;
        }
        return false;
    }
    // When the trace was skipped there is nothing to compare with, and an empty baseline would
    // make a filled form look changed.
    if (!fForm || fIzAtlandi) return false;
    try {
        // A failure while reading the controls counts as no change.
        return DegisiklikIziAl(fForm) != fDegistirilenMetin;
    } catch (...) {
        return false;
    }
}

// True just sets the mark. False makes the present state the new baseline, as after loading or
// saving a record.
void TMurvaForm::DegistirildiAyarla(bool Deger) {
    if (Deger) {
        fDegistirildi = true;
        return;
    }
    // Tells the first show that a baseline exists, so it does not take another.
    fIlkIzAlindi = true;
    fDegistirilenMetin.clear();
    // A form on a record link goes by the link's bindings: its trace would never be read, and
    // taking it walks every control of the form at every record opened.
    fIzAtlandi = VeriBaglantisi != nullptr;
    if (fForm && !fIzAtlandi) {
        try {
            IzEkle(fForm, fDegistirilenMetin);
        } catch (...) {
        }
    }
    fDegistirildi = false;
}

void TMurvaForm::FormOlusturuldu() {
    // Values set on the form after this call count as changes, because the first show no longer
    // renews the baseline.
    DegistirildiAyarla(false);
}

// ---- notices -------------------------------------------------------------------------------------

bool TMurvaForm::Gorunuyor() const {
    return fForm && fForm->isVisible();
}

// Any other reaction leaves the changed state as it was.
void TMurvaForm::DegisiklikTepkisiniUygula(TMurvaFormOlayDegisiklikTepkisi Tepki) {
    if (Tepki == todtDegisti)
        DegistirildiAyarla(true);
    else if (Tepki == todtDegisiklikBitti)
        DegistirildiAyarla(false);
}

// A new firm brings new branches, staff and cash registers, so their handlers run too, after the
// firm's own. Each clears its own flag, so a waiting notice of those kinds is not delivered twice.
void TMurvaForm::FirmaDegisikliginiUygula() {
    if (TMusavirForm* m = Musavir()) m->FirmaDegisti();
    if (Olaylar.OnFirmaDegisti) Olaylar.OnFirmaDegisti();
    SubeListesiDegisikliginiUygula();
    PersonelDegisikliginiUygula();
    YazarKasaDegisikliginiUygula();
    fFirmaDegisti = false;
}

void TMurvaForm::PersonelDegisikliginiUygula() {
    if (TMusavirForm* m = Musavir()) m->PersonelDegisti();
    if (Olaylar.OnPersonelDegisti) Olaylar.OnPersonelDegisti();
    fPersonelDegisti = false;
}

void TMurvaForm::YazarKasaDegisikliginiUygula() {
    if (TMusavirForm* m = Musavir()) m->YazarKasaDegisti();
    if (Olaylar.OnYazarKasaDegisti) Olaylar.OnYazarKasaDegisti();
    fYazarKasaDegisti = false;
}

void TMurvaForm::SubeListesiDegisikliginiUygula() {
    if (TMusavirForm* m = Musavir()) m->SubeListesiDegisti();
    if (Olaylar.OnSubeListesiDegisti) Olaylar.OnSubeListesiDegisti();
    fSubeListesiDegisti = false;
}

void TMurvaForm::AyarDegisikliginiUygula() {
    if (Olaylar.OnAyarlarDegisti) Olaylar.OnAyarlarDegisti();
    fAyarlarDegisti = false;
}

void TMurvaForm::FirmaDegisti() {
    // A visible form reacts at once. A hidden one keeps a flag, so several notices before the next
    // show lead to a single run of the handlers. The changed-state reaction below is applied now
    // in either case.
    if (Gorunuyor())
        FirmaDegisikliginiUygula();
    else
        fFirmaDegisti = true;
    DegisiklikTepkisiniUygula(OlaylardaDegisiklikKontrolu.FirmaDegisti);
}

void TMurvaForm::PersonelDegisti() {
    if (Gorunuyor())
        PersonelDegisikliginiUygula();
    else
        fPersonelDegisti = true;
    DegisiklikTepkisiniUygula(OlaylardaDegisiklikKontrolu.PersonelDegisti);
}

void TMurvaForm::YazarKasaDegisti() {
    if (Gorunuyor())
        YazarKasaDegisikliginiUygula();
    else
        fYazarKasaDegisti = true;
    DegisiklikTepkisiniUygula(OlaylardaDegisiklikKontrolu.YazarKasaDegisti);
}

void TMurvaForm::SubeListesiDegisti() {
    if (Gorunuyor())
        SubeListesiDegisikliginiUygula();
    else
        fSubeListesiDegisti = true;
    DegisiklikTepkisiniUygula(OlaylardaDegisiklikKontrolu.SubeListesiDegisti);
}

void TMurvaForm::AyarlarDegisti() {
    if (Gorunuyor())
        AyarDegisikliginiUygula();
    else
        fAyarlarDegisti = true;
    DegisiklikTepkisiniUygula(OlaylardaDegisiklikKontrolu.AyarlarDegisti);
}

void TMurvaForm::DonemDegisti() {
    // Period, year and report notices are not held back: their handlers run at once, even on a
    // hidden form. The form's own method comes before the attached handler, and the changed-state
    // reaction comes last.
    if (TMusavirForm* m = Musavir()) m->DonemDegisti();
    if (Olaylar.OnDonemDegisti) Olaylar.OnDonemDegisti();
    DegisiklikTepkisiniUygula(OlaylardaDegisiklikKontrolu.DonemDegisti);
}

void TMurvaForm::YilDegisti() {
    if (TMusavirForm* m = Musavir()) m->YilDegisti();
    if (Olaylar.OnYilDegisti) Olaylar.OnYilDegisti();
    DegisiklikTepkisiniUygula(OlaylardaDegisiklikKontrolu.YilDegisti);
}

void TMurvaForm::RaporSablonuDegisti() {
    if (TMusavirForm* m = Musavir()) m->RaporSablonuDegisti();
    if (Olaylar.OnRaporSablonuDegisti) Olaylar.OnRaporSablonuDegisti();
    DegisiklikTepkisiniUygula(OlaylardaDegisiklikKontrolu.RaporSablonuDegisti);
}

void TMurvaForm::RaporuHazirla() {
    if (TMusavirForm* m = Musavir()) m->RaporuHazirla();
    if (Olaylar.OnRaporuHazirla) Olaylar.OnRaporuHazirla();
    DegisiklikTepkisiniUygula(OlaylardaDegisiklikKontrolu.RaporuHazirla);
}

void TMurvaForm::FormGosterimKancasi() {
    // The firm change runs the staff and cash-register changes too; settings and branch-list
    // changes wait for their own notice.
    if (fFirmaDegisti) FirmaDegisikliginiUygula();
    if (fPersonelDegisti) PersonelDegisikliginiUygula();
    if (fYazarKasaDegisti) YazarKasaDegisikliginiUygula();
    IpucuYukle();
}

bool TMurvaForm::eventFilter(QObject* o, QEvent* e) {
    if (o == fForm) {
        if (e->type() == QEvent::Show) {
            // The baseline is taken before the waiting notices run, so what their handlers alter
            // in the controls counts as a change.
            if (!fIlkIzAlindi) DegistirildiAyarla(false);
            FormGosterimKancasi(); // before the form's own show handling
        }
    }
    // The event is passed on, so the window still handles it itself.
    return QObject::eventFilter(o, e);
}

// ---- emptying ------------------------------------------------------------------------------------

void TMurvaForm::AlanlariBosalt() {
    // Empties every editor in the window, nested panels included. The exceptions of the change
    // check are not consulted here, so their fields are emptied too.
    if (!fForm) return;
    const QList<QWidget*> hepsi = fForm->findChildren<QWidget*>();
    for (QWidget* w : hepsi) {
        // Inner parts of an editor belong to it.
        bool ic = false;
        // findChildren also returns the inner widgets of editors. Climbing to the form finds an
        // enclosing editor, and such parts are left to it.
        for (QWidget* p = w->parentWidget(); p && p != fForm; p = p->parentWidget())
            if (EditorMu(p)) ic = true;
        if (ic) continue;
        if (auto* me = qobject_cast<TcxMemo*>(w))
            me->Clear();
        else if (auto* re = qobject_cast<TcxRichEdit*>(w))
            re->Clear();
        else if (auto* e = qobject_cast<TcxCustomEdit*>(w)) {
            // Spin editors get 0 and other editors null, which keeps an empty field distinct from
            // zero.
            if (qobject_cast<TcxSpinEdit*>(w))
                e->SetEditValue(Variant(0));
            else
                e->SetEditValue(Variant::null());
        } else if (auto* l = qobject_cast<QLineEdit*>(w))
            l->clear();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->clear();
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            t->clear();
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            b->setChecked(false);
        else if (auto* s = qobject_cast<QSpinBox*>(w))
            s->setValue(0);
        else if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
            d->setValue(0.0);
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // An editable box keeps typed text apart from its selected item, so both are reset; -1
            // means no item.
            if (c->isEditable()) c->clearEditText();
            c->setCurrentIndex(-1);
        }
    }
}

void TMurvaForm::GridleriBosalt() {
    if (!fForm) return;
    // Touches the active view of each grid; other views keep their record count.
    for (TcxGrid* g : fForm->findChildren<TcxGrid*>())
        if (TcxGridTableView* v = g->ActiveView()) v->SetRecordCount(0);
}

// ---- quick help and tips -------------------------------------------------------------------------

QString HizliYardimRenkleriniDegistir(const QString& Metin, const QStringList& Renkler) {
    // Only the first 1000 characters are searched, as the RTF colour table stands near the start;
    // the rest is joined back untouched.
    const bool uzun = Metin.size() >= 1000;
    QString bas = uzun ? Metin.left(1000) : Metin;
    static const QRegularExpression ayirac(QStringLiteral("[,;]"));
    for (const QString& satir : Renkler) {
        const QStringList p = satir.split(ayirac);
        // A row holds the old red, green and blue, then the new ones: "255,0,0;0,0,128" turns the
        // red entry into dark blue. Rows with another number of parts are passed over. Parts are
        // not trimmed, so a space inside one prevents the match.
        if (p.size() != 6) continue;
        const auto giris = [](const QString& r, const QString& g, const QString& b) {
            return QStringLiteral("\\red%1\\green%2\\blue%3;").arg(r, g, b);
        };
        // Rows apply in turn, so a later row can recolour what an earlier one produced.
        bas.replace(giris(p[0], p[1], p[2]), giris(p[3], p[4], p[5]));
    }
    return uzun ? bas + Metin.mid(1000) : bas;
}

void TMurvaForm::IpucuYukle() {
    // Pop-up forms and banners leave the help of the screen beneath them in place.
    if (fFormTipi != tftNormal && fFormTipi != tftCalismaEkrani) return;
    TMurvaProje* proje = AktifProje();
    if (!IpucuOtomatikYukle || !proje) return;
    const QString metin = HizliYardimRenkleriniDegistir(HizliYardim.join(QLatin1Char('\n')),
                                                        proje->DegisecekHizliYardimRenkleri);
    if (TcxRichEdit* r = proje->IpucuBileseni()) {
        // Painting is off and the editor hidden while it is filled, so the text does not appear
        // first in its old font.
        r->setUpdatesEnabled(false);
        r->hide();
        Rtf::BelgeyeYukle(r->Document(), metin);
        // The main window's font at 85 per cent.
        const QWidget* ana = proje->AnaPencere();
        const QFont anaFont = ana ? ana->font() : QApplication::font();
        QTextCursor c(r->Document());
        c.select(QTextCursor::Document);
        QTextCharFormat f;
        // 10 points give 8.5, cut to 8. A font set in pixels reports -1 as its point size, and the
        // lower limit turns that into 1.
        f.setFontPointSize(qMax(1, int(anaFont.pointSizeF() * 85 / 100)));
        f.setFontFamilies({anaFont.family()});
        // Merging sets just the size and family, so bold, colours and other marks of the document
        // stay.
        c.mergeCharFormat(f);
        r->TextWidget()->moveCursor(QTextCursor::Start);
        r->setUpdatesEnabled(true);
        r->show();
    }
    // Receives the recoloured source text line by line, not the text as displayed.
    if (QStringList* s = proje->IpucuSatirlari) *s = metin.split(QLatin1Char('\n'));
}

void TMurvaForm::IpucuTiklandi(const QString& Baglanti) {
    const QString bag = MurvaCevirmeler::MetniKucult(Baglanti);
    // The handler gets the link in lower case, and gets it even when no tip matches.
    if (Olaylar.OnIpucu) Olaylar.OnIpucu(bag);
    for (int i = 0; i < Ipuclari.Count(); ++i) {
        const TMurvaFormIpucu* t = Ipuclari.Items(i);
        if (MurvaCevirmeler::MetniKucult(t->Baglanti) != bag) continue;
        const QString metin = t->Ipucu.join(QLatin1Char('\n'));
        if (t->Kontrol) {
            // A position outside the range from nbpSolOrta to nbpAltOrta falls back to nbpOrta.
            const TNesneBalonPozisyonu p = t->BalonPozisyonu >= nbpSolOrta && t->BalonPozisyonu <= nbpAltOrta
                                               ? t->BalonPozisyonu
                                               : nbpOrta;
            KontroldeBalonGoster(t->Baslik, metin, t->ModalForm, p, t->Kontrol);
        } else {
            KoordinattaBalonGoster(t->Baslik, metin, t->ModalForm, QPoint(t->KoordinatX, t->KoordinatY));
        }
        // Only the first tip with this link is shown; later ones with the same link are not
        // reached.
        return;
    }
}

// ---- values --------------------------------------------------------------------------------------

QString KontrolDegeriMetin(const QWidget* Kontrol) {
    if (!Kontrol) return {};
    if (auto* c = qobject_cast<const TcxCheckBox*>(Kontrol))
        return c->Checked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* b = qobject_cast<const QAbstractButton*>(Kontrol); b && b->isCheckable())
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // Combo boxes and memos give the text in the editor, while the general case below gives the
    // stored value, so they must be tested first.
    if (auto* cb = qobject_cast<const TcxComboBox*>(Kontrol)) return cb->EditText();
    if (auto* m = qobject_cast<const TcxMemo*>(Kontrol)) return m->EditText();
    if (auto* e = qobject_cast<const TcxCustomEdit*>(Kontrol)) return Donusumler::VarMetin(e->EditValue());
    if (auto* cb = qobject_cast<const QComboBox*>(Kontrol)) return cb->currentText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(Kontrol)) return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(Kontrol)) return t->toPlainText();
    if (auto* l = qobject_cast<const QLineEdit*>(Kontrol)) return l->text();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(Kontrol)) return s->text();
    // Anything without a value of its own gives its window title, a button that cannot be checked
    // included.
    return Kontrol->windowTitle();
}

} // namespace MurvaExpress
