// kavlor-screens [out folder] [name filter]: renders every sample window to <out>/<name>.png.
#include "app/ModulKayitlari.h"
#include "tools/screenshots/Samples.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTextStream>
#include <memory>

// Builds a widget for each registered sample whose name passes the filter, shows it and grabs its
// picture. The filter is a case-sensitive part of the name, an entry whose maker returns null is
// passed over, and each widget is destroyed before the next one is made.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ModulleriKaydet();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("out/screens");
    const QString filter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(out);
    QTextStream log(stdout);
    int written = 0;
    for (const auto& s : Samples::registry()) {
        const QString name = QString::fromUtf8(s.name);
        if (!filter.isEmpty() && !name.contains(filter)) continue;
        std::unique_ptr<QWidget> w(s.make());
        if (!w) continue;
        w->show();
        QElapsedTimer t;
        t.start();
        // Events run for at least 150 ms, so that pending layout and paint work is done before the
        // grab.
        while (t.elapsed() < 150)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        const QString file = out + QLatin1Char('/') + name + QStringLiteral(".png");
        if (w->grab().save(file)) {
            log << file << '\n';
            ++written;
        } else {
            log << "could not write " << file << '\n';
        }
    }
    log << written << " windows written\n";
    return 0;
}
