// Number patterns that are not well formed: a clear text, never bytes from outside the value.
#include "platform/types/FormatFloat.h"
#include "platform/types/Currency.h"

#include <gtest/gtest.h>

using SysUtils::FormatCurr;
using SysUtils::FormatFloat;

TEST(FormatFloat, TextAfterTheExponentIsLiteral) {
    struct Durum {
        QString desen;
        QString beklenen;
    };
    const QString sifirlar(5000, u'0');
    const Durum durumlar[] = {
        {QStringLiteral("0E+0+00"), QStringLiteral("1E+3+00")},
        {QStringLiteral("0E+0x'0'0"), QStringLiteral("1E+3x00")},
        // Quoted text does not end the exponent: its "#" is still an exponent digit.
        {QStringLiteral("0E+0\"a\"#,#.0"), QStringLiteral("1E+3a,#.0")},
        {QStringLiteral("0E+0+") + sifirlar, QStringLiteral("1E+3+") + sifirlar},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(FormatFloat(d.desen, 1234.0), d.beklenen) << d.desen.left(20).toStdString();
        EXPECT_EQ(FormatCurr(d.desen, Currency(1234)), d.beklenen) << d.desen.left(20).toStdString();
    }
    // A well-formed exponent pattern is unchanged.
    EXPECT_EQ(FormatFloat(QStringLiteral("0E+00"), 1234.0), QStringLiteral("1E+03"));
}
