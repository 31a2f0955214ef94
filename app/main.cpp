// Program start. Until the start window exists this opens a plain main window on the default
// data folder, so that the program can be built and started from a fresh checkout.
#include "core/lib/VeriKumesiHarfKurali.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QStandardPaths>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavlor Set"));
    QApplication::setOrganizationName(QStringLiteral("Belvoran"));
    Donusumler::VeriKumesiHarfKuraliniKur();

    const QString dataDir =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/DATA");
    QDir().mkpath(dataDir);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kavlor Set"));
    auto* label = new QLabel(QStringLiteral("Veri klasörü: %1").arg(QDir::toNativeSeparators(dataDir)));
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(900, 600);
    window.show();
    return app.exec();
}
