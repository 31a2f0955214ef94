#include "modules/members/screens/UyeCercevesi.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/members/screens/Form_UyeListesiHizli.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/MurvaExpress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace UyeEkranlari {

fb::Database* Veritabani() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

Variant GunHucresi(TDateTime t) {
    return t.isEmpty() ? Variant::null() : Variant(t);
}

Variant ParaHucresi(Currency c) {
    return c == Currency() ? Variant::null() : Variant(c);
}

TUyeAlani::TUyeAlani(QWidget* Parent, bool IptaldeBosalt) : QWidget(Parent), fIptaldeBosalt(IptaldeBosalt) {
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    fTc = new QLineEdit(this);
    fTc->setObjectName(QStringLiteral("aTcKimlik"));
    fTc->setMaxLength(11);
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("btnUyeSec"));
    b->setText(QStringLiteral("..."));
    fAd = new QLabel(this);
    fAd->setObjectName(QStringLiteral("aAdiSoyadi"));
    h->addWidget(fTc);
    h->addWidget(b);
    h->addWidget(fAd, 1);
    connect(fTc, &QLineEdit::editingFinished, this, [this] { Denetle(); });
    connect(b, &QToolButton::clicked, this, [this] { PickerAc(); });
}

void TUyeAlani::Goster() {
    fAd->setText(fUye.Bulundu() ? QString::number(fUye.UyeNo) + QStringLiteral(" - ") + fUye.AdiSoyadi()
                                : QString());
    if (fTc->text().trimmed() != fOnceki) {
        fOnceki = fTc->text().trimmed();
        if (OnUyeDegisti) OnUyeDegisti();
    }
}

void TUyeAlani::TcYaz(const QString& Tc) {
    fTc->setText(Tc);
    Denetle();
}

void TUyeAlani::Denetle() {
    const QString tc = fTc->text().trimmed();
    if (tc.isEmpty() || !Veritabani()) {
        fUye = {};
        Goster();
        return;
    }
    fUye = AidatBelgeleri::UyeBulTc(*Veritabani(), tc);
    if (!fUye.Bulundu()) {
        PickerAc();
        return;
    }
    Goster();
}

void TUyeAlani::PickerAc() {
    TUye_Listesi_Hizli_Sanal* l = Uye_Listesi_Hizli_SanalOrnegi();
    if (Veritabani() && l->Execute(fTc->text().trimmed())) {
        fTc->setText(l->TcNo);
        fUye = AidatBelgeleri::UyeBulTc(*Veritabani(), l->TcNo);
    } else {
        if (fIptaldeBosalt) fTc->clear();
        fUye = {};
    }
    Goster();
    MurvaExpress::GuvenliOdaklan(fTc);
}

} // namespace UyeEkranlari
