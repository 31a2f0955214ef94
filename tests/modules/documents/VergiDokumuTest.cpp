// The VAT and ÖTV breakdown by rate: rows in the order the rates appear, cells that hold no number,
// and a document with three VAT rates, a chained discount and an ÖTV line whose breakdown adds up
// to its totals to the kuruş, from a grid and from the lines the save chain stored.
#include "modules/documents/VergiDokumu.h"
#include "core/lib/Donusumler.h"
#include "core/schema/OrtakIslemler.h"
#include "core/schema/SayacServisi.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/common/Ortak.h"
#include "modules/documents/BelgeYazici.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/data/MemData.h"
#include "platform/types/FormatSettings.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

// Column numbers shared by the grids below and the breakdown calls, with SutunSayisi as the cell
// count of a row. The tests fill a grid, let the code under test group it by rate into memory
// tables, and compare those tables with totals added up separately from the same cells. The last
// test takes the longer way: it saves a document through the save chain, reads header and lines
// back, and breaks down the stored lines.
enum { sKdvOran, sMatrah, sDovizKdv, sDovizMatrah, sKdv, sOtvOran, sOtv, sDovizOtv, SutunSayisi };

// A line grid: each record a row of cell values.
class TIzgara : public IIzgaraVerisi {
public:
    int KayitSayisi() const override { return int(Satirlar.size()); }
    // The at calls throw on a wrong row or column, so a bad column number fails the test and
    // doesn't read past the row.
    Variant HucreDegeri(int Kayit, int Sutun) const override {
        return Satirlar.at(size_t(Kayit)).at(size_t(Sutun));
    }
    // A row needs all SutunSayisi cells, even those a test does not care about.
    std::vector<std::vector<Variant>> Satirlar;
};

// Reads text by the program's format settings, hence the decimal comma in amounts such as
// "32,1234".
Currency Para(const char* s) {
    return SysUtils::StrToCurr(QString::fromLatin1(s));
}

// Gives each row as rate|base|tax|currency base|currency tax. It walks the table to its end, so a
// row found with OranSatiriBul must be read before this is called on the same table.
QStringList Dokum(TMemData& T) {
    QStringList r;
    for (T.First(); !T.Eof(); T.Next()) {
        QStringList s;
        for (const char* a : {"Oran", "Matrah", "Tutar", "MatrahDoviz", "TutarDoviz"})
            s << SysUtils::CurrToStr(T.FieldByName(QString::fromLatin1(a))->AsCurrency());
        r << s.join(u'|');
    }
    return r;
}

// A line as the document screen works it out: gross, the chained discount, ÖTV on the subtotal,
// VAT on the subtotal with its ÖTV; the currency cells at the document's rate.
struct TSatir {
    double Miktar, Fiyat;
    int Kdv, Otv;
    Currency Isk1, Isk2, Isk3, Isk4;
};

// Each step rounds before the next one uses it, so the cells hold the same whole kuruş amounts
// that a total is later added up from. Kur is a divisor and must not be 0.
std::vector<Variant> SatirHucreleri(const TSatir& S, Currency Kur) {
    const Currency brut = Donusumler::TutarYuvarlaCurrency(Extended(S.Miktar) * S.Fiyat);
    // For 3 × 333.33 = 999.99 with 10, 5 and 2.5 percent: 899.99, then 854.99, then 833.62. Taking
    // the sum of 17.5 percent at once would give 824.99.
    const Currency ara = brut - ZincirIskontoTutari(brut, S.Isk1, S.Isk2, S.Isk3, S.Isk4);
    // 25 percent of 1454.99 is 363.7475, rounded to 363.75.
    const Currency otv = Donusumler::TutarYuvarlaCurrency(ara * Currency(S.Otv) / Currency(100));
    // ÖTV is part of the VAT base: (1454.99 + 363.75) × 20 / 100 = 363.75 after rounding.
    const Currency kdv = Donusumler::TutarYuvarlaCurrency((ara + otv) * Currency(S.Kdv) / Currency(100));
    // Every cell is converted and rounded by itself. A converted total can therefore differ from
    // the sum of the converted cells, and the tests compare with the sum.
    auto doviz = [&](Currency c) { return Donusumler::TutarYuvarlaCurrency(c / Kur); };
    std::vector<Variant> h(SutunSayisi);
    h[sKdvOran] = Variant(S.Kdv);
    h[sMatrah] = Variant(ara);
    h[sDovizKdv] = Variant(doviz(kdv));
    h[sDovizMatrah] = Variant(doviz(ara));
    h[sKdv] = Variant(kdv);
    h[sOtvOran] = Variant(S.Otv);
    h[sOtv] = Variant(otv);
    h[sDovizOtv] = Variant(doviz(otv));
    return h;
}

// The lines of the test document: VAT 20, 10 and 1, a chained discount of 10 + 5 + 2.5 on one line,
// ÖTV 25 on another, amounts that leave thirds of a kuruş to round.
const TSatir BelgeSatirlari[] = {
    {3, 333.33, 20, 0, Currency(10), Currency(5), Para("2,5"), Currency()},
    {7, 12.49, 10, 0, {}, {}, {}, {}},
    {1, 1499.99, 20, 25, Currency(3), {}, {}, {}},
    {11, 0.37, 1, 0, {}, {}, {}, {}},
    {2, 45.55, 10, 0, Currency(50), Currency(50), Currency(50), Currency(50)},
};

struct TToplamlar {
    Currency Matrah, Kdv, Otv, DovizMatrah, DovizKdv, DovizOtv;
};

// Adds the cells up without any grouping, as the independent figure to hold the breakdown against.
TToplamlar Topla(const TIzgara& I) {
    TToplamlar t;
    for (const auto& h : I.Satirlar) {
        t.Matrah += h[sMatrah].toCurrency();
        t.Kdv += h[sKdv].toCurrency();
        t.Otv += h[sOtv].toCurrency();
        t.DovizMatrah += h[sDovizMatrah].toCurrency();
        t.DovizKdv += h[sDovizKdv].toCurrency();
        t.DovizOtv += h[sDovizOtv].toCurrency();
    }
    return t;
}

// The base is taken from the VAT table alone. That table covers every line, a rate of 0 included,
// while the ÖTV table repeats the base of its own lines and would count it twice. Both cursors end
// up behind the last row.
TToplamlar DokumToplami(TMemData& Kdv, TMemData& Otv) {
    TToplamlar t;
    auto c = [](TMemData& T, const char* a) { return T.FieldByName(QString::fromLatin1(a))->AsCurrency(); };
    for (Kdv.First(); !Kdv.Eof(); Kdv.Next()) {
        t.Matrah += c(Kdv, "Matrah");
        t.Kdv += c(Kdv, "Tutar");
        t.DovizMatrah += c(Kdv, "MatrahDoviz");
        t.DovizKdv += c(Kdv, "TutarDoviz");
    }
    for (Otv.First(); !Otv.Eof(); Otv.Next()) {
        t.Otv += c(Otv, "Tutar");
        t.DovizOtv += c(Otv, "TutarDoviz");
    }
    return t;
}

// The currency tax column comes before the currency base, and the local tax last. The columns are
// plain numbers, so swapping two of them still compiles. The last argument selects the ÖTV rules,
// under which lines without a positive rate get no row.
void Hesapla(TMemData& Kdv, TMemData& Otv, const IIzgaraVerisi& I) {
    VergiDokumuHesapla(Kdv, I, sKdvOran, sMatrah, sDovizKdv, sDovizMatrah, sKdv, false);
    VergiDokumuHesapla(Otv, I, sOtvOran, sMatrah, sDovizOtv, sDovizMatrah, sOtv, true);
}

TEST(VergiDokumu, RowsPerRateInTheOrderTheyAppearAndCellsWithoutANumber) {
    struct TDurum {
        const char* Ad;
        std::vector<std::vector<Variant>> Satirlar; // rate, base, tax (currency = base / 10)
        QStringList Kdv, Otv;
    };
    // The same rate and tax go into the VAT and the ÖTV columns, so one set of lines shows how the
    // two tables differ. The currency cells are fixed, one as text and one with five decimals.
    auto satir = [](Variant oran, Variant matrah, Variant vergi) {
        std::vector<Variant> h(SutunSayisi);
        h[sKdvOran] = h[sOtvOran] = oran;
        h[sMatrah] = matrah;
        h[sKdv] = h[sOtv] = vergi;
        h[sDovizMatrah] = Variant(QStringLiteral("1,5"));
        h[sDovizKdv] = h[sDovizOtv] = Variant(0.12346);
        return h;
    };
    // In the first case " 18 " as text joins the row of the number 18: 100 + 10.25 = 110.25. The
    // currency tax 0.12346 becomes 0.1235 per line before adding, so two lines give 0.247 and not
    // 0.2469. In the second case "7,5" and the empty cell share the 0 row, and −5 keeps a VAT row
    // of its own.
    const TDurum durumlar[] = {
        {"18, 8, 18 and 0: three rows, the 18 row summing two lines",
         {satir(Variant(18), Variant(Currency(100)), Variant(Currency(18))),
          satir(Variant(8), Variant(Currency(50)), Variant(Currency(4))),
          satir(Variant(QStringLiteral(" 18 ")), Variant(QStringLiteral("10,25")), Variant(1.845)),
          satir(Variant(0), Variant(Currency(7)), Variant(Currency()))},
         {"18|110,25|19,845|3|0,247", "8|50|4|1,5|0,1235", "0|7|0|1,5|0,1235"},
         {"18|110,25|19,845|3|0,247", "8|50|4|1,5|0,1235"}},
        {"a rate that is no whole number counts as 0 for VAT and is left out of ÖTV; no number is 0",
         {satir(Variant(QStringLiteral("7,5")), Variant(Currency(10)), Variant(QStringLiteral("yok"))),
          satir(Variant(), Variant(QStringLiteral("abc")), Variant(Currency(2))),
          satir(Variant(-5), Variant(Currency(1)), Variant(Currency(1)))},
         {"0|10|2|3|0,247", "-5|1|1|1,5|0,1235"},
         {}},
        {"no records leave both tables empty", {}, {}, {}},
    };
    // The tables are defined once and reused for all cases, so each calculation must empty them
    // first. The case without records would otherwise still show the rows of the case before.
    TMemData kdv, otv;
    VergiDokumuTablosuTanimla(kdv);
    VergiDokumuTablosuTanimla(otv);
    for (const TDurum& d : durumlar) {
        TIzgara izgara;
        izgara.Satirlar = d.Satirlar;
        Hesapla(kdv, otv, izgara);
        EXPECT_EQ(Dokum(kdv), d.Kdv) << d.Ad;
        EXPECT_EQ(Dokum(otv), d.Otv) << d.Ad;
    }
    // After the last case the tables are empty, so even a rate from the first case is not found.
    EXPECT_FALSE(OranSatiriBul(kdv, 18));
}

TEST(VergiDokumu, ThreeRatesAChainedDiscountAndAnOtvLineAddUpToTheDocumentTotals) {
    const Currency kur = Para("32,1234");
    TIzgara izgara;
    for (const TSatir& s : BelgeSatirlari)
        izgara.Satirlar.push_back(SatirHucreleri(s, kur));
    TMemData kdv, otv;
    VergiDokumuTablosuTanimla(kdv);
    VergiDokumuTablosuTanimla(otv);
    Hesapla(kdv, otv, izgara);

    // Line 1: 999,99 less 10 %, 5 % and 2,5 % one after another = 833,62.
    ASSERT_TRUE(OranSatiriBul(kdv, 20));
    EXPECT_EQ(kdv.FieldByName(QStringLiteral("Matrah"))->AsCurrency(), Para("833,62") + Para("1454,99"));
    // Only one line has an ÖTV rate, so there is a single row: 1454.99 / 32.1234 = 45.29 and
    // 363.75 / 32.1234 = 11.32.
    EXPECT_EQ(Dokum(otv), QStringList({"25|1454,99|363,75|45,29|11,32"}));
    // Five lines make three rates, as 20 and 10 occur twice. The assert also protects the indexes
    // below.
    ASSERT_EQ(Dokum(kdv).size(), 3);
    EXPECT_EQ(Dokum(kdv)[1].section(u'|', 0, 0), "10");
    EXPECT_EQ(Dokum(kdv)[2].section(u'|', 0, 0), "1");

    // The equality is exact, with no tolerance: grouping may only add cells up, not round or
    // convert again.
    const TToplamlar belge = Topla(izgara), dokum = DokumToplami(kdv, otv);
    EXPECT_EQ(dokum.Matrah, belge.Matrah);
    EXPECT_EQ(dokum.Kdv, belge.Kdv);
    EXPECT_EQ(dokum.Otv, belge.Otv);
    EXPECT_EQ(dokum.DovizMatrah, belge.DovizMatrah);
    EXPECT_EQ(dokum.DovizKdv, belge.DovizKdv);
    EXPECT_EQ(dokum.DovizOtv, belge.DovizOtv);
}

// The document saved through the save chain, its lines read back into the grid of a print.
class VergiDokumuBelge : public TBelgeTesti {
protected:
    // The base class opens the way to Db(), so it runs first. The breakdown calls without table
    // arguments write into the report tables of the global Ortak, which must be set before them.
    void SetUp() override {
        TBelgeTesti::SetUp();
        fTasarim.SetDefaultDatabase(&Db());
        fOrtak = std::make_unique<TOrtak>(&fTasarim, nullptr);
        Ortak = fOrtak.get();
    }
    void TearDown() override {
        // The shared object goes first, while the design object it was built on still has its
        // database.
        fOrtak.reset();
        fTasarim.SetDefaultDatabase(nullptr);
        TBelgeTesti::TearDown();
    }
    // Declared before fOrtak and so destroyed after it, because TOrtak holds a pointer to it.
    VeriTasarimi::TVeriTAsarimi fTasarim;
    std::unique_ptr<TOrtak> fOrtak;
};

// The stored stock lines as the document screen's grid shows them.
class TSatirIzgarasi : public IIzgaraVerisi {
public:
    // Other kinds of line are dropped here, so record numbers count stock lines only. The list is
    // taken by value and its records are moved out of the copy.
    explicit TSatirIzgarasi(std::vector<TIslemKaydi> S) {
        for (auto& k : S)
            if (k.TABLO_KODU == tkstok) fSatirlar.push_back(std::move(k));
    }
    int KayitSayisi() const override { return int(fSatirlar.size()); }
    // Translates the column numbers of the test into stored fields, so the same breakdown code
    // runs on saved lines. An unknown column gives an empty cell.
    Variant HucreDegeri(int Kayit, int Sutun) const override {
        const TIslemKaydi& k = fSatirlar.at(size_t(Kayit));
        switch (Sutun) {
        case sKdvOran:
            return Variant(k.KDV_ORAN);
        case sMatrah:
            return Variant(k.TOPLAM);
        case sDovizKdv:
            return Variant(k.DOVIZ_KDV_TUTAR);
        case sDovizMatrah:
            return Variant(k.DOVIZ_TOPLAM);
        case sKdv:
            return Variant(k.KDV_TUTAR);
        case sOtvOran:
            return Variant(k.OTV_ORAN);
        case sOtv:
            return Variant(k.OTV_TUTAR);
        case sDovizOtv:
            return Variant(k.DOVIZ_OTV_TUTAR);
        default:
            return {};
        }
    }

private:
    std::vector<TIslemKaydi> fSatirlar;
};

TEST_F(VergiDokumuBelge, TheBreakdownOfASavedDocumentAddsUpToItsStoredTotals) {
    // Must equal the DOVIZ_KURU given to the header below, since the line amounts are converted
    // with this value.
    const Currency kur = Para("32,1234");
    TBelgeKaydi b;
    IslemListesiKaydiTemizle(b.Baslik);
    b.Baslik.ISLEM_KODU = ikSatisFaturasi;
    b.Baslik.BELGE_NO = QStringLiteral("KDV-3");
    b.Baslik.TARIH = DateTimeUtils::EncodeDate(2025, 6, 2);
    b.Baslik.ORJINAL_DOVIZ = 1;
    b.Baslik.DOVIZ_CINSI = 1;
    b.Baslik.DOVIZ_KURU = 32.1234;
    TToplamlar t;
    for (const TSatir& s : BelgeSatirlari) {
        // The amounts come from the same calculation as in the grid test, so only saving and
        // reading back are new here.
        const std::vector<Variant> h = SatirHucreleri(s, kur);
        TIslemKaydi k;
        IslemKaydiTemizle(k);
        k.ISLEM_KODU = ikSatisFaturasi;
        k.TABLO_KODU = tkstok;
        k.TARIH = b.Baslik.TARIH;
        k.STOK_KOD = QStringLiteral("KDV-STOK");
        // A sale takes goods out, so the quantity goes into the outgoing column.
        k.CIKAN_MIKTAR = s.Miktar;
        k.BIRIM_FIYAT = s.Fiyat;
        k.ISKONTO_ORAN1 = s.Isk1;
        k.ISKONTO_ORAN2 = s.Isk2;
        k.ISKONTO_ORAN3 = s.Isk3;
        k.ISKONTO_ORAN4 = s.Isk4;
        k.KDV_ORAN = Currency(s.Kdv);
        k.OTV_ORAN = Currency(s.Otv);
        k.TOPLAM = h[sMatrah].toCurrency();
        k.KDV_TUTAR = h[sKdv].toCurrency();
        k.OTV_TUTAR = h[sOtv].toCurrency();
        k.DOVIZ_TOPLAM = h[sDovizMatrah].toCurrency();
        k.DOVIZ_KDV_TUTAR = h[sDovizKdv].toCurrency();
        k.DOVIZ_OTV_TUTAR = h[sDovizOtv].toCurrency();
        // The credit side of a sale line is its discounted subtotal, without VAT and ÖTV.
        k.ALACAK = k.TOPLAM;
        b.Satirlar.push_back(k);
        // The header totals are sums of rounded line amounts, which is what lets the breakdown
        // match them exactly.
        t.Matrah += k.TOPLAM;
        t.Kdv += k.KDV_TUTAR;
        t.Otv += k.OTV_TUTAR;
        t.DovizMatrah += k.DOVIZ_TOPLAM;
        t.DovizKdv += k.DOVIZ_KDV_TUTAR;
        t.DovizOtv += k.DOVIZ_OTV_TUTAR;
    }
    b.Baslik.TOPLAM = t.Matrah;
    b.Baslik.KDV_TUTAR = t.Kdv;
    b.Baslik.OTV = t.Otv;
    // The discounted base plus both taxes is the amount payable; the currency total below is built
    // the same way from its own sums.
    b.Baslik.TUTAR = t.Matrah + t.Kdv + t.Otv;
    b.Baslik.DOVIZ_TOPLAM = t.DovizMatrah;
    b.Baslik.KDV_DOVIZ_TUTAR = t.DovizKdv;
    b.Baslik.DOVIZ_OTV = t.DovizOtv;
    b.Baslik.DOVIZ_TUTAR = t.DovizMatrah + t.DovizKdv + t.DovizOtv;

    SayacServisi::TSayacServisi sayac(&Db());
    TBelgeZinciri zincir(Db(), sayac, nullptr);
    const int id = zincir.BelgeKaydet(b);

    // Read back by the header's row (rows other tests put in by hand may share the document id).
    const QString satirId = Deger(
        Db(),
        QStringLiteral("SELECT MAX(ID) FROM ISLEMLISTE WHERE ISLEM_ID = %1 AND BELGE_NO = 'KDV-3'").arg(id));
    TIslemListesiKaydi baslik;
    std::vector<TIslemKaydi> satirlar;
    {
        // Declared before the statement, so it outlives it even when the assert below leaves the
        // test early.
        fb::Transaction tr(&Db());
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement q(&Db(), &tr);
        q.SetSQL("SELECT * FROM ISLEMLISTE WHERE ID = " + satirId);
        q.ExecQuery();
        // An assert returns from the test at once, so no missing header row is read.
        ASSERT_FALSE(q.Eof());
        SatiriKaydaOku(q, IslemListesiAlanlari(), baslik);
        q.Close();
        // Lines are tied to the header by its row ID, not by the document id. Sorting by ID fixes
        // their order, which also decides the order of the rates.
        q.SetSQL(QStringLiteral("SELECT %1 FROM ISLEMLER WHERE ISLEMLISTE_ID = %2 ORDER BY ID")
                     .arg(OkunanSutunlar(IslemAlanlari()), satirId));
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            // A new record for each row, so no value of the line before can carry over.
            TIslemKaydi k;
            SatiriKaydaOku(q, IslemAlanlari(), k);
            satirlar.push_back(k);
        }
        q.Close();
        tr.Commit();
    }
    const TSatirIzgarasi izgara(satirlar);
    // One stored stock line for each entry in BelgeSatirlari. Fewer or more would make the totals
    // below meaningless.
    ASSERT_EQ(izgara.KayitSayisi(), 5);
    // These variants take no table: the results land in memKDVToplam and memOTVToplam, which are
    // read below.
    KdvDokumuHesapla(izgara, sKdvOran, sMatrah, sDovizKdv, sDovizMatrah, sKdv);
    OtvDokumuHesapla(izgara, sOtvOran, sMatrah, sDovizOtv, sDovizMatrah, sOtv);
    EXPECT_TRUE(KdvOranSatiriBul(1));
    // 20 is a VAT rate here, and the only ÖTV rate is 25. Finding it would mean the two tables
    // were mixed up.
    EXPECT_FALSE(OtvOranSatiriBul(20));
    const TToplamlar d = DokumToplami(Ortak->Raporlar.memKDVToplam, Ortak->Raporlar.memOTVToplam);
    EXPECT_EQ(d.Matrah, baslik.TOPLAM);
    EXPECT_EQ(d.Kdv, baslik.KDV_TUTAR);
    EXPECT_EQ(d.Otv, baslik.OTV);
    // Base, VAT and ÖTV from the breakdown must also give the payable total that was stored.
    EXPECT_EQ(d.Matrah + d.Kdv + d.Otv, baslik.TUTAR);
    EXPECT_EQ(d.DovizMatrah, baslik.DOVIZ_TOPLAM);
    EXPECT_EQ(d.DovizKdv, baslik.KDV_DOVIZ_TUTAR);
    EXPECT_EQ(d.DovizOtv, baslik.DOVIZ_OTV);
    EXPECT_EQ(d.DovizMatrah + d.DovizKdv + d.DovizOtv, baslik.DOVIZ_TUTAR);
    // Saving and reading back must not split a rate: 20, 10 and 1 stay three rows.
    EXPECT_EQ(Dokum(Ortak->Raporlar.memKDVToplam).size(), 3);
}

} // namespace
