// The start window's "Giriş" on an up-to-date firm-year with 100 000 current accounts and 1 000 000
// movement rows: from the hand-over to the main window shown with its welcome page ready (offscreen,
// everything the open sequence does), against the schema engine's up-to-date check of the same
// database alone, in the same run. Then the resident memory of the program logged in (a process of
// its own that logs in once and waits for the welcome page's figures) against a minimal Qt Widgets
// window showing one word, each a process of its own in alternating rounds.
//   bench_giris [rounds] [folder]   (a folder given keeps the prepared workstation for the next run)
#include "app/Ana.h"
#include "app/AnaSayfa.h"
#include "app/ModulKayitlari.h"
#include "app/start/OturumAyarlari.h"
#include "app/start/ProgramBaslangici.h"
#include "app/start/Splash.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "core/schema/YonetimIslemleri.h"
#include "core/schema/YonetimVeritabani.h"
#include "platform/crypto/SecretStore.h"
#include "platform/os/SettingsStore.h"
#include "tools/bench/common/BuyukFirmaYili.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace {

const QString kTasarim = QStringLiteral(KAVLOR_KAYNAK_KLASORU "/data/tasarim/FirmaYili.xml");
const QString kFirma = QStringLiteral("ABC");
const QString kKullanici = QStringLiteral("5");
const QString kParola = QStringLiteral("doğru");

// Every message the program would show is recorded and answered with its default button: an open
// that has something to tell is not a clean run.
struct TMesajlar final : Kitaplik::TEkranArayuzu {
    TMesajlar() { Kitaplik::EkranArayuzunuAyarla(this); }
    ~TMesajlar() override { Kitaplik::EkranArayuzunuAyarla(nullptr); }
    QStringList Metinler;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri& d, Kitaplik::TMesajDugmesi v,
                                           const QStringList*) override {
        Metinler << b + QStringLiteral(": ") + m.toString();
        return Kitaplik::VarsayilanDugme(v, d);
    }
};

struct TYonetimYok final : TYonetimPaneli {
    void Goster(TSplash&) override {}
};

// The program's workstation: its settings, secrets and data folder.
struct TIsIstasyonu {
    QTemporaryDir Gecici;
    QDir Klasor;
    std::unique_ptr<os::SettingsStore> Ayarlar;
    std::unique_ptr<crypto::SecretStore> Kasa;
    explicit TIsIstasyonu(const QString& Yol) : Klasor(Yol.isEmpty() ? Gecici.path() : Yol) {
        QDir().mkpath(Klasor.path());
        Ayarlar = std::make_unique<os::SettingsStore>(Klasor.filePath(QStringLiteral("ayarlar.ini")));
        Kasa = std::make_unique<crypto::SecretStore>(Klasor.filePath(QStringLiteral("kasa")));
        OturumAyarlari::FirebirdParolasiniYaz(*Ayarlar, *Kasa, bench::adminPassword());
        Ayarlar->writeString(OturumAyarlari::OturumAyarlariAnahtari(),
                             QString::fromUtf16(OturumAyarlari::FirebirdKullanicisiDegeri),
                             QStringLiteral("SYSDBA"));
    }
    QString ProgramKlasoru() const { return Klasor.path() + QLatin1Char('/'); }
    QString VeriKlasoru() const { return Klasor.filePath(QStringLiteral("veri")); }
};

// One start of the program: the start window and the main window its "Giriş" makes.
struct TBaslangic {
    TYonetimYok Yonetim;
    std::unique_ptr<TAnaPencereOlusturucu> Olusturucu;
    std::unique_ptr<TSplash> Splash;

    explicit TBaslangic(TIsIstasyonu& I) {
        TAnaOrtami a;
        a.Ayarlar = I.Ayarlar.get();
        a.ProgramKlasoru = I.ProgramKlasoru();
        a.TasarimDosyasi = kTasarim;
        a.EkranArayuzleriniKur = false;
        Olusturucu = std::make_unique<TAnaPencereOlusturucu>(a);
        TSplashOrtami s;
        s.Ayarlar = I.Ayarlar.get();
        s.Kasa = I.Kasa.get();
        s.ProgramKlasoru = a.ProgramKlasoru;
        s.VarsayilanVeriKlasoru = I.VeriKlasoru();
        s.TasarimDosyasi = QStringLiteral(KAVLOR_KAYNAK_KLASORU "/data/") +
                           QString::fromLatin1(YonetimVeritabani::TasarimDosyasi);
        s.AnaPencere = Olusturucu.get();
        s.Yonetim = &Yonetim;
        Splash = std::make_unique<TSplash>(s);
        Splash->show();
        Splash->YuklemeBitti();
    }
    ~TBaslangic() {
        Olusturucu->Serbest();
        Splash.reset();
        YetkiKontrol::YetkiEkranlariniTemizle();
        YetkiKontrol::YetkiBilgileriniTemizle();
    }
};

// The first start: the management database, a user with a right group on the firm, and the
// firm-year made and seeded by the administration's own routine, then filled with the large data.
QString Hazirla(TIsIstasyonu& I) {
    const QString dosya = YonetimIslemleri::FirmaYiliDosyasi(I.VeriKlasoru(), BuyukFirmaYili::kYil, kFirma);
    if (QFileInfo::exists(dosya)) return dosya;
    TBaslangic b(I);
    if (!b.Splash->YonetimVeritabaninaBaglan(false)) return {};
    fb::Database& y = b.Splash->dbYonetim();
    YonetimIslemleri::YoneticiParolasiDegistir(y, QStringLiteral("yönetici1"));
    YonetimIslemleri::KullaniciKaydet(y, true, kKullanici, QStringLiteral("Ayşe Yılmaz"), kParola,
                                      QStringLiteral("Evet"));
    YonetimIslemleri::TYetkiDetayi liste;
    liste.ModulKodu = YetkiKontrol::YetkiModulKodu(YetkiKontrol::mdCari);
    liste.EkranKodu = 57;
    liste.TamYetki = liste.Erisim = liste.Kayit = liste.Duzelt = liste.Sil = liste.Yazdir = true;
    YonetimIslemleri::TYetkiAtamasi atama;
    atama.KullaniciKodu = kKullanici;
    atama.FirmaKodu = kFirma;
    atama.YetkiID = YonetimIslemleri::YetkiGrubuKaydet(y, -1, QStringLiteral("Muhasebe"), {liste});
    YonetimIslemleri::YetkiAtamasiKaydet(y, atama);

    VeriTasarimi::TVeriTAsarimi tasarim;
    fb::Database firmaDb;
    tasarim.SetDefaultDatabase(&firmaDb);
    YonetimIslemleri::FirmaYiliTasarimiYukle(tasarim, kTasarim);
    QDir().mkpath(I.VeriKlasoru() + QStringLiteral("/DATA"));
    YonetimIslemleri::FirmaYiliAc(
        y, tasarim, I.VeriKlasoru(), BuyukFirmaYili::kYil, kFirma, QStringLiteral("Çağlar Ticaret Ltd. Şti."),
        ProgramBaslangici::VeritabaniVersiyonu(), QStringLiteral("SYSDBA"), bench::adminPassword());
    tasarim.SetDefaultDatabase(nullptr);

    fb::Database db;
    db.DBName = dosya;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    BuyukFirmaYili::Doldur(db);
    db.Close();
    return dosya;
}

// The welcome page the main window opened on, once its figures are in.
bool HosgeldinHazir() {
    auto* h = qobject_cast<THosgeldin*>(FrameBul(FrameSinifiBul(QStringLiteral("THosgeldin"))));
    return h && h->isVisible() && h->HazirlaBitti;
}

struct TAcilis {
    qint64 Gosterildi = -1, Hazir = -1; // ns from "Giriş"
};

// Logs in, then times "Giriş" on the firm list until the main window is shown and its welcome
// page ready.
TAcilis GiristenAnaPencereye(TIsIstasyonu& I, TMesajlar& Mesajlar) {
    TAcilis r;
    TBaslangic b(I);
    b.Splash->edKullaniciKodu()->setText(kKullanici);
    b.Splash->edParola()->setText(kParola);
    b.Splash->btnGiris()->click();
    if (b.Splash->AktifSayfa() != TSplash::spFirmaListesi) return r;
    QElapsedTimer t;
    t.start();
    b.Splash->btnFirmaGiris()->click();
    TAna* ana = b.Olusturucu->Pencere();
    if (!ana || !ana->isVisible() || !ana->Veritabani().Connected()) return r;
    r.Gosterildi = t.nsecsElapsed();
    const QDeadlineTimer sinir(60000);
    while (!HosgeldinHazir() && !sinir.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (HosgeldinHazir()) r.Hazir = t.nsecsElapsed();
    if (!Mesajlar.Metinler.isEmpty()) r.Hazir = -1;
    return r;
}

// The schema engine's up-to-date check as the open sequence runs it, on its own.
qint64 GuncelKontrolu(const QString& Dosya, bool& Tamam) {
    VeriTasarimi::TVeriTAsarimi tasarim;
    fb::Database db;
    tasarim.SetDefaultDatabase(&db);
    tasarim.Tablolar().LoadFromFile(kTasarim);
    tasarim.KarakterSeti = QStringLiteral("WIN1254");
    tasarim.Siralama = QStringLiteral("PXW_TURK");
    tasarim.BooleanTipi = VeriTasarimi::btString;
    const int v = ProgramBaslangici::VeritabaniVersiyonu();
    QElapsedTimer t;
    t.start();
    Tamam = tasarim.Tablolar().CreateDataBase(Dosya, true, v, true, false, false, QStringLiteral("SYSDBA"),
                                              bench::adminPassword()) &&
            tasarim.Tablolar().Version_Eski == v && tasarim.Tablolar().Version_Yeni == v;
    const qint64 ns = t.nsecsElapsed();
    tasarim.SetDefaultDatabase(nullptr);
    return ns;
}

// Resident memory of the process, for what the login cycles keep.
double YerlesikMB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> p = f.readAll().split(' ');
    return p.size() > 1 ? double(p[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / 1e6 : 0;
}

// The heap's bytes in use: what the cycles keep, apart from the pages the allocator holds.
double YiginMB() {
    return double(mallinfo2().uordblks) / 1e6;
}

// Where the memory is, for the one who looks: KAVLOR_BENCH_SMAPS names a file the process's
// mappings with their resident sizes are written to.
void HaritayiDok() {
    const QString dokum = qEnvironmentVariable("KAVLOR_BENCH_SMAPS");
    if (dokum.isEmpty()) return;
    QFile kaynak(QStringLiteral("/proc/self/smaps")), hedef(dokum);
    if (kaynak.open(QIODevice::ReadOnly) && hedef.open(QIODevice::WriteOnly | QIODevice::Truncate))
        hedef.write(kaynak.readAll());
}

// The minimal window: one word shown and painted, then its resident memory once the loop is idle.
int EnAzPencere() {
    QWidget w;
    (new QLabel(QStringLiteral("Giriş"), &w))->move(20, 20);
    w.resize(640, 480);
    w.show();
    QTimer::singleShot(200, [] {
        std::printf("%.3f\n", YerlesikMB());
        std::fflush(stdout);
        HaritayiDok();
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}

// One login on the prepared workstation; the resident memory with the main window up and its
// welcome page ready.
int BirGiris(const QString& Klasor) {
    ModulleriKaydet();
    VeriTasarimi::VeritabaniYoneticiSifresi = bench::adminPassword();
    TMesajlar mesajlar;
    TIsIstasyonu istasyon(Klasor);
    TBaslangic b(istasyon);
    b.Splash->edKullaniciKodu()->setText(kKullanici);
    b.Splash->edParola()->setText(kParola);
    b.Splash->btnGiris()->click();
    if (b.Splash->AktifSayfa() != TSplash::spFirmaListesi) return 2;
    b.Splash->btnFirmaGiris()->click();
    const QDeadlineTimer sinir(60000);
    while (!HosgeldinHazir() && !sinir.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!HosgeldinHazir() || !mesajlar.Metinler.isEmpty()) return 2;
    const QDeadlineTimer sakin(300);
    while (!sakin.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::printf("%.3f\n", YerlesikMB());
    std::fflush(stdout);
    HaritayiDok();
    return 0;
}

// A process of this program in one of the modes above; its resident memory in MB, -1 on failure.
double AyriSurecteBellek(const QStringList& Argumanlar) {
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QCoreApplication::applicationFilePath(), Argumanlar);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return -1;
    bool tamam = false;
    const double mb = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble(&tamam);
    return tamam ? mb : -1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--en-az-pencere") == 0) return EnAzPencere();
    if (argc > 2 && qstrcmp(argv[1], "--bir-giris") == 0) return BirGiris(QString::fromLocal8Bit(argv[2]));
    ModulleriKaydet();
    const int tur = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    VeriTasarimi::VeritabaniYoneticiSifresi = bench::adminPassword();
    TMesajlar mesajlar;
    TIsIstasyonu istasyon(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());

    QElapsedTimer kur;
    kur.start();
    const QString dosya = Hazirla(istasyon);
    if (dosya.isEmpty() || !mesajlar.Metinler.isEmpty()) {
        std::printf("hazırlık başarısız:\n  %s\n",
                    qPrintable(mesajlar.Metinler.join(QStringLiteral("\n  "))));
        return 2;
    }
    std::printf("kurulum: %.1f s\n", double(kur.elapsed()) / 1000);

    // Both warmed once (the first open also writes the settings row of the firm-year).
    bool guncel = false;
    GuncelKontrolu(dosya, guncel);
    GiristenAnaPencereye(istasyon, mesajlar);
    if (!guncel || !mesajlar.Metinler.isEmpty()) {
        std::printf("açılış temiz değil:\n  %s\n",
                    qPrintable(mesajlar.Metinler.join(QStringLiteral("\n  "))));
        return 2;
    }

    // Alternating rounds: a login, then three up-to-date checks; the medians of each side compared.
    std::vector<double> gosterildiler, hazirlar, kontroller;
    for (int i = 0; i < tur; ++i) {
        const TAcilis a = GiristenAnaPencereye(istasyon, mesajlar);
        if (a.Gosterildi < 0 || a.Hazir < 0) {
            std::printf("açılış başarısız:\n  %s\n",
                        qPrintable(mesajlar.Metinler.join(QStringLiteral("\n  "))));
            return 2;
        }
        gosterildiler.push_back(double(a.Gosterildi) / 1e6);
        hazirlar.push_back(double(a.Hazir) / 1e6);
        std::vector<double> bu;
        for (int k = 0; k < 3; ++k)
            bu.push_back(double(GuncelKontrolu(dosya, guncel)) / 1e6);
        kontroller.insert(kontroller.end(), bu.begin(), bu.end());
        std::printf("tur %d: ana pencere gösterildi %.1f ms, karşılama sayfasının rakamları hazır %.1f ms, "
                    "güncellik denetimi %.1f ms, yerleşik bellek %.1f MB, yığında kullanılan %.2f MB\n",
                    i + 1, double(a.Gosterildi) / 1e6, double(a.Hazir) / 1e6, bench::median(bu), YerlesikMB(),
                    YiginMB());
    }
    // The window is shown when the hand-over returns; the welcome page's figures follow from its
    // timer right after (their own benchmark is bench_welcome).
    const double gosterildi = bench::median(gosterildiler), hazir = bench::median(hazirlar),
                 kontrol = bench::median(kontroller);
    std::printf("ortancalar: Giriş -> ana pencere gösterildi %.1f ms, karşılama sayfasının rakamları hazır "
                "%.1f ms, şemanın güncellik denetimi %.1f ms (rakamlar hazır / denetim %.1f)\n",
                gosterildi, hazir, kontrol, hazir / kontrol);

    // Resident memory: three alternating rounds of a login of its own and the minimal window.
    std::vector<double> girisBellek, pencereBellek;
    for (int i = 0; i < 3; ++i) {
        const double g = AyriSurecteBellek({QStringLiteral("--bir-giris"), istasyon.Klasor.path()});
        const double p = AyriSurecteBellek({QStringLiteral("--en-az-pencere")});
        if (g < 0 || p < 0) {
            std::printf("bellek ölçümü başarısız (%s)\n", g < 0 ? "giriş" : "en az pencere");
            return 2;
        }
        girisBellek.push_back(g);
        pencereBellek.push_back(p);
    }
    const double gb = bench::median(girisBellek), pb = bench::median(pencereBellek);
    std::printf("yerleşik bellek: oturum açık %.1f MB, tek sözcüklü en az pencere %.1f MB\n", gb, pb);

    bench::Targets targets;
    targets.atMost("Giriş -> ana pencere gösterildi / güncellik denetimi", gosterildi / kontrol, 5.0);
    targets.atMost("oturum açıkken yerleşik bellek / en az pencere", gb / pb, 2.5);
    return targets.exitCode();
}
