// kavlor-shot <file>: writes what the X display shows, the root window whole, to a picture file (the
// format by its suffix). A window's own pixels are not asked for: Xvfb keeps none for a window that
// another covers, so only the root window shows nested and overlapping windows as they are seen.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "kullanım: kavlor-shot <dosya.png>\n";
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]))) {
        err << "ekran görüntüsü yazılamadı: " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
