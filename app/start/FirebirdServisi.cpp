/*
 * Starts, stops and queries the local database server through one replaceable controller. The free
 * functions go through Denetim(), which falls back to a controller that reports nothing installed,
 * so callers need no null check. The status query blocks its thread, while a start or stop keeps
 * the application's events running as it waits.
 */
#include "app/start/FirebirdServisi.h"

#include "core/lib/KitaplikEkranArayuzu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

namespace FirebirdServisi {

namespace {
TServisDenetimi* gDenetim = nullptr;

// With no local server configured nothing is installed and nothing runs.
class TYok final : public TServisDenetimi {
public:
    bool Kurulu() override { return false; }
    bool Calisiyor() override { return false; }
    bool Komut(const QStringList&) override { return false; }
};
} // namespace

TSystemctlDenetimi::TSystemctlDenetimi(QString Birim, QString Program)
    : fBirim(std::move(Birim)), fProgram(std::move(Program)) {}

bool TSystemctlDenetimi::Kurulu() {
    // Tells only whether a unit is configured; the service manager is not asked. A name of blanks
    // alone counts as none.
    return !fBirim.trimmed().isEmpty();
}

bool TSystemctlDenetimi::Calisiyor() {
    if (!Kurulu()) return false;
    QProcess p;
    p.start(fProgram, {QStringLiteral("is-active"), QStringLiteral("--quiet"), fBirim});
    // False covers a program that did not start as well as one still running after 10 seconds;
    // both count as a server that does not run.
    if (!p.waitForFinished(10000)) return false;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool TSystemctlDenetimi::Komut(const QStringList& Parametreler) {
    if (!Kurulu()) return false;
    // The unit goes last: {"start"} with "firebird3.0.service" runs "systemctl start
    // firebird3.0.service".
    return CalistirVeBekle(fProgram, Parametreler + QStringList{fBirim});
}

void DenetimAyarla(TServisDenetimi* d) {
    gDenetim = d;
}

TServisDenetimi& Denetim() {
    static TYok yok;
    return gDenetim ? *gDenetim : yok;
}

bool FirebirdServisiCalisiyor() {
    return Denetim().Calisiyor();
}

bool FirebirdKurulu() {
    return Denetim().Kurulu();
}

void FirebirdServisiniBaslat() {
    try {
        // A running server needs no command, and with no unit configured there is nothing to
        // start.
        if (Denetim().Calisiyor() || !Denetim().Kurulu()) return;
        Denetim().Komut({QStringLiteral("start")});
    } catch (...) {
        // The start goes on whatever happened; the login then reports an unreachable database.
    }
}

void FirebirdServisiniKaldir() {
    try {
        if (!Denetim().Calisiyor() || !Denetim().Kurulu()) return;
        Denetim().Komut({QStringLiteral("stop")});
    } catch (...) {
    }
}

bool CalistirVeBekle(const QString& Program, const QStringList& Parametreler) {
    QProcess p;
    p.start(Program, Parametreler);
    // A failed start is reported here and ends the call, because the loop below waits for a
    // process that exists.
    if (!p.waitForStarted()) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(p.errorString()), QString(), Kitaplik::mrHata,
                                                {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return true;
    }
    while (!p.waitForFinished(50))
        QCoreApplication::processEvents();
    return true;
}

} // namespace FirebirdServisi
