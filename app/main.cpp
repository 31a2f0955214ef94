// Program start: the local server is started when it is installed and not running, the scaling and
// the title are set, and the start window drives the rest of the run.
#include "app/Ana.h"
#include "app/FirebirdServisi.h"
#include "app/OturumAyarlari.h"
#include "app/ProgramBaslangici.h"
#include "app/Tanimlar.h"
#include "app/admin/Form_Yonetim.h"
#include "app/admin/YonetimIslemleri.h"
#include "app/start/Splash.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/VeriKumesiHarfKurali.h"
#include "core/schema/TohumVerisi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "core/schema/YonetimVeritabani.h"
#include "platform/crypto/SecretStore.h"
#include "platform/os/SettingsStore.h"
#include "ui/framework/EkranKurulumu.h"
#include "ui/framework/MurvaFrames.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

// The administration panel behind the start window: users, firm-years and rights.
class TYonetimPaneliBaglantisi final : public TYonetimPaneli {
public:
    TYonetimPaneliBaglantisi(const os::SettingsStore& Ayarlar, const QString& FirmaYiliTasarimi)
        : fAyarlar(Ayarlar), fTasarimDosyasi(FirmaYiliTasarimi) {}
    bool YoneticiParolasiVar(fb::Database& Yonetim) override {
        return YonetimIslemleri::YoneticiSatiriVar(Yonetim);
    }
    void YoneticiParolasiniKaydet(fb::Database& Yonetim, const QString& Parola) override {
        YonetimIslemleri::YoneticiParolasiDegistir(Yonetim, Parola);
    }
    void Goster(TSplash& Splash) override {
        // The design works on a connection of its own while new firm-years are made.
        VeriTasarimi::TVeriTAsarimi tasarim;
        fb::Database firmaDb;
        tasarim.SetDefaultDatabase(&firmaDb);
        YonetimIslemleri::FirmaYiliTasarimiYukle(tasarim, fTasarimDosyasi);
        YonetimIslemleri::TFirmaYiliOrtami o;
        o.Tasarim = &tasarim;
        o.VeriKlasoru = Kitaplik::CalismaDegerleri().VeriKlasoru;
        o.VeriVersiyonu = ProgramBaslangici::VeritabaniVersiyonu();
        o.SunucuKullanici = OturumAyarlari::FirebirdKullanicisi(fAyarlar);
        o.SunucuSifresi = VeriTasarimi::VeritabaniYoneticiSifresi;
        TYonetim panel(Splash.dbYonetim(), o, &Splash);
        panel.Goster();
        tasarim.SetDefaultDatabase(nullptr);
    }

private:
    const os::SettingsStore& fAyarlar;
    QString fTasarimDosyasi;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavlor Set"));
    QApplication::setOrganizationName(QStringLiteral("Belvoran"));
    Donusumler::VeriKumesiHarfKuraliniKur();
    Tanimlar::Firma();
    Tanimlar::SonCalisilanBilgisi();
    EkranArayuzleriniKur(nullptr);

    os::SettingsStore ayarlar;
    crypto::SecretStore kasa;
    VeriTasarimi::VeritabaniYoneticiSifresi = OturumAyarlari::FirebirdParolasi(ayarlar, kasa);

    FirebirdServisi::TSystemctlDenetimi servis(
        OturumAyarlari::DegerOku(ayarlar, OturumAyarlari::FirebirdServisiDegeri));
    FirebirdServisi::DenetimAyarla(&servis);
    FirebirdServisi::FirebirdServisiniBaslat();
    ProgramBaslangici::OlceklemeAyarla(ayarlar);
    QApplication::setApplicationDisplayName(ProgramBaslangici::UygulamaBasligi());
    DegisiklikKontroluAcik = true;

    TSplashOrtami ortam;
    ortam.Ayarlar = &ayarlar;
    ortam.Kasa = &kasa;
    ortam.ProgramKlasoru = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    ortam.VarsayilanVeriKlasoru =
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    ortam.TasarimDosyasi =
        QDir(TohumVerisi::VeriKlasoru())
            .filePath(QStringLiteral("../") + QString::fromLatin1(YonetimVeritabani::TasarimDosyasi));
    // The main window is made at the first "Giriş" and opens the chosen firm-year.
    TAnaOrtami anaOrtami;
    anaOrtami.Ayarlar = &ayarlar;
    anaOrtami.ProgramKlasoru = ortam.ProgramKlasoru;
    anaOrtami.TasarimDosyasi =
        QDir(TohumVerisi::VeriKlasoru()).filePath(QStringLiteral("../tasarim/FirmaYili.xml"));
    TAnaPencereOlusturucu anaPencere(anaOrtami);
    ortam.AnaPencere = &anaPencere;
    TYonetimPaneliBaglantisi yonetim(ayarlar, anaOrtami.TasarimDosyasi);
    ortam.Yonetim = &yonetim;

    // The schema upgrades report their steps on the start window's progress page.
    VeriTasarimi::SemaIlerleme = [](VeriTasarimi::TGuncellemeAsamasi, int Sira, int Toplam,
                                    const QString& Nesne) {
        if (TSplash* s = Splash())
            s->Durum(QStringLiteral("Veritabanı güncelleniyor: %1 (%2/%3)").arg(Nesne).arg(Sira).arg(Toplam));
    };

    TSplash splash(ortam);
    splash.show();
    splash.YuklemeBitti();
    const int sonuc = app.exec();
    anaPencere.Serbest();
    VeriTasarimi::SemaIlerleme = nullptr;
    FirebirdServisi::DenetimAyarla(nullptr);
    Tanimlar::ModulBitisi();
    return sonuc;
}
