/*
 * Builds a row of code edit, picker button and name label, and keeps YazarKasaKaydi in step with
 * the code. Leaving the edit, closing the picker and Secildi all go through KodKontrol, which
 * reads the register afresh, so the record is current after any of these.
 */
#include "modules/registers/screens/YazarKasaKodAlani.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/registers/screens/Form_YazarKasa.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TYazarKasaKodAlani::TYazarKasaKodAlani(QWidget* parent, const QString& Baslik) : QWidget(parent) {
    auto* s = new QHBoxLayout(this);
    s->setContentsMargins(0, 0, 0, 0);
    if (!Baslik.isEmpty()) s->addWidget(new QLabel(Baslik, this));
    aYazarKasaKodu = new QLineEdit(this);
    aYazarKasaKodu->setObjectName(QStringLiteral("aYazarKasaKodu"));
    s->addWidget(aYazarKasaKodu);
    auto* sec = new QToolButton(this);
    sec->setObjectName(QStringLiteral("btnYazarKasaSec"));
    sec->setText(QStringLiteral("..."));
    s->addWidget(sec);
    aYazarKasaAdi = new QLabel(this);
    aYazarKasaAdi->setObjectName(QStringLiteral("aYazarKasaAdi"));
    aYazarKasaAdi->setMinimumWidth(200);
    s->addWidget(aYazarKasaAdi, 1);
    connect(aYazarKasaKodu, &QLineEdit::editingFinished, this, [this] { KodKontrol(); });
    connect(sec, &QToolButton::clicked, this, [this] {
        // setText does not emit editingFinished, so the lookup is called here; it runs after a
        // cancelled picker too, on the code left in the field.
        TYazarKasa_Listesi_Hizli_Sanal* l = YazarKasa_Listesi_Hizli_SanalOrnegi();
        if (l->Execute()) aYazarKasaKodu->setText(l->SecilenKod);
        KodKontrol();
    });
}

QString TYazarKasaKodAlani::Kod() const {
    return aYazarKasaKodu->text().trimmed();
}

void TYazarKasaKodAlani::KodKontrol() {
    YazarKasaKaydi = {};
    const QString kod = Kod();
    // Clearing again after a failed read keeps KOD empty, which is what makes Secildi refuse the
    // code.
    if (kod.isEmpty() || !Kitaplik::YazarKasaKaydiOku(kod, 0, YazarKasaKaydi)) YazarKasaKaydi = {};
    aYazarKasaAdi->setText(YazarKasaKaydi.ADI);
}

bool TYazarKasaKodAlani::Secildi(const QString& BosMesaj) {
    // Reads again because a code set by program emits no editingFinished and would leave an older
    // record here.
    KodKontrol();
    if (!Kod().isEmpty() && !YazarKasaKaydi.KOD.isEmpty()) return true;
    Kitaplik::Bildir(Kod().isEmpty() ? BosMesaj : QStringLiteral("Lütfen geçerli bir yazar kasa seçiniz."),
                     QStringLiteral("YAZAR KASA SEÇİLMEDİ"), Kitaplik::mrDikkat1);
    aYazarKasaKodu->setFocus();
    return false;
}
