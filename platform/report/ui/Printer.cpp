/*
 * Loads the print module on first need and hands out its one PrintSystem, turning a failed load
 * into an error text instead of an exception.
 */
#include "platform/report/ui/Printer.h"

#include "platform/os/LateLibrary.h"

#include <exception>

namespace report {

namespace {

os::LateLibrary YaziciModulu("libkavlor-yazici.so");

} // namespace

PrintSystem* printing(QString* error) {
    struct TYukleme {
        PrintSystem* Sistem = nullptr;
        QString Neden;
    };
    // Runs once per process: a failure is remembered too, so later calls return the same reason
    // without trying again.
    static const TYukleme y = [] {
        TYukleme r;
        try {
            r.Sistem = OS_LATE_FUNCTION(YaziciModulu, KavlorPrintSystem)();
        } catch (const std::exception& e) {
            r.Neden = QStringLiteral("Yazdırma kitaplığı yüklenemedi: ") + QString::fromUtf8(e.what());
        }
        return r;
    }();
    if (!y.Sistem && error) *error = y.Neden;
    return y.Sistem;
}

QStringList printerNames() {
    PrintSystem* s = printing();
    return s ? s->printerNames() : QStringList();
}

QString defaultPrinterName() {
    PrintSystem* s = printing();
    return s ? s->defaultPrinterName() : QString();
}

} // namespace report
