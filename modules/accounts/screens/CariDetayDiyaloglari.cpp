/*
 * Builds the common frame of the detail dialogs: groups of captioned editors above a row of two
 * buttons. A derived dialog creates its groups with Grup, fills them through Ekle and supplies
 * Kontrol, which can use Zorunlu for each required value. Saving first posts the modified editors,
 * then asks Kontrol, and only then accepts.
 */
#include "modules/accounts/screens/CariDetayDiyaloglari.h"

#include "core/lib/ui/KitaplikUyarilar.h"
#include "platform/ui/EditBase.h"
#include "ui/framework/AlanTanimlari.h"
#include "ui/framework/MurvaExpress.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TCariDetayDiyalogu::TCariDetayDiyalogu(const QString& Baslik, QWidget* parent) : QDialog(parent) {
    setWindowTitle(Baslik);
    fAna = new QVBoxLayout(this);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    auto* kaydet = new QPushButton(QStringLiteral("&Kaydet"), this);
    kaydet->setObjectName(QStringLiteral("btnKaydet"));
    auto* iptal = new QPushButton(QStringLiteral("&İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    iptal->setAutoDefault(false);
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(iptal);
    fAna->addLayout(dugmeler);
    connect(kaydet, &QPushButton::clicked, this, [this] {
        // A refused value keeps the dialog open and Kontrol is not reached, so the checks see
        // posted values only. The map walks the editors in name order, not in form order.
        for (TcxCustomEdit* e : fEditorler)
            if (e->EditModified() && !e->PostEditValue()) return;
        if (Kontrol()) accept();
    });
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
}

QFormLayout* TCariDetayDiyalogu::Grup(const QString& Baslik) {
    auto* g = new QGroupBox(Baslik, this);
    auto* f = new QFormLayout(g);
    // The button row is the last item of the layout, so inserting at count - 1 keeps it at the
    // bottom and the groups in the order of their creation.
    fAna->insertWidget(fAna->count() - 1, g);
    return f;
}

TcxCustomEdit* TCariDetayDiyalogu::Ekle(QFormLayout* Grup, const QString& Ad, const QString& Baslik,
                                        TcxCustomEdit* Editor) {
    Editor->setObjectName(Ad);
    Grup->addRow(Baslik, Editor);
    // The name is the key for Editor, Temizle and the posting loop; a repeated name would replace
    // the earlier editor there.
    fEditorler.insert(Ad, Editor);
    return Editor;
}

void TCariDetayDiyalogu::Temizle() {
    for (TcxCustomEdit* e : fEditorler)
        e->SetEditValue(Variant::null());
}

bool TCariDetayDiyalogu::Zorunlu(const QString& Ad, const QString& AlanAdi) {
    bool tamam = true;
    // The result becomes false only through the warning call, which receives tamam; a filled
    // editor leaves it true.
    if (MurvaExpress::EditorBos(Editor(Ad))) Kitaplik::EksikBilgiUyarisi(AlanAdi, Editor(Ad), tamam);
    return tamam;
}

bool TCariDetayDiyalogu::Goster() {
    return exec() == QDialog::Accepted;
}
