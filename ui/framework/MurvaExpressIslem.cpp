/*
 * Runs one user action from start to finish on behalf of a form. Baslat checks the focused editor,
 * asks about unsaved changes and lets OnBasla veto. It then takes the busy cursor, database worker
 * and form lock as configured and hands over to Gerceklestir. That calls the work handler and ends
 * in SonlandirmaAdimi, which gives those resources back and, without an error, goes on to
 * BasariAdimi for the changed state and the record log. A refused start goes to BitisAdimi
 * instead, before anything has been taken. The running command is kept in one file-wide pointer,
 * and notices go to IslemGunlugu().
 */
#include "ui/framework/MurvaExpressIslem.h"
#include "ui/framework/IslemGunluguArayuzu.h"
#include "ui/framework/MurvaExpress.h"

#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikEkranArayuzu.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QWidget>

namespace MurvaExpress {

void TIslemGunluguArayuzu::IslemHatasi(const std::exception& Hata) {
    Kitaplik::EkranArayuzu().MesajPenceresi(Variant(QString::fromStdString(Hata.what())),
                                            QStringLiteral("HATA !"), Kitaplik::mrHata, {Kitaplik::dgTamam},
                                            Kitaplik::dgTanimsiz, nullptr);
}

int IlerlemeAraligi = 100;

namespace {

// A QPointer, so it turns null by itself when the running command object is destroyed.
QPointer<TIslem> gAktifIslem;

int64_t Simdi() {
    return QDateTime::currentMSecsSinceEpoch();
}

const char16_t* VarsayilanBaslik(TKullanilanKomut k) {
    switch (k) {
    case kkYeni:
        return u"Yeni";
    case kkHazirla:
        return u"Hazırla";
    case kkKayit:
        return u"Kayıt";
    case kkFarkliKayit:
        return u"Çoğalt";
    case kkEkle:
        return u"Ekle";
    case kkDuzenle:
        return u"Düzenle";
    case kkCikart:
        return u"Çıkart";
    case kkSil:
        return u"Sil";
    case kkTumunuSil:
        return u"Tümünü Sil";
    case kkYazdir:
        return u"Yazdır";
    case kkGonder:
        return u"Gönder";
    case kkInterneteGonder:
        return u"İnternete Gönder";
    case kkEntegre:
        return u"Entegre";
    case kkDisaAktar:
        return u"Dışa Aktar";
    case kkIceAktar:
        return u"İçe Aktar";
    default:
        return u"";
    }
}

// Built from the same macro list as TKullanilanKomut, so the enum value is the index: kkYeni gives
// "Yeni".
const char* const kAdlar[] = {
#define KV_X(ad) #ad,
    KV_ISLEMLER(KV_X)
#undef KV_X
};

} // namespace

bool IslemDevamEdiyor() {
    return gAktifIslem && gAktifIslem->DevamEdiyor();
}

// Baslat relies on this to remember the whole editor rather than its inner part. Only the direct
// parent is looked at; a control without a parent comes back unchanged.
QWidget* GercekKontrol(QWidget* Kontrol) {
    if (!Kontrol) return nullptr;
    QWidget* p = Kontrol->parentWidget();
    if (!p) return Kontrol;
    if (qobject_cast<QLineEdit*>(Kontrol) &&
        (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p)))
        return p;
    if (auto* alan = qobject_cast<QAbstractScrollArea*>(p); alan && alan->viewport() == Kontrol) return p;
    return Kontrol;
}

// ---- TIslem ----------------------------------------------------------------------------------------

TIslem::TIslem(TKullanilanKomut Komut, QObject* Owner) : QObject(Owner), fKomut(Komut) {
    setObjectName(QString::fromLatin1(kAdlar[int(Komut)]));
    if (Komut == kkYeni) fDegisiklik = tdtUyari;
    if (Komut == kkKayit || Komut == kkFarkliKayit) fDegisiklik = tdtDegisiklikBitti;
}

TIslem::~TIslem() = default;

QString TIslem::Aciklama() const {
    return fAciklama.isEmpty() ? QString::fromUtf16(VarsayilanBaslik(fKomut)) : fAciklama;
}

// The form set explicitly wins, then the form component's, then the owner if that is a widget. A
// command owned by TIslemler has no widget owner, so it can give null.
QWidget* TIslem::Form() const {
    if (fForm) return fForm;
    if (fMurvaForm && fMurvaForm->Form()) return fMurvaForm->Form();
    return qobject_cast<QWidget*>(parent());
}

TIslemler* TIslem::Islemler() const {
    return qobject_cast<TIslemler*>(parent());
}

void TIslem::SetIlerlemeSayisi(double Sayi) {
    fIlerlemeSayisi = Sayi;
    IslemGunlugu().IlerlemeSayisiDegisti(this, Sayi);
}

bool TIslem::Kullanildi() const {
    return OnBasla || OnGerceklestir || OnSonlandir || OnKayitGunlugu;
}

bool TIslem::Gorunur() const {
    return !fAksiyonGizle && Kullanildi();
}

// Only the flags change; nothing is interrupted. Work already running in OnGerceklestir has to
// look at DevamEdiyor() and return.
void TIslem::Iptal() {
    fDevamEdiyor = false;
    Tamamlandi = false;
}

void TIslem::Baslat() {
    fOncekiZaman = Simdi();
    if (fDevamEdiyor) return; // no re-entry
    fDevamEdiyor = true;
    gAktifIslem = this;
    fOnay = true;
    fAktifEvent = ieBasladi;

    // A focused editor whose value does not validate stops the command before anything else.
    fSonControl = GercekKontrol(QApplication::focusWidget());
    QLineEdit* editor = qobject_cast<QLineEdit*>(fSonControl.data());
    if (!editor)
        if (auto* kutu = qobject_cast<QComboBox*>(fSonControl.data())) editor = kutu->lineEdit();
    // An editor that is not a line edit or an editable combo box leaves the pointer null and is
    // not checked; a spin box is one such case.
    if (editor && !editor->hasAcceptableInput()) {
        Hata = true;
        fOnay = false;
        // OnSonlandir and IslemBitti run here although OnBasla and IslemBasladi have not, so their
        // handlers must not count on a matching start.
        BitisAdimi();
        return;
    }

    bool Onay = true;
    Hata = false;
    fPozisyon = 0;
    Tamamlandi = false;

    if (fDegisiklik == tdtUyari && Onay && fMurvaForm && fMurvaForm->DegisiklikKontroluAcik() &&
        fMurvaForm->Degistirildi()) {
        const Kitaplik::TMesajDugmesi cevap = Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral(
                "Ekrandaki bilgiler kayıt edilmemiş. İşlemine devam ederseniz bilgiler kaybolacak. "
                "Devam etmek istediğinize emin misiniz ?")),
            QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat2, {Kitaplik::dgEvet, Kitaplik::dgHayir},
            Kitaplik::dgHayir, nullptr);
        // Any answer but yes counts as a refusal, which then skips OnBasla as well.
        if (cevap != Kitaplik::dgEvet) Onay = false;
    }

    if (fMurvaForm) KayitGunlugu.IslemTuru = fMurvaForm->KayitGunluguIslemTuru().left(25);
    if (!qobject_cast<TOzelIslem*>(this)) {
        // Reset on each start, because a failed run leaves its record behind. The record is filled
        // before OnBasla, so handlers can still change it.
        KayitGunlugu.Operasyon = kgiIslemYok;
        if (fKomut == kkKayit || fKomut == kkFarkliKayit) KayitGunlugu.Operasyon = kgiEkleme;
        if (fKomut == kkSil || fKomut == kkTumunuSil) KayitGunlugu.Operasyon = kgiSilme;
        if (fKomut == kkYazdir) KayitGunlugu.Operasyon = kgiYazdirma;
    }

    if (Onay) {
        IslemGunlugu().IslemBasladi(this);
        if (OnBasla) OnBasla(Onay);
    }
    if (!Onay) {
        fOnay = false;
        fDevamEdiyor = false;
        BitisAdimi();
        return;
    }
    fAktifEvent = ieGerceklestir;
    if (Ozellikler.contains(ioKumSaati)) {
        KumSaatiAc();
        // Each resource taken sets its own flag, so SonlandirmaAdimi gives back just what this run
        // took, even if a handler changes the options meanwhile.
        fKumSaatiAcik = true;
    }
    if (SQLThread) {
        MurvaDB::ThreadKullanimiBaslat();
        fThreadAcik = true;
    }
    if (FormuKilitle)
        if (QWidget* f = Form()) {
            f->setEnabled(false);
            fKilitlendi = true;
        }
    Gerceklestir();
}

void TIslem::Gerceklestir() {
    fPozisyon = 0;
    fDevamEdiyor = true;
    Tamamlandi = false;
    // Set only by a caught exception, unlike the member Hata. A handler that sets Hata without
    // raising skips BasariAdimi, yet the focus still moves to UzerineGit.
    bool hata = false;
    try {
        if (OnGerceklestir) OnGerceklestir();
    } catch (const std::exception& e) {
        hata = true;
        Hata = true;
        SonlandirmaAdimi(); // the form is usable again before the message appears
        fDevamEdiyor = false;
        IslemGunlugu().IslemHatasi(e);
    } catch (...) {
        // Any other exception passes on, with the cursor, the lock and the worker given back.
        Hata = true;
        SonlandirmaAdimi();
        fDevamEdiyor = false;
        Tamamlandi = true;
        gAktifIslem = nullptr;
        throw;
    }
    Tamamlandi = true;
    if (!hata) {
        SonlandirmaAdimi();
        fDevamEdiyor = false;
        if (UzerineGit && UzerineGit->focusPolicy() != Qt::NoFocus) {
            QWidget* p = UzerineGit->parentWidget();
            if (!p || (p->isEnabled() && p->isVisible())) GuvenliOdaklan(UzerineGit);
        }
    }
    gAktifIslem = nullptr;
}

// The order matters to handlers: OnSonlandir finds the form enabled and the cursor restored, while
// the database worker is still in use.
void TIslem::SonlandirmaAdimi() {
    if (fKilitlendi) {
        if (QWidget* f = Form()) f->setEnabled(true);
        fKilitlendi = false;
        // Disabling the form took the focus away: give it back where it was.
        if (fSonControl && !QApplication::focusWidget()) GuvenliOdaklan(fSonControl);
    }
    if (fKumSaatiAcik) {
        KumSaatiKapat();
        fKumSaatiAcik = false;
    }
    fPozisyon = 0;
    IslemGunlugu().IslemBitti(this);
    if (OnSonlandir) OnSonlandir();
    if (fThreadAcik) {
        MurvaDB::ThreadKullanimiBitir();
        fThreadAcik = false;
    }
    // Tested after OnSonlandir, so that handler can still set Hata and keep the form's changed
    // state and the log untouched.
    if (!Hata) BasariAdimi();
}

void TIslem::BitisAdimi() {
    fAktifEvent = ieBitti;
    fPozisyon = 0;
    IslemGunlugu().IslemBitti(this);
    if (OnSonlandir) OnSonlandir();
    fDevamEdiyor = false;
    gAktifIslem = nullptr;
}

void TIslem::BasariAdimi() {
    if (fMurvaForm) {
        // After success, a command that warned about unsaved changes or saved them leaves the form
        // unchanged; tdtDegisti marks it changed.
        if (fDegisiklik == tdtUyari || fDegisiklik == tdtDegisiklikBitti)
            fMurvaForm->DegistirildiAyarla(false);
        if (fDegisiklik == tdtDegisti) fMurvaForm->DegistirildiAyarla(true);
    }
    TIslemGunluguArayuzu& gunluk = IslemGunlugu();
    if (gunluk.KayitGunluguTutulur() && KayitGunlugu.Operasyon != kgiIslemYok) {
        bool Kaydet = true;
        if (OnKayitGunlugu) OnKayitGunlugu(KayitGunlugu, Kaydet);
        if (Kaydet) gunluk.KayitGunluguYaz(KayitGunlugu);
        // Cleared so that one run's details do not reach the next record.
        KayitGunlugu = TKayitGunluguBilgisi{};
    }
}

void TIslem::Ilerle(double Pozisyon, const QString& Aciklama, bool HemenUygula) {
    // A negative position means "no new position": fPozisyon keeps its last value, while the
    // receiver is still handed the negative number.
    if (Pozisyon >= 0) fPozisyon = Pozisyon;
    if (ProcessMessages) {
        // With the interval at 100, a report 60 ms after the last one is dropped, and one after
        // 100 ms goes through. Dropped reports pump no events either.
        if (!HemenUygula && Simdi() - fOncekiZaman < IlerlemeAraligi) return;
        IslemGunlugu().IslemIlerledi(this, Aciklama, Pozisyon);
        fOncekiZaman = Simdi();
    } else {
        IslemGunlugu().IslemIlerledi(this, Aciklama, Pozisyon);
    }
    // User input can arrive in here, in the middle of the work; the fDevamEdiyor test in Baslat
    // keeps the same command from starting twice.
    QCoreApplication::processEvents();
}

// ---- TOzelIslem, TIslemler --------------------------------------------------------------------------

TOzelIslem::TOzelIslem(QObject* Owner) : TIslem(kkBaslat, Owner) {
    // Removes the name "Baslat" that the base constructor gave it from its kind.
    setObjectName(QString());
}

QAction* OzelKomut(QWidget* Ekran, const char* Ad, const QString& Baslik, const QString& Kisayol,
                   const QString& Kategori, std::function<void()> Gerceklestir) {
    auto* islem = new TOzelIslem(Ekran);
    // The replacement is case-sensitive and covers every "act" in the name, not just the prefix.
    islem->setObjectName(QString::fromLatin1(Ad).replace(QLatin1String("act"), QLatin1String("Islem")));
    islem->SetForm(Ekran);
    auto* a = new QAction(Baslik, Ekran);
    a->setObjectName(QString::fromLatin1(Ad));
    a->setProperty("Category", Kategori);
    if (!Kisayol.isEmpty()) a->setShortcut(QKeySequence(Kisayol));
    // This context works through the widget the action is added to, so the addAction call below is
    // needed for the shortcut.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Ekran->addAction(a);
    islem->SetAksiyon(a);
    islem->OnGerceklestir = std::move(Gerceklestir);
    // The command is the connection's context object, so the connection ends with it and the
    // captured pointer is not used afterwards.
    QObject::connect(a, &QAction::triggered, islem, [islem] { islem->Baslat(); });
    return a;
}

TIslemler::TIslemler(QObject* Owner) : QObject(Owner) {
// Each object sits at its kind's index, which the typed accessors' static_cast depends on.
// Ownership by this object frees them and lets TIslem::Islemler() find it.
#define KV_X(ad) fIslemler[size_t(kk##ad)] = new TIslem##ad(this);
    KV_ISLEMLER(KV_X)
#undef KV_X
}

// The form component is kept as a plain pointer, so it must outlive the commands' use of it;
// leaving the argument out clears it.
void TIslemler::SetForm(QWidget* Form, TIslemFormu* MurvaForm) {
    for (TIslem* i : fIslemler) {
        i->SetForm(Form);
        i->SetMurvaForm(MurvaForm);
    }
}

} // namespace MurvaExpress
