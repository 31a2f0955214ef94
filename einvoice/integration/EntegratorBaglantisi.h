#pragma once
// The integration module's one connection to the firm's integrator: the integrator settings it
// keeps, the production or test endpoints, the two service proxies, logging in and out, the
// result record of every integrator operation and the conventions they follow. Calls run off
// the user-interface thread (ArkaPlanda) and can be cancelled; every call has connect and total
// time limits, so a dead endpoint never freezes the program.
#include "einvoice/integration/Entegrator_eFatura_DigitalPlanet.h"
#include "einvoice/integration/Entegrator_eFatura_Uyumsoft.h"
#include "platform/types/Variant.h"

#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace EntegratorBaglantisi {

enum : uint8_t { EntegratorYok = 0, EntegratorUyumsoft = 1, EntegratorDigitalPlanet = 2 };

struct TBasitSonuc {
    bool Basarili = false;
    Variant Sonuc;
    QString HataMesaji;
    QString UUID;
    QString InvoiceID;
    QString Unvan;
    QString GelenPostaKutusuURN;
    QString GelenPostaKutusuYolcuBeraberiURN;
    QString GidenPostaKutusuURN;
};

struct TDigitalPlanetKullaniciBilgisi {
    QString FirmaKisaKodu;
    QString KullaniciAdi;
    QString Parola;
    QString Token;
};

// The firm's numbered integrator settings (125–128, 124, 138–142) as the shell copies them in.
struct TEntegratorAyarlari {
    uint8_t ENTEGRATOR = EntegratorYok;
    QString ENTEGRATOR_KULLANICI_ADI;
    QString ENTEGRATOR_SIFRE; // only in memory; never logged or shown
    QString ENTEGRATOR_FIRMA_KISA_KOD;
    QString EFATURA_SERI_UCHANE;
    QString ENTEGRATOR_EFATURA_SABLON;
    QString ENTEGRATOR_EARSIV_SERI;
    QString ENTEGRATOR_EARSIV_SABLON;
    QString ENTEGRATOR_ETICARET_SERI;
    QString ENTEGRATOR_ETIC_SABLON;
    // The chosen integrator's service host (setting 145, ENTEGRATOR_SERVIS_ADRESI), in place of
    // its built-in production or test host; empty: the built-in one.
    QString ENTEGRATOR_SERVIS_ADRESI;
};

// The identifier Uyumsoft issued to this program: the build's configuration value
// KAVLOR_UYUMSOFT_YAZILIM_KIMLIGI (empty when the build was given none).
QString VarsayilanUyumsoftYazilimKimligi();

// Where the integrators are: configuration of the deployment, https only.
struct TEntegratorAdresleri {
    QString UyumsoftUretim = QStringLiteral("https://efatura.uyumsoft.com.tr");
    QString UyumsoftTest = QStringLiteral("https://efatura-test.uyumsoft.com.tr");
    QString UyumsoftTns = QStringLiteral("http://tempuri.org/");
    // The software identifier Uyumsoft issued (36-character GUID); without it nothing goes to Uyumsoft.
    QString UyumsoftYazilimKimligi = VarsayilanUyumsoftYazilimKimligi();
    QString DigitalPlanetUretim = QStringLiteral("https://integration.digitalplanet.com.tr");
    QString DigitalPlanetTest = QStringLiteral("https://integrationtest.digitalplanet.com.tr");
    QString DigitalPlanetTns = QStringLiteral("http://tempuri.org/");
    int BaglantiSuresiMs = 15000;
    int ToplamSureMs = 120000;
    QString SertifikaDosyasi; // empty: the system's bundle
};

inline const QString BaglantiHatasi = QStringLiteral(
    "Entegratör bağlantısı sağlanamadı. internet bağlantınızı ve ayarlarınızı kontrol ediniz.");
inline const QString OturumReddedildi = QStringLiteral("Kullanıcı adı veya parola bilgisi hatalıdır.");
inline const QString EntegratorSecilmedi =
    QStringLiteral("E-Fatura entegratörü seçilmemiş. Firma ayarlarından bir entegratör seçiniz.");

inline const QString ServisAdresiGecersiz = QStringLiteral(
    "Entegratör servis adresi http:// veya https:// ile başlayan geçerli bir adres olmalıdır.");

// Raises ServisAdresiGecersiz unless the address is empty or an http(s) address with a host.
void ServisAdresiDenetle(const QString& adres);

// True when a command-line parameter equals "testportal", ignoring letter case.
bool TestPortalKullanilsin(const QStringList& parametreler);

class TEntegrasyon {
public:
    TEntegrasyon(const TEntegratorAdresleri& adresler, bool testPortal);
    ~TEntegrasyon();

    // The shell's copy of the settings; an open connection is ended first. Raises
    // ServisAdresiGecersiz for a service address that is not http(s).
    void AyarlariAl(const TEntegratorAyarlari& ayarlar);
    const TEntegratorAyarlari& Ayarlar() const { return fAyarlar; }

    // What stops every request to the integrator of the settings before it is made (Uyumsoft
    // without a valid software identifier); empty when nothing does.
    QString GonderimEngeli() const;

    bool EntegratoreBaglan();
    void EntegratorBaglantisiniKes(uint8_t entegrator = 0);
    bool EntegratoreBagliMi() const { return fBagli; }

    // wsdl: the service description's address instead of the service address.
    std::unique_ptr<Entegrator_eFatura_Uyumsoft::IBasicIntegration>
    UyumsoftServisiOlustur(bool wsdl, QString adres) const;
    QString UyumsoftAdresi() const;
    QString DigitalPlanetAdresi() const;

    // The connection's objects for the operations (null while not connected).
    Entegrator_eFatura_Uyumsoft::IBasicIntegration* Uyumsoft() { return fUyumsoft.get(); }
    const soap::Object* UyumsoftKullanici() const { return fUyumsoftKullanici.get(); }
    Entegrator_eFatura_DigitalPlanet::IntegrationServiceSoap& DigitalPlanet() { return *fDigitalPlanet; }
    const TDigitalPlanetKullaniciBilgisi& DigitalPlanetKullanici() const { return fDigitalPlanetKullanici; }

    // The conventions of every operation: an empty result, connecting before and disconnecting
    // after when baglan, the branch on the integrator, SOAP errors turned into the error text.
    using Dal = std::function<void(TBasitSonuc&)>;
    // reddedildiMetni: the text of a call the Uyumsoft service refused (a SOAP fault) where the
    // operation has its own; empty: hataMetni.
    TBasitSonuc Calistir(bool baglan, const Dal& uyumsoft, const Dal& digitalPlanet,
                         const QString& hataMetni = BaglantiHatasi, const QString& reddedildiMetni = {});

    // Serialises the calls of the worker threads and passes their cancel flag to both clients.
    class Kilit {
    public:
        Kilit(TEntegrasyon& e, const std::atomic<bool>* iptal);
        ~Kilit();

    private:
        TEntegrasyon& fE;
        std::unique_lock<std::recursive_mutex> fKilit;
    };

private:
    void iptalBayragi(const std::atomic<bool>* iptal);
    void digitalPlanetOlustur();
    // The settings' service host, or the built-in production or test host.
    QString servisHostu(const QString& uretim, const QString& test) const;
    TEntegratorAdresleri fAdresler;
    bool fTestPortal;
    TEntegratorAyarlari fAyarlar;
    std::unique_ptr<Entegrator_eFatura_Uyumsoft::IBasicIntegration> fUyumsoft;
    soap::ObjectPtr fUyumsoftKullanici;
    std::unique_ptr<Entegrator_eFatura_DigitalPlanet::IntegrationServiceSoap> fDigitalPlanet;
    TDigitalPlanetKullaniciBilgisi fDigitalPlanetKullanici;
    std::atomic<bool> fBagli{false};
    const std::atomic<bool>* fIptal = nullptr;
    std::recursive_mutex fKilitNesnesi;
};

// A call on a worker thread; the caller keeps it, asks whether it ended and may cancel it.
template <class R> class TArkaPlanIslemi {
public:
    TArkaPlanIslemi(std::shared_ptr<std::atomic<bool>> iptal, std::future<R> sonuc)
        : fIptal(std::move(iptal)), fSonuc(std::move(sonuc)) {}
    void Iptal() { *fIptal = true; }
    bool Bitti() const { return fSonuc.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    R Sonuc() { return fSonuc.get(); } // waits; an error of the call is raised here

private:
    std::shared_ptr<std::atomic<bool>> fIptal;
    std::future<R> fSonuc;
};

template <class F> auto ArkaPlanda(TEntegrasyon& entegrasyon, F is) -> TArkaPlanIslemi<decltype(is())> {
    auto iptal = std::make_shared<std::atomic<bool>>(false);
    auto sonuc = std::async(std::launch::async, [&entegrasyon, iptal, is = std::move(is)]() mutable {
        TEntegrasyon::Kilit k(entegrasyon, iptal.get());
        return is();
    });
    return {iptal, std::move(sonuc)};
}

} // namespace EntegratorBaglantisi
