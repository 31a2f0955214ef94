/*
 * Checks the string list as name=value lines and as comma text, then the set of enum values. Both
 * list forms are read in and written out again.
 */
#include "platform/types/StringList.h"
#include "platform/types/Set.h"

#include <gtest/gtest.h>

TEST(StringList, NamesValuesAndText) {
    TStringList l;
    // Both line endings are accepted in one text; writing uses a bare line feed.
    l.SetText(QStringLiteral("Sunucu=127.0.0.1\r\nVeri Klasörü=/veri\n"));
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(l.Values(QStringLiteral("veri klasörü")), QStringLiteral("/veri"));
    // An empty value removes the whole line, hence the count of 1.
    l.SetValue(QStringLiteral("Sunucu"), QString());
    EXPECT_EQ(l.Count(), 1);
    EXPECT_EQ(l.Text(), QStringLiteral("Veri Klasörü=/veri\n"));
}

TEST(StringList, DelimitedText) {
    TStringList l;
    // A doubled quote inside quotes stands for one, and nothing between two commas is still an
    // item, which makes five.
    l.SetCommaText(QStringLiteral("a,\"b c\",\"d\"\"e\",,f"));
    ASSERT_EQ(l.Count(), 5);
    EXPECT_EQ(l[1], QStringLiteral("b c"));
    EXPECT_EQ(l[2], QStringLiteral("d\"e"));
    EXPECT_EQ(l[3], QString());
    EXPECT_EQ(l.CommaText(), QStringLiteral("a,\"b c\",\"d\"\"e\",,f"));
}

enum class Renk { Kirmizi, Yesil, Mavi };

TEST(Set, PascalStyleOperations) {
    Set<Renk> s{Renk::Kirmizi};
    s += Renk::Mavi;
    EXPECT_TRUE(s.contains(Renk::Mavi));
    EXPECT_FALSE(s.contains(Renk::Yesil));
    EXPECT_EQ((s - Set<Renk>{Renk::Kirmizi}).count(), 1u);
    EXPECT_TRUE(Set<Renk>{Renk::Mavi} <= s);
}
