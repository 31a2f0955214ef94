#pragma once
// Control of the workstation's local Firebird server. The embedded engine needs nothing; a local
// server runs as a system service that is started when it does not run (never re-registered at
// every start). The service manager is behind an interface so that the start window and the tests
// share one sequence.
#include <QString>
#include <QStringList>
#include <functional>

namespace FirebirdServisi {

class TServisDenetimi {
public:
    virtual ~TServisDenetimi() = default;
    // Whether a local server is installed to be controlled at all.
    virtual bool Kurulu() = 0;
    virtual bool Calisiyor() = 0;
    // Runs one command of the service manager to its end; false when it could not be started.
    virtual bool Komut(const QStringList& Parametreler) = 0;
};

// The service manager of a Linux workstation: `systemctl` on the configured unit (for example
// "firebird3.0.service"); with no unit configured there is no local server to control.
class TSystemctlDenetimi final : public TServisDenetimi {
public:
    explicit TSystemctlDenetimi(QString Birim, QString Program = QStringLiteral("systemctl"));
    bool Kurulu() override;
    bool Calisiyor() override;
    bool Komut(const QStringList& Parametreler) override;

private:
    QString fBirim, fProgram;
};

// The denetim the program start, the server tab and the connection recovery use; set by the program
// start (a systemctl one from the settings) or by tests. Not owned; never null after start-up.
void DenetimAyarla(TServisDenetimi* Denetim);
TServisDenetimi& Denetim();

bool FirebirdServisiCalisiyor();
bool FirebirdKurulu();
// When the server is installed and not running: the start command, run and awaited. Never raises.
void FirebirdServisiniBaslat();
// When it runs: the stop command. Never raises.
void FirebirdServisiniKaldir();

// Runs a program with its parameters and waits for its end, processing the application's events
// every 50 ms meanwhile. When it cannot be started the system's reason goes to the plain message
// box. Always true (callers ignore it).
bool CalistirVeBekle(const QString& Program, const QStringList& Parametreler);

} // namespace FirebirdServisi
