// The web screen: the search box reaches the browser as one encoded query, the home page opens the
// start address, and only web addresses leave the program.
#include "app/Frame_Internet_Sekmesi.h"

#include <QLineEdit>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

TEST(InternetSekmesi, AramaAnaSayfaVeAdres) {
    TInternet_Sekmesi s;
    QList<QUrl> acilan;
    s.TarayiciAc = [&](const QUrl& u) { acilan << u; };
    s.GoogledaAra()->setText(QStringLiteral("kdv & ötv"));
    QTest::keyClick(s.GoogledaAra(), Qt::Key_Return);
    ASSERT_EQ(acilan.size(), 1);
    EXPECT_EQ(QUrlQuery(acilan[0]).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
              QStringLiteral("kdv & ötv"));
    s.AnaSayfa();
    EXPECT_EQ(acilan.last(), s.AcilisAdresi);
    s.eInternetAdresCubugu_NM()->clear();
    QTest::keyClicks(s.eInternetAdresCubugu_NM(), QStringLiteral("file:///etc/passwd"));
    QTest::keyClick(s.eInternetAdresCubugu_NM(), Qt::Key_Return);
    EXPECT_EQ(acilan.size(), 2);
}
