/*
 * Checks how despatch-note numbers and dates are picked out of free invoice notes. Ayikla runs the
 * parser over a text and flattens the resulting list into "date|number" strings, so that a table
 * can state whole results. The last test looks at the two predicates that tell a date-like piece
 * from a number-like one.
 */
#include "einvoice/integration/Araclar_IrsaliyeAyristir.h"

#include <gtest/gtest.h>

using namespace Araclar_IrsaliyeAyristir;

namespace {

// Entries as "date|number" texts, one per entry.
std::vector<std::string> Ayikla(const char* metin, TIrsaliyeler onceki = {}) {
    // The parser appends to the list it is given; onceki is a copy, so the caller's entries stay
    // as they are.
    IrsaliyeReferansAyikla(QString::fromUtf8(metin), onceki);
    std::vector<std::string> s;
    for (const TIrsaliyeBilgisi& b : onceki)
        s.push_back((b.IrsaliyeTarihi + u'|' + b.IrsaliyeNo).toStdString());
    return s;
}

using V = std::vector<std::string>;

// A completed pair is followed by a new empty entry, hence the "|" at the end of many rows. "A123
// B456 05.03.2024" gives A123 without a date, because the second number opens a new entry that
// then takes the date. A date alone leaves its entry half filled, and no empty one follows.
TEST(IrsaliyeAyristir, PairsNumbersWithDates) {
    const struct {
        const char* metin;
        V beklenen;
    } durumlar[] = {
        {"", {}},
        {"   \n  ", {}},
        {"A123 05.03.2024", {"05.03.2024|A123", "|"}},
        {"05.03.2024 A123", {"05.03.2024|A123", "|"}},
        {"A123 05.03.2024\nB456 06.03.2024", {"05.03.2024|A123", "06.03.2024|B456", "|"}},
        {"A123 05.03.2024\r\nB456 06.03.2024\r\n", {"05.03.2024|A123", "06.03.2024|B456", "|"}},
        {"A123 B456 05.03.2024", {"|A123", "05.03.2024|B456", "|"}},
        // A number without a letter is not recognised.
        {"123456 05.03.2024", {"05.03.2024|"}},
        // Words of letters alone are dropped.
        {"İrsaliye A123 05.03.2024", {"05.03.2024|A123", "|"}},
        {"Sevk irsaliyesi ABC2024000000007 05/03/2024", {"05/03/2024|ABC2024000000007", "|"}},
        // A series code standing apart is joined back to its number.
        {"ABC 2024000000007 05.03.2024", {"05.03.2024|ABC2024000000007", "|"}},
        {"Ğİ1 05.03.2024", {"05.03.2024|Ğİ1", "|"}},
        {"yalnızca metin", {}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(Ayikla(d.metin), d.beklenen) << d.metin;
}

TEST(IrsaliyeAyristir, EntriesAlreadyThereStayInFront) {
    EXPECT_EQ(Ayikla("A123 05.03.2024", {{QStringLiteral("01.01.2024"), QStringLiteral("X1")}}),
              (V{"01.01.2024|X1", "05.03.2024|A123", "|"}));
    // Empty text adds nothing, not even an empty entry.
    EXPECT_EQ(Ayikla("", {{QStringLiteral("01.01.2024"), QStringLiteral("X1")}}), (V{"01.01.2024|X1"}));
}

TEST(IrsaliyeAyristir, PieceKinds) {
    // Only the shape counts: digits with a separator between them, so "5-3" passes, while digits
    // without a separator or separators without digits do not.
    EXPECT_TRUE(TarihBenzeriMi(QStringLiteral("05.03.2024")));
    EXPECT_TRUE(TarihBenzeriMi(QStringLiteral("5-3")));
    EXPECT_FALSE(TarihBenzeriMi(QStringLiteral("20240305")));
    EXPECT_FALSE(TarihBenzeriMi(QStringLiteral("A.1")));
    EXPECT_FALSE(TarihBenzeriMi(QStringLiteral("..")));
    // Needs at least one letter and one digit and nothing else; Turkish letters count as letters.
    EXPECT_TRUE(BelgeNoBenzeriMi(QStringLiteral("ABC2024000000007")));
    EXPECT_TRUE(BelgeNoBenzeriMi(QString::fromUtf8("ş1")));
    EXPECT_FALSE(BelgeNoBenzeriMi(QStringLiteral("ABC")));
    EXPECT_FALSE(BelgeNoBenzeriMi(QStringLiteral("A-1")));
    EXPECT_FALSE(BelgeNoBenzeriMi(QStringLiteral("123")));
}

} // namespace
