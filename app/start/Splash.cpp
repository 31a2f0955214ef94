#include "app/start/Splash.h"

#include "app/start/Form_VeriKlasoruTanimi.h"
#include "app/start/ProgramBaslangici.h"
#include "app/start/SplashSistemSayfasi.h"
#include "app/start/SplashSunucuSayfasi.h"
#include "app/start/Yedekleme.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/DonusumlerSistem.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "core/schema/YonetimIslemleri.h"
#include "core/schema/YonetimVeritabani.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/os/ProgramData.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/Klavye.h"
#include "platform/ui/Ribbon.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/Olcek.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Kitaplik;

namespace {
TSplash* gSplash = nullptr;

// No warning when the state cannot be known.
bool BuyukHarfKilidiAcikMi() {
    return Klavye::BuyukHarfKilidi() == Klavye::TKilitDurumu::Acik;
}

TMesajDugmesi Mesaj(const QString& Metin, const QString& Baslik, TMesajResmi Resim,
                    const TMesajDugmeleri& Dugmeler = {dgTamam}, TMesajDugmesi Varsayilan = dgTamam,
                    const QStringList* Detay = nullptr) {
    return EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Resim, Dugmeler, Varsayilan, Detay);
}

struct TKumSaati {
    explicit TKumSaati(const QString& a = {}) { EkranArayuzu().KumSaati(true, a, false); }
    ~TKumSaati() { EkranArayuzu().KumSaati(false, QString(), false); }
};

QString SQLTrim(fb::Field* f) {
    return f->IsNull() ? QString() : f->AsString().trimmed();
}

QPushButton* Dugme(const QString& Metin, QWidget* Ebeveyn = nullptr) {
    auto* d = new QPushButton(Metin, Ebeveyn);
    d->setAutoDefault(false);
    return d;
}
} // namespace

bool (*TSplash::BuyukHarfKilidiAcik)() = &BuyukHarfKilidiAcikMi;

TSplash* Splash() {
    return gSplash;
}

bool BaglantiKoptu = false;

bool BaglantiKopmasiniBildir() {
    // A second failure while the message is up (a timer's query, the other connection) tells
    // nothing more.
    static bool bildirildi = false;
    if (bildirildi || BaglantiKoptu) return false;
    bildirildi = true;
    const QStringList nedenler{
        QStringLiteral("* Sunucu bilgisayarınız kapanmış olabilir"),
        QStringLiteral("* Sunucunuzda veya bilgisayarınızda Firebird çalışmıyor olabilir"),
        QStringLiteral("* Güvenlik duvarı veya antivirüs yazılımınız uygulamamızı engelliyor olabilir"),
        QStringLiteral("* Yerel ağda çalışıyorsanız, ağ kablolarınızda veya switch'inizde problem olabilir"),
        QStringLiteral(
            "* Uzak bağlantı ile çalışıyorsanız internet hizmetinizde kesinti veya kopma olabilir")};
    Mesaj(QStringLiteral("Sunucu ile bağlantınız koptuğu için uygulama sonlandırılacaktır.\rBu durum aşağıda "
                         "belirtilen nedenlerden kaynaklanıyor olabilir."),
          QStringLiteral("SUNUCU İLE BAĞLANTI KESİLDİ !"), mrTehlike, {dgTamam}, dgTamam, &nedenler);
    BaglantiKoptu = true;
    bildirildi = false; // the flag holds from here on; a test's next run starts afresh
    return true;
}

void TSplash::dbYonetimLostConnect() {
    if (!BaglantiKopmasiniBildir()) return;
    // The administration panel and its dialogs, when showing, close without a word more.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
    if (fOrtam.AnaPencere) fOrtam.AnaPencere->ProgramiKapat();
    hide();
    close();
    QCoreApplication::quit();
}

TSplash::TSplash(const TSplashOrtami& Ortam, QWidget* parent)
    : TOlcekliRibbonForm(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      fOrtam(Ortam) {
    gSplash = this;
    Oturum().YonetimVeritabani = &fDbYonetim;
    ProgramBaslangici::IlkBoyamadaBitir(this);
    setWindowTitle(QStringLiteral("Belvoran Kavlor"));
    Ribbon()->hide();
    DurumCubugu()->hide();
    fTaYonetim.SetDefaultDatabase(&fDbYonetim);
    fTaYonetim.TRParams = fb::Transaction::WriteParams();
    fDbYonetim.SetDefaultTransaction(&fTaYonetim);
    fDbYonetim.SetDefaultUpdateTransaction(&fTaYonetim);
    fDbYonetim.OnLostConnect = [this] { dbYonetimLostConnect(); };
    fDbYonetim.RoleName = QStringLiteral("3");
    fDbYonetim.DefaultCharSet = QStringLiteral("WIN1254");
    fTasarim.SetDefaultDatabase(&fDbYonetim);
    if (!fOrtam.TasarimDosyasi.isEmpty()) YonetimVeritabani::TasarimiYukle(fTasarim, fOrtam.TasarimDosyasi);

    auto* kok = new QVBoxLayout(IstemciAlani());
    kok->setContentsMargins(0, 0, 0, 0);
    kok->setSpacing(0);
    auto* baslik = new QLabel(QStringLiteral("Belvoran Kavlor Set"));
    QFont bf = baslik->font();
    bf.setPointSizeF(bf.pointSizeF() * 1.8);
    bf.setBold(true);
    baslik->setFont(bf);
    baslik->setAlignment(Qt::AlignCenter);
    baslik->setMinimumHeight(90);
    baslik->setAutoFillBackground(true);
    baslik->setBackgroundRole(QPalette::Highlight);
    baslik->setForegroundRole(QPalette::HighlightedText);
    kok->addWidget(baslik);
    fSurum = new QLabel(ProgramBaslangici::SurumMetni());
    fSurum->setAlignment(Qt::AlignRight);
    fSurum->setContentsMargins(8, 2, 8, 2);
    kok->addWidget(fSurum);

    fSayfalar = new QStackedWidget;
    fSayfalar->addWidget(OturumSayfasi());
    fSayfalar->addWidget(FirmaSayfasi());
    // The server and machine pages are built the first time they are shown.
    fSayfalar->addWidget(new QWidget);
    fSayfalar->addWidget(new QWidget);
    fSayfalar->addWidget(YedeklemeSayfasi());
    fSayfalar->addWidget(IlerlemeSayfasi());
    fSayfalar->addWidget(AyarlarSayfasi());
    kok->addWidget(fSayfalar, 1);

    fAltCubuk = new QWidget;
    auto* alt = new QHBoxLayout(fAltCubuk);
    alt->setContentsMargins(6, 4, 6, 6);
    const std::pair<const char16_t*, std::function<void()>> altDugmeler[] = {
        {u"Oturum", [this] { SayfaGoster(spOturum); }},
        {u"Sunucu", [this] { SayfaGoster(spSunucu); }},
        {u"Cihaz", [this] { SayfaGoster(spIsletimSistemi); }},
        {u"Ayarlar", [this] { SayfaGoster(spAyarlar); }},
        {u"Yönetim", [this] { YonetimEkraniniAc(); }},
    };
    for (const auto& [metin, is] : altDugmeler) {
        auto* d = Dugme(QString::fromUtf16(metin));
        d->setObjectName(QStringLiteral("alt_") + QString::fromUtf16(metin));
        connect(d, &QPushButton::clicked, this, is);
        alt->addWidget(d);
    }
    kok->addWidget(fAltCubuk);
    fAltCubuk->hide();

    fIletisimPortuAcik = OturumAyarlari::IletisimPortuOku(*fOrtam.Ayarlar);
    fSayfalar->setCurrentIndex(spIlerlemeDurumu);
    resize(Olcek::Olcekle(441), Olcek::Olcekle(458));
}

TSplash::~TSplash() {
    try {
        fDbYonetim.Close();
    } catch (...) {
    }
    fTasarim.SetDefaultDatabase(nullptr);
    if (Oturum().YonetimVeritabani == &fDbYonetim) Oturum().YonetimVeritabani = nullptr;
    if (gSplash == this) gSplash = nullptr;
}

// ---- pages ----

QWidget* TSplash::OturumSayfasi() {
    auto* s = new QWidget;
    auto* f = new QFormLayout(s);
    f->setContentsMargins(24, 24, 24, 12);
    fVeritabani = new QComboBox;
    fKullaniciKodu = new QLineEdit;
    fParola = new QLineEdit;
    fParola->setEchoMode(QLineEdit::Password);
    fBuyukHarf = new QLabel;
    fGiris = new QPushButton(QStringLiteral("&Giriş"));
    // Enter in the password moves here; Enter again logs in, as on every button of the keyboard path.
    fGiris->setAutoDefault(true);
    fGiris->setEnabled(false);
    f->addRow(QStringLiteral("Veritabanı"), fVeritabani);
    f->addRow(QStringLiteral("Kullanıcı Kodu"), fKullaniciKodu);
    f->addRow(QStringLiteral("Parola"), fParola);
    f->addRow(QString(), fBuyukHarf);
    f->addRow(QString(), fGiris);
    connect(fVeritabani, &QComboBox::currentIndexChanged, this, &TSplash::KonumSecildi);
    connect(fKullaniciKodu, &QLineEdit::returnPressed, this, [this] { fParola->setFocus(); });
    connect(fParola, &QLineEdit::returnPressed, this, [this] { fGiris->setFocus(); });
    connect(fGiris, &QPushButton::clicked, this, &TSplash::GirisYap);
    fBuyukHarfZamanlayici = new QTimer(this);
    fBuyukHarfZamanlayici->setInterval(100);
    connect(fBuyukHarfZamanlayici, &QTimer::timeout, this, &TSplash::BuyukHarfGuncelle);
    fParola->installEventFilter(this);
    return s;
}

QWidget* TSplash::FirmaSayfasi() {
    auto* s = new QWidget;
    auto* v = new QVBoxLayout(s);
    fFirmalar = new QTreeWidget;
    fFirmalar->setRootIsDecorated(false);
    fFirmalar->setHeaderLabels({QStringLiteral("YIL"), QStringLiteral("FİRMA KODU"),
                                QStringLiteral("FİRMA ADI"), QStringLiteral("YETKİ")});
    fFirmalar->setColumnHidden(3, true);
    fFirmalar->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    fFirmalar->header()->setStretchLastSection(false);
    v->addWidget(fFirmalar, 1);
    auto* d = new QHBoxLayout;
    auto* yedekle = Dugme(QStringLiteral("Seçilen Firmayı &Yedekle"));
    auto* iptal = Dugme(QStringLiteral("&İptal"));
    fFirmaGiris = new QPushButton(QStringLiteral("&Giriş"));
    fFirmaGiris->setEnabled(false);
    d->addWidget(yedekle);
    d->addStretch();
    d->addWidget(iptal);
    d->addWidget(fFirmaGiris);
    v->addLayout(d);
    connect(fFirmalar, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* c) { fFirmaGiris->setEnabled(c != nullptr); });
    connect(fFirmalar, &QTreeWidget::itemDoubleClicked, this, &TSplash::FirmayaGiris);
    connect(fFirmaGiris, &QPushButton::clicked, this, &TSplash::FirmayaGiris);
    connect(iptal, &QPushButton::clicked, this, [this] {
        SayfaGoster(spOturum);
        fAltCubuk->show();
    });
    connect(yedekle, &QPushButton::clicked, this, [this] { FirmaSatiriniSec(true); });
    fFirmalar->installEventFilter(this);
    return s;
}

QWidget* TSplash::YedeklemeSayfasi() {
    auto* s = new QWidget;
    auto* v = new QVBoxLayout(s);
    fYedekBaslik = new QLabel(QStringLiteral("Buraya Yedeklenecek :"));
    fYedekKlasor = new QLabel;
    fYedekKlasor->setWordWrap(true);
    fYedekSatirlari = new QPlainTextEdit;
    fYedekSatirlari->setReadOnly(true);
    fYedekUyari = new QLabel(QStringLiteral("Lütfen işlem bitene kadar bekleyiniz..."));
    fYedekUyari->hide();
    v->addWidget(fYedekBaslik);
    v->addWidget(fYedekKlasor);
    v->addWidget(fYedekSatirlari, 1);
    v->addWidget(fYedekUyari);
    auto* d = new QHBoxLayout;
    fYedekBaslat = Dugme(QStringLiteral("&Başlat"));
    fYedekIptal = Dugme(QStringLiteral("&İptal"));
    fYedekDevam = Dugme(QStringLiteral("&Devam Et"));
    d->addStretch();
    d->addWidget(fYedekBaslat);
    d->addWidget(fYedekIptal);
    d->addWidget(fYedekDevam);
    v->addLayout(d);
    connect(fYedekBaslat, &QPushButton::clicked, this, [this] {
        fYedekBaslik->setText(QStringLiteral("Buraya Yedekleniyor :"));
        fYedekBaslat->hide();
        fYedekIptal->hide();
        fYedekUyari->show();
        fYedekAliniyor = true;
        QCoreApplication::processEvents();
        bool tamam;
        {
            TKumSaati k;
            tamam = YedeklemeYap();
        }
        fYedekAliniyor = false;
        fYedekBaslik->setText(QStringLiteral("Buraya Yedeklendi :"));
        fYedekDevam->show();
        fYedekUyari->hide();
        if (fYedekSonrasiDevam) {
            fYedekSonrasiDevam = false;
            GuncellemeOncesiYedek();
            Q_UNUSED(tamam);
        }
    });
    auto firmaSayfasina = [this] {
        SayfaGoster(spFirmaListesi);
        fAltCubuk->hide();
    };
    connect(fYedekIptal, &QPushButton::clicked, this, firmaSayfasina);
    connect(fYedekDevam, &QPushButton::clicked, this, firmaSayfasina);
    return s;
}

QWidget* TSplash::IlerlemeSayfasi() {
    auto* s = new QWidget;
    auto* v = new QVBoxLayout(s);
    v->addStretch();
    fDurumMetni = new QLabel;
    fDurumMetni->setAlignment(Qt::AlignCenter);
    fIlerleme = new QProgressBar;
    fIlerleme->setRange(0, 0);
    v->addWidget(fDurumMetni);
    v->addWidget(fIlerleme);
    v->addStretch();
    return s;
}

QWidget* TSplash::AyarlarSayfasi() {
    auto* s = new QWidget;
    auto* v = new QVBoxLayout(s);
    auto* vt = new QGroupBox(QStringLiteral("Veritabanları"));
    auto* vtl = new QVBoxLayout(vt);
    fKonumlar = new QTreeWidget;
    fKonumlar->setRootIsDecorated(false);
    fKonumlar->setHeaderLabels({QString(), QStringLiteral("Ad")});
    fKonumlar->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    vtl->addWidget(fKonumlar);
    auto* vd = new QHBoxLayout;
    auto* ekle = Dugme(QStringLiteral("&Ekle"));
    auto* duzenle = Dugme(QStringLiteral("&Düzenle"));
    auto* sil = Dugme(QStringLiteral("&Sil"));
    auto* varsayilan = Dugme(QStringLiteral("&Varsayılan"));
    for (QPushButton* d : {ekle, duzenle, sil, varsayilan})
        vd->addWidget(d);
    vtl->addLayout(vd);
    v->addWidget(vt, 1);
    auto satirliDugmeler = [=, this] {
        const bool var = fKonumlar->currentItem() != nullptr;
        duzenle->setEnabled(var);
        sil->setEnabled(var);
        varsayilan->setEnabled(var);
    };
    connect(fKonumlar, &QTreeWidget::currentItemChanged, this, satirliDugmeler);
    satirliDugmeler();
    auto sira = [this] { return fKonumlar->indexOfTopLevelItem(fKonumlar->currentItem()); };
    connect(ekle, &QPushButton::clicked, this, [this] {
        const TVeriKlasoruResult r = VeriKlasoruTanimiOrnegi()->Execute({}, {}, {}, {}, {});
        if (!r.Result) return;
        KonumKaydet(-1, {r.KlasorAdi, r.Klasor, r.KullaniciKodu, r.Parola, false, r.VarsayilanFirmaKodu});
    });
    connect(duzenle, &QPushButton::clicked, this, [this, sira] {
        const int i = sira();
        if (i < 0) return;
        const auto& k = fAyarlar.Konumlar[i];
        const TVeriKlasoruResult r =
            VeriKlasoruTanimiOrnegi()->Execute(k.Ad, k.Klasor, k.FirmaYili, k.Parola, k.KullaniciKodu);
        if (!r.Result) return;
        KonumKaydet(i,
                    {r.KlasorAdi, r.Klasor, r.KullaniciKodu, r.Parola, k.Varsayilan, r.VarsayilanFirmaKodu});
    });
    connect(fKonumlar, &QTreeWidget::itemDoubleClicked, this, [duzenle] {
        if (duzenle->isEnabled()) duzenle->click();
    });
    connect(sil, &QPushButton::clicked, this, [this, sira] {
        const int i = sira();
        if (i < 0) return;
        if (Mesaj(QStringLiteral("Seçtiğiniz klasör tanımı silinecektir, onaylıyor musunuz ?"),
                  QStringLiteral("KLASÖR TANIMI SİL"), mrSoru, {dgEvet, dgHayir}, dgHayir) == dgEvet)
            KonumSil(i);
    });
    connect(varsayilan, &QPushButton::clicked, this, [this, sira] { KonumVarsayilan(sira()); });

    auto klasorEditi = [this](QLineEdit*& e) {
        auto* satir = new QWidget;
        auto* h = new QHBoxLayout(satir);
        h->setContentsMargins(0, 0, 0, 0);
        e = new QLineEdit;
        auto* gozat = Dugme(QStringLiteral("..."));
        h->addWidget(e, 1);
        h->addWidget(gozat);
        QLineEdit* edit = e;
        connect(e, &QLineEdit::textChanged, this, [this] { fAyarlarDegisti = true; });
        connect(gozat, &QPushButton::clicked, this, [this, edit] {
            QFileDialog d(this, QStringLiteral("KLASÖR SEÇ"), edit->text());
            d.setFileMode(QFileDialog::Directory);
            d.setOption(QFileDialog::ShowDirsOnly);
            d.setLabelText(QFileDialog::FileName, QStringLiteral("Klasör :"));
            if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
                edit->setText(QDir::toNativeSeparators(d.selectedFiles().constFirst()));
        });
        return satir;
    };
    auto* yd = new QGroupBox(QStringLiteral("Yedekleme"));
    auto* ydf = new QFormLayout(yd);
    ydf->addRow(QStringLiteral("Konum"), klasorEditi(fYedeklemeKonumu));
    fYedeklemeGun = new QSpinBox;
    fYedeklemeGun->setRange(0, 30);
    connect(fYedeklemeGun, &QSpinBox::valueChanged, this, [this] { fAyarlarDegisti = true; });
    ydf->addRow(QStringLiteral("Gün"), fYedeklemeGun);
    v->addWidget(yd);
    auto* bg = new QGroupBox(QStringLiteral("Belgeler"));
    auto* bgf = new QFormLayout(bg);
    bgf->addRow(QStringLiteral("Ortak"), klasorEditi(fOrtakBelgeler));
    bgf->addRow(QStringLiteral("Kişisel"), klasorEditi(fKisiselBelgeler));
    v->addWidget(bg);
    // The login this workstation gives the Firebird server; the password is kept protected.
    auto* sunucuGrubu = new QGroupBox(QStringLiteral("Firebird Sunucusu"));
    auto* fbf = new QFormLayout(sunucuGrubu);
    fFirebirdKullanicisi = new QLineEdit;
    fFirebirdKullanicisi->setPlaceholderText(QStringLiteral("SYSDBA"));
    fFirebirdParolasi = new QLineEdit;
    fFirebirdParolasi->setEchoMode(QLineEdit::Password);
    fFirebirdYoneticiKullanicisi = new QLineEdit;
    fFirebirdYoneticiKullanicisi->setPlaceholderText(QStringLiteral("SYSDBA"));
    fFirebirdYoneticiParolasi = new QLineEdit;
    fFirebirdYoneticiParolasi->setEchoMode(QLineEdit::Password);
    fbf->addRow(QStringLiteral("Firebird Kullanıcısı"), fFirebirdKullanicisi);
    fbf->addRow(QStringLiteral("Firebird Parolası"), fFirebirdParolasi);
    fbf->addRow(QStringLiteral("Yönetici Kullanıcısı"), fFirebirdYoneticiKullanicisi);
    fbf->addRow(QStringLiteral("Yönetici Parolası"), fFirebirdYoneticiParolasi);
    for (QLineEdit* e :
         {fFirebirdKullanicisi, fFirebirdParolasi, fFirebirdYoneticiKullanicisi, fFirebirdYoneticiParolasi})
        connect(e, &QLineEdit::textEdited, this, [this] { fSunucuGirisiDegisti = true; });
    v->addWidget(sunucuGrubu);
    return s;
}

// ---- page switching, showing, keys ----

TSplashSunucuSayfasi& TSplash::Sunucu() {
    if (!fSunucu) {
        fSunucu = new TSplashSunucuSayfasi(*fOrtam.Ayarlar, *fOrtam.Kasa);
        fSunucu->IletisimPortu->setChecked(fIletisimPortuAcik);
        SayfaYerlestir(spSunucu, fSunucu);
    }
    return *fSunucu;
}

TSplashSistemSayfasi& TSplash::Sistem() {
    if (!fSistem) {
        fSistem = new TSplashSistemSayfasi;
        SayfaYerlestir(spIsletimSistemi, fSistem);
    }
    return *fSistem;
}

void TSplash::SayfaYerlestir(TSayfa Sayfa, QWidget* Yeni) {
    QWidget* yer = fSayfalar->widget(Sayfa);
    const int aktif = fSayfalar->currentIndex();
    fSayfalar->insertWidget(Sayfa, Yeni);
    fSayfalar->removeWidget(yer);
    delete yer;
    fSayfalar->setCurrentIndex(aktif);
}

bool TSplash::IletisimPortuAcik() const {
    return fSunucu ? fSunucu->IletisimPortu->isChecked() : fIletisimPortuAcik;
}

QLabel* TSplash::lblSunucu() {
    return Sunucu().SunucuSurumu;
}
QLabel* TSplash::lblPort() {
    return Sunucu().Port;
}
QLabel* TSplash::lblDisIp() {
    return Sunucu().DisIp;
}
QPushButton* TSplash::btnBaslat() {
    return Sunucu().ServisBaslat;
}
QPushButton* TSplash::btnDurdur() {
    return Sunucu().ServisDurdur;
}
QLabel* TSplash::lblIsletimSistemi() {
    return Sistem().IsletimSistemi;
}
QLabel* TSplash::lblHafiza() {
    return Sistem().Hafiza;
}
QLabel* TSplash::lblIslemci() {
    return Sistem().Islemci;
}

void TSplash::SayfaGoster(TSayfa Sayfa) {
    if (fSayfalar->currentIndex() == spAyarlar && Sayfa != spAyarlar) OturumAyarlariniYaz();
    if (Sayfa == spSunucu) Sunucu();
    if (Sayfa == spIsletimSistemi) Sistem();
    fSayfalar->setCurrentIndex(Sayfa);
    if (Sayfa == spSunucu) SunucuSekmesiniYenile();
    if (Sayfa == spIsletimSistemi) SistemSayfasiniDoldur();
}

TSplash::TSayfa TSplash::AktifSayfa() const {
    return TSayfa(fSayfalar->currentIndex());
}

void TSplash::YuklemeBitti() {
    fAltCubuk->show();
    SayfaGoster(spOturum);
    fGiris->setEnabled(true);
}

void TSplash::showEvent(QShowEvent* e) {
    TOlcekliRibbonForm::showEvent(e);
    if (!e->spontaneous()) {
        if (QScreen* ekran = screen()) move(ekran->availableGeometry().center() - rect().center());
        OturumAyarlariniOku();
        if (!fKullaniciKodu->isEnabled()) fGiris->setFocus();
        BuyukHarfGuncelle();
    }
}

void TSplash::resizeEvent(QResizeEvent* e) {
    TOlcekliRibbonForm::resizeEvent(e);
    // Grown by its own layout (a page or a bar that needs more room), the window is centred again
    // so it does not run off the screen; a size the user drags stays where it is.
    const QSize eski = e->oldSize();
    if (!isVisible() || !eski.isValid() || e->size() == eski || e->size() != eski.expandedTo(minimumSize()))
        return;
    if (QScreen* ekran = screen()) {
        const QRect alan = ekran->availableGeometry();
        QRect r = frameGeometry();
        r.moveCenter(alan.center());
        move(std::max(r.left(), alan.left()), std::max(r.top(), alan.top()));
    }
}

void TSplash::closeEvent(QCloseEvent* e) {
    if (fYedekAliniyor) {
        e->ignore();
        return;
    }
    OturumAyarlariniYaz();
    OturumAyarlari::IletisimPortuYaz(*fOrtam.Ayarlar, IletisimPortuAcik());
    TOlcekliRibbonForm::closeEvent(e);
}

void TSplash::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return; // Esc on the window does nothing
    TOlcekliRibbonForm::keyPressEvent(e);
}

bool TSplash::eventFilter(QObject* o, QEvent* e) {
    if (o == fParola && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        if (e->type() == QEvent::FocusIn)
            fBuyukHarfZamanlayici->start();
        else
            fBuyukHarfZamanlayici->stop();
        BuyukHarfGuncelle();
    }
    if (o == fFirmalar && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            FirmayaGiris();
            return true;
        }
    }
    return TOlcekliRibbonForm::eventFilter(o, e);
}

void TSplash::BuyukHarfGuncelle() {
    fBuyukHarf->setText(BuyukHarfKilidiAcik() ? QStringLiteral("Büyük Harf Yazıyorsunuz !") : QString());
}

void TSplash::Durum(const QString& Metin) {
    QCoreApplication::processEvents();
    fDurumMetni->setText(Metin);
    QCoreApplication::processEvents();
}

// ---- settings ----

void TSplash::OturumAyarlariniOku() {
    fAyarlar = OturumAyarlari::Oku(*fOrtam.Ayarlar, *fOrtam.Kasa, fOrtam.VarsayilanVeriKlasoru);
    auto& d = CalismaDegerleri();
    d.YerelBelgelerKlasoru = fAyarlar.YerelBelgelerimKlasoru;
    d.OrtakBelgelerKlasoru = fAyarlar.OrtakBelgelerimKlasoru;
    fYedeklemeKonumu->setText(fAyarlar.YedeklemeKlasoru);
    fYedeklemeGun->setValue(fAyarlar.YedeklemeGunSayisi);
    fOrtakBelgeler->setText(fAyarlar.OrtakBelgelerimKlasoru);
    fKisiselBelgeler->setText(fAyarlar.YerelBelgelerimKlasoru);
    fFirebirdKullanicisi->setText(
        OturumAyarlari::DegerOku(*fOrtam.Ayarlar, OturumAyarlari::FirebirdKullanicisiDegeri).trimmed());
    fFirebirdParolasi->setText(OturumAyarlari::KayitliFirebirdParolasi(*fOrtam.Ayarlar, *fOrtam.Kasa));
    fFirebirdYoneticiKullanicisi->setText(
        OturumAyarlari::DegerOku(*fOrtam.Ayarlar, OturumAyarlari::FirebirdYoneticiKullanicisiDegeri)
            .trimmed());
    fFirebirdYoneticiParolasi->setText(
        OturumAyarlari::KayitliFirebirdYoneticiParolasi(*fOrtam.Ayarlar, *fOrtam.Kasa));
    fSunucuGirisiDegisti = false;
    KonumTablosunuDoldur();
    {
        const QSignalBlocker b(fVeritabani);
        fVeritabani->clear();
        for (const auto& k : fAyarlar.Konumlar)
            fVeritabani->addItem(
                (k.Varsayilan ? QStringLiteral("★ ") : QString()) + k.Ad,
                QStringList{k.Klasor, k.KullaniciKodu, k.Parola, k.FirmaYili}.join(QLatin1Char('|')));
    }
    int secili = fAyarlar.VarsayilanKonum();
    if (secili < 0 && fVeritabani->count() > 0) secili = 0;
    fVeritabani->setCurrentIndex(secili);
    KonumSecildi(secili);
    VeriKlasorleriDegisti = false;
    fAyarlarDegisti = false;
}

void TSplash::KonumTablosunuDoldur() {
    fKonumlar->clear();
    for (const auto& k : fAyarlar.Konumlar)
        fKonumlar->addTopLevelItem(
            new QTreeWidgetItem({k.Varsayilan ? QStringLiteral("✔") : QString(), k.Ad}));
}

void TSplash::OturumAyarlariniYaz() {
    if (fSunucuGirisiDegisti) {
        fOrtam.Ayarlar->writeString(OturumAyarlari::OturumAyarlariAnahtari(),
                                    QString::fromUtf16(OturumAyarlari::FirebirdKullanicisiDegeri),
                                    fFirebirdKullanicisi->text().trimmed());
        OturumAyarlari::FirebirdParolasiniYaz(*fOrtam.Ayarlar, *fOrtam.Kasa, fFirebirdParolasi->text());
        fOrtam.Ayarlar->writeString(OturumAyarlari::OturumAyarlariAnahtari(),
                                    QString::fromUtf16(OturumAyarlari::FirebirdYoneticiKullanicisiDegeri),
                                    fFirebirdYoneticiKullanicisi->text().trimmed());
        OturumAyarlari::FirebirdYoneticiParolasiniYaz(*fOrtam.Ayarlar, *fOrtam.Kasa,
                                                      fFirebirdYoneticiParolasi->text());
        // Every later connection of the run logs in with it.
        VeriTasarimi::VeritabaniYoneticiSifresi =
            OturumAyarlari::FirebirdYoneticiParolasi(*fOrtam.Ayarlar, *fOrtam.Kasa);
        fSunucuGirisiDegisti = false;
    }
    if (!VeriKlasorleriDegisti && !fAyarlarDegisti) return;
    fAyarlar.YedeklemeKlasoru = fYedeklemeKonumu->text();
    fAyarlar.YedeklemeGunSayisi = fYedeklemeGun->value();
    fAyarlar.OrtakBelgelerimKlasoru = fOrtakBelgeler->text();
    fAyarlar.YerelBelgelerimKlasoru = fKisiselBelgeler->text();
    OturumAyarlari::Yaz(*fOrtam.Ayarlar, *fOrtam.Kasa, fAyarlar);
    OturumAyarlariniOku();
}

bool TSplash::KonumKaydet(int Sira, const OturumAyarlari::TVeriKonumu& Konum) {
    if (Konum.Ad.trimmed().isEmpty() ||
        OturumAyarlari::KonumAdiKullaniliyor(fAyarlar.Konumlar, Konum.Ad, Sira)) {
        Mesaj(Konum.Ad.trimmed().isEmpty()
                  ? QStringLiteral("Veri klasörü için bir ad yazınız.")
                  : QStringLiteral(
                        "\"%1\" adında bir veri klasörü tanımı zaten var. Lütfen başka bir ad veriniz.")
                        .arg(Konum.Ad.trimmed()),
              QStringLiteral("KLASÖR TANIMI"), mrDikkat1);
        return false;
    }
    OturumAyarlari::TVeriKonumu k = Konum;
    k.Ad = k.Ad.trimmed();
    if (Sira < 0) {
        k.Varsayilan = fAyarlar.Konumlar.isEmpty();
        fAyarlar.Konumlar << k;
    } else {
        fAyarlar.Konumlar[Sira] = k;
    }
    VeriKlasorleriDegisti = true;
    KonumTablosunuDoldur();
    return true;
}

void TSplash::KonumSil(int Sira) {
    if (Sira < 0 || Sira >= fAyarlar.Konumlar.size()) return;
    fAyarlar.Konumlar.removeAt(Sira);
    VeriKlasorleriDegisti = true;
    KonumTablosunuDoldur();
}

void TSplash::KonumVarsayilan(int Sira) {
    if (Sira < 0 || Sira >= fAyarlar.Konumlar.size()) return;
    for (int i = 0; i < fAyarlar.Konumlar.size(); ++i)
        fAyarlar.Konumlar[i].Varsayilan = i == Sira;
    VeriKlasorleriDegisti = true;
    KonumTablosunuDoldur();
}

void TSplash::KonumSecildi(int Sira) {
    const QStringList a = OturumAyarlari::KonumAlanlari(fVeritabani->itemData(Sira).toString());
    fVeriKonumuAdi = Sira >= 0 && Sira < fAyarlar.Konumlar.size() ? fAyarlar.Konumlar[Sira].Ad : QString();
    const bool sabit = !a[1].isEmpty();
    fKullaniciKodu->setText(sabit ? a[1] : QString());
    fParola->setText(sabit ? a[2] : QString());
    fKullaniciKodu->setEnabled(!sabit);
    fParola->setEnabled(!sabit);
}

QString TSplash::VarsayilanFirmaKodu() const {
    return OturumAyarlari::KonumAlanlari(fVeritabani->currentData().toString())[3];
}

// ---- management database and login ----

bool TSplash::YonetimVeritabaninaBaglan(bool KapatHatada) {
    // The upgrade's progress lets events through: no second login or panel may start meanwhile.
    IstemciAlani()->setEnabled(false);
    struct TAc {
        QWidget* w;
        ~TAc() { w->setEnabled(true); }
    } ac{IstemciAlani()};
    auto& d = CalismaDegerleri();
    d.ProgramKlasoru = fOrtam.ProgramKlasoru;
    QString klasor = OturumAyarlari::KonumKlasoru(fVeritabani->currentData().toString());
    while (klasor.size() > 1 && (klasor.endsWith(QLatin1Char('/')) || klasor.endsWith(QLatin1Char('\\'))))
        klasor.chop(1);
    fVeriKlasoru = klasor;
    d.VeriKlasoru = klasor;
    try {
        fDbYonetim.Close();
    } catch (...) {
    }
    const QString kullanici = OturumAyarlari::FirebirdKullanicisi(*fOrtam.Ayarlar);
    const QString parola = OturumAyarlari::FirebirdParolasi(*fOrtam.Ayarlar, *fOrtam.Kasa);
    const QString dosya = klasor + QLatin1Char('/') + QString::fromLatin1(YonetimVeritabani::DosyaAdi);
    bool baskaKopyadaAcik = false;
    // On a server the workstation works with its own login when that is not the administrator's:
    // the administrator's creates and upgrades (and gives the own login its rights); without it the
    // own login is enough for a database that is up to date.
    const bool ayri =
        !fb::Database::IsLocalPath(dosya) && OturumAyarlari::UygulamaKullanicisiAyri(*fOrtam.Ayarlar);
    VeriTasarimi::UygulamaGirisi =
        ayri ? VeriTasarimi::TUygulamaGirisi{kullanici, parola} : VeriTasarimi::TUygulamaGirisi{};
    const QString yonetici = ayri ? OturumAyarlari::FirebirdYoneticiKullanicisi(*fOrtam.Ayarlar) : kullanici;
    const QString yoneticiParolasi =
        ayri ? OturumAyarlari::FirebirdYoneticiParolasi(*fOrtam.Ayarlar, *fOrtam.Kasa) : parola;
    QString neden;
    QStringList sunucuMetni;
    if (!klasor.isEmpty()) {
        // A local folder that does not exist yet is made, so that a fresh machine's default location
        // works; a server's only once it answered that the file cannot be opened (below).
        if (fb::Database::IsLocalPath(dosya)) fb::MakeDatabaseFolder(dosya);
        for (int deneme = 0; deneme < 2 && !fDbYonetim.Connected(); ++deneme) {
            bool hazir = false;
            try {
                hazir =
                    fTasarim.Tablolar().CreateDataBase(dosya, true, ProgramBaslangici::VeritabaniVersiyonu(),
                                                       true, false, false, yonetici, yoneticiParolasi);
            } catch (const std::exception&) {
                // The connection below tells the user.
            }
            // A server of this machine that answers that the file cannot be made gets its folder, once.
            if (!hazir && deneme == 0 && !fb::Database::IsLocalPath(dosya) &&
                fb::ParseLocation(dosya).OnThisMachine()) {
                fb::Database yoklama;
                yoklama.DBName = dosya;
                yoklama.UserName = yonetici;
                yoklama.Password = yoneticiParolasi;
                bool dosyaYok = false;
                try {
                    yoklama.Open();
                    yoklama.Close();
                } catch (const fb::FbError& e) {
                    dosyaYok = e.HasCode(fb::gds::IoError);
                }
                if (dosyaYok && fb::MakeDatabaseFolder(dosya)) continue;
            }
            if (!hazir && ayri) {
                try {
                    fTasarim.Tablolar().CreateDataBase(dosya, true, ProgramBaslangici::VeritabaniVersiyonu(),
                                                       true, false, false, kullanici, parola);
                } catch (const std::exception&) {
                }
            }
            try {
                if (ayri && fDbYonetim.Connected())
                    fDbYonetim.Close(); // the designer's, as the administrator
                fDbYonetim.DBName = dosya;
                fDbYonetim.UserName = kullanici;
                fDbYonetim.Password = parola;
                fDbYonetim.Open();
            } catch (const fb::FbError& e) {
                baskaKopyadaAcik = e.HasCode(fb::gds::AlreadyOpened);
                neden = fb::ConnectionRefusalReason(e);
                sunucuMetni = e.ServerText().isEmpty() ? QStringList() : QStringList{e.ServerText()};
                break;
            } catch (const std::exception&) {
                break;
            }
        }
    }
    if (!fDbYonetim.Connected() && baskaKopyadaAcik) {
        // The embedded engine of another copy of the program holds the local folder.
        Mesaj(QStringLiteral(
                  "Veritabanına bağlanılamıyor: bu veri klasörü programın başka bir kopyasında açık. "
                  "Yerel bir veri klasörünü aynı anda yalnızca bir program kullanabilir; lütfen "
                  "diğer kopyayı kapatıp yeniden deneyiniz.\nBirden çok kullanıcının aynı verilerle "
                  "çalışması için verileri bir Firebird sunucusunda tutunuz ve her bilgisayarda "
                  "\"Ayarlar\" sayfasından sunucu üzerindeki veri klasörünü tanımlayınız."),
              QStringLiteral("BAĞLANTI HATASI"), mrDikkat1);
        if (KapatHatada) {
            close();
            QCoreApplication::quit();
        }
        return false;
    }
    if (!fDbYonetim.Connected()) {
        const QString adres = OturumAyarlari::DegerOku(*fOrtam.Ayarlar, OturumAyarlari::WebAdresiDegeri);
        QString metin = QStringLiteral("Veritabanına bağlanılamıyor.");
        // The engine's own reason when it gave one; the server's words go in the details.
        if (!neden.isEmpty()) metin += u' ' + neden;
        metin +=
            adres.isEmpty()
                ? (neden.isEmpty()
                       ? QStringLiteral(" Lütfen veri klasörünün ve sunucunun erişilebilir olduğunu "
                                        "kontrol ediniz; sık sorulan sorular bölümü yardımcı olabilir.")
                       : QString())
                : QStringLiteral(" Lütfen %1 adresindeki sık sorulan sorular bölümüne bakınız.").arg(adres);
        Mesaj(metin, QStringLiteral("BAĞLANTI HATASI"), mrDikkat1, {dgTamam}, dgTamam,
              sunucuMetni.isEmpty() ? nullptr : &sunucuMetni);
        if (KapatHatada) {
            close();
            QCoreApplication::quit();
        }
        return false;
    }
    return true;
}

bool TSplash::KullaniciDogrula(const QString& KullaniciKodu, const QString& Parola) {
    TOturumKullanicisi& o = Oturum().Kullanici;
    o.AdiSoyadi.clear();
    o.Kod.clear();
    o.Tema.clear();
    YonetimIslemleri::TKullanici k;
    if (!YonetimIslemleri::KullaniciDogrula(fDbYonetim, KullaniciKodu, Parola, &k)) return false;
    const QByteArray resim = YonetimIslemleri::KullaniciResmi(fDbYonetim, KullaniciKodu);
    o.ID = k.ID;
    o.Kod = KullaniciKodu;
    o.AdiSoyadi = k.AdiSoyadi.trimmed();
    o.Tema = k.Tema.trimmed();
    o.GirisYapildi = true;
    if (!MurvaDB::AktifKullanici) MurvaDB::AktifKullanici = std::make_unique<MurvaDB::TKullaniciBilgisi>();
    MurvaDB::TKullaniciBilgisi& u = *MurvaDB::AktifKullanici;
    u.KullaniciKodu = KullaniciKodu;
    u.AdiSoyadi = o.AdiSoyadi;
    u.KullaniciID = k.ID;
    u.VeriTabaniAdi = fVeriKonumuAdi;
    u.Resim() = QImage();
    if (!resim.isEmpty()) u.Resim().loadFromData(resim);
    return true;
}

void TSplash::GirisYap() {
    bool bagli = false;
    try {
        bagli = YonetimVeritabaninaBaglan(false);
    } catch (...) {
    }
    if (!bagli) return;
    try {
        Onaylandi = KullaniciDogrula(fKullaniciKodu->text().trimmed(), fParola->text());
    } catch (const std::exception& e) {
        Onaylandi = false;
        Mesaj(QString::fromUtf8(e.what()), QStringLiteral("OTURUM AÇILAMADI"), mrDikkat1);
        return;
    }
    if (!Onaylandi) {
        Mesaj(QStringLiteral("Üzgünüm, kullanıcı numaranız veya parolanız geçersiz olduğundan giriş izni "
                             "veremiyorum."),
              QStringLiteral("OTURUM AÇILAMADI"), mrDikkat1);
        return;
    }
    OturumAyarlariniYaz();
    const QString firmaYili = VarsayilanFirmaKodu();
    if (!firmaYili.isEmpty() && FirmaListesiniDoldur(firmaYili)) {
        fAltCubuk->hide();
        QCoreApplication::processEvents();
        FirmayaGiris();
        return;
    }
    FirmaListesiniDoldur(firmaYili);
    FirmaListesiniGoster();
}

bool TSplash::FirmaListesiniDoldur(const QString& FirmaYili) {
    fFirmalar->clear();
    QList<YonetimIslemleri::TFirmaYili> liste;
    int odak = -1;
    const bool bulundu =
        YonetimIslemleri::FirmaListesiniDoldur(fDbYonetim, Oturum().Kullanici.Kod, FirmaYili, liste, &odak);
    for (const auto& f : liste) {
        auto* s = new QTreeWidgetItem;
        s->setData(0, Qt::DisplayRole, f.Yil);
        s->setText(1, f.FirmaKodu.trimmed());
        s->setText(2, f.Unvani.trimmed());
        s->setData(3, Qt::DisplayRole, f.YetkiID);
        fFirmalar->addTopLevelItem(s);
    }
    fFirmalar->setCurrentItem(odak >= 0 ? fFirmalar->topLevelItem(odak) : nullptr);
    fFirmaGiris->setEnabled(fFirmalar->currentItem() != nullptr);
    return bulundu;
}

void TSplash::FirmaListesiniGoster() {
    fFirmaGiris->setDefault(true);
    SayfaGoster(spFirmaListesi);
    fAltCubuk->hide();
    fFirmalar->setFocus();
    QCoreApplication::processEvents();
}

bool TSplash::FirmaSatiriniSec(bool Yedek) {
    QTreeWidgetItem* s = fFirmalar->currentItem();
    if (!s) {
        if (Yedek)
            Mesaj(QStringLiteral("Lütfen yedeklenecek firmayı seçiniz."),
                  QStringLiteral("Yedekleme Başlatılamadı"), mrProblem);
        return false;
    }
    // The code names database, backup and setting names: nothing outside its folder.
    QString hata;
    if (!YonetimIslemleri::FirmaKoduGecerli(s->text(1), &hata)) {
        Mesaj(hata, QStringLiteral("FİRMA KODU"), mrDikkat1);
        return false;
    }
    TOturumFirmaYili& f = Oturum().FirmaYili;
    f.GirisYili = f.CalismaYili = s->data(0, Qt::DisplayRole).toInt();
    f.FirmaKodu = s->text(1);
    f.FirmaAdi = s->text(2);
    Oturum().Yetkiler.YetkiID = s->data(3, Qt::DisplayRole).toInt();
    if (Yedek) {
        YedeklemeSayfasiniGoster();
        QCoreApplication::processEvents();
        fYedekBaslat->click();
    }
    return true;
}

void TSplash::FirmayaGiris() {
    if (!fFirmalar->currentItem() || !FirmaSatiriniSec(false)) return;
    if (!YedeklemeKontrolu(SeciliFirmaKodu())) return;
    UygulamayiYukle();
}

void TSplash::YetkileriYukle(int YetkiID) {
    TKumSaati k;
    YetkiKontrol::YetkileriYukle(fDbYonetim, YetkiID);
    const Variant v = YetkiKontrol::YetkiDegeri(QStringLiteral("GoruntulemeModu"));
    bool& goruntuleme = Oturum().Yetkiler.GoruntulemeModu;
    goruntuleme = false;
    try {
        goruntuleme = !v.isNullOrEmpty() && v.toBool();
    } catch (const std::exception&) {
    }
}

void TSplash::UygulamayiYukle() {
    OturumAyarlariniYaz();
    OturumAyarlari::IletisimPortuYaz(*fOrtam.Ayarlar, IletisimPortuAcik());
    OturumAyarlari::FirmaVeritabaniVersiyonunuYaz(*fOrtam.Ayarlar, SeciliFirmaKodu(),
                                                  ProgramBaslangici::VeritabaniVersiyonu());
    SayfaGoster(spIlerlemeDurumu);
    fAltCubuk->hide();
    Durum(QStringLiteral("Uygulama yükleniyor.."));
    ModulKaydi::YetkileriTanit();
    if (!Onaylandi) return;
    try {
        YetkileriYukle(Oturum().Yetkiler.YetkiID);
    } catch (const std::exception& e) {
        Mesaj(QString::fromUtf8(e.what()), QStringLiteral("YETKİLER YÜKLENEMEDİ"), mrHata);
        FirmaListesiniGoster();
        return;
    }
    fBuyukHarfZamanlayici->stop();
    if (!fOrtam.AnaPencere || !fOrtam.AnaPencere->AnaFormuYukle(*this)) {
        FirmaListesiniGoster();
        return;
    }
    hide();
}

void TSplash::YonetimEkraniniAc() {
    {
        TKumSaati k;
        ModulKaydi::YetkileriTanit();
    }
    if (!YonetimVeritabaninaBaglan(false) || !fOrtam.Yonetim) return;
    fOrtam.Yonetim->Goster(*this);
}

// ---- user names ----

QString TSplash::KullaniciAdiSoyadi(const QString& KullaniciKodu) {
    if (!fDbYonetim.Connected()) return KullaniciKodu;
    if (!fTaYonetim.Active()) fTaYonetim.StartTransaction();
    fb::Statement q(&fDbYonetim, &fTaYonetim);
    q.SetSQL(QStringLiteral("SELECT ID, KOD, ADI_SOYADI FROM KULLANICILAR WHERE KOD=:KOD"));
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(KullaniciKodu);
    q.ExecQuery();
    const QString ad = q.Eof() ? KullaniciKodu : SQLTrim(q.FieldByName(QStringLiteral("ADI_SOYADI")));
    q.Close();
    return ad;
}

QString TSplash::SonKayitEdenMetni(const QString& KullaniciKodu) {
    if (!fDbYonetim.Connected()) return QStringLiteral("Silinmiş Kullanıcı Kodu :") + KullaniciKodu;
    if (!fTaYonetim.Active()) fTaYonetim.StartTransaction();
    fb::Statement q(&fDbYonetim, &fTaYonetim);
    q.SetSQL(QStringLiteral("SELECT ID, KOD, ADI_SOYADI FROM KULLANICILAR WHERE KOD=:KOD"));
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(KullaniciKodu);
    q.ExecQuery();
    const QString metin =
        q.Eof() ? QStringLiteral("Silinmiş Kullanıcı Kodu :") + KullaniciKodu
                : QStringLiteral("Son Kayıt Eden: ") + SQLTrim(q.FieldByName(QStringLiteral("ADI_SOYADI")));
    q.Close();
    return metin;
}

// ---- backup ----

QString TSplash::YedeklemeKlasoruAl() {
    if (fAyarlar.YedeklemeKlasoru.isEmpty())
        fAyarlar.YedeklemeKlasoru = os::userFilePath(QStringLiteral("YEDEK"));
    return fAyarlar.YedeklemeKlasoru;
}

void TSplash::YedeklemeSayfasiniGoster() {
    fYedekBaslik->setText(QStringLiteral("Buraya Yedeklenecek :"));
    fYedekKlasor->setText(QDir::toNativeSeparators(YedeklemeKlasoruAl()));
    fYedekBaslat->show();
    fYedekBaslat->setEnabled(true);
    fYedekDevam->hide();
    fYedekIptal->setEnabled(true);
    fYedekIptal->show();
    SayfaGoster(spYedekleme);
    fAltCubuk->hide();
}

bool TSplash::YedeklemeYap() {
    fYedekSatirlari->clear();
    const QString klasor = YedeklemeKlasoruAl();
    QDir().mkpath(klasor);
    Yedekleme::TYedeklemeIsi is;
    is.VeritabaniAdi = YonetimIslemleri::FirmaYiliDosyasi(fVeriKlasoru, SeciliYil(), SeciliFirmaKodu());
    is.YedekDosyasi =
        Yedekleme::YedekDosyaAdi(klasor, SeciliYil(), SeciliFirmaKodu(), QDateTime::currentDateTime());
    is.Kullanici = OturumAyarlari::FirebirdYoneticiKullanicisi(*fOrtam.Ayarlar);
    is.Parola = OturumAyarlari::FirebirdYoneticiParolasi(*fOrtam.Ayarlar, *fOrtam.Kasa);
    QString hata;
    const bool tamam = Yedekleme::YedeklemeYap(
        is,
        [this](const QString& satir) {
            fYedekSatirlari->appendPlainText(satir);
            QCoreApplication::processEvents();
        },
        &hata);
    if (!tamam) {
        // The date stays that of the last backup that worked.
        if (!hata.isEmpty()) fYedekSatirlari->appendPlainText(hata);
        Mesaj(QStringLiteral(
                  "Yedekleme servisi başlatılamadığından, yedekleme işlemi gerkçekleştirilememiştir."),
              QStringLiteral("YEDEKLEME YAPILAMADI"), mrTehlike);
        return false;
    }
    OturumAyarlari::SonYedeklemeTarihiniYaz(*fOrtam.Ayarlar, SeciliFirmaKodu(), DateTimeUtils::Now());
    return true;
}

bool TSplash::YedeklemeKontrolu(const QString& FirmaKodu) {
    QCoreApplication::processEvents();
    QString soru;
    const auto karar = Yedekleme::YedeklemeKontrolu(
        OturumAyarlari::SonYedeklemeTarihi(*fOrtam.Ayarlar, FirmaKodu),
        OturumAyarlari::FirmaVeritabaniVersiyonu(*fOrtam.Ayarlar, FirmaKodu),
        ProgramBaslangici::VeritabaniVersiyonu(), fAyarlar.YedeklemeGunSayisi, DateTimeUtils::Now(), &soru);
    switch (karar) {
    case Yedekleme::TYedeklemeKarari::DevamEt:
        return true;
    case Yedekleme::TYedeklemeKarari::Sor:
        if (Mesaj(soru, QStringLiteral("YEDEKLEME"), mrSoru, {dgEvet, dgHayir}, dgEvet) != dgEvet)
            return true;
        YedeklemeSayfasiniGoster();
        QCoreApplication::processEvents();
        fYedekBaslat->click();
        return false;
    case Yedekleme::TYedeklemeKarari::YedekAlVeDevamEt:
        YedeklemeSayfasiniGoster();
        QCoreApplication::processEvents();
        fYedekSonrasiDevam = true;
        fYedekBaslat->click();
        return false;
    }
    return true;
}

void TSplash::GuncellemeOncesiYedek() {
    // The upgrade follows the backup; when the backup failed the user decides.
    const QString dosyaYok = fYedekSatirlari->toPlainText();
    Q_UNUSED(dosyaYok);
    const TDateTime son = OturumAyarlari::SonYedeklemeTarihi(*fOrtam.Ayarlar, SeciliFirmaKodu());
    const bool bugun = !son.isEmpty() && son.toQDate() == QDate::currentDate();
    if (!bugun &&
        Mesaj(QStringLiteral("Yedekleme yapılamadı. Veritabanı yedeği alınmadan güncellenecek; devam etmek "
                             "istiyor musunuz ?"),
              QStringLiteral("YEDEKLEME YAPILAMADI"), mrSoru, {dgEvet, dgHayir}, dgHayir) != dgEvet) {
        SayfaGoster(spFirmaListesi);
        return;
    }
    UygulamayiYukle();
}

// ---- server and system pages ----

void TSplash::SunucuSekmesiniYenile() {
    Sunucu().Yenile();
}

void TSplash::SistemSayfasiniDoldur() {
    Sistem().Doldur();
}
