/*
 * Builds the settings page: the list of data locations with its buttons on top, then a band of
 * labelled editors. The constructor makes the widgets first; a static row table then gives each
 * editor its group, caption and place, and the band lays them out from it. The page neither loads
 * nor stores a setting: its public widgets are filled and read from outside. It handles only the
 * enabling of the row buttons, the double click and the folder dialogs itself.
 */
#include "app/start/SplashAyarlarSayfasi.h"

#include "app/start/SplashSayfasi.h"
#include "ui/framework/FiltreBandi.h"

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
    // These three act on the current row, so they are enabled only while there is one; Ekle needs
    // no row and stays enabled.
    auto satirliDugmeler = [this] {
        const bool var = Konumlar->currentItem() != nullptr;
        Duzenle->setEnabled(var);
        Sil->setEnabled(var);
        Varsayilan->setEnabled(var);
    };
    connect(Konumlar, &QTreeWidget::currentItemChanged, this, satirliDugmeler);
    // Run once by hand: the list is still empty and has signalled no change yet, so without this
    // call the three buttons would start enabled with nothing to act on.
    satirliDugmeler();
    // Goes through the button's own click, so a double click does whatever is connected to Duzenle
    // and needs no second path.
    connect(Konumlar, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (Duzenle->isEnabled()) Duzenle->click();
    });

    // The folders' editors with their browse buttons, the backup days and the login this workstation
    // gives the Firebird server (the password kept protected), in the groups of their lines.
    YedeklemeKonumu = new QLineEdit;
    YedeklemeGun = new QSpinBox;
    // The spin box clamps to this range: a stored 45 set into it would show, and later be read
    // back, as 30.
    YedeklemeGun->setRange(0, 30);
    OrtakBelgeler = new QLineEdit;
    KisiselBelgeler = new QLineEdit;
    // The order here must match the fGozat indices in the row table below. For i = 1 the button
    // opens the dialog for OrtakBelgeler, and the row with index 1 stands right after that editor;
    // swapping two entries would make a button fill another line's folder.
    QLineEdit* const klasorler[] = {YedeklemeKonumu, OrtakBelgeler, KisiselBelgeler};
    for (size_t i = 0; i < fGozat.size(); ++i) {
        fGozat[i] = SplashDugmesi(QString());
        // The editor's pointer is captured by value, as the local array and i are gone by the time
        // a button is clicked.
        connect(fGozat[i], &QPushButton::clicked, this, [this, edit = klasorler[i]] { KlasorSec(edit); });
    }
    FirebirdKullanicisi = new QLineEdit;
    FirebirdKullanicisi->setPlaceholderText(QStringLiteral("SYSDBA"));
    FirebirdParolasi = new QLineEdit;
    FirebirdParolasi->setEchoMode(QLineEdit::Password);
    FirebirdYoneticiKullanicisi = new QLineEdit;
    FirebirdYoneticiKullanicisi->setPlaceholderText(QStringLiteral("SYSDBA"));
    FirebirdYoneticiParolasi = new QLineEdit;
    FirebirdYoneticiParolasi->setEchoMode(QLineEdit::Password);
    using T = TSplashAyarlarSayfasi;
    using namespace MurvaExpress;
    // A browse button in a box with the folder's editor before it, which takes the room.
    constexpr unsigned kutuda = fbYanina | fbKutuda | fbIlkGenis;
    // Rows hold pointers to members, not widgets, so one constant table serves every instance of
    // the page. A browse row must directly follow the row of its editor, whose box it shares.
    static constexpr TFiltreSatiri<T> kSatirlar[] = {
        HazirAlan<T>(u"Yedekleme", u"Konum", &T::YedeklemeKonumu),
        {.Grup = u"Yedekleme",
         .Baslik = u"...",
         .Bayraklar = kutuda,
         .Degisince = fdYok,
         .Oge = UyeOgesi<T, &T::fGozat, 0>},
        HazirAlan<T>(u"Yedekleme", u"Gün", &T::YedeklemeGun),
        HazirAlan<T>(u"Belgeler", u"Ortak", &T::OrtakBelgeler),
        {.Grup = u"Belgeler",
         .Baslik = u"...",
         .Bayraklar = kutuda,
         .Degisince = fdYok,
         .Oge = UyeOgesi<T, &T::fGozat, 1>},
        HazirAlan<T>(u"Belgeler", u"Kişisel", &T::KisiselBelgeler),
        {.Grup = u"Belgeler",
         .Baslik = u"...",
         .Bayraklar = kutuda,
         .Degisince = fdYok,
         .Oge = UyeOgesi<T, &T::fGozat, 2>},
        HazirAlan<T>(u"Firebird Sunucusu", u"Firebird Kullanıcısı", &T::FirebirdKullanicisi),
        HazirAlan<T>(u"Firebird Sunucusu", u"Firebird Parolası", &T::FirebirdParolasi),
        HazirAlan<T>(u"Firebird Sunucusu", u"Yönetici Kullanıcısı", &T::FirebirdYoneticiKullanicisi),
        HazirAlan<T>(u"Firebird Sunucusu", u"Yönetici Parolası", &T::FirebirdYoneticiParolasi),
    };
    TFiltreBandi bant(this, v);
    bant.Kur(std::span<const TFiltreSatiri<T>>(kSatirlar), this);
}

int TSplashAyarlarSayfasi::SeciliKonum() const {
    // Without a current item the lookup gets nullptr and returns -1; with the third row current it
    // returns 2. TSplash::KonumKaydet reads -1 as "add", so a caller that means to edit must check
    // for it first.
    return Konumlar->indexOfTopLevelItem(Konumlar->currentItem());
}

void TSplashAyarlarSayfasi::KlasorSec(QLineEdit* Edit) {
    QFileDialog d(this, QStringLiteral("KLASÖR SEÇ"), Edit->text());
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    d.setLabelText(QFileDialog::FileName, QStringLiteral("Klasör :"));
    // Cancelling leaves the editor's text untouched. Qt returns paths with forward slashes, so on
    // Windows C:/Yedek is written as C:\Yedek.
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
        Edit->setText(QDir::toNativeSeparators(d.selectedFiles().constFirst()));
}
