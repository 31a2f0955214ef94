/*
 * Checks the lookup from unit names to unit codes and the filling of the shared prefix table with
 * the UBL namespaces.
 */
#include "einvoice/ubl/UBLYardimcilari.h"

#include "einvoice/ubl/UBLOnekKancasi.h"

#include <gtest/gtest.h>

using namespace UBLYardimcilari;

TEST(UBLYardimcilari, BirimKoduBul) {
    // The whole name must match, ignoring case by Turkish rules: kg in any case gives KGM, but a
    // space before or after it is not trimmed and leads to NIU, the code for unknown and empty
    // names.
    const struct {
        const char* ad;
        const char* kod;
    } durumlar[] = {
        {"ADET", "NIU"},         {"adet", "NIU"},       {"Adet", "NIU"},
        {"Adet (Unit)", "C62"},  {"KG", "KGM"},         {"Kilogram", "KGM"},
        {"Kg", "KGM"},           {"Kg.M2", "B32"},      {"İNH", "INH"},
        {"İnh", "INH"},          {"INH", "NIU"}, // dotless capital I lower-cases to "ınh"
        {"Ton", "26"},           {"Net Ton", "NT"},     {"Dakika", "D61"},
        {"KWS", "KWH"},          {"KW", "KWT"},         {"ÇİFT", "PR"},
        {"çft", "PR"},           {"Koli", "BX"},        {"1000 lt", "D40"},
        {"Bin Metre Küp", "R9"}, {"Gün", "DAY"},        {"GÜN", "DAY"},
        {"Sandık", "Z2"},        {"KASA/SANDIK", "Z2"}, {"F. İzotop Gramı", "GFI"},
        {"kutucuk", "NIU"},      {"", "NIU"},           {" kg", "NIU"},
        {"kg ", "NIU"},
    };
    // The names hold Turkish letters in UTF-8 and must be decoded as such; the codes are plain
    // ASCII.
    for (const auto& d : durumlar)
        EXPECT_EQ(BirimKoduBul(QString::fromUtf8(d.ad)), QString::fromLatin1(d.kod)) << d.ad;
}

TEST(UBLYardimcilari, IsimAlanlariFillTheRegistryInOrder) {
    UBLIsimAlanlariniEkle();
    EXPECT_TRUE(UBLOnekKancasi::KancaKurulu());
    const auto& onekler = UBLOnekKancasi::Onekler();
    // A fatal check, because the index access below needs the entries to exist. The order matters
    // as well: cac is first, ns8 last.
    ASSERT_EQ(onekler.size(), 11u);
    EXPECT_EQ(onekler.front().first, QStringLiteral("cac"));
    EXPECT_EQ(onekler[3].second,
              QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"));
    EXPECT_EQ(onekler.back().first, QStringLiteral("ns8"));
    UBLIsimAlanlariniEkle(); // a second set-up starts afresh
    EXPECT_EQ(UBLOnekKancasi::Onekler().size(), 11u);
    UBLIsimAlanlariniKaldir();
    EXPECT_FALSE(UBLOnekKancasi::KancaKurulu());
    EXPECT_TRUE(UBLOnekKancasi::Onekler().empty());
}
