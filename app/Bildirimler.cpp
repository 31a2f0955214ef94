/*
 * Shows pop-up alerts in the corner of the screen and decides when the main window raises them. A
 * TIkazYoneticisi makes the windows, stacks them and passes their clicks and closings on;
 * TBildirimler owns one manager for messages and one for version notices and feeds them from
 * database events, timers and a worker thread. The Tag of an alert carries the state from its
 * creation to its click or close handler. Widgets, lists and timers change on the GUI thread only,
 * so the worker hands its result over by a queued call.
 */
#include "app/Bildirimler.h"

#include "app/start/OturumAyarlari.h"
#include "core/db/Iletiler.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/firebird/Database.h"
#include "platform/os/SettingsStore.h"
#include "platform/types/FormatDateTime.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

// ---- alert windows ----------------------------------------------------------------------------

TIkazPenceresi::TIkazPenceresi(const QString& Baslik, const QString& Metin, int Resim, QWidget* Parent)
    : QWidget(Parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), fResim(Resim) {
    // An alert must not take the keyboard from the window the user is typing in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing also deletes the window. The manager therefore keeps QPointers, which turn null by
    // themselves.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    setFixedWidth(320);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(10, 6, 6, 10);
    auto* ust = new QHBoxLayout;
    fBaslik = new QLabel(Baslik, this);
    QFont bf(QStringLiteral("Tahoma"));
    bf.setPixelSize(13);
    bf.setBold(true);
    fBaslik->setFont(bf);
    fBaslik->setWordWrap(true);
    ust->addWidget(fBaslik, 1);
    auto* kapat = new QToolButton(this);
    kapat->setText(QStringLiteral("×"));
    kapat->setAutoRaise(true);
    connect(kapat, &QToolButton::clicked, this, &TIkazPenceresi::Kapat);
    fKapat = kapat;
    ust->addWidget(kapat, 0, Qt::AlignTop);
    l->addLayout(ust);
    fMetin = new QLabel(Metin, this);
    QFont mf(QStringLiteral("Tahoma"));
    mf.setPixelSize(11);
    fMetin->setFont(mf);
    fMetin->setWordWrap(true);
    // Message text comes from other users, so markup in it is shown as typed and not rendered.
    fMetin->setTextFormat(Qt::PlainText);
    l->addWidget(fMetin, 1);
}

QString TIkazPenceresi::Baslik() const {
    return fBaslik->text();
}

QString TIkazPenceresi::Metin() const {
    return fMetin->text();
}

// Only a left button released inside the window counts, so dragging out before letting go cancels
// the click. OnClick comes last because its handler may close the window.
void TIkazPenceresi::mouseReleaseEvent(QMouseEvent* e) {
    QWidget::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick) OnClick(this);
}

void TIkazPenceresi::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    // A frameless window: its own border and the accent line along the top.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.fillRect(QRect(0, 0, width(), 3), palette().color(QPalette::Highlight));
}

// The close button, the display timer and a click handler can all ask for closing. The flag is set
// before OnClose runs, so a second request, even one from inside that handler, returns at once and
// OnClose is raised a single time.
void TIkazPenceresi::Kapat() {
    if (fKapandi) return;
    fKapandi = true;
    if (OnClose) OnClose(this);
    close();
}

TIkazYoneticisi::TIkazYoneticisi(int GostermeMs, int GizlemeMs, int SureMs, QObject* Parent)
    : QObject(Parent), fGosterme(GostermeMs), fGizleme(GizlemeMs), fSure(SureMs) {}

// The alerts are made without a parent widget, so nobody else deletes those still open. Entries
// already closed are null, and deleting null does nothing.
TIkazYoneticisi::~TIkazYoneticisi() {
    for (const auto& p : fPencereler)
        delete p.data();
}

QList<TIkazPenceresi*> TIkazYoneticisi::Pencereler() const {
    QList<TIkazPenceresi*> r;
    for (const auto& p : fPencereler)
        if (p && p->isVisible()) r << p;
    return r;
}

TIkazPenceresi* TIkazYoneticisi::Goster(const QString& Baslik, const QString& Metin, int Resim) {
    auto* w = new TIkazPenceresi(Baslik, Metin, Resim);
    w->OnClick = [this](TIkazPenceresi* p) {
        if (OnClick) OnClick(p);
    };
    w->OnClose = [this](TIkazPenceresi* p) {
        if (OnClose) OnClose(p);
    };
    w->adjustSize();
    // Bottom right of the screen, above the alerts already on show.
    const QRect alan = QGuiApplication::primaryScreen()
                           ? QGuiApplication::primaryScreen()->availableGeometry()
                           : QRect(0, 0, 1024, 768);
    // With the fallback area the bottom is 767 and the right edge 1023, so alt starts at 759. A
    // window of 320 x 80 goes to x = 1023 - 320 - 8 = 695 and y = 759 - 80 = 679. Once it rests
    // there, the next one gets alt = 671 and y = 591.
    int alt = alan.bottom() - 8;
    for (TIkazPenceresi* p : Pencereler())
        alt = std::min(alt, p->geometry().top() - 8);
    const QPoint hedef(alan.right() - w->width() - 8, alt - w->height());
    // It starts just at the lower edge of the area and slides up to its place.
    w->move(hedef.x(), alan.bottom());
    w->show();
    auto* kayma = new QPropertyAnimation(w, "pos", w);
    kayma->setDuration(fGosterme);
    kayma->setEndValue(hedef);
    kayma->start(QAbstractAnimation::DeleteWhenStopped);
    // The window is the timer's context object: if the user closes it earlier, the pending call is
    // dropped with it.
    if (fSure > 0) QTimer::singleShot(fSure, w, &TIkazPenceresi::Kapat);
    fPencereler.removeAll(nullptr);
    fPencereler << w;
    return w;
}

// ---- the notices of the main window -------------------------------------------------------------

TBildirimler::TBildirimler(QWidget* Ana) : QObject(Ana), fAna(Ana) {
    btnTarihSaat = new QAction(this);
    btnTarihSaat->setObjectName(QStringLiteral("btnTarihSaat"));
    btnTarihSaat->setEnabled(false);
    // Set before the first SaatTimer call below, which already asks it for the time.
    Simdi = [] { return DateTimeUtils::Now(); };
    Saat = new QTimer(this);
    Saat->setInterval(1000);
    connect(Saat, &QTimer::timeout, this, &TBildirimler::SaatTimer);
    Saat->start();
    SaatTimer();

    // A duration of 0 keeps a message alert until somebody closes it; a version notice goes after
    // 10000 ms.
    MesajIkazlari = new TIkazYoneticisi(300, 500, 0, this);
    MesajIkazlari->OnClick = [this](TIkazPenceresi* p) { MesajIkazlariClick(p); };
    GuncellemeIkazlari = new TIkazYoneticisi(500, 500, 10000, this);
    GuncellemeIkazlari->OnClick = [this](TIkazPenceresi* p) { GuncellemeIkazlariClick(p); };
    GuncellemeIkazlari->OnClose = [this](TIkazPenceresi* p) { GuncellemeIkazlariClose(p); };

    GorevCubuguUyarisi = [](QWidget* w) {
        if (w) QApplication::alert(w, 0);
    };
    // The static reader is looked up at each call, so one installed after this object was made is
    // still used. The call comes from the worker thread.
    SurumNotlariniOku = [](QList<TSurumNotu>& l) {
        if (THosgeldin::SurumNotlariniOku) THosgeldin::SurumNotlariniOku(l);
    };
    AdresAc = [](const QUrl& u) { QDesktopServices::openUrl(u); };

    Timer_VersiyonBilgisi = new QTimer(this);
    Timer_VersiyonBilgisi->setInterval(1000);
    Timer_VersiyonBilgisi->setSingleShot(true);
    connect(Timer_VersiyonBilgisi, &QTimer::timeout, this, &TBildirimler::Timer_VersiyonBilgisiTimer);

    Timer_UygulamaBildirimi = new QTimer(this);
    Timer_UygulamaBildirimi->setInterval(2000);
    connect(Timer_UygulamaBildirimi, &QTimer::timeout, this, &TBildirimler::Timer_UygulamaBildirimiTimer);
    Timer_UygulamaBildirimiYakSondur = new QTimer(this);
    Timer_UygulamaBildirimiYakSondur->setInterval(500);
    connect(Timer_UygulamaBildirimiYakSondur, &QTimer::timeout, this,
            &TBildirimler::Timer_UygulamaBildirimiYakSondurTimer);

    const auto eylem = [this](const char* ad, const QString& metin, void (TBildirimler::*f)()) {
        auto* a = new QAction(metin, this);
        a->setObjectName(QLatin1String(ad));
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    btnUygulamaBildirimi = eylem("btnUygulamaBildirimi", QStringLiteral("Bildiriminiz var"),
                                 &TBildirimler::btnUygulamaBildirimiClick);
    btnUygulamaBildirimi->setVisible(false);
    btnBildirimler =
        eylem("btnBildirimler", QStringLiteral("Bildirimler"), &TBildirimler::btnBildirimlerClick);
    btnGuncellemeler = eylem("btnGuncellemeler", QStringLiteral("Yayımlanan Güncellemeler"),
                             &TBildirimler::btnGuncellemelerClick);
    btnKullaniciHesabi =
        eylem("btnKullaniciHesabi", QStringLiteral("Hesabım"), &TBildirimler::btnKullaniciHesabiClick);
    if (Ana) Ana->installEventFilter(this);
}

TBildirimler::~TBildirimler() {
    // The worker uses this object until its last line, so destruction waits for it to end.
    if (fIsci) {
        fIsci->wait();
        delete fIsci;
    }
}

QString TBildirimler::SaatMetni(TDateTime Zaman) {
    return SysUtils::FormatDateTime(QStringLiteral("dd.mm.yyyy ddd hh:nn"), Zaman);
}

// Ticks each second, but the text has minutes only, so the action is touched about once a minute
// and the toolbar is not redrawn in between.
void TBildirimler::SaatTimer() {
    const QString metin = SaatMetni(Simdi());
    if (btnTarihSaat->text() != metin) btnTarihSaat->setText(metin);
}

void TBildirimler::FibEvent_DataEventAlert(const QString& Olay, int) {
    if (Olay != QLatin1String("YENI_ILETI")) return;
    YeniIletiUyarisi();
    if (IletilerYeniIletiKontrol) IletilerYeniIletiKontrol();
}

// Looks up the newest message without an alert and takes one of two ways: an open window that
// shows it or its thread is reloaded, otherwise an alert appears. Without a database or a
// signed-in user there is nothing to ask.
void TBildirimler::YeniIletiUyarisi() {
    fb::Database* db = fDb ? fDb : Kitaplik::Oturum().FirmaVeritabani;
    if (!db || !MurvaDB::AktifKullanici) return;
    try {
        const std::optional<Iletiler::TBalonIletisi> ileti =
            Iletiler::BalonuGosterilmemisSonIleti(*db, MurvaDB::AktifKullanici->KullaniciKodu);
        if (!ileti) return;
        const int id = ileti->ID;
        if (IletiPenceresiYenile && IletiPenceresiYenile(id, ileti->OrjinalIletiID)) {
            // Read in the open window: shown, and its status back to new.
            Iletiler::AcikPenceredeGosterildi(*db, id);
        } else if (id > SonIletiID) {
            // A message already alerted (or older than it) is not alerted again at every event.
            TIkazPenceresi* ikaz = MesajIkazlari->Goster(
                ileti->Gonderen, ileti->Mesaj.trimmed().isEmpty() ? ileti->Konu : ileti->Mesaj, 16);
            ikaz->Tag = id;
            if (!fAna || !fAna->isActiveWindow()) {
                if (actGenel_Iletiler) actGenel_Iletiler->setProperty("ImageIndex", 296);
                FlashAc();
            }
        }
        // The mark only moves up: with 12 already alerted, a reloaded message 9 leaves it at 12.
        SonIletiID = std::max(SonIletiID, id);
    } catch (const std::exception&) {
        // a failed check shows nothing; the next event tries again
    }
}

void TBildirimler::MesajIkazlariClick(TIkazPenceresi* Ikaz) {
    if (Ikaz && Ikaz->Tag > 0 && IletiAc) IletiAc(Ikaz->Tag);
}

// The flag allows one request per inactive spell, however many messages arrive. The event filter
// clears it when the main window becomes active again.
void TBildirimler::FlashAc() {
    if (fFlashAcik) return;
    if (GorevCubuguUyarisi) GorevCubuguUyarisi(fAna);
    fFlashAcik = true;
}

void TBildirimler::FlashKapat() {
    // The window system stops the flashing itself once the window is active.
    fFlashAcik = false;
}

bool TBildirimler::eventFilter(QObject* o, QEvent* e) {
    if (o == fAna && e->type() == QEvent::ActivationChange && fAna->isActiveWindow()) FlashKapat();
    return QObject::eventFilter(o, e);
}

void TBildirimler::VersiyonBilgisiBaslat() {
    // A worker still running is left to finish; one that has ended is deleted and replaced, so
    // there is at most one at a time.
    if (fIsci) {
        if (fIsci->isRunning()) return;
        delete fIsci;
    }
    fIsci = QThread::create([this] { IdThread_VersiyonBilgisiRun(); });
    fIsci->setObjectName(QStringLiteral("VersiyonBilgisi"));
    fIsci->start();
}

void TBildirimler::IdThread_VersiyonBilgisiRun() {
    // On the worker: only the notes are read; the list and the timer change on the GUI thread.
    QList<TSurumNotu> notlar;
    // A failed read is not reported. Whatever was collected until then is still handed over, and a
    // list of fewer than two notes starts no notice.
    try {
        if (SurumNotlariniOku) SurumNotlariniOku(notlar);
    } catch (const std::exception&) {
    }
    QMetaObject::invokeMethod(
        this,
        [this, notlar] {
            SurumNotlari = notlar;
            if (SurumNotlari.size() > 1) Timer_VersiyonBilgisi->start();
        },
        Qt::QueuedConnection);
}

void TBildirimler::Timer_VersiyonBilgisiTimer() {
    Timer_VersiyonBilgisi->stop();
    if (SurumNotlari.isEmpty()) return;
    const TSurumNotu& n = SurumNotlari.first();
    const QString baslik = QStringLiteral("Kavlor Yazılım Ver.") + n.Versiyon +
                           QStringLiteral(" Çıktı ! - (") +
                           SysUtils::FormatDateTime(QStringLiteral("dd.mm.yyyy"), n.Tarih) + u')';
    GuncellemeIkazlari->Goster(baslik, n.Notlar.join(QStringLiteral("\r\n\r\n")), 5);
}

// The mark has to be set before Kapat, which calls the close handler straight away. That handler
// opens the update page only for Tag 1, so closing by the button or by timeout opens nothing.
void TBildirimler::GuncellemeIkazlariClick(TIkazPenceresi* Ikaz) {
    Ikaz->Tag = 1;
    Ikaz->Kapat();
}

void TBildirimler::GuncellemeIkazlariClose(TIkazPenceresi* Ikaz) {
    if (Ikaz->Tag == 1 && UygulamaMenusunuAc) UygulamaMenusunuAc(QStringLiteral("Yazılım Güncelleme"));
}

void TBildirimler::Timer_UygulamaBildirimiTimer() {
    // The first tick comes after 2 seconds; from then on the interval is 900000 ms, which is 15
    // minutes.
    Timer_UygulamaBildirimi->setInterval(900000);
    // There are no application notices: the notice button stays hidden.
}

void TBildirimler::Timer_UygulamaBildirimiYakSondurTimer() {
    // Swaps two images to make the button blink; starting from 350, the first tick gives 351.
    BildirimResmi = BildirimResmi == 350 ? 351 : 350;
    btnUygulamaBildirimi->setProperty("ImageIndex", BildirimResmi);
}

void TBildirimler::Ac(const QString& Yol) {
    // Address and path are simply joined, so the path brings its own leading slash. Without an
    // address the buttons do nothing.
    if (WebAdresi.isEmpty() || !AdresAc) return;
    AdresAc(QUrl(WebAdresi + Yol));
}

void TBildirimler::btnUygulamaBildirimiClick() {
    Timer_UygulamaBildirimiYakSondur->stop();
    btnUygulamaBildirimi->setVisible(false);
    if (Ayarlar)
        Ayarlar->writeString(OturumAyarlari::OturumAyarlariAnahtari(),
                             QStringLiteral("Son Belvoran Bildirimi"), fSonUygulamaBildirimTarihi);
    Ac(QStringLiteral("/haberler"));
}

void TBildirimler::btnBildirimlerClick() {
    Ac(QStringLiteral("/haberler"));
}

void TBildirimler::btnGuncellemelerClick() {
    Ac(QStringLiteral("/destek/guncellemeler/kavlor3.html"));
}

void TBildirimler::btnKullaniciHesabiClick() {
    if (UygulamaMenusunuAc) UygulamaMenusunuAc(QStringLiteral("Hesap"));
}

// May run at each showing of the window: starting the timer again restarts its interval, and
// VersiyonBilgisiBaslat copes with a worker from before.
void TBildirimler::FormShow() {
    Timer_UygulamaBildirimi->start();
    VersiyonBilgisiBaslat();
}
