#include "einvoice/integration/ENoterServisleri.h"

#include <QDateTime>

namespace ENoterServisleri {

namespace {

const char* const OrtakTipler = R"TBL(
namespace tns
enum ProgramAdi Belirtilmemis Vezne YazimNet VezneNet TNBOnline
enum KimlikNOTipi Belirtilmemis TCKN VKN MTKN TCSN
enum DisKullaniciTipi Belirtilmemis NoterlikKullanicisi MaliMusavir
enum NPSIslemTipi Belirtilmemis AracSatisi DefterOnayi SendikaUyelik BelgeOnayi
class Kayit
e ID int!
e KayitDurumu string!
class NoterlikKimlik Kayit
e NoterlikKodu string
e NoterTCKN long!
e ImzaYetkiliTCKN long!
e SertifikaID string
e KullaniciAdi string
e ProgramAdi ProgramAdi!
class ServisHata
e Mesaj string
e Kod string
class ServisHataHeader
e ServisHata ServisHata
)TBL";

const char* const KdsTablosu = R"TBL(
namespace tns
class DisKullaniciKimlik Kayit
e ProgramAdi ProgramAdi!
e KimlikNO string
e KimlikNOTipi KimlikNOTipi!
e NoterlikKodu string
e NoterlikKullaniciAdi string
e DisKullaniciTipi DisKullaniciTipi!
e Sifre string
class Zaman
e Yil int!
e Ay int!
e Gun int!
e Saat int!
e Dakika int!
e Saniye int!
class NPSBelgeNoIste
e noterlikKimlik NoterlikKimlik
e islemTipi NPSIslemTipi!
e istemciTarihi dateTime!
class NPSBelgeNoIsteResponse
e NPSBelgeNoIsteResult long!
class NoterlikKimlikDogrula
e noterlikKimlik NoterlikKimlik
e islemTipi NPSIslemTipi!
e istemciTarihi dateTime!
class NoterlikKimlikDogrulaResponse
e NoterlikKimlikDogrulaResult long!
class DisKullaniciKimlikDogrula
e disKullaniciKimlik DisKullaniciKimlik
e islemTipi NPSIslemTipi!
e istemciTarihi dateTime!
class DisKullaniciKimlikDogrulaResponse
e DisKullaniciKimlikDogrulaResult long!
class NoterlikKimlikDogrula2
e noterlikKimlik NoterlikKimlik
e islemTipi NPSIslemTipi!
e istemciZamani Zaman
class NoterlikKimlikDogrula2Response
e NoterlikKimlikDogrula2Result long!
class DisKullaniciKimlikDogrula2
e disKullaniciKimlik DisKullaniciKimlik
e islemTipi NPSIslemTipi!
e istemciZamani Zaman
class DisKullaniciKimlikDogrula2Response
e DisKullaniciKimlikDogrula2Result long!
class BaglantiTesti
class BaglantiTestiResponse
e BaglantiTestiResult dateTime!
)TBL";

const char* const GbsTablosu = R"TBL(
namespace tns
enum GIBFaalKodlari Belirtilmemis Faal Tanimsiz
enum GIBSirketTurleri Belirtilmemis Gercek Adi Kollektif AdiKomandit ESHKomandit LTD Anonim Koop Diger
class BilgiServisHeader
e IslemTipi NPSIslemTipi!
e Program_=Program ProgramAdi!
e NPSBelgeNO long!
e Sifre string
class NoterlikKimlikHeader
e NoterlikKimlik NoterlikKimlik
class ServisSonuc
e SonucKod int!
e SonucAciklama string
class BilgiSorguSonuc ServisSonuc
e SonucReferansNO long!
class Adres
e MahalleSemt string
e CaddeSokak string
e KapiNO string
e DaireNO string
e IlceAdi string
e IlKodu string
e IlAdi string
class Meslek
e MeslekAdi string
e MeslekKodu string
class MerkezBilgiSorguSonuc BilgiSorguSonuc
e Adi string
e Soyadi string
e BabaAdi string
e VergiDairesiAdi string
e VergiDairesiKodu string
e VKN string
e Unvan string
e IsAdresi Adres
e IkametgahAdresi Adres
e MeslekListesi Meslek[Meslek]
e FaalTerkBilgisi GIBFaalKodlari!
e SirketTuru GIBSirketTurleri!
e SorguKimlikNOTipi KimlikNOTipi!
e SorguKimlikNO string
class TuzelSahisMukellefMerkezBilgiSorgu
e vkn string
class TuzelSahisMukellefMerkezBilgiSorguResponse
e TuzelSahisMukellefMerkezBilgiSorguResult MerkezBilgiSorguSonuc
class GercekSahisMukellefMerkezBilgiSorgu
e tckn long!
class GercekSahisMukellefMerkezBilgiSorguResponse
e GercekSahisMukellefMerkezBilgiSorguResult MerkezBilgiSorguSonuc
class BaglantiTesti
class BaglantiTestiResponse
e BaglantiTestiResult dateTime!
)TBL";

// NPSIslemTipi DefterOnayi, DisKullaniciTipi MaliMusavir.
constexpr int DefterOnayi = 2;
constexpr int MaliMusavir = 2;

std::unique_ptr<soap::TypeRegistry> tipler(const QString& tns, const char* tablo) {
    auto r = std::make_unique<soap::TypeRegistry>();
    r->RegisterTable(("prefix tns " + tns.toUtf8()).constData());
    r->RegisterTable(OrtakTipler);
    r->RegisterTable(tablo);
    r->Seal();
    return r;
}

std::unique_ptr<soap::Client> istemci(const soap::TypeRegistry& r, const QString& tns,
                                      const TENoterAdresleri& a, const char* yol) {
    auto c = std::make_unique<soap::Client>(r, tns);
    c->endpoint().Url = (a.Sunucu + QString::fromLatin1(yol)).toUtf8();
    c->endpoint().ConnectTimeoutMs = a.BaglantiSuresiMs;
    c->endpoint().TimeoutMs = a.ToplamSureMs;
    c->endpoint().CaFile = a.SertifikaDosyasi;
    return c;
}

void adresKopyala(const soap::Object* kaynak, TKimlikAdres& hedef) {
    if (!kaynak) return;
    hedef.MahalleSemt = kaynak->text("MahalleSemt");
    hedef.CaddeSokak = kaynak->text("CaddeSokak");
    hedef.KapiNo = kaynak->text("KapiNO");
    hedef.DaireNo = kaynak->text("DaireNO");
    hedef.Ilce = kaynak->text("IlceAdi");
    hedef.Il = kaynak->text("IlAdi");
    // Lenient: a province code that is no number reads as 0.
    bool ok = false;
    const int kod = kaynak->text("IlKodu").trimmed().toInt(&ok);
    hedef.IlKodu = ok ? kod : 0;
}

} // namespace

TENoter::TENoter(const TENoterAdresleri& adresler, Uyari uyari)
    : fAdresler(adresler), fUyari(std::move(uyari)) {
    fKdsTipleri = tipler(fAdresler.KdsTns, KdsTablosu);
    fGbsTipleri = tipler(fAdresler.GbsTns, GbsTablosu);
    fKds = istemci(*fKdsTipleri, fAdresler.KdsTns, fAdresler, "/NPSKimlikDogrulamaServisi/Service.asmx");
    fGbs = istemci(*fGbsTipleri, fAdresler.GbsTns, fAdresler, "/GIBBilgiServisi/GBS.asmx");
}

TENoter::~TENoter() {
    fAyarlar = TENoterAyarlari();
}

int TENoter::ENoterKimlikNoTipi() const {
    return fAyarlar.ENoterKimlikNo.trimmed().size() > 10 ? 1 : 2;
}

qint64 TENoter::ENoterKimlikDogrula() {
    const QString op = QStringLiteral("DisKullaniciKimlikDogrula2");
    try {
        soap::Object istek(fKdsTipleri->Get(op));
        const QDateTime simdi = QDateTime::currentDateTime();
        soap::Object& zaman = istek.make("istemciZamani", *fKdsTipleri);
        zaman.setNumber("Yil", simdi.date().year())
            .setNumber("Ay", simdi.date().month())
            .setNumber("Gun", simdi.date().day())
            .setNumber("Saat", simdi.time().hour())
            .setNumber("Dakika", simdi.time().minute())
            .setNumber("Saniye", simdi.time().second());
        soap::Object& kimlik = istek.make("disKullaniciKimlik", *fKdsTipleri);
        kimlik.set("KimlikNO", fAyarlar.ENoterKimlikNo)
            .setOrdinal("KimlikNOTipi", ENoterKimlikNoTipi())
            .setOrdinal("DisKullaniciTipi", MaliMusavir)
            .set("Sifre", fAyarlar.ENoterSifresi);
        istek.setOrdinal("islemTipi", DefterOnayi);
        soap::ObjectPtr cevap = fKds->Call(fAdresler.KdsTns + op, istek, op + QStringLiteral("Response"));
        if (!cevap->specified(op + QStringLiteral("Result")))
            throw soap::SoapError(soap::SoapError::BadAnswer, QStringLiteral("Yanıtta belge numarası yok."));
        return cevap->number(op + QStringLiteral("Result"));
    } catch (const Exception&) {
        if (fUyari)
            fUyari(QStringLiteral("Kimlik Doğrulama Başarısız: E-Noter Kullanıcı Adı ve Şifenizi Doğruluğunu "
                                  "Kontrol Ediniz."),
                   Baslik);
        return -1;
    }
}

soap::ObjectPtr TENoter::merkezBilgiSorgula(const QString& no, qint64 belgeNo) {
    // The number is checked before anything is sent, for both kinds.
    const QString metin = no.isEmpty() ? QStringLiteral("0") : no;
    bool ok = false;
    const qint64 sayi = metin.toLongLong(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("\"%1\" geçerli bir kimlik ya da vergi numarası değil.").arg(no));
    if (belgeNo == -1) belgeNo = ENoterKimlikDogrula();
    if (belgeNo == -1) return nullptr;

    auto baslik = std::make_shared<soap::Object>(fGbsTipleri->Get("BilgiServisHeader"));
    baslik->setOrdinal("IslemTipi", DefterOnayi)
        .setNumber("NPSBelgeNO", belgeNo)
        .set("Sifre", fAyarlar.ENoterSifresi);
    const soap::TypeRegistry& tipler = *fGbsTipleri;
    const QString tns = fAdresler.GbsTns;
    fGbs->SetNextHeader([baslik, &tipler, tns](xmlNode* header) {
        soap::Write(*baslik, tipler, header, tns, QStringLiteral("BilgiServisHeader"));
    });
    const bool gercek = no.size() > 10;
    const QString op = gercek ? QStringLiteral("GercekSahisMukellefMerkezBilgiSorgu")
                              : QStringLiteral("TuzelSahisMukellefMerkezBilgiSorgu");
    soap::Object istek(fGbsTipleri->Get(op));
    if (gercek)
        istek.setNumber("tckn", sayi);
    else
        istek.set("vkn", no);
    soap::ObjectPtr cevap;
    try {
        cevap = fGbs->Call(tns + op, istek, op + QStringLiteral("Response"));
    } catch (const Exception& e) {
        fGbs->SetNextHeader(nullptr);
        if (fUyari)
            fUyari(QStringLiteral("\"%1\" kimlik numaralı kayıt sorgulanamadı: %2").arg(no, e.message()),
                   Baslik);
        return nullptr;
    }
    soap::ObjectPtr sonuc = std::move(cevap->slot(op + QStringLiteral("Result")).One.Obj);
    if ((!sonuc || sonuc->text("SorguKimlikNO").trimmed().isEmpty()) && fUyari)
        fUyari(QStringLiteral("\"%1\" kimlik numaralı kayıt bulunamadı.").arg(no), Baslik);
    return sonuc;
}

bool TENoter::MukellefBilgisiSorgula(const QString& KimlikNo, TTCKimlikBilgisi& b) {
    if (fAyarlar.ENoterSifresi.isEmpty()) {
        if (fUyari)
            fUyari(
                QStringLiteral("E-Noter şifreniz tanımlı değildir. Lütfen Ortak parolalar bölümünden Gerekli "
                               "Tanımlamayı Yapınız."),
                Baslik);
        return false;
    }
    b = TTCKimlikBilgisi();
    // A number that is no whole number fails before the login, too.
    if (bool ok = false; (KimlikNo.isEmpty() ? QStringLiteral("0") : KimlikNo).toLongLong(&ok), !ok)
        throw EConvertError(
            QStringLiteral("\"%1\" geçerli bir kimlik ya da vergi numarası değil.").arg(KimlikNo));
    const qint64 belgeNo = ENoterKimlikDogrula();
    if (belgeNo == -1) return false;
    soap::ObjectPtr c = merkezBilgiSorgula(KimlikNo, belgeNo);
    if (!c || c->text("SorguKimlikNO").trimmed().isEmpty()) return false;
    b.TCVergiNo = c->text("VKN");
    b.Adi = c->text("Adi");
    b.Soyadi = c->text("Soyadi");
    b.Unvani = c->text("Unvan");
    b.BabaAdi = c->text("BabaAdi");
    b.VergiDairesiKodu = c->text("VergiDairesiKodu");
    b.VergiDairesiAdi = c->text("VergiDairesiAdi");
    b.TerkBilgisi = TKimlikFaalKodTuru(c->ordinal("FaalTerkBilgisi"));
    b.SirketTuru = TKimlikSirketTuru(c->ordinal("SirketTuru"));
    b.KimlikNoTipi = TKimlikNOTipi(c->ordinal("SorguKimlikNOTipi"));
    b.SonucAciklama = c->text("SonucAciklama");
    adresKopyala(c->child("IsAdresi"), b.IsAdresi);
    adresKopyala(c->child("IkametgahAdresi"), b.IkametgahAdresi);
    for (const soap::Value& m : c->items("MeslekListesi"))
        if (m.Obj) b.MeslekListesi.push_back({m.Obj->text("MeslekKodu"), m.Obj->text("MeslekAdi")});
    b.Basarili = true;
    return true;
}

} // namespace ENoterServisleri
