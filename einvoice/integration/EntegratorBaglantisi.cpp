#include "einvoice/integration/EntegratorBaglantisi.h"

#include <QUrl>

namespace EntegratorBaglantisi {

using Entegrator_eFatura_DigitalPlanet::IntegrationServiceSoap;
using Entegrator_eFatura_Uyumsoft::IBasicIntegration;

namespace {

const QString UyumsoftYolu = QStringLiteral("/Services/BasicIntegration");
const QString DigitalPlanetYolu = QStringLiteral("/IntegrationService.asmx");

void temizle(TBasitSonuc& s) {
    s = TBasitSonuc();
    s.Sonuc = Variant::null();
}

} // namespace

QString VarsayilanUyumsoftYazilimKimligi() {
#ifdef KAVLOR_UYUMSOFT_YAZILIM_KIMLIGI
    return QStringLiteral(KAVLOR_UYUMSOFT_YAZILIM_KIMLIGI).trimmed();
#else
    return {};
#endif
}

void ServisAdresiDenetle(const QString& adres) {
    const QString a = adres.trimmed();
    if (a.isEmpty()) return;
    const QUrl url(a, QUrl::StrictMode);
    const QString sema = url.scheme().toLower();
    if (!url.isValid() || (sema != u"http" && sema != u"https") || url.host().isEmpty() || url.hasQuery() ||
        url.hasFragment())
        throw Exception(ServisAdresiGecersiz);
}

bool TestPortalKullanilsin(const QStringList& parametreler) {
    for (const QString& p : parametreler)
        if (p.toLower() == u"testportal") return true;
    return false;
}

TEntegrasyon::TEntegrasyon(const TEntegratorAdresleri& adresler, bool testPortal)
    : fAdresler(adresler), fTestPortal(testPortal) {
    digitalPlanetOlustur();
}

void TEntegrasyon::digitalPlanetOlustur() {
    // The DigitalPlanet endpoint stays until the settings name another service host.
    soap::Endpoint e;
    e.Url = DigitalPlanetAdresi().toUtf8();
    e.ConnectTimeoutMs = fAdresler.BaglantiSuresiMs;
    e.TimeoutMs = fAdresler.ToplamSureMs;
    e.CaFile = fAdresler.SertifikaDosyasi;
    fDigitalPlanet = std::make_unique<IntegrationServiceSoap>(fAdresler.DigitalPlanetTns, e);
    fDigitalPlanet->istemci().SetCancel(fIptal);
}

TEntegrasyon::~TEntegrasyon() {
    fAyarlar = TEntegratorAyarlari();
    fDigitalPlanetKullanici = TDigitalPlanetKullaniciBilgisi();
}

void TEntegrasyon::AyarlariAl(const TEntegratorAyarlari& ayarlar) {
    std::lock_guard<std::recursive_mutex> l(fKilitNesnesi);
    ServisAdresiDenetle(ayarlar.ENTEGRATOR_SERVIS_ADRESI);
    if (fBagli) EntegratorBaglantisiniKes(0);
    const QString eskiAdres = DigitalPlanetAdresi();
    fAyarlar = ayarlar;
    fAyarlar.ENTEGRATOR_SERVIS_ADRESI = ayarlar.ENTEGRATOR_SERVIS_ADRESI.trimmed();
    if (DigitalPlanetAdresi() != eskiAdres) digitalPlanetOlustur();
}

QString TEntegrasyon::servisHostu(const QString& uretim, const QString& test) const {
    QString adres = fAyarlar.ENTEGRATOR_SERVIS_ADRESI;
    if (adres.isEmpty()) return fTestPortal ? test : uretim;
    while (adres.endsWith(u'/'))
        adres.chop(1);
    return adres;
}

QString TEntegrasyon::UyumsoftAdresi() const {
    if (fAyarlar.ENTEGRATOR != EntegratorUyumsoft)
        return (fTestPortal ? fAdresler.UyumsoftTest : fAdresler.UyumsoftUretim) + UyumsoftYolu;
    return servisHostu(fAdresler.UyumsoftUretim, fAdresler.UyumsoftTest) + UyumsoftYolu;
}

QString TEntegrasyon::DigitalPlanetAdresi() const {
    if (fAyarlar.ENTEGRATOR != EntegratorDigitalPlanet)
        return (fTestPortal ? fAdresler.DigitalPlanetTest : fAdresler.DigitalPlanetUretim) +
               DigitalPlanetYolu;
    return servisHostu(fAdresler.DigitalPlanetUretim, fAdresler.DigitalPlanetTest) + DigitalPlanetYolu;
}

std::unique_ptr<IBasicIntegration> TEntegrasyon::UyumsoftServisiOlustur(bool wsdl, QString adres) const {
    if (adres.isEmpty()) adres = fAdresler.UyumsoftUretim + UyumsoftYolu;
    if (wsdl && !adres.endsWith(u"?singleWsdl")) adres += QStringLiteral("?singleWsdl");
    soap::Endpoint e;
    e.Url = adres.toUtf8();
    e.ConnectTimeoutMs = fAdresler.BaglantiSuresiMs;
    e.TimeoutMs = fAdresler.ToplamSureMs;
    e.CaFile = fAdresler.SertifikaDosyasi;
    auto servis =
        std::make_unique<IBasicIntegration>(fAdresler.UyumsoftTns, e, fAdresler.UyumsoftYazilimKimligi);
    servis->istemci().SetCancel(fIptal);
    return servis;
}

QString TEntegrasyon::GonderimEngeli() const {
    if (fAyarlar.ENTEGRATOR == EntegratorUyumsoft &&
        !Entegrator_eFatura_Uyumsoft::YazilimKimligiGecerli(fAdresler.UyumsoftYazilimKimligi))
        return Entegrator_eFatura_Uyumsoft::YazilimKimligiYok;
    return {};
}

bool TEntegrasyon::EntegratoreBaglan() {
    std::lock_guard<std::recursive_mutex> l(fKilitNesnesi);
    if (fBagli) EntegratorBaglantisiniKes(0);
    bool sonuc = true;
    switch (fAyarlar.ENTEGRATOR) {
    case EntegratorYok:
        sonuc = false;
        break;
    case EntegratorUyumsoft:
        if (!GonderimEngeli().isEmpty()) {
            sonuc = false;
            break;
        }
        try {
            // Requests go to the service path with the description's query, as the service expects.
            fUyumsoft = UyumsoftServisiOlustur(false, UyumsoftAdresi() + QStringLiteral("?singleWsdl"));
            fUyumsoftKullanici =
                fUyumsoft->KullaniciBilgisi(fAyarlar.ENTEGRATOR_KULLANICI_ADI, fAyarlar.ENTEGRATOR_SIFRE);
        } catch (const std::exception&) {
            fUyumsoft.reset();
            fUyumsoftKullanici.reset();
            sonuc = false;
        }
        break;
    case EntegratorDigitalPlanet: {
        fDigitalPlanetKullanici.FirmaKisaKodu = fAyarlar.ENTEGRATOR_FIRMA_KISA_KOD;
        fDigitalPlanetKullanici.KullaniciAdi = fAyarlar.ENTEGRATOR_KULLANICI_ADI;
        fDigitalPlanetKullanici.Parola = fAyarlar.ENTEGRATOR_SIFRE;
        fDigitalPlanet->istemci().SetCancel(fIptal);
        try {
            fDigitalPlanetKullanici.Token =
                fDigitalPlanet->Giris(fDigitalPlanetKullanici.FirmaKisaKodu,
                                      fDigitalPlanetKullanici.KullaniciAdi, fDigitalPlanetKullanici.Parola);
        } catch (const Exception& e) {
            fBagli = false;
            throw Exception(e.message()); // the calling command ends with the login's message
        }
        break;
    }
    default:
        break;
    }
    fBagli = sonuc;
    return sonuc;
}

void TEntegrasyon::EntegratorBaglantisiniKes(uint8_t entegrator) {
    std::lock_guard<std::recursive_mutex> l(fKilitNesnesi);
    if (entegrator == 0) entegrator = fAyarlar.ENTEGRATOR;
    if (entegrator == EntegratorUyumsoft) {
        fUyumsoftKullanici.reset();
        fUyumsoft.reset();
    }
    fBagli = false;
}

TBasitSonuc TEntegrasyon::Calistir(bool baglan, const Dal& uyumsoft, const Dal& digitalPlanet,
                                   const QString& hataMetni, const QString& reddedildiMetni) {
    std::lock_guard<std::recursive_mutex> l(fKilitNesnesi);
    TBasitSonuc s;
    temizle(s);
    if (fAyarlar.ENTEGRATOR == EntegratorYok) {
        s.HataMesaji = EntegratorSecilmedi;
        return s;
    }
    if (const QString engel = GonderimEngeli(); !engel.isEmpty()) {
        s.HataMesaji = engel;
        return s;
    }
    try {
        if (baglan) EntegratoreBaglan();
        if (fAyarlar.ENTEGRATOR == EntegratorUyumsoft) {
            if (!fUyumsoft || !fUyumsoftKullanici)
                throw soap::SoapError(soap::SoapError::Usage,
                                      QStringLiteral("Uyumsoft bağlantısı açık değil."));
            if (uyumsoft) uyumsoft(s);
        } else if (fAyarlar.ENTEGRATOR == EntegratorDigitalPlanet) {
            if (digitalPlanet) digitalPlanet(s);
        }
    } catch (const Exception& e) {
        s.Basarili = false;
        const auto* ret = dynamic_cast<const soap::SoapFault*>(&e);
        const bool reddedildi =
            ret && !reddedildiMetni.isEmpty() && fAyarlar.ENTEGRATOR == EntegratorUyumsoft;
        // The cause stays beside the program's text: a time-out reads differently from a refusal.
        s.HataMesaji = (reddedildi ? reddedildiMetni : hataMetni) + QStringLiteral("\n") + e.message();
    }
    if (baglan) EntegratorBaglantisiniKes(0);
    return s;
}

void TEntegrasyon::iptalBayragi(const std::atomic<bool>* iptal) {
    fIptal = iptal;
    if (fUyumsoft) fUyumsoft->istemci().SetCancel(iptal);
    fDigitalPlanet->istemci().SetCancel(iptal);
}

TEntegrasyon::Kilit::Kilit(TEntegrasyon& e, const std::atomic<bool>* iptal) : fE(e), fKilit(e.fKilitNesnesi) {
    fE.iptalBayragi(iptal);
}

TEntegrasyon::Kilit::~Kilit() {
    fE.iptalBayragi(nullptr);
}

} // namespace EntegratorBaglantisi
