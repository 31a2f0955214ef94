/*
 * Asks for a layout name and an all-users choice in a modal dialog and hands both back through
 * public fields. Execute empties the fields and the result, then runs the dialog; only
 * TamamBasildi fills the result, so after a cancel the name is empty and the choice false. The
 * caller reads the fields after Execute returns true and before the next Execute clears them.
 */
#include "app/Form_TabloTasariminiKaydet.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "ui/framework/FiltreBandi.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace Kitaplik;

TTabloTasariminiKaydet_Sanal::TTabloTasariminiKaydet_Sanal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TabloTasariminiKaydet_Sanal"));
    setWindowTitle(QStringLiteral("Tablo Tasarımını Kaydet"));
    auto* form = new QFormLayout(this);
    aTasarimAdi = new QLineEdit(this);
    aTasarimAdi->setObjectName(QStringLiteral("aTasarimAdi"));
    aGenelTasarim = new QCheckBox(this); // its text comes with its line
    aGenelTasarim->setObjectName(QStringLiteral("aGenelTasarim"));
    using T = TTabloTasariminiKaydet_Sanal;
    using MurvaExpress::fbBosEtiket;
    using MurvaExpress::HazirAlan;
    static constexpr const char16_t* G = u"Tasarım";
    // The table holds pointers to members, not widgets, so it can be constant. Both fields must
    // therefore be created before Kur receives this.
    static constexpr MurvaExpress::TFiltreSatiri<T> kSatirlar[] = {
        HazirAlan<T>(G, u"Tasarım Adı", &T::aTasarimAdi),
        HazirAlan<T>(G, u"Tüm Kullanıcılar İçin Kaydet", &T::aGenelTasarim, 0, fbBosEtiket),
    };
    MurvaExpress::TFiltreBandi bant(this, form);
    bant.GrupFormu(QString::fromUtf16(G), form);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kSatirlar), this);
    auto* dugmeler = new QHBoxLayout;
    Tamam = new QPushButton(QStringLiteral("&Tamam"), this);
    Tamam->setObjectName(QStringLiteral("Tamam"));
    Tamam->setDefault(true);
    iptal = new QPushButton(QStringLiteral("&İptal"), this);
    iptal->setObjectName(QStringLiteral("iptal"));
    dugmeler->addStretch();
    dugmeler->addWidget(Tamam);
    dugmeler->addWidget(iptal);
    form->addRow(dugmeler);
    // The click goes to TamamBasildi rather than straight to accept, so a refused entry leaves the
    // dialog open.
    connect(Tamam, &QPushButton::clicked, this, [this] { TamamBasildi(); });
    connect(iptal, &QPushButton::clicked, this, [this] { iptalBasildi(); });
}

bool TTabloTasariminiKaydet_Sanal::Execute() {
    TasarimAdi.clear();
    GenelTasarim = false;
    aTasarimAdi->clear();
    aGenelTasarim->setChecked(false);
    aTasarimAdi->setFocus();
    return exec() == QDialog::Accepted;
}

void TTabloTasariminiKaydet_Sanal::TamamBasildi() {
    if (aGenelTasarim->isChecked() &&
        EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("Sistemde kayıtlı tüm kullanıcılar için geçerli "
                                   "olacak bir tasarım kayıt ediyorsunuz. Eminmisiniz")),
            QStringLiteral("DİKKAT"), mrDikkat1, {dgEvet, dgHayir}, dgEvet, nullptr) == dgHayir)
        return;
    // Trimming serves only this test: a name of three spaces is refused, while " Liste " is kept
    // below with its spaces.
    if (aTasarimAdi->text().trimmed().isEmpty()) {
        bool tamam = true;
        EksikBilgiUyarisi(QStringLiteral("Tasarım Adı"), aTasarimAdi, tamam);
        return;
    }
    TasarimAdi = aTasarimAdi->text();
    GenelTasarim = aGenelTasarim->isChecked();
    accept();
}

void TTabloTasariminiKaydet_Sanal::iptalBasildi() {
    reject();
}

TTabloTasariminiKaydet_Sanal* TabloTasariminiKaydet_SanalOrnegi() {
    // The dialog is a child of the window active at the first call and is deleted with it.
    // QPointer then turns null, and the next call makes a new dialog instead of returning a
    // dangling pointer.
    static QPointer<TTabloTasariminiKaydet_Sanal> ornek;
    if (!ornek) ornek = new TTabloTasariminiKaydet_Sanal(QApplication::activeWindow());
    return ornek;
}
