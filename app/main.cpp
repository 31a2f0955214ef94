// Program start: the local server is started when it is installed and not running, the scaling and
// the title are set, and the start window drives the rest of the run.
#include "app/Ana.h"
#include "app/ModulKayitlari.h"
#include "app/admin/SplashYonetimi.h"
#include "app/start/FirebirdServisi.h"
#include "app/start/Form_HataMesaji.h"
#include "app/start/OturumAyarlari.h"
#include "app/start/ProgramBaslangici.h"
#include "app/start/Splash.h"
#include "app/start/Tanimlar.h"
#include "app/start/VeriKlasoruDenetimi.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/VeriKumesiHarfKurali.h"
#include "core/schema/SemaIlerlemeArayuzu.h"
#include "core/schema/TohumVerisi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "core/schema/YonetimVeritabani.h"
#include "platform/crypto/SecretStore.h"
#include "platform/firebird/ClientLocale.h"
#include "platform/os/ProgramData.h"
#include "platform/os/SettingsStore.h"
#include "ui/framework/DiyalogYerlesimi.h"
#include "ui/framework/EkranKurulumu.h"
#include "ui/framework/MurvaFrames.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstring>
#include <optional>

namespace {

// The font configuration's reading starts with the program's first static initialiser, ahead of the
// others and of `main`: its thread is the longer path to the start window's first text. The data
// check lays no text out. (The C library hands the program's arguments to its initialisers.) Made
// at compile time, so that no initialiser run later empties it again.
constinit std::optional<ProgramBaslangici::TYaziTipiHazirligi> gYaziTipleri;

__attribute__((constructor(101))) void YaziTipleriniOkumayaBasla(int argc, char** argv, char**) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], VeriKlasoruDenetimi::Anahtar) == 0) return;
    gYaziTipleri.emplace();
}

} // namespace

int main(int argc, char** argv) {
    // The data check opens no window, so it needs no display either.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], VeriKlasoruDenetimi::Anahtar) == 0) {
            QCoreApplication denetim(argc, argv);
            return VeriKlasoruDenetimi::Calistir();
        }
    if (!gYaziTipleri) gYaziTipleri.emplace();
    // The web tab's browser engine, loaded later, draws with the application's shared contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Form_HataMesaji::THataYakalayanUygulama app(argc, argv);
    fb::useNeutralClientLocale(); // the application took the desktop's locale for the C library
    QApplication::setApplicationName(QStringLiteral("Kavlor Set"));
    QApplication::setOrganizationName(QStringLiteral("Belvoran"));
    ProgramBaslangici::QtCevirileriniYukle();
    Form_HataMesaji::HataMesajiKur();
    Donusumler::VeriKumesiHarfKuraliniKur();
    Tanimlar::Firma();
    Tanimlar::SonCalisilanBilgisi();
    EkranArayuzleriniKur(nullptr);
    DiyalogYerlesimi::Kur();
    ProgramBaslangici::SinyalleKapanisiKur();

    os::SettingsStore ayarlar;
    crypto::SecretStore kasa;
    VeriTasarimi::VeritabaniYoneticiSifresi = OturumAyarlari::FirebirdYoneticiParolasi(ayarlar, kasa);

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
    ortam.TasarimDosyasi = os::programDataPath(QString::fromLatin1(YonetimVeritabani::TasarimDosyasi));
    Kitaplik::CalismaDegerleri().RaporKlasoru = os::programDataPath(QStringLiteral("Raporlar/"));
    // The main window is made at the first "Giriş" and opens the chosen firm-year.
    TAnaOrtami anaOrtami;
    anaOrtami.Ayarlar = &ayarlar;
    anaOrtami.ProgramKlasoru = ortam.ProgramKlasoru;
    anaOrtami.TasarimDosyasi = os::programDataPath(QStringLiteral("tasarim/FirmaYili.xml"));
    TAnaPencereOlusturucu anaPencere(anaOrtami);
    ortam.AnaPencere = &anaPencere;
    TSplashYonetimi yonetim(os::programDataPath(QStringLiteral("tasarim/FirmaYili.xml")));
    ortam.Yonetim = &yonetim;

    // The schema upgrades report their steps on the start window's progress page.
    struct TBaslangicSemaIlerlemesi final : VeriTasarimi::TSemaIlerlemeArayuzu {
        void SemaIlerleme(VeriTasarimi::TGuncellemeAsamasi, int Sira, int Toplam,
                          const QString& Nesne) override {
            if (TSplash* s = Splash())
                s->Durum(
                    QStringLiteral("Veritabanı güncelleniyor: %1 (%2/%3)").arg(Nesne).arg(Sira).arg(Toplam));
        }
    } semaIlerlemesi;
    VeriTasarimi::SemaIlerlemeAyarla(&semaIlerlemesi);

    // The window's parts without text are made while the font configuration is still being read.
    ortam.IlkMetinOncesi = [] { gYaziTipleri->Bekle(); };
    TSplash splash(ortam);
    // Every module's screens, commands and rights: the start window's commands need them (the login,
    // the firm-year's entry, the administration panel), its first paint does not.
    ProgramBaslangici::IlkBoyamadanSonra(&splash, ModulleriKaydet);
    splash.show();
    splash.YuklemeBitti();
    const int sonuc = app.exec();
    anaPencere.Serbest();
    VeriTasarimi::SemaIlerlemeAyarla(nullptr);
    FirebirdServisi::DenetimAyarla(nullptr);
    Tanimlar::ModulBitisi();
    return sonuc;
}
