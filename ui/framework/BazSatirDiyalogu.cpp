/*
 * Builds a modal dialog for editing one row, with form sections stacked above a save and cancel
 * row. Editors are registered by name, and clearing, required checks and saving all work from that
 * register. Saving posts pending input first, then asks Kontrol, and only then accepts, which is
 * what Goster reports as true.
 */
#include "ui/framework/BazSatirDiyalogu.h"

#include "core/lib/ui/KitaplikUyarilar.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/Editors.h"
#include "ui/framework/AlanTanimlari.h"
#include "ui/framework/MurvaExpress.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TBazSatirDiyalogu::TBazSatirDiyalogu(const QString& Baslik, QWidget* parent,
                                     const TSatirDiyaloguDugmeleri& Dugmeler)
    : QDialog(parent) {
    setWindowTitle(Baslik);
    fAna = new QVBoxLayout(this);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    fKaydet = new QPushButton(Dugmeler.KaydetBasligi, this);
    fKaydet->setObjectName(Dugmeler.KaydetAdi);
    auto* iptal = new QPushButton(QStringLiteral("&İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    if (!Dugmeler.IptalVarsayilanOlabilir) iptal->setAutoDefault(false);
    dugmeler->addWidget(fKaydet);
    dugmeler->addWidget(iptal);
    fAna->addLayout(dugmeler);
    connect(fKaydet, &QPushButton::clicked, this, &TBazSatirDiyalogu::KaydetBasildi);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
}

void TBazSatirDiyalogu::KaydetBasildi() {
    // Posts changed editors first, so Kontrol sees what was just typed. The first one that refuses
    // its value keeps the dialog open and Kontrol is not asked.
    for (TcxCustomEdit* e : fEditorler)
        if (e->EditModified() && !e->PostEditValue()) return;
    if (Kontrol()) accept();
}

QFormLayout* TBazSatirDiyalogu::Form() {
    auto* f = new QFormLayout;
    // The button row is always the last item, so count() - 1 inserts just above it: the first
    // section goes to 0, the second to 1.
    fAna->insertLayout(fAna->count() - 1, f);
    return f;
}

QFormLayout* TBazSatirDiyalogu::Grup(const QString& Baslik) {
    auto* g = new QGroupBox(Baslik, this);
    auto* f = new QFormLayout(g);
    fAna->insertWidget(fAna->count() - 1, g);
    return f;
}

TcxCustomEdit* TBazSatirDiyalogu::Ekle(QFormLayout* Grup, const QString& Ad, const QString& Baslik,
                                       TcxCustomEdit* Editor) {
    Editor->setObjectName(Ad);
    Grup->addRow(Baslik, Editor);
    // Only editors added here are cleared and posted; the labels from AdSatiri and BaslikSatiri
    // stay out of the register.
    fEditorler.insert(Ad, Editor);
    return Editor;
}

TcxLabel* TBazSatirDiyalogu::AdSatiri(QFormLayout* Grup, const QString& Ad) {
    auto* e = new TcxLabel(this);
    e->setObjectName(Ad);
    Grup->addRow(QString(), e);
    return e;
}

QLabel* TBazSatirDiyalogu::BaslikSatiri(QFormLayout* Grup, const QString& Ad) {
    auto* e = new QLabel(this);
    e->setObjectName(Ad);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    Grup->addRow(e);
    return e;
}

void TBazSatirDiyalogu::Temizle() {
    for (TcxCustomEdit* e : fEditorler)
        e->SetEditValue(Variant::null());
}

bool TBazSatirDiyalogu::Zorunlu(const QString& Ad, const QString& AlanAdi) {
    bool tamam = true;
    if (MurvaExpress::EditorBos(Editor(Ad))) Kitaplik::EksikBilgiUyarisi(AlanAdi, Editor(Ad), tamam);
    return tamam;
}

bool TBazSatirDiyalogu::Goster() {
    return exec() == QDialog::Accepted;
}
