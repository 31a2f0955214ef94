#include "platform/ui/TurkishCollation.h"
#include "platform/ui/FindPanel.h"

#include <gtest/gtest.h>

using namespace TurkishCollation;

TEST(TurkishCollation, CaseFollowsTurkishRules) {
    EXPECT_EQ(ToUpper(QStringLiteral("ışık iğne")), QStringLiteral("IŞIK İĞNE"));
    EXPECT_EQ(ToLower(QStringLiteral("IRMAK İSTANBUL ÇAĞLAR")), QStringLiteral("ırmak istanbul çağlar"));
    EXPECT_EQ(Fold(QStringLiteral("İ")), QStringLiteral("i"));
    EXPECT_EQ(Fold(QStringLiteral("I")), QStringLiteral("ı"));
}

TEST(TurkishCollation, AlphabeticalOrder) {
    struct Case {
        const char16_t* a;
        const char16_t* b;
    };
    // Each pair: a sorts before b.
    const Case before[] = {{u"c", u"ç"},          {u"çz", u"d"},        {u"g", u"ğ"},  {u"ğz", u"h"},
                           {u"ı", u"i"},          {u"Irmak", u"İlker"}, {u"o", u"ö"},  {u"öz", u"p"},
                           {u"s", u"ş"},          {u"şz", u"t"},        {u"u", u"ü"},  {u"üz", u"v"},
                           {u"Ali", u"ali veli"}, {u"9", u"a"},         {u" a", u"a"}, {u"Çağlar", u"Dilek"}};
    // Both directions are checked, so a result of fixed sign fails. A pair such as "çz" and "d"
    // shows that ç is a letter of its own: whatever follows it, the word stays before d.
    for (const Case& c : before) {
        const QString a = QString::fromUtf16(c.a), b = QString::fromUtf16(c.b);
        EXPECT_LT(Compare(a, b), 0) << a.toStdString() << " < " << b.toStdString();
        EXPECT_GT(Compare(b, a), 0) << b.toStdString() << " > " << a.toStdString();
    }
    EXPECT_EQ(Compare(QStringLiteral("İSTANBUL"), QStringLiteral("istanbul")), 0);
    EXPECT_NE(Compare(QStringLiteral("ISTANBUL"), QStringLiteral("istanbul")), 0); // I is ı
    // Case-sensitive: same letters, lower case first, still next to each other.
    EXPECT_LT(Compare(QStringLiteral("ali"), QStringLiteral("Ali"), false), 0);
    // Case decides only between equal letters: by case alone "ali" would come first here.
    EXPECT_LT(Compare(QStringLiteral("Alı"), QStringLiteral("ali"), false), 0); // ı before i wins
}

TEST(TurkishCollation, FoldedSearch) {
    // The searched text is folded inside the call; the terms passed here are already in folded
    // form.
    EXPECT_TRUE(ContainsFolded(QStringLiteral("ÇAĞLAR TİCARET"), QStringLiteral("ticaret")));
    EXPECT_FALSE(ContainsFolded(QStringLiteral("TICARET"), QStringLiteral("ticaret"))); // I is not İ
    EXPECT_TRUE(ContainsFolded(QStringLiteral("Irmak"), Fold(QStringLiteral("IRMAK"))));
    EXPECT_EQ(IndexOfFolded(QStringLiteral("Ali Veli"), QStringLiteral("veli")), 4);
}

TEST(FindPanelQuery, ExtendedSyntax) {
    const TFindPanelQuery q(QStringLiteral("ali +veli -\"ak şirket\""), true);
    EXPECT_EQ(q.AnyTerms(), std::vector<QString>{QStringLiteral("ali")});
    EXPECT_EQ(q.AllTerms(), std::vector<QString>{QStringLiteral("veli")});
    EXPECT_EQ(q.NoneTerms(), std::vector<QString>{QStringLiteral("ak şirket")});
    struct Case {
        const char16_t* text;
        bool match;
    };
    // Terms match as parts of words, so "AK ŞİRKETİ" contains the excluded "ak şirket";
    // "ak-şirket" does not, as its hyphen is no space.
    const Case cases[] = {
        {u"Ali Veli Ltd.", true},
        {u"VELİ ALİ", true},
        {u"Veli", false}, // no plain term
        {u"Ali Veli Ak Şirket", false},
        {u"Ali", false}, // "veli" is required
        {u"ali veli AK ŞİRKETİ", false},
        {u"ali veli ak-şirket", true},
    };
    for (const Case& c : cases) {
        const std::vector<QString> texts{QString::fromUtf16(c.text)};
        EXPECT_EQ(q.Matches(texts), c.match) << QString::fromUtf16(c.text).toStdString();
    }
    // Terms may sit in different cells of one record.
    EXPECT_TRUE(q.Matches(std::vector<QString>{QStringLiteral("Ali"), QStringLiteral("Veli")}));
    // Without the extended syntax the whole text is one term.
    const TFindPanelQuery plain(QStringLiteral("+veli"), false);
    // The plus sign is now part of the term: "veli" lacks it, "a+VELİ" has it.
    EXPECT_FALSE(plain.Matches(std::vector<QString>{QStringLiteral("veli")}));
    EXPECT_TRUE(plain.Matches(std::vector<QString>{QStringLiteral("a+VELİ")}));
    // Empty quotes and signs with nothing after them give no term.
    EXPECT_TRUE(TFindPanelQuery(QStringLiteral("  \"\" + - "), true).IsEmpty());
}
