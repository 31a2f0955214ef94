#include "app/start/SplashAyarlarSayfasi.h"

#include "app/start/SplashSayfasi.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

TSplashAyarlarSayfasi::TSplashAyarlarSayfasi(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);
    auto* vt = new QGroupBox(QStringLiteral("Veritabanları"));
    auto* vtl = new QVBoxLayout(vt);
    Konumlar = new QTreeWidget;
    Konumlar->setRootIsDecorated(false);
    Konumlar->setHeaderLabels({QString(), QStringLiteral("Ad")});
    Konumlar->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    vtl->addWidget(Konumlar);
    auto* vd = new QHBoxLayout;
    Ekle = SplashDugmesi(QStringLiteral("&Ekle"));
    Duzenle = SplashDugmesi(QStringLiteral("&Düzenle"));
    Sil = SplashDugmesi(QStringLiteral("&Sil"));
    Varsayilan = SplashDugmesi(QStringLiteral("&Varsayılan"));
    for (QPushButton* d : {Ekle, Duzenle, Sil, Varsayilan})
        vd->addWidget(d);
    vtl->addLayout(vd);
    v->addWidget(vt, 1);
    auto satirliDugmeler = [this] {
        const bool var = Konumlar->currentItem() != nullptr;
        Duzenle->setEnabled(var);
        Sil->setEnabled(var);
        Varsayilan->setEnabled(var);
    };
    connect(Konumlar, &QTreeWidget::currentItemChanged, this, satirliDugmeler);
    satirliDugmeler();
    connect(Konumlar, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (Duzenle->isEnabled()) Duzenle->click();
    });

    auto* yd = new QGroupBox(QStringLiteral("Yedekleme"));
    auto* ydf = new QFormLayout(yd);
    ydf->addRow(QStringLiteral("Konum"), KlasorEditi(YedeklemeKonumu));
    YedeklemeGun = new QSpinBox;
    YedeklemeGun->setRange(0, 30);
    ydf->addRow(QStringLiteral("Gün"), YedeklemeGun);
    v->addWidget(yd);
    auto* bg = new QGroupBox(QStringLiteral("Belgeler"));
    auto* bgf = new QFormLayout(bg);
    bgf->addRow(QStringLiteral("Ortak"), KlasorEditi(OrtakBelgeler));
    bgf->addRow(QStringLiteral("Kişisel"), KlasorEditi(KisiselBelgeler));
    v->addWidget(bg);
    // The login this workstation gives the Firebird server; the password is kept protected.
    auto* sunucuGrubu = new QGroupBox(QStringLiteral("Firebird Sunucusu"));
    auto* fbf = new QFormLayout(sunucuGrubu);
    FirebirdKullanicisi = new QLineEdit;
    FirebirdKullanicisi->setPlaceholderText(QStringLiteral("SYSDBA"));
    FirebirdParolasi = new QLineEdit;
    FirebirdParolasi->setEchoMode(QLineEdit::Password);
    FirebirdYoneticiKullanicisi = new QLineEdit;
    FirebirdYoneticiKullanicisi->setPlaceholderText(QStringLiteral("SYSDBA"));
    FirebirdYoneticiParolasi = new QLineEdit;
    FirebirdYoneticiParolasi->setEchoMode(QLineEdit::Password);
    fbf->addRow(QStringLiteral("Firebird Kullanıcısı"), FirebirdKullanicisi);
    fbf->addRow(QStringLiteral("Firebird Parolası"), FirebirdParolasi);
    fbf->addRow(QStringLiteral("Yönetici Kullanıcısı"), FirebirdYoneticiKullanicisi);
    fbf->addRow(QStringLiteral("Yönetici Parolası"), FirebirdYoneticiParolasi);
    v->addWidget(sunucuGrubu);
}

int TSplashAyarlarSayfasi::SeciliKonum() const {
    return Konumlar->indexOfTopLevelItem(Konumlar->currentItem());
}

QWidget* TSplashAyarlarSayfasi::KlasorEditi(QLineEdit*& Edit) {
    auto* satir = new QWidget;
    auto* h = new QHBoxLayout(satir);
    h->setContentsMargins(0, 0, 0, 0);
    Edit = new QLineEdit;
    auto* gozat = SplashDugmesi(QStringLiteral("..."));
    h->addWidget(Edit, 1);
    h->addWidget(gozat);
    QLineEdit* edit = Edit;
    connect(gozat, &QPushButton::clicked, this, [this, edit] {
        QFileDialog d(this, QStringLiteral("KLASÖR SEÇ"), edit->text());
        d.setFileMode(QFileDialog::Directory);
        d.setOption(QFileDialog::ShowDirsOnly);
        d.setLabelText(QFileDialog::FileName, QStringLiteral("Klasör :"));
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            edit->setText(QDir::toNativeSeparators(d.selectedFiles().constFirst()));
    });
    return satir;
}
