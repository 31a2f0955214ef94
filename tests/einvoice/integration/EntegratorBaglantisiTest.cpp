// The integrator connection against a local server: endpoints, log-in and out, the conventions
// of the operations, DigitalPlanet's answers, time limits, plain http and cancelling a call on a
// worker thread.
#include "einvoice/integration/EntegratorBaglantisi.h"
#include "tests/einvoice/integration/SahteSoapSunucusu.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace EntegratorBaglantisi;

namespace {

// Points the four portal addresses at one local server. The test addresses end in /test, so a
// recorded request path would show which portal a call went to. The server's own certificate file
// goes along for the https connection.
TEntegratorAdresleri adresler(SahteSoapSunucusu& s) {
    TEntegratorAdresleri a;
    a.UyumsoftUretim = a.UyumsoftTest = a.DigitalPlanetUretim = a.DigitalPlanetTest =
        QString::fromLatin1(s.Adres(""));
    a.UyumsoftTest += "/test";
    a.DigitalPlanetTest += "/test";
    a.UyumsoftYazilimKimligi = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    a.SertifikaDosyasi = s.SertifikaDosyasi();
    return a;
}

// Both integrators get the same credentials. The password is a distinctive text, so tests can look
// for it in a request body and make sure it stays out of error messages.
TEntegratorAyarlari ayarlar(uint8_t entegrator) {
    TEntegratorAyarlari a;
    a.ENTEGRATOR = entegrator;
    a.ENTEGRATOR_KULLANICI_ADI = "kullanici";
    a.ENTEGRATOR_SIFRE = "Gizli-Parola";
    a.ENTEGRATOR_FIRMA_KISA_KOD = "FIRMA";
    return a;
}

// The canned log-in answer. BILET-1 must turn up as the Token of the DigitalPlanet user and again
// in the Ticket element of the calls that follow.
const QByteArray Bilet = "<GetFormsAuthenticationTicketResponse xmlns=\"http://tempuri.org/\">"
                         "<GetFormsAuthenticationTicketResult>BILET-1</GetFormsAuthenticationTicketResult>"
                         "</GetFormsAuthenticationTicketResponse>";

} // namespace

TEST(EntegratorBaglantisi, TestPortalSwitchesBothEndpoints) {
    // The argument is matched as a whole word without regard to case, at whatever position it
    // stands; with a dash in front it does not count.
    EXPECT_TRUE(TestPortalKullanilsin({"kavlor", "TestPortal"}));
    EXPECT_TRUE(TestPortalKullanilsin({"TESTPORTAL"}));
    EXPECT_FALSE(TestPortalKullanilsin({"kavlor", "-testportal"}));
    // Default addresses hold the built-in hosts. This test compares address texts and needs no
    // server.
    TEntegratorAdresleri a;
    TEntegrasyon uretim(a, false), test(a, true);
    EXPECT_EQ(uretim.UyumsoftAdresi(), a.UyumsoftUretim + "/Services/BasicIntegration");
    EXPECT_EQ(test.UyumsoftAdresi(), a.UyumsoftTest + "/Services/BasicIntegration");
    EXPECT_EQ(uretim.DigitalPlanetAdresi(), a.DigitalPlanetUretim + "/IntegrationService.asmx");
    EXPECT_EQ(test.DigitalPlanetAdresi(), a.DigitalPlanetTest + "/IntegrationService.asmx");
    // The service's endpoint carries a ?singleWsdl query that UyumsoftAdresi() leaves out. The
    // query is not part of the path, so the recorded paths in the other tests end at
    // BasicIntegration.
    EXPECT_TRUE(uretim.UyumsoftServisiOlustur(true, {})->istemci().endpoint().Url.endsWith(
        "/Services/BasicIntegration?singleWsdl"));
}

// The settings' service host replaces the built-in production and test hosts of the chosen
// integrator: with the built-in hosts unreachable, both services still reach the local server.
TEST(EntegratorBaglantisi, ServiceAddressSettingOverridesTheBuiltInHosts) {
    SahteSoapSunucusu s;
    s.Yanit("GetFormsAuthenticationTicket", Bilet);
    s.Yanit("IsEInvoiceUser", "<IsEInvoiceUserResponse xmlns=\"http://tempuri.org/\"><IsEInvoiceUserResult "
                              "IsSucceded=\"true\" Value=\"true\"/></IsEInvoiceUserResponse>");
    TEntegratorAdresleri a = adresler(s);
    // Overwrites the hosts that adresler() has just set, while its certificate file and software
    // identity stay. A call that ignored the setting would go to this dead port and fail.
    a.UyumsoftUretim = a.UyumsoftTest = a.DigitalPlanetUretim = a.DigitalPlanetTest =
        QStringLiteral("https://127.0.0.1:1");
    const QString sunucu = QString::fromLatin1(s.Adres(""));
    for (bool testPortal : {false, true}) {
        TEntegrasyon e(a, testPortal);
        TEntegratorAyarlari dp = ayarlar(EntegratorDigitalPlanet);
        // The slash at the end must not double up: the address expected below has a single slash
        // before IntegrationService.asmx.
        dp.ENTEGRATOR_SERVIS_ADRESI = sunucu + "/";
        e.AyarlariAl(dp);
        EXPECT_EQ(e.DigitalPlanetAdresi(), sunucu + "/IntegrationService.asmx");
        // For DigitalPlanet, connecting sends a request of its own, the ticket call, which is the
        // first of the two requests in this pass.
        ASSERT_TRUE(e.EntegratoreBaglan());
        EXPECT_EQ(e.DigitalPlanetKullanici().Token, "BILET-1");

        TEntegratorAyarlari uy = ayarlar(EntegratorUyumsoft);
        uy.ENTEGRATOR_SERVIS_ADRESI = sunucu;
        // Taken over while the DigitalPlanet connection is still open, so this also covers
        // changing the integrator on a live object.
        e.AyarlariAl(uy);
        EXPECT_EQ(e.UyumsoftAdresi(), sunucu + "/Services/BasicIntegration");
        ASSERT_TRUE(e.EntegratoreBaglan());
        // The first callback is the work for Uyumsoft, the second the work for DigitalPlanet; only
        // the one of the chosen integrator runs, so the other may be empty. With false as first
        // argument the connection opened above is used.
        const TBasitSonuc r =
            e.Calistir(false,
                       [&](TBasitSonuc& r) {
                           auto istek = e.Uyumsoft()->Istek("IsEInvoiceUser", *e.UyumsoftKullanici());
                           istek->set("vknTckn", "1234567890");
                           r.Basarili = e.Uyumsoft()->Cagir("IsEInvoiceUser", *istek)->flag("IsSucceded");
                       },
                       {});
        EXPECT_TRUE(r.Basarili) << r.HataMesaji.toStdString();

        // Empty again: the built-in host of the run.
        uy.ENTEGRATOR_SERVIS_ADRESI.clear();
        // The four hosts were set to the same dead address, so the expected text is the same in
        // both passes of the loop.
        e.AyarlariAl(uy);
        EXPECT_EQ(e.UyumsoftAdresi(), QStringLiteral("https://127.0.0.1:1/Services/BasicIntegration"));
    }
    const auto istekler = s.Istekler();
    // Two passes with two requests each: the DigitalPlanet ticket and the IsEInvoiceUser call.
    // Connecting to Uyumsoft adds none.
    ASSERT_EQ(istekler.size(), 4u);
    EXPECT_EQ(istekler[0].Path, "/IntegrationService.asmx");
    EXPECT_EQ(istekler[1].Path, "/Services/BasicIntegration");
}

TEST(EntegratorBaglantisi, ServiceAddressTakesHttpOnly) {
    // Empty or blank text is valid and means that no host is set. The scheme may be in capitals,
    // and a path behind the host is allowed.
    for (const char* iyi : {"", "  ", "http://127.0.0.1:8080", "https://efatura.example.com.tr/",
                            "HTTPS://entegrator.example.com/api"})
        EXPECT_NO_THROW(ServisAdresiDenetle(QString::fromUtf8(iyi))) << iyi;
    TEntegrasyon e(TEntegratorAdresleri(), false);
    TEntegratorAyarlari a = ayarlar(EntegratorDigitalPlanet);
    // A valid address is taken first, so that the loop can show that a refused one leaves it in
    // place.
    a.ENTEGRATOR_SERVIS_ADRESI = QStringLiteral("http://127.0.0.1:8080");
    e.AyarlariAl(a);
    // Other schemes, a missing scheme, a missing host and an address with a query are refused.
    for (const char* kotu :
         {"ftp://entegrator.example.com", "file:///etc/passwd", "127.0.0.1:8080", "entegrator.example.com",
          "http://", "javascript:alert(1)", "https://entegrator.example.com/?wsdl"}) {
        // Written as try and catch because the message text is checked too; the failure line is
        // reached only if nothing was thrown.
        try {
            ServisAdresiDenetle(QString::fromUtf8(kotu));
            ADD_FAILURE() << kotu;
        } catch (const Exception& x) {
            EXPECT_EQ(x.message(), ServisAdresiGecersiz) << kotu;
        }
        // The connection keeps its settings and address.
        TEntegratorAyarlari b = a;
        b.ENTEGRATOR_SERVIS_ADRESI = QString::fromUtf8(kotu);
        // The check has to come before the settings are taken over. Otherwise the address compared
        // in the next line would already be the bad one.
        EXPECT_THROW(e.AyarlariAl(b), Exception) << kotu;
        EXPECT_EQ(e.DigitalPlanetAdresi(), QStringLiteral("http://127.0.0.1:8080/IntegrationService.asmx"));
    }
}

TEST(EntegratorBaglantisi, NoIntegratorGivesARealErrorText) {
    TEntegrasyon e(TEntegratorAdresleri(), false);
    e.AyarlariAl(ayarlar(EntegratorYok));
    // Having no integrator is reported by a false return value here, not by an exception.
    EXPECT_FALSE(e.EntegratoreBaglan());
    EXPECT_FALSE(e.EntegratoreBagliMi());
    bool ran = false;
    // Although asked to connect, Calistir runs neither callback and puts the reason in HataMesaji.
    // Both callbacks set the same flag, so running either one would be noticed.
    const TBasitSonuc s = e.Calistir(
        true, [&](TBasitSonuc&) { ran = true; }, [&](TBasitSonuc&) { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_FALSE(s.Basarili);
    EXPECT_TRUE(s.Sonuc.isNull());
    EXPECT_EQ(s.HataMesaji, EntegratorSecilmedi);
}

TEST(EntegratorBaglantisi, UyumsoftConnectCallDisconnect) {
    SahteSoapSunucusu s;
    s.Yanit("IsEInvoiceUser", "<IsEInvoiceUserResponse xmlns=\"http://tempuri.org/\"><IsEInvoiceUserResult "
                              "IsSucceded=\"true\" Value=\"true\"/></IsEInvoiceUserResponse>");
    TEntegrasyon e(adresler(s), false);
    e.AyarlariAl(ayarlar(EntegratorUyumsoft));
    ASSERT_TRUE(e.EntegratoreBaglan());
    // A borrowed pointer: the object belongs to the connection and is replaced by the next
    // EntegratoreBaglan, so ilk is read before that call and not after it.
    const soap::Object* ilk = e.UyumsoftKullanici();
    ASSERT_TRUE(ilk);
    EXPECT_EQ(ilk->text("Password"), "Gizli-Parola");
    ASSERT_TRUE(e.EntegratoreBaglan()); // disconnects in between: a fresh user object
    EXPECT_TRUE(e.EntegratoreBagliMi());

    // Runs on the connection that is already open. The answer has two separate flags: IsSucceded
    // says whether the call worked, Value is the answer to the question, and they go to Basarili
    // and Sonuc.
    const TBasitSonuc sonuc =
        e.Calistir(false,
                   [&](TBasitSonuc& r) {
                       auto istek = e.Uyumsoft()->Istek("IsEInvoiceUser", *e.UyumsoftKullanici());
                       istek->set("vknTckn", "1234567890");
                       soap::ObjectPtr cevap = e.Uyumsoft()->Cagir("IsEInvoiceUser", *istek);
                       r.Basarili = cevap->flag("IsSucceded");
                       r.Sonuc = Variant(cevap->flag("Value"));
                   },
                   {});
    EXPECT_TRUE(sonuc.Basarili);
    EXPECT_TRUE(sonuc.Sonuc.toBool());
    // Saving new settings ends the open connection first.
    e.AyarlariAl(ayarlar(EntegratorUyumsoft));
    EXPECT_FALSE(e.EntegratoreBagliMi());
    // Disconnecting also drops the service object, so Uyumsoft() gives null until the next
    // connect; callbacks may use it only while connected.
    EXPECT_FALSE(e.Uyumsoft());
    e.EntegratorBaglantisiniKes(); // when not connected only the flag is cleared
    EXPECT_FALSE(e.EntegratoreBagliMi());
    // Two connects and one operation make one request: the Uyumsoft log-in only prepares the user
    // object, which goes along with the operation.
    ASSERT_EQ(s.Istekler().size(), 1u);
    EXPECT_EQ(s.Istekler()[0].Path, "/Services/BasicIntegration");
}

TEST(EntegratorBaglantisi, DigitalPlanetTicketAndAnswers) {
    SahteSoapSunucusu s;
    s.Yanit("GetFormsAuthenticationTicket", Bilet);
    s.Yanit(
        "SendInvoiceDataWithTemplateCode",
        "<SendInvoiceDataWithTemplateCodeResponse xmlns=\"http://tempuri.org/\">"
        "<SendInvoiceDataWithTemplateCodeResult><Invoices><InvoiceStateResult><ServiceResult>Successful"
        "</ServiceResult><UUID>U-1</UUID><InvoiceId>ABC2024000000007</InvoiceId><StatusCode>0</StatusCode>"
        "<ErrorCode>0</ErrorCode></InvoiceStateResult></Invoices><ServiceResult>Successful</ServiceResult>"
        "<ErrorCode>0</ErrorCode></SendInvoiceDataWithTemplateCodeResult>"
        "</SendInvoiceDataWithTemplateCodeResponse>");
    // Here StatusCode is 0 as in the successful answer above; the failure shows in ServiceResult
    // and ErrorCode.
    s.Yanit("CheckInvoiceState",
            "<CheckInvoiceStateResponse xmlns=\"http://tempuri.org/\"><CheckInvoiceStateResult>"
            "<ServiceResult>Error</ServiceResult><ServiceResultDescription>Fatura bulunamadı"
            "</ServiceResultDescription><StatusCode>0</StatusCode><ErrorCode>12</ErrorCode>"
            "</CheckInvoiceStateResult></CheckInvoiceStateResponse>");
    TEntegrasyon e(adresler(s), false);
    e.AyarlariAl(ayarlar(EntegratorDigitalPlanet));
    using Entegrator_eFatura_DigitalPlanet::IntegrationServiceSoap;

    // With true, Calistir logs in, runs the work and logs out again. The work for Uyumsoft can be
    // empty because DigitalPlanet is chosen.
    const TBasitSonuc gonder = e.Calistir(true, {}, [&](TBasitSonuc& r) {
        auto istek =
            e.DigitalPlanet().Istek("SendInvoiceDataWithTemplateCode", e.DigitalPlanetKullanici().Token);
        istek->setEnum("FileType", "UBL");
        istek->setBytes("InvoiceRawData", "<Invoice/>");
        istek->set("CorporateCode", e.DigitalPlanetKullanici().FirmaKisaKodu);
        soap::ObjectPtr c = e.DigitalPlanet().Cagir("SendInvoiceDataWithTemplateCode", *istek);
        // Basarili judges the answer and, when it is a failure, writes the service's description
        // to the given text, which becomes the HataMesaji of the result.
        r.Basarili = IntegrationServiceSoap::Basarili(*c, &r.HataMesaji);
        const auto& faturalar = c->items("Invoices");
        // Inside the lambda a failed ASSERT leaves only the lambda. The test goes on, and the
        // checks after Calistir then fail on the empty UUID.
        ASSERT_EQ(faturalar.size(), 1u);
        r.UUID = faturalar[0].Obj->text("UUID");
        r.InvoiceID = faturalar[0].Obj->text("InvoiceId");
    });
    EXPECT_TRUE(gonder.Basarili) << gonder.HataMesaji.toStdString();
    EXPECT_EQ(gonder.UUID, "U-1");
    EXPECT_EQ(gonder.InvoiceID, "ABC2024000000007");
    EXPECT_FALSE(e.EntegratoreBagliMi()); // Baglan: disconnected after the work

    const TBasitSonuc durum = e.Calistir(true, {}, [&](TBasitSonuc& r) {
        auto istek = e.DigitalPlanet().Istek("CheckInvoiceState", e.DigitalPlanetKullanici().Token);
        istek->set("UUID", "U-1");
        r.Basarili = IntegrationServiceSoap::Basarili(*e.DigitalPlanet().Cagir("CheckInvoiceState", *istek),
                                                      &r.HataMesaji);
    });
    EXPECT_FALSE(durum.Basarili);
    EXPECT_EQ(durum.HataMesaji, "Fatura bulunamadı");

    const auto istekler = s.Istekler();
    // Each Calistir with true fetches a new ticket, so the order is ticket, send, ticket, check.
    ASSERT_EQ(istekler.size(), 4u);
    EXPECT_EQ(istekler[0].Path, "/IntegrationService.asmx");
    // The quotation marks are part of the SOAPAction header value and are recorded as sent.
    EXPECT_EQ(istekler[0].Action, "\"http://tempuri.org/GetFormsAuthenticationTicket\"");
    EXPECT_TRUE(
        istekler[0].Body.contains("<ns1:CorporateCode>FIRMA</ns1:CorporateCode><ns1:LoginName>kullanici"
                                  "</ns1:LoginName><ns1:Password>Gizli-Parola</ns1:Password>"));
    // The elements are expected in a fixed order right behind each other, and setBytes content
    // arrives as base64 text. A field that was never set, such as MapCode, is left out of the body
    // altogether.
    const QByteArray& b = istekler[1].Body;
    EXPECT_TRUE(
        b.contains("<ns1:SendInvoiceDataWithTemplateCode xmlns:ns1=\"http://tempuri.org/\"><ns1:Ticket>"
                   "BILET-1</ns1:Ticket><ns1:FileType>UBL</ns1:FileType><ns1:InvoiceRawData>" +
                   QByteArray("<Invoice/>").toBase64()))
        << b.constData();
    EXPECT_FALSE(b.contains("MapCode"));
}

TEST(EntegratorBaglantisi, FailedLoginStallAndPlainHttp) {
    SahteSoapSunucusu s; // knows no operation: every call is a fault
    TEntegrasyon e(adresler(s), false);
    e.AyarlariAl(ayarlar(EntegratorDigitalPlanet));
    // Called directly, a failed log-in throws with the server's fault text; inside Calistir the
    // same kind of failure ends up in HataMesaji, as the cases below show.
    try {
        e.EntegratoreBaglan();
        FAIL();
    } catch (const Exception& x) {
        EXPECT_TRUE(x.message().contains("Bilinmeyen işlem"));
        EXPECT_FALSE(x.message().contains("Gizli-Parola"));
    }
    EXPECT_FALSE(e.EntegratoreBagliMi());

    TEntegratorAdresleri a = adresler(s);
    // The slow server has a certificate of its own, so SertifikaDosyasi must be changed together
    // with the address.
    Certificate cert;
    LocalServer<httplib::SSLServer> stall(cert.certFile.toLocal8Bit().constData(),
                                          cert.keyFile.toLocal8Bit().constData());
    // Lets the waiting handler leave early. Without it a request is held for up to 200 times 25
    // ms, which is 5 seconds.
    std::atomic<bool> birak{false};
    stall.server.Post(".*", [&](const httplib::Request&, httplib::Response& r) {
        for (int i = 0; i < 200 && !birak; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        r.set_content(zarf(Bilet).toStdString(), "text/xml");
    });
    stall.start();
    a.DigitalPlanetUretim = QString::fromLatin1(stall.url("", "https"));
    a.SertifikaDosyasi = cert.certFile;
    // The limit of 500 ms lies far below the 5 seconds of the server, so returning within 3
    // seconds shows that the limit ended the call and not the late answer.
    a.ToplamSureMs = 500;
    TEntegrasyon yavas(a, false);
    yavas.AyarlariAl(ayarlar(EntegratorDigitalPlanet));
    QElapsedTimer t;
    t.start();
    // The work would set Basarili to true; a false result shows that it does not run after a
    // failed log-in.
    const TBasitSonuc sonuc = yavas.Calistir(true, {}, [](TBasitSonuc& r) { r.Basarili = true; });
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_FALSE(sonuc.Basarili);
    EXPECT_TRUE(sonuc.HataMesaji.startsWith(BaglantiHatasi));
    EXPECT_TRUE(sonuc.HataMesaji.contains("yanıt vermedi")) << sonuc.HataMesaji.toStdString();

    // Cancelling a call on a worker thread.
    a.ToplamSureMs = 60000;
    // With a limit of 60 seconds, neither the time limit nor the server's answer after 5 seconds
    // can explain an end within 3 seconds; only the cancelling can.
    TEntegrasyon iptalli(a, false);
    iptalli.AyarlariAl(ayarlar(EntegratorDigitalPlanet));
    // The work refers to iptalli from another thread, so the connection must live until the result
    // has been fetched.
    auto is = ArkaPlanda(
        iptalli, [&] { return iptalli.Calistir(true, {}, [](TBasitSonuc& r) { r.Basarili = true; }); });
    // Gives the worker time to get into the log-in call, so that a running call is cancelled and
    // not one that has yet to start.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(is.Bitti());
    t.restart();
    is.Iptal();
    // Waits for the worker to finish; the time measured therefore includes how long the cancelled
    // call takes to return.
    const TBasitSonuc iptal = is.Sonuc();
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_FALSE(iptal.Basarili);
    EXPECT_TRUE(iptal.HataMesaji.contains("iptal")) << iptal.HataMesaji.toStdString();
    // Releases the handlers still waiting, so that the server does not have to sit out their 5
    // seconds when it stops.
    birak = true;

    // A plain http endpoint: nothing is sent.
    TEntegratorAdresleri duz = adresler(s);
    duz.UyumsoftUretim = QString::fromLatin1(s.Adres("")).replace("https:", "http:");
    TEntegrasyon acik(duz, false);
    acik.AyarlariAl(ayarlar(EntegratorUyumsoft));
    // The failed log-in at the start is already recorded, so the count is compared with its
    // earlier value and not with zero.
    const size_t once = s.Istekler().size();
    const TBasitSonuc reddedildi = acik.Calistir(
        true,
        [&](TBasitSonuc&) {
            acik.Uyumsoft()->Cagir("GetSystemDate",
                                   *acik.Uyumsoft()->Istek("GetSystemDate", *acik.UyumsoftKullanici()));
        },
        {});
    EXPECT_FALSE(reddedildi.Basarili);
    // Connecting to Uyumsoft sends nothing, so it takes an operation to bring the refusal about;
    // its message must name https.
    EXPECT_TRUE(reddedildi.HataMesaji.contains("https"));
    EXPECT_EQ(s.Istekler().size(), once);
}
