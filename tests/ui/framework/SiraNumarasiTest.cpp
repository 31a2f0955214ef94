#include "ui/framework/SiraNumarasi.h"
#include "ui/framework/ListeSutunlari.h"

#include <gtest/gtest.h>

using namespace MurvaExpress;

// The row number column shows the place a record has on the screen, after a sort and a filter
// alike, and nothing for a record the filter hides.
TEST(SiraNumarasi, FollowsTheRowsOnTheScreen) {
    TcxGridTableView v;
    static const TListeSutunu kSutunlar[] = {
        {.Alan = "Sn", .Baslik = u"Sn.", .Tur = "", .Alansiz = true},
        {.Alan = "KOD", .Baslik = u"Kodu"},
    };
    SutunlariKur(&v, kSutunlar);
    SiraNumarasiGoster(&v);
    v.SetRecordCount(3);
    const QStringList kodlar = {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")};
    for (int i = 0; i < 3; ++i)
        v.SetValue(i, 1, Variant(kodlar[i]));
    const auto numaralar = [&v] {
        QStringList r;
        for (int k = 0; k < 3; ++k)
            r << v.DisplayText(k, 0);
        return r;
    };
    EXPECT_EQ(numaralar(), (QStringList{"1.", "2.", "3."}));
    v.Columns(1)->SetSortOrder(soAscending);
    EXPECT_EQ(numaralar(), (QStringList{"2.", "3.", "1."}));
    v.Filtering().SetShowFilterRow(true);
    v.Filtering().SetFilterRowText(v.Columns(1), QStringLiteral("C"));
    EXPECT_EQ(numaralar(), (QStringList{"", "1.", ""}));
}

// The records shown follow the sort; a record the filter hides and one past the count are left out.
TEST(SiraNumarasi, ShownRecordsInScreenOrder) {
    TcxGridTableView v;
    static const TListeSutunu kSutunlar[] = {{.Alan = "KOD", .Baslik = u"Kodu"}};
    SutunlariKur(&v, kSutunlar);
    v.SetRecordCount(4);
    const QStringList kodlar = {QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("A"),
                                QStringLiteral("C")};
    for (int i = 0; i < 4; ++i)
        v.SetValue(i, 0, Variant(kodlar[i]));
    v.Columns(0)->SetSortOrder(soAscending);
    EXPECT_EQ(GorunenKayitlar(&v, 4), (std::vector<int>{2, 0, 3, 1}));
    EXPECT_EQ(GorunenKayitlar(&v, 3), (std::vector<int>{2, 0, 1}));
    v.Filtering().SetShowFilterRow(true);
    v.Filtering().SetFilterRowText(v.Columns(0), QStringLiteral("C"));
    EXPECT_EQ(GorunenKayitlar(&v, 4), (std::vector<int>{3}));
}
