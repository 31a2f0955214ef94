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

// A declared width is never narrower than the caption, unless the view keeps the declared shares.
TEST(SutunGenislikleri, ACaptionWiderThanItsColumnWidensItUnlessTheSharesAreKept) {
    static const TListeSutunu kSutunlar[] = {{.Alan = "NO", .Baslik = u"Sıra Numarası", .Genislik = 20},
                                             {.Alan = "AD", .Baslik = u"Ad", .Genislik = 300}};
    for (const bool sigsin : {true, false}) {
        TcxGridTableView v;
        const QList<TcxGridColumn*> s = SutunlariKur(&v, kSutunlar, {.BaslikSigsin = sigsin});
        SCOPED_TRACE(sigsin);
        EXPECT_EQ(s[0]->Width(), sigsin ? s[0]->CaptionWidth() : 20);
        EXPECT_GT(s[0]->CaptionWidth(), 20);
        EXPECT_EQ(s[1]->Width(), 300);
    }
}

// Number by number: each number's columns stand together, a shorter run dropping out after its last.
TEST(NumaraliSutunlar, NumberByNumberKeepsEachNumbersColumnsTogether) {
    TcxGridTableView v;
    static const TNumaraliSutunlar kSutunlar[] = {
        {{.Alan = "KOD%1", .Baslik = u"Ek Kod %1"}, 3, "KOD"},
        {{.Alan = "OZEL_KOD%1_ADI", .Baslik = u"Özel Kod %1 Adı"}, 2, "OZEL_KOD_ADI"},
    };
    QStringList adlar;
    for (TcxGridColumn* c :
         NumaraliSutunlariKur(&v, kSutunlar, {.Onek = QStringLiteral(""), .NumarayaGore = true}))
        adlar << c->Name() + u'=' + c->Caption();
    EXPECT_EQ(adlar, (QStringList{"KOD=Ek Kod 1", "OZEL_KOD_ADI=Özel Kod 1 Adı", "KOD2=Ek Kod 2",
                                  "OZEL_KOD2_ADI=Özel Kod 2 Adı", "KOD3=Ek Kod 3"}));
    for (int i = 0; i < v.ColumnCount(); ++i)
        EXPECT_EQ(v.Columns(i)->Name() + u'=' + v.Columns(i)->Caption(), adlar[i]) << "made in that order";
}

// A screen of several kinds keeps one table: a row of other kinds is not made, the footer sums only
// the columns made, and a frame's member of a row left out stays as it was while the next member
// gets its own column.
struct TIkiTurluCerceve {
    TcxGridColumn *Kod = nullptr, *Doviz = nullptr, *Tutar = nullptr;
};

TEST(TurluSutunlar, OnlyTheRowsOfTheScreensKindAreMade) {
    enum { tGelir, tGider };
    using C = TIkiTurluCerceve;
    static const TUyeSutunu<C> kSutunlar[] = {
        {&C::Kod, {.Alan = "KOD", .Baslik = u"Gelir Kodu", .Turler = SutunTurleri(tGelir)}},
        {&C::Kod, {.Alan = "KOD", .Baslik = u"Gider Kodu", .Turler = SutunTurleri(tGider)}},
        {nullptr, {.Alan = "ACIKLAMA", .Baslik = u"Açıklama"}},
        {&C::Doviz, {.Alan = "DOVIZ", .Baslik = u"Döviz", .Toplam = skCount, .Turler = SutunTurleri(tGider)}},
        {&C::Tutar,
         {.Alan = "TUTAR",
          .Baslik = u"Tutar",
          .Tur = "Currency",
          .Toplam = skSum,
          .Turler = SutunTurleri(tGelir, tGider)}},
    };
    const auto adlar = [](const QList<TcxGridColumn*>& s) {
        QStringList r;
        for (TcxGridColumn* c : s)
            r << c->Name() + u'=' + c->Caption();
        return r;
    };
    {
        TcxGridTableView v;
        v.setObjectName(QStringLiteral("grListe"));
        C c;
        const QList<TcxGridColumn*> s = SutunlariKur(c, &v, kSutunlar, {.Tur = tGelir});
        EXPECT_EQ(adlar(s),
                  (QStringList{"grListeKOD=Gelir Kodu", "grListeACIKLAMA=Açıklama", "grListeTUTAR=Tutar"}));
        EXPECT_EQ(c.Kod, s[0]);
        EXPECT_EQ(c.Doviz, nullptr);
        EXPECT_EQ(c.Tutar, s[2]);
        ASSERT_EQ(v.FooterSummaryItems().size(), 1u);
        EXPECT_EQ(v.FooterSummaryItems()[0].Column, s[2]);
    }
    {
        TcxGridTableView v;
        v.setObjectName(QStringLiteral("grListe"));
        C c;
        const QList<TcxGridColumn*> s = SutunlariKur(c, &v, kSutunlar, {.Tur = tGider});
        EXPECT_EQ(adlar(s), (QStringList{"grListeKOD=Gider Kodu", "grListeACIKLAMA=Açıklama",
                                         "grListeDOVIZ=Döviz", "grListeTUTAR=Tutar"}));
        EXPECT_EQ(c.Kod, s[0]);
        EXPECT_EQ(c.Doviz, s[2]);
        EXPECT_EQ(c.Tutar, s[3]);
        ASSERT_EQ(v.FooterSummaryItems().size(), 2u);
        EXPECT_EQ(v.FooterSummaryItems()[0].Column, s[2]);
    }
    // No kind given: the table is made whole (the lists of one kind declare no kinds).
    TcxGridTableView v;
    std::vector<TListeSutunu> tanimlar;
    for (const TUyeSutunu<C>& s : kSutunlar)
        tanimlar.push_back(s.Sutun);
    EXPECT_EQ(SutunlariKur(&v, tanimlar).size(), 5);
    // A numbered run of one kind.
    static const TNumaraliSutunlar kNumarali[] = {
        {{.Alan = "OZEL_KOD%1", .Baslik = u"Özel Kod %1", .Turler = SutunTurleri(tGider)}, 2},
        {{.Alan = "NOT%1", .Baslik = u"Not %1"}, 1},
    };
    TcxGridTableView n;
    EXPECT_EQ(NumaraliSutunlariKur(&n, kNumarali, {.Tur = tGelir}).size(), 1);
    EXPECT_EQ(NumaraliSutunlariKur(&n, kNumarali, {.Tur = tGider}).size(), 3);
}

// A view over a model knows its columns by their place: the names count the columns made for the
// kind, without a gap where another kind's row stands.
TEST(TurluSutunlar, NamesByPlaceCountOnlyTheKindsColumns) {
    enum { tTaslak, tGiden };
    static const TListeSutunu kSutunlar[] = {
        {.Alan = "Sutun", .Baslik = u"Seç", .Tur = "Boolean", .Turler = SutunTurleri(tTaslak)},
        {.Alan = "Sutun", .Baslik = u"UUID"},
        {.Alan = "Sutun", .Baslik = u"Seç", .Tur = "Boolean", .Turler = SutunTurleri(tGiden)},
        {.Alan = "Sutun", .Baslik = u"XML"},
    };
    const struct {
        int Tur;
        QStringList Adlar;
    } durumlar[] = {
        {tTaslak, {"tvSutun0=Seç", "tvSutun1=UUID", "tvSutun2=XML"}},
        {tGiden, {"tvSutun0=UUID", "tvSutun1=Seç", "tvSutun2=XML"}},
    };
    for (const auto& d : durumlar) {
        TcxGridTableView v;
        v.setObjectName(QStringLiteral("tv"));
        QStringList adlar;
        for (TcxGridColumn* c : SutunlariKur(&v, kSutunlar, {.Tur = d.Tur, .SirayaGoreAd = true}))
            adlar << c->Name() + u'=' + c->Caption();
        EXPECT_EQ(adlar, d.Adlar) << d.Tur;
    }
}

// A tree list takes the same rows: named after the tree, the declared width as it stands, read-only
// unless typed into, and only the rows of the tree's kind.
TEST(AgacSutunlari, TheTreesColumnsFromTheRowsOfItsKind) {
    TcxTreeList t;
    t.setObjectName(QStringLiteral("lstNot"));
    static const TListeSutunu kSutunlar[] = {
        {.Alan = "BASLIK", .Baslik = u"Başlık Metni", .Tur = "", .Genislik = 20},
        {.Alan = "TUTAR",
         .Baslik = u"Tutar",
         .Tur = "Currency",
         .Gorunur = false,
         .Bicim = ",0.00",
         .Etiket = 3,
         .Duzenlenir = true},
        {.Alan = "YALNIZ_IKI", .Baslik = u"İki", .Turler = SutunTurleri(2)},
    };
    const QList<TcxTreeListColumn*> s = SutunlariKur(&t, kSutunlar, {.Tur = 1});
    ASSERT_EQ(s.size(), 2);
    ASSERT_EQ(t.ColumnCount(), 2);
    EXPECT_EQ(s[0]->Name(), QStringLiteral("lstNotBASLIK"));
    EXPECT_EQ(s[0]->Caption(), QStringLiteral("Başlık Metni"));
    EXPECT_EQ(s[0]->Width(), 20);
    EXPECT_TRUE(s[0]->ValueType().isEmpty());
    EXPECT_TRUE(s[0]->ReadOnly);
    EXPECT_TRUE(s[0]->Visible());
    EXPECT_EQ(s[1]->Index(), 1);
    EXPECT_EQ(s[1]->ValueType(), QStringLiteral("Currency"));
    EXPECT_EQ(s[1]->DisplayFormat(), QStringLiteral(",0.00"));
    EXPECT_FALSE(s[1]->Visible());
    EXPECT_FALSE(s[1]->ReadOnly);
    EXPECT_EQ(s[1]->Tag, 3);
    EXPECT_EQ(SutunlariKur(&t, kSutunlar, {.Onek = QStringLiteral("")})[2]->Name(),
              QStringLiteral("YALNIZ_IKI"));
}
