// Caps Lock as the X server reports it: on a real X server (Xvfb) its locked state is read as it is
// set; without X11 (the tests' offscreen platform) it is unknown.
#include "platform/ui/Klavye.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <X11/XKBlib.h>

using namespace Klavye;

TEST(Klavye, UnknownWithoutAnXServer) {
    EXPECT_EQ(BuyukHarfKilidi(), TKilitDurumu::Bilinmiyor);
    EXPECT_EQ(BuyukHarfKilidi(nullptr), TKilitDurumu::Bilinmiyor);
}

TEST(Klavye, CapsLockOfAnXServer) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
    // The process id spreads parallel runs over displays 140 to 339: pid 1234 gives 34, so the
    // search starts at 174.
    int n = 140 + int(QCoreApplication::applicationPid() % 200);
    // A socket or a lock file alone marks a number as taken.
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
           QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
        ++n;
    const QByteArray ad = ":" + QByteArray::number(n);
    QProcess sunucu;
    sunucu.start(xvfb, {QString::fromLatin1(ad), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(sunucu.waitForStarted(10000));
    Display* ekran = nullptr;
    QElapsedTimer sure;
    sure.start();
    // A started process may not accept connections yet, so opening is retried every 50 ms, for up
    // to 15 seconds or until the server exits.
    while (!ekran && sure.elapsed() < 15000 && sunucu.state() == QProcess::Running) {
        ekran = XOpenDisplay(ad.constData());
        if (!ekran) QThread::msleep(50);
    }
    if (ekran) {
        EXPECT_EQ(BuyukHarfKilidi(ekran), TKilitDurumu::Kapali);
        // The first LockMask selects the modifier to change, the second its new value; 0 there
        // releases the lock.
        XkbLockModifiers(ekran, XkbUseCoreKbd, LockMask, LockMask);
        // Xlib buffers requests; XSync returns once the server has processed them.
        XSync(ekran, False);
        EXPECT_EQ(BuyukHarfKilidi(ekran), TKilitDurumu::Acik);
        XkbLockModifiers(ekran, XkbUseCoreKbd, LockMask, 0);
        XSync(ekran, False);
        EXPECT_EQ(BuyukHarfKilidi(ekran), TKilitDurumu::Kapali);
        XCloseDisplay(ekran);
    }
    sunucu.terminate();
    sunucu.waitForFinished(5000);
    // Asserted last because a failing ASSERT leaves the test at once and would skip stopping the
    // server.
    ASSERT_TRUE(ekran) << "Xvfb " << ad.constData() << " did not answer";
}
