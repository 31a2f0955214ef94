// The main window's side of the settings screen: the screen is made once with the firm-year's
// database, the workstation settings and the logged-in user's theme row, and shown in the
// "Seçenekler" page of the application menu; the firm commands get their handlers with it.
#include "app/Ana.h"
#include "app/Form_Ayarlar.h"
#include "app/Frame_FiramBilgileri.h"

#include "core/db/KullaniciSorgulari.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "einvoice/integration/EntegratorBaglantisi.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiDetay.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"
#include "modules/accounts/screens/Form_HesapPlaniEkle.h"
#include "modules/accounts/screens/Frame_CariDetayliHareketler.h"
#include "modules/accounts/screens/Frame_Hareketler.h"
#include "modules/common/Ortak.h"
#include "modules/documents/EBelgeSorguArayuzu.h"
#include "modules/documents/EFaturaOnKosullari.h"
#include "modules/documents/screens/BelgeListeDiyaloglari.h"
#include "modules/documents/screens/EBelgeSorgulari.h"
#include "modules/ledger/screens/Form_YevmiyeKaydi_Goster.h"
#include "modules/stock/screens/Form_EtiketBasimi.h"
#include "modules/stock/screens/Frame_StokHareketleri.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/ui/Backstage.h"

#include <QApplication>
#include <QInputDialog>

void TAna::AyarlarEkraniniOlustur() {
    // The screen itself is made when the settings page is first shown: building its trees of
    // settings and templates was a third of the login.
    fAnaMenu->AyarlarCalistir = [this](int UygulamaMenusunden) {
        try {
            AyarlarEkraniniYap();
        } catch (const std::exception&) {
            Kitaplik::EkranArayuzu().MesajPenceresi(
                Variant(QStringLiteral("Form Oluşturma Hatası : TAyarlar_Sanal")), QStringLiteral("HATA"),
                Kitaplik::mrTehlike, {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
            return;
        }
        fAyarlarEkrani->Execute(UygulamaMenusunden != 0, fAnaMenu->bstabAyarlar());
    };
    fAnaMenu->AyarlarKapat = [this] {
        if (fAyarlarEkrani) fAyarlarEkrani->Kapat();
    };

    // "Firma Bilgileri": the firm's card, filled from its row each time it is opened.
    // "Belge Dönüşüm Sihirbazı": the conversion dialog with nothing pre-set.
    fKomutlar->OzelKomutAyarla(QStringLiteral("ActGenel_BelgeDonusum"),
                               [] { BelgeDonusumleri_SanalOrnegi()->Execute(QString(), -1, {}, -1); });
    // The account-code editors' new and edit buttons: the chart's account dialog, which writes the
    // account itself; the chart list the editors look up is read again after it.
    fHesapSecici->YeniHesapSor = [this](QString& Kod) {
        const THesapKoduSonucu r = ::YeniHesapSor(Kod);
        if (!r.Basarili) return false;
        Kod = r.HesapKodu;
        if (fOrtak) fOrtak->Secimler.memHesapPlaniniTekrarDoldur();
        return true;
    };
    fHesapSecici->HesapDuzeltSor = [this](QString& Kod) {
        const THesapKoduSonucu r = ::HesapDuzeltSor(Kod);
        if (!r.Basarili) return false;
        if (fOrtak) fOrtak->Secimler.memHesapPlaniniTekrarDoldur();
        return true;
    };
    fKomutlar->OzelKomutAyarla(QStringLiteral("actEFATURA_KullaniciSorgulama"),
                               [this] { fBelgeEkranlari->EFaturaKullaniciSorgula(); });
    // "Hızlı Satış Ekranı": the quick-sale window, modal, for the user of the session.
    fKomutlar->OzelKomutAyarla(QStringLiteral("actFaturaHizliSatisEkrani"), [] {
        Fatura_HizliSatisEkrani_SanalOrnegi()->Ac(Kitaplik::Oturum().Kullanici.Kod);
    });
    fKomutlar->OzelKomutAyarla(QStringLiteral("ActGenel_FirmaBilgileri"), [this] {
        const TFrameSinifi* s = FrameSinifiBul(QStringLiteral("TYonetim_Firma_Bilgileri"));
        if (!s || !EkranAc(s)) return;
        if (auto* f = qobject_cast<TYonetim_Firma_Bilgileri*>(FrameBul(s))) {
            f->ProgramKlasoru = fOrtam.ProgramKlasoru;
            f->FirmaBilgileriYenilendi = [this] {
                try {
                    FirmaBilgileriOku(fFirmaBilgileri);
                } catch (const std::exception&) {
                }
            };
            f->Yukle();
        }
    });
}

void TAna::AyarlarEkraniniYap() {
    if (fAyarlarEkrani) return;
    TAyarlarOrtami o;
    o.Db = &fDb;
    o.Ayarlar = fOrtam.Ayarlar;
    o.TemaOku = [this]() -> std::optional<std::pair<QString, int>> {
        if (!fYonetim || !fYonetim->Connected() || !MurvaDB::AktifKullanici) return std::nullopt;
        const QList<Variant> k = KullaniciAlanlari({QStringLiteral("TEMA"), QStringLiteral("TEMA_STIL")});
        return std::pair{k[0].isNullOrEmpty() ? QString() : k[0].toString().trimmed(),
                         k[1].isNullOrEmpty() ? 0 : k[1].toInt()};
    };
    o.TemaYaz = [this](const QString& Tema, int TemaStil) {
        if (!fYonetim || !fYonetim->Connected() || !MurvaDB::AktifKullanici) return;
        KullaniciSorgulari::TemaYaz(*fYonetim, MurvaDB::AktifKullanici->KullaniciID, Tema, TemaStil);
        Kitaplik::Oturum().Kullanici.Tema = Tema;
    };
    o.AyarlarKaydedildi = [this](bool TemaDegisti) {
        try {
            Variant v;
            AyarDegeriOku(23, v);
            SistemKurCinsi = v.isNullOrEmpty() ? 0 : v.toInt();
        } catch (const std::exception&) {
        }
        if (TemaDegisti) fTema->TemayiUygula();
        fTema->AyarlardanTemaSecildi();
    };
    o.UygulamaMenusunuKapat = [this] {
        if (fAnaMenu->UygulamaMenusu()->IsShowing()) fAnaMenu->UygulamaMenusu()->Close();
    };
    fAyarlarEkrani = new TAyarlar_Sanal(o, fAnaMenu->bstabAyarlar());
    fAyarlarEkrani->hide();
}
