/*
 * Shows the list of recent program changes and starts the download of an update. The dialog has
 * two views that replace each other: the version information and the update status.
 * GuncellemeListesiniDoldur switches to the first, GuncellemeyiBaslat to the second. Both work on
 * the shared list behind SonDegisiklikListesi, which YazilimGuncellemeModalGoster reads anew
 * before it fills and runs the dialog.
 */
#include "app/Form_YazilimGuncelleme.h"
#include "app/start/VersiyonKontrolUnit.h"

#include "app/start/VersiyonKontrolUnit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace VersiyonKontrolUnit;

TYazilimGuncelleme_Sanal::TYazilimGuncelleme_Sanal(TGuncellemeAyarlari Ayarlar, QWidget* parent)
    : QDialog(parent), Guncelleyici(std::move(Ayarlar)) {
    setObjectName(QStringLiteral("TYazilimGuncelleme_Sanal"));
    setWindowTitle(QStringLiteral("Yazılım Güncelleme"));
    auto* ana = new QVBoxLayout(this);
    fListe = new QTreeWidget;
    fListe->setHeaderLabel(QStringLiteral("SON DEĞİŞİKLİKLER"));
    ana->addWidget(fListe, 1);
    fBilgi = new QGroupBox;
    auto* bilgi = new QFormLayout(fBilgi);
    fMevcut = new QLabel;
    fYapilmayan = new QLabel;
    bilgi->addRow(QStringLiteral("Mevcut Versiyon :"), fMevcut);
    bilgi->addRow(QStringLiteral("Yapılmayan Güncelleme Sayısı :"), fYapilmayan);
    ana->addWidget(fBilgi);
    fDurumGrubu = new QGroupBox(QStringLiteral("Güncelleme Durumu :"));
    auto* durum = new QVBoxLayout(fDurumGrubu);
    fDurum = new QLabel(QStringLiteral("Lütfen bekleyin bağlantı kuruluyor..."));
    fDurum->setWordWrap(true);
    durum->addWidget(fDurum);
    ana->addWidget(fDurumGrubu);
    auto* secenek = new QGroupBox(QStringLiteral("Güncelleme Seçenekleri"));
    auto* s = new QVBoxLayout(secenek);
    fYonetici =
        new QCheckBox(QStringLiteral("Yönetici olarak güncelle (Standart hesap sahibi kullanıcılar için)"));
    s->addWidget(fYonetici);
    ana->addWidget(secenek);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    fBaslat = new QPushButton(QStringLiteral("&Güncellemeyi Başlat"));
    auto* kapat = new QPushButton(QStringLiteral("&Kapat"));
    dugmeler->addWidget(fBaslat);
    dugmeler->addWidget(kapat);
    ana->addLayout(dugmeler);
    connect(fBaslat, &QPushButton::clicked, this, [this] { GuncellemeyiBaslat(); });
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    // Shows whatever the shared list holds at this moment; nothing is read here.
    GuncellemeListesiniDoldur();
}

// Can be called repeatedly: clear deletes the old rows first, so the second filling before exec
// doubles nothing. It also brings back the information view and an enabled start button.
void TYazilimGuncelleme_Sanal::GuncellemeListesiniDoldur() {
    fDurumGrubu->hide();
    fBilgi->show();
    fListe->clear();
    const TSonDegisiklikListesi& l = SonDegisiklikListesi();
    for (int i = 0; i < l.Count(); ++i) {
        const TSonDegisiklikBilgisi& d = l.GetItem(i);
        auto* ust = new QTreeWidgetItem(
            fListe, {d.Versiyon + QStringLiteral(" - (") +
                     d.VersiyonTarihi.toQDate().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(')')});
        // font returns a copy, so the bold version has to be set back on the item.
        QFont f = ust->font(0);
        f.setBold(true);
        ust->setFont(0, f);
        for (const QString& s : d.Satirlar)
            new QTreeWidgetItem(ust, {s});
    }
    fListe->expandAll();
    fMevcut->setText(ProgramVersiyonu());
    // One entry is not counted as outstanding: four entries give 3, one gives 0. An empty list
    // would give -1, which max raises to 0.
    fYapilmayan->setText(QString::number(std::max(0, l.Count() - 1)));
    fBaslat->setVisible(true);
    fBaslat->setEnabled(true);
}

void TYazilimGuncelleme_Sanal::GuncellemeyiBaslat() {
    // Disabled until the attempt has failed, so that a click handled meanwhile cannot start a
    // second download.
    fBaslat->setEnabled(false);
    fDurum->setText(QStringLiteral("Lütfen bekleyin bağlantı kuruluyor..."));
    if (SonDegisiklikListesi().Count() == 0) return;
    fBilgi->hide();
    fDurumGrubu->show();
    // The administrator route of the original system (a stored run-as password) is not offered:
    // the setup program asks for elevation itself.
    if (Guncelleyici.GuncellemeyiIndir()) {
        // Success closes the dialog, which ends the exec of a modal showing.
        accept();
        return;
    }
    // After a failure the status view stays open with the updater's own message, and the button
    // allows another try.
    fDurum->setText(Guncelleyici.Durum);
    fBaslat->setEnabled(true);
}

// A replaceable function object, so another way of showing the dialog can be assigned. It takes
// the dialog by reference, and the caller keeps ownership.
std::function<void(TYazilimGuncelleme_Sanal&)> YazilimGuncellemeModalGoster =
    [](TYazilimGuncelleme_Sanal& d) {
        // A failure leaves the list as far as it was read.
        try {
            VersiyonKontrolUnit::SonDegisiklikleriOku();
        } catch (const std::exception&) {
        }
        // Needed although the constructor has filled the list already: those rows date from before
        // the reading above. It runs after a failed reading too, so the dialog opens either way.
        d.GuncellemeListesiniDoldur();
        d.exec();
    };
