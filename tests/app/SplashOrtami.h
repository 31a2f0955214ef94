#pragma once
// A start window on its own settings store and secret store, with the program's management design,
// a fake message box that records and answers, and a fake main window it hands over to.
#include "app/start/OturumAyarlari.h"
#include "app/start/Splash.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/schema/YonetimVeritabani.h"
#include "modules/common/DovizKurlari.h"
#include "platform/crypto/SecretStore.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/os/ProgramData.h"
#include "platform/os/SettingsStore.h"
#include "tests/support/FbTestDatabase.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VeriOkuma.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <deque>
#include <functional>
#include <memory>

namespace SplashOrtami {

struct TMesajlar final : Kitaplik::TEkranArayuzu {
    // The registration is program-wide and the destructor sets it to null rather than to the
    // previous one, so two environments must not overlap: the first to go would leave the other's
    // messages unrecorded.
    TMesajlar() { Kitaplik::EkranArayuzunuAyarla(this); }
    ~TMesajlar() override { Kitaplik::EkranArayuzunuAyarla(nullptr); }
    QStringList Basliklar, Metinler;
    QList<Kitaplik::TMesajResmi> Resimler;
    QList<Kitaplik::TMesajDugmeleri> Dugmeler;
    QList<QStringList> Detaylar;
    std::deque<Kitaplik::TMesajDugmesi> Cevaplar; // answered in turn, then the default button
    std::function<void()> Gosterilirken;          // runs while a message is up
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi r,
                                           const Kitaplik::TMesajDugmeleri& d, Kitaplik::TMesajDugmesi v,
                                           const QStringList* detay) override {
        Basliklar << b;
        Metinler << m.toString();
        Resimler << r;
        Dugmeler << d;
        // A null detail pointer becomes an empty list, so index i means the same message in all
        // five lists.
        Detaylar << (detay ? *detay : QStringList());
        // Runs after recording but before an answer is taken, so a message raised from inside it
        // is recorded second yet uses up the first queued answer.
        if (Gosterilirken) Gosterilirken();
        if (!Cevaplar.empty()) {
            const auto c = Cevaplar.front();
            Cevaplar.pop_front();
            return c;
        }
        return Kitaplik::VarsayilanDugme(v, d);
    }
};

struct TSahteAnaPencere final : TAnaPencereGecisi {
    int Yuklendi = 0;
    int Yil = 0;
    QString FirmaKodu;
    bool AnaFormuYukle(TSplash& s) override {
        // Counts hand-overs, so a test can tell "not entered" (0) from a repeated entry (2).
        ++Yuklendi;
        Yil = s.SeciliYil();
        FirmaKodu = s.SeciliFirmaKodu();
        return true;
    }
};

// Member order matters: Splash is declared last and so destroyed first, while the stores, message
// recorder and main window it points to still exist.
struct TOrtam {
    QString Klasor =
        TestSupport::suiteTempDir() + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::Id128);
    std::unique_ptr<os::SettingsStore> Ayarlar;
    std::unique_ptr<crypto::SecretStore> Kasa;
    TMesajlar Mesajlar;
    TSahteAnaPencere AnaPencere;
    std::unique_ptr<TSplash> Splash;

    TOrtam() {
        QDir().mkpath(Klasor);
        // The user's own files (the default backup folder) stay inside the test's folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(Klasor + QStringLiteral("/kullanici")));
        Ayarlar = std::make_unique<os::SettingsStore>(Klasor + QStringLiteral("/ayarlar.ini"));
        Kasa = std::make_unique<crypto::SecretStore>(Klasor + QStringLiteral("/kasa"));
        OturumAyarlari::FirebirdParolasiniYaz(*Ayarlar, *Kasa, TestSupport::adminPassword());
        Ayarlar->writeString(OturumAyarlari::OturumAyarlariAnahtari(),
                             QString::fromUtf16(OturumAyarlari::FirebirdKullanicisiDegeri),
                             TestSupport::adminUser());
        // The day's rates at the main window's start go to a closed local port, never to the bank.
        Ayarlar->writeString(OturumAyarlari::OturumAyarlariAnahtari(),
                             QString::fromUtf16(OrtakIslemler::MerkezBankasiAdresiDegeri),
                             QStringLiteral("https://127.0.0.1:1/"));
    }
    // Only a path: the constructor does not create this folder, which lets a test begin with no
    // data at all.
    QString VeriKlasoru() const { return Klasor + QStringLiteral("/veri"); }

    // The returned reference lasts until the next call or a reset of Splash. The new window is
    // built before the old one is destroyed. A test that replaces Ayarlar must open the window
    // again, as an open one keeps the old pointer.
    TSplash& Ac(TYonetimPaneli* Yonetim = nullptr) {
        TSplashOrtami o;
        o.Ayarlar = Ayarlar.get();
        o.Kasa = Kasa.get();
        o.ProgramKlasoru = Klasor + QLatin1Char('/');
        o.VarsayilanVeriKlasoru = VeriKlasoru();
        o.TasarimDosyasi = TestSupport::sourceDir() + QStringLiteral("/data/") +
                           QString::fromLatin1(YonetimVeritabani::TasarimDosyasi);
        o.AnaPencere = &AnaPencere;
        o.Yonetim = Yonetim;
        Splash = std::make_unique<TSplash>(o);
        Splash->show();
        Splash->YuklemeBitti();
        return *Splash;
    }

    // Rows written as the administration screens write them.
    static void Calistir(fb::Database& db, const QString& sql, const QList<Variant>& degerler = {}) {
        TestSupport::Calistir(db, sql, degerler);
    }
    // The password is stored exactly as given: null for none, plain text for the old form, or the
    // result of ParolaSaklamaDegeri for the protected form.
    static void KullaniciEkle(fb::Database& db, const QString& kod, const QString& ad,
                              const Variant& parola) {
        Calistir(db, QStringLiteral("INSERT INTO KULLANICILAR (KOD, ADI_SOYADI, PAROLA) VALUES (?, ?, ?)"),
                 {Variant(kod), Variant(ad), parola});
    }
    // Adds the list row only; the firm-year's database file is not made, so a backup fails until
    // the test creates one.
    static void FirmaEkle(fb::Database& db, int yil, const QString& kod, const QString& unvan) {
        Calistir(db, QStringLiteral("INSERT INTO FIRMALAR (YIL, FIRMA_KODU, UNVANI) VALUES (?, ?, ?)"),
                 {Variant(yil), Variant(kod), Variant(unvan)});
    }
    // Year 0 makes the right count for every year of the firm: firms in 2023 and 2024 with two
    // rights rows give 2 x 2 = 4 lines in the firm list.
    static void YetkiEkle(fb::Database& db, const QString& kullanici, const QString& firma, int yetki) {
        Calistir(db,
                 QStringLiteral(
                     "INSERT INTO YETKILER (YIL, FIRMA_KODU, KULLANICI_KODU, YETKI_ID) VALUES (0, ?, ?, ?)"),
                 {Variant(firma), Variant(kullanici), Variant(yetki)});
    }
    // A NULL field comes back as the text "<null>", which keeps it distinct from an empty string.
    static QString Deger(fb::Database& db, const QString& sql, const QList<Variant>& degerler = {}) {
        return TestSupport::IlkAlan(db, sql, QStringLiteral("<null>"), degerler);
    }
};

} // namespace SplashOrtami
