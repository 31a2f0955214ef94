#include "app/admin/SplashYonetimi.h"

#include "app/start/OturumAyarlari.h"
#include "app/start/ProgramBaslangici.h"
#include "app/start/Yedekleme.h"

TSplashYonetimi::TSplashYonetimi(const QString& FirmaTasarimiDosyasi)
    : fTasarimDosyasi(FirmaTasarimiDosyasi) {
    fFirmaTasarimi.SetDefaultDatabase(&fTasarimDb);
}

TSplashYonetimi::~TSplashYonetimi() {
    fFirmaTasarimi.SetDefaultDatabase(nullptr);
}

void TSplashYonetimi::Goster(TSplash& Splash) {
    if (!fTasarimYuklendi) {
        YonetimIslemleri::FirmaYiliTasarimiYukle(fFirmaTasarimi, fTasarimDosyasi);
        fTasarimYuklendi = true;
    }
    if (fPanel && fPanelKlasoru != Splash.VeriKlasoru()) delete fPanel.data();
    if (!fPanel) {
        const TSplashOrtami& o = Splash.Ortam();
        YonetimIslemleri::TFirmaYiliOrtami ortam;
        ortam.Tasarim = &fFirmaTasarimi;
        ortam.VeriKlasoru = Splash.VeriKlasoru();
        ortam.VeriVersiyonu = ProgramBaslangici::VeritabaniVersiyonu();
        // Creating and restoring databases is the server administrator's work.
        ortam.SunucuKullanici = OturumAyarlari::FirebirdYoneticiKullanicisi(*o.Ayarlar);
        ortam.SunucuSifresi = OturumAyarlari::FirebirdYoneticiParolasi(*o.Ayarlar, *o.Kasa);
        fPanel = new TYonetim(Splash.dbYonetim(), ortam, &Splash);
        // A restore goes to the server of the location (none: this machine's embedded engine).
        QString sunucu, yol;
        Yedekleme::SunucuVeYolAyir(Splash.VeriKlasoru(), sunucu, yol);
        fPanel->GeriYuklemeSunucusu = sunucu;
        fPanelKlasoru = Splash.VeriKlasoru();
    }
    fPanel->Goster();
}
