// Unit prices of a stock card on a real embedded firm-year database: the card's prices, VAT taken
// out of VAT-inclusive prices, and the sales prices recomputed by their profit-ratio kind.
#include "modules/stock/Envanter.h"
#include "platform/firebird/Transaction.h"
#include "tests/core/schema/TohumTestVeritabani.h"

#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

namespace Envanter {
// The fields by name, in the record's order: a failing case shows every price.
const std::vector<std::pair<const char*, Currency TStokFiyatlari::*>>& Alanlar() {
    // The table is built on the first call and then shared. Each entry pairs a field's name with a
    // pointer to that member, so one loop can read or write a price through `f.*alan`. PrintTo
    // walks it to show a record and Fiyatlar searches it to fill one. A price missing here could
    // not be named in a case and would not appear in a failure message.
    static const std::vector<std::pair<const char*, Currency TStokFiyatlari::*>> a = {
        {"AlisFiyati", &TStokFiyatlari::AlisFiyati},
        {"PerakendeSatisFiyati", &TStokFiyatlari::PerakendeSatisFiyati},
        {"ToptanSatisFiyati", &TStokFiyatlari::ToptanSatisFiyati},
        {"OzelSatisFiyati1", &TStokFiyatlari::OzelSatisFiyati1},
        {"OzelSatisFiyati2", &TStokFiyatlari::OzelSatisFiyati2},
        {"OzelSatisFiyati3", &TStokFiyatlari::OzelSatisFiyati3},
        {"OzelSatisFiyati4", &TStokFiyatlari::OzelSatisFiyati4},
        {"OzelSatisFiyati5", &TStokFiyatlari::OzelSatisFiyati5},
        {"AlisFiyatiDoviz", &TStokFiyatlari::AlisFiyatiDoviz},
        {"PerakendeSatisFiyatiDoviz", &TStokFiyatlari::PerakendeSatisFiyatiDoviz},
        {"ToptanSatisFiyatiDoviz", &TStokFiyatlari::ToptanSatisFiyatiDoviz},
        {"OzelSatisFiyati1Doviz", &TStokFiyatlari::OzelSatisFiyati1Doviz},
        {"OzelSatisFiyati2Doviz", &TStokFiyatlari::OzelSatisFiyati2Doviz},
        {"OzelSatisFiyati3Doviz", &TStokFiyatlari::OzelSatisFiyati3Doviz},
        {"OzelSatisFiyati4Doviz", &TStokFiyatlari::OzelSatisFiyati4Doviz},
        {"OzelSatisFiyati5Doviz", &TStokFiyatlari::OzelSatisFiyati5Doviz},
    };
    return a;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TStokFiyatlari. Moved into the unnamed namespace below, it would no longer be picked up and a
// failed comparison would lose its named prices.
void PrintTo(const TStokFiyatlari& f, std::ostream* os) {
    // Four decimals are printed because the cases differ down to that place: 0.0005 would
    // otherwise look like 0.
    for (const auto& [ad, alan] : Alanlar())
        *os << "\n  " << ad << " = " << (f.*alan).toFixed(4, u'.').toStdString();
}
} // namespace Envanter

namespace {

using Envanter::TStok_Envanter;
using Envanter::TStokFiyatlari;

using TDegerler = std::vector<std::pair<const char*, const char*>>;

// A purchase or sales line of ISLEMLER; the amounts are SQL literals, none is Null.
struct TSatir {
    // Hazirla puts the quotes around the date, so it is plain ISO text here, unlike the amounts
    // below.
    const char* Tarih = "2026-01-01";
    // The purchase lines of the cases fill Giren and the one sales line fills Cikan; the side left
    // at 0 is what tells them apart.
    double Giren = 0, Cikan = 0;
    // Prices per unit, used by kind 1. A BirimFiyat of 0 makes a line unpriced, and kind 1 then
    // passes over it even when BirimFiyatDoviz is set.
    double BirimFiyat = 0, BirimFiyatDoviz = 0;
    // The amount of the whole line, not of one unit: 2 units at 10 give "20". Kind 2 averages from
    // these amounts and ignores the unit price. Two lines of "1" over 3 + 1 units give 2 / 4 =
    // 0.5, although their unit prices are 0.5 and 8.12345.
    const char* Borc = nullptr;
    // Extra cost of the line, added to Borc before the average is taken. Ten lines of 20 with one
    // extra of 10 make 210, over 20 units 10.5.
    const char* BorcIlave = nullptr;
    const char* DovizliBorc = nullptr;
    const char* DovizliBorcIlave = nullptr;
    // The cases expect codes 1, 13 and 55 to count as purchases just like the default 3, while a
    // line with 66 is passed over.
    int IslemKodu = 3;
    // Another code moves the line away from the card. Hazirla makes a card for "S1" only, so "S2"
    // and "YOK" lines have no STOK row.
    const char* StokKod = "S1";
};

// One row of the case table, filled by position. Kart and Beklenen have the same type, so
// exchanging these two members would still compile and would silently swap the input with the
// expected prices.
struct TDurum {
    const char* Ad;
    // Left empty, no STOK row is made at all. Text values carry their own SQL quotes, as in "'T'".
    TDegerler Kart; // STOK columns and SQL literals of the card "S1"
    // Inserted in this order, which matters when two lines share a date: the later entry then
    // counts as the last purchase.
    std::vector<TSatir> Satirlar;
    TDegerler Beklenen; // field and value; every other field is 0
    // The code that is asked for, not the code of the card, which stays "S1". It comes last so
    // that most cases can leave it out.
    const char* StokKodu = "S1";
};

// The database is created on the first call and kept for the rest of the run, since making one per
// case would be slow. The tests therefore share its rows, and each one that uses it starts with
// Hazirla to clear them.
fb::Database& Veritabani() {
    static std::unique_ptr<fb::Database> db = [] {
        auto d = TestSupport::createEmbeddedDatabase(QStringLiteral("stok_envanter"));
        // These are the two tables the price reading is given here. A query that needs a further
        // table has to have it added to this list.
        TohumTest::TablolariOlustur(*d, {QStringLiteral("STOK"), QStringLiteral("ISLEMLER")});
        return d;
    }();
    return *db;
}

// The text goes into the statement as it stands, without quoting or escaping: "20" becomes a
// number, "'T'" a string, and a null pointer the word NULL.
QString Literal(const char* v) {
    return v ? QString::fromUtf8(v) : QStringLiteral("NULL");
}

// Puts the database into the state of one case. The statements are first collected in the order
// deletes, card, lines, and then run in a single transaction. Nothing of the previous case
// remains, so cases can be added, removed or reordered freely.
void Hazirla(const TDurum& d) {
    QStringList komutlar{QStringLiteral("DELETE FROM STOK"), QStringLiteral("DELETE FROM ISLEMLER")};
    if (!d.Kart.empty()) {
        // The two lists grow in step, one value for each column. A Kart of {"KDV_DAHIL", "'T'"}
        // gives the columns STOK_KODU,STOK_ADI,KDV_DAHIL with the values 'S1','Çay 1 kg','T'.
        QStringList sutunlar{QStringLiteral("STOK_KODU"), QStringLiteral("STOK_ADI")};
        QStringList degerler{QStringLiteral("'S1'"), QStringLiteral("'Çay 1 kg'")};
        for (const auto& [sutun, deger] : d.Kart) {
            sutunlar << QString::fromLatin1(sutun);
            degerler << Literal(deger);
        }
        komutlar << QStringLiteral("INSERT INTO STOK (%1) VALUES (%2)")
                        .arg(sutunlar.join(u','), degerler.join(u','));
    }
    // Each arg call fills the lowest-numbered places still open, so the calls must keep the order
    // of the columns. Unit prices are written with twelve significant digits, so that 8.12345
    // reaches the database whole and the rounding under test happens in the price calculation.
    for (const TSatir& s : d.Satirlar)
        komutlar << QStringLiteral(
                        "INSERT INTO ISLEMLER (STOK_KOD, TARIH, ISLEM_KODU, TABLO_KODU, GIREN_MIKTAR, "
                        "CIKAN_MIKTAR, BIRIM_FIYAT, BIRIM_FIYAT_DOVIZ, BORC, BORC_ILAVE, "
                        "DOVIZLI_BORC, DOVIZLI_BORC_ILAVE) VALUES ('%1', '%2', %3, 3, %4, %5, %6, "
                        "%7, %8, %9, %10, %11)")
                        .arg(QString::fromUtf8(s.StokKod), QString::fromLatin1(s.Tarih))
                        .arg(s.IslemKodu)
                        .arg(s.Giren)
                        .arg(s.Cikan)
                        .arg(s.BirimFiyat, 0, 'g', 12)
                        .arg(s.BirimFiyatDoviz, 0, 'g', 12)
                        .arg(Literal(s.Borc), Literal(s.BorcIlave), Literal(s.DovizliBorc),
                             Literal(s.DovizliBorcIlave));
    fb::Transaction tr(&Veritabani());
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    for (const QString& k : komutlar)
        Veritabani().ExecuteImmediate(k, &tr);
    // The reader in the case test opens its own transaction and sees committed rows only. Without
    // this commit it would still find the previous state.
    tr.Commit();
}

// Turns the expected names and values into a full record. It starts from an empty one, so a price
// the case does not name is compared with 0 and an unexpected price fails the test.
TStokFiyatlari Fiyatlar(const TDegerler& Degerler) {
    TStokFiyatlari f;
    for (const auto& [ad, deger] : Degerler) {
        // Remembers whether the name matched a field. Without it a misspelled name would be
        // dropped and the case would quietly expect 0 there.
        bool bulundu = false;
        for (const auto& [alanAdi, alan] : Envanter::Alanlar())
            if (qstrcmp(alanAdi, ad) == 0) {
                // Parsing the decimal text avoids a detour through double, so a value such as
                // "9.0909" is compared to the exact fourth place.
                f.*alan = *Currency::tryParse(QString::fromLatin1(deger));
                bulundu = true;
            }
        // ADD_FAILURE can be used in a function that returns a value, where FAIL cannot. It lets
        // the comparison go on, so the other prices are still checked.
        if (!bulundu) ADD_FAILURE() << "no such price: " << ad;
    }
    return f;
}

// Prices of every slot, distinct so that a price read into the wrong field shows.
const TDegerler TumKartFiyatlari = {
    {"TL_ALIS_FIYATI", "12.3456"},         {"TL_PAR_SATIS_FIYATI", "19.99"},
    {"TL_TOPTAN_SATIS_FIYATI", "17.5"},    {"TL_OZEL_FIYAT_1", "16.01"},
    {"TL_OZEL_FIYAT_2", "16.02"},          {"TL_OZEL_FIYAT_3", "16.03"},
    {"TL_OZEL_FIYAT_4", "16.04"},          {"TL_OZEL_FIYAT_5", "16.05"},
    {"DOVIZ_ALIS_FIYATI", "1.2345"},       {"DOVIZ_PER_SATIS_FIYATI", "2.01"},
    {"DOVIZ_TOPTAN_SATIS_FIYATI", "1.75"}, {"DOVIZ_OZEL_FIYAT_1", "1.61"},
    {"DOVIZ_OZEL_FIYAT_2", "1.62"},        {"DOVIZ_OZEL_FIYAT_3", "1.63"},
    {"DOVIZ_OZEL_FIYAT_4", "1.64"},        {"DOVIZ_OZEL_FIYAT_5", "1.65"},
};

// The first list is taken by value, so the shared TumKartFiyatlari stays unchanged. Columns are
// appended without looking for duplicates; a column in both lists would appear twice in the
// INSERT, which the database refuses.
TDegerler Birlestir(TDegerler a, const TDegerler& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// VAT is taken out by division: 120 at 20 percent gives 120 / 1.2 = 100, and 10 at 10 percent
// gives 9.0909. The kind then decides the sales price. Kind 1 starts from the last purchase, kind
// 2 from the purchase average, kind 3 from the card's own price; kinds 0, 4 and -1 leave the
// card's price alone. Kinds 1 and 2 replace the card's price even without purchases, so 110 on the
// card becomes 0.
const std::vector<TDurum>& Durumlar() {
    // Worked values: kind 1 takes the line at 8 and 2, raised by 25 percent to 10 and 2.5, with no
    // VAT removed from the purchase price. Kind 3 turns 110 into 100 without VAT and, with 10
    // percent, back into 110; with a ratio of 0, 44 stays at 40. For the rounding, 0.0003 * 1.5 =
    // 0.00045 becomes 0.0005 and 8.12345 becomes 8.1235. In foreign currency, 1.5 * 1.2 = 1.8 and
    // 1.5 * 1.25 = 1.875.
    static const std::vector<TDurum> d = {
        {"card prices as they are: no VAT inside, kinds that ask for nothing",
         Birlestir(TumKartFiyatlari, {{"KDV_DAHIL", "'F'"},
                                      {"ALISKDVORAN", "20"},
                                      {"SATISKDVORAN", "10"},
                                      {"PAR_SATIS_KAR_ORAN", "25"},
                                      {"PAR_SATIS_KAR_ORAN_TIPI", "0"},
                                      {"TOPTAN_SATIS_KAR_ORAN", "25"},
                                      {"TOPTAN_SATIS_KAR_ORAN_TIP", "4"},
                                      {"OZEL_FIYAT_1_ORAN", "25"},
                                      {"OZEL_FIYAT_1_ORAN_TIP", "-1"}}),
         {{.Giren = 1, .BirimFiyat = 8, .Borc = "8"}},
         {{"AlisFiyati", "12.3456"},
          {"PerakendeSatisFiyati", "19.99"},
          {"ToptanSatisFiyati", "17.5"},
          {"OzelSatisFiyati1", "16.01"},
          {"OzelSatisFiyati2", "16.02"},
          {"OzelSatisFiyati3", "16.03"},
          {"OzelSatisFiyati4", "16.04"},
          {"OzelSatisFiyati5", "16.05"},
          {"AlisFiyatiDoviz", "1.2345"},
          {"PerakendeSatisFiyatiDoviz", "2.01"},
          {"ToptanSatisFiyatiDoviz", "1.75"},
          {"OzelSatisFiyati1Doviz", "1.61"},
          {"OzelSatisFiyati2Doviz", "1.62"},
          {"OzelSatisFiyati3Doviz", "1.63"},
          {"OzelSatisFiyati4Doviz", "1.64"},
          {"OzelSatisFiyati5Doviz", "1.65"}}},

        {"VAT-inclusive card: purchase prices without purchase VAT, sales prices without sales VAT",
         {{"KDV_DAHIL", "'T'"},
          {"ALISKDVORAN", "20"},
          {"SATISKDVORAN", "10"},
          {"TL_ALIS_FIYATI", "120"},
          {"TL_PAR_SATIS_FIYATI", "110"},
          {"TL_TOPTAN_SATIS_FIYATI", "55"},
          {"TL_OZEL_FIYAT_1", "11"},
          {"TL_OZEL_FIYAT_2", "10"},
          {"TL_OZEL_FIYAT_5", "22"},
          {"DOVIZ_ALIS_FIYATI", "12"},
          {"DOVIZ_PER_SATIS_FIYATI", "2.2"},
          {"DOVIZ_TOPTAN_SATIS_FIYATI", "1.1"},
          {"DOVIZ_OZEL_FIYAT_5", "33"}},
         {},
         {{"AlisFiyati", "100"},
          {"PerakendeSatisFiyati", "100"},
          {"ToptanSatisFiyati", "50"},
          {"OzelSatisFiyati1", "10"},
          {"OzelSatisFiyati2", "9.0909"},
          {"OzelSatisFiyati5", "20"},
          {"AlisFiyatiDoviz", "10"},
          {"PerakendeSatisFiyatiDoviz", "2"},
          {"ToptanSatisFiyatiDoviz", "1"},
          {"OzelSatisFiyati5Doviz", "30"}}},

        {"a VAT rate of -100 divides by 1",
         {{"KDV_DAHIL", "'E'"},
          {"ALISKDVORAN", "-100"},
          {"SATISKDVORAN", "-100"},
          {"TL_ALIS_FIYATI", "120"},
          {"TL_PAR_SATIS_FIYATI", "110"}},
         {},
         {{"AlisFiyati", "120"}, {"PerakendeSatisFiyati", "110"}}},

        {"kind 1: the last purchase line's unit prices; sales, unpriced and older lines do not count",
         {{"KDV_DAHIL", "'T'"},
          {"ALISKDVORAN", "20"},
          {"SATISKDVORAN", "10"},
          {"TL_ALIS_FIYATI", "120"},
          {"TL_PAR_SATIS_FIYATI", "999"},
          {"DOVIZ_PER_SATIS_FIYATI", "99"},
          {"PAR_SATIS_KAR_ORAN", "25"},
          {"PAR_SATIS_KAR_ORAN_TIPI", "1"}},
         {{.Tarih = "2026-02-01", .Giren = 3, .BirimFiyat = 5, .BirimFiyatDoviz = 1, .Borc = "15"},
          // Two lines on the newest date: the one entered last is the last purchase.
          {.Tarih = "2026-03-01", .Giren = 1, .BirimFiyat = 7, .BirimFiyatDoviz = 1.5, .Borc = "7"},
          {.Tarih = "2026-03-01", .Giren = 2, .BirimFiyat = 8, .BirimFiyatDoviz = 2, .Borc = "16"},
          {.Tarih = "2026-03-05", .Cikan = 4, .BirimFiyat = 50, .BirimFiyatDoviz = 9},
          {.Tarih = "2026-03-06", .Giren = 4, .BirimFiyat = 0, .BirimFiyatDoviz = 9},
          {.Tarih = "2026-03-07", .Giren = 1, .BirimFiyat = 40, .BirimFiyatDoviz = 9, .StokKod = "S2"}},
         {{"AlisFiyati", "100"}, {"PerakendeSatisFiyati", "10"}, {"PerakendeSatisFiyatiDoviz", "2.5"}}},

        {"kind 2: the average of the ten newest purchase lines of any kind, extra costs included",
         {{"TL_TOPTAN_SATIS_FIYATI", "999"},
          {"TOPTAN_SATIS_KAR_ORAN", "10"},
          {"TOPTAN_SATIS_KAR_ORAN_TIP", "2"}},
         {// The two oldest lines would raise the average far above 10.5.
          {.Tarih = "2025-12-30", .Giren = 1, .BirimFiyat = 1000, .Borc = "1000", .DovizliBorc = "100"},
          {.Tarih = "2025-12-31", .Giren = 1, .BirimFiyat = 1000, .Borc = "1000", .DovizliBorc = "100"},
          {.Tarih = "2026-01-01",
           .Giren = 2,
           .BirimFiyat = 10,
           .Borc = "20",
           .DovizliBorc = "4",
           .IslemKodu = 1},
          {.Tarih = "2026-01-02",
           .Giren = 2,
           .BirimFiyat = 10,
           .Borc = "20",
           .DovizliBorc = "4",
           .IslemKodu = 13},
          {.Tarih = "2026-01-03",
           .Giren = 2,
           .BirimFiyat = 10,
           .Borc = "20",
           .DovizliBorc = "4",
           .IslemKodu = 55},
          {.Tarih = "2026-01-04", .Giren = 2, .BirimFiyat = 10, .Borc = "20", .DovizliBorc = "4"},
          {.Tarih = "2026-01-05", .Giren = 2, .BirimFiyat = 10, .Borc = "20", .DovizliBorc = "4"},
          {.Tarih = "2026-01-06", .Giren = 2, .BirimFiyat = 10, .Borc = "20", .DovizliBorc = "4"},
          {.Tarih = "2026-01-07", .Giren = 2, .BirimFiyat = 10, .Borc = "20", .DovizliBorc = "4"},
          {.Tarih = "2026-01-08", .Giren = 2, .BirimFiyat = 10, .Borc = "20", .DovizliBorc = "4"},
          {.Tarih = "2026-01-09", .Giren = 2, .BirimFiyat = 10, .Borc = "20", .DovizliBorc = "4"},
          {.Tarih = "2026-01-10",
           .Giren = 2,
           .BirimFiyat = 10,
           .Borc = "20",
           .BorcIlave = "10",
           .DovizliBorc = "3",
           .DovizliBorcIlave = "1"}},
         // 210 / 20 = 10.5 and 40 / 20 = 2, each raised by ten percent.
         {{"ToptanSatisFiyati", "11.55"}, {"ToptanSatisFiyatiDoviz", "2.2"}}},

        {"the purchase lines of deleted documents are not purchases",
         {{"PAR_SATIS_KAR_ORAN", "25"}, {"PAR_SATIS_KAR_ORAN_TIPI", "1"}},
         {{.Tarih = "2026-01-01", .Giren = 1, .BirimFiyat = 8, .Borc = "8"},
          {.Tarih = "2026-01-02", .Giren = 1, .BirimFiyat = 100, .Borc = "100", .IslemKodu = 66}},
         {{"PerakendeSatisFiyati", "10"}}},

        {"kind 3: the card's own price without VAT raised by the ratio",
         {{"KDV_DAHIL", "'T'"},
          {"SATISKDVORAN", "10"},
          {"TL_OZEL_FIYAT_1", "110"},
          {"DOVIZ_OZEL_FIYAT_1", "22"},
          {"OZEL_FIYAT_1_ORAN", "10"},
          {"OZEL_FIYAT_1_ORAN_TIP", "3"},
          {"TL_OZEL_FIYAT_4", "44"},
          {"OZEL_FIYAT_4_ORAN", "0"},
          {"OZEL_FIYAT_4_ORAN_TIP", "3"}},
         {{.Giren = 1, .BirimFiyat = 8, .Borc = "8"}},
         {{"OzelSatisFiyati1", "110"}, {"OzelSatisFiyati1Doviz", "22"}, {"OzelSatisFiyati4", "40"}}},

        {"products and quotients to four places, halves up",
         {{"TL_OZEL_FIYAT_2", "0.0003"},
          {"OZEL_FIYAT_2_ORAN", "50"},
          {"OZEL_FIYAT_2_ORAN_TIP", "3"},
          {"TL_OZEL_FIYAT_3", "999"},
          {"OZEL_FIYAT_3_ORAN", "0"},
          {"OZEL_FIYAT_3_ORAN_TIP", "2"},
          {"TL_PAR_SATIS_FIYATI", "999"},
          {"PAR_SATIS_KAR_ORAN", "0"},
          {"PAR_SATIS_KAR_ORAN_TIPI", "1"}},
         {{.Tarih = "2026-01-01", .Giren = 3, .BirimFiyat = 0.5, .Borc = "1"},
          {.Tarih = "2026-01-02", .Giren = 1, .BirimFiyat = 8.12345, .Borc = "1"}},
         {{"OzelSatisFiyati2", "0.0005"}, {"OzelSatisFiyati3", "0.5"}, {"PerakendeSatisFiyati", "8.1235"}}},

        {"kinds 1 and 2 without purchase lines give 0",
         {{"TL_ALIS_FIYATI", "120"},
          {"DOVIZ_ALIS_FIYATI", "12"},
          {"TL_PAR_SATIS_FIYATI", "110"},
          {"DOVIZ_PER_SATIS_FIYATI", "11"},
          {"PAR_SATIS_KAR_ORAN", "25"},
          {"PAR_SATIS_KAR_ORAN_TIPI", "1"},
          {"TL_TOPTAN_SATIS_FIYATI", "100"},
          {"DOVIZ_TOPTAN_SATIS_FIYATI", "10"},
          {"TOPTAN_SATIS_KAR_ORAN", "25"},
          {"TOPTAN_SATIS_KAR_ORAN_TIP", "2"}},
         {{.Giren = 1, .BirimFiyat = 8, .Borc = "8", .StokKod = "S2"}},
         {{"AlisFiyati", "120"}, {"AlisFiyatiDoviz", "12"}}},

        {"foreign-currency stock: currency prices from the card and from the purchases' currency columns",
         {{"DOVIZ_CINSI", "1"},
          {"DOVIZ_ALIS_FIYATI", "2.5"},
          {"DOVIZ_OZEL_FIYAT_3", "3.25"},
          {"PAR_SATIS_KAR_ORAN", "20"},
          {"PAR_SATIS_KAR_ORAN_TIPI", "1"},
          {"TOPTAN_SATIS_KAR_ORAN", "25"},
          {"TOPTAN_SATIS_KAR_ORAN_TIP", "2"}},
         {{.Tarih = "2026-01-01",
           .Giren = 4,
           .BirimFiyat = 40,
           .BirimFiyatDoviz = 1.25,
           .Borc = "160",
           .DovizliBorc = "5"},
          {.Tarih = "2026-01-02",
           .Giren = 6,
           .BirimFiyat = 50,
           .BirimFiyatDoviz = 1.5,
           .Borc = "300",
           .BorcIlave = "20",
           .DovizliBorc = "9",
           .DovizliBorcIlave = "1"}},
         // Last 50 / 1.5; average 480 / 10 = 48 and 15 / 10 = 1.5.
         {{"AlisFiyatiDoviz", "2.5"},
          {"OzelSatisFiyati3Doviz", "3.25"},
          {"PerakendeSatisFiyati", "60"},
          {"PerakendeSatisFiyatiDoviz", "1.8"},
          {"ToptanSatisFiyati", "60"},
          {"ToptanSatisFiyatiDoviz", "1.875"}}},

        {"an unknown stock code gives 0 everywhere, even with lines under that code",
         Birlestir(TumKartFiyatlari, {{"PAR_SATIS_KAR_ORAN", "25"}, {"PAR_SATIS_KAR_ORAN_TIPI", "1"}}),
         {{.Giren = 1, .BirimFiyat = 8, .BirimFiyatDoviz = 1, .Borc = "8", .StokKod = "YOK"}},
         {},
         "YOK"},
    };
    return d;
}

TEST(BirimFiyatlari, KartFiyatlariVeKarOranlari) {
    // One reader serves the whole table while the rows under the same code change between cases. A
    // reader that kept the first card or its purchases in memory would fail from the second case
    // on.
    TStok_Envanter envanter(Veritabani());
    for (const TDurum& d : Durumlar()) {
        // The cases share one comparison line, so the name in the trace is what tells which of
        // them failed.
        SCOPED_TRACE(d.Ad);
        Hazirla(d);
        // Whole records are compared, so a price that lands in the wrong field fails twice: once
        // where it is missing and once where 0 was expected. EXPECT lets the remaining cases run
        // after a failure.
        EXPECT_EQ(envanter.BirimFiyatlariBul(QString::fromUtf8(d.StokKodu)), Fiyatlar(d.Beklenen));
    }
}

// In the caller's transaction a card not yet committed is read, and the transaction stays the
// caller's; the reader's own transaction sees only committed rows.
TEST(BirimFiyatlari, CagiraninTransactionindaOkur) {
    // With an empty card and no lines only the two deletes run, so "S9" below is the single card
    // and has no purchases.
    Hazirla({"", {}, {}, {}});
    fb::Transaction tr(&Veritabani());
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    // Kind 3 needs no purchase line, so the card alone decides the price: 100 raised by 5 percent
    // is 105.
    Veritabani().ExecuteImmediate(
        QStringLiteral("INSERT INTO STOK (STOK_KODU, TL_ALIS_FIYATI, TL_OZEL_FIYAT_1, OZEL_FIYAT_1_ORAN, "
                       "OZEL_FIYAT_1_ORAN_TIP) VALUES ('S9', 40, 100, 5, 3)"),
        &tr);
    TStokFiyatlari beklenen;
    beklenen.AlisFiyati = 40;
    beklenen.OzelSatisFiyati1 = 105;
    EXPECT_EQ(TStok_Envanter(Veritabani(), &tr).BirimFiyatlariBul(QStringLiteral("S9")), beklenen);
    // Had the reader committed or rolled back the transaction it was given, the caller's unsaved
    // work would be settled behind its back.
    EXPECT_TRUE(tr.InTransaction());
    // This must come before the rollback. Afterwards the card would be gone for everybody, and the
    // zeros would no longer show that uncommitted rows are hidden.
    EXPECT_EQ(TStok_Envanter(Veritabani()).BirimFiyatlariBul(QStringLiteral("S9")), TStokFiyatlari());
    tr.Rollback();
}

// A failed query has to reach the caller as an exception. Returned as zeros, it would look the
// same as an unknown stock code.
TEST(BirimFiyatlari, VeritabaniHatasiCagiranaGider) {
    // A separate database without tables makes the query fail. Removing the tables from the shared
    // one would break the other tests, depending on the order they run in.
    auto bos = TestSupport::createEmbeddedDatabase(QStringLiteral("stok_envanter_bos"));
    TStok_Envanter envanter(*bos);
    EXPECT_THROW(envanter.BirimFiyatlariBul(QStringLiteral("S1")), std::exception);
    bos->DropDatabase();
}

} // namespace
