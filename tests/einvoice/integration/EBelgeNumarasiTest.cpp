/*
 * Checks how e-document numbers are put together and how UUIDs are made and normalised. The number
 * tests take their series from a settings source that the fixture installs for the whole program
 * before a test and withdraws afterwards. The UUID tests use no settings and check generation and
 * normalisation against each other.
 */
#include "einvoice/integration/EBelgeNumarasi.h"

#include "core/lib/ProgramAyarlari.h"
#include "tests/support/SahteAyarlar.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

using namespace EBelgeNumarasi;

namespace {

using TAyarlar = TestSupport::TSahteAyarlar;

class EBelgeNo : public ::testing::Test {
protected:
    void SetUp() override {
        // Three different series, so that a profile mapped to the wrong setting shows in the
        // result.
        fAyarlar.Degerler.insert(QStringLiteral("EFATURA_SERI_UCHANE"), Variant(QStringLiteral("ABC")));
        fAyarlar.Degerler.insert(QStringLiteral("ENTEGRATOR_EARSIV_SERI"), Variant(QStringLiteral("EAR")));
        fAyarlar.Degerler.insert(QStringLiteral("ENTEGRATOR_ETICARET_SERI"), Variant(QStringLiteral("ECM")));
        ProgramAyarlari::AyarKaynagiAyarla(&fAyarlar);
    }
    // The program holds a pointer to fAyarlar, which dies with the fixture, so the pointer is
    // withdrawn before that happens.
    void TearDown() override { ProgramAyarlari::AyarKaynagiAyarla(nullptr); }
    TAyarlar fAyarlar;
};

TEST_F(EBelgeNo, TheProfileChoosesTheSeries) {
    const struct {
        const char* profil;
        const char* seri;
    } durumlar[] = {
        {"TEMELFATURA", "ABC"},
        {"TICARIFATURA", "ABC"},
        {"IHRACAT", "ABC"},
        {"YOLCUBERABERFATURA", "ABC"},
        {"", "ABC"},
        {"EARSIV_KAGIT", "EAR"},
        {"EARSIV_MAIL", "EAR"},
        {"EARSIV_INT_KAGIT", "ECM"},
        {"EARSIV_INT_MAIL", "ECM"},
    };
    // An empty profile falls to the e-invoice series, and the EARSIV_INT_ profiles must not be
    // taken for plain EARSIV_ ones.
    for (const auto& d : durumlar)
        EXPECT_EQ(EBelgeSerisi(QString::fromLatin1(d.profil)).toStdString(), d.seri) << d.profil;
}

TEST_F(EBelgeNo, NumberIsSeriesYearAndSequence) {
    // Only the year of the date enters the number: "ECM" + "2024" + "000000001" makes 16
    // characters.
    EXPECT_EQ(EBelgeNoUret(QStringLiteral("EARSIV_INT_MAIL"), QDate(2024, 1, 2), QStringLiteral("000000001"))
                  .toStdString(),
              "ECM2024000000001");
    EXPECT_EQ(EBelgeNoUret(QStringLiteral("TICARIFATURA"), QDate(2024, 12, 31), QStringLiteral("000000043"))
                  .toStdString(),
              "ABC2024000000043");
    // The series is taken as stored, whatever its length.
    fAyarlar.Degerler.insert(QStringLiteral("EFATURA_SERI_UCHANE"), Variant(QStringLiteral("AB")));
    // The changed setting counts at once, so the series is not kept from the calls above; "AB"
    // gives 15 characters.
    EXPECT_EQ(EBelgeNoUret(QStringLiteral("TEMELFATURA"), QDate(2023, 5, 5), QStringLiteral("000000007"))
                  .toStdString(),
              "AB2023000000007");
}

TEST(UUID, NewUUIDsHaveTheWrittenFormAndDiffer) {
    QSet<QString> gorulen;
    for (int i = 0; i < 200; ++i) {
        const QString u = UUIDUret();
        // Stops the test on a wrong length, because the loop below indexes up to 35.
        ASSERT_EQ(u.size(), 36) << u.toStdString();
        for (int k = 0; k < 36; ++k) {
            const QChar c = u.at(k);
            if (k == 8 || k == 13 || k == 18 || k == 23)
                EXPECT_EQ(c, u'-') << u.toStdString();
            else
                EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')) << u.toStdString();
        }
        // Index 14 is the first digit of the third group, which holds the UUID version.
        EXPECT_EQ(u.at(14), u'4') << "version 4: " << u.toStdString();
        EXPECT_EQ(UUIDBicimle(u), u);
        gorulen.insert(u);
    }
    // A set drops duplicates, so 200 entries mean that no two UUIDs were equal.
    EXPECT_EQ(gorulen.size(), 200);
}

TEST(UUID, OneFormForWritingAndComparing) {
    const char* yazili = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";
    const struct {
        const char* girdi;
        const char* bicim;
    } durumlar[] = {
        {"3f2504e0-4f89-41d3-9a0c-0305e82c3301", yazili},
        {"3F2504E0-4F89-41D3-9A0C-0305E82C3301", yazili},
        {"  3F2504E0-4f89-41D3-9A0C-0305E82C3301 \n", yazili},
        {"{3F2504E0-4F89-41D3-9A0C-0305E82C3301}", yazili},
        // Not UUIDs: never made to match a stored one.
        {"", ""},
        {"3f2504e0-4f89-41d3-9a0c-0305e82c3301x", ""},
        {"3f2504e04f8941d39a0c0305e82c3301", ""},
        {"3f2504e0-4f89-41d3-9a0c-0305e82c330", ""},
        {"3g2504e0-4f89-41d3-9a0c-0305e82c3301", ""},
        {"' OR 1=1 --", ""},
    };
    // Case, outer blanks and braces are forgiven; a wrong length, missing hyphens or the non-hex
    // "g" give an empty text.
    for (const auto& d : durumlar)
        EXPECT_EQ(UUIDBicimle(QString::fromLatin1(d.girdi)).toStdString(), d.bicim) << d.girdi;
}

} // namespace
