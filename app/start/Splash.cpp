/*
 * Runs the program's start window: it reads the workstation's settings, connects to the management
 * database, checks the user, lets a firm and year be chosen, runs a backup when one is due and
 * then hands over to the main window. The usual path is GirisYap, FirmayaGiris, YedeklemeKontrolu
 * and UygulamayiYukle. Pages other than the login page are built at first use and take the place
 * of an empty widget. fAyarlar holds the settings in memory, while change flags decide what
 * OturumAyarlariniYaz stores. The chosen user, firm and rights go into the shared Oturum() record.
 */
#include "app/start/Splash.h"

#include "app/start/BaslangicArayuzu.h"
#include "app/start/Form_VeriKlasoruTanimi.h"
#include "app/start/ProgramBaslangici.h"
#include "app/start/SplashAyarlarSayfasi.h"
#include "app/start/SplashFirmaSayfasi.h"
#include "app/start/SplashIlerlemeSayfasi.h"
#include "app/start/SplashOturumSayfasi.h"
#include "app/start/SplashSayfasi.h"
#include "app/start/SplashSistemSayfasi.h"
#include "app/start/SplashSunucuSayfasi.h"
#include "app/start/SplashYedeklemeSayfasi.h"
#include "app/start/Yedekleme.h"
#include "core/db/KullaniciSorgulari.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/DonusumlerSistem.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "core/schema/YonetimIslemleri.h"
#include "core/schema/YonetimVeritabani.h"
#include "platform/firebird/FbError.h"
#include "platform/os/ProgramData.h"
#include "platform/os/SettingsStore.h"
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
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Kitaplik;

namespace {
// The window most recently constructed, not owned. The destructor clears it only while it still
// points to the window being destroyed.
TSplash* gSplash = nullptr;

} // namespace

TSplash* Splash() {
    return gSplash;
}

// Set once the user has closed the message about the loss; from then on BaglantiKopmasiniBildir
// returns false at once.
bool BaglantiKoptu = false;

// The true result goes to the call that showed the message; dbYonetimLostConnect ends the program
// on it and does nothing on false, so the shutdown runs once.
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
    SplashMesaji(
        QStringLiteral("Sunucu ile bağlantınız koptuğu için uygulama sonlandırılacaktır.\rBu durum aşağıda "
                       "belirtilen nedenlerden kaynaklanıyor olabilir."),
        QStringLiteral("SUNUCU İLE BAĞLANTI KESİLDİ !"), mrTehlike, {dgTamam}, dgTamam, &nedenler);
    BaglantiKoptu = true;
    bildirildi = false; // the flag holds from here on; a test's next run starts afresh
    return true;
}

// Called through fDbYonetim.OnLostConnect. The order matters: dialogs are rejected first so that
// their nested event loops can return, then the main window is told to close, then this one, and
// quit() ends the application's own loop.
void TSplash::dbYonetimLostConnect() {
    if (!BaglantiKopmasiniBildir()) return;
    // The administration panel and its dialogs, when showing, close without a word more.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
    if (fOrtam.AnaPencere) fOrtam.AnaPencere->ProgramiKapat();
    // Hidden first, so the window is gone from the screen even if closeEvent refuses the close
    // because a backup is running.
    hide();
    close();
    QCoreApplication::quit();
}

// Builds the frame, the login page and the bottom bar, and wires up the management connection
// without opening it; YonetimVeritabaninaBaglan does that at login. Ortam must name a settings
// store, since it is read here, while IlkMetinOncesi may be empty.
TSplash::TSplash(const TSplashOrtami& Ortam, QWidget* parent)
    : TOlcekliForm(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      fOrtam(Ortam) {
    // Registered before the rest is built, so code reached from the constructor can already find
    // the window through Splash().
    gSplash = this;
    Oturum().YonetimVeritabani = &fDbYonetim;
    ProgramBaslangici::IlkBoyamadaBitir(this);
    setWindowTitle(QStringLiteral("Belvoran Kavlor"));
    // Scaled before any child is made, and every child that lays its text out when made (the line
    // edits) is made in its place: each text is laid out once, at its scaled size.
    YaziyiOnceOlcekle();
    // A plain window: the ribbon's form is the main window's, not loaded for the first paint.
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(0);
    fIstemci = new QWidget(this);
    dis->addWidget(fIstemci, 1);
    fTaYonetim.SetDefaultDatabase(&fDbYonetim);
    fTaYonetim.TRParams = fb::Transaction::WriteParams();
    fDbYonetim.SetDefaultTransaction(&fTaYonetim);
    // Reads and updates share the one transaction, which is why it was given write parameters
    // above.
    fDbYonetim.SetDefaultUpdateTransaction(&fTaYonetim);
    fDbYonetim.OnLostConnect = [this] { dbYonetimLostConnect(); };
    fDbYonetim.RoleName = QStringLiteral("3");
    fDbYonetim.DefaultCharSet = QStringLiteral("WIN1254");
    fTasarim.SetDefaultDatabase(&fDbYonetim);

    auto* kok = new QVBoxLayout(IstemciAlani());
    kok->setContentsMargins(0, 0, 0, 0);
    kok->setSpacing(0);
    auto* baslik = new QLabel(QStringLiteral("Belvoran Kavlor Set"), IstemciAlani());
    QFont bf = baslik->font();
    bf.setPointSizeF(bf.pointSizeF() * 1.8);
    bf.setBold(true);
    baslik->setFont(bf);
    baslik->setAlignment(Qt::AlignCenter);
    baslik->setMinimumHeight(Olcek::Olcekle(90));
    baslik->setAutoFillBackground(true);
    baslik->setBackgroundRole(QPalette::Highlight);
    baslik->setForegroundRole(QPalette::HighlightedText);
    kok->addWidget(baslik);
    fSurum = new QLabel(ProgramBaslangici::SurumMetni(), IstemciAlani());
    fSurum->setAlignment(Qt::AlignRight);
    fSurum->setContentsMargins(8, 2, 8, 2);
    kok->addWidget(fSurum);

    // The first text is laid out next (the login page's line edits).
    if (fOrtam.IlkMetinOncesi) fOrtam.IlkMetinOncesi();
    // The login page is built with the window; every other page the first time it is shown, an
    // empty widget keeping its place in the stack until then. Each fits the window's client area.
    fSayfalar = new QStackedWidget(IstemciAlani());
    // The order of insertion is the page number: the login page takes index 0 and the loop adds
    // one empty widget for each value from spFirmaListesi to spAyarlar. SayfaGoster and AktifSayfa
    // convert between page and index by a plain cast, so a new TSayfa value must keep this row
    // unbroken.
    fOturum = new TSplashOturumSayfasi(fSayfalar);
    fSayfalar->addWidget(fOturum);
    for (int i = spFirmaListesi; i <= spAyarlar; ++i)
        fSayfalar->addWidget(new QWidget(fSayfalar));
    OturumSayfasiniBagla();
    kok->addWidget(fSayfalar, 1);

    fAltCubuk = new QWidget(IstemciAlani());
    auto* alt = new QHBoxLayout(fAltCubuk);
    alt->setContentsMargins(6, 4, 6, 6);
    // Each entry pairs a caption with its action. The caption also forms the button's object name,
    // "alt_Sunucu" for example, so changing a caption changes the name by which the button can be
    // found.
    const std::pair<const char16_t*, std::function<void()>> altDugmeler[] = {
        {u"Oturum", [this] { SayfaGoster(spOturum); }},
        {u"Sunucu", [this] { SayfaGoster(spSunucu); }},
        {u"Cihaz", [this] { SayfaGoster(spIsletimSistemi); }},
        {u"Ayarlar", [this] { SayfaGoster(spAyarlar); }},
        {u"Yönetim", [this] { YonetimEkraniniAc(); }},
    };
    for (const auto& [metin, is] : altDugmeler) {
        auto* d = SplashDugmesi(QString::fromUtf16(metin), fAltCubuk);
        d->setObjectName(QStringLiteral("alt_") + QString::fromUtf16(metin));
        connect(d, &QPushButton::clicked, this, is);
        alt->addWidget(d);
    }
    kok->addWidget(fAltCubuk);
    // Hidden until YuklemeBitti, so no page can be opened from the bar while the start is still
    // loading.
    fAltCubuk->hide();

    // Read here because the server page, whose check box shows the value, may not be built at all
    // in a run; IletisimPortuAcik falls back on this copy.
    fIletisimPortuAcik = OturumAyarlari::IletisimPortuOku(*fOrtam.Ayarlar);
    // The progress page's place is current until loading is done; the page itself is built by the
    // first progress text (the start shows the login page before its first paint).
    fSayfalar->setCurrentIndex(spIlerlemeDurumu);
    resize(Olcek::Olcekle(441), Olcek::Olcekle(458));
}

// Closing can throw, and an exception leaving a destructor would end the program, so it is
// swallowed. The shared pointers are cleared only where they still name this window's objects,
// which leaves the registration of a newer window intact.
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

void TSplash::OturumSayfasiniBagla() {
    // Connected before the list is filled; OturumAyarlariniOku blocks the signal while it does the
    // filling.
    connect(fOturum->Veritabani, &QComboBox::currentIndexChanged, this, &TSplash::KonumSecildi);
    connect(fOturum->Giris, &QPushButton::clicked, this, &TSplash::GirisYap);
    // The lock state is polled every 100 ms. eventFilter starts the timer when the password field
    // gains the focus and stops it when the field loses it, so nothing is polled elsewhere.
    fBuyukHarfZamanlayici = new QTimer(this);
    fBuyukHarfZamanlayici->setInterval(100);
    connect(fBuyukHarfZamanlayici, &QTimer::timeout, this, &TSplash::BuyukHarfGuncelle);
    fOturum->Parola->installEventFilter(this);
}

// The firm page, built at the first call. Double click, the enter button and the Return key
// (through eventFilter) all lead to FirmayaGiris, so the checks made there hold for each of these
// ways in.
TSplashFirmaSayfasi& TSplash::Firma() {
    if (fFirma) return *fFirma;
    fFirma = new TSplashFirmaSayfasi;
    connect(fFirma->Firmalar, &QTreeWidget::itemDoubleClicked, this, &TSplash::FirmayaGiris);
    connect(fFirma->FirmaGiris, &QPushButton::clicked, this, &TSplash::FirmayaGiris);
    connect(fFirma->Iptal, &QPushButton::clicked, this, [this] {
        SayfaGoster(spOturum);
        fAltCubuk->show();
    });
    // FirmaSatiriniSec(true) selects the firm and runs its backup; the result is not needed,
    // because a missing selection is reported there.
    connect(fFirma->Yedekle, &QPushButton::clicked, this, [this] { FirmaSatiriniSec(true); });
    fFirma->Firmalar->installEventFilter(this);
    SayfaYerlestir(spFirmaListesi, fFirma);
    return *fFirma;
}

// The backup page, built at the first call. Its start button holds the whole backup sequence, so
// FirmaSatiriniSec and YedeklemeKontrolu start a backup by clicking it in code; click() returns
// after the sequence has ended.
TSplashYedeklemeSayfasi& TSplash::YedekSayfasi() {
    if (fYedek) return *fYedek;
    fYedek = new TSplashYedeklemeSayfasi;
    TSplashYedeklemeSayfasi* y = fYedek;
    connect(y->Baslat, &QPushButton::clicked, this, [this, y] {
        y->Baslik->setText(QStringLiteral("Buraya Yedekleniyor :"));
        y->Baslat->hide();
        y->Iptal->hide();
        y->Uyari->show();
        // YedeklemeYap lets events through after each line of output; while this flag is set,
        // closeEvent refuses to close the window under the running backup.
        fYedekAliniyor = true;
        QCoreApplication::processEvents();
        bool tamam;
        {
            TSplashKumSaati k;
            tamam = YedeklemeYap();
        }
        fYedekAliniyor = false;
        y->Baslik->setText(QStringLiteral("Buraya Yedeklendi :"));
        y->Devam->show();
        y->Uyari->hide();
        if (fYedekSonrasiDevam) {
            // Cleared before going on, so a backup the user starts later from the firm list ends
            // on this page instead of loading the application.
            fYedekSonrasiDevam = false;
            GuncellemeOncesiYedek();
            Q_UNUSED(tamam);
        }
    });
    auto firmaSayfasina = [this] {
        SayfaGoster(spFirmaListesi);
        fAltCubuk->hide();
    };
    connect(y->Iptal, &QPushButton::clicked, this, firmaSayfasina);
    connect(y->Devam, &QPushButton::clicked, this, firmaSayfasina);
    SayfaYerlestir(spYedekleme, fYedek);
    return *fYedek;
}

TSplashIlerlemeSayfasi& TSplash::Ilerleme() {
    if (fIlerlemeSayfasi) return *fIlerlemeSayfasi;
    fIlerlemeSayfasi = new TSplashIlerlemeSayfasi(fSayfalar);
    SayfaYerlestir(spIlerlemeDurumu, fIlerlemeSayfasi);
    return *fIlerlemeSayfasi;
}

// The page is created, then filled, then connected, so the first filling does not count as a
// change by the user. Later fillings happen with the signals connected, and AyarlarSayfasiniDoldur
// restores the flag for them.
TSplashAyarlarSayfasi& TSplash::AyarlarSayfasi() {
    if (fAyarlarSayfasi) return *fAyarlarSayfasi;
    // Taller than the window's client area: it scrolls in its place, the window keeps its size. Made
    // in its place, so its line edits lay their text out once, at the window's font.
    auto* kaydirma = new QScrollArea(fSayfalar);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setWidgetResizable(true);
    fAyarlarSayfasi = new TSplashAyarlarSayfasi(kaydirma->viewport());
    TSplashAyarlarSayfasi* a = fAyarlarSayfasi;
    connect(a->Ekle, &QPushButton::clicked, this, [this] {
        // Empty arguments stand for a new definition, and index -1 tells KonumKaydet to append it.
        // The false default mark passed along is decided anew there.
        const TVeriKlasoruResult r = VeriKlasoruTanimiOrnegi()->Execute({}, {}, {}, {}, {});
        if (!r.Result) return;
        KonumKaydet(-1, {r.KlasorAdi, r.Klasor, r.KullaniciKodu, r.Parola, false, r.VarsayilanFirmaKodu});
    });
    connect(a->Duzenle, &QPushButton::clicked, this, [this, a] {
        const int i = a->SeciliKonum();
        if (i < 0) return;
        const auto& k = fAyarlar.Konumlar[i];
        const TVeriKlasoruResult r =
            VeriKlasoruTanimiOrnegi()->Execute(k.Ad, k.Klasor, k.FirmaYili, k.Parola, k.KullaniciKodu);
        if (!r.Result) return;
        // The default mark is carried over from the old entry, otherwise editing the default
        // location would take the mark away.
        KonumKaydet(i,
                    {r.KlasorAdi, r.Klasor, r.KullaniciKodu, r.Parola, k.Varsayilan, r.VarsayilanFirmaKodu});
    });
    connect(a->Sil, &QPushButton::clicked, this, [this, a] {
        const int i = a->SeciliKonum();
        if (i < 0) return;
        if (SplashMesaji(QStringLiteral("Seçtiğiniz klasör tanımı silinecektir, onaylıyor musunuz ?"),
                         QStringLiteral("KLASÖR TANIMI SİL"), mrSoru, {dgEvet, dgHayir}, dgHayir) == dgEvet)
            KonumSil(i);
    });
    connect(a->Varsayilan, &QPushButton::clicked, this, [this, a] { KonumVarsayilan(a->SeciliKonum()); });
    AyarlarSayfasiniDoldur();
    // textChanged fires for setText as well, while textEdited, used for the login fields below,
    // fires for the user's editing alone. That is why filling has to protect fAyarlarDegisti but
    // hardly concerns fSunucuGirisiDegisti.
    for (QLineEdit* e : {a->YedeklemeKonumu, a->OrtakBelgeler, a->KisiselBelgeler})
        connect(e, &QLineEdit::textChanged, this, [this] { fAyarlarDegisti = true; });
    connect(a->YedeklemeGun, &QSpinBox::valueChanged, this, [this] { fAyarlarDegisti = true; });
    for (QLineEdit* e : {a->FirebirdKullanicisi, a->FirebirdParolasi, a->FirebirdYoneticiKullanicisi,
                         a->FirebirdYoneticiParolasi})
        connect(e, &QLineEdit::textEdited, this, [this] { fSunucuGirisiDegisti = true; });
    kaydirma->setWidget(fAyarlarSayfasi);
    SayfaYerlestir(spAyarlar, kaydirma);
    return *fAyarlarSayfasi;
}

// ---- page switching, showing, keys ----

TSplashSunucuSayfasi& TSplash::Sunucu() {
    // The check box takes over the value read in the constructor. From then on IletisimPortuAcik
    // reports the box and no longer fIletisimPortuAcik.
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

// Swaps the widget at index Sayfa for the real page. The new one is inserted first, which pushes
// the placeholder to Sayfa + 1; removing that brings the later pages back to their numbers.
// removeWidget does not delete, so the placeholder is deleted by hand.
void TSplash::SayfaYerlestir(TSayfa Sayfa, QWidget* Yeni) {
    QWidget* yer = fSayfalar->widget(Sayfa);
    const int aktif = fSayfalar->currentIndex();
    fSayfalar->insertWidget(Sayfa, Yeni);
    fSayfalar->removeWidget(yer);
    delete yer;
    // Inserting and removing can move the current index, so the page that was showing is set
    // again: building a page does not show it.
    fSayfalar->setCurrentIndex(aktif);
}

bool TSplash::IletisimPortuAcik() const {
    return fSunucu ? fSunucu->IletisimPortu->isChecked() : fIletisimPortuAcik;
}

// The login page exists from the constructor on, so its accessors can be const. Those further down
// that go through Firma(), Sunucu() or the like build their page when it is missing, even if it is
// not being shown.
QComboBox* TSplash::cbVeritabani() const {
    return fOturum->Veritabani;
}
QLineEdit* TSplash::edKullaniciKodu() const {
    return fOturum->KullaniciKodu;
}
QLineEdit* TSplash::edParola() const {
    return fOturum->Parola;
}
QLabel* TSplash::lblBuyukHarf() const {
    return fOturum->BuyukHarf;
}
QPushButton* TSplash::btnGiris() const {
    return fOturum->Giris;
}
QTreeWidget* TSplash::tlFirmalar() {
    return Firma().Firmalar;
}
QPushButton* TSplash::btnFirmaGiris() {
    return Firma().FirmaGiris;
}
QPlainTextEdit* TSplash::mmYedek() {
    return YedekSayfasi().Satirlar;
}
QLabel* TSplash::lblDurum() {
    return Ilerleme().DurumMetni;
}
QTreeWidget* TSplash::grVeriKlasorleri() {
    return AyarlarSayfasi().Konumlar;
}
QLineEdit* TSplash::edFirebirdKullanicisi() {
    return AyarlarSayfasi().FirebirdKullanicisi;
}
QLineEdit* TSplash::edFirebirdParolasi() {
    return AyarlarSayfasi().FirebirdParolasi;
}
QLineEdit* TSplash::edFirebirdYoneticiKullanicisi() {
    return AyarlarSayfasi().FirebirdYoneticiKullanicisi;
}
QLineEdit* TSplash::edFirebirdYoneticiParolasi() {
    return AyarlarSayfasi().FirebirdYoneticiParolasi;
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

// Saves on the way out of the settings page, builds the target page if needed, makes it current
// and then refreshes it. A failed save is reported but does not keep the user on the settings
// page.
void TSplash::SayfaGoster(TSayfa Sayfa) {
    if (fSayfalar->currentIndex() == spAyarlar && Sayfa != spAyarlar && !OturumAyarlariniYaz())
        AyarlarKaydedilemedi();
    switch (Sayfa) {
    case spOturum:
        break;
    case spFirmaListesi:
        Firma();
        break;
    case spSunucu:
        Sunucu();
        break;
    case spIsletimSistemi:
        Sistem();
        break;
    case spYedekleme:
        YedekSayfasi();
        break;
    case spIlerlemeDurumu:
        Ilerleme();
        break;
    case spAyarlar:
        AyarlarSayfasi();
        break;
    }
    fSayfalar->setCurrentIndex(Sayfa);
    // These two pages describe the machine's present state, so they are refreshed at each showing
    // and not just when they are built.
    if (Sayfa == spSunucu) SunucuSekmesiniYenile();
    if (Sayfa == spIsletimSistemi) SistemSayfasiniDoldur();
}

TSplash::TSayfa TSplash::AktifSayfa() const {
    return TSayfa(fSayfalar->currentIndex());
}

// Ends the loading phase the constructor began: the bar and the login page appear, and the login
// button is enabled last, when the page is in place.
void TSplash::YuklemeBitti() {
    fAltCubuk->show();
    SayfaGoster(spOturum);
    fOturum->Giris->setEnabled(true);
}

void TSplash::showEvent(QShowEvent* e) {
    TOlcekliForm::showEvent(e);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored, and must not reload the settings over what the user has typed. A show() by the
    // program does reload them, also when the window returns after hide().
    if (!e->spontaneous()) {
        EkranaOrtala();
        OturumAyarlariniOku();
        // A location with a fixed login leaves the user and password fields disabled, so the focus
        // goes straight to the login button.
        if (!fOturum->KullaniciKodu->isEnabled()) fOturum->Giris->setFocus();
        BuyukHarfGuncelle();
    }
}

void TSplash::resizeEvent(QResizeEvent* e) {
    TOlcekliForm::resizeEvent(e);
    // Grown by its own layout (a page or a bar that needs more room), the window is centred again
    // so it does not run off the screen; a size the user drags stays where it is.
    const QSize eski = e->oldSize();
    // A growth forced by the layout gives exactly the old size raised to the minimum: 441x458 with
    // a minimum of 441x520 becomes 441x520 and is centred. A drag to 500x520 differs from that and
    // leaves the position alone.
    if (!isVisible() || !eski.isValid() || e->size() == eski || e->size() != eski.expandedTo(minimumSize()))
        return;
    EkranaOrtala();
}

void TSplash::EkranaOrtala() {
    QScreen* ekran = screen();
    if (!ekran) return;
    const QRect alan = ekran->availableGeometry();
    QRect r = frameGeometry();
    r.moveCenter(alan.center());
    // For a window larger than the screen the centred corner would lie outside it: a height of 800
    // on an area of 768 gives about -16. The maximum pulls it back, so the title bar stays
    // reachable.
    move(std::max(r.left(), alan.left()), std::max(r.top(), alan.top()));
}

void TSplash::closeEvent(QCloseEvent* e) {
    if (fYedekAliniyor) {
        e->ignore();
        return;
    }
    bool yazildi = OturumAyarlariniYaz();
    // The write stands before &&, so it is carried out even when saving the settings has just
    // failed.
    yazildi = OturumAyarlari::IletisimPortuYaz(*fOrtam.Ayarlar, IletisimPortuAcik()) && yazildi;
    if (!yazildi) AyarlarKaydedilemedi();
    TOlcekliForm::closeEvent(e);
}

void TSplash::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return; // Esc on the window does nothing
    TOlcekliForm::keyPressEvent(e);
}

bool TSplash::eventFilter(QObject* o, QEvent* e) {
    if (o == fOturum->Parola && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        if (e->type() == QEvent::FocusIn)
            fBuyukHarfZamanlayici->start();
        else
            fBuyukHarfZamanlayici->stop();
        BuyukHarfGuncelle();
    }
    // fFirma is tested directly, because Firma() would build the page from inside an event. Return
    // and Enter are consumed here, so the list does not act on them as well.
    if (fFirma && o == fFirma->Firmalar && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            FirmayaGiris();
            return true;
        }
    }
    return TOlcekliForm::eventFilter(o, e);
}

void TSplash::BuyukHarfGuncelle() {
    fOturum->BuyukHarf->setText(
        BaslangicArayuzu().BuyukHarfKilidiAcik() ? QStringLiteral("Büyük Harf Yazıyorsunuz !") : QString());
}

// Lets waiting events run, sets the text and lets events run again, so the new text is painted
// although the caller is busy. Other slots may therefore run inside this call.
void TSplash::Durum(const QString& Metin) {
    QCoreApplication::processEvents();
    Ilerleme().DurumMetni->setText(Metin);
    QCoreApplication::processEvents();
}

// ---- settings ----

void TSplash::OturumAyarlariniOku() {
    // Taken before reading, which may write the store (and a write leaves the bad lines out).
    const auto atlanan = fOrtam.Ayarlar->skippedLines();
    // Replaces fAyarlar as a whole: changes made in memory but not yet written are lost here, so
    // OturumAyarlariniYaz writes before it calls this method.
    fAyarlar = OturumAyarlari::Oku(*fOrtam.Ayarlar, *fOrtam.Kasa, fOrtam.VarsayilanVeriKlasoru);
    if (fAyarlar.Yazilamadi) AyarlarKaydedilemedi();
    // Reported once per window, although the settings are read again at later showings and after a
    // save.
    if (!atlanan.isEmpty() && !fAtlananlarBildirildi) {
        fAtlananlarBildirildi = true;
        QStringList satirlar;
        for (const auto& a : atlanan)
            satirlar << QStringLiteral("%1. satır: %2").arg(a.Number).arg(a.Text);
        SplashMesaji(QStringLiteral("Oturum ayarları dosyasının okunamayan satırları atlandı, diğer ayarlar "
                                    "okundu: %1\rDosyanın bu hali, ayarlar kaydedilirken yanına (.bozuk) "
                                    "saklanır.")
                         .arg(fOrtam.Ayarlar->filePath()),
                     QStringLiteral("AYARLAR"), mrDikkat1, {dgTamam}, dgTamam, &satirlar);
    }
    auto& d = CalismaDegerleri();
    d.YerelBelgelerKlasoru = fAyarlar.YerelBelgelerimKlasoru;
    d.OrtakBelgelerKlasoru = fAyarlar.OrtakBelgelerimKlasoru;
    fSunucuGirisiDegisti = false;
    AyarlarSayfasiniDoldur();
    {
        // Without the blocker, clear() and the first addItem would run KonumSecildi on a
        // half-filled list and overwrite the login fields.
        const QSignalBlocker b(fOturum->Veritabani);
        fOturum->Veritabani->clear();
        for (const auto& k : fAyarlar.Konumlar)
            fOturum->Veritabani->addItem(
                (k.Varsayilan ? QStringLiteral("★ ") : QString()) + k.Ad,
                QStringList{k.Klasor, k.KullaniciKodu, k.Parola, k.FirmaYili}.join(QLatin1Char('|')));
    }
    // With no default location the first one is taken; an empty list leaves -1, which KonumSecildi
    // accepts.
    int secili = fAyarlar.VarsayilanKonum();
    if (secili < 0 && fOturum->Veritabani->count() > 0) secili = 0;
    fOturum->Veritabani->setCurrentIndex(secili);
    // Called by hand because adding the first item already made index 0 current:
    // setCurrentIndex(0) then changes nothing and sends no signal.
    KonumSecildi(secili);
    VeriKlasorleriDegisti = false;
    fAyarlarDegisti = false;
}

// Does nothing until the settings page exists. AyarlarSayfasi() calls it right after creating the
// page, so settings read earlier still reach the fields.
void TSplash::AyarlarSayfasiniDoldur() {
    if (!fAyarlarSayfasi) return;
    TSplashAyarlarSayfasi& a = *fAyarlarSayfasi;
    // Filling fires textChanged and so sets fAyarlarDegisti; the value from before is put back at
    // the end, which also keeps a real change that is still waiting to be saved.
    const bool degisti = fAyarlarDegisti;
    a.YedeklemeKonumu->setText(fAyarlar.YedeklemeKlasoru);
    a.YedeklemeGun->setValue(fAyarlar.YedeklemeGunSayisi);
    a.OrtakBelgeler->setText(fAyarlar.OrtakBelgelerimKlasoru);
    a.KisiselBelgeler->setText(fAyarlar.YerelBelgelerimKlasoru);
    a.FirebirdKullanicisi->setText(
        OturumAyarlari::DegerOku(*fOrtam.Ayarlar, OturumAyarlari::FirebirdKullanicisiDegeri).trimmed());
    a.FirebirdParolasi->setText(OturumAyarlari::KayitliFirebirdParolasi(*fOrtam.Ayarlar, *fOrtam.Kasa));
    a.FirebirdYoneticiKullanicisi->setText(
        OturumAyarlari::DegerOku(*fOrtam.Ayarlar, OturumAyarlari::FirebirdYoneticiKullanicisiDegeri)
            .trimmed());
    a.FirebirdYoneticiParolasi->setText(
        OturumAyarlari::KayitliFirebirdYoneticiParolasi(*fOrtam.Ayarlar, *fOrtam.Kasa));
    fSunucuGirisiDegisti = false;
    fAyarlarDegisti = degisti; // filling is no change of the user's
    KonumTablosunuDoldur();
}

// The rows stand in the order of fAyarlar.Konumlar, which lets the row found by the page's
// SeciliKonum() serve as an index into that list. It has to run after each change to the list.
void TSplash::KonumTablosunuDoldur() {
    if (!fAyarlarSayfasi) return;
    QTreeWidget* konumlar = fAyarlarSayfasi->Konumlar;
    konumlar->clear();
    for (const auto& k : fAyarlar.Konumlar)
        konumlar->addTopLevelItem(
            new QTreeWidgetItem({k.Varsayilan ? QStringLiteral("✔") : QString(), k.Ad}));
}

// The store's status tells two causes apart: a file that cannot be understood, which is left
// untouched, and a failed write, for which permissions and disk space are suggested. Callers carry
// on after the message.
void TSplash::AyarlarKaydedilemedi() {
    // Once a run: the same store fails the same way at every later write.
    if (fYazmaHatasiBildirildi) return;
    fYazmaHatasiBildirildi = true;
    const bool bicim = fOrtam.Ayarlar->status() == os::SettingsStore::Status::FormatError;
    SplashMesaji(QStringLiteral("Oturum ayarları kaydedilemedi: %1\r%2")
                     .arg(fOrtam.Ayarlar->filePath(),
                          bicim ? QStringLiteral("Dosya bu programın ayar dosyası olarak okunamıyor; "
                                                 "dosyaya dokunulmadı.")
                                : QStringLiteral("Dosyaya yazılamadı; klasörün izinlerini ve diskteki boş "
                                                 "yeri denetleyiniz.")),
                 QStringLiteral("AYARLAR KAYDEDİLEMEDİ"), mrTehlike);
}

// Writes two independent groups, each under its own flags: the server logins straight to the
// store, and the locations, folders and days through fAyarlar. With no flag set it writes nothing
// and returns true, so it can be called at each step that leaves a page or the window.
bool TSplash::OturumAyarlariniYaz() {
    bool yazildi = true;
    if (fSunucuGirisiDegisti && fAyarlarSayfasi) {
        const TSplashAyarlarSayfasi& a = *fAyarlarSayfasi;
        fOrtam.Ayarlar->writeString(OturumAyarlari::OturumAyarlariAnahtari(),
                                    QString::fromUtf16(OturumAyarlari::FirebirdKullanicisiDegeri),
                                    a.FirebirdKullanicisi->text().trimmed());
        yazildi =
            OturumAyarlari::FirebirdParolasiniYaz(*fOrtam.Ayarlar, *fOrtam.Kasa, a.FirebirdParolasi->text());
        fOrtam.Ayarlar->writeString(OturumAyarlari::OturumAyarlariAnahtari(),
                                    QString::fromUtf16(OturumAyarlari::FirebirdYoneticiKullanicisiDegeri),
                                    a.FirebirdYoneticiKullanicisi->text().trimmed());
        yazildi = OturumAyarlari::FirebirdYoneticiParolasiniYaz(*fOrtam.Ayarlar, *fOrtam.Kasa,
                                                                a.FirebirdYoneticiParolasi->text()) &&
                  yazildi;
        // Every later connection of the run logs in with it.
        VeriTasarimi::VeritabaniYoneticiSifresi =
            OturumAyarlari::FirebirdYoneticiParolasi(*fOrtam.Ayarlar, *fOrtam.Kasa);
        fSunucuGirisiDegisti = false;
    }
    if (!VeriKlasorleriDegisti && !fAyarlarDegisti) return yazildi;
    // When the page was not built, fAyarlar still holds the folders as they were read, and they
    // are written back unchanged.
    if (fAyarlarSayfasi) {
        const TSplashAyarlarSayfasi& a = *fAyarlarSayfasi;
        fAyarlar.YedeklemeKlasoru = a.YedeklemeKonumu->text();
        fAyarlar.YedeklemeGunSayisi = a.YedeklemeGun->value();
        fAyarlar.OrtakBelgelerimKlasoru = a.OrtakBelgeler->text();
        fAyarlar.YerelBelgelerimKlasoru = a.KisiselBelgeler->text();
    }
    // Yaz stands before && so that it runs even when a password above could not be written.
    yazildi = OturumAyarlari::Yaz(*fOrtam.Ayarlar, *fOrtam.Kasa, fAyarlar) && yazildi;
    // Reading back refreshes the location list on the login page and clears the change flags;
    // without it the next call would write the same again.
    OturumAyarlariniOku();
    return yazildi;
}

// Adds a location (Sira below 0) or replaces one in memory and marks the list as changed; the
// store is written later by OturumAyarlariniYaz. False means that the user has been told why and
// the list was not altered.
bool TSplash::KonumKaydet(int Sira, const OturumAyarlari::TVeriKonumu& Konum) {
    if (Konum.Ad.trimmed().isEmpty() ||
        OturumAyarlari::KonumAdiKullaniliyor(fAyarlar.Konumlar, Konum.Ad, Sira)) {
        SplashMesaji(
            Konum.Ad.trimmed().isEmpty()
                ? QStringLiteral("Veri klasörü için bir ad yazınız.")
                : QStringLiteral(
                      "\"%1\" adında bir veri klasörü tanımı zaten var. Lütfen başka bir ad veriniz.")
                      .arg(Konum.Ad.trimmed()),
            QStringLiteral("KLASÖR TANIMI"), mrDikkat1);
        return false;
    }
    OturumAyarlari::TVeriKonumu k = Konum;
    k.Ad = k.Ad.trimmed();
    QString klasor, hata;
    if (!OturumAyarlari::VeriKlasoruDenetle(k.Klasor, klasor, &hata)) {
        SplashMesaji(hata, QStringLiteral("KLASÖR TANIMI"), mrDikkat1);
        return false;
    }
    // The check may return a resolved path: "/srv/veri/../kavlor" becomes "/srv/kavlor". The user
    // is told, because the stored folder then differs from the one typed.
    if (klasor != k.Klasor.trimmed())
        SplashMesaji(QStringLiteral("Veri klasörü \"%1\" olarak kaydedildi.").arg(klasor),
                     QStringLiteral("KLASÖR TANIMI"), mrDikkat1);
    k.Klasor = klasor;
    if (Sira < 0) {
        // The first entry of an empty list becomes the default, so there is one to preselect at
        // login; later additions do not take the mark from it.
        k.Varsayilan = fAyarlar.Konumlar.isEmpty();
        fAyarlar.Konumlar << k;
    } else {
        fAyarlar.Konumlar[Sira] = k;
    }
    VeriKlasorleriDegisti = true;
    KonumTablosunuDoldur();
    return true;
}

// Removing the default location names no successor here; when no entry carries the mark,
// OturumAyarlariniOku preselects the first one.
void TSplash::KonumSil(int Sira) {
    if (Sira < 0 || Sira >= fAyarlar.Konumlar.size()) return;
    fAyarlar.Konumlar.removeAt(Sira);
    VeriKlasorleriDegisti = true;
    KonumTablosunuDoldur();
}

// Rewrites the mark on all entries, which leaves exactly one default. A Sira outside the list,
// such as -1, changes nothing.
void TSplash::KonumVarsayilan(int Sira) {
    if (Sira < 0 || Sira >= fAyarlar.Konumlar.size()) return;
    for (int i = 0; i < fAyarlar.Konumlar.size(); ++i)
        fAyarlar.Konumlar[i].Varsayilan = i == Sira;
    VeriKlasorleriDegisti = true;
    KonumTablosunuDoldur();
}

// Applies a location to the login fields. The item data is "folder|user|password|firm year", so
// a[1] is the user and a[2] the password. KonumAlanlari fills up missing fields, which keeps these
// indexes valid for Sira -1 too. A location with a user code sets the login and locks both fields;
// one without clears them for typing.
void TSplash::KonumSecildi(int Sira) {
    const QStringList a = OturumAyarlari::KonumAlanlari(fOturum->Veritabani->itemData(Sira).toString());
    fVeriKonumuAdi = Sira >= 0 && Sira < fAyarlar.Konumlar.size() ? fAyarlar.Konumlar[Sira].Ad : QString();
    const bool sabit = !a[1].isEmpty();
    fOturum->KullaniciKodu->setText(sabit ? a[1] : QString());
    fOturum->Parola->setText(sabit ? a[2] : QString());
    fOturum->KullaniciKodu->setEnabled(!sabit);
    fOturum->Parola->setEnabled(!sabit);
}

QString TSplash::VarsayilanFirmaKodu() const {
    // Field 3 is the preset year and firm code, such as 2015DENEME, and is empty when the location
    // has none.
    return OturumAyarlari::KonumAlanlari(fOturum->Veritabani->currentData().toString())[3];
}

// ---- management database and login ----

bool TSplash::YonetimVeritabaninaBaglan(bool KapatHatada) {
    // The upgrade's progress lets events through: no second login or panel may start meanwhile.
    IstemciAlani()->setEnabled(false);
    // The destructor enables the client area again on each way out of the function, early returns
    // and exceptions included.
    struct TAc {
        QWidget* w;
        ~TAc() { w->setEnabled(true); }
    } ac{IstemciAlani()};
    auto& d = CalismaDegerleri();
    d.ProgramKlasoru = fOrtam.ProgramKlasoru;
    QString klasor = OturumAyarlari::KonumKlasoru(fOturum->Veritabani->currentData().toString());
    // Trailing separators are cut because the file name is joined with "/" below: "/srv/kavlor//"
    // becomes "/srv/kavlor". A lone "/" is kept, so that VeriKlasoruDenetle can refuse it as a
    // root instead of meeting an empty text.
    while (klasor.size() > 1 && (klasor.endsWith(QLatin1Char('/')) || klasor.endsWith(QLatin1Char('\\'))))
        klasor.chop(1);
    fVeriKlasoru = klasor;
    d.VeriKlasoru = klasor;
    // An earlier connection may belong to another location, so it is dropped; an error while
    // closing must not stop the new attempt.
    try {
        fDbYonetim.Close();
    } catch (...) {
    }
    QString neden;
    QStringList sunucuMetni;
    // Nothing is made for a relative folder or a file system's root; "." and ".." are resolved
    // and the folder used is shown first.
    if (QString cozulmus;
        !klasor.isEmpty() && !OturumAyarlari::VeriKlasoruDenetle(klasor, cozulmus, &neden)) {
        // An emptied klasor skips the whole connection block below; the reason stays in neden and
        // reaches the user through the general message.
        klasor.clear();
    } else if (!klasor.isEmpty() && cozulmus != klasor) {
        SplashMesaji(
            QStringLiteral("Veri klasörü olarak \"%1\" kullanılacak (\"%2\" çözüldü).").arg(cozulmus, klasor),
            QStringLiteral("VERİ KLASÖRÜ"), mrDikkat1);
        klasor = cozulmus;
        fVeriKlasoru = d.VeriKlasoru = klasor;
    }
    const QString dosya = klasor + QLatin1Char('/') + QString::fromLatin1(YonetimVeritabani::DosyaAdi);
    // The embedded engine of a local folder checks no login: it works as the administrator, as
    // it creates and upgrades.
    const bool yerel = fb::Database::IsLocalPath(dosya);
    const QString kullanici = yerel ? OturumAyarlari::FirebirdYoneticiKullanicisi(*fOrtam.Ayarlar)
                                    : OturumAyarlari::FirebirdKullanicisi(*fOrtam.Ayarlar);
    const QString parola = yerel ? OturumAyarlari::FirebirdYoneticiParolasi(*fOrtam.Ayarlar, *fOrtam.Kasa)
                                 : OturumAyarlari::FirebirdParolasi(*fOrtam.Ayarlar, *fOrtam.Kasa);
    // Set when the engine answers that the file is already opened; it selects a message of its own
    // further down.
    bool baskaKopyadaAcik = false;
    // On a server the workstation works with its own login when that is not the administrator's:
    // the administrator's creates and upgrades (and gives the own login its rights); without it the
    // own login is enough for a database that is up to date.
    const bool ayri = !yerel && OturumAyarlari::UygulamaKullanicisiAyri(*fOrtam.Ayarlar);
    VeriTasarimi::UygulamaGirisi =
        ayri ? VeriTasarimi::TUygulamaGirisi{kullanici, parola} : VeriTasarimi::TUygulamaGirisi{};
    // kullanici is the login the workstation works with, yonetici the one that creates and
    // upgrades. They differ only when ayri is set; for a local folder both are the administrator,
    // and on a server without a separate login both are the one login.
    const QString yonetici = ayri ? OturumAyarlari::FirebirdYoneticiKullanicisi(*fOrtam.Ayarlar) : kullanici;
    const QString yoneticiParolasi =
        ayri ? OturumAyarlari::FirebirdYoneticiParolasi(*fOrtam.Ayarlar, *fOrtam.Kasa) : parola;
    if (!klasor.isEmpty()) {
        // A local folder that does not exist yet is made, so that a fresh machine's default location
        // works; a server's only once it answered that the file cannot be opened (below).
        if (fb::Database::IsLocalPath(dosya)) fb::MakeDatabaseFolder(dosya);
        // The management design is read at the first connection, not before the window is shown.
        if (!fTasarimOkundu && !fOrtam.TasarimDosyasi.isEmpty())
            YonetimVeritabani::TasarimiYukle(fTasarim, fOrtam.TasarimDosyasi);
        // Set even when no design file is named, so the question does not come up again at later
        // logins.
        fTasarimOkundu = true;
        // The second round serves the case where the first one had to make the folder on a server
        // of this machine. A refused connection leaves the loop by break, and the limit of two
        // keeps a lasting folder problem from repeating without end.
        for (int deneme = 0; deneme < 2 && !fDbYonetim.Connected(); ++deneme) {
            bool hazir = false;
            try {
                // hazir stays false when this throws, the same as for a plain refusal; the folder
                // check, the own login and finally the connection itself are then tried in turn.
                hazir =
                    fTasarim.Tablolar().CreateDataBase(dosya, true, ProgramBaslangici::VeritabaniVersiyonu(),
                                                       true, false, false, yonetici, yoneticiParolasi);
            } catch (const std::exception&) {
                // The connection below tells the user.
            }
            // A server of this machine that answers that the file cannot be made gets its folder, once.
            if (!hazir && deneme == 0 && !fb::Database::IsLocalPath(dosya) &&
                fb::ParseLocation(dosya).OnThisMachine()) {
                // A separate connection finds out why the creation failed. An I/O error means that
                // the file could not be opened; a refused login, for instance, has another code
                // and must not lead to a folder being made.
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
                // The folder is there now, so the second round tries the creation again; without a
                // new folder the attempt goes on below.
                if (dosyaYok && fb::MakeDatabaseFolder(dosya)) continue;
            }
            // The administrator's login did not succeed, so the workstation's own is tried; a
            // failure here is again left for the connection below to report.
            if (!hazir && ayri) {
                try {
                    fTasarim.Tablolar().CreateDataBase(dosya, true, ProgramBaslangici::VeritabaniVersiyonu(),
                                                       true, false, false, kullanici, parola);
                } catch (const std::exception&) {
                }
            }
            try {
                // The designer works through fDbYonetim and may have left it open under the
                // administrator's login. It is closed so that the session runs with the
                // workstation's own login and its rights.
                if (ayri && fDbYonetim.Connected())
                    fDbYonetim.Close(); // the designer's, as the administrator
                fDbYonetim.DBName = dosya;
                fDbYonetim.UserName = kullanici;
                fDbYonetim.Password = parola;
                fDbYonetim.Open();
            } catch (const fb::FbError& e) {
                // Three things are kept for the message: whether the file is held elsewhere, the
                // reason in words for the user, and the server's own text for the details. The
                // break then prevents a second try that would meet the same refusal.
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
        SplashMesaji(QStringLiteral(
                         "Veritabanına bağlanılamıyor: bu veri klasörü programın başka bir kopyasında açık. "
                         "Yerel bir veri klasörünü aynı anda yalnızca bir program kullanabilir; lütfen "
                         "diğer kopyayı kapatıp yeniden deneyiniz.\nBirden çok kullanıcının aynı verilerle "
                         "çalışması için verileri bir Firebird sunucusunda tutunuz ve her bilgisayarda "
                         "\"Ayarlar\" sayfasından sunucu üzerindeki veri klasörünü tanımlayınız."),
                     QStringLiteral("BAĞLANTI HATASI"), mrDikkat1);
        // With KapatHatada a failed connection ends the program. GirisYap and YonetimEkraniniAc
        // pass false, so the user can choose another location and try again.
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
        // The hint depends on what is known. With a web address set, it is added in either case;
        // without one, the general advice is added only when neden is empty, and otherwise the
        // engine's reason stands alone.
        metin +=
            adres.isEmpty()
                ? (neden.isEmpty()
                       ? QStringLiteral(" Lütfen veri klasörünün ve sunucunun erişilebilir olduğunu "
                                        "kontrol ediniz; sık sorulan sorular bölümü yardımcı olabilir.")
                       : QString())
                : QStringLiteral(" Lütfen %1 adresindeki sık sorulan sorular bölümüne bakınız.").arg(adres);
        SplashMesaji(metin, QStringLiteral("BAĞLANTI HATASI"), mrDikkat1, {dgTamam}, dgTamam,
                     sunucuMetni.isEmpty() ? nullptr : &sunucuMetni);
        if (KapatHatada) {
            close();
            QCoreApplication::quit();
        }
        return false;
    }
    return true;
}

// Checks the login over the open management connection. On success the user is entered in two
// places, Oturum().Kullanici and MurvaDB::AktifKullanici, which have to agree. Name, code and
// theme are cleared first, so a refused login does not leave those of an earlier user.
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
    // Made at the first login and reused afterwards, so a later login changes the contents and not
    // the object.
    if (!MurvaDB::AktifKullanici) MurvaDB::AktifKullanici = std::make_unique<MurvaDB::TKullaniciBilgisi>();
    MurvaDB::TKullaniciBilgisi& u = *MurvaDB::AktifKullanici;
    u.KullaniciKodu = KullaniciKodu;
    u.AdiSoyadi = o.AdiSoyadi;
    u.KullaniciID = k.ID;
    u.VeriTabaniAdi = fVeriKonumuAdi;
    // Reset first: as the object is reused, a user without a picture would otherwise keep that of
    // the previous login.
    u.Resim() = QImage();
    if (!resim.isEmpty()) u.Resim().loadFromData(resim);
    return true;
}

// The login button's path: connect, check the user, save the settings, then go on to the firm.
// YonetimVeritabaninaBaglan reports a failed connection to the user, so a false result simply ends
// here.
void TSplash::GirisYap() {
    bool bagli = false;
    try {
        bagli = YonetimVeritabaninaBaglan(false);
    } catch (...) {
    }
    if (!bagli) return;
    try {
        Onaylandi = KullaniciDogrula(fOturum->KullaniciKodu->text().trimmed(), fOturum->Parola->text());
    } catch (const std::exception& e) {
        Onaylandi = false;
        SplashMesaji(QString::fromUtf8(e.what()), QStringLiteral("OTURUM AÇILAMADI"), mrDikkat1);
        return;
    }
    if (!Onaylandi) {
        SplashMesaji(
            QStringLiteral("Üzgünüm, kullanıcı numaranız veya parolanız geçersiz olduğundan giriş izni "
                           "veremiyorum."),
            QStringLiteral("OTURUM AÇILAMADI"), mrDikkat1);
        return;
    }
    // Saving may read the settings again, which refills the login fields, so it stands after the
    // check that uses them.
    if (!OturumAyarlariniYaz()) AyarlarKaydedilemedi();
    const QString firmaYili = VarsayilanFirmaKodu();
    // With a preset firm that is found, the list page is skipped and FirmayaGiris works on the row
    // FirmaListesiniDoldur made current. If it is not found, or none is preset, the list is filled
    // and shown for the user to choose.
    if (!firmaYili.isEmpty() && FirmaListesiniDoldur(firmaYili)) {
        fAltCubuk->hide();
        QCoreApplication::processEvents();
        FirmayaGiris();
        return;
    }
    FirmaListesiniDoldur(firmaYili);
    FirmaListesiniGoster();
}

// Fills the table for the logged-in user and returns whether FirmaYili was found. odak is the row
// to make current; with -1 no row is current and the enter button is disabled.
bool TSplash::FirmaListesiniDoldur(const QString& FirmaYili) {
    Firma().Firmalar->clear();
    QList<YonetimIslemleri::TFirmaYili> liste;
    int odak = -1;
    const bool bulundu =
        YonetimIslemleri::FirmaListesiniDoldur(fDbYonetim, Oturum().Kullanici.Kod, FirmaYili, liste, &odak);
    for (const auto& f : liste) {
        auto* s = new QTreeWidgetItem;
        // Year and rights ID are stored as numbers under the display role, and FirmaSatiriniSec
        // reads them back from columns 0 and 3; the columns must match in both places.
        s->setData(0, Qt::DisplayRole, f.Yil);
        s->setText(1, f.FirmaKodu.trimmed());
        s->setText(2, f.Unvani.trimmed());
        s->setData(3, Qt::DisplayRole, f.YetkiID);
        Firma().Firmalar->addTopLevelItem(s);
    }
    Firma().Firmalar->setCurrentItem(odak >= 0 ? Firma().Firmalar->topLevelItem(odak) : nullptr);
    Firma().FirmaGiris->setEnabled(Firma().Firmalar->currentItem() != nullptr);
    return bulundu;
}

void TSplash::FirmaListesiniGoster() {
    Firma().FirmaGiris->setDefault(true);
    SayfaGoster(spFirmaListesi);
    fAltCubuk->hide();
    Firma().Firmalar->setFocus();
    QCoreApplication::processEvents();
}

// Copies the current row into the session: year, firm and rights ID. Without a row it returns
// false, with a message only when a backup was asked for. With Yedek set it also runs the backup
// before it returns.
bool TSplash::FirmaSatiriniSec(bool Yedek) {
    QTreeWidgetItem* s = Firma().Firmalar->currentItem();
    if (!s) {
        if (Yedek)
            SplashMesaji(QStringLiteral("Lütfen yedeklenecek firmayı seçiniz."),
                         QStringLiteral("Yedekleme Başlatılamadı"), mrProblem);
        return false;
    }
    // The code names database, backup and setting names: nothing outside its folder.
    QString hata;
    if (!YonetimIslemleri::FirmaKoduGecerli(s->text(1), &hata)) {
        SplashMesaji(hata, QStringLiteral("FİRMA KODU"), mrDikkat1);
        return false;
    }
    TOturumFirmaYili& f = Oturum().FirmaYili;
    // The working year starts out equal to the year of entry.
    f.GirisYili = f.CalismaYili = s->data(0, Qt::DisplayRole).toInt();
    f.FirmaKodu = s->text(1);
    f.FirmaAdi = s->text(2);
    Oturum().Yetkiler.YetkiID = s->data(3, Qt::DisplayRole).toInt();
    if (Yedek) {
        YedeklemeSayfasiniGoster();
        QCoreApplication::processEvents();
        YedekSayfasi().Baslat->click();
    }
    return true;
}

// The session must hold the firm before the backup check and the loading use it. A false answer
// from YedeklemeKontrolu can also mean that the backup has already led on to UygulamayiYukle, so
// nothing more may be done here.
void TSplash::FirmayaGiris() {
    if (!Firma().Firmalar->currentItem() || !FirmaSatiriniSec(false)) return;
    if (!YedeklemeKontrolu(SeciliFirmaKodu())) return;
    UygulamayiYukle();
}

void TSplash::YetkileriYukle(int YetkiID) {
    TSplashKumSaati k;
    YetkiKontrol::YetkileriYukle(fDbYonetim, YetkiID);
    const Variant v = YetkiKontrol::YetkiDegeri(QStringLiteral("GoruntulemeModu"));
    bool& goruntuleme = Oturum().Yetkiler.GoruntulemeModu;
    // Set before the conversion, so that a value left by an earlier login does not remain when
    // toBool() throws.
    goruntuleme = false;
    try {
        goruntuleme = !v.isNullOrEmpty() && v.toBool();
    } catch (const std::exception&) {
    }
}

// Loads the application for the firm already in the session. Settings, port and data version are
// stored first, then the rights are read and the main window is loaded. A failure in either of the
// last two brings the firm list back; success hides this window without closing it.
void TSplash::UygulamayiYukle() {
    bool yazildi = OturumAyarlariniYaz();
    yazildi = OturumAyarlari::IletisimPortuYaz(*fOrtam.Ayarlar, IletisimPortuAcik()) && yazildi;
    // YedeklemeKontrolu compares this mark with the program's data version the next time the firm
    // is entered.
    yazildi = OturumAyarlari::FirmaVeritabaniVersiyonunuYaz(*fOrtam.Ayarlar, SeciliFirmaKodu(),
                                                            ProgramBaslangici::VeritabaniVersiyonu()) &&
              yazildi;
    if (!yazildi) AyarlarKaydedilemedi();
    SayfaGoster(spIlerlemeDurumu);
    fAltCubuk->hide();
    Durum(QStringLiteral("Uygulama yükleniyor.."));
    // The modules' rights are introduced before YetkileriYukle reads the user's, the same order as
    // in YonetimEkraniniAc before its panel opens.
    ModulKaydi::YetkileriTanit();
    if (!Onaylandi) return;
    try {
        YetkileriYukle(Oturum().Yetkiler.YetkiID);
    } catch (const std::exception& e) {
        SplashMesaji(QString::fromUtf8(e.what()), QStringLiteral("YETKİLER YÜKLENEMEDİ"), mrHata);
        FirmaListesiniGoster();
        return;
    }
    fBuyukHarfZamanlayici->stop();
    // A main window that was not supplied is handled like one that failed to load.
    if (!fOrtam.AnaPencere || !fOrtam.AnaPencere->AnaFormuYukle(*this)) {
        FirmaListesiniGoster();
        return;
    }
    hide();
}

// Opens the administration panel on the location selected at the login page. The connection comes
// first in the condition, so its message appears even when no panel was supplied.
void TSplash::YonetimEkraniniAc() {
    {
        TSplashKumSaati k;
        ModulKaydi::YetkileriTanit();
    }
    if (!YonetimVeritabaninaBaglan(false) || !fOrtam.Yonetim) return;
    fOrtam.Yonetim->Goster(*this);
}

// ---- user names ----

QString TSplash::KullaniciAdiSoyadi(const QString& KullaniciKodu) {
    // Without a connection, or for a code that is not found, the code itself is returned, so the
    // caller has something to show.
    if (!fDbYonetim.Connected()) return KullaniciKodu;
    return KullaniciSorgulari::AdiSoyadi(fDbYonetim, fTaYonetim, KullaniciKodu).value_or(KullaniciKodu);
}

QString TSplash::SonKayitEdenMetni(const QString& KullaniciKodu) {
    // A missing connection gives the same text as a code without a user; the stored code stays
    // visible in both cases.
    if (!fDbYonetim.Connected()) return QStringLiteral("Silinmiş Kullanıcı Kodu :") + KullaniciKodu;
    const std::optional<QString> ad = KullaniciSorgulari::AdiSoyadi(fDbYonetim, fTaYonetim, KullaniciKodu);
    return ad ? QStringLiteral("Son Kayıt Eden: ") + *ad
              : QStringLiteral("Silinmiş Kullanıcı Kodu :") + KullaniciKodu;
}

// ---- backup ----

QString TSplash::YedeklemeKlasoruAl() {
    // The default is put into fAyarlar without setting a change flag, so by itself it does not
    // lead to a write.
    if (fAyarlar.YedeklemeKlasoru.isEmpty())
        fAyarlar.YedeklemeKlasoru = os::userFilePath(QStringLiteral("YEDEK"));
    return fAyarlar.YedeklemeKlasoru;
}

// Puts the page back to its state before a backup, undoing what the last run hid or showed. The
// start button has to be enabled, because click() on a disabled button does nothing and callers
// click it right afterwards.
void TSplash::YedeklemeSayfasiniGoster() {
    YedekSayfasi().Baslik->setText(QStringLiteral("Buraya Yedeklenecek :"));
    YedekSayfasi().Klasor->setText(QDir::toNativeSeparators(YedeklemeKlasoruAl()));
    YedekSayfasi().Baslat->show();
    YedekSayfasi().Baslat->setEnabled(true);
    YedekSayfasi().Devam->hide();
    YedekSayfasi().Iptal->setEnabled(true);
    YedekSayfasi().Iptal->show();
    SayfaGoster(spYedekleme);
    fAltCubuk->hide();
}

// Backs up the database of the session's firm and year into a file named from both and the present
// time. Each line of output is appended to the page and events are let through, so the window
// keeps painting. False is returned after the user has been told.
bool TSplash::YedeklemeYap() {
    YedekSayfasi().Satirlar->clear();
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
            YedekSayfasi().Satirlar->appendPlainText(satir);
            QCoreApplication::processEvents();
        },
        &hata);
    if (!tamam) {
        // The date stays that of the last backup that worked.
        if (!hata.isEmpty()) YedekSayfasi().Satirlar->appendPlainText(hata);
        SplashMesaji(QStringLiteral(
                         "Yedekleme servisi başlatılamadığından, yedekleme işlemi gerkçekleştirilememiştir."),
                     QStringLiteral("YEDEKLEME YAPILAMADI"), mrTehlike);
        return false;
    }
    // Two checks rest on this date: YedeklemeKontrolu for the next decision and
    // GuncellemeOncesiYedek for whether the backup worked. It must therefore stay behind the
    // return for a failed backup.
    if (!OturumAyarlari::SonYedeklemeTarihiniYaz(*fOrtam.Ayarlar, SeciliFirmaKodu(), DateTimeUtils::Now()))
        AyarlarKaydedilemedi();
    return true;
}

// Decides whether entering the firm may go on. True lets FirmayaGiris load the application; false
// means that the backup page has taken over.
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
        // Declining goes on without a backup. After accepting, the user stays on the backup page
        // and returns from there to the firm list.
        if (SplashMesaji(soru, QStringLiteral("YEDEKLEME"), mrSoru, {dgEvet, dgHayir}, dgEvet) != dgEvet)
            return true;
        YedeklemeSayfasiniGoster();
        QCoreApplication::processEvents();
        YedekSayfasi().Baslat->click();
        return false;
    case Yedekleme::TYedeklemeKarari::YedekAlVeDevamEt:
        YedeklemeSayfasiniGoster();
        QCoreApplication::processEvents();
        // Must be set before the click: the click runs the backup and, finding the flag, goes on
        // through GuncellemeOncesiYedek, possibly as far as UygulamayiYukle, before it returns.
        // The false below then keeps FirmayaGiris from loading a second time.
        fYedekSonrasiDevam = true;
        YedekSayfasi().Baslat->click();
        return false;
    }
    return true;
}

void TSplash::GuncellemeOncesiYedek() {
    // The upgrade follows the backup; when the backup failed the user decides.
    const QString dosyaYok = YedekSayfasi().Satirlar->toPlainText();
    Q_UNUSED(dosyaYok);
    // The outcome is read from the stored date, which YedeklemeYap writes after a backup that
    // worked. No date, or one of another day, leads to the question below.
    const TDateTime son = OturumAyarlari::SonYedeklemeTarihi(*fOrtam.Ayarlar, SeciliFirmaKodu());
    const bool bugun = !son.isEmpty() && son.toQDate() == QDate::currentDate();
    if (!bugun &&
        SplashMesaji(
            QStringLiteral("Yedekleme yapılamadı. Veritabanı yedeği alınmadan güncellenecek; devam etmek "
                           "istiyor musunuz ?"),
            QStringLiteral("YEDEKLEME YAPILAMADI"), mrSoru, {dgEvet, dgHayir}, dgHayir) != dgEvet) {
        // Any answer but yes returns to the firm list without loading; no is the preselected
        // button, so a careless Return does not start the upgrade.
        SayfaGoster(spFirmaListesi);
        return;
    }
    UygulamayiYukle();
}

// ---- server and system pages ----

void TSplash::SunucuSekmesiniYenile() {
    // Sunucu() builds the page when it is missing, so this may be called before the page was first
    // shown.
    Sunucu().Yenile();
}

void TSplash::SistemSayfasiniDoldur() {
    Sistem().Doldur();
}
