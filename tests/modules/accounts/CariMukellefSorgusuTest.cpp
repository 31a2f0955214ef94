// The card's taxpayer query against a local e-Noter service: the password kept protected and
// opened only for the call, the answer copied into the card; the intermediary's e-invoice user
// query; the address wrapping.
#include "modules/accounts/CariMukellefSorgusu.h"
#include "core/lib/KitaplikGizliDeger.h"
#include "modules/accounts/CariHesapKarti.h"
#include "platform/crypto/SecretStore.h"
#include "tests/einvoice/integration/SahteSoapSunucusu.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QDir>

using namespace CariMukellefSorgusu;
using namespace ENoterServisleri;

namespace {

// A settings source that can store a value back, as the main window's can.
class TYazilabilirAyarlar : public BelgeTest::TSahteAyarlar {
public:
    // Writes only if the stored value is still the one the caller read; otherwise it returns false
    // and changes nothing. Reading the e-Noter settings needs this to put the protected password
    // in place of the clear one.
    bool AlanDegeriYaz(const QString& alan, const Variant& eski, const Variant& yeni) override {
        if (Degerler.value(alan) != eski) return false;
        Degerler[alan] = yeni;
        return true;
    }
};

// Canned answer to the login call that comes before the query.
const QByteArray Giris = "<DisKullaniciKimlikDogrula2Response xmlns=\"http://tempuri.org/\">"
                         "<DisKullaniciKimlikDogrula2Result>4242</DisKullaniciKimlikDogrula2Result>"
                         "</DisKullaniciKimlikDogrula2Response>";

// Builds the query answer around the given title. The street is long on purpose, so that the
// address does not fit on one line of the card.
QByteArray Cevap(const QByteArray& Unvan) {
    const QByteArray op = "TuzelSahisMukellefMerkezBilgiSorgu";
    return "<" + op + "Response xmlns=\"http://tempuri.org/\"><" + op + "Result><Unvan>" + Unvan +
           "</Unvan><VergiDairesiAdi>Çankaya</VergiDairesiAdi><VKN>1234567890</"
           "VKN><IsAdresi><MahalleSemt>Kızılay "
           "Mah.</MahalleSemt><CaddeSokak>Atatürk Bulvarı Çok Uzun Adlı Bir Cadde "
           "Sokak</CaddeSokak><KapiNO>12</KapiNO>"
           "<DaireNO>3</DaireNO><IlceAdi>Çankaya</IlceAdi><IlAdi>Ankara</IlAdi></IsAdresi>"
           "<SorguKimlikNO>1234567890</SorguKimlikNO></" +
           op + "Result></" + op + "Response>";
}

// Connects the real client to the local server and collects its warnings, with a settings source
// and a secret store owned by the fixture.
class MukellefSorgusu : public ::testing::Test {
protected:
    void SetUp() override {
        fKasa = std::make_unique<crypto::SecretStore>(QDir(TestSupport::suiteTempDir()).filePath("kasa"));
        // The store and the settings source are registered as raw pointers to objects of the
        // fixture. Both have to be in place before a case reads the settings, as the password is
        // protected at that moment.
        Kitaplik::GizliKasaAyarla(fKasa.get());
        ProgramAyarlari::AyarKaynagiAyarla(&fAyarlar);
        fAyarlar.Degerler["ENOTERKIMLIK"] = Variant(QString("12345678901"));
        // The password starts out in clear text, as a value not yet protected would.
        fAyarlar.Degerler["ENOTERSIFRE"] = Variant(QString("gizli-parola"));
        TENoterAdresleri a;
        a.Sunucu = QString::fromLatin1(fSunucu.Adres(""));
        a.SertifikaDosyasi = fSunucu.SertifikaDosyasi();
        fNoter = std::make_unique<TENoter>(a, [this](const QString& m, const QString&) { fUyarilar << m; });
    }
    // The client goes first because its warning callback writes to a member of the fixture. The
    // global pointers are then cleared before the store and the settings they point to are
    // destroyed.
    void TearDown() override {
        fNoter.reset();
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
        Kitaplik::GizliKasaAyarla(nullptr);
    }
    std::unique_ptr<crypto::SecretStore> fKasa;
    TYazilabilirAyarlar fAyarlar;
    SahteSoapSunucusu fSunucu;
    std::unique_ptr<TENoter> fNoter;
    QStringList fUyarilar;
};

TEST_F(MukellefSorgusu, ThePasswordStaysProtectedAndIsOpenedOnlyForTheCall) {
    const TKorunanENoterAyarlari a = ENoterAyarlariniOku();
    EXPECT_EQ(a.ENoterKimlikNo, "12345678901");
    EXPECT_TRUE(crypto::SecretStore::isProtected(a.KorunanSifre));
    EXPECT_FALSE(a.KorunanSifre.contains("gizli-parola"));
    // Stored back protected; read again it stays the same protected text.
    EXPECT_EQ(fAyarlar.Degerler["ENOTERSIFRE"].toString(), a.KorunanSifre);
    // A second read finds text that is already protected and must not protect it again.
    EXPECT_EQ(ENoterAyarlariniOku().KorunanSifre, a.KorunanSifre);

    fSunucu.Yanit("DisKullaniciKimlikDogrula2", Giris);
    fSunucu.Yanit("TuzelSahisMukellefMerkezBilgiSorgu", Cevap("Örnek Ticaret Limited Şirketi"));
    CariHesapKarti::TCariKarti k;
    // An old second address line, to show that the query overwrites it.
    k.Yaz("ADRES2", "eski");
    ASSERT_TRUE(MukellefSorgula(*fNoter, "1234567890", k)) << fUyarilar.join('|').toStdString();
    // The service got the password in clear, and only the service.
    const auto istekler = fSunucu.Istekler();
    // One login and one query; the password is checked in the body of the second request.
    ASSERT_EQ(istekler.size(), 2u);
    EXPECT_TRUE(istekler[1].Body.contains("<ns1:Sifre>gizli-parola</ns1:Sifre>"));
    // Afterwards the service holds no password any more.
    TTCKimlikBilgisi b;
    // Calls the client directly, without the settings being read. It has to refuse with a warning,
    // which proves that the password was removed after the first query.
    EXPECT_FALSE(fNoter->MukellefBilgisiSorgula("1234567890", b));
    ASSERT_EQ(fUyarilar.size(), 1);
    EXPECT_TRUE(fUyarilar[0].contains("E-Noter şifreniz tanımlı değildir"));

    EXPECT_EQ(k.Metin("UNVANI"), "Örnek Ticaret Limited Şirketi");
    EXPECT_EQ(k.Metin("ADI_SOYADI"), "");
    // Lines break between words at 50 characters: this one has 46, and adding " Cadde" would make
    // 52.
    EXPECT_EQ(k.Metin("ADRES1"), "Kızılay Mah. Atatürk Bulvarı Çok Uzun Adlı Bir");
    EXPECT_EQ(k.Metin("ADRES2"), "Cadde Sokak NO:12/3");
    EXPECT_EQ(k.Metin("ADRES_ILILCE"), "Çankaya / Ankara");
    EXPECT_EQ(k.Metin("VERGI_DAIRESI"), "Çankaya");
    EXPECT_EQ(k.Metin("VERGI_NO_TCNO"), "1234567890");
}

TEST_F(MukellefSorgusu, AFailedQueryChangesNothing) {
    // Without a password the query stops before the network: no request reaches the server, one
    // warning is given and the card keeps its title.
    fAyarlar.Degerler["ENOTERSIFRE"] = Variant(QString());
    CariHesapKarti::TCariKarti k;
    k.Yaz("UNVANI", "ESKİ");
    EXPECT_FALSE(MukellefSorgula(*fNoter, "1234567890", k));
    EXPECT_EQ(k.Metin("UNVANI"), "ESKİ");
    EXPECT_TRUE(fSunucu.Istekler().empty());
    EXPECT_EQ(fUyarilar.size(), 1);
}

TEST(MukellefBilgisi, NameSplitAndAddressWrapping) {
    TTCKimlikBilgisi b;
    b.Basarili = true;
    b.Adi = " Ahmet ";
    b.Soyadi = "Yılmaz";
    // Title and name are joined and cut at 50 characters: 45 letters plus " Ahme" fill UNVANI, and
    // the rest, "t Yılmaz", goes to ADI_SOYADI. KIMLIK_ADI keeps the name with its spaces.
    b.Unvani = QString(45, u'A');
    b.BabaAdi = "Mehmet";
    b.IkametgahAdresi.TamAdres = "Ev adresi";
    CariHesapKarti::TCariKarti k;
    ASSERT_TRUE(MukellefBilgileriniDoldur(b, "11111111111", k));
    EXPECT_EQ(k.Metin("UNVANI"), QString(45, u'A') + " Ahme");
    EXPECT_EQ(k.Metin("ADI_SOYADI"), "t Yılmaz");
    EXPECT_EQ(k.Metin("KIMLIK_ADI"), " Ahmet ");
    EXPECT_EQ(k.Metin("KIMLIK_BABA"), "Mehmet");
    EXPECT_EQ(k.Metin("IKAMETGAH"), "Ev adresi");
    // An unsuccessful answer must not create a single field on the card.
    b.Basarili = false;
    CariHesapKarti::TCariKarti bos;
    EXPECT_FALSE(MukellefBilgileriniDoldur(b, "1", bos));
    EXPECT_TRUE(bos.Alanlar.isEmpty());

    EXPECT_EQ(AdresNormallestir("Moda", "Bahariye Cd.", "12", "3", 50),
              QStringList{"Moda Bahariye Cd. NO:12/3"});
    EXPECT_EQ(AdresNormallestir("", "", "12", "", 50), QStringList{"NO:12"});
    // 120 characters without a space are split into 50 + 50 + 20. 400 would need eight lines, but
    // the result stops at five.
    EXPECT_EQ(AdresNormallestir(QString(120, u'x'), "", "", "", 50).size(), 3);
    EXPECT_EQ(AdresNormallestir(QString(400, u'x'), "", "", "", 50).size(), 5);
}

TEST(AraciKurum, EInvoiceUserQuery) {
    int sorgu = 0;
    EntegratorBaglantisi::TBasitSonuc cevap;
    // Captures the answer by reference, so changes made to it between the calls take effect in the
    // next query.
    const TMukellefSorgusu sorgula = [&](const QString& Vkn) {
        ++sorgu;
        EXPECT_EQ(Vkn.size() >= 10, true);
        return cevap;
    };
    CariHesapKarti::TCariKarti k;
    k.Yaz("ARACI_KURUM_UNVANI", "ESKİ");
    // Eleven characters with the spaces, but only nine digits after trimming, so it is refused
    // before the query runs.
    EXPECT_EQ(AraciKurumSorgula(" 123456789 ", sorgula, k), KisaVknMesaji);
    EXPECT_EQ(sorgu, 0);
    EXPECT_EQ(AraciKurumSorgula("1234567890", sorgula, k), SorgulanamadiMesaji);
    cevap.Basarili = true;
    // A successful answer of false is no error: the message is empty and the card stays as it was.
    cevap.Sonuc = Variant(false);
    EXPECT_EQ(AraciKurumSorgula("12345678901", sorgula, k), "");
    EXPECT_EQ(k.Metin("ARACI_KURUM_UNVANI"), "ESKİ");
    cevap.Sonuc = Variant(true);
    // Longer than the card's field; the title is cut to 80 characters.
    cevap.Unvan = QString(90, u'U');
    cevap.GelenPostaKutusuYolcuBeraberiURN = "urn:mail:yolcu@ornek";
    EXPECT_EQ(AraciKurumSorgula("1234567890", sorgula, k), "");
    EXPECT_EQ(k.Metin("ARACI_KURUM_UNVANI"), QString(80, u'U'));
    EXPECT_EQ(k.Metin("ARACI_ADRES_URN"), "urn:mail:yolcu@ornek");
    // Three of the four calls reached the query; the one with the short number did not.
    EXPECT_EQ(sorgu, 3);
}

} // namespace
