// The checks before every command that sends to or asks the integrator: the open firm's tax or
// identity number read from its FIRMA row, and the internet, each with its own message.
#include "modules/documents/EFaturaOnKosullari.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace BelgeTest;

namespace {

// Runs the check made before integrator commands with everything it depends on under the test's
// control: the open firm, the number in FIRMA and the internet answer. The fixture installs its
// own screen, so a message is recorded as title|text instead of waiting for a user, and the test
// compares both the result and the recorded boxes. FIRMA is emptied before and after the test.
struct TKutular final : Kitaplik::TEkranArayuzu {
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString& Baslik, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        Kutular << Baslik + u'|' + Mesaj.toString();
        return Kitaplik::dgTamam;
    }
    QStringList Kutular;
};

class EFaturaOnKosullariTest : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Kitaplik::EkranArayuzunuAyarla(&Mesaj);
        Calistir(Db(), {"DELETE FROM FIRMA"});
    }
    void TearDown() override {
        Calistir(Db(), {"DELETE FROM FIRMA"});
        // The source still holds a lambda that refers to a local of the finished test, so it is
        // taken out here.
        OrtakIslemler::EFaturaOnKosulKaynagiAyarla({});
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        TBelgeTesti::TearDown();
    }
    TKutular Mesaj;
};

} // namespace

TEST_F(EFaturaOnKosullariTest, FirmsNumberThenTheInternet) {
    bool internet = true;
    // The lambda captures by reference, so changing internet later changes the answer without
    // setting the source again.
    OrtakIslemler::EFaturaOnKosulKaynagiAyarla({nullptr, [&] { return internet; }});
    // No firm open: no, and nothing shown.
    EXPECT_FALSE(OrtakIslemler::EFaturaOnKosullari());
    EXPECT_TRUE(Mesaj.Kutular.isEmpty());

    Kitaplik::Oturum().FirmaVeritabani = &Db();
    const QString firma = QStringLiteral("DİKKAT !|") + OrtakIslemler::FirmaVergiNoYok;
    // Ten or eleven digits pass, and a trailing space is tolerated. 12345 6789 has ten characters
    // but only nine digits, so length alone does not decide.
    struct {
        const char* VergiNo; // nullptr: no FIRMA row
        bool Gecer;
    } durumlar[] = {{nullptr, false},      {"", false},           {"123456789", false},
                    {"12345 6789", false}, {"12345ABCDE", false}, {"1234567890", true},
                    {"1234567890 ", true}, {"12345678901", true}};
    for (const auto& d : durumlar) {
        Calistir(Db(), {"DELETE FROM FIRMA"});
        if (d.VergiNo)
            Calistir(Db(),
                     {QStringLiteral("INSERT INTO FIRMA (KODU, UNVANI, VERGI_NO) VALUES ('F', 'FİRMA', '%1')")
                          .arg(QLatin1String(d.VergiNo))});
        Mesaj.Kutular.clear();
        EXPECT_EQ(OrtakIslemler::EFaturaOnKosullari(), d.Gecer) << (d.VergiNo ? d.VergiNo : "(no row)");
        EXPECT_EQ(Mesaj.Kutular, d.Gecer ? QStringList() : QStringList{firma});
    }
    // FIRMA still holds 12345678901 from the last round, so only the internet can cause this
    // refusal.
    internet = false;
    Mesaj.Kutular.clear();
    EXPECT_FALSE(OrtakIslemler::EFaturaOnKosullari());
    EXPECT_EQ(Mesaj.Kutular, QStringList{QStringLiteral("İNTERNET YOK|") + OrtakIslemler::InternetYok});
}
