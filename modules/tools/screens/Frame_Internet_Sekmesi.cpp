/*
 * Shows web pages in a screen whose browser object is made late: TarayiciOlustur makes it on the
 * first show or the first navigation and hands it callbacks through which it reports back. The
 * address bar, the search box and the home button lead through the Navigasyon overloads to one
 * NavigasyonE, which checks the address and stores the caller's handlers before it starts the
 * load. fYukleniyor ties the parts together: starting a load sets it, BelgeTamamlandi clears it,
 * and NavigasyonuBekle runs a nested event loop while it is set. The callbacks capture the screen,
 * so the destructor releases the browser while the screen's members still exist.
 */
#include "modules/tools/screens/Frame_Internet_Sekmesi.h"

#include "core/lib/KitaplikOturumAyarlari.h"
#include "modules/tools/screens/InternetTarayicisi.h"
#include "platform/os/LateLibrary.h"
#include "platform/os/SettingsStore.h"
#include "ui/framework/AnaPencereArayuzu.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace {

os::LateLibrary WebModulu("libkavlor-web.so");

// The returned object belongs to the caller; TarayiciOlustur puts it in fIE. A std::exception
// thrown here becomes the error label there.
TInternetTarayicisi* ModuldenYap(QWidget* Ust, TTarayiciOlaylari Olaylar) {
    return OS_LATE_FUNCTION(WebModulu, KavlorWebMake)(Ust, std::move(Olaylar));
}

const QUrl& UreticiSayfasi() {
    static const QUrl u(QStringLiteral("https://www.kavlor.com.tr/"));
    return u;
}

// One value shared by all screens. A screen copies it into AcilisAdresi when it is constructed, so
// a later change reaches new screens only.
QUrl& Varsayilan() {
    static QUrl u = UreticiSayfasi();
    return u;
}

// QUrl keeps the scheme in lower case, so "HTTPS" typed in capitals passes too. A "file:" address
// fails on the scheme, and an http address without a host fails on the empty host.
bool WebAdresi(const QUrl& u) {
    return u.isValid() && !u.host().isEmpty() &&
           (u.scheme() == QLatin1String("https") || u.scheme() == QLatin1String("http"));
}

} // namespace

QUrl InternetAcilisAdresiOku(const os::SettingsStore& Depo) {
    const std::optional<QString> s =
        Depo.readString(Kitaplik::OturumAyarlariAnahtari(), QStringLiteral("InternetAcilisAdresi"));
    // A missing setting gives an empty QUrl, which fails WebAdresi just as a blank or mistyped one
    // does, so all three end at the same fallback.
    const QUrl u = s ? QUrl(s->trimmed()) : QUrl();
    return WebAdresi(u) ? u : UreticiSayfasi();
}

QUrl TInternet_Sekmesi::VarsayilanAcilisAdresi() {
    return Varsayilan();
}

void TInternet_Sekmesi::VarsayilanAcilisAdresiAyarla(const QUrl& Adres) {
    Varsayilan() = WebAdresi(Adres) ? Adres : UreticiSayfasi();
}

TInternet_Sekmesi::TInternet_Sekmesi(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("TInternet_Sekmesi"));
    setWindowTitle(QStringLiteral("İNTERNET"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("İNTERNET");
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    auto* l = new QHBoxLayout;
    dikey->addLayout(l);
    // Each call appends to the row, so the order of the calls is the order of the buttons on the
    // screen.
    const auto dugme = [&](const char16_t* metin, const char* ad) {
        auto* b = new QPushButton(QString::fromUtf16(metin));
        b->setObjectName(QString::fromLatin1(ad));
        l->addWidget(b);
        return b;
    };
    fGeri = dugme(u"Geri", "btnGeri");
    fIleri = dugme(u"İleri", "btnIleri");
    fDurdur = dugme(u"Durdur", "btnDurdur");
    fYenile = dugme(u"Yenile", "btnYenile");
    fGeri->setEnabled(false);
    fIleri->setEnabled(false);
    l->addWidget(new QLabel(QStringLiteral("Adres")));
    fAdres = new QLineEdit;
    fAdres->setObjectName(QStringLiteral("eInternetAdresCubugu_NM"));
    l->addWidget(fAdres, 2);
    fAnaSayfa = dugme(u"Ana Sayfa", "actAnaSayfa");
    fYazdir = dugme(u"Yazdır", "actYazdir");
    l->addWidget(new QLabel(QStringLiteral("Google'da Ara")));
    fArama = new QLineEdit;
    fArama->setObjectName(QStringLiteral("eGoogledaAra"));
    l->addWidget(fArama, 1);
    fSayfaAlani = new QWidget;
    fSayfaAlani->setObjectName(QStringLiteral("SayfaAlani"));
    auto* sayfa = new QVBoxLayout(fSayfaAlani);
    sayfa->setContentsMargins(0, 0, 0, 0);
    dikey->addWidget(fSayfaAlani, 1);

    connect(fGeri, &QPushButton::clicked, this, [this] { Geri(); });
    connect(fIleri, &QPushButton::clicked, this, [this] { Ileri(); });
    connect(fDurdur, &QPushButton::clicked, this, [this] { Durdur(); });
    connect(fYenile, &QPushButton::clicked, this, [this] { Yenile(); });
    connect(fAnaSayfa, &QPushButton::clicked, this, [this] { AnaSayfa(); });
    connect(fYazdir, &QPushButton::clicked, this, [this] { Yazdir(); });
    connect(fAdres, &QLineEdit::returnPressed, this, [this] {
        // Navigation writes the address with the modified flag off, so Enter on an untouched
        // address does not load the page again. fromUserInput adds the scheme to a bare host name.
        if (fAdres->isModified()) Navigasyon(QUrl::fromUserInput(fAdres->text()));
    });
    connect(fArama, &QLineEdit::returnPressed, this, [this] { Ara(fArama->text()); });
}

TInternet_Sekmesi::~TInternet_Sekmesi() {
    // The destructor can run inside the loop of NavigasyonuBekle. quit() only marks that loop to
    // end; it returns after the object is gone.
    if (fBekleme) fBekleme->quit();
    IEYoket();
}

QString TInternet_Sekmesi::Hata() const {
    return fHata ? fHata->text() : QString();
}

// Returns true when a browser is ready, and can be called before every use. After a failure fHata
// stays set, so the making is not tried again and the label is not added twice.
bool TInternet_Sekmesi::TarayiciOlustur() {
    if (fIE) return true;
    if (fHata) return false;
    TTarayiciOlaylari o;
    o.GezintiBasliyor = [this](const QUrl& u) {
        fAdres->setText(u.toString());
        fAdres->setModified(false);
    };
    o.GezintiTamamlandi = [this](const QUrl& u) {
        if (fOzelGezinti)
            fOzelGezinti(u);
        else
            IlerlemeyiGizle();
    };
    o.YuklemeBasladi = [this] { fYukleniyor = true; };
    // Reports outside a load and the final 100 are dropped. With 30, 70, 100 the first starts the
    // main window's progress, 30 and 70 move it, and 100 is left to the completion callbacks,
    // which end it.
    o.Ilerleme = [this](int p) {
        TAnaPencereArayuzu* ana = AnaPencere();
        if (!ana || !fYukleniyor || p >= 100) return;
        if (!fIlerlemeGorunur) ana->IslemDurumuBaslat(0, false, false, 100);
        fIlerlemeGorunur = true;
        ana->IslemDurumuIlerlet(false, QString(), p);
    };
    // The flag is cleared before the handler runs, so a handler may start another navigation: that
    // sets the flag again, and the waiting loop goes round once more instead of returning. fIE can
    // be null here while the browser is being released.
    o.BelgeTamamlandi = [this](bool Tamam) {
        fYukleniyor = false;
        if (fOzelBelge)
            fOzelBelge(fIE ? fIE->Adres() : QUrl(), Tamam);
        else
            IlerlemeyiGizle();
        if (fBekleme) fBekleme->quit();
    };
    o.GecmisDegisti = [this] { GecmisiGoster(); };
    o.DurumMetni = [](const QString& Metin) {
        if (TAnaPencereArayuzu* ana = AnaPencere()) ana->KumSaatiAciklamasiDegisti(Metin);
    };
    try {
        // The cast gives both branches the same std::function type; a maker set in TarayiciYap
        // wins over the module.
        const auto yap = TarayiciYap ? TarayiciYap : decltype(TarayiciYap)(ModuldenYap);
        fIE.reset(yap(fSayfaAlani, std::move(o)));
    } catch (const std::exception& e) {
        fIE.reset();
        fHata = new QLabel(
            QStringLiteral("İnternet sayfaları gösterilemiyor: ") + QString::fromUtf8(e.what()), fSayfaAlani);
        fHata->setObjectName(QStringLiteral("TarayiciHatasi"));
        fHata->setAlignment(Qt::AlignCenter);
        fHata->setWordWrap(true);
        fSayfaAlani->layout()->addWidget(fHata);
        return false;
    }
    // A maker that returns null without throwing leaves no label, so the next call tries again.
    if (!fIE) return false;
    fSayfaAlani->layout()->addWidget(fIE->Widget());
    GecmisiGoster();
    return true;
}

void TInternet_Sekmesi::showEvent(QShowEvent* Event) {
    TOlcekliFrame::showEvent(Event);
    // A page opened before the first show has already made the browser, so the start address does
    // not replace it.
    if (!fIE && !fHata && TarayiciOlustur()) Navigasyon(AcilisAdresi);
}

void TInternet_Sekmesi::IEYoket() {
    if (!fIE) return;
    fYukleniyor = false;
    IlerlemeyiGizle();
    // The progress is ended before the release, and the buttons are updated after it: with fIE
    // null, GecmisiGoster disables both.
    fIE.reset();
    GecmisiGoster();
}

void TInternet_Sekmesi::GecmisiGoster() {
    fGeri->setEnabled(fIE && fIE->GeriOlabilir());
    fIleri->setEnabled(fIE && fIE->IleriOlabilir());
}

void TInternet_Sekmesi::IlerlemeyiGizle() {
    // Only a progress this screen started is ended, once per start.
    if (!fIlerlemeGorunur) return;
    fIlerlemeGorunur = false;
    if (TAnaPencereArayuzu* ana = AnaPencere()) ana->IslemDurumuBitir();
}

void TInternet_Sekmesi::Navigasyon(const QUrl& Adres, const QByteArray& PostVerisi, bool Bekle,
                                   const QString& Baslik) {
    // Null handlers drop those of an earlier NavigasyonE, so the screen's own handling is back.
    NavigasyonE(Adres, PostVerisi, Bekle, Baslik, nullptr, nullptr);
}

void TInternet_Sekmesi::Navigasyon(const QUrl& Adres, const QList<InternetAdresleri::TNavParam>& Parametreler,
                                   bool Bekle, const QString& Baslik) {
    Navigasyon(Adres, InternetAdresleri::PostVerisi(Parametreler), Bekle, Baslik);
}

void TInternet_Sekmesi::NavigasyonE(const QUrl& Adres,
                                    const QList<InternetAdresleri::TNavParam>& Parametreler, bool Bekle,
                                    const QString& Baslik, TBelgeTamamlandi BelgeTamamlandi,
                                    TGezintiTamamlandi GezintiTamamlandi) {
    NavigasyonE(Adres, InternetAdresleri::PostVerisi(Parametreler), Bekle, Baslik, std::move(BelgeTamamlandi),
                std::move(GezintiTamamlandi));
}

// A refused address or a missing browser returns before anything changes, so the handlers and the
// address shown stay as they were.
void TInternet_Sekmesi::NavigasyonE(const QUrl& Adres, const QByteArray& PostVerisi, bool Bekle,
                                    const QString& Baslik, TBelgeTamamlandi BelgeTamamlandi,
                                    TGezintiTamamlandi GezintiTamamlandi) {
    // Only web addresses are opened: a typed "file:" or other scheme opens nothing.
    if (!WebAdresi(Adres) || !TarayiciOlustur()) return;
    fOzelBelge = std::move(BelgeTamamlandi);
    fOzelGezinti = std::move(GezintiTamamlandi);
    fAdres->setText(Adres.toString());
    fAdres->setModified(false);
    // Set before Git: if the page completes inside that call, the cleared flag survives and the
    // wait below returns at once.
    fYukleniyor = true;
    fIE->Git(
        Adres, PostVerisi,
        InternetAdresleri::BaslikSatirlari(Baslik.isEmpty() ? InternetAdresleri::FormBasligi() : Baslik));
    if (Bekle) NavigasyonuBekle();
}

void TInternet_Sekmesi::NavigasyonuBekle() {
    // The screen may be deleted while the loop runs, so the guard is tested before any member is
    // touched again.
    QPointer<TInternet_Sekmesi> ben(this);
    while (ben && fIE && fYukleniyor) {
        QEventLoop dongu;
        fBekleme = &dongu;
        dongu.exec();
        if (ben) fBekleme = nullptr;
    }
}

void TInternet_Sekmesi::Ara(const QString& Metin) {
    Navigasyon(InternetAdresleri::AramaAdresi(Metin, AramaSayfasi));
}

// Back, forward and refresh start a navigation that NavigasyonuBekle waits for.
void TInternet_Sekmesi::Geri() {
    // Without a page to go back to no load would start, and a flag set here would have nothing to
    // clear it.
    if (!fIE || !fIE->GeriOlabilir()) return;
    fYukleniyor = true;
    fIE->Geri();
}

void TInternet_Sekmesi::Ileri() {
    if (!fIE || !fIE->IleriOlabilir()) return;
    fYukleniyor = true;
    fIE->Ileri();
}

void TInternet_Sekmesi::Durdur() {
    if (fIE) fIE->Durdur();
}

void TInternet_Sekmesi::Yenile() {
    if (!fIE) return;
    fYukleniyor = true;
    fIE->Yenile();
}

void TInternet_Sekmesi::Yazdir() {
    if (fIE) fIE->BaskiOnizleme();
}
