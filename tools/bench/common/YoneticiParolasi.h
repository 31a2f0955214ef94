#pragma once
// The administrator password of the databases the benchmarks create: KAVLOR_FB_ADMIN_PASSWORD, or the
// server's usual default.
#include <QString>

namespace bench {

inline QString adminPassword() {
    const QString p = qEnvironmentVariable("KAVLOR_FB_ADMIN_PASSWORD");
    return p.isEmpty() ? QStringLiteral("masterkey") : p;
}

} // namespace bench
