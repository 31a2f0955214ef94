// The main window's e-invoice user query on the firm's integrator, against the local stand-in of
// both integrators: a registered number with its title and lower-cased inbox aliases, one that is
// not registered, a dropped connection told as a failure with its reason, and no integrator set.
#include "modules/documents/screens/EBelgeSorgulari.h"

#include "platform/types/Variant.h"
#include "tools/sahte-entegrator/SahteEntegrator.h"

#include <gtest/gtest.h>

using namespace EntegratorBaglantisi;

namespace {

// Runs the e-invoice user query against a local server that SetUp starts and stocks with one
// registered taxpayer. Sorgular builds a query object whose two integrator addresses both point at
// that server, so the integrator number in its settings alone decides which one is asked. The
// tests then compare the result record with the registered data, and the server's request log
// shows whether anything was sent.
class EntegratorSorgulari : public ::testing::Test {
protected:
    void SetUp() override {
        Sunucu.Baslat();
        SahteEntegrator::TMukellef m;
        m.Unvan = QStringLiteral("Kayıtlı Ticaret AŞ");
        // Mixed case on purpose: the query must hand DefaultPK back as defaultpk, and the
        // YolcuBeraber alias in a field of its own.
        m.AliciKutulari = {QStringLiteral("urn:mail:YolcuBeraberPK@kayitli.com"),
                           QStringLiteral("urn:mail:DefaultPK@kayitli.com")};
        m.GonderenKutulari = {QStringLiteral("urn:mail:defaultgb@kayitli.com")};
        Sunucu.MukellefEkle(QStringLiteral("1111111111"), m);
    }
    void TearDown() override { Sunucu.Durdur(); }
    std::unique_ptr<TEntegratorSorgulari> Sorgular(uint8_t Entegrator) {
        TEntegratorAdresleri a;
        a.UyumsoftUretim = a.DigitalPlanetUretim = Sunucu.Adres();
        a.UyumsoftYazilimKimligi = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
        a.SertifikaDosyasi = Sunucu.SertifikaDosyasi();
        a.ToplamSureMs = 5000;
        auto s = std::make_unique<TEntegratorSorgulari>(a, false);
        // The settings come through a callback that runs after Sorgular has returned, so the
        // integrator number is captured by value.
        s->AyarlariOku = [Entegrator] {
            TEntegratorAyarlari k;
            k.ENTEGRATOR = Entegrator;
            k.ENTEGRATOR_KULLANICI_ADI = QStringLiteral("kullanici");
            k.ENTEGRATOR_SIFRE = QStringLiteral("parola");
            k.ENTEGRATOR_FIRMA_KISA_KOD = QStringLiteral("FIRMA");
            return k;
        };
        return s;
    }
    SahteEntegrator::TSahteEntegrator Sunucu;
};

} // namespace

TEST_F(EntegratorSorgulari, RegisteredAndUnregisteredNumbersOnBothIntegrators) {
    for (uint8_t ent : {EntegratorUyumsoft, EntegratorDigitalPlanet}) {
        SCOPED_TRACE(int(ent));
        auto s = Sorgular(ent);
        TBasitSonuc r;
        // The blanks around the number must not matter: " 1111111111 " finds the taxpayer
        // registered as "1111111111".
        ASSERT_TRUE(s->EFaturaMukellefiSorgula(QStringLiteral(" 1111111111 "), r))
            << r.HataMesaji.toStdString();
        EXPECT_TRUE(r.Basarili);
        EXPECT_TRUE(r.Sonuc.toBool());
        EXPECT_EQ(r.Unvan, QStringLiteral("Kayıtlı Ticaret AŞ"));
        EXPECT_EQ(r.GelenPostaKutusuURN, QStringLiteral("urn:mail:defaultpk@kayitli.com"));
        EXPECT_EQ(r.GelenPostaKutusuYolcuBeraberiURN, QStringLiteral("urn:mail:yolcuberaberpk@kayitli.com"));

        // The same record is used again, so an empty title also proves that the first answer was
        // cleared. Not registered is still a successful query: Basarili stays true and only Sonuc
        // is false.
        ASSERT_TRUE(s->EFaturaMukellefiSorgula(QStringLiteral("2222222222"), r));
        EXPECT_TRUE(r.Basarili);
        EXPECT_FALSE(r.Sonuc.toBool());
        EXPECT_TRUE(r.Unvan.isEmpty());
    }
}

TEST_F(EntegratorSorgulari, AFailedCallIsAFailureWithItsReasonAndNoIntegratorAsksNothing) {
    auto s = Sorgular(EntegratorUyumsoft);
    Sunucu.Davranis(QStringLiteral("IsEInvoiceUser"), SahteEntegrator::TDavranis::Kopar);
    TBasitSonuc r;
    EXPECT_FALSE(s->EFaturaMukellefiSorgula(QStringLiteral("1111111111"), r));
    EXPECT_FALSE(r.Basarili);
    EXPECT_FALSE(r.HataMesaji.isEmpty());
    EXPECT_TRUE(r.Unvan.isEmpty());

    // Empties the log of the calls made so far, so that an empty log below means the query without
    // an integrator sent nothing.
    Sunucu.IstekleriTemizle();
    auto yok = Sorgular(EntegratorYok);
    EXPECT_FALSE(yok->EFaturaMukellefiSorgula(QStringLiteral("1111111111"), r));
    EXPECT_EQ(r.HataMesaji, EntegratorSecilmedi);
    EXPECT_TRUE(Sunucu.Istekler().empty());
}
