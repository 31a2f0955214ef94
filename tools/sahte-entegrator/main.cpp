// kavlor-sahte-entegrator [port] [folder]: the local stand-in of both e-invoice integrators, for
// trying the program's e-invoice screens by hand. It prints its address and the certificate to
// trust, keeps a few received invoices in its mailbox, and answers until it is stopped (Ctrl+C).
#include "tools/sahte-entegrator/SahteEntegrator.h"

#include <QCoreApplication>
#include <QDir>
#include <QUuid>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {
volatile std::sig_atomic_t gDur = 0;
void dur(int) {
    gDur = 1;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const int port = a.size() > 1 ? a[1].toInt() : 0;
    const QString klasor =
        a.size() > 2 ? a[2] : QDir::temp().filePath(QStringLiteral("kavlor-sahte-entegrator"));
    SahteEntegrator::TSahteEntegrator s(klasor);
    for (int i = 1; i <= 3; ++i) {
        SahteEntegrator::TFatura f;
        f.UUID = QUuid::createUuid().toString(QUuid::WithoutBraces);
        f.Numara = QStringLiteral("TED%1%2").arg(QDate::currentDate().year()).arg(i, 9, 10, QLatin1Char('0'));
        f.Giden = false;
        f.Vkn = QStringLiteral("1234567890");
        f.Unvan = QStringLiteral("Örnek Tedarikçi A.Ş.");
        f.Durum = QStringLiteral("WaitingForAprovement");
        f.DurumKodu = 25;
        f.DurumAciklamasi = QStringLiteral("Onay Bekliyor");
        s.FaturaEkle(f);
    }
    s.Baslat(port);
    std::printf("Uyumsoft:      %s/Services/BasicIntegration\nDigitalPlanet: %s/IntegrationService.asmx\n"
                "Sertifika:     %s\n",
                qPrintable(s.Adres()), qPrintable(s.Adres()), qPrintable(s.SertifikaDosyasi()));
    std::fflush(stdout);
    std::signal(SIGINT, dur);
    std::signal(SIGTERM, dur);
    while (!gDur)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    s.Durdur();
    return 0;
}
