/*
 * Runs the administration panel on a database connection of its own, opened with the
 * administrator's login at each showing and closed when the panel returns. The firm-year design
 * and the panel outlive a showing; the panel is replaced when the start window's data folder has
 * changed. A refused login is told in a message and no panel is shown.
 */
#include "app/admin/SplashYonetimi.h"

#include "app/start/OturumAyarlari.h"
#include "app/start/ProgramBaslangici.h"
#include "app/start/SplashSayfasi.h"
#include "app/start/Yedekleme.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/firebird/FbError.h"

TSplashYonetimi::TSplashYonetimi(const QString& FirmaTasarimiDosyasi)
    : fTasarimDosyasi(FirmaTasarimiDosyasi) {
    fFirmaTasarimi.SetDefaultDatabase(&fTasarimDb);
}

TSplashYonetimi::~TSplashYonetimi() {
    // The design lets go of the database pointer before the members it points at are destroyed.
    fFirmaTasarimi.SetDefaultDatabase(nullptr);
}

void TSplashYonetimi::Goster(TSplash& Splash) {
    if (!fTasarimYuklendi) {
        YonetimIslemleri::FirmaYiliTasarimiYukle(fFirmaTasarimi, fTasarimDosyasi);
        // Set only after the load has returned, so a design that failed to load with an exception
        // is read again at the next showing.
        fTasarimYuklendi = true;
    }
    // The QPointer turns null on this delete, as it does when the start window destroys its child,
    // and the block further down then makes a new panel.
    if (fPanel && fPanelKlasoru != Splash.VeriKlasoru()) delete fPanel.data();
    const TSplashOrtami& o = Splash.Ortam();
    try {
        fPanelDb.Close();
        fPanelDb.DBName = Splash.dbYonetim().DBName;
        fPanelDb.UserName = OturumAyarlari::FirebirdYoneticiKullanicisi(*o.Ayarlar);
        fPanelDb.Password = OturumAyarlari::FirebirdYoneticiParolasi(*o.Ayarlar, *o.Kasa);
        fPanelDb.Open();
    } catch (const fb::FbError& e) {
        const QString neden = fb::ConnectionRefusalReason(e);
        const QStringList sunucu{e.ServerText()};
        SplashMesaji(QStringLiteral("Yönetim paneli, Firebird yönetici girişiyle (\"Firebird Yönetici "
                                    "Kullanıcısı\" ve parolası) açılır; bu girişle bağlanılamadı.") +
                         (neden.isEmpty() ? QString() : u' ' + neden),
                     QStringLiteral("YÖNETİM PANELİ"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam},
                     Kitaplik::dgTamam, &sunucu);
        return;
    }
    if (!fPanel) {
        YonetimIslemleri::TFirmaYiliOrtami ortam;
        ortam.Tasarim = &fFirmaTasarimi;
        ortam.VeriKlasoru = Splash.VeriKlasoru();
        ortam.VeriVersiyonu = ProgramBaslangici::VeritabaniVersiyonu();
        // Creating and restoring databases is the server administrator's work.
        ortam.SunucuKullanici = OturumAyarlari::FirebirdYoneticiKullanicisi(*o.Ayarlar);
        ortam.SunucuSifresi = OturumAyarlari::FirebirdYoneticiParolasi(*o.Ayarlar, *o.Kasa);
        // The panel keeps a reference to fPanelDb, so the start window, its parent, must be
        // destroyed before this object; main declares the window later and so destroys it first.
        fPanel = new TYonetim(fPanelDb, ortam, &Splash);
        // A restore goes to the server of the location (none: this machine's embedded engine).
        QString sunucu, yol;
        Yedekleme::SunucuVeYolAyir(Splash.VeriKlasoru(), sunucu, yol);
        fPanel->GeriYuklemeSunucusu = sunucu;
        fPanelKlasoru = Splash.VeriKlasoru();
    }
    fPanel->Goster();
    try {
        fPanelDb.Close();
    } catch (const std::exception&) {
    }
}
