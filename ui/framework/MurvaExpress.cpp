#include "ui/framework/MurvaExpress.h"
#include "ui/framework/AnaPencereArayuzu.h"

#include "core/lib/MURCONST.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTabWidget>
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
