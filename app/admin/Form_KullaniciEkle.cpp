/*
 * Collects and checks a user's details, then hands them to YonetimIslemleri to be stored. Calistir
 * prepares the fields for a new or an existing user and runs the dialog; the OK button leads to
 * TamamBasildi, which validates, saves and only then accepts. The picture is held as file bytes in
 * fResim beside its preview, and Yeni decides whether the code can be typed and is checked.
 * Calistir has to run first, because it sets the database pointer that the checks and the save
 * use.
 */
#include "app/admin/Form_KullaniciEkle.h"

#include "app/admin/YonetimEkranOrtak.h"
#include "platform/firebird/FbError.h"
#include "ui/framework/FiltreBandi.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace YonetimEkranOrtak;
using namespace Kitaplik;

TKullaniciEkle::TKullaniciEkle(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TKullaniciEkle"));
    setWindowTitle(QStringLiteral("KULLANICI TANIMI"));
    auto* dikey = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    aKullaniciKodu = new QLineEdit(this);
    aKullaniciKodu->setMaxLength(20);
    aAdiSoyadi = new QLineEdit(this);
    aAdiSoyadi->setMaxLength(50);
    aParola_NM = new QLineEdit(this);
    aParola_NM->setEchoMode(QLineEdit::Password);
    aParolaTekrar_NM = new QLineEdit(this);
    aParolaTekrar_NM->setEchoMode(QLineEdit::Password);
    aEntegre = new QComboBox(this);
    aEntegre->addItems({QStringLiteral("Evet"), QStringLiteral("Hayır")});
    using T = TKullaniciEkle;
    using MurvaExpress::HazirAlan;
    static constexpr const char16_t* G = u"Kullanıcı";
    // The rows reach the editors through member pointers, and those members hold nothing until the
    // constructor assigns them, so the editors are created above, before Kur is given this.
    static constexpr MurvaExpress::TFiltreSatiri<T> kSatirlar[] = {
        HazirAlan<T>(G, u"Kullanıcı Kodu :", &T::aKullaniciKodu),
        HazirAlan<T>(G, u"Adı Soyadı :", &T::aAdiSoyadi),
        HazirAlan<T>(G, u"Parola :", &T::aParola_NM),
        HazirAlan<T>(G, u"Parola (Tekrar) :", &T::aParolaTekrar_NM),
        HazirAlan<T>(G, u"Default Entegre Seçeneği :", &T::aEntegre),
    };
    MurvaExpress::TFiltreBandi bant(this, form);
    bant.GrupFormu(QString::fromUtf16(G), form);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kSatirlar), this);
    dikey->addLayout(form);
    auto* resimGrubu = new QGroupBox(QStringLiteral("Kullanıcı Resmi"), this);
    auto* resimDuzeni = new QHBoxLayout(resimGrubu);
    aResim = new QLabel(resimGrubu);
    aResim->setFixedSize(96, 96);
    aResim->setFrameShape(QFrame::StyledPanel);
    aResim->setAlignment(Qt::AlignCenter);
    resimDuzeni->addWidget(aResim);
    auto* resimDugmeleri = new QVBoxLayout;
    auto* sec = new QPushButton(QStringLiteral("Resim Seç..."), resimGrubu);
    auto* temizle = new QPushButton(QStringLiteral("Temizle"), resimGrubu);
    resimDugmeleri->addWidget(sec);
    resimDugmeleri->addWidget(temizle);
    resimDugmeleri->addStretch();
    resimDuzeni->addLayout(resimDugmeleri);
    resimDuzeni->addStretch();
    dikey->addWidget(resimGrubu);
    connect(sec, &QPushButton::clicked, this, [this] {
        const QString dosya = QFileDialog::getOpenFileName(
            this, QString(), QString(),
            QStringLiteral(
                "Jpeg Resim Dosyaları (*.jpg *.jpeg);;Png Taşınabilir Resim Dosyaları (*.png);;Bitmap "
                "Resim Dosyaları (*.bmp)"));
        // A cancelled file dialog returns an empty name, and the present picture stays. A file
        // that opens but holds no readable image does replace it, with none.
        if (dosya.isEmpty()) return;
        QFile f(dosya);
        if (f.open(QIODevice::ReadOnly)) ResimAta(f.readAll());
    });
    connect(temizle, &QPushButton::clicked, this, [this] { ResimAta({}); });
    TamamIptal(this, dikey, Tamam, iptal, &TKullaniciEkle::TamamBasildi);
    // Ties the window to its layout's size hint, so the user cannot resize it.
    dikey->setSizeConstraint(QLayout::SetFixedSize);
}

// Keeps the original bytes for saving and scales only the preview. Empty or undecodable input
// clears both, so fResim and the label agree. A 192 by 96 picture, for example, is previewed at 96
// by 48 while its bytes stay as they were read.
void TKullaniciEkle::ResimAta(const QByteArray& Resim) {
    QImage resim;
    // Only a picture that can be read is kept.
    fResim = !Resim.isEmpty() && resim.loadFromData(Resim) ? Resim : QByteArray();
    aResim->setPixmap(fResim.isEmpty() ? QPixmap()
                                       : QPixmap::fromImage(resim.scaled(aResim->size(), Qt::KeepAspectRatio,
                                                                         Qt::SmoothTransformation)));
}

bool TKullaniciEkle::Calistir(fb::Database& Yonetim, bool yeni,
                              const YonetimIslemleri::TKullanici* Kullanici) {
    fYonetim = &Yonetim;
    Yeni = yeni;
    aKullaniciKodu->setEnabled(Yeni);
    // The dialog object can be shown more than once, so passwords typed in an earlier, cancelled
    // showing are removed here.
    aParola_NM->clear();
    aParolaTekrar_NM->clear();
    if (Yeni || !Kullanici) {
        aKullaniciKodu->clear();
        aAdiSoyadi->clear();
        aEntegre->setCurrentIndex(-1);
        ResimAta({});
        aKullaniciKodu->setFocus();
    } else {
        aKullaniciKodu->setText(Kullanici->Kod);
        aAdiSoyadi->setText(Kullanici->AdiSoyadi);
        // findText gives -1 for a stored value that is neither of the two choices, which leaves
        // the box blank until TamamBasildi fills it in.
        aEntegre->setCurrentIndex(aEntegre->findText(Kullanici->Entegre));
        try {
            ResimAta(YonetimIslemleri::KullaniciResmi(Yonetim, Kullanici->Kod));
        } catch (const std::exception& e) {
            Mesaj(QString::fromUtf8(e.what()), QStringLiteral("HATA"), mrHata);
            // The dialog is not shown when the picture cannot be read, and the caller gets the
            // same false as for a cancel.
            return false;
        }
        aAdiSoyadi->setFocus();
    }
    return exec() == QDialog::Accepted;
}

// Applies to new users only: an existing code is locked in the form and would be found in the
// database as its own duplicate. The trimmed text is written back to the field, so the lookup here
// and the later save use the same code; " ALI " becomes "ALI". Database errors are not handled
// here but pass to the handler in TamamBasildi.
bool TKullaniciEkle::KodKontrol() {
    if (!Yeni) return true;
    // The login trims what is typed: a code is kept without surrounding blanks, and never empty.
    aKullaniciKodu->setText(aKullaniciKodu->text().trimmed());
    if (aKullaniciKodu->text().isEmpty()) {
        Mesaj(QStringLiteral("Kullanıcı Kodu Boş bırakılamaz"), QStringLiteral("DİKKAT"), mrProblem);
        aKullaniciKodu->setFocus();
        return false;
    }
    if (!YonetimIslemleri::KullaniciKoduVarMi(*fYonetim, aKullaniciKodu->text())) return true;
    Mesaj(aKullaniciKodu->text() +
              QStringLiteral(
                  " Kullanıcı kodu daha önceden tanımlanmıştır. lütfen gerekli düzeltmeyi yapınız.."),
          QStringLiteral("AYNI KAYIT VAR"), mrDikkat1);
    aKullaniciKodu->setFocus();
    return false;
}

// The checks run in order and stop at the first failure, with the dialog still open. KodKontrol is
// inside the try block because its duplicate lookup queries the database and can throw.
void TKullaniciEkle::TamamBasildi() {
    try {
        if (!KodKontrol()) return;
        if (aAdiSoyadi->text().trimmed().isEmpty()) {
            Mesaj(QStringLiteral("Kullanıcı Adı Soyadı Boş bırakılamaz"), QStringLiteral("DİKKAT"),
                  mrProblem);
            aAdiSoyadi->setFocus();
            return;
        }
        if (aParola_NM->text() != aParolaTekrar_NM->text()) {
            Mesaj(QStringLiteral(
                      "parolanız ile parola tekrarınız uyumlu değil. Lütfen parolanızı kontrol ediniz."),
                  QStringLiteral("DİKKAT"), mrProblem);
            return;
        }
        // With no choice made the index is -1 and currentText would be empty, so the first entry,
        // "Evet", is taken.
        if (aEntegre->currentIndex() < 0) aEntegre->setCurrentIndex(0);
        YonetimIslemleri::KullaniciKaydet(*fYonetim, Yeni, aKullaniciKodu->text(), aAdiSoyadi->text(),
                                          aParola_NM->text(), aEntegre->currentText(), &fResim);
    } catch (const std::exception& e) {
        // The dialog stays open with what was typed.
        Mesaj(QString::fromUtf8(e.what()), QStringLiteral("HATA"), mrHata);
        return;
    }
    // Reached only after a successful save, so a failed one keeps the typed passwords for another
    // attempt.
    aParola_NM->clear();
    aParolaTekrar_NM->clear();
    accept();
}
