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
    auto* vt = new QGroupBox(QStringLiteral("Veritabanları"), this);
    auto* vtl = new QVBoxLayout(vt);
    Konumlar = new QTreeWidget(vt);
    Konumlar->setRootIsDecorated(false);
    Konumlar->setHeaderLabels({QString(), QStringLiteral("Ad")});
    Konumlar->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    vtl->addWidget(Konumlar);
    auto* vd = new QHBoxLayout;
    Ekle = SplashDugmesi(QStringLiteral("&Ekle"), vt);
    Duzenle = SplashDugmesi(QStringLiteral("&Düzenle"), vt);
    Sil = SplashDugmesi(QStringLiteral("&Sil"), vt);
    Varsayilan = SplashDugmesi(QStringLiteral("&Varsayılan"), vt);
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

    auto* yd = new QGroupBox(QStringLiteral("Yedekleme"), this);
    auto* ydf = new QFormLayout(yd);
    ydf->addRow(QStringLiteral("Konum"), KlasorEditi(YedeklemeKonumu, yd));
    YedeklemeGun = new QSpinBox(yd);
    YedeklemeGun->setRange(0, 30);
    ydf->addRow(QStringLiteral("Gün"), YedeklemeGun);
    v->addWidget(yd);
    auto* bg = new QGroupBox(QStringLiteral("Belgeler"), this);
    auto* bgf = new QFormLayout(bg);
    bgf->addRow(QStringLiteral("Ortak"), KlasorEditi(OrtakBelgeler, bg));
    bgf->addRow(QStringLiteral("Kişisel"), KlasorEditi(KisiselBelgeler, bg));
    v->addWidget(bg);
    // The login this workstation gives the Firebird server; the password is kept protected.
    auto* sunucuGrubu = new QGroupBox(QStringLiteral("Firebird Sunucusu"), this);
    auto* fbf = new QFormLayout(sunucuGrubu);
    FirebirdKullanicisi = new QLineEdit(sunucuGrubu);
    FirebirdKullanicisi->setPlaceholderText(QStringLiteral("SYSDBA"));
    FirebirdParolasi = new QLineEdit(sunucuGrubu);
    FirebirdParolasi->setEchoMode(QLineEdit::Password);
    FirebirdYoneticiKullanicisi = new QLineEdit(sunucuGrubu);
    FirebirdYoneticiKullanicisi->setPlaceholderText(QStringLiteral("SYSDBA"));
    FirebirdYoneticiParolasi = new QLineEdit(sunucuGrubu);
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

QWidget* TSplashAyarlarSayfasi::KlasorEditi(QLineEdit*& Edit, QWidget* Grup) {
    auto* satir = new QWidget(Grup);
    auto* h = new QHBoxLayout(satir);
    h->setContentsMargins(0, 0, 0, 0);
    Edit = new QLineEdit(satir);
    auto* gozat = SplashDugmesi(QStringLiteral("..."), satir);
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
