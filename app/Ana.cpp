// The main window's making, the firm-year open sequence, showing and closing.
#include "app/Ana.h"
#include "app/AnaBelgeEkranlari.h"
#include "app/AnaHesapSecici.h"
#include "app/AnaIslemGunlugu.h"
#include "app/AnaPencereAdaptoru.h"

#include "app/AnaKomutTablosu.h"
#include "app/AnaSayfa.h"
#include "app/Bildirimler.h"
#include "app/start/OturumAyarlari.h"
#include "app/start/ProgramBaslangici.h"
#include "core/db/FirmaSorgulari.h"
#include "core/db/KavData.h"
#include "core/db/KitaplikSorgu.h"
#include "core/db/KullaniciSorgulari.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/EImzaAyarlari.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/AyarlarTablosu.h"
#include "core/schema/FirmaTohumlari.h"
#include "core/schema/KodListeleri.h"
#include "core/schema/VeriGocleri.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "core/schema/YonetimIslemleri.h"
#include "modules/common/DovizKurlari.h"
#include "modules/common/Ortak.h"
#include "modules/documents/EFaturaKaynaklari.h"
#include "modules/documents/screens/DovizKurlariPaneli.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "modules/stock/Envanter.h"
#include "platform/firebird/Statement.h"
#include "platform/os/SettingsStore.h"
#include "platform/types/FormatFloat.h"
#include "platform/ui/Backstage.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/Ribbon.h"
#include "ui/controls/Ayar.h"
#include "ui/framework/EkranKurulumu.h"
#include "ui/framework/Form_IslemMesaji.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressKit.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QToolButton>

using namespace Kitaplik;

namespace {

TAna* gAna = nullptr;

std::vector<std::function<void(TAna&)>>& Eklentiler() {
    static std::vector<std::function<void(TAna&)>> e;
    return e;
}

KodListeleri::TKodListeleri& KodListeleriAl() {
    static KodListeleri::TKodListeleri l;
    return l;
}

TMesajDugmesi Mesaj(const QString& Metin, const QString& Baslik, TMesajResmi Resim,
                    const TMesajDugmeleri& Dugmeler = {dgTamam}, TMesajDugmesi Varsayilan = dgTamam,
                    const QStringList* Detay = nullptr) {
    return EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Resim, Dugmeler, Varsayilan, Detay);
}

} // namespace

TAna* TAna::Ana() {
    return gAna;
}

void TAna::EklentiEkle(const std::function<void(TAna&)>& Eklenti) {
    Eklentiler().push_back(Eklenti);
}

TAna::TFirmaBaglantisiBirakici::~TFirmaBaglantisiBirakici() {
    Kitaplik::Oturum().FirmaBaglantisiniBirak();
}

TAna::TAna(const TAnaOrtami& Ortam, QWidget* parent)
    : TOlcekliRibbonForm(parent), fOrtam(Ortam), fDb(Kitaplik::Oturum().FirmaBaglantisi()),
      fTaOrtak(Kitaplik::Oturum().FirmaOrtakIslemi()), fTaUpdate(Kitaplik::Oturum().FirmaGuncellemeIslemi()) {
    gAna = this;
    setObjectName(QStringLiteral("Ana"));
    fKomutlar = std::make_unique<TAnaKomutlari>(*this);
    fKomutlar->YetkileriErtele();
    FormCreate();
    for (const auto& e : Eklentiler())
        e(*this);
    // The wings' own commands and hidden tools, each handed what it may use of the window.
    fKomutPenceresi = std::make_unique<TAnaKomutPenceresi>(*this);
    for (const KomutIsleyicileri::TKomutIsleyicisi& k : KomutIsleyicileri::Isleyiciler())
        fKomutlar->OzelKomutAyarla(k.Aksiyon, [p = fKomutPenceresi.get(), h = k.Isleyici] { h(*p); });
    if (auto h = KomutIsleyicileri::GizliArac(KomutIsleyicileri::gaSQLKonsolu))
        fKlavye->SQLKonsoluGoster = [p = fKomutPenceresi.get(), h] { h(*p); };
    if (auto h = KomutIsleyicileri::GizliArac(KomutIsleyicileri::gaSQLMonitoru))
        fKlavye->SQLMonitoruGoster = [p = fKomutPenceresi.get(), h] { h(*p); };
    if (const KomutIsleyicileri::TGuncellemeIsleyicisi& h = KomutIsleyicileri::GuncellemeIsleyicisi())
        fAnaMenu->GuncellemeCalistir = [p = fKomutPenceresi.get(), h](int UygulamaMenusunden) {
            h(*p, UygulamaMenusunden);
        };
    // The notices reach the messages through what that wing registered.
    if (fBildirimler) {
        const KomutIsleyicileri::TIletiIsleyicileri& i = KomutIsleyicileri::IletiIsleyicileri();
        fBildirimler->actGenel_Iletiler = fKomutlar->Aksiyon(QStringLiteral("actGenel_Iletiler"));
        fBildirimler->IletiAc = i.IletiAc;
        fBildirimler->IletiPenceresiYenile = i.IletiPenceresiYenile;
        fBildirimler->IletilerYeniIletiKontrol = i.YeniIletiKontrol;
    }
    for (const KomutIsleyicileri::TIsleyici& h : KomutIsleyicileri::KurulumIsleyicileri())
        h(*fKomutPenceresi);
    if (auto h = KomutIsleyicileri::GizliArac(KomutIsleyicileri::gaVeriAktarimSihirbazi)) {
        auto* k = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_ScrollLock), this);
        connect(k, &QShortcut::activated, this, [p = fKomutPenceresi.get(), h] { h(*p); });
    }
    fKomutlar->ErtelenenYetkileriUygula();
}

TAna::~TAna() {
    // The focus moves while the widgets go; it must not reach a window whose own part is gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // FormDestroy: the hooks go first, so that nothing reaches a half-destroyed window.
    fDb.OnLostConnect = nullptr;
    KancalariKaldir();
    if (OrtakIslemler::YevmiyeServisi() == &fYevmiyeServisi) OrtakIslemler::YevmiyeServisiAyarla(nullptr);
    if (FrxPreview::BaskiOnIzleme == fBaskiOnIzleme) FrxPreview::BaskiOnIzleme = nullptr;
    // The preview's report may hold the shared data module's data sets: it goes before them.
    delete fBaskiOnIzleme.data();
    // The notices listen on the firm-year database: they go before the database does.
    delete fBildirimler;
    fBildirimler = nullptr;
    FrameleriSerbestBirak();
    if (fKavlorData && Kitaplik::KavlorData == fKavlorData.get()) Kitaplik::KavlorData = nullptr;
    fKavlorData.reset();
    if (MurvaExpress::GridServisleri() == fGridServisleri.get()) MurvaExpress::GridServisleriAyarla(nullptr);
    fGridServisleri.reset();
    if (OrtakIslemler::Ortak == fOrtak.get()) OrtakIslemler::Ortak = nullptr;
    fOrtak.reset();
    if (ProgramAyarlari::AyarKaynagi() == fAyarKaynagi.get()) ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    fAyarKaynagi.reset();
    if (Kitaplik::Oturum().FirmaVeritabani == &fDb) {
        Kitaplik::HazirSorgulariBirak();
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
    }
    try {
        fOlaylar.UnRegisterEvents();
    } catch (const std::exception&) {
    }
    try {
        if (fDb.Connected()) fDb.Close();
    } catch (const std::exception&) {
    }
    if (VeriTasarimi::VarsayilanVeriTasarimi == &fTasarim) VeriTasarimi::VarsayilanVeriTasarimi = nullptr;
    fTasarim.SetDefaultDatabase(nullptr);
    if (gAna == this) gAna = nullptr;
    OrtakIslemler::KurIndirmeDevamEtsin() = nullptr;
}

void TAna::FormCreate() {
    // The firm-year design is the program-wide default design.
    if (!fOrtam.TasarimDosyasi.isEmpty()) fTasarim.Tablolar().LoadFromFileOnce(fOrtam.TasarimDosyasi);
    fTasarim.KarakterSeti = QStringLiteral("WIN1254");
    fTasarim.Siralama = QStringLiteral("PXW_TURK");
    fTasarim.BooleanTipi = VeriTasarimi::btString;
    VeriTasarimi::VarsayilanVeriTasarimi = &fTasarim;
    fTaOrtak.TRParams = fb::Transaction::WriteParams();
    fTaUpdate.TRParams = fb::Transaction::WriteParams();
    fDb.OnLostConnect = [this] { pFIBDatabase1LostConnect(); };

    setMinimumSize(900, 500);
    fTema = std::make_unique<TAnaTema>(*this);
    fKlavye = std::make_unique<TAnaKlavye>(*this);
    IletisimPortuKullanilabilir = true;
    MurvaExpress::ParaBicimleriniGuncelle();

    fAyar1 = new TAyar(this);
    OncekiEkranaDonBasildi = OnIzlemeSekmesiAcik = OturumAcildi = false;
    SonFrameClass = GecerliFrameClass = nullptr;

    ArayuzuKur();
    // The rates panel, folded at the right edge of the work area.
    IstemciAlani()->layout()->addWidget(new TDovizKurlariPaneli(IstemciAlani()));
    fKomutlar->KomutlariKur();
    fAyar1->CalisilanYil = QDate::currentDate().year();
    fAyar1->CalisilanAy = QDate::currentDate().month();
    if (CalismaDegerleri().RaporKlasoru.isEmpty())
        CalismaDegerleri().RaporKlasoru = fOrtam.ProgramKlasoru + QStringLiteral("Raporlar/");
    MurvaExpress::KumSaatiBosAciklamasiAyarla(QStringLiteral("Kavlor Set kullanıma hazır."));
    resize(1024, 741);
    KancalariKur();

    // Shortcut table of the key roles.
    const std::pair<TTus, const char*> tuslar[] = {
        {tuYeni, "F1"},
        {tuKayit, "F2"},
        {tuSil, "F3"},
        {tuTumunuSil, "Ctrl+F3"},
        {tuYazdir, "F4"},
        {tuOnIzleme, "Shift+F4"},
        {tuGonder, "Ctrl+F4"},
        {tuBul, "F5"},
        {tuDetay, "F6"},
        {tuDigerIslemler, "F7"},
        {tuEntegreAyarlari, "Ctrl+F7"},
        {tuOranlar, "F8"},
        {tuEkle, "Alt+Ins"},
        {tuDuzenle, "Alt+Enter"},
        {tuCikar, "Alt+Del"},
        {tuHesapMakinesi, "F9"},
        {tuFirmaListesi, "F10"},
        {tuCalisilanAy, "F12"},
        {tuMenu, "Pause"},
        {tuKapat, "Esc"},
    };
    for (const auto& [tus, metin] : tuslar)
        fAyar1->TusEkle(tus, QString::fromLatin1(metin));
    Ribbon()->SetActiveTab(fKomutlar->CalismaSekmesi());
    fKlavye->KisayolTuslariniAyarla();
    // The screenshot key works wherever the program has the focus.
    auto* resim = new QShortcut(QKeySequence(Qt::Key_Print), this);
    resim->setContext(Qt::ApplicationShortcut);
    connect(resim, &QShortcut::activated, this, [this] { fKlavye->EkranGoruntusuKaydet(); });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* a, QWidget* b) { fKlavye->OdakDegisti(a, b); });
    // The e-signature choices of the session settings, for the signing code.
    if (fOrtam.Ayarlar) Kitaplik::EImzaAyarlariniOku(*fOrtam.Ayarlar);
    // Rate downloads: the server of the settings, given up by the progress bar's "İptal".
    if (fOrtam.Ayarlar)
        OrtakIslemler::KurSunucusu().TemelAdres = OrtakIslemler::MerkezBankasiAdresiOku(*fOrtam.Ayarlar);
    // Only that button ends it: another run's progress ending (which also clears IslemDevamEtsin,
    // but hides the button) does not, nor does anything on a thread of its own.
    OrtakIslemler::KurIndirmeDevamEtsin() = [iptal = QPointer<QPushButton>(fDurumSatiri->btnIslemIptal())] {
        if (!iptal || QThread::currentThread() != iptal->thread()) return true;
        return Kitaplik::Oturum().Komutlar.IslemDevamEtsin || iptal->isHidden();
    };
}

// ---- the start window's hand-over --------------------------------------------------------------

bool TAna::BaslangictanYukle(TSplash& Splash) {
    fSplash = &Splash;
    // The session the start window filled: its management database, user, rights and firm-year.
    const Kitaplik::TOturum& oturum = Kitaplik::Oturum();
    fYonetim = oturum.YonetimVeritabani;
    ModulKaydi::YetkileriTanit([this](const QString& Ad) { return fKomutlar->Aksiyon(Ad); });
    OturumAcildi = Splash.Onaylandi && oturum.Kullanici.GirisYapildi;
    if (!OturumAcildi) return false;
    const Kitaplik::TOturumFirmaYili& f = oturum.FirmaYili;
    Ribbon()->SetDocumentName(QStringLiteral("%1 (%2)").arg(f.FirmaAdi).arg(f.CalismaYili));
    setWindowTitle(Ribbon()->DocumentName());
    if (fOrtam.Ayarlar) IletisimPortuKullanilabilir = OturumAyarlari::IletisimPortuOku(*fOrtam.Ayarlar);
    AnaFormuYukle();
    if (!fDb.Connected() || fProgramKapatildi) return false;
    Durum(QStringLiteral("Ekranlar Hazırlanıyor..."));
    // Every screen, the sales invoice too, is made when it is first opened: a session that never
    // opens one keeps neither its widgets nor its code in memory.
    Splash.hide();
    // The hidden start window keeps its painted image for nothing: a window shown again paints
    // into a new one of its size.
    if (QBackingStore* b = Splash.backingStore()) b->resize(QSize());
    fTema->TemayiUygula();
    return OturumAcilisi();
}

void TAna::Durum(const QString& Metin) {
    if (fSplash) fSplash->Durum(Metin);
    MesajIsle();
}

void TAna::MesajIsle() {
    QCoreApplication::processEvents();
}

// ---- firm-year database ---------------------------------------------------------------------

bool TAna::VeritabaniniAc() {
    try {
        if (fDb.Connected()) fDb.Close();
    } catch (const std::exception&) {
    }
    fTasarim.SetDefaultDatabase(&fDb);
    const Kitaplik::TOturumFirmaYili& f = Kitaplik::Oturum().FirmaYili;
    fDosya = YonetimIslemleri::FirmaYiliDosyasi(CalismaDegerleri().VeriKlasoru, f.CalismaYili, f.FirmaKodu);
    const int v = fOrtam.VeriVersiyonu >= 0 ? fOrtam.VeriVersiyonu : ProgramBaslangici::VeritabaniVersiyonu();
    // On a server with a login of its own the administrator's checks and upgrades, and the window
    // works with its own login and the program's role (the administrator's is not needed for a
    // firm-year that is up to date).
    const VeriTasarimi::TUygulamaGirisi calisma = VeriTasarimi::UygulamaGirisi;
    const bool ayri = !fb::Database::IsLocalPath(fDosya) && !calisma.Kullanici.trimmed().isEmpty();
    // The administrator's login checks and upgrades; it is also the workstation's own one where
    // they are not apart, and the embedded engine's.
    const QString kullanici = fOrtam.Ayarlar ? OturumAyarlari::FirebirdYoneticiKullanicisi(*fOrtam.Ayarlar)
                                             : QStringLiteral("SYSDBA");
    const QString parola = VeriTasarimi::VeritabaniYoneticiSifresi;
    fb::MakeDatabaseFolder(fDosya);

    auto& designer = fTasarim.Tablolar();
    bool tamam = false;
    QStringList hatalar;
    try {
        // The check's own connection is the one the window goes on with (no second attach).
        designer.BaglantiyiAcikBirak = !ayri;
        tamam = designer.CreateDataBase(fDosya, true, v, true, false, false, kullanici, parola);
        if (!tamam && ayri)
            tamam = designer.CreateDataBase(fDosya, true, v, true, false, false, calisma.Kullanici,
                                            calisma.Parola);
    } catch (const std::exception& e) {
        hatalar << QString::fromUtf8(e.what());
    }
    if (!tamam) {
        hatalar = designer.VeritabaniBaglantiHatalari.items() + hatalar;
        for (const auto& h : designer.DDLHatalari)
            hatalar << h.Nesne + QStringLiteral(": ") + h.Hata;
        if (fSplash) fSplash->hide();
        Mesaj(QStringLiteral("Veritabanı bağlantısı/güncellemesi yapılırken aşağıdaki hatalar oluştu. Bu "
                             "nedenle uygulama başlatılamayor."),
              QStringLiteral("HATA"), mrTehlike, {dgTamam}, dgTamam, &hatalar);
        ProgramiKapat();
        return false;
    }
    const int eski = designer.Version_Eski, yeni = designer.Version_Yeni;
    if (v < eski) {
        // Upgraded by a newer program: nothing is written, the user is sent to the update.
        try {
            if (fDb.Connected()) fDb.Close();
        } catch (const std::exception&) {
        }
        if (fSplash) fSplash->hide();
        try {
            Mesaj(QStringLiteral("Bağlanılan firmanın versiyonu kullandığınız program versiyonundan daha "
                                 "büyüktür. Lütfen Programı Güncelleyiniz."),
                  QStringLiteral("VERSIYON UYUŞMAZLIĞI"), mrTamam1);
            if (fAnaMenu->GuncellemeCalistir) fAnaMenu->GuncellemeCalistir(0);
        } catch (const std::exception&) {
        }
        ProgramiKapat();
        return false;
    }
    if (MurvaDB::AktifKullanici) MurvaDB::AktifKullanici->VeriTabani = fDosya;
    try {
        if (ayri && fDb.Connected()) fDb.Close();
        if (!fDb.Connected()) {
            fDb.DBName = fDosya;
            fDb.UserName = ayri ? calisma.Kullanici : kullanici;
            fDb.Password = ayri ? calisma.Parola : parola;
            fDb.RoleName = ayri ? QString::fromLatin1(VeriTasarimi::UygulamaRolu) : QString();
            fDb.Open();
        }
    } catch (const std::exception&) {
    }
    if (!fDb.Connected()) {
        if (fSplash) fSplash->hide();
        Mesaj(QStringLiteral("Veritabanına bağlanılamıyor !"), QStringLiteral("HATA"), mrDikkat1);
        ProgramiKapat();
        return false;
    }
    // The shared read-write transactions are the database's defaults (its own is read-only).
    fDb.SetDefaultTransaction(&fTaOrtak);
    fDb.SetDefaultUpdateTransaction(&fTaUpdate);
    Kitaplik::Oturum().FirmaVeritabani = &fDb;
    Kitaplik::Oturum().SonSQLMetni = FirmaSorgulari::FirmaSorgusu();
    try {
        KodListeleriAl() = KodListeleri::TKodListeleri();
        KodListeleri::YardimciAlanlarEkle(KodListeleriAl());
    } catch (const std::exception&) {
    }
    if (eski < yeni) {
        Durum(QStringLiteral("Veri tabanı Güncellenecek...\rBu işlem uzun sürecektir, lütfen programı "
                             "sonlandırmadan bekleyiniz.."));
        try {
            VeriGocleri::TGocKancalari k;
            k.Durum = [this](const QString& m) { Durum(m); };
            VeriGocleri::DataVersionDegisti(fDb, eski, yeni, k);
        } catch (const std::exception& e) {
            // A failed step runs again at the next opening; the program does not go on half-way.
            if (fSplash) fSplash->hide();
            const QStringList detay{QString::fromUtf8(e.what())};
            Mesaj(QStringLiteral("Veritabanı bağlantısı/güncellemesi yapılırken aşağıdaki hatalar oluştu. Bu "
                                 "nedenle uygulama başlatılamayor."),
                  QStringLiteral("HATA"), mrTehlike, {dgTamam}, dgTamam, &detay);
            ProgramiKapat();
            return false;
        }
        // The tables may have changed under the readers' prepared statements.
        Kitaplik::HazirSorgulariBirak();
    }
    // The message alerts read the newest message of this firm-year.
    if (fBildirimler) fBildirimler->VeritabaniAyarla(&fDb);
    if (IletisimPortuKullanilabilir && !fOlaylar.Registered()) {
        // The window's one listener on the database; the alerts and the screens are fed from it.
        fOlaylar.SetDatabase(&fDb);
        fOlaylar.Events = {QStringLiteral("AJANDA_DEGISTI"), QStringLiteral("YENI_ILETI")};
        fOlaylar.OnEventAlert = [this](const QString& Ad, int Sayi) { FibEvent_DataEventAlert(Ad, Sayi); };
        try {
            fOlaylar.RegisterEvents();
            fAnaMenu->IletisimSunucusuAcik(true);
        } catch (const std::exception&) {
            fAnaMenu->IletisimSunucusuAcik(false);
        }
    }
    return true;
}

void TAna::FibEvent_DataEventAlert(const QString& Olay, int Sayi) {
    if (Olay == QLatin1String("YENI_ILETI")) {
        if (fBildirimler) fBildirimler->FibEvent_DataEventAlert(Olay, Sayi);
        emit YeniIletiGeldi();
    } else if (Olay == QLatin1String("AJANDA_DEGISTI")) {
        emit AjandaDegisti();
    }
}

void TAna::AnaFormuYukle() {
    FormProgress = 0;
    if (OturumAcildi) {
        MurvaExpress::KumSaatiAc();
        Durum(QStringLiteral("Veritabanına bağlanılıyor .."));
        if (!VeritabaniniAc()) return; // the busy cursor stays until the program ends
        Durum(QStringLiteral("Ekran ayarları yükleniyor .."));
        fKomutlar->BarTasariminiYukle(fYonetim);
        Durum(QStringLiteral("Yazdırma sistemi hazırlanıyor.."));
        if (!fBaskiOnIzleme) fBaskiOnIzleme = FrxPreview::BaskiOnIzlemeOlustur(fAnaMenu->bstabYazdir());
        FrxPreview::BaskiOnIzleme = fBaskiOnIzleme;
        Durum(QStringLiteral("Çalışma ekranları hazırlanıyor .."));
        // The firm commands below get their handlers; the rights are applied once after them.
        fKomutlar->YetkileriErtele();
        auto olustur = [this](const char* Sinif, const std::function<void()>& Is) {
            try {
                Is();
            } catch (const std::exception&) {
                Mesaj(QStringLiteral("Form Oluşturma Hatası : ") + QString::fromLatin1(Sinif),
                      QStringLiteral("HATA"), mrTehlike);
            }
            ++FormProgress;
            MesajIsle();
        };
        olustur("TIslemMesaji", [this] {
            if (!fIslemMesaji) fIslemMesaji = new TIslemMesaji(this);
            if (fOrtam.EkranArayuzleriniKur) EkranArayuzleriniKur(fIslemMesaji);
            Kitaplik::IslemMesaji = fIslemMesaji;
        });
        olustur("TOrtak", [this] {
            fOrtak = std::make_unique<OrtakIslemler::TOrtak>(&fTasarim, fYonetim);
            OrtakIslemler::Ortak = fOrtak.get();
            // The reports' country names come from the program's code list.
            fOrtak->Raporlar.UlkeKodlari = [](const QString& Kod) {
                bool sayi = false;
                const int n = Kod.toInt(&sayi);
                return sayi ? EFaturaKaynaklari::UlkeAdi(n) : QString();
            };
        });
        olustur("TAyarlar_Sanal", [this] { AyarlarEkraniniOlustur(); });
        fGridServisleri = std::make_unique<TAnaGridServisleri>(fDb, fTaOrtak);
        MurvaExpress::GridServisleriAyarla(fGridServisleri.get());
        // Documents saved from here on get their journal voucher from the ledger.
        OrtakIslemler::YevmiyeServisiAyarla(&fYevmiyeServisi);
        olustur("TKavlorData", [this] {
            fKavlorData = std::make_unique<KavData::TKavlorData>(&fTasarim, &fTaOrtak);
            Kitaplik::KavlorData = fKavlorData.get();
        });
        olustur("TStok_Envanter",
                [this] { fStokEnvanter = std::make_unique<Envanter::TStok_Envanter>(fDb); });
        ModulKaydi::YetkileriTanit([this](const QString& Ad) { return fKomutlar->Aksiyon(Ad); });
        for (const char* m : {"actModul_TeleMarket", "actModul_Perakende", "actModul_MusteriYonetimi"})
            if (QAction* a = fKomutlar->Aksiyon(QString::fromLatin1(m))) a->setVisible(false);
        MesajIsle();
        fKomutlar->ErtelenenYetkileriUygula();
        Durum(QStringLiteral("Ayarlarınız okunuyor .."));
        Durum(QStringLiteral("Kısayol tuşları ayarlanıyor .."));
        fKlavye->KisayolTuslariniAyarla();
        Durum(QStringLiteral("Makro tanımlar yükleniyor .."));
        Durum(QStringLiteral("Tema yükleniyor .."));
        fAyar1->TemaAdi = Oturum().Kullanici.Tema;
        Durum(QStringLiteral("Başlatılıyor .."));
        MurvaExpress::KumSaati(false, QString(), false);
    }
    // The working year shown is the one opened; the date editors and ranges read it.
    MurvaExpress::CalisilanYil = uint16_t(Oturum().FirmaYili.CalismaYili);
    fCalismaYili->clear();
    fCalismaYili->addItem(QString::number(Oturum().FirmaYili.CalismaYili ? Oturum().FirmaYili.CalismaYili
                                                                         : QDate::currentDate().year()));
    DefaultEntegerAyari = 0;
    const QString e = KullaniciAlanlari({QStringLiteral("ENTEGREOLSUNMU")}).value(0).toString().trimmed();
    DefaultEntegerAyari = (e.isEmpty() || e == QStringLiteral("Evet")) ? 0 : 1;
}

QList<Variant> TAna::KullaniciAlanlari(const QStringList& Alanlar) const {
    QList<Variant> r;
    for (int i = 0; i < Alanlar.size(); ++i)
        r << Variant::null();
    if (!fYonetim || !fYonetim->Connected() || !MurvaDB::AktifKullanici) return r;
    try {
        r = KullaniciSorgulari::KullaniciAlanlari(*fYonetim, MurvaDB::AktifKullanici->KullaniciID, Alanlar);
    } catch (const std::exception&) {
        // A missing row or column reads as Null: the defaults apply.
    }
    return r;
}

bool TAna::OturumAcilisi() {
    if (fSplash) OturumAcildi = fSplash->Onaylandi && Kitaplik::Oturum().Kullanici.GirisYapildi;
    show();
    FormShow();
    // Today's rates once per start, from the event loop right after the hand-over: the window is up,
    // so that the progress bar and its cancel are seen, and the start window's "Giriş" does not wait
    // for the download. A posted call, it runs before the welcome page's timer prepares the figures,
    // whose rate look-ups then find the day stored or its failed try counted; failures are swallowed.
    if (!fProgramKapatildi)
        QTimer::singleShot(0, this, [this] {
            if (!fProgramKapatildi && fDb.Connected())
                OrtakIslemler::KurlariYoksaIndirKaydet(fDb, QDate::currentDate());
        });
    return !fProgramKapatildi;
}

void TAna::FormShow() {
    if (!OturumAcildi || !fDb.Connected()) {
        ProgramiKapat();
        return;
    }
    const Kitaplik::TOturum& o = Kitaplik::Oturum();
    Ribbon()->SetDocumentName(
        QStringLiteral("%1 (%2)").arg(o.FirmaYili.FirmaAdi).arg(o.FirmaYili.CalismaYili));
    if (fKullaniciDugmesi) fKullaniciDugmesi->setText(o.Kullanici.AdiSoyadi);
    FirmaLogosu =
        fOrtam.ProgramKlasoru + QStringLiteral("Resimler/") + o.FirmaYili.FirmaKodu + QStringLiteral(".JPG");

    // The settings row: written with the defaults when the firm-year has none.
    Kitaplik::Oturum().SonSQLMetni = AyarlarTablosu::SatirlarSorgusu();
    try {
        if (!AyarlarTablosu::SatirVar(fDb)) FirmaTohumlari::AyarlarTablosu_Ilkayarlariyap(fDb, false);
    } catch (const std::exception& e) {
        Mesaj(QString::fromUtf8(e.what()), QStringLiteral("HATA"), mrTehlike);
    }
    fAyarKaynagi = std::make_unique<AyarlarTablosu::TAyarlarTablosuKaynagi>(fDb);
    ProgramAyarlari::AyarKaynagiAyarla(fAyarKaynagi.get());
    try {
        Kitaplik::AyarlardanDegerleriOku();
    } catch (const std::exception&) {
    }
    fTema->AyarlardanTemaSecildi();
    // Without a window manager nothing maximizes the window: its own size is then the screen's
    // working area, which a window manager's maximizing leaves as the size to restore.
    if (QScreen* ekran = screen()) setGeometry(ekran->availableGeometry());
    showMaximized();
    try {
        if (fOrtak) fOrtak->Raporlar.RaporFirmaAc();
    } catch (const std::exception&) {
        // reports then print without the firm's data
    }
    EkranAc(QStringLiteral("THosgeldin"));

    // Today's dollar rate.
    try {
        if (const auto kur =
                OrtakIslemler::MerkezBankasiKuru(fDb, QDate::currentDate(), QStringLiteral("USD")))
            fDurumSatiri->DurumPaneli(1)->setText(
                QStringLiteral("%1:   Alış: %2   Satış: %3")
                    .arg(kur->DovizCinsi, SysUtils::FormatFloat(QStringLiteral("0.0000"), kur->Alis),
                         SysUtils::FormatFloat(QStringLiteral("0.0000"), kur->Satis)));
    } catch (const std::exception&) {
        // Rates are a convenience at start; a missing table or column shows nothing.
    }
    fCalismaYili->setEnabled(false);
    try {
        HesapKoduSablonlari::HesapKodlariniYukle();
    } catch (const std::exception&) {
        // a settings row without every template column keeps the templates read before it
    }
    try {
        Variant v;
        AyarDegeriOku(23, v);
        SistemKurCinsi = v.isNullOrEmpty() ? 0 : v.toInt();
    } catch (const std::exception&) {
    }
    try {
        FirmaBilgileriOku(fFirmaBilgileri);
    } catch (const std::exception&) {
    }
    fAnaMenu->HesapBilgisiniGoster();
    // The notices start with the window: the application-notice timer and the version check.
    if (fBildirimler) fBildirimler->FormShow();
}

// ---- closing ----------------------------------------------------------------------------------------

bool TAna::FormCloseQuery() {
    if (fAnaMenu->UygulamaMenusu()->IsShowing()) {
        fAnaMenu->UygulamaMenusu()->Close();
        return false;
    }
    static const QStringList haric{QStringLiteral("THosgeldin"), QStringLiteral("TInternet_Sekmesi"),
                                   QStringLiteral("TBelgelerim"), QStringLiteral("TYazicilar")};
    for (TFrameKontrol* k : FrameListesi()) {
        if (!k->GetModified() || !k->DegisiklikKontrolu || !k->Ekran()) continue;
        QString sinif = k->Ekran()->property("EkranSinifi").toString();
        if (sinif.isEmpty()) sinif = EkranAdi(k->Ekran());
        if (haric.contains(sinif)) continue;
        const TMesajDugmesi c =
            Mesaj(k->Baslik + QStringLiteral(" ekranında yaptığınız değişiklikleri kayıt etmeden çıkmak "
                                             "istediğinize emin misiniz ?"),
                  QStringLiteral("DİKKAT"), mrDikkat1, {dgEvet, dgHayir, dgTumu}, dgHayir);
        if (c == dgHayir) {
            if (const TFrameSinifi* s = FrameSinifiBul(sinif)) EkranAc(s);
            return false;
        }
        if (c == dgTumu) return true;
    }
    return true;
}

void TAna::closeEvent(QCloseEvent* e) {
    if (!fProgramKapatildi && !FormCloseQuery()) {
        e->ignore();
        return;
    }
    if (!fProgramKapatildi) {
        fKomutlar->BarTasariminiKaydet(fYonetim);
        ProgramiKapat();
    }
    e->accept();
}

void TAna::SinyalleKapat() {
    if (fProgramKapatildi) return;
    if (fAnaMenu->UygulamaMenusu()->IsShowing()) fAnaMenu->UygulamaMenusu()->Close();
    fKomutlar->BarTasariminiKaydet(fYonetim);
    ProgramiKapat();
}

void TAna::ProgramiKapat() {
    fProgramKapatildi = true;
    if (fSplash) {
        fSplash->hide();
        fSplash->close();
    }
    QCoreApplication::quit();
}

void TAna::pFIBDatabase1LostConnect() {
    // A timer's query failing while the message is up must not tell it again.
    if (fBaglantiKopmasiIsleniyor) return;
    fBaglantiKopmasiIsleniyor = true;
    if (!BaglantiKopmasiniBildir()) return;
    // Nothing more is written: the closing skips the ribbon arrangement once the program is ending.
    ProgramiKapat();
}

// ---- the hand-over object ----------------------------------------------------------------------

TAnaPencereOlusturucu::~TAnaPencereOlusturucu() = default;

void TAnaPencereOlusturucu::ProgramiKapat() {
    if (fAna) fAna->ProgramiKapat();
}

bool TAnaPencereOlusturucu::SinyalleKapat() {
    if (!fAna) return false;
    fAna->SinyalleKapat();
    return true;
}

bool TAnaPencereOlusturucu::AnaFormuYukle(TSplash& Splash) {
    // A different firm or year is a new start of the program: the window is made once.
    if (fAna) return false;
    fAna = std::make_unique<TAna>(fOrtam);
    return fAna->BaslangictanYukle(Splash);
}
