#include "app/admin/Form_Yonetim.h"

#include "app/admin/Form_KullaniciEkle.h"
#include "app/admin/Form_YeniFirmaEkle.h"
#include "app/admin/Form_YetkiEkle.h"
#include "app/admin/Form_YetkiGurubuEkle.h"
#include "app/admin/YonetimEkranOrtak.h"
#include "app/start/Yedekleme.h"
#include "platform/ui/TurkishText.h"
#include "ui/framework/FiltreBandi.h"

#include <QApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace YonetimEkranOrtak;
using MurvaExpress::fbBosEtiket;
using MurvaExpress::fbYanina;
using MurvaExpress::fdYok;
using MurvaExpress::HazirAlan;
using MurvaExpress::TFiltreBandi;
using MurvaExpress::TFiltreSatiri;
using MurvaExpress::UyeAlani;
using namespace Kitaplik;

QString GeriYuklemeSatiriCevir(const QString& Satir) {
    enum Tur { Sabit, Kelime, Sayi };
    static const struct {
        const char* Ifade;
        Tur T;
        const char* Metin;
    } tablo[] = {
        {"restoring domains", Sabit, "Alan değişkenleri yazılıyor"},
        {"restoring domain ", Kelime, " alan değişkeni yazılıyor"},
        {"restoring shadow files", Sabit, "Gölge dosyalar yazılıyor"},
        {"restoring character sets", Sabit, "Karakter setleri yazılıyor"},
        {"restoring collations", Sabit, "Karşılaştırma bilgileri yazılıyor"},
        {"restoring functions", Sabit, "Fonksiyonlar yazılıyor"},
        {"restoring tables", Sabit, "Tablolar yazılıyor"},
        {"restoring table constraints", Sabit, "Tablo kısıtlamaları yazılıyor"},
        {"restoring table ", Kelime, " tablosu yazılıyor"},
        {"restoring column ", Kelime, " alanı yazılıyor"},
        {"restoring types", Sabit, "Veri tipleri yazılıyor"},
        {"restoring filters", Sabit, "Filtreler yazılıyor"},
        {"restoring id generators", Sabit, "Kimlik jenaratörleri yazılıyor"},
        {"restoring generator ", Kelime, " jenaratörü yazılıyor"},
        {"restoring stored procedures", Sabit, "Gömülü prosedürler yazılıyor"},
        {"restoring exceptions", Sabit, "İstisnalar yazılıyor"},
        {"restoring index ", Kelime, " indeksi yazılıyor"},
        {"restoring data for table ", Kelime, " tablosuna veriler yazılıyor"},
        {"restoring triggers", Sabit, "Tetikleyiciler yazılıyor"},
        {"restoring trigger messages", Sabit, "Tetikleyici mesajları yazılıyor"},
        {"restoring trigger ", Kelime, " tetikleyicisi yazılıyor"},
        {"restoring privilege for user ", Kelime, " kullanıcısı ayrıcalıkları yazılıyor"},
        {"restoring constraint ", Kelime, " kısıtlaması yazılıyor"},
        {"restoring referential constraints", Sabit, "Başvuru kısıtlamaları yazılıyor"},
        {"restoring check constraints", Sabit, "Kısıtlamaların sağlaması yazılıyor"},
        {"restoring sql roles", Sabit, "SQL rolleri yazılıyor"},
        {"restoring names mapping", Sabit, "İsim haritası yazılıyor"},
        {"records written", Sayi, " adet kayıt yazıldı"},
        {"finishing. ", Kelime, " bayt boyutunda yedek dosya oluşturuldu."},
    };
    auto ascii = [](QString s, bool buyuk) {
        for (QChar& c : s) {
            if (!buyuk && c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
            if (buyuk && c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
        }
        return s;
    };
    const QString satir = ascii(Satir, false);
    for (const auto& t : tablo) {
        const QString ifade = QString::fromLatin1(t.Ifade);
        const qsizetype yer = satir.indexOf(ifade);
        if (yer < 0) continue;
        const QString metin = QString::fromUtf8(t.Metin);
        if (t.T == Sabit) return metin;
        if (t.T == Kelime) {
            const qsizetype bas = yer + ifade.size();
            qsizetype son = satir.indexOf(u' ', bas);
            if (son < 0) son = satir.size();
            return ascii(satir.mid(bas, son - bas), true) + metin;
        }
        const qsizetype bosluk = satir.lastIndexOf(u' ', yer - 1);
        const QString once = bosluk < 0 ? QString() : satir.left(bosluk);
        qsizetype i = once.size();
        while (i > 0 && once.at(i - 1).isDigit())
            --i;
        return (i < once.size() ? once.mid(i) : once) + metin;
    }
    return satir;
}

namespace {

QPushButton* Dugme(const QString& metin, QWidget* sahip, QLayout* yer) {
    auto* b = new QPushButton(metin, sahip);
    yer->addWidget(b);
    return b;
}

QLineEdit* ParolaAlani(QWidget* sahip) {
    auto* e = new QLineEdit(sahip);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

// The declared lines of one of the panel's forms.
template <size_t N>
void SatirlariKur(TYonetim* Panel, QFormLayout* Form, const TFiltreSatiri<TYonetim> (&Satirlar)[N]) {
    TFiltreBandi bant(Panel, Form);
    bant.GrupFormu(QString::fromUtf16(Satirlar[0].Grup), Form);
    bant.Kur(std::span<const TFiltreSatiri<TYonetim>>(Satirlar), Panel);
}

// A file picked into Alan (the one it holds shown first).
void DosyaSor(QWidget* Sahip, QLineEdit* Alan, const QString& Suzgec) {
    const QString s = QFileDialog::getOpenFileName(Sahip, QString(), Alan->text(), Suzgec);
    if (!s.isEmpty()) Alan->setText(s);
}

} // namespace

TYonetim::TYonetim(fb::Database& Yonetim, const YonetimIslemleri::TFirmaYiliOrtami& Ortam, QWidget* parent)
    : QDialog(parent), fYonetim(Yonetim), fOrtam(Ortam) {
    setObjectName(QStringLiteral("TYonetim"));
    using T = TYonetim;
    setWindowTitle(QStringLiteral("YÖNETİM PANELİ - Belvoran Kavlor 3"));
    resize(820, 560);
    auto* dikey = new QVBoxLayout(this);
    pcSayfalar = new QStackedWidget(this);
    dikey->addWidget(pcSayfalar);

    QPushButton* giris = nullptr;
    QPushButton* kaydet = nullptr;
    // Gate page.
    tsOturumAc = new QWidget(this);
    tsOturumAc->setObjectName(QStringLiteral("tsOturumAc"));
    {
        auto* l = new QVBoxLayout(tsOturumAc);
        l->addStretch();
        auto* baslik = new QLabel(QStringLiteral("OTURUM AÇ"), tsOturumAc);
        baslik->setAlignment(Qt::AlignCenter);
        l->addWidget(baslik);
        auto* form = new QFormLayout;
        aParola = ParolaAlani(tsOturumAc);
        static constexpr TFiltreSatiri<T> kOturum[] = {HazirAlan<T>(u"Oturum", u"&Parola :", &T::aParola)};
        SatirlariKur(this, form, kOturum);
        l->addLayout(form);
        auto* dugmeler = new QHBoxLayout;
        dugmeler->addStretch();
        giris = Dugme(QStringLiteral("&Giriş"), tsOturumAc, dugmeler);
        QPushButton* vazgec = Dugme(QStringLiteral("&İptal"), tsOturumAc, dugmeler);
        connect(giris, &QPushButton::clicked, this, &TYonetim::BitBtn1Click);
        connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
        l->addLayout(dugmeler);
        l->addStretch();
    }
    pcSayfalar->addWidget(tsOturumAc);

    // First start: the administrator password is set before anything else.
    tsIlkParola = new QWidget(this);
    tsIlkParola->setObjectName(QStringLiteral("tsIlkParola"));
    {
        auto* l = new QVBoxLayout(tsIlkParola);
        l->addStretch();
        auto* bilgi =
            new QLabel(QStringLiteral("Yönetici parolası henüz belirlenmemiş. Yönetim paneline girmeden önce "
                                      "lütfen yeni bir yönetici parolası belirleyiniz."),
                       tsIlkParola);
        bilgi->setWordWrap(true);
        l->addWidget(bilgi);
        auto* form = new QFormLayout;
        aIlkParola = ParolaAlani(tsIlkParola);
        aIlkParolaTekrar = ParolaAlani(tsIlkParola);
        static constexpr TFiltreSatiri<T> kIlkParola[] = {
            HazirAlan<T>(u"İlk Parola", u"Yeni Parola :", &T::aIlkParola),
            HazirAlan<T>(u"İlk Parola", u"Yeni Parola (Tekrar) :", &T::aIlkParolaTekrar),
        };
        SatirlariKur(this, form, kIlkParola);
        l->addLayout(form);
        auto* dugmeler = new QHBoxLayout;
        dugmeler->addStretch();
        kaydet = Dugme(QStringLiteral("&Kaydet"), tsIlkParola, dugmeler);
        QPushButton* vazgec = Dugme(QStringLiteral("&İptal"), tsIlkParola, dugmeler);
        connect(kaydet, &QPushButton::clicked, this, &TYonetim::IlkParolaKaydet);
        connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
        l->addLayout(dugmeler);
        l->addStretch();
    }
    pcSayfalar->addWidget(tsIlkParola);
    // One dialog, one default button: the showing page's own, so that Enter in the gate's password
    // field logs in and Enter on the first-password page saves.
    const auto varsayilanDugme = [this, giris, kaydet] {
        giris->setDefault(pcSayfalar->currentWidget() == tsOturumAc);
        kaydet->setDefault(pcSayfalar->currentWidget() == tsIlkParola);
    };
    connect(pcSayfalar, &QStackedWidget::currentChanged, this, varsayilanDugme);
    varsayilanDugme();

    // Definitions page.
    tsGiris = new QWidget(this);
    tsGiris->setObjectName(QStringLiteral("tsGiris"));
    auto* girisDuzen = new QVBoxLayout(tsGiris);
    pcTanimlar = new QTabWidget(tsGiris);
    girisDuzen->addWidget(pcTanimlar);
    pcSayfalar->addWidget(tsGiris);

    auto sekme = [this](QWidget*& w, const char* ad, const QString& baslik) {
        w = new QWidget(pcTanimlar);
        w->setObjectName(QString::fromLatin1(ad));
        pcTanimlar->addTab(w, baslik);
        return w;
    };
    auto ekleDuzeltSil = [this](QBoxLayout* l, QWidget* sahip, void (TYonetim::*ekle)(),
                                void (TYonetim::*duzelt)(), void (TYonetim::*sil)()) {
        auto* d = new QHBoxLayout;
        connect(Dugme(QStringLiteral("Ekle"), sahip, d), &QPushButton::clicked, this, ekle);
        connect(Dugme(QStringLiteral("Düzelt"), sahip, d), &QPushButton::clicked, this, duzelt);
        connect(Dugme(QStringLiteral("Sil"), sahip, d), &QPushButton::clicked, this, sil);
        d->addStretch();
        l->addLayout(d);
    };

    {
        auto* l = new QVBoxLayout(sekme(tabKullanicilar, "tabKullanicilar", QStringLiteral("&Kullanıcılar")));
        grKullanicilar = new QTableWidget(0, 3, tabKullanicilar);
        grKullanicilar->setObjectName(QStringLiteral("grKullanicilar"));
        grKullanicilar->setHorizontalHeaderLabels({QStringLiteral("Kullanıcı Kodu"),
                                                   QStringLiteral("Kullanıcı Adı"),
                                                   QStringLiteral("Default Entegre")});
        grKullanicilar->setSelectionBehavior(QAbstractItemView::SelectRows);
        grKullanicilar->setSelectionMode(QAbstractItemView::SingleSelection);
        grKullanicilar->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grKullanicilar->horizontalHeader()->setStretchLastSection(true);
        grKullanicilar->verticalHeader()->hide();
        grKullanicilar->verticalHeader()->setDefaultSectionSize(grKullanicilar->fontMetrics().height() + 6);
        connect(grKullanicilar, &QTableWidget::cellDoubleClicked, this, &TYonetim::DuzeltKullaniciBasildi);
        l->addWidget(grKullanicilar);
        ekleDuzeltSil(l, tabKullanicilar, &TYonetim::EkleKullaniciBasildi, &TYonetim::DuzeltKullaniciBasildi,
                      &TYonetim::silKullaniciBasildi);
    }
    {
        auto* l = new QVBoxLayout(sekme(tabFirmalar, "tabFirmalar", QStringLiteral("&Firmalar")));
        grListe = new QTreeWidget(tabFirmalar);
        grListe->setObjectName(QStringLiteral("grListe"));
        grListe->setItemDelegate(new TurkishText::Delegate(grListe));
        grListe->setHeaderLabels({QStringLiteral("Yıl"), QStringLiteral("Kodu"), QStringLiteral("Ünvanı")});
        connect(grListe, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) {
            if (i->parent()) DuzeltFirmaBasildi();
        });
        l->addWidget(grListe);
        ekleDuzeltSil(l, tabFirmalar, &TYonetim::EkleFirmaBasildi, &TYonetim::DuzeltFirmaBasildi,
                      &TYonetim::SilFirmaBasildi);
    }
    {
        auto* yatay =
            new QHBoxLayout(sekme(TabYetkilendirme, "TabYetkilendirme", QStringLiteral("&Yetki Tanımları")));
        auto* sol = new QVBoxLayout;
        sol->addWidget(new QLabel(QStringLiteral("Yetki Grupları"), TabYetkilendirme));
        grYetkiGruplari = new QListWidget(TabYetkilendirme);
        grYetkiGruplari->setObjectName(QStringLiteral("grYetkiGruplari"));
        grYetkiGruplari->setItemDelegate(new TurkishText::Delegate(grYetkiGruplari));
        connect(grYetkiGruplari, &QListWidget::itemDoubleClicked, this, &TYonetim::DuzeltYetkiGrupBasildi);
        sol->addWidget(grYetkiGruplari);
        ekleDuzeltSil(sol, TabYetkilendirme, &TYonetim::EkleYetkiGrupBasildi,
                      &TYonetim::DuzeltYetkiGrupBasildi, &TYonetim::SilYetkiGrupBasildi);
        auto* sag = new QVBoxLayout;
        grYetkiListe = new QTreeWidget(TabYetkilendirme);
        grYetkiListe->setObjectName(QStringLiteral("grYetkiListe"));
        grYetkiListe->setItemDelegate(new TurkishText::Delegate(grYetkiListe));
        grYetkiListe->setHeaderLabels({QStringLiteral("Kullanıcı / Yetki Grubu / Firma")});
        connect(grYetkiListe, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) {
            if (i->data(0, Qt::UserRole).isValid()) DuzeltYetkiBasildi();
        });
        sag->addWidget(grYetkiListe);
        ekleDuzeltSil(sag, TabYetkilendirme, &TYonetim::EkleYetkiBasildi, &TYonetim::DuzeltYetkiBasildi,
                      &TYonetim::SilYetkiBasildi);
        yatay->addLayout(sol, 1);
        yatay->addLayout(sag, 2);
    }
    // Entering a tab of lists puts the keyboard on its first list, where F1, F6 and F3 act.
    connect(pcTanimlar, &QTabWidget::currentChanged, this, [this] {
        QWidget* s = pcTanimlar->currentWidget();
        QWidget* liste = s == tabKullanicilar    ? static_cast<QWidget*>(grKullanicilar)
                         : s == tabFirmalar      ? static_cast<QWidget*>(grListe)
                         : s == TabYetkilendirme ? static_cast<QWidget*>(grYetkiGruplari)
                                                 : nullptr;
        if (liste) liste->setFocus();
    });
    {
        auto* l = new QVBoxLayout(sekme(tabGuvenlik, "tabGuvenlik", QStringLiteral("&Güvenlik")));
        auto* grup = new QGroupBox(QStringLiteral(" YÖNETİCİ PAROLASINI DEĞİŞTİR "), tabGuvenlik);
        auto* form = new QFormLayout(grup);
        aYeniParola = ParolaAlani(grup);
        aYeniParolaTekrar = ParolaAlani(grup);
        static constexpr const char16_t* G = u"Parola";
        static constexpr TFiltreSatiri<T> kParola[] = {
            HazirAlan<T>(G, u"Yeni Parola :", &T::aYeniParola),
            HazirAlan<T>(G, u"Yeni Parola (Tekrar) :", &T::aYeniParolaTekrar),
            {.Grup = G,
             .Baslik = u"Değiş&tir",
             .Bayraklar = fbBosEtiket,
             .Degisince = fdYok,
             .Tiklaninca = [](T& E) { E.cxButton1Click(); }},
        };
        SatirlariKur(this, form, kParola);
        l->addWidget(grup);
        l->addStretch();
    }
    {
        auto* l = new QVBoxLayout(
            sekme(tabGeriYukleme, "tabGeriYukleme", QStringLiteral("Ye&dekten Geri Yükleme")));
        // Each file's editor with its browse button beside it, made in that order on the page.
        auto* form = new QFormLayout;
        l->addLayout(form);
        static constexpr const char16_t* G = u"Geri Yükleme";
        static constexpr TFiltreSatiri<T> kDosyalar[] = {
            UyeAlani<T>(G, u"Yedek dosyayı seçiniz", &T::aYedekDosya),
            {.Grup = G,
             .Baslik = u"...",
             .Bayraklar = fbYanina,
             .Degisince = fdYok,
             .Tiklaninca = [](T& E) { DosyaSor(&E, E.aYedekDosya, QStringLiteral("Yedek (*.FBK)")); }},
            UyeAlani<T>(G, u"Yüklemenin Yapılacağı Konum", &T::aVeritabani),
            {.Grup = G,
             .Baslik = u"...",
             .Bayraklar = fbYanina,
             .Degisince = fdYok,
             .Tiklaninca = [](T& E) { DosyaSor(&E, E.aVeritabani, QStringLiteral("Veritabanı (*.FDB)")); }},
        };
        SatirlariKur(this, form, kDosyalar);
        auto* d = new QHBoxLayout;
        connect(Dugme(QStringLiteral("Başlat"), tabGeriYukleme, d), &QPushButton::clicked, this,
                &TYonetim::mdGeriYukleBaslatBasildi);
        d->addStretch();
        l->addLayout(d);
        l->addWidget(new QLabel(QStringLiteral("İşlem Durumu"), tabGeriYukleme));
        mmIslemDurumu = new QPlainTextEdit(tabGeriYukleme);
        mmIslemDurumu->setReadOnly(true);
        mmIslemDurumu->setLineWrapMode(QPlainTextEdit::NoWrap);
        l->addWidget(mmIslemDurumu, 1);
    }

    KullaniciEkle = new TKullaniciEkle(this);
    YeniFirmaEkle = new TYeniFirmaEkle(this);
    YetkiEkle = new TYetkiEkle(this);
    YetkiGurubuEkle = new TYetkiGurubuEkle(this);
}

void TYonetim::Hata(const std::exception& e) {
    Mesaj(QString::fromUtf8(e.what()), QStringLiteral("HATA"), mrHata);
}

int TYonetim::Goster() {
    pcTanimlar->setCurrentWidget(tabKullanicilar);
    aParola->clear();
    try {
        pcSayfalar->setCurrentWidget(YonetimIslemleri::YoneticiSatiriVar(fYonetim) ? tsOturumAc
                                                                                   : tsIlkParola);
        Yenile();
    } catch (const std::exception& e) {
        Hata(e);
        return QDialog::Rejected;
    }
    (pcSayfalar->currentWidget() == tsOturumAc ? aParola : aIlkParola)->setFocus();
    return exec();
}

void TYonetim::Yenile() {
    fKullanicilar = YonetimIslemleri::Kullanicilar(fYonetim);
    fFirmalar = YonetimIslemleri::FirmaYillari(fYonetim);
    fGruplar = YonetimIslemleri::YetkiGruplari(fYonetim);
    fAtamalar = YonetimIslemleri::YetkiAtamalari(fYonetim);

    grKullanicilar->setRowCount(int(fKullanicilar.size()));
    for (int i = 0; i < fKullanicilar.size(); ++i) {
        const auto& k = fKullanicilar[i];
        const QString degerler[] = {k.Kod, k.AdiSoyadi, k.Entegre};
        for (int s = 0; s < 3; ++s)
            grKullanicilar->setItem(i, s, new QTableWidgetItem(degerler[s]));
    }

    grListe->clear();
    QMap<int, QTreeWidgetItem*> yillar;
    for (int i = 0; i < fFirmalar.size(); ++i) {
        const auto& f = fFirmalar[i];
        QTreeWidgetItem*& yil = yillar[f.Yil];
        if (!yil) yil = new QTreeWidgetItem(grListe, {QString::number(f.Yil)});
        auto* satir = new QTreeWidgetItem(yil, {QString::number(f.Yil), f.FirmaKodu, f.Unvani});
        satir->setData(0, Qt::UserRole, i);
    }
    grListe->expandAll();

    grYetkiGruplari->clear();
    for (int i = 0; i < fGruplar.size(); ++i) {
        auto* g = new QListWidgetItem(fGruplar[i].Adi, grYetkiGruplari);
        g->setData(Qt::UserRole, i);
    }

    QMap<QString, QString> adlar, unvanlar, gruplar;
    for (const auto& k : fKullanicilar)
        adlar.insert(k.Kod, k.AdiSoyadi);
    for (const auto& f : fFirmalar)
        if (!unvanlar.contains(f.FirmaKodu)) unvanlar.insert(f.FirmaKodu, f.Unvani);
    for (const auto& g : fGruplar)
        gruplar.insert(QString::number(g.ID), g.Adi);
    grYetkiListe->clear();
    QMap<QString, QTreeWidgetItem*> kullaniciDugumleri, grupDugumleri;
    for (int i = 0; i < fAtamalar.size(); ++i) {
        const auto& a = fAtamalar[i];
        QTreeWidgetItem*& k = kullaniciDugumleri[a.KullaniciKodu];
        if (!k) k = new QTreeWidgetItem(grYetkiListe, {adlar.value(a.KullaniciKodu, a.KullaniciKodu)});
        QTreeWidgetItem*& g = grupDugumleri[a.KullaniciKodu + u'\x1f' + QString::number(a.YetkiID)];
        if (!g)
            g = new QTreeWidgetItem(k,
                                    {gruplar.value(QString::number(a.YetkiID), QString::number(a.YetkiID))});
        auto* f = new QTreeWidgetItem(g, {unvanlar.value(a.FirmaKodu, a.FirmaKodu)});
        f->setData(0, Qt::UserRole, i);
    }
    for (QTreeWidgetItemIterator it(grYetkiListe); *it; ++it)
        (*it)->sortChildren(0, Qt::AscendingOrder);
    grYetkiListe->expandAll();
}

void TYonetim::BitBtn1Click() {
    bool gecerli = false;
    try {
        gecerli = YonetimIslemleri::YoneticiParolaDogrula(fYonetim, aParola->text());
    } catch (const std::exception& e) {
        Hata(e);
    }
    aParola->clear();
    if (!gecerli) {
        Mesaj(QStringLiteral(
                  "Yönetici parolanız geçerli olmadığından, bu bölüme giriş izniniz bulunmamaktadır."),
              QStringLiteral("YETKİSİZ GİRİŞ"), mrDikkat1);
        aParola->setFocus(); // the gate stays for another try
        return;
    }
    pcSayfalar->setCurrentWidget(tsGiris);
}

void TYonetim::IlkParolaKaydet() {
    if (aIlkParola->text() != aIlkParolaTekrar->text()) {
        Mesaj(QStringLiteral(
                  "Yeni parolanız ile parola tekrarınız uyumlu değil. Lütfen parolanızı kontrol ediniz."),
              QStringLiteral("DİKKAT"), mrProblem);
        return;
    }
    if (aIlkParola->text().isEmpty()) {
        Mesaj(QStringLiteral("Yönetici parolası boş bırakılamaz."), QStringLiteral("DİKKAT"), mrProblem);
        return;
    }
    try {
        YonetimIslemleri::YoneticiParolasiDegistir(fYonetim, aIlkParola->text());
    } catch (const std::exception& e) {
        Hata(e);
        return;
    }
    aIlkParola->clear();
    aIlkParolaTekrar->clear();
    pcSayfalar->setCurrentWidget(tsGiris);
}

void TYonetim::cxButton1Click() {
    if (aYeniParola->text() != aYeniParolaTekrar->text()) {
        Mesaj(QStringLiteral(
                  "Yeni parolanız ile parola tekrarınız uyumlu değil. Lütfen parolanızı kontrol ediniz."),
              QStringLiteral("DİKKAT"), mrProblem);
        return;
    }
    if (aYeniParola->text().isEmpty() &&
        !EvetMi(QStringLiteral("Boş parola kullanmak istediğinize emin misiniz ?"), QStringLiteral("DİKKAT"),
                mrSoru))
        return;
    try {
        YonetimIslemleri::YoneticiParolasiDegistir(fYonetim, aYeniParola->text());
    } catch (const std::exception& e) {
        Hata(e);
        return;
    }
    aYeniParola->clear();
    aYeniParolaTekrar->clear();
}

int TYonetim::SeciliKullanici() const {
    const int r = grKullanicilar->currentRow();
    return r >= 0 && r < fKullanicilar.size() ? r : -1;
}

const YonetimIslemleri::TFirmaYili* TYonetim::SeciliFirma() const {
    const QTreeWidgetItem* i = grListe->currentItem();
    if (!i || !i->data(0, Qt::UserRole).isValid()) return nullptr;
    return &fFirmalar[i->data(0, Qt::UserRole).toInt()];
}

const YonetimIslemleri::TYetkiGrubu* TYonetim::SeciliGrup() const {
    const QListWidgetItem* i = grYetkiGruplari->currentItem();
    return i ? &fGruplar[i->data(Qt::UserRole).toInt()] : nullptr;
}

const YonetimIslemleri::TYetkiAtamasi* TYonetim::SeciliAtama() const {
    const QTreeWidgetItem* i = grYetkiListe->currentItem();
    if (!i || !i->data(0, Qt::UserRole).isValid()) return nullptr;
    return &fAtamalar[i->data(0, Qt::UserRole).toInt()];
}

void TYonetim::EkleKullaniciBasildi() {
    if (KullaniciEkle->Calistir(fYonetim, true)) Yenile();
}

void TYonetim::DuzeltKullaniciBasildi() {
    const int r = SeciliKullanici();
    if (r < 0) return;
    const YonetimIslemleri::TKullanici k = fKullanicilar[r];
    if (KullaniciEkle->Calistir(fYonetim, false, &k)) Yenile();
}

void TYonetim::silKullaniciBasildi() {
    const int r = SeciliKullanici();
    if (r < 0) return;
    const YonetimIslemleri::TKullanici k = fKullanicilar[r];
    if (!EvetMi(k.AdiSoyadi + QStringLiteral(" Kullanıcı Silinecektir Onaylıyormusunuz"),
                QStringLiteral("Dikkat !"), mrDikkat1))
        return;
    try {
        YonetimIslemleri::KullaniciSil(fYonetim, k.Kod);
        Yenile();
    } catch (const std::exception& e) {
        Hata(e);
    }
}

void TYonetim::EkleFirmaBasildi() {
    if (YeniFirmaEkle->Calistir(fYonetim, fOrtam, true)) Yenile();
}

void TYonetim::DuzeltFirmaBasildi() {
    const YonetimIslemleri::TFirmaYili* f = SeciliFirma();
    if (!f) return;
    const YonetimIslemleri::TFirmaYili kopya = *f;
    if (YeniFirmaEkle->Calistir(fYonetim, fOrtam, false, &kopya)) Yenile();
}

void TYonetim::SilFirmaBasildi() {
    const YonetimIslemleri::TFirmaYili* f = SeciliFirma();
    if (!f) return;
    const int id = f->ID;
    if (!EvetMi(f->Unvani + QStringLiteral(" Firmaya ait tüm kayıtlar Silinecektir Onaylıyor musunuz ?"),
                QStringLiteral("DİKKAT !"), mrDikkat1))
        return;
    // The second question asks whether to cancel: only "Hayır" deletes.
    if (Mesaj(QStringLiteral(
                  "Firma kalıcı olarak siliniyor, bu işlemin geri dönüşü yoktur !\nSilme işlemini iptal "
                  "etmek ister misiniz ?"),
              QStringLiteral("FİRMA SİLİNİYOR...!"), mrTehlike, {dgEvet, dgHayir}, dgEvet) != dgHayir)
        return;
    try {
        YonetimIslemleri::FirmaYiliSil(fYonetim, id);
        Yenile();
    } catch (const std::exception& e) {
        Hata(e);
    }
}

void TYonetim::EkleYetkiGrupBasildi() {
    if (YetkiGurubuEkle->Execute(fYonetim, true)) Yenile();
}

void TYonetim::DuzeltYetkiGrupBasildi() {
    const YonetimIslemleri::TYetkiGrubu* g = SeciliGrup();
    if (!g) return;
    const YonetimIslemleri::TYetkiGrubu kopya = *g;
    if (YetkiGurubuEkle->Execute(fYonetim, false, kopya.ID, kopya.Adi)) Yenile();
}

void TYonetim::SilYetkiGrupBasildi() {
    const YonetimIslemleri::TYetkiGrubu* g = SeciliGrup();
    if (!g) return;
    const int id = g->ID;
    if (!EvetMi(QStringLiteral("Seçtiğiniz yetki gurubu silinecektir ? Devam etmek istiyor musunuz"),
                QStringLiteral("DİKKAT !"), mrDikkat1))
        return;
    try {
        YonetimIslemleri::YetkiGrubuSil(fYonetim, id);
        Yenile();
    } catch (const std::exception& e) {
        Hata(e);
    }
}

void TYonetim::EkleYetkiBasildi() {
    if (YetkiEkle->Execute(fYonetim, true)) Yenile();
}

void TYonetim::DuzeltYetkiBasildi() {
    const YonetimIslemleri::TYetkiAtamasi* a = SeciliAtama();
    if (!a) return;
    const YonetimIslemleri::TYetkiAtamasi kopya = *a;
    if (YetkiEkle->Execute(fYonetim, false, &kopya)) Yenile();
}

void TYonetim::SilYetkiBasildi() {
    const YonetimIslemleri::TYetkiAtamasi* a = SeciliAtama();
    if (!a) return;
    const int id = a->ID;
    if (!EvetMi(QStringLiteral("Seçtiğiniz yetki tanımı silinecektir ? Devam etmek istiyor musunuz"),
                QStringLiteral("DİKKAT !"), mrDikkat1))
        return;
    try {
        YonetimIslemleri::YetkiAtamasiSil(fYonetim, id);
        Yenile();
    } catch (const std::exception& e) {
        Hata(e);
    }
}

void TYonetim::mdGeriYukleBaslatBasildi() {
    if (aYedekDosya->text().isEmpty()) {
        Mesaj(QStringLiteral("Yüklenecek Yedek Dosyayı Seçiniz..."), QStringLiteral("GERİ YÜKLEME"),
              mrTamam1);
        aYedekDosya->setFocus();
        return;
    }
    if (aVeritabani->text().isEmpty()) {
        Mesaj(QStringLiteral("Yedekle Değiştirilecek Veritabanı Dosyasını Seçiniz..."),
              QStringLiteral("GERİ YÜKLEME"), mrTamam1);
        aVeritabani->setFocus();
        return;
    }
    Yedekleme::TGeriYuklemeIsi is;
    // A backup of an earlier version has no record of what it holds: the user decides.
    if (!Yedekleme::YedekOzetiVar(aYedekDosya->text())) {
        if (!EvetMi(QStringLiteral("Bu yedeğin özeti bulunamadı (önceki bir sürümle alınmış ya da özeti "
                                   "olmadan taşınmış olabilir); geri yüklenen veritabanının yedekle aynı "
                                   "olduğu denetlenemez.\rYine de geri yüklemek istiyor musunuz ?"),
                    QStringLiteral("GERİ YÜKLEME"), mrDikkat1))
            return;
        is.OzetsizGeriYukle = true;
    }
    EkranArayuzu().KumSaati(true, QStringLiteral("Geri yükleniyor"), false);
    mmIslemDurumu->clear();
    is.Sunucu = GeriYuklemeSunucusu;
    is.YedekDosyasi = aYedekDosya->text();
    is.Veritabani = aVeritabani->text();
    is.Kullanici = fOrtam.SunucuKullanici;
    is.Parola = fOrtam.SunucuSifresi;
    QString hata;
    const bool tamam = Yedekleme::GeriYukle(
        is,
        [this](const QString& satir) {
            mmIslemDurumu->appendPlainText(GeriYuklemeSatiriCevir(satir));
            mmIslemDurumu->repaint();
        },
        &hata);
    EkranArayuzu().KumSaati(false, QString(), false);
    if (!tamam) {
        // The old database is as it was: say why nothing changed.
        const QString metin = QStringLiteral("Geri yükleme yapılamadı; veritabanı değiştirilmedi.\n") + hata;
        mmIslemDurumu->appendPlainText(metin);
        Mesaj(metin, QStringLiteral("GERİ YÜKLEME"), mrTehlike);
    }
}

void TYonetim::keyPressEvent(QKeyEvent* e) {
    const int tus = e->key();
    if (pcSayfalar->currentWidget() != tsGiris ||
        (tus != Qt::Key_F1 && tus != Qt::Key_F6 && tus != Qt::Key_F3)) {
        QDialog::keyPressEvent(e);
        return;
    }
    const int hangi = tus == Qt::Key_F1 ? 0 : tus == Qt::Key_F6 ? 1 : 2;
    using Komut = void (TYonetim::*)();
    QWidget* sekme = pcTanimlar->currentWidget();
    if (sekme == tabKullanicilar) {
        const Komut k[] = {&TYonetim::EkleKullaniciBasildi, &TYonetim::DuzeltKullaniciBasildi,
                           &TYonetim::silKullaniciBasildi};
        const Komut komut = k[hangi];
        (this->*komut)();
    } else if (sekme == tabFirmalar) {
        const Komut k[] = {&TYonetim::EkleFirmaBasildi, &TYonetim::DuzeltFirmaBasildi,
                           &TYonetim::SilFirmaBasildi};
        const Komut komut = k[hangi];
        (this->*komut)();
    } else if (sekme == TabYetkilendirme) {
        // The keys act on the assignment list while it has the focus, else on the groups.
        const Komut a[] = {&TYonetim::EkleYetkiBasildi, &TYonetim::DuzeltYetkiBasildi,
                           &TYonetim::SilYetkiBasildi};
        const Komut g[] = {&TYonetim::EkleYetkiGrupBasildi, &TYonetim::DuzeltYetkiGrupBasildi,
                           &TYonetim::SilYetkiGrupBasildi};
        const Komut komut = (focusWidget() == grYetkiListe ? a : g)[hangi];
        (this->*komut)();
    }
    e->accept();
}
