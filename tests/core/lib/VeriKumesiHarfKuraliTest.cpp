// Case-insensitive searches of the data sets under the Turkish rule that the program installs.
#include "DonusumTestYardimci.h"

#include "core/lib/Donusumler.h"
#include "platform/data/MemData.h"

#include <gtest/gtest.h>

using namespace Donusumler;

namespace {

TEST(VeriKumesiHarfKurali, HarfDuyarsizBicim) {
    const struct {
        const char* metin;
        const char* bicim;
    } durumlar[] = {
        {"IRMAK ırmak", "ırmak ırmak"}, {"İSTANBUL istanbul", "istanbul istanbul"},
        {"ISTANBUL", "ıstanbul"},       {"ÇĞÖŞÜ çğöşü", "çğöşü çğöşü"},
        {"HÂKİM Ä É", "hâkim ä é"},     {"", ""},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(HarfDuyarsizBicimTR(u8(d.metin)), u8(d.bicim)) << d.metin;
}

TEST(VeriKumesiHarfKurali, LocateVeFiltreTurkceKuralla) {
    TMemData m;
    m.FieldDefs().Add(QStringLiteral("KOD"), ftInteger);
    m.FieldDefs().Add(QStringLiteral("AD"), ftString, 30);
    m.Open();
    const char* const adlar[] = {"IRMAK", "ISTANBUL", "İSTANBUL", "İZMİR", "Iğdır"};
    for (int i = 0; i < 5; ++i)
        m.AppendRecord({i + 1, u8(adlar[i])});
    // Returns the KOD of the record found, or 0 for none; the records are numbered from 1, so 0
    // cannot be mistaken for a hit.
    const auto bul = [&m](const char* aranan, TLocateOptions secenek = {loCaseInsensitive}) {
        return m.Locate(QStringLiteral("AD"), Variant(u8(aranan)), secenek)
                   ? m.FieldByName("KOD")->AsInteger()
                   : 0;
    };
    EXPECT_EQ(bul("ırmak"), 1);
    EXPECT_EQ(bul("istanbul"), 3); // not ISTANBUL, which comes first
    EXPECT_EQ(bul("ıstanbul"), 2);
    EXPECT_EQ(bul("irmak"), 0);
    EXPECT_EQ(bul("izm", {loCaseInsensitive, loPartialKey}), 4);
    EXPECT_EQ(bul("ığ", {loCaseInsensitive, loPartialKey}), 5);
    // Without options the comparison is exact, so the small letters find nothing.
    EXPECT_EQ(bul("istanbul", {}), 0);

    // Collects the KOD values that pass the filter, in record order, then switches filtering off
    // so the next call starts from the full set.
    const auto suz = [&m](const char* filtre) {
        m.SetFilterOptions({foCaseInsensitive});
        m.SetFilter(u8(filtre));
        m.SetFiltered(true);
        QList<int> kodlar;
        for (m.First(); !m.Eof(); m.Next())
            kodlar << m.FieldByName("KOD")->AsInteger();
        m.SetFiltered(false);
        return kodlar;
    };
    EXPECT_EQ(suz("AD = 'istanbul'"), QList<int>({3}));
    // The closing * matches any ending: IRMAK, ISTANBUL and Iğdır begin with a dotless ı, the İ
    // names do not.
    EXPECT_EQ(suz("AD = 'ı*'"), QList<int>({1, 2, 5}));
    EXPECT_EQ(suz("AD LIKE '%zmir'"), QList<int>({4}));
    // IRMAK and Iğdır contain "ır", not "ir", which leaves İZMİR alone.
    EXPECT_EQ(suz("AD LIKE '%ir%'"), QList<int>({4}));
}

} // namespace
