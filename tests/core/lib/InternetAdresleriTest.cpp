// The web tab's encoder, post data and search address.
#include "core/lib/InternetAdresleri.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace InternetAdresleri;

namespace {

TEST(InternetAdresleriTest, KodlayiciPostVeArama) {
    EXPECT_EQ(UrlKodla(QStringLiteral("a b&c")), QStringLiteral("a+b%26c"));
    EXPECT_EQ(UrlKodla(QStringLiteral("Ab9@._-")), QStringLiteral("Ab9@._-"));
    EXPECT_EQ(UrlKodla(QStringLiteral("\n~")), QStringLiteral("%0a%7e"));
    EXPECT_EQ(UrlKodla(QStringLiteral("ç")), QStringLiteral("%c3%a7")) << "UTF-8, one %xx per byte";
    EXPECT_EQ(PostVerisi({{QStringLiteral("ad"), QStringLiteral("Şule Öz")}, {QStringLiteral("bos"), {}}}),
              QByteArray("ad=%c5%9eule+%c3%96z&bos="));

    const QUrl u = AramaAdresi(QStringLiteral("fiyat & kdv #2 ığüşöç+"));
    EXPECT_EQ(u.path(), QStringLiteral("/search"));
    const QUrlQuery q(u);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("hl")), QStringLiteral("tr"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
              QStringLiteral("fiyat & kdv #2 ığüşöç+"));
    EXPECT_EQ(q.queryItems().size(), 2) << "the text cannot add query keys";
    const QUrl yerel = AramaAdresi(QStringLiteral("a b"), QUrl(QStringLiteral("http://127.0.0.1:8080/")));
    EXPECT_EQ(yerel.toString(QUrl::FullyEncoded),
              QStringLiteral("http://127.0.0.1:8080/search?hl=tr&q=a%20b"));
}

// Header lines: the form header when none is given; a line break inside a value cannot start another
// header, and lines without a name are dropped.
TEST(InternetAdresleriTest, BaslikSatirlari) {
    using S = QList<QPair<QByteArray, QByteArray>>;
    EXPECT_EQ(BaslikSatirlari(FormBasligi()), (S{{"Content-Type", "application/x-www-form-urlencoded"}}));
    EXPECT_EQ(BaslikSatirlari(QStringLiteral("A: 1\r\nB:2\n: x\nadsiz\r")), (S{{"A", "1"}, {"B", "2"}}));
    EXPECT_TRUE(BaslikSatirlari(QString()).isEmpty());
}

} // namespace
