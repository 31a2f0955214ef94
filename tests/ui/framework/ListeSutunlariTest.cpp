// A run of numbered columns declared once: each column's field and caption carry its number, the
// first one's field may stand without it, and the rest of the declaration is every column's.
#include "ui/framework/ListeSutunlari.h"

#include <gtest/gtest.h>

using namespace MurvaExpress;

TEST(NumaraliSutunlar, EachRunNumberedFromOneInOrder) {
    TcxGridTableView v;
    v.setObjectName(QStringLiteral("grHareket"));
    v.CreateColumn(QStringLiteral("grHareketTutar"));
    static const TNumaraliSutunlar kSutunlar[] = {
        {{.Alan = "OzelKod%1", .Baslik = u"Özel Kod %1", .Gorunur = false}, 3, "OzelKod"},
        {{.Alan = "OzelTutar%1", .Baslik = u"", .Tur = "Float", .Bicim = ",0.00", .Toplam = skSum}, 2},
        {{.Alan = "Yok%1", .Baslik = u"Yok"}, 0},
    };
    const QList<TcxGridColumn*> s = NumaraliSutunlariKur(&v, kSutunlar);
    ASSERT_EQ(s.size(), 5);
    QStringList adlar, basliklar;
    for (TcxGridColumn* c : s) {
        adlar << c->Name();
        basliklar << c->Caption();
    }
    EXPECT_EQ(adlar, (QStringList{"grHareketOzelKod", "grHareketOzelKod2", "grHareketOzelKod3",
                                  "grHareketOzelTutar1", "grHareketOzelTutar2"}));
    EXPECT_EQ(basliklar, (QStringList{"Özel Kod 1", "Özel Kod 2", "Özel Kod 3", "", ""}));
    EXPECT_EQ(s[0]->Index(), 1) << "after the columns the view has";
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(s[i]->Visible());
    for (int i = 3; i < 5; ++i) {
        EXPECT_TRUE(s[i]->Visible());
        EXPECT_EQ(s[i]->ValueType(), QStringLiteral("Float"));
        EXPECT_EQ(s[i]->DisplayFormat(), QStringLiteral(",0.00"));
    }
    ASSERT_EQ(v.FooterSummaryItems().size(), 2u);
    EXPECT_EQ(v.FooterSummaryItems()[1].Column, s[4]);
}
