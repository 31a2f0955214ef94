#include "ui/framework/MurvaExpress.h"
#include "ui/framework/AnaPencereArayuzu.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/MURCONST.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>
#include <array>

namespace MurvaExpress {

// ---- busy cursor ---------------------------------------------------------------------------------

namespace {

struct TKumSaatiYigini {
    std::array<TKumsaatiAciklamasi, KumSaatiEnFazla + 1> Seviyeler;
    std::array<bool, KumSaatiEnFazla + 1> Dolu{}; // the level stores its own description
    int Derinlik = 0;
    int Tasma = 0; // pushes beyond the last level
};

TKumSaatiYigini& Yigin() {
    static TKumSaatiYigini y;
    return y;
}

void AciklamaBildir() {
    if (TAnaPencereArayuzu* ana = AnaPencere()) ana->KumSaatiAciklamasiDegisti(KumSaatiAciklamasi());
}

} // namespace

void KumSaatiDegistir(bool Ac, const QString& Aciklama, bool AltIslemlerIptal) {
    TKumSaatiYigini& y = Yigin();
    if (Ac) {
        if (y.Derinlik >= KumSaatiEnFazla) {
            ++y.Tasma;
            return;
        }
        if (y.Derinlik == 0 && qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool tut = y.Seviyeler[size_t(y.Derinlik)].AltIslemlerIptal;
        ++y.Derinlik;
        y.Seviyeler[size_t(y.Derinlik)] =
            tut ? TKumsaatiAciklamasi{} : TKumsaatiAciklamasi{Aciklama, AltIslemlerIptal};
        y.Dolu[size_t(y.Derinlik)] = !tut;
    } else {
        if (y.Tasma > 0) {
            --y.Tasma;
            return;
        }
        if (y.Derinlik == 0) return;
        y.Seviyeler[size_t(y.Derinlik)] = {};
        y.Dolu[size_t(y.Derinlik)] = false;
        --y.Derinlik;
        if (y.Derinlik == 0 && qApp) QApplication::restoreOverrideCursor();
    }
    AciklamaBildir();
}

void KumSaati(bool Ac, const QString& Aciklama, bool AltIslemlerIptal) {
    KumSaatiDegistir(Ac, Aciklama, AltIslemlerIptal);
}

void KumSaatiAc(const QString& Aciklama, bool AltIslemlerIptal) {
    KumSaatiDegistir(true, Aciklama, AltIslemlerIptal);
}

void KumSaatiKapat() {
    KumSaatiDegistir(false, QString(), false);
}

int KumSaatiDerinligi() {
    return Yigin().Derinlik;
}

const TKumsaatiAciklamasi& KumSaatiSeviyesi(int Sira) {
    static const TKumsaatiAciklamasi bos;
    if (Sira < 0 || Sira > KumSaatiEnFazla) return bos;
    return Yigin().Seviyeler[size_t(Sira)];
}

void KumSaatiBosAciklamasiAyarla(const QString& Aciklama) {
    Yigin().Seviyeler[0].Aciklama = Aciklama;
    if (Yigin().Derinlik == 0) AciklamaBildir();
}

QString KumSaatiAciklamasi() {
    const TKumSaatiYigini& y = Yigin();
    int i = y.Derinlik;
    while (i > 0 && !y.Dolu[size_t(i)])
        --i;
    return y.Seviyeler[size_t(i)].Aciklama;
}

// ---- focus ---------------------------------------------------------------------------------------

bool OdaklanabilirMi(const QWidget* Kontrol) {
    if (!Kontrol || Kontrol->focusPolicy() == Qt::NoFocus) return false;
    for (const QWidget* w = Kontrol; w; w = w->parentWidget()) {
        if (!w->isVisible() || !w->isEnabled()) return false;
        // A page of a tab widget counts only while it is the current one.
        if (const auto* yigin = qobject_cast<const QStackedWidget*>(w->parentWidget()))
            if (const auto* sekmeler = qobject_cast<const QTabWidget*>(yigin->parentWidget()))
                if (sekmeler->currentWidget() != w) return false;
        if (w->isWindow()) break;
    }
    return true;
}

bool GuvenliOdaklan(QWidget* Kontrol) {
    if (!OdaklanabilirMi(Kontrol)) return false;
    if (Kontrol->parentWidget()) Kontrol->setFocus(Qt::OtherFocusReason);
    return true;
}

// ---- colours -------------------------------------------------------------------------------------

TColor RenkTonuDegistir(TColor Renk, int32_t Miktar) {
    return MURCONST::RenkAcKoyu(Renk, Miktar, false);
}

TColor RenkKaristir(TColor A, TColor B) {
    return MURCONST::OrtaRenk(A, B);
}

void RenkBilesenleri(TColor Renk, int16_t& Kirmizi, int16_t& Yesil, int16_t& Mavi) {
    MURCONST::RenkBilesenleri(Renk, Kirmizi, Yesil, Mavi);
}

} // namespace MurvaExpress

// ---- controls --------------------------------------------------------------------------------------

namespace MurvaExpress {

namespace {

// The label of the control's form-layout row; nullptr outside one.
QWidget* SatirEtiketi(const QWidget* Kontrol, bool& Satirda) {
    Satirda = false;
    QWidget* p = Kontrol ? Kontrol->parentWidget() : nullptr;
    auto* form = p ? qobject_cast<QFormLayout*>(p->layout()) : nullptr;
    if (!form) return nullptr;
    int satir = -1;
    QFormLayout::ItemRole rol;
    form->getWidgetPosition(const_cast<QWidget*>(Kontrol), &satir, &rol);
    if (satir < 0) return nullptr;
    Satirda = true;
    return form->labelForField(const_cast<QWidget*>(Kontrol));
}

// Moves the focus along the window's tab order, as Tab and Shift+Tab do.
void SonrakiAlan(QWidget* w, bool Ileri) {
    for (QWidget* n = Ileri ? w->nextInFocusChain() : w->previousInFocusChain(); n && n != w;
         n = Ileri ? n->nextInFocusChain() : n->previousInFocusChain())
        if (n->window() == w->window() && (n->focusPolicy() & Qt::TabFocus) && n->isVisible() &&
            n->isEnabled()) {
            n->setFocus(Ileri ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
}

} // namespace

void KontrolGorunur(QWidget* Kontrol, bool Deger) {
    if (!Kontrol) return;
    bool satirda;
    if (QWidget* etiket = SatirEtiketi(Kontrol, satirda)) etiket->setVisible(Deger);
    Kontrol->setVisible(Deger);
}

bool KontrolGorunurMu(const QWidget* Kontrol) {
    return Kontrol && !Kontrol->isHidden();
}

void KontrolEtkin(QWidget* Kontrol, bool Deger) {
    if (!Kontrol) return;
    bool satirda;
    if (QWidget* etiket = SatirEtiketi(Kontrol, satirda)) etiket->setEnabled(Deger);
    Kontrol->setEnabled(Deger);
}

bool KontrolEtkinMi(const QWidget* Kontrol) {
    return Kontrol && Kontrol->isEnabled();
}

QString KontrolBasligi(const QWidget* Kontrol, const QString& Varsayilan) {
    bool satirda;
    QWidget* etiket = SatirEtiketi(Kontrol, satirda);
    if (!satirda) return Varsayilan;
    QString b = etiket ? etiket->property("text").toString() : QString();
    if (const int i = int(b.indexOf(QStringLiteral(" :"))); i >= 0) b.remove(i, 2);
    if (const int i = int(b.indexOf(u':')); i >= 0) b.remove(i, 1);
    return b.trimmed();
}

void TusGonder(QWidget* Pencere, int Tus, Qt::KeyboardModifiers Durum) {
    if (!Pencere) return;
    // A printable key carries its character, as a real key press does.
    QString metin = Tus >= 0x20 && Tus < 0x7F ? QString(QChar(Tus)) : QString();
    if (!(Durum & Qt::ShiftModifier)) metin = metin.toLower();
    QCoreApplication::postEvent(Pencere, new QKeyEvent(QEvent::KeyPress, Tus, Durum, metin));
    QCoreApplication::postEvent(Pencere, new QKeyEvent(QEvent::KeyRelease, Tus, Durum, metin));
    QCoreApplication::processEvents();
}

void UygulamaHatasiGoster(const QString& Mesaj) {
    Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Mesaj), QStringLiteral("HATA !"), Kitaplik::mrHata,
                                            {Kitaplik::dgTamam}, Kitaplik::dgTanimsiz, nullptr);
}

TKlavyeGezinmesi::TKlavyeGezinmesi(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

TKlavyeGezinmesi::~TKlavyeGezinmesi() {
    if (qApp) qApp->removeEventFilter(this);
}

bool TKlavyeGezinmesi::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w != QApplication::focusWidget()) return false; // once per key, at the focused control
    auto* k = static_cast<QKeyEvent*>(e);
    const QString ad = w->objectName(),
                  ustAd = w->parentWidget() ? w->parentWidget()->objectName() : QString();
    if (ad == QStringLiteral("aHizliErisim") || ustAd == QStringLiteral("aHizliErisim") ||
        ad.endsWith(QStringLiteral("_gy"), Qt::CaseInsensitive) ||
        ustAd.endsWith(QStringLiteral("_gy"), Qt::CaseInsensitive))
        return false;
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w)) return false;
    QWidget* kutu = qobject_cast<QComboBox*>(w) ? w : nullptr;
    if (!kutu && w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget())) kutu = w->parentWidget();
    const bool cokSatirli = qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                            (w->parentWidget() && (qobject_cast<QPlainTextEdit*>(w->parentWidget()) ||
                                                   qobject_cast<QTextEdit*>(w->parentWidget())));
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const bool geri = k->modifiers() & Qt::ShiftModifier;
        if (cokSatirli) {
            // The editor gets its line break first, then the focus moves on.
            QPointer<QWidget> alan(w);
            QMetaObject::invokeMethod(
                this,
                [alan, geri] {
                    if (alan) SonrakiAlan(alan, !geri);
                },
                Qt::QueuedConnection);
            return false;
        }
        SonrakiAlan(w, !geri);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (cokSatirli) return false;
        SonrakiAlan(w, k->key() == Qt::Key_Down);
        return kutu != nullptr; // a combo box would also change its value
    default:
        return false;
    }
}

} // namespace MurvaExpress
