#include "modules/tools/screens/Form_YazilimGuncelleme.h"

#include "core/lib/DonusumlerSistem.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/tools/VersiyonBilgileri.h"
#include "ui/framework/FiltreBandi.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace VersiyonBilgileri;

std::function<bool()> GuncellemeInternetKontrolu = [] { return Donusumler::InternetVarMi(); };

QString IndirmeDurumMetni(int64_t Alinan, int64_t Toplam, int64_t GecenMs) {
    // Whole kilobytes in groups of three digits parted by blanks.
    const auto kb = [](int64_t Bayt) {
        QString r = QString::number(Bayt / 1024);
        for (int i = int(r.size()) - 3; i > 0; i -= 3)
            r.insert(i, u' ');
        return r + QStringLiteral(" Kb");
    };
    const double yuzde = Toplam > 0 ? 100.0 * double(Alinan) / double(Toplam) : 0.0;
    const double hiz = GecenMs > 0 ? (double(Alinan) / 1024.0) / (double(GecenMs) / 1000.0) : 0.0;
    const int64_t sn = GecenMs / 1000;
    return QStringLiteral("İndirilen: ") + kb(Alinan) + QStringLiteral(" / ") + kb(Toplam) +
           QStringLiteral("   %: ") + QString::asprintf("%3.0f", yuzde) + QStringLiteral("   Hız: ") +
           QString::asprintf("%6.2f", hiz) + QStringLiteral("Kbps") + QStringLiteral("  Geçen Süre: ") +
           QString::asprintf("%02d:%02d:%02d", int(sn / 3600), int(sn / 60 % 60), int(sn % 60));
}

bool TYazilimGuncelleme_Sanal::InternetErisimiVar() {
    if (!GuncellemeInternetKontrolu || GuncellemeInternetKontrolu()) return true;
    Kitaplik::EkranArayuzu().MesajPenceresi(
        Variant(QStringLiteral("İnternet bağlantısı kurulamıyor. Lütfen internet bağlantınızı kontrol edip, "
                               "antivirüs yazılımı ve güvenlik duvarlarınızın bu uygulamayı "
                               "kısıtlamadığına emin olunuz.")),
        QStringLiteral("İNTERNET ERİŞİMİ YOK"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
        nullptr);
    return false;
}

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
    ana->addWidget(fBilgi);
    fDurumGrubu = new QGroupBox(QStringLiteral("Güncelleme Durumu :"));
    auto* durum = new QVBoxLayout(fDurumGrubu);
    fIndirmeSatiri = new QWidget;
    auto* indirme = new QFormLayout(fIndirmeSatiri);
    indirme->setContentsMargins(0, 0, 0, 0);
    fIndirme = new QProgressBar;
    fIndirme->setObjectName(QStringLiteral("IndirmeDurumu"));
    fIndirme->setTextVisible(false);
    using T = TYazilimGuncelleme_Sanal;
    using MurvaExpress::fdYok;
    static constexpr MurvaExpress::TFiltreSatiri<T> kSatirlar[] = {
        {.Uye = &T::fMevcut, .Grup = u"Bilgi", .Baslik = u"Mevcut Versiyon :", .Degisince = fdYok},
        {.Uye = &T::fYapilmayan,
         .Grup = u"Bilgi",
         .Baslik = u"Yapılmayan Güncelleme Sayısı :",
         .Degisince = fdYok},
        {.Grup = u"İndirme",
         .Baslik = u"İndirme Durumu :",
         .Degisince = fdYok,
         .Oge = [](T& E) -> QWidget* { return E.fIndirme; }},
    };
    MurvaExpress::TFiltreBandi bant(this, ana);
    bant.GrupFormu(QStringLiteral("Bilgi"), bilgi);
    bant.GrupFormu(QStringLiteral("İndirme"), indirme);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kSatirlar), this);
    durum->addWidget(fIndirmeSatiri);
    fDurum = new QLabel(QStringLiteral("Lütfen bekleyin bağlantı kuruluyor..."));
    fDurum->setWordWrap(true);
    durum->addWidget(fDurum);
    ana->addWidget(fDurumGrubu);
    auto* secenek = new QGroupBox(QStringLiteral("Güncelleme Seçenekleri"));
    auto* s = new QVBoxLayout(secenek);
    fYonetici =
        new QCheckBox(QStringLiteral("Yönetici olarak güncelle (Standart hesap sahibi kullanıcılar için)"));
    // Running the setup under another account with a stored password is a Windows matter; here the
    // setup program asks for the rights it needs itself.
    fYonetici->setEnabled(false);
    fYonetici->setToolTip(QStringLiteral("Kurulum programı gereken yetkiyi kendisi ister."));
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
    connect(kapat, &QPushButton::clicked, this, [this] { Kapat(); });
    Guncelleyici.Ilerleme = [this](int64_t Alinan, int64_t Toplam) { IlerlemeGoster(Alinan, Toplam); };
    GuncellemeListesiniDoldur();
}

void TYazilimGuncelleme_Sanal::GuncellemeListesiniDoldur() {
    fDurumGrubu->hide();
    fBilgi->show();
    fListe->clear();
    const QList<TSurumNotu> l = VersiyonBilgileri::SonDegisiklikler();
    for (const TSurumNotu& d : l) {
        auto* ust =
            new QTreeWidgetItem(fListe, {d.Versiyon + QStringLiteral(" - (") +
                                         d.Tarih.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(')')});
        QFont f = ust->font(0);
        f.setBold(true);
        ust->setFont(0, f);
        for (const QString& s : d.Satirlar)
            new QTreeWidgetItem(ust, {s});
    }
    fListe->expandAll();
    fMevcut->setText(ProgramVersiyonu());
    fYapilmayan->setText(QString::number(std::max(0, int(l.size()) - 1)));
    fBaslat->setVisible(true);
    fBaslat->setEnabled(true);
}

void TYazilimGuncelleme_Sanal::GuncellemeyiBaslat() {
    fBaslat->setEnabled(false);
    fDurum->setText(QStringLiteral("Lütfen bekleyin bağlantı kuruluyor..."));
    if (VersiyonBilgileri::SonDegisiklikler().isEmpty()) return;
    fBilgi->hide();
    fDurumGrubu->show();
    fIndirmeSatiri->show();
    fIndirme->setRange(0, 0);
    fIndirme->setValue(0);
    fSure.start();
    fSonGosterim = -1;
    if (Guncelleyici.GuncellemeyiIndir()) {
        hide();
        if (ProgramiSonlandir) ProgramiSonlandir();
        return;
    }
    fIndirmeSatiri->hide();
    fDurum->setText(Guncelleyici.Durum);
    fBaslat->setEnabled(true);
    if (Guncelleyici.DosyaDurumu != 0 && Guncelleyici.DosyaDurumu != 200 && !Guncelleyici.Iptal)
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(QStringLiteral("Güncelleme işlemi tamamlanamadı.")),
                                                QStringLiteral("HATA"), Kitaplik::mrDikkat1,
                                                {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
}

void TYazilimGuncelleme_Sanal::IlerlemeGoster(int64_t Alinan, int64_t Toplam) {
    // A few times a second is enough for the eye; the events keep the window and "&Kapat" alive.
    const int64_t gecen = fSure.isValid() ? fSure.elapsed() : 0;
    if (fSonGosterim >= 0 && gecen - fSonGosterim < 200 && (Toplam <= 0 || Alinan < Toplam)) return;
    fSonGosterim = gecen;
    if (Toplam > 0) {
        // Kilobytes keep the bar's range inside an int.
        fIndirme->setRange(0, int(std::max<int64_t>(1, Toplam / 1024)));
        fIndirme->setValue(int(Alinan / 1024));
    }
    fDurum->setText(IndirmeDurumMetni(Alinan, Toplam, gecen));
    QCoreApplication::processEvents();
}

void TYazilimGuncelleme_Sanal::Kapat() {
    Guncelleyici.Iptal = true;
    if (!isWindow() && UygulamaMenusunuKapat)
        UygulamaMenusunuKapat();
    else
        reject();
}

std::function<void(TYazilimGuncelleme_Sanal&)> YazilimGuncellemeModalGoster =
    [](TYazilimGuncelleme_Sanal& d) {
        // A failure leaves the list as far as it was read.
        try {
            VersiyonBilgileri::SonDegisiklikleriOku();
        } catch (const std::exception&) {
        }
        d.GuncellemeListesiniDoldur();
        d.exec();
    };
