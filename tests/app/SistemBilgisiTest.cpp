#include "app/start/SistemBilgisi.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <gtest/gtest.h>

namespace {

// The device page's network lines come from the system's own calls, so that the start does not load
// Qt Network: they must say what Qt Network says on this machine.
TEST(SistemBilgisi, NetworkLinesAsQtNetworkGivesThem) {
    EXPECT_EQ(SistemBilgisi::AgBilgisi(0), QHostInfo::localHostName());
    EXPECT_EQ(SistemBilgisi::AgBilgisi(1), QHostInfo::localDomainName());
    EXPECT_EQ(SistemBilgisi::AgBilgisi(2), QString());

    QString ip = QStringLiteral("Tespit edilemedi");
    for (const QNetworkInterface& a : QNetworkInterface::allInterfaces()) {
        if (!(a.flags() & QNetworkInterface::IsUp) || (a.flags() & QNetworkInterface::IsLoopBack)) continue;
        for (const QNetworkAddressEntry& e : a.addressEntries())
            if (ip.startsWith(u'T') && e.ip().protocol() == QAbstractSocket::IPv4Protocol)
                ip = e.ip().toString();
    }
    EXPECT_EQ(SistemBilgisi::YerelIPAdresi(), ip);
}

} // namespace
