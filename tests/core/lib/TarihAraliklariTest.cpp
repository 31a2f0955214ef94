// The named periods of the date ranges: each item's dates for a working year, the separators, and
// the range check with its message.
#include "core/lib/TarihAraliklari.h"
#include "core/lib/KitaplikEkranArayuzu.h"

#include <gtest/gtest.h>

using namespace TarihAraliklari;
using DateTimeUtils::EncodeDate;

namespace {

// Shows an empty date as "-", so the table can state "no date" as plain text.
QString Metin(TDateTime t) {
    return t.isEmpty() ? QStringLiteral("-") : t.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
}

TEST(TarihAraliklariTest, KalemlerinTarihleri) {
    ASSERT_EQ(TarihAraligiListesi().size(), 22);
    EXPECT_EQ(TarihAraligiListesi()[19], QStringLiteral("Bu Yıl ve Sonraki Yıl"));
    // The index returned is 19, the two-year item checked just above, and not 21, the item that
    // yields today's date alone.
    EXPECT_EQ(TarihAraligiBugun(), 19);
    // A 2023 firm-year opened on 10.05.2024.
    const TDateTime bugun = EncodeDate(2024, 5, 10);
    // One row per item. The month items follow index = month + 3: 5 is February, ending on the
    // 29th in 2024 and the 28th in 2023. Item 0 runs from 1 January of the working year to today,
    // even when today lies in a later year.
    struct Durum {
        int Yil, Index;
        const char* Ilk;
        const char* Son;
    };
    const Durum durumlar[] = {
        {2023, 0, "01.01.2023", "10.05.2024"},
        {2023, 1, "01.01.2023", "31.12.2023"},
        {2023, 2, "-", "-"},
        {2024, 5, "01.02.2024", "29.02.2024"},
        {2023, 5, "01.02.2023", "28.02.2023"},
        {2023, 4, "01.01.2023", "31.01.2023"},
        {2023, 7, "01.04.2023", "30.04.2023"},
        {2023, 15, "01.12.2023", "31.12.2023"},
        {2023, 17, "01.01.2022", "31.12.2022"},
        {2023, 18, "01.01.2024", "31.12.2024"},
        {2023, 19, "01.01.2023", "31.12.2024"},
        {2023, 20, "01.01.2022", "31.12.2023"},
        {2023, 21, "10.05.2024", "10.05.2024"},
    };
    for (const Durum& d : durumlar) {
        // Both start non-empty, so item 2 passes only if the function itself clears them.
        TDateTime ilk = 1, son = 1;
        ASSERT_TRUE(TarihAraligiHesapla(d.Index, d.Yil, bugun, ilk, son)) << d.Index;
        EXPECT_EQ(Metin(ilk), QString::fromLatin1(d.Ilk)) << d.Index;
        EXPECT_EQ(Metin(son), QString::fromLatin1(d.Son)) << d.Index;
    }
    // 3 and 16 are separators, the others lie outside 0 to 21. A refusal must leave the caller's
    // dates untouched, hence the distinct values 5 and 6.
    for (int i : {-1, 3, 16, 22, 40}) {
        TDateTime ilk = 5, son = 6;
        EXPECT_FALSE(TarihAraligiHesapla(i, 2023, bugun, ilk, son)) << i;
        EXPECT_EQ(double(ilk), 5.0);
        EXPECT_EQ(double(son), 6.0);
    }
}

// Replaces the message window: stores "title|icon number|text" and answers dgTamam at once, so the
// test never waits for a user.
struct TKayit final : Kitaplik::TEkranArayuzu {
    QStringList Mesajlar;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi r,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        Mesajlar << b + u'|' + QString::number(int(r)) + u'|' + m.toString();
        return Kitaplik::dgTamam;
    }
};

TEST(TarihAraliklariTest, AralikKontrolu) {
    TKayit k;
    Kitaplik::EkranArayuzunuAyarla(&k);
    const TDateTime a = EncodeDate(2024, 1, 1), b = EncodeDate(2024, 2, 1);
    // Equal ends, two empty ends and an open end all pass without a message; the one counted later
    // therefore belongs to the reversed range.
    EXPECT_TRUE(TarihAraligiKontrol(a, b));
    EXPECT_TRUE(TarihAraligiKontrol(a, a));
    EXPECT_TRUE(TarihAraligiKontrol(TDateTime(), TDateTime()));
    EXPECT_TRUE(TarihAraligiKontrol(b, TDateTime()));
    EXPECT_TRUE(k.Mesajlar.isEmpty());
    EXPECT_FALSE(TarihAraligiKontrol(b, a));
    // The registered object is a local, so it is detached before the ASSERT can leave the test and
    // destroy it.
    Kitaplik::EkranArayuzunuAyarla(nullptr);
    ASSERT_EQ(k.Mesajlar.size(), 1);
    EXPECT_TRUE(
        k.Mesajlar[0].startsWith(QStringLiteral("TARİH ARALIĞI|0|Girilen Tarih kriterlerinde hata var.")));
}

} // namespace
