/*
 * Builds the server form and connects its buttons, then fills it in Yenile, which reads the
 * machine, the configured port and the local Firebird server. The start and stop buttons act on
 * the service and call Yenile again, so what they show follows from what was found, not from what
 * was clicked. A port change goes to the server's configuration file first and to the label after
 * it. The outside address comes later through a signal, and fDisIpAlindi keeps it from being asked
 * again once it is known.
 */
#include "app/start/SplashSunucuSayfasi.h"

#include "app/start/DisIPSorgulama.h"
#include "app/start/FirebirdServisi.h"
#include "app/start/OturumAyarlari.h"
#include "app/start/SistemBilgisi.h"
#include "app/start/SplashSayfasi.h"
#include "app/start/Yedekleme.h"
#include "core/lib/DonusumlerSistem.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Services.h"
#include "platform/os/SettingsStore.h"
#include "ui/framework/FiltreBandi.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

using namespace Kitaplik;

// Ayarlar and Kasa are kept as references and read again at each refresh, so both have to outlive
// the page.
TSplashSunucuSayfasi::TSplashSunucuSayfasi(os::SettingsStore& Ayarlar, const crypto::SecretStore& Kasa,
                                           QWidget* parent)
    : QWidget(parent), fAyarlar(Ayarlar), fKasa(Kasa) {

    auto* f = new QFormLayout(this);
    f->setContentsMargins(24, 16, 24, 12);
    SunucuSurumu = new QLabel(QStringLiteral("Araştırılıyor..."));
    BilgisayarAdi = new QLabel(QStringLiteral("Tespit edilemedi"));
    // 3050 is Firebird's usual port; Yenile replaces it with the one read from the configuration
    // file.
    Port = new QLabel(QStringLiteral("3050"));
    YerelIp = new QLabel(QStringLiteral("Tespit edilemedi"));
    DisIp = new QLabel(QStringLiteral("Tespit edilemedi"));
    CalismaGrubu = new QLabel(QStringLiteral("Tespit edilemedi"));
    // The buttons take their captions from their lines.
    ServisBaslat = SplashDugmesi(QString());
    ServisDurdur = SplashDugmesi(QString());
    fPortDegistir = SplashDugmesi(QString());
    fPortDegistir->setToolTip(QStringLiteral("Port numarasını değiştir.."));
    fGelismis = SplashDugmesi(QString());
    fGelismis->setToolTip(QStringLiteral("Port numarasını değiştir.."));
    // The path is looked up at the click, not when the page is built, so a changed setting takes
    // effect at once. The file opens in the program the desktop has for it.
    connect(fGelismis, &QPushButton::clicked, this, [this] {
        QDesktopServices::openUrl(
            QUrl::fromLocalFile(OturumAyarlari::DegerOku(fAyarlar, OturumAyarlari::FirebirdAyarDosyasiDegeri,
                                                         QStringLiteral("/etc/firebird/3.0/firebird.conf"))));
    });
    IletisimPortu = new QCheckBox;
    DisIp->setTextFormat(Qt::PlainText); // the echo page's reply is never read as markup
    fDisIpSorgusu = new TDisIPSorgulama(this);
    // Runs when the query ends, long after Yenile has returned. With this page as the context
    // object, Qt drops the connection when the page is destroyed.
    connect(fDisIpSorgusu, &TDisIPSorgulama::Bitti, this, [this](bool Basarili, const QString& Metin) {
        if (!Basarili) return; // the label keeps its text
        DisIp->setText(Metin);
        // Set on success alone: after a failed query the next Yenile asks again.
        fDisIpAlindi = true;
    });
    using T = TSplashSunucuSayfasi;
    using MurvaExpress::fbBosEtiket;
    using MurvaExpress::fbYanina;
    using MurvaExpress::HazirAlan;
    static constexpr const char16_t* G = u"Sunucu";
    // One row for each line of the form, in the order shown. The rows point to members, so the
    // widgets above have to be created before Kur is called with this table.
    static constexpr MurvaExpress::TFiltreSatiri<T> kSatirlar[] = {
        HazirAlan<T>(G, u"Sunucu ", &T::SunucuSurumu),
        HazirAlan<T>(G, u"&Başlat", &T::ServisBaslat, 0, fbBosEtiket),
        HazirAlan<T>(G, u"&Durdur", &T::ServisDurdur, 0, fbBosEtiket),
        HazirAlan<T>(G, u"Bilgisayar Adı", &T::BilgisayarAdi),
        HazirAlan<T>(G, u"Port", &T::Port),
        HazirAlan<T>(G, u"Port Değiştir", &T::fPortDegistir, 0, fbYanina | MurvaExpress::fbIlkGenis),
        HazirAlan<T>(G, u"Gelişmiş Sunucu Ayarları", &T::fGelismis, 0, fbYanina),
        HazirAlan<T>(G, u"Yerel IP", &T::YerelIp),
        HazirAlan<T>(G, u"Dış IP", &T::DisIp),
        HazirAlan<T>(G, u"Çalışma Grubu", &T::CalismaGrubu),
        HazirAlan<T>(G, u"İletişim Portu Kullanılabilir", &T::IletisimPortu, 0, fbBosEtiket),
    };
    MurvaExpress::TFiltreBandi bant(this, f);
    bant.GrupFormu(QString::fromUtf16(G), f);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kSatirlar), this);
    // Neither button is offered until Yenile knows whether a server is running.
    ServisBaslat->hide();
    ServisDurdur->hide();
    connect(ServisBaslat, &QPushButton::clicked, this, [this] {
        {
            // The inner block ends the wait cursor before Yenile, which sets one of its own.
            TSplashKumSaati k;
            FirebirdServisi::FirebirdServisiniBaslat();
        }
        Yenile();
    });
    connect(ServisDurdur, &QPushButton::clicked, this, [this] {
        {
            TSplashKumSaati k;
            FirebirdServisi::FirebirdServisiniKaldir();
        }
        Yenile();
    });
    // Asks for a port, checks it, writes it to the configuration file and then offers a restart.
    // Cancelling, a refused value or a failed write each leave before the label changes, so Port
    // does not show a number that was not stored.
    connect(fPortDegistir, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString metin = QInputDialog::getText(this, QStringLiteral("Firebird "),
                                                    QStringLiteral("Firebird Uzak Erişim Portunu Tanımlayın"),
                                                    QLineEdit::Normal, Port->text(), &ok);
        if (!ok) return;
        const QString baslik = QStringLiteral("DİKKAT !");
        QString ret;
        // A result of zero or less means the text was refused, and ret then holds the message to
        // show.
        const int port = Yedekleme::PortDegeri(metin, &ret);
        if (port <= 0) {
            SplashMesaji(ret, baslik, mrDikkat1);
            return;
        }
        const QString dosya = OturumAyarlari::DegerOku(fAyarlar, OturumAyarlari::FirebirdAyarDosyasiDegeri,
                                                       QStringLiteral("/etc/firebird/3.0/firebird.conf"));
        if (!Yedekleme::UzakServisPortuYaz(dosya, port)) {
            SplashMesaji(
                QStringLiteral("Port değeri Firebird.conf dosyasına yazılamadı. Güvenlik ayarları ve klasör "
                               "izinlerini kontrol ediniz."),
                baslik, mrDikkat1);
            return;
        }
        Port->setText(QString::number(port));
        // "Hayır" is the default because a restart cuts the connections of the other terminals.
        // Without it the new number stays in the file for the next start of the server.
        if (SplashMesaji(
                QStringLiteral(
                    "Yeni port değerinin geçerli olması için sunucunun yeniden başlatılması "
                    "gerekmektedir.\rTerminallerin firebird uygulamalarını kullanmadığından emin olun. "
                    "Bağlantı kesileceğinden veri kayıplarının yaşanabileceğini unutmayın.\rBu işlemi "
                    "şimdi yapmak istiyor musunuz ?"),
                baslik, mrDikkat2, {dgEvet, dgHayir}, dgHayir) == dgEvet) {
            // click() runs the connected handler before it returns, so the stop is finished, with
            // its own Yenile, before the start begins. It also works while the button is hidden;
            // only a disabled button ignores it.
            ServisDurdur->click();
            ServisBaslat->click();
        }
    });
}

// Reads everything anew in a fixed order: the machine's names and address, the port, the server on
// that port, and last the outside address. Both service buttons are hidden first, and at most one
// of them is shown again.
void TSplashSunucuSayfasi::Yenile() {
    TSplashKumSaati k;
    for (QLabel* l : {SunucuSurumu, BilgisayarAdi, CalismaGrubu, YerelIp})
        l->setText(QStringLiteral("Öğreniliyor.."));
    // The calls below block this thread, so the interim texts are painted now; otherwise the old
    // values would stay on screen until the end.
    QCoreApplication::processEvents();
    BilgisayarAdi->setText(SistemBilgisi::AgBilgisi(0).left(512));
    YerelIp->setText(SistemBilgisi::YerelIPAdresi());
    CalismaGrubu->setText(SistemBilgisi::AgBilgisi(1));
    ServisBaslat->hide();
    ServisDurdur->hide();
    SunucuSurumu->setToolTip(QString());
    // The server of this machine is asked whether or not a service unit is configured: what
    // listens on its port is reported, and what cannot be seen is said so.
    const int port = Yedekleme::UzakServisPortuOku(
        OturumAyarlari::DegerOku(fAyarlar, OturumAyarlari::FirebirdAyarDosyasiDegeri,
                                 QStringLiteral("/etc/firebird/3.0/firebird.conf")));
    Port->setText(QString::number(port));
    fb::Services s;
    // The usual port needs no suffix: 3050 gives "localhost", while 3051 gives "localhost/3051".
    s.ServerName = port == 3050 ? QStringLiteral("localhost") : QStringLiteral("localhost/%1").arg(port);
    s.UserName = OturumAyarlari::FirebirdKullanicisi(fAyarlar);
    s.Password = OturumAyarlari::FirebirdParolasi(fAyarlar, fKasa);
    // True once something has answered as a Firebird server, whether or not it gave its version.
    bool dinliyor = false;
    try {
        SunucuSurumu->setText(s.ServerVersion());
        dinliyor = true;
    } catch (const fb::FbError& e) {
        // A refused login is still an answer, so the server counts as running and only its version
        // stays unknown. Other Firebird errors leave dinliyor false and fall through to the checks
        // below, which replace the interim text.
        if (e.HasCode(fb::gds::LoginFailed)) {
            SunucuSurumu->setText(QStringLiteral("Firebird çalışıyor (port %1); sürüm bilgisi için Firebird "
                                                 "kullanıcı adı veya parolası kabul edilmedi.")
                                      .arg(port));
            dinliyor = true;
        }
    } catch (const std::exception&) {
    }
    // Three outcomes: a server answers, Firebird is installed but silent, or nothing is found. A
    // server that answers without its service being seen as running gets no stop button, since
    // stopping works through the service.
    if (dinliyor) {
        if (FirebirdServisi::FirebirdServisiCalisiyor()) ServisDurdur->show();
    } else if (FirebirdServisi::FirebirdKurulu()) {
        SunucuSurumu->setText(QStringLiteral("Firebird Çalışmıyor !"));
        ServisBaslat->show();
    } else {
        SunucuSurumu->setText(QStringLiteral("Mevcut Değil !"));
        SunucuSurumu->setToolTip(QStringLiteral("Bu bilgisayarda %1 portunu dinleyen bir Firebird sunucusu "
                                                "görülmedi; \"Firebird Servisi\" ayarında bir servis birimi "
                                                "de tanımlı değil.")
                                     .arg(port));
    }
    // Leaves the method, so steps that have to run at every refresh belong above this line.
    if (fDisIpAlindi) return;
    const QString adres = OturumAyarlari::DegerOku(fAyarlar, OturumAyarlari::WebAdresiDegeri);
    // Without internet the label says so and no query starts. With an empty web address the label
    // keeps its text, and a query still running is left to finish instead of being started twice.
    if (!Donusumler::InternetVarMi()) {
        DisIp->setText(QStringLiteral("İnternet Erişimi Yok"));
    } else if (!adres.isEmpty() && !fDisIpSorgusu->Calisiyor()) {
        DisIp->setText(QStringLiteral("Öğreniliyor.."));
        fDisIpSorgusu->Baslat(adres);
    }
}
