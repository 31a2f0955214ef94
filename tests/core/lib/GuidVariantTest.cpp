// The GUID kind of Variant: clear test, casts both ways, copies and comparison.
#include "DonusumTestYardimci.h"

#include "core/lib/MurvaCevirmeler.h"
#include "platform/types/Exception.h"

#include <gtest/gtest.h>

using namespace MurvaCevirmeler;

namespace {
// The text is in the exact form that CastTo writes, with braces and upper-case digits, so one
// constant serves both as parse input and as expected output.
const QString kMetin = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
}

TEST(GuidVariant, BosGuidTemizdir) {
    Variant v;
    // An all-zero GUID is still of the GUID kind but counts as clear, so the kind test and the
    // clear test answer different questions.
    TGuidVariantType::Cast(v, Variant("{00000000-0000-0000-0000-000000000000}"));
    EXPECT_TRUE(VarGuidMi(v));
    EXPECT_EQ(v.type(), GuidVariantTipi());
    EXPECT_EQ(GuidVariantTipi(), varGuid);
    EXPECT_TRUE(TGuidVariantType::IsClear(v));
    Variant dolu;
    GuidVariant(QUuid::fromString(kMetin), dolu);
    EXPECT_FALSE(TGuidVariantType::IsClear(dolu));
    // A Variant that was never given a value counts as clear too; IsClear does not throw for it.
    EXPECT_TRUE(TGuidVariantType::IsClear(Variant()));
}

TEST(GuidVariant, MetneVeGeriCevirme) {
    Variant g;
    // Lower-case input must parse, while the loop below expects upper-case text back, so the case
    // of the source is not kept.
    TGuidVariantType::Cast(g, Variant(kMetin.toLower()));
    for (VarType tip : {varOleStr, varString, varUString}) {
        Variant metin;
        TGuidVariantType::CastTo(metin, g, tip);
        EXPECT_EQ(metin.type(), tip);
        EXPECT_EQ(metin.toString(), kMetin); // braces, upper-case hexadecimal
        Variant geri;
        TGuidVariantType::Cast(geri, metin);
        EXPECT_TRUE(TGuidVariantType::CompareOp(g, geri, TGuidVariantType::opCmpEQ));
        EXPECT_EQ(VarGuid(geri), VarGuid(g));
    }
    Variant sayi;
    // The first call fails on its target, since a GUID has no integer form. The second fails on
    // its source: 5 is no GUID, so even a text target is refused.
    EXPECT_THROW(TGuidVariantType::CastTo(sayi, g, varInteger), EVariantError);
    EXPECT_THROW(TGuidVariantType::CastTo(sayi, Variant(5), varUString), EVariantError);
}

TEST(GuidVariant, BozukMetinCevrilmez) {
    Variant v;
    // Each text has one fault: empty, no GUID at all, braces missing, G as the last digit, an
    // underscore for the first dash, and a blank after the closing brace. The last one shows that
    // input is not trimmed.
    for (const char* metin :
         {"", "abc", "6F9619FF-8B86-D011-B42D-00C04FC964FF", "{6F9619FF-8B86-D011-B42D-00C04FC964FG}",
          "{6F9619FF_8B86-D011-B42D-00C04FC964FF}", "{6F9619FF-8B86-D011-B42D-00C04FC964FF} "})
        EXPECT_THROW(TGuidVariantType::Cast(v, Variant(metin)), EConvertError) << metin;
    EXPECT_THROW(TGuidVariantType::Cast(v, Variant(42)), EConvertError);
    EXPECT_THROW(TGuidVariantType::Cast(v, Variant::null()), Exception);
}

TEST(GuidVariant, KopyaAyriBloktur) {
    Variant a;
    GuidVariant(QUuid::fromString(kMetin), a);
    Variant b;
    TGuidVariantType::Copy(b, a);
    // Clearing the copy must leave the source intact; a block shared by both would be lost for a
    // as well.
    TGuidVariantType::Clear(b);
    EXPECT_TRUE(b.isEmpty());
    EXPECT_TRUE(VarGuidMi(a));
    EXPECT_EQ(VarGuid(a), QUuid::fromString(kMetin));
    // Asking a Variant of another kind for its GUID gives the null QUuid, not an exception.
    EXPECT_EQ(VarGuid(Variant(5)), QUuid());
}

TEST(GuidVariant, YalnizEsitlikKarsilastirilir) {
    Variant a, b, c;
    GuidVariant(QUuid::fromString(kMetin), a);
    GuidVariant(QUuid::fromString(kMetin), b);
    GuidVariant(QUuid::createUuid(), c);
    EXPECT_TRUE(TGuidVariantType::CompareOp(a, b, TGuidVariantType::opCmpEQ));
    EXPECT_FALSE(TGuidVariantType::CompareOp(a, b, TGuidVariantType::opCmpNE));
    EXPECT_TRUE(TGuidVariantType::CompareOp(a, c, TGuidVariantType::opCmpNE));
    EXPECT_TRUE(a == b);
    EXPECT_THROW(TGuidVariantType::CompareOp(a, b, TGuidVariantType::opCmpLT), EVariantError);
    // The right side holds the same GUID as text, yet it is refused: CompareOp does not convert
    // its operands.
    EXPECT_THROW(TGuidVariantType::CompareOp(a, Variant(kMetin), TGuidVariantType::opCmpEQ), EVariantError);
    // compare has to report an order, which GUIDs do not have here, so it throws although == on
    // the same pair works.
    EXPECT_THROW((void)a.compare(b), EVariantError);
}
