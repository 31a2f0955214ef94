// The rules of the firm's captions and optional items, item name by item name.
#include "core/lib/OzelKodBasliklari.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace OzelKodBasliklari;

namespace {

struct TDurum {
    const char* Oge;
    // The settings rows the rule may read. A name not listed here reads as an empty text.
    QMap<QString, QString> Ayarlar;
    // No value means the rule leaves the caption alone, which differs from setting an empty one.
    std::optional<QString> Baslik;
    // Three states: shown, hidden, or not decided by the rule.
    std::optional<bool> Gorunur;
};

// Defaults differ by item: with no row the reminder item is shown and goes away on "Hayır", while
// the tracking number needs exactly "Evet". A group needs only one of its members: OZEL_KOD3 alone
// shows LOZELKODLARGRUP. Captions of the special dates and amounts under LCARI and LUYE get " :"
// added.
TEST(OzelKodBasliklariTest, OgeKurallari) {
    const QMap<QString, QString> proje{{QStringLiteral("OZEL_KOD3"), QStringLiteral("Proje")}};
    const TDurum durumlar[] = {
        {"LOZELKOD3", proje, QStringLiteral("Proje"), true},
        {"LOZELKOD4", proje, std::nullopt, false},
        {"LOZELKODLARGRUP", proje, std::nullopt, true},
        {"LOZELKODLARGRUP", {}, std::nullopt, false},
        {"LOZELKOD2GRUP", {}, std::nullopt, false},
        {"lozelkod3", proje, QStringLiteral("Proje"), true},
        {"LOZELKOD7",
         {{QStringLiteral("OZEL_KOD7"), QStringLiteral("Bölge")}},
         QStringLiteral("Bölge"),
         std::nullopt},
        {"LGOZELKOD7", {}, std::nullopt, false},
        {"LCARIOZELTARIH1",
         {{QStringLiteral("CARI_OZEL_TARIH1"), QStringLiteral("Doğum Günü")}},
         QStringLiteral("Doğum Günü :"),
         std::nullopt},
        {"LUYEOZELTUTAR3",
         {{QStringLiteral("UYE_OZEL_TUTAR3"), QStringLiteral("Aidat")}},
         QStringLiteral("Aidat :"),
         std::nullopt},
        {"LCARIOZELKOD1", {}, std::nullopt, std::nullopt},
        {"DXGHATIRLATMA", {}, std::nullopt, true},
        {"DXGHATIRLATMA", {{QStringLiteral("HATIRLATMA"), QStringLiteral("Hayır")}}, std::nullopt, false},
        {"LTAKIPNO", {{QStringLiteral("TAKIP_NO"), QStringLiteral("evet")}}, std::nullopt, false},
        {"LTAKIPNO",
         {{QStringLiteral("TAKIP_NO"), QStringLiteral("Evet")},
          {QStringLiteral("TAKIPKODUACIKLAMA"), QStringLiteral("Sipariş")}},
         QStringLiteral("Sipariş"),
         true},
        {"LITHALATIHRACATGRUP",
         {{QStringLiteral("ITHALATDOSYA"), QStringLiteral("Evet")}},
         std::nullopt,
         true},
        {"LIHRACATDOSYA", {{QStringLiteral("ITHALATDOSYA"), QStringLiteral("Evet")}}, std::nullopt, false},
        {"DXGRAPORDOVIZ2", {}, std::nullopt, true},
        {"DXGOZELTUTAR2",
         {{QStringLiteral("OZELTUTAR2ACIKLAMA"), QStringLiteral("Navlun")}},
         QStringLiteral("Navlun"),
         true},
        {"LDEPO", {{QStringLiteral("DEPO"), QStringLiteral("Evet")}}, std::nullopt, true},
    };
    for (const TDurum& d : durumlar) {
        // Item names are matched without regard to case, as the row "lozelkod3" checks.
        const auto k = OgeKurali(QString::fromLatin1(d.Oge));
        // Must be an ASSERT, since the rule is dereferenced on the next line.
        ASSERT_TRUE(k) << d.Oge;
        // The rule fetches its settings by name through this function, so a plain map can stand in
        // for the settings table.
        const auto s = KuraliUygula(*k, [&](const QString& a) { return d.Ayarlar.value(a); });
        EXPECT_EQ(s.Baslik, d.Baslik) << d.Oge;
        EXPECT_EQ(s.Gorunur, d.Gorunur) << d.Oge;
    }
    // A name outside the known items, or a number beyond the known ones, gives no rule at all
    // rather than one that hides.
    EXPECT_FALSE(OgeKurali(QStringLiteral("LOZELKOD11")));
    EXPECT_FALSE(OgeKurali(QStringLiteral("LBASKA")));
}

} // namespace
