// The e-Noter taxpayer lookup against a local server: the two steps, the kinds of numbers, the
// messages of a missing password, a failed login and a missing taxpayer.
#include "einvoice/integration/ENoterServisleri.h"
#include "tests/einvoice/integration/SahteSoapSunucusu.h"

#include <gtest/gtest.h>

using namespace ENoterServisleri;

namespace {

// Runs TENoter lookups against a local SOAP server with prepared replies and checks the record,
// the warnings and the requests sent. A lookup has two steps: it logs in, then passes the number
// from the login reply to a company or person query chosen by the kind of number asked for. Each
// case builds its own Ortam, sets the replies by operation name before the lookup, and reads the
// request log afterwards. The login reply here carries 987654321, which must turn up again in the
// second request.
const QByteArray Giris = "<DisKullaniciKimlikDogrula2Response xmlns=\"http://tempuri.org/\">"
                         "<DisKullaniciKimlikDogrula2Result>987654321</DisKullaniciKimlikDogrula2Result>"
                         "</DisKullaniciKimlikDogrula2Response>";

// Builds the reply for either query, since the wrapper elements take their names from op. sorguNo
// fills only SorguKimlikNO; leaving it empty gives a reply with result code 0 and a full name and
// address that still has to count as no record found.
QByteArray merkezBilgisi(const QByteArray& op, const QByteArray& sorguNo, const QByteArray& ilKodu = "06") {
    return "<" + op + "Response xmlns=\"http://tempuri.org/\"><" + op +
           "Result><SonucKod>0</SonucKod><SonucReferansNO>5</SonucReferansNO><Adi>Ayşe</Adi><Unvan>Örnek "
           "Ticaret"
           " Ltd. "
           "Şti.</Unvan><VergiDairesiAdi>Çankaya</VergiDairesiAdi><VergiDairesiKodu>06257</VergiDairesiKodu>"
           "<VKN>1234567890</VKN><IsAdresi><MahalleSemt>Kızılay</MahalleSemt><CaddeSokak>Atatürk "
           "Blv.</CaddeSokak>"
           "<KapiNO>12</KapiNO><IlceAdi>Çankaya</IlceAdi><IlKodu>" +
           ilKodu +
           "</IlKodu><IlAdi>Ankara</IlAdi></IsAdresi><MeslekListesi><Meslek><MeslekAdi>Toptan "
           "ticaret</MeslekAdi>"
           "<MeslekKodu>461900</MeslekKodu></Meslek></MeslekListesi><FaalTerkBilgisi>Faal</FaalTerkBilgisi>"
           "<SirketTuru>LTD</SirketTuru><SorguKimlikNOTipi>VKN</SorguKimlikNOTipi><SorguKimlikNO>" +
           sorguNo + "</SorguKimlikNO></" + op + "Result></" + op + "Response>";
}

// Member order matters: the server comes first because the constructor needs its address, and
// noter comes last so that it is destroyed before the list its callback writes to. The callback
// holds this, so an Ortam must stay where it was built.
struct Ortam {
    SahteSoapSunucusu s;
    QStringList uyarilar;
    std::unique_ptr<TENoter> noter;
    explicit Ortam(const QString& kimlikNo = "12345678901", const QString& sifre = "e-noter-sifre") {
        TENoterAdresleri a;
        // Only the base address is given; TENoter adds the path of each of the two services
        // itself.
        a.Sunucu = QString::fromLatin1(s.Adres(""));
        a.SertifikaDosyasi = s.SertifikaDosyasi();
        // Warnings are collected instead of shown, and the title of each is checked as it arrives.
        noter = std::make_unique<TENoter>(a, [this](const QString& m, const QString& b) {
            EXPECT_EQ(b, Baslik);
            uyarilar << m;
        });
        noter->AyarlariAl({kimlikNo, sifre});
    }
};

} // namespace

TEST(ENoterServisleri, TwoStepLookupFillsTheRecord) {
    Ortam o;
    o.s.Yanit("DisKullaniciKimlikDogrula2", Giris);
    o.s.Yanit("TuzelSahisMukellefMerkezBilgiSorgu",
              merkezBilgisi("TuzelSahisMukellefMerkezBilgiSorgu", "1234567890"));
    TTCKimlikBilgisi b;
    // If the lookup fails, the collected warnings are printed as the cause.
    ASSERT_TRUE(o.noter->MukellefBilgisiSorgula("1234567890", b)) << o.uyarilar.join("|").toStdString();
    EXPECT_TRUE(b.Basarili);
    EXPECT_EQ(b.Unvani, "Örnek Ticaret Ltd. Şti.");
    EXPECT_EQ(b.VergiDairesiAdi, "Çankaya");
    EXPECT_EQ(b.VergiDairesiKodu, "06257");
    EXPECT_EQ(b.TCVergiNo, "1234567890");
    EXPECT_EQ(b.IsAdresi.MahalleSemt, "Kızılay");
    EXPECT_EQ(b.IsAdresi.KapiNo, "12");
    EXPECT_EQ(b.IsAdresi.Il, "Ankara");
    // The province code "06" is read as the number 6, while the tax office code "06257" above
    // stays text and keeps its leading zero.
    EXPECT_EQ(b.IsAdresi.IlKodu, 6);
    EXPECT_EQ(b.SirketTuru, stLTD);
    EXPECT_EQ(b.TerkBilgisi, fkFaal);
    EXPECT_EQ(b.KimlikNoTipi, kntVKN);
    ASSERT_EQ(b.MeslekListesi.size(), 1);
    EXPECT_EQ(b.MeslekListesi[0].MeslekKodu, "461900");
    EXPECT_TRUE(o.uyarilar.isEmpty());

    const auto istekler = o.s.Istekler();
    // Exactly two requests, the login first. The size is asserted before the entries are used.
    ASSERT_EQ(istekler.size(), 2u);
    EXPECT_EQ(istekler[0].Path, "/NPSKimlikDogrulamaServisi/Service.asmx");
    const QByteArray& giris = istekler[0].Body;
    // The two elements are matched as one string, so their order is checked too. The eleven-digit
    // login number goes out as TCKN.
    EXPECT_TRUE(
        giris.contains("<ns1:KimlikNO>12345678901</ns1:KimlikNO><ns1:KimlikNOTipi>TCKN</ns1:KimlikNOTipi>"))
        << giris.constData();
    EXPECT_TRUE(giris.contains("<ns1:DisKullaniciTipi>MaliMusavir</ns1:DisKullaniciTipi>"));
    EXPECT_TRUE(giris.contains("<ns1:islemTipi>DefterOnayi</ns1:islemTipi>"));
    // The element is left out altogether, not sent empty.
    EXPECT_FALSE(giris.contains("NoterlikKodu"));
    EXPECT_EQ(istekler[1].Path, "/GIBBilgiServisi/GBS.asmx");
    const QByteArray& sorgu = istekler[1].Body;
    // The number from the login reply is sent on as NPSBelgeNO, together with the password.
    EXPECT_TRUE(
        sorgu.contains("<ns1:NPSBelgeNO>987654321</ns1:NPSBelgeNO><ns1:Sifre>e-noter-sifre</ns1:Sifre>"))
        << sorgu.constData();
    EXPECT_TRUE(sorgu.contains("<ns1:vkn>1234567890</ns1:vkn>"));
}

TEST(ENoterServisleri, NumberKindsAndFailures) {
    {
        Ortam o(" 1234567890 "); // trimmed to 10: logs in as VKN
        EXPECT_EQ(o.noter->ENoterKimlikNoTipi(), 2);
        o.s.Yanit("DisKullaniciKimlikDogrula2", Giris);
        o.s.Yanit("GercekSahisMukellefMerkezBilgiSorgu",
                  merkezBilgisi("GercekSahisMukellefMerkezBilgiSorgu", ""));
        TTCKimlikBilgisi b;
        // Eleven digits select the person query. The number is converted before sending, so
        // 01234567890 goes out as 1234567890, while the warning quotes it as it was typed.
        EXPECT_FALSE(o.noter->MukellefBilgisiSorgula("01234567890", b)); // a person, sent as a number
        EXPECT_FALSE(b.Basarili);
        ASSERT_EQ(o.uyarilar.size(), 1);
        EXPECT_EQ(o.uyarilar[0], "\"01234567890\" kimlik numaralı kayıt bulunamadı.");
        const auto istekler = o.s.Istekler();
        ASSERT_EQ(istekler.size(), 2u);
        EXPECT_TRUE(istekler[0].Body.contains("<ns1:KimlikNOTipi>VKN</ns1:KimlikNOTipi>"));
        EXPECT_TRUE(istekler[1].Body.contains("<ns1:tckn>1234567890</ns1:tckn>"))
            << istekler[1].Body.constData();
    }
    {
        Ortam o("12345678901", "");
        TTCKimlikBilgisi b;
        // A marker value: the missing password must be noticed before the record is cleared or
        // filled.
        b.Adi = "önceki";
        EXPECT_FALSE(o.noter->MukellefBilgisiSorgula("1234567890", b));
        EXPECT_EQ(b.Adi, "önceki"); // left untouched
        EXPECT_TRUE(o.uyarilar.value(0).startsWith("E-Noter şifreniz tanımlı değildir."));
        EXPECT_TRUE(o.s.Istekler().empty());
    }
    {
        Ortam o;
        TTCKimlikBilgisi b;
        // Both texts fail the conversion to a number, and that happens before the login, so the
        // request log stays empty. The count of one further down relies on this.
        for (const char* no : {"12 34", "12a4567890"})
            EXPECT_THROW(o.noter->MukellefBilgisiSorgula(no, b), EConvertError) << no;
        EXPECT_TRUE(o.s.Istekler().empty());
        // The login fails (the server knows no operation): its message, no answer.
        EXPECT_FALSE(o.noter->MukellefBilgisiSorgula("1234567890", b));
        EXPECT_TRUE(o.uyarilar.value(0).startsWith("Kimlik Doğrulama Başarısız"));
        // Only the login was sent; after it fails, the second step is not tried.
        EXPECT_EQ(o.s.Istekler().size(), 1u);
    }
    {
        Ortam o;
        o.s.Yanit("DisKullaniciKimlikDogrula2", Giris);
        // An answer with a number that is no number: a clear message, no conversion error.
        QByteArray bozuk = merkezBilgisi("TuzelSahisMukellefMerkezBilgiSorgu", "1234567890");
        // Only the result code is changed to a word; the rest of the reply stays valid, so the
        // warning can come from nothing else.
        bozuk.replace("<SonucKod>0</SonucKod>", "<SonucKod>yok</SonucKod>");
        o.s.Yanit("TuzelSahisMukellefMerkezBilgiSorgu", bozuk);
        TTCKimlikBilgisi b;
        EXPECT_FALSE(o.noter->MukellefBilgisiSorgula("", b)); // empty: an empty company number
        ASSERT_EQ(o.uyarilar.size(), 1);
        // The warning names both the field and the value that could not be read.
        EXPECT_TRUE(o.uyarilar[0].contains("SonucKod") && o.uyarilar[0].contains("yok"))
            << o.uyarilar[0].toStdString();
        EXPECT_TRUE(o.s.Istekler().back().Body.contains("<ns1:TuzelSahisMukellefMerkezBilgiSorgu"));
        // With an empty number the company query is still sent, but without a vkn element.
        EXPECT_FALSE(o.s.Istekler().back().Body.contains("<ns1:vkn>"));
    }
}
