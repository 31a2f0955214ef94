#include "app/start/Form_VeriKlasoruTanimi.h"

#include "app/start/OturumAyarlari.h"
#include "ui/framework/FiltreBandi.h"

#include <QButtonGroup>
#include <QEventLoop>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

TVeriKlasoruTanimi_Sanal::TVeriKlasoruTanimi_Sanal(QWidget* parent) : TOlcekliForm(parent, Qt::Dialog) {
    setWindowTitle(QStringLiteral("Veri Klasörü"));
    setWindowModality(Qt::ApplicationModal);
    auto* kok = new QVBoxLayout(this);

    auto* adGrup = new QGroupBox(QStringLiteral("Veri Klasörü Kısa Adı"));
    auto* adSatir = new QVBoxLayout(adGrup);
    fAd = new QLineEdit;
    adSatir->addWidget(fAd);
    kok->addWidget(adGrup);

    auto* baglanti = new QGroupBox(QStringLiteral("Bağlantı Detayı (Firebird)"));
    auto* bForm = new QVBoxLayout(baglanti);
    auto* turGrup = new QGroupBox(QStringLiteral("Bağlantı Türü"));
    auto* turSatir = new QHBoxLayout(turGrup);
    fTur = new QButtonGroup(this);
    const QString turler[] = {QStringLiteral("Yerel Bağlantı"), QStringLiteral("Uzak Bağlantı (IP)"),
                              QStringLiteral("Uzak Bağlantı (Bilgisayar Adı)")};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(turler[i]);
        fTur->addButton(r, i);
        turSatir->addWidget(r);
    }
    bForm->addWidget(turGrup);

    fBilgisayarSatiri = new QWidget;
    auto* bs = new QHBoxLayout(fBilgisayarSatiri);
    bs->setContentsMargins(0, 0, 0, 0);
    bs->addWidget(new QLabel(QStringLiteral("Bilgisayar Adı :")));
    fBilgisayarAdi = new QLineEdit;
    bs->addWidget(fBilgisayarAdi, 1);
    bForm->addWidget(fBilgisayarSatiri);

    fIpSatiri = new QWidget;
    auto* is = new QHBoxLayout(fIpSatiri);
    is->setContentsMargins(0, 0, 0, 0);
    is->addWidget(new QLabel(QStringLiteral("IP :")));
    for (int i = 0; i < 4; ++i) {
        if (i) is->addWidget(new QLabel(QStringLiteral(".")));
        fIp[i] = new QLineEdit;
        fIp[i]->setMaxLength(3);
        fIp[i]->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
        is->addWidget(fIp[i]);
    }
    is->addStretch();
    bForm->addWidget(fIpSatiri);

    auto* ks = new QHBoxLayout;
    ks->addWidget(new QLabel(QStringLiteral("Veri Klasörü :")));
    fKlasor = new QLineEdit;
    ks->addWidget(fKlasor, 1);
    fGozat = new QPushButton(QStringLiteral("..."));
    ks->addWidget(fGozat);
    bForm->addLayout(ks);
    kok->addWidget(baglanti);

    auto* giris = new QGroupBox(QStringLiteral("Varsayılan Kullanıcı Bilgileri (Otomatik Giriş)"));
    auto* gForm = new QFormLayout(giris);
    fKullaniciKodu = new QLineEdit;
    fParola = new QLineEdit;
    fParola->setEchoMode(QLineEdit::Password);
    fFirmaYili = new QLineEdit;
    fFirmaYili->setToolTip(QStringLiteral("Giriş esnasında firmanın otomatik seçilmesini istiyorsanız bu "
                                          "bölümü doldurun. Boş bırakırsanız hangi "
                                          "firmada çalışacağınız her girişte size sorulaıcaktır."));
    fGirisNotu =
        new QLabel(QStringLiteral("Oturum açarken bu veritabanın size kullanıcı kodu ve parola sormasını "
                                  "istemiyorsanız lütfen yukarıdaki alanları doldurunuz."));
    fGirisNotu->setWordWrap(true);
    fFirmaNotu =
        new QLabel(QStringLiteral("Açılışta otomatik olarak belirleyeceğiniz bir firmaya giriş yapılmasını "
                                  "istiyorsanız, yukarıdaki alana yıl ve firma kodunu birleşik olarak "
                                  "yazınız. Ör:(2015DENEME)"));
    fFirmaNotu->setWordWrap(true);
    using T = TVeriKlasoruTanimi_Sanal;
    using MurvaExpress::HazirAlan;
    static constexpr const char16_t* G = u"Giriş";
    static constexpr MurvaExpress::TFiltreSatiri<T> kSatirlar[] = {
        HazirAlan<T>(G, u"Kullanıcı Kodu ", &T::fKullaniciKodu),
        HazirAlan<T>(G, u"Parola ", &T::fParola),
        HazirAlan<T>(G, nullptr, &T::fGirisNotu),
        HazirAlan<T>(G, u"Varsayılan Firma Kodu", &T::fFirmaYili),
        HazirAlan<T>(G, nullptr, &T::fFirmaNotu),
    };
    MurvaExpress::TFiltreBandi bant(this, kok);
    bant.GrupFormu(QString::fromUtf16(G), gForm);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kSatirlar), this);
    kok->addWidget(giris);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    fTamam = new QPushButton(QStringLiteral("&Tamam"));
    fIptal = new QPushButton(QStringLiteral("&İptal"));
    fTamam->setDefault(true);
    dugmeler->addWidget(fTamam);
    dugmeler->addWidget(fIptal);
    kok->addLayout(dugmeler);

    connect(fTur, &QButtonGroup::idClicked, this, &TVeriKlasoruTanimi_Sanal::BaglantiTuruAyarla);
    connect(fGozat, &QPushButton::clicked, this, [this] {
        QFileDialog d(this, QStringLiteral("KLASÖR SEÇ"), fKlasor->text());
        d.setFileMode(QFileDialog::Directory);
        d.setOption(QFileDialog::ShowDirsOnly);
        d.setLabelText(QFileDialog::FileName, QStringLiteral("Klasör :"));
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            fKlasor->setText(QDir::toNativeSeparators(d.selectedFiles().constFirst()));
    });
    connect(fTamam, &QPushButton::clicked, this, [this] {
        fOnay = true;
        close();
    });
    connect(fIptal, &QPushButton::clicked, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

void TVeriKlasoruTanimi_Sanal::BaglantiTuruAyarla(int Tur) {
    if (fTur->checkedId() != Tur) fTur->button(Tur)->setChecked(true);
    fBilgisayarSatiri->hide();
    fIpSatiri->hide();
    if (Tur == 0) {
        fBilgisayarAdi->clear();
        for (QLineEdit* e : fIp)
            e->clear();
        fGozat->show();
    } else if (Tur == 1) {
        fIpSatiri->show();
        fBilgisayarAdi->clear();
        fGozat->hide();
    } else {
        fBilgisayarSatiri->show();
        for (QLineEdit* e : fIp)
            e->clear();
        fGozat->hide();
    }
    // A row shown or hidden changes the height the wrapped explanations need at this width: the
    // window follows, so that nothing lies over the rows below.
    if (QLayout* l = layout()) {
        l->activate();
        const int gerekli =
            l->hasHeightForWidth() ? l->totalHeightForWidth(width()) : l->totalSizeHint().height();
        resize(width(), std::max(gerekli, l->totalMinimumSize().height()));
    }
}

void TVeriKlasoruTanimi_Sanal::Doldur(const QString& KlasorAdi, const QString& Klasor,
                                      const QString& VarsayilanFirmaKodu, const QString& Parola,
                                      const QString& KullaniciKodu) {
    fAd->setText(KlasorAdi);
    fKullaniciKodu->setText(KullaniciKodu);
    fParola->setText(Parola);
    fFirmaYili->setText(VarsayilanFirmaKodu);
    OturumAyarlari::TKlasorOzellikleri o;
    OturumAyarlari::KonumTanimiAyristir(Klasor, o);
    BaglantiTuruAyarla(o.BaglantiTuru);
    fBilgisayarAdi->setText(o.BilgisayarAdi);
    const QStringList ip = o.Ip.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        fIp[i]->setText(!o.Ip.isEmpty() && i < ip.size() ? ip[i] : QString());
    fKlasor->setText(o.Yol);
    fOnay = false;
}

TVeriKlasoruResult TVeriKlasoruTanimi_Sanal::Sonuc() const {
    TVeriKlasoruResult r;
    r.Result = fOnay;
    r.KlasorAdi = fAd->text();
    r.KullaniciKodu = fKullaniciKodu->text();
    r.Parola = fParola->text();
    r.VarsayilanFirmaKodu = fFirmaYili->text();
    switch (fTur->checkedId()) {
    case 1: {
        QStringList p;
        for (QLineEdit* e : fIp)
            p << e->text();
        r.Klasor = p.join(QLatin1Char('.')) + QLatin1Char(':') + fKlasor->text();
        break;
    }
    case 2:
        r.Klasor = fBilgisayarAdi->text() + QLatin1Char(':') + fKlasor->text();
        break;
    default:
        r.Klasor = fKlasor->text();
    }
    return r;
}

TVeriKlasoruResult TVeriKlasoruTanimi_Sanal::Execute(const QString& KlasorAdi, const QString& Klasor,
                                                     const QString& VarsayilanFirmaKodu,
                                                     const QString& Parola, const QString& KullaniciKodu) {
    Doldur(KlasorAdi, Klasor, VarsayilanFirmaKodu, Parola, KullaniciKodu);
    adjustSize();
    show();
    fAd->setFocus();
    QEventLoop dongu;
    connect(this, &QObject::destroyed, &dongu, &QEventLoop::quit);
    // The window closes through its buttons, Escape or its frame.
    while (isVisible())
        dongu.processEvents(QEventLoop::WaitForMoreEvents);
    return Sonuc();
}

TVeriKlasoruTanimi_Sanal* VeriKlasoruTanimiOrnegi() {
    static TVeriKlasoruTanimi_Sanal* d = nullptr;
    if (!d) d = new TVeriKlasoruTanimi_Sanal;
    return d;
}
