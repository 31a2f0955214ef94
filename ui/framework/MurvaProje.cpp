/*
 * Keeps the program's table of modules and form links, and opens the forms they name inside the
 * work area. An action or a ribbon tab is looked up in the table, and both routes end in the long
 * FormAc, which finds or makes the form, puts it in place of the current one and brings ribbon,
 * navigation bar and focus into line. AktifForm, AktifMurvaForm, AktifModul and the modal flags
 * carry the state between calls, so the order in which FormAc sets them matters. Changes of year,
 * period, firm and the like go out to the open forms through Yayinla. Kaydet and Oku turn the
 * table into JSON and back, with texts and numbers held as salted digit blocks.
 */
#include "ui/framework/MurvaProje.h"

#include "core/lib/Donusumler.h"
#include "core/lib/MurvaCevirmeler.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/os/ProgramData.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Editors.h"
#include "platform/ui/LayoutControl.h"
#include "platform/ui/NavBar.h"
#include "platform/ui/Ribbon.h"
#include "ui/controls/KodSayfasi1254.h"
#include "ui/framework/MurvaExpress.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace MurvaExpress {

namespace {

// Set by the first project constructed and cleared by that project's destructor; a second project
// made meanwhile does not replace it.
TMurvaProje* gAktifProje = nullptr;

// Where the four digits of the salt (0-3) and of the salted byte (4-7) stand in a block.
constexpr int kSira[8] = {5, 0, 7, 3, 1, 6, 2, 4};

// Names of modules, forms and tabs are compared after both sides pass through this, while action
// names are compared exactly as written.
QString Kucuk(const QString& s) {
    return MurvaCevirmeler::MetniKucult(s);
}

// Looks at direct children only and matches the name case-sensitively.
QAction* AksiyonAra(const QObject* Kap, const QString& Ad) {
    if (!Kap || Ad.isEmpty()) return nullptr;
    for (QObject* o : Kap->children())
        if (auto* a = qobject_cast<QAction*>(o); a && a->objectName() == Ad) return a;
    return nullptr;
}

// Searches from the nearest place outwards: the project's ActionList, then the whole object tree
// under the project's parent, then the main window's tree. The first hit wins, so an action in
// ActionList hides one of the same name elsewhere.
QAction* AksiyonBul(const TMurvaProje* p, const QString& Ad) {
    if (!p || Ad.isEmpty()) return nullptr;
    if (QAction* a = AksiyonAra(p->ActionList, Ad)) return a;
    if (p->parent())
        if (QAction* a = p->parent()->findChild<QAction*>(Ad)) return a;
    if (QWidget* ana = p->AnaPencere())
        if (QAction* a = ana->findChild<QAction*>(Ad)) return a;
    return nullptr;
}

// Entries: a text through the encoder once, an integer's decimal text twice.
QString MetinYaz(const QString& s) {
    return QString::fromLatin1(KarisikMetinUret(Cp1254Bayt(s)));
}
// Each pass makes eight digits of one byte, so the number 7 becomes 8 digits after the first pass
// and 64 after the second. SayiOku has to undo both passes.
QString SayiYaz(int n) {
    return QString::fromLatin1(KarisikMetinUret(KarisikMetinUret(QByteArray::number(n))));
}
// The field is assigned only after the whole text has been decoded. A missing key, a value that is
// not a string or a damaged text therefore leaves Alan as it was, and reading goes on with the
// next field.
void MetinOku(const QJsonObject& o, const char* Ad, QString& Alan) {
    const QJsonValue v = o.value(QLatin1String(Ad));
    if (!v.isString()) return;
    try {
        Alan = Cp1254Metin(KarisikMetinCoz(v.toString().toLatin1()));
    } catch (const std::exception&) {
    }
}
// Follows the same rule as MetinOku, with two decoding passes to match SayiYaz.
void SayiOku(const QJsonObject& o, const char* Ad, int& Alan) {
    const QJsonValue v = o.value(QLatin1String(Ad));
    if (!v.isString()) return;
    try {
        Alan = Donusumler::MetniTamsayiyaCevirAnsi(KarisikMetinCoz(KarisikMetinCoz(v.toString().toLatin1())));
    } catch (const std::exception&) {
    }
}

} // namespace

// ---- stored texts --------------------------------------------------------------------------------

QByteArray KarisikMetinUret(const QByteArray& Metin) {
    // Every byte gets a fresh random salt, so encoding the same text twice gives different digits.
    // Stored entries can be compared only after decoding.
    QByteArray r;
    r.reserve(Metin.size() * 8);
    for (char c : Metin) {
        // The bound keeps salt plus byte within four digits: 9743 + 255 = 9998. A larger bound
        // could overflow the four places of the second number.
        const int tuz = int(QRandomGenerator::global()->bounded(9744));
        // The cast keeps bytes above 127 positive; as a signed char they would pull the sum below
        // the salt and the decoder would reject the block.
        const int deger = tuz + uint8_t(c); // at most 9998
        char hane[8];
        // Both numbers are written with leading zeros, salt first. For 'A' (65) and salt 1234 the
        // sum is 1299 and hane holds 12341299.
        for (int k = 0; k < 4; ++k) {
            hane[3 - k] = char('0' + (tuz / int(std::pow(10, k))) % 10);
            hane[7 - k] = char('0' + (deger / int(std::pow(10, k))) % 10);
        }
        // Spreads the digits by kSira: 12341299 becomes the block 21949123. KarisikMetinCoz reads
        // through the same table, so changing it makes texts already stored unreadable.
        char blok[8];
        for (int k = 0; k < 8; ++k)
            blok[kSira[k]] = hane[k];
        r.append(blok, 8);
    }
    return r;
}

// Reverses KarisikMetinUret block by block and throws std::invalid_argument on malformed input;
// MetinOku and SayiOku catch that. An empty text is valid and gives an empty result.
QByteArray KarisikMetinCoz(const QByteArray& Metin) {
    if (Metin.size() % 8 != 0) throw std::invalid_argument("karışık metin uzunluğu 8'in katı değil");
    QByteArray r;
    r.reserve(Metin.size() / 8);
    for (qsizetype bas = 0; bas < Metin.size(); bas += 8) {
        int tuz = 0, deger = 0;
        // Collects the salt from the first four table positions and the salted byte from the last
        // four. The block 21949123 gives 1234 and 1299.
        for (int k = 0; k < 8; ++k) {
            const char h = Metin[bas + kSira[k]];
            if (h < '0' || h > '9') throw std::invalid_argument("karışık metinde rakam olmayan karakter");
            (k < 4 ? tuz : deger) = (k < 4 ? tuz : deger) * 10 + (h - '0');
        }
        // The difference is the original byte, here 1299 - 1234 = 65. Anything outside 0 to 255
        // cannot have come from the encoder.
        const int b = deger - tuz;
        if (b < 0 || b > 255) throw std::invalid_argument("karışık metin bozuk");
        r.append(char(b));
    }
    return r;
}

// ---- modules and links ---------------------------------------------------------------------------

QAction* TMurvaModul::Aksiyon() const {
    // A module without a project of its own looks its action up in the active project.
    return AksiyonBul(Proje ? Proje : AktifProje(), AksiyonAdi);
}

// Entries are held through unique_ptr, so the returned pointer stays good when later additions
// make the list grow. The project is set here because the entry needs it to find its action.
TMurvaModul* TMurvaModuller::Add() {
    fOgeler.push_back(std::make_unique<TMurvaModul>());
    fOgeler.back()->Proje = fProje;
    return fOgeler.back().get();
}

TMurvaModul* TMurvaModuller::Bul(int ModulID) const {
    for (const auto& m : fOgeler)
        if (m->ModulID == ModulID) return m.get();
    return nullptr;
}

TMurvaModul* TMurvaModuller::Bul(const QString& ModulAdi) const {
    const QString ad = Kucuk(ModulAdi);
    for (const auto& m : fOgeler)
        if (Kucuk(m->ModulAdi) == ad) return m.get();
    return nullptr;
}

// Resolves each module's action and compares the objects, not the names. An action that merely
// shares a module's action name does not match, unlike in the form links' lookup, which goes by
// name.
TMurvaModul* TMurvaModuller::Bul(const QAction* Aksiyon) const {
    if (!Aksiyon || Aksiyon->objectName().isEmpty()) return nullptr;
    for (const auto& m : fOgeler)
        if (m->Aksiyon() == Aksiyon) return m.get();
    return nullptr;
}

TMurvaModul* TMurvaModuller::Bul(const TdxRibbonTab* Sekme) const {
    if (!Sekme) return nullptr;
    const QString ad = Kucuk(Sekme->objectName());
    for (const auto& m : fOgeler)
        if (Kucuk(m->SekmeAdi) == ad) return m.get();
    return nullptr;
}

QAction* TMurvaFormBaglantisi::Aksiyon() const {
    return AksiyonBul(Proje, AksiyonAdi);
}

QAction* TMurvaFormBaglantisi::ModulAksiyonu() const {
    if (!Proje) return nullptr;
    const TMurvaModul* m = Proje->Moduller().Bul(ModulID);
    return m ? m->Aksiyon() : nullptr;
}

// Finds the form among the open ones by its object name. FormAc names an unnamed form after its
// class for this reason.
QWidget* TMurvaFormBaglantisi::Form() const {
    if (!Proje) return nullptr;
    const QString ad = Kucuk(FormAdi);
    for (QWidget* f : Proje->AcikFormlar())
        if (Kucuk(f->objectName()) == ad) return f;
    return nullptr;
}

TMurvaFormBaglantisi* TMurvaFormBaglantilari::Add() {
    fOgeler.push_back(std::make_unique<TMurvaFormBaglantisi>());
    fOgeler.back()->Proje = fProje;
    return fOgeler.back().get();
}

TMurvaFormBaglantisi* TMurvaFormBaglantilari::Bul(const QString& FormAdi) const {
    const QString ad = Kucuk(FormAdi);
    for (const auto& b : fOgeler)
        if (Kucuk(b->FormAdi) == ad) return b.get();
    return nullptr;
}

TMurvaFormBaglantisi* TMurvaFormBaglantilari::BulID(int FormID) const {
    for (const auto& b : fOgeler)
        if (b->FormID == FormID) return b.get();
    return nullptr;
}

TMurvaFormBaglantisi* TMurvaFormBaglantilari::Bul(const QAction* Aksiyon) const {
    if (!Aksiyon || Aksiyon->objectName().isEmpty()) return nullptr;
    for (const auto& b : fOgeler)
        if (b->AksiyonAdi == Aksiyon->objectName()) return b.get();
    return nullptr;
}

// A link stores the form name without the first letter of the class name: the class TStokListe is
// looked up as StokListe.
TMurvaFormBaglantisi* TMurvaFormBaglantilari::Bul(const TFrameSinifi* Sinif) const {
    return Sinif ? Bul(Sinif->SinifAdi.mid(1)) : nullptr;
}

// Tries the link's form first and then the open forms by class, so a class without a link is found
// as well. With YoksaOlustur the form is made through a hidden FormAc, which leaves the form on
// screen in place, and the search is run again.
QWidget* TMurvaFormBaglantilari::FormBul(const TFrameSinifi* Sinif, bool YoksaOlustur) {
    const auto ara = [&]() -> QWidget* {
        if (const TMurvaFormBaglantisi* b = Bul(Sinif))
            if (QWidget* f = b->Form()) return f;
        return fProje->AcikFormBul(Sinif);
    };
    QWidget* f = ara();
    if (!f && YoksaOlustur && Sinif) {
        fProje->FormAc(QString(), nullptr, false, Sinif, true);
        f = ara();
    }
    return f;
}

// ---- project -------------------------------------------------------------------------------------

TMurvaProje* AktifProje() {
    return gAktifProje;
}

TMurvaProje::TMurvaProje(QObject* Owner) : QObject(Owner), fModuller(this), fFormlar(this) {
    // The trailing slash is part of the value: DilYukle appends its folder name directly.
    ProgramKlasoru = os::programDataFolder() + QLatin1Char('/');
    if (!gAktifProje) gAktifProje = this;
}

TMurvaProje::~TMurvaProje() {
    // A project that is not the active one must leave the pointer alone.
    if (gAktifProje == this) gAktifProje = nullptr;
    // The forms it made belong to the program, which ends with the project: they go with it.
    for (const QPointer<QWidget>& f : std::as_const(fAcikFormlar))
        delete f.data();
    // The handler SetRibbon installed captures this project, so the ribbon gets its earlier
    // handler back before the project is gone.
    if (fRibbon) fRibbon->OnTabChanging = fOrjinalRibbonTabChanging;
}

QWidget* TMurvaProje::AnaPencere() const {
    if (AnaForm) return AnaForm;
    if (auto* w = qobject_cast<QWidget*>(parent())) return w->window();
    return nullptr;
}

// Puts the project's handler in front of the ribbon's own and keeps the old one for
// RibbonSekmeDegisiyor to call. The former ribbon is restored first; when the same ribbon is set
// again, this keeps the project from saving its own handler as the original and calling itself
// without end.
void TMurvaProje::SetRibbon(TdxRibbon* Ribbon) {
    if (fRibbon) fRibbon->OnTabChanging = fOrjinalRibbonTabChanging;
    fRibbon = Ribbon;
    fOrjinalRibbonTabChanging = nullptr;
    if (!fRibbon) return;
    fOrjinalRibbonTabChanging = fRibbon->OnTabChanging;
    fRibbon->OnTabChanging = [this](TdxRibbonTab* t, bool& izin) { RibbonSekmeDegisiyor(t, izin); };
}

TMurvaProjePencereSistemi TMurvaProje::PencereSistemi() const {
    TMurvaProjePencereSistemi s;
    if (CalismaAlani) s.include(ppsCalismaAlani);
    if (fRibbon) s.include(ppsRibbon);
    return s;
}

// Joins the forms this project made with those that have a TMurvaForm but were made elsewhere,
// each form once. Forms destroyed in the meantime drop out through their QPointer.
QList<QWidget*> TMurvaProje::AcikFormlar() const {
    QList<QWidget*> l;
    for (const QPointer<QWidget>& f : fAcikFormlar)
        if (f) l.append(f);
    for (TMurvaForm* m : MurvaFormlari())
        if (m->Form() && !l.contains(m->Form())) l.append(m->Form());
    return l;
}

// Compares the registry name, not the C++ class, so two rows that share one class remain separate
// forms.
QWidget* TMurvaProje::AcikFormBul(const TFrameSinifi* Sinif) const {
    if (!Sinif) return nullptr;
    for (QWidget* f : AcikFormlar())
        if (EkranAdi(f) == Sinif->SinifAdi) return f;
    return nullptr;
}

// Returns false for an unknown class, a refusal by OnFormAc or a factory that gives nothing. Gizli
// stops as soon as the form exists: nothing is shown and the current form stays. Modal shows the
// form without making it AktifForm, so that closing it can lead back.
bool TMurvaProje::FormAc(const QString& FormAdiVerilen, TMurvaFormBaglantisi* FormBaglantisi, bool Modal,
                         const TFrameSinifi* Sinif, bool Gizli) {
    // While this is set, RibbonSekmeDegisiyor opens nothing. Without it, selecting the module's
    // tab further down could start a second FormAc from inside this one.
    fFormAciliyor = true;
    const TScopeGuard bitir([this] { fFormAciliyor = false; });
    QString FormAdi = FormAdiVerilen;

    // Takes the previous form's panel out of OzelPanel and hides the holder. It appears again
    // below only if the new form brings a panel of its own.
    if (!Gizli && OzelPanel) {
        if (QWidget* c = OzelPanel->Control()) {
            c->hide();
            OzelPanel->SetControl(nullptr);
            // Back to the form it belongs to, which frees it with itself.
            QWidget* sahip = nullptr;
            for (TMurvaForm* m : MurvaFormlari())
                if (m->OzelPanel() == c) sahip = m->Form();
            c->setParent(sahip);
        }
        OzelPanel->SetVisible(false);
        OzelPanel->SetCaption(QString());
        OzelPanel->CaptionOptions.Visible = false;
    }

    // Name and class are derived from each other: TStokListe gives StokListe, and StokListe is
    // looked up as TStokListe. A class that is passed in overrides the name that came with it.
    if (Sinif)
        FormAdi = Sinif->SinifAdi.mid(1);
    else
        Sinif = FrameSinifiBul(QLatin1Char('T') + FormAdi);

    TMurvaFormBaglantisi* baglanti = FormBaglantisi;
    if (!baglanti) baglanti = Sinif ? fFormlar.Bul(Sinif) : fFormlar.Bul(FormAdi);
    AktifModul = nullptr;
    if (!Sinif) return false;

    bool Onay = true;
    QAction* baglantiAksiyonu = nullptr;
    if (baglanti) {
        AktifModul = fModuller.Bul(baglanti->ModulID);
        baglantiAksiyonu = baglanti->Aksiyon();
    }
    // Asked before the current form is hidden, so a refusal leaves that form on screen. Hidden
    // opens are not asked about.
    if (!Gizli && OnFormAc) OnFormAc(FormAdi, baglanti, Onay);
    if (!Onay) return false;

    if (AktifForm) {
        // Remembers the form being left for OncekiEkranaDon. Modal and hidden opens do not count,
        // nor does leaving a form whose name starts with "menu_" in any letter case.
        if (!Modal && !Gizli &&
            !AktifForm->objectName().left(5).toLower().startsWith(QLatin1String("menu_")) &&
            AktifForm != fOncekiAktifForm)
            fOncekiAktifForm = AktifForm;
        // The old form is detached, not destroyed: it stays among the open forms and is reused
        // with its contents the next time. Queued events run inside processEvents, so other
        // handlers may execute at this point.
        if (!Gizli) {
            AktifForm->hide();
            AktifForm->setParent(nullptr);
            QCoreApplication::processEvents();
        }
    }

    QWidget* form = AcikFormBul(Sinif);
    // One instance serves each class name; the factory runs only when no open form goes by it. The
    // guard calls KumSaatiKapat on the failing path too.
    if (!form) {
        KumSaatiAc();
        const TScopeGuard kapat([] { KumSaatiKapat(); });
        form = Sinif->Olustur();
        if (!form) return false;
        // Ribbon_ModalFormKapat and OncekiEkranaDon reopen a form by its object name, so a name
        // set by the form itself has to be its class name without the leading T.
        if (form->objectName().isEmpty()) form->setObjectName(FormAdi);
        form->hide();
        fAcikFormlar.append(form);
    }
    if (Gizli) return true;

    AktifMurvaForm = nullptr;
    // A modal form leaves AktifForm on the form beneath it, which Ribbon_ModalFormKapat opens
    // again.
    if (!Modal) AktifForm = form;
    // Without a work area the main window takes its place. The test against form keeps a widget
    // from becoming its own parent.
    QWidget* alan = CalismaAlani ? CalismaAlani.data() : AnaPencere();
    if (alan && alan != form) {
        form->setParent(alan);
        form->resize(alan->size());
    }
    AktifMurvaForm = FormunMurvaFormu(form);
    if (AktifMurvaForm && OnIslemDugmeleri) OnIslemDugmeleri(AktifMurvaForm->GorunenKomutlar());
    if (OnFormAcildi) OnFormAcildi(form);

    // Shown with an empty rectangle first; the area's full rectangle follows after the ribbon tab
    // has been set.
    form->setGeometry(0, 0, 0, 0);
    form->show();
    if (AktifModul) {
        // Lets the module's tab return to this form later. Modal forms are left out, so the tab
        // does not reopen them.
        if (!Modal) AktifModul->SonFormAdi = FormAdi;
        if (fRibbon && !AktifModul->SekmeAdi.isEmpty()) {
            for (TdxRibbonTab* t : fRibbon->Tabs())
                if (Kucuk(t->objectName()) == Kucuk(AktifModul->SekmeAdi)) {
                    fRibbon->SetActiveTab(t);
                    if (Modal) Ribbon_ModalFormSekmesi = t;
                    break;
                }
        }
        if (fRibbon && !Modal && baglantiAksiyonu && baglantiAksiyonu->isCheckable())
            baglantiAksiyonu->setChecked(true);
    }
    // RibbonSekmeDegisiyor refuses tab changes while this is set, so it is raised only after the
    // form's own tab has been selected above.
    if (Modal) Ribbon_ModalFormAcik = true;
    if (alan && alan != form) form->setGeometry(alan->rect());
    // Returns the focus to the control last used in the form. The form is already open by now, so
    // an error while focusing is dropped and does not fail the call.
    if (AktifMurvaForm && AktifMurvaForm->SonAktifKontrol) {
        try {
            GuvenliOdaklan(AktifMurvaForm->SonAktifKontrol);
        } catch (...) {
        }
    }

    if (AktifMurvaForm && OzelPanel) {
        if (QWidget* p = AktifMurvaForm->OzelPanel()) {
            OzelPanel->SetControl(p);
            p->show();
            OzelPanel->SetVisible(true);
        }
    }
    if (AktifMurvaForm && NavBar) NavBarDoldur();
    // The form itself takes the focus only when there is no remembered control and its focus
    // policy allows it.
    if (form->isVisible() && !(AktifMurvaForm && AktifMurvaForm->SonAktifKontrol) &&
        form->focusPolicy() != Qt::NoFocus)
        form->setFocus();
    return true;
}

bool TMurvaProje::FormAc(const TFrameSinifi* FormSinifi, bool Modal) {
    return FormAc(QString(), nullptr, Modal, FormSinifi, false);
}

// An action without a link, or a link whose form class is not registered, gives false before
// anything on screen changes.
bool TMurvaProje::FormAc(QAction* Aksiyon, bool Modal) {
    TMurvaFormBaglantisi* b = fFormlar.Bul(Aksiyon);
    if (!b) return false;
    const TFrameSinifi* s = FrameSinifiBul(QLatin1Char('T') + b->FormAdi);
    if (!s) return false;
    return FormAc(b->FormAdi, b, Modal, s, false);
}

// The flag goes down first, since the reopening below selects a tab and would be refused
// otherwise. The modal form's tab is hidden last, once the form beneath is back.
void TMurvaProje::Ribbon_ModalFormKapat() {
    Ribbon_ModalFormAcik = false;
    if (TMurvaProje* p = AktifProje(); p && p->AktifForm) FormAc(p->AktifForm->objectName(), nullptr, false);
    if (Ribbon_ModalFormSekmesi) Ribbon_ModalFormSekmesi->SetTabVisible(false);
    Ribbon_ModalFormSekmesi = nullptr;
}

// FormAc records the form being left, so repeated calls swap between two forms: from B back to A,
// then from A to B. A "menu_" form is not recorded and breaks that swap.
void TMurvaProje::OncekiEkranaDon() {
    if (fOncekiAktifForm) FormAc(fOncekiAktifForm->objectName(), nullptr, false);
}

bool TMurvaProje::AksiyonCalistir(QAction* Aksiyon) {
    TMurvaFormBaglantisi* b = fFormlar.Bul(Aksiyon);
    if (!b) return false;
    return FormAc(b->FormAdi, b, false);
}

// A null Form stands for the active one; with neither, the buttons stay as they are.
void TMurvaProje::IslemDugmeleriniGuncelle(TMurvaForm* Form) {
    if (!OnIslemDugmeleri) return;
    if (!Form) Form = AktifMurvaForm;
    if (Form) OnIslemDugmeleri(Form->GorunenKomutlar());
}

// Rebuilds the bar from the commands and custom actions of the active form. NavBar and
// AktifMurvaForm must both be set, which FormAc checks before calling.
void TMurvaProje::NavBarDoldur() {
    static constexpr TKullanilanKomut sira[] = {kkOturumAc,
                                                kkOturumKapat,
                                                kkYeni,
                                                kkHazirla,
                                                kkSorgula,
                                                kkAc,
                                                kkEkle,
                                                kkDuzenle,
                                                kkCikart,
                                                kkBaslat,
                                                kkKayit,
                                                kkFarkliKayit,
                                                kkSil,
                                                kkTumunuSil,
                                                kkBul,
                                                kkSonrakiniBul,
                                                kkKes,
                                                kkKopyala,
                                                kkYapistir,
                                                kkYazdir,
                                                kkOnIzleme,
                                                kkGonder,
                                                kkInterneteGonder,
                                                kkDisaAktar,
                                                kkIceAktar,
                                                kkDetaylar,
                                                kkEntegre,
                                                kkEntegreAyarlari,
                                                kkOranlar,
                                                kkDosyalar,
                                                kkTaksitlendir,
                                                kkGuvenlik,
                                                kkDovizKuru,
                                                kkKapat};
    NavBar->BeginUpdate();
    const TScopeGuard bitir([this] { NavBar->EndUpdate(); });
    NavBar->ClearItems();
    NavBar->ClearGroups();
    if (!AktifProje()) return;
    // The actions of each group before they are sorted; a null action is a separator.
    std::vector<std::pair<QString, std::vector<QAction*>>> gruplar;
    // Groups are keyed by the converted text, so captions that convert to the same key share one
    // group, under the caption that came first.
    const auto ekle = [&](const QString& GrupMetni, QAction* a) {
        QString ad = VeriTasarimi::TurkceKarakterleriCevir(GrupMetni, true, true);
        QString baslik = GrupMetni;
        // An action without a category joins the first group, which is "İşlemler" whenever the
        // form uses one of the listed commands. If no group exists yet, "Diğer" is opened for it.
        if (ad.trimmed().isEmpty()) {
            if (!gruplar.empty()) {
                gruplar.front().second.push_back(a);
                return;
            }
            ad = QStringLiteral("Diger");
            baslik = QStringLiteral("Diğer");
        }
        for (auto& g : gruplar)
            if (g.first == ad) {
                g.second.push_back(a);
                return;
            }
        if (!NavBar->FindGroup(ad)) NavBar->AddGroup(ad, baslik);
        gruplar.push_back({ad, {a}});
    };
    const TKullanilanKomutlar kullanilan = AktifMurvaForm->KullanilanKomutlar();
    for (TKullanilanKomut k : sira)
        if (kullanilan.contains(k))
            ekle(QStringLiteral("İşlemler"), AktifProje()->IslemAksiyonlari[size_t(k)]);
    if (QWidget* f = AktifMurvaForm->Form())
        for (TOzelIslem* o : f->findChildren<TOzelIslem*>())
            if (QAction* a = o->Aksiyon()) ekle(a->property("Kategori").toString(), a);
    // The position in ActionList decides the order within a group. Separators and actions from
    // elsewhere get -1 and come first: positions 5, -1, 2 end up as -1, 2, 5.
    const auto sirasi = [this](QAction* a) {
        if (!a || !ActionList) return -1;
        return int(ActionList->children().indexOf(a));
    };
    for (auto& [ad, aksiyonlar] : gruplar) {
        // The sort must be stable: entries sharing -1 keep the order in which they were added,
        // which for commands is that of sira.
        std::stable_sort(aksiyonlar.begin(), aksiyonlar.end(),
                         [&](QAction* x, QAction* y) { return sirasi(x) < sirasi(y); });
        TdxNavBarGroup* g = NavBar->FindGroup(ad);
        for (QAction* a : aksiyonlar) {
            TdxNavBarItem* i = a ? NavBar->AddItem(a) : NavBar->AddItem(QStringLiteral("-"));
            if (!a) i->Tag = 1;
            g->CreateLink(i);
        }
    }
}

// The ribbon's earlier handler speaks first and may refuse. An open modal form refuses every
// change. Otherwise the module's last form is opened, or its default form if none has been shown
// yet.
void TMurvaProje::RibbonSekmeDegisiyor(TdxRibbonTab* Yeni, bool& Izin) {
    if (fOrjinalRibbonTabChanging) fOrjinalRibbonTabChanging(Yeni, Izin);
    if (Ribbon_ModalFormAcik) Izin = false;
    if (!Izin || fFormAciliyor) return;
    TMurvaModul* m = fModuller.Bul(Yeni);
    if (!m) return;
    if (!m->SonFormAdi.isEmpty())
        FormAc(m->SonFormAdi, nullptr, false);
    else if (!m->DefaultFormAdi.isEmpty() && AnaPencere())
        FormAc(m->DefaultFormAdi, nullptr, false);
}

// Tabs listed in Haricler keep their present state; they are not switched the other way.
void TMurvaProje::ModulSekmeleriVisible(bool Visible, const QList<TdxRibbonTab*>& Haricler) {
    if (!fRibbon) return;
    fRibbon->BeginUpdate();
    const TScopeGuard bitir([this] { fRibbon->EndUpdate(); });
    for (TdxRibbonTab* t : fRibbon->Tabs())
        if (!Haricler.contains(t)) t->SetTabVisible(Visible);
}

// ---- broadcasts ----------------------------------------------------------------------------------

void TMurvaProje::Yayinla(const std::function<void(TMurvaForm*)>& Bildir, const QMetaObject* Atla) {
    // The first component of each form; the list is copied, a notice may open or close forms.
    QList<QPointer<TMurvaForm>> hedefler;
    QList<const QWidget*> formlar;
    for (TMurvaForm* m : MurvaFormlari()) {
        const QWidget* f = m->Form();
        if (!f || formlar.contains(f)) continue;
        formlar.append(f);
        // Skips the given class and everything derived from it.
        if (Atla && f->metaObject()->inherits(Atla)) continue;
        hedefler.append(m);
    }
    // A form destroyed by an earlier notice has a null pointer here and is passed over; a form
    // opened during the round is not told.
    for (const QPointer<TMurvaForm>& m : hedefler)
        if (m) Bildir(m);
}

void TMurvaProje::YilDegisti() {
    Yayinla([](TMurvaForm* m) { m->YilDegisti(); });
}
void TMurvaProje::DonemDegisti() {
    Yayinla([](TMurvaForm* m) { m->DonemDegisti(); });
}
void TMurvaProje::FirmaDegisti() {
    Yayinla([](TMurvaForm* m) { m->FirmaDegisti(); });
}
void TMurvaProje::AyarlarDegisti() {
    Yayinla([](TMurvaForm* m) { m->AyarlarDegisti(); });
}
void TMurvaProje::PersonelDegisti() {
    Yayinla([](TMurvaForm* m) { m->PersonelDegisti(); });
}
void TMurvaProje::SubeListesiDegisti() {
    Yayinla([](TMurvaForm* m) { m->SubeListesiDegisti(); });
}
void TMurvaProje::YazarKasaDegisti(const QMetaObject* AtlanacakFormSinifi) {
    Yayinla([](TMurvaForm* m) { m->YazarKasaDegisti(); }, AtlanacakFormSinifi);
}

// ---- language ------------------------------------------------------------------------------------

bool TMurvaProje::DilYukle(const QString& DosyaAdi) {
    fDilDegerleri.clear();
    fDilHatalari.clear();
    QString ad = DosyaAdi;
    const QFileInfo bilgi(ad);
    // Cuts the last extension together with its dot, so "Turkce.lng" leads to Turkce.txt in the
    // Languages folder.
    if (!bilgi.suffix().isEmpty()) ad.chop(bilgi.suffix().size() + 1);
    const QString yol = ProgramKlasoru + QStringLiteral("Languages/") + ad + QStringLiteral(".txt");
    QFile f(yol);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bayt = f.readAll();
        // UTF-8 has to be tried first because it can recognise bytes that do not belong to it;
        // code page 1254 serves as the fallback when it reports an error.
        auto kod = QStringDecoder(QStringDecoder::Utf8);
        QString metin = kod.decode(bayt);
        if (kod.hasError()) metin = Cp1254Metin(bayt);
        // A byte-order mark left in the text would become part of the first name, and that name
        // would never be found.
        if (metin.startsWith(QChar(0xFEFF))) metin.remove(0, 1);
        const QStringList satirlar = metin.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < satirlar.size(); ++i) {
            QString s = satirlar[i];
            if (s.endsWith(QLatin1Char('\r'))) s.chop(1);
            const QStringList p = s.split(QLatin1Char('|'));
            // Only the first two parts count: "Baslik|Title|x" stores Title under Baslik. Blank
            // lines are skipped silently, while a line without a separator is reported with its
            // number.
            if (p.size() >= 2) {
                fDilDegerleri.push_back({p[0], p[1]});
            } else if (!s.trimmed().isEmpty()) {
                fDilHatalari << QStringLiteral(
                                    "%1 dosyasının %2. satırı atlandı: \"|\" ile ayrılmış ad ve değer yok.")
                                    .arg(QFileInfo(yol).fileName())
                                    .arg(i + 1);
                qWarning("%s", qPrintable(fDilHatalari.last()));
            }
        }
    }
    Yayinla([](TMurvaForm* m) {
        if (m->Olaylar.OnDilDegisti) m->Olaylar.OnDilDegisti();
    });
    return true;
}

// Upper and lower case are treated alike for ASCII letters. The first of several equal names wins,
// and an unknown name gives an empty text, just as an entry with an empty value does.
QString TMurvaProje::DilDegeri(const QString& DegerAdi) const {
    const QString ad = Donusumler::AsciiKucukHarf(DegerAdi);
    for (const TDilDegeri& d : fDilDegerleri)
        if (Donusumler::AsciiKucukHarf(d.Adi) == ad) return d.Degeri;
    return {};
}

// ---- stored entries ------------------------------------------------------------------------------

QJsonObject TMurvaProje::Kaydet() const {
    QJsonObject o;
    QJsonArray moduller;
    for (int i = 0; i < fModuller.Count(); ++i) {
        const TMurvaModul* m = fModuller.Items(i);
        QJsonObject k;
        if (m->ModulID != 0) k[QStringLiteral("Data1")] = SayiYaz(m->ModulID);
        const std::pair<const char*, const QString*> metinler[] = {{"Data3", &m->ModulAdi},
                                                                   {"Data4", &m->AksiyonAdi},
                                                                   {"Data5", &m->SekmeAdi},
                                                                   {"Data6", &m->SesKomutu},
                                                                   {"Data7", &m->DefaultFormAdi}};
        for (auto [ad, deger] : metinler)
            if (!deger->isEmpty()) k[QLatin1String(ad)] = MetinYaz(*deger);
        moduller.append(k);
    }
    o[QStringLiteral("Data1")] = moduller;
    QJsonArray baglantilar;
    for (int i = 0; i < fFormlar.Count(); ++i) {
        const TMurvaFormBaglantisi* b = fFormlar.Items(i);
        QJsonObject k;
        // Names made only of blanks are not stored here, whereas the texts in the list below are
        // dropped only when truly empty.
        if (!b->FormAdi.trimmed().isEmpty()) k[QStringLiteral("Data1")] = MetinYaz(b->FormAdi);
        if (b->ModulID != 0) k[QStringLiteral("Data2")] = SayiYaz(b->ModulID);
        if (!b->EkranAdi.trimmed().isEmpty()) k[QStringLiteral("Data3")] = MetinYaz(b->EkranAdi);
        if (!b->FormBasligi.trimmed().isEmpty()) k[QStringLiteral("Data4")] = MetinYaz(b->FormBasligi);
        if (b->FormID != 0) k[QStringLiteral("Data5")] = SayiYaz(b->FormID);
        if (!b->AksiyonAdi.trimmed().isEmpty()) k[QStringLiteral("Data6")] = MetinYaz(b->AksiyonAdi);
        const std::pair<const char*, const QString*> metinler[] = {{"Data7", &b->SesKomutu},
                                                                   {"Data8", &b->OzelKod1},
                                                                   {"Data9", &b->OzelKod2},
                                                                   {"Data10", &b->OzelKod3}};
        for (auto [ad, deger] : metinler)
            if (!deger->isEmpty()) k[QLatin1String(ad)] = MetinYaz(*deger);
        baglantilar.append(k);
    }
    o[QStringLiteral("Data2")] = baglantilar;
    if (ProgramID != 0) o[QStringLiteral("Data3")] = SayiYaz(ProgramID);
    // Written even when zero, unlike ProgramID above it.
    o[QStringLiteral("Data4")] = SayiYaz(fSonModulID);
    const std::pair<const char*, int> surumler[] = {{"Data5", Version.Major},
                                                    {"Data6", Version.Minor},
                                                    {"Data7", Version.Build},
                                                    {"Data8", Version.Data}};
    for (auto [ad, deger] : surumler)
        if (deger > 0) o[QLatin1String(ad)] = SayiYaz(deger);
    // The date goes in as a plain JSON number, not as digit blocks; Oku accepts it only in that
    // form.
    o[QStringLiteral("Data9")] = Version.Tarih.value;
    return o;
}

// A list that is present replaces the current one completely, while a missing list or single value
// keeps what the project already holds. An array element that is not an object still yields an
// entry, with its fields at their initial values.
void TMurvaProje::Oku(const QJsonObject& o) {
    if (const QJsonValue v = o.value(QStringLiteral("Data1")); v.isArray()) {
        fModuller.Clear();
        for (const QJsonValue& e : v.toArray()) {
            const QJsonObject k = e.toObject();
            TMurvaModul* m = fModuller.Add();
            SayiOku(k, "Data1", m->ModulID); // Data2 is reserved: never read
            MetinOku(k, "Data3", m->ModulAdi);
            MetinOku(k, "Data4", m->AksiyonAdi);
            MetinOku(k, "Data5", m->SekmeAdi);
            MetinOku(k, "Data6", m->SesKomutu);
            MetinOku(k, "Data7", m->DefaultFormAdi);
        }
    }
    if (const QJsonValue v = o.value(QStringLiteral("Data2")); v.isArray()) {
        fFormlar.Clear();
        for (const QJsonValue& e : v.toArray()) {
            const QJsonObject k = e.toObject();
            TMurvaFormBaglantisi* b = fFormlar.Add();
            MetinOku(k, "Data1", b->FormAdi);
            SayiOku(k, "Data2", b->ModulID);
            MetinOku(k, "Data3", b->EkranAdi);
            MetinOku(k, "Data4", b->FormBasligi);
            SayiOku(k, "Data5", b->FormID);
            MetinOku(k, "Data6", b->AksiyonAdi);
            MetinOku(k, "Data7", b->SesKomutu);
            MetinOku(k, "Data8", b->OzelKod1);
            MetinOku(k, "Data9", b->OzelKod2);
            MetinOku(k, "Data10", b->OzelKod3);
            b->Proje = this;
        }
    }
    SayiOku(o, "Data3", ProgramID);
    SayiOku(o, "Data4", fSonModulID);
    SayiOku(o, "Data5", Version.Major);
    SayiOku(o, "Data6", Version.Minor);
    SayiOku(o, "Data7", Version.Build);
    SayiOku(o, "Data8", Version.Data);
    if (const QJsonValue v = o.value(QStringLiteral("Data9")); v.isDouble())
        Version.Tarih = TDateTime(v.toDouble());
}

// A dialog blocks here and its result is returned. Any other widget is shown application-modal and
// the call returns 0 at once, so the caller must not take the return as a sign that it was closed.
int ModalGoster(QWidget* Form) {
    if (auto* d = qobject_cast<QDialog*>(Form)) return d->exec();
    if (Form) {
        // Has to come before show: Qt does not apply a change of modality to a window that is
        // already visible.
        Form->setWindowModality(Qt::ApplicationModal);
        Form->show();
    }
    return 0;
}

} // namespace MurvaExpress
