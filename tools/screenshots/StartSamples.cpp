// The start window's pages and the data-location dialog, on settings of their own in a temp folder.
#include "Samples.h"

#include "app/start/Form_VeriKlasoruTanimi.h"
#include "app/start/OturumAyarlari.h"
#include "app/start/Splash.h"
#include "platform/crypto/SecretStore.h"
#include "platform/os/SettingsStore.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Builds a new window on each call, but settings, secret store and folder are static: the window
// is given pointers to the first two and is still in use after this function returns. The folder
// is declared first, so it is destroyed last, after the objects that work inside it.
TSplash* OrnekSplash(TSplash::TSayfa Sayfa) {
    static QTemporaryDir klasor;
    static os::SettingsStore ayarlar(klasor.filePath(QStringLiteral("ayarlar.ini")));
    static crypto::SecretStore kasa(klasor.path());
    // The settings are shared by all the start pages, so the section is emptied first and each
    // window begins with just the two entries written below.
    ayarlar.deleteKey(OturumAyarlari::VeritabanlariAnahtari());
    ayarlar.writeString(OturumAyarlari::VeritabanlariAnahtari(), QStringLiteral("Merkez Ofis"),
                        QStringLiteral("192.168.1.20:/srv/kavlor|||E|"));
    ayarlar.writeString(OturumAyarlari::VeritabanlariAnahtari(), QStringLiteral("Yerel Veritabanı"),
                        QStringLiteral("/home/muhasebe/Kavlor|||H|"));
    TSplashOrtami o;
    o.Ayarlar = &ayarlar;
    o.Kasa = &kasa;
    // This path ends with a slash, while the data folder below is given without one.
    o.ProgramKlasoru = klasor.path() + QLatin1Char('/');
    o.VarsayilanVeriKlasoru = klasor.path();
    auto* s = new TSplash(o);
    s->show();
    s->YuklemeBitti();
    s->edKullaniciKodu()->setText(QStringLiteral("5"));
    // The login page matches none of the branches: that sample shows the window as YuklemeBitti
    // leaves it. Pages that need no sample data go through the last branch.
    if (Sayfa == TSplash::spFirmaListesi) {
        const char* const satirlar[][3] = {{"2024", "ABC", "Çağlar Ticaret Ltd. Şti."},
                                           {"2025", "ABC", "Çağlar Ticaret Ltd. Şti."},
                                           {"2025", "IST-01", "İstanbul Gıda Pazarlama A.Ş."}};
        for (const auto& r : satirlar) {
            auto* i = new QTreeWidgetItem;
            // Stored as a number, so sorting this column would compare years as numbers and not as
            // text.
            i->setData(0, Qt::DisplayRole, QString::fromUtf8(r[0]).toInt());
            i->setText(1, QString::fromUtf8(r[1]));
            i->setText(2, QString::fromUtf8(r[2]));
            s->tlFirmalar()->addTopLevelItem(i);
        }
        s->tlFirmalar()->setCurrentItem(s->tlFirmalar()->topLevelItem(0));
        s->FirmaListesiniGoster();
    } else if (Sayfa == TSplash::spYedekleme) {
        // The log lines are added after the page is opened, so nothing done on opening can clear
        // them.
        s->YedeklemeSayfasiniGoster();
        for (const char* l : {"Alan değişkenleri yazılıyor", "Tablolar yazılıyor", "CARI tablosu yazılıyor",
                              "1234 adet kayıt yazıldı", "Tablo kısıtlamaları yazılıyor"})
            s->mmYedek()->appendPlainText(QString::fromUtf8(l));
    } else if (Sayfa != TSplash::spOturum) {
        s->SayfaGoster(Sayfa);
    }
    return s;
}

} // namespace

KAVLOR_SAMPLE("start-login") {
    return OrnekSplash(TSplash::spOturum);
}
KAVLOR_SAMPLE("start-firms") {
    return OrnekSplash(TSplash::spFirmaListesi);
}
KAVLOR_SAMPLE("start-backup") {
    return OrnekSplash(TSplash::spYedekleme);
}
KAVLOR_SAMPLE("start-settings") {
    return OrnekSplash(TSplash::spAyarlar);
}
KAVLOR_SAMPLE("start-system") {
    return OrnekSplash(TSplash::spIsletimSistemi);
}
KAVLOR_SAMPLE("start-server") {
    return OrnekSplash(TSplash::spSunucu);
}
// The dialog is filled directly and does not use the shared settings of OrnekSplash.
KAVLOR_SAMPLE("start-location-dialog") {
    auto* d = new TVeriKlasoruTanimi_Sanal;
    d->Doldur(QStringLiteral("Merkez Ofis"), QStringLiteral("192.168.1.20:/srv/kavlor"),
              QStringLiteral("2025ABC"), QStringLiteral("gizli"), QStringLiteral("5"));
    d->adjustSize();
    return d;
}
