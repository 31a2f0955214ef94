// The program's start against a minimal Qt Widgets program, each run a process of its own, alternating
// rounds, headless; the medians.
// - First paint: from exec until the start window's first paint is done (`KAVLOR_ILK_BOYAMA` set:
//   the program writes the monotonic clock at that moment and ends), against a program that makes a
//   QApplication and shows one window (this one, `bench_start --en-az-pencere`), timed the same way;
//   beside it against the same window showing one word (`--en-az-yazili-pencere`), since every start
//   window shows text and the first text read costs fonts that an empty window never loads.
// - Data check: from exec until the application object is made, its program data checked and the
//   process gone (`kavlor --veri-klasoru-denetle`), against a program that makes only a QApplication
//   (`bench_start --en-az`).
// The dynamic loader's share is what the libraries loaded at start decide.
//   bench_start [rounds] [program instead of the build's kavlor]
#include "tools/bench/common/Hedefler.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr const char* IlkBoyama = "KAVLOR_ILK_BOYAMA";

long long Simdi() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Exec to the process gone, in ms; -1 when it failed.
double Calistir(const QString& Program, const QStringList& Argumanlar) {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(Program, Argumanlar);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return -1;
    return double(t.nsecsElapsed()) / 1e6;
}

// Exec to the first paint the program reports on its standard output, in ms; -1 when it failed.
double IlkBoyamayaKadar(const QString& Program, const QStringList& Argumanlar) {
    QProcess p;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QString::fromLatin1(IlkBoyama), QStringLiteral("1"));
    p.setProcessEnvironment(ortam);
    p.setStandardErrorFile(QProcess::nullDevice());
    const long long bas = Simdi();
    p.start(Program, Argumanlar);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return -1;
    bool tamam = false;
    const long long boyama = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toLongLong(&tamam);
    if (!tamam || boyama < bas) return -1;
    return double(boyama - bas) / 1e6;
}

double Ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The minimal window: shown, and its first paint timed as the program's.
class TBekci : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !fBoyandi) {
            fBoyandi = true;
            QTimer::singleShot(0, this, [] {
                std::printf("%lld\n", Simdi());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool fBoyandi = false;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && qstrcmp(argv[1], "--en-az") == 0) {
        QApplication app(argc, argv);
        return 0;
    }
    if (argc > 1 &&
        (qstrcmp(argv[1], "--en-az-pencere") == 0 || qstrcmp(argv[1], "--en-az-yazili-pencere") == 0)) {
        QApplication app(argc, argv);
        QWidget w;
        w.installEventFilter(new TBekci(&w));
        if (qstrcmp(argv[1], "--en-az-yazili-pencere") == 0)
            (new QLabel(QStringLiteral("Giriş"), &w))->move(20, 20);
        w.resize(640, 480);
        w.show();
        return app.exec();
    }
    const int tur = argc > 1 ? std::max(3, atoi(argv[1])) : 21;
    const QString kendisi = QString::fromLocal8Bit(argv[0]);
    const QString program = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(KAVLOR_PROGRAMI);
    std::vector<double> enAzBoyama, yaziliBoyama, kavlorBoyama, oranBoyama, oranYazili, enAz, kavlor, oran;
    for (int i = 0; i < tur; ++i) {
        const double a = IlkBoyamayaKadar(kendisi, {QStringLiteral("--en-az-pencere")});
        const double b = IlkBoyamayaKadar(program, {});
        const double y = IlkBoyamayaKadar(kendisi, {QStringLiteral("--en-az-yazili-pencere")});
        const double c = Calistir(kendisi, {QStringLiteral("--en-az")});
        const double d = Calistir(program, {QStringLiteral("--veri-klasoru-denetle")});
        if (a < 0 || b < 0 || y < 0 || c < 0 || d < 0) {
            std::printf("bench_start: a run failed (%s)\n",
                        a < 0 || y < 0 || c < 0 ? "minimal program"
                                                : (b < 0 ? "kavlor to the first paint" : "kavlor"));
            return 2;
        }
        enAzBoyama.push_back(a);
        kavlorBoyama.push_back(b);
        oranBoyama.push_back(b / a);
        yaziliBoyama.push_back(y);
        oranYazili.push_back(b / y);
        enAz.push_back(c);
        kavlor.push_back(d);
        oran.push_back(d / c);
    }
    std::printf("bench_start: %d rounds (medians)\n"
                "  first paint: minimal Qt window %.1f ms, kavlor's start window %.1f ms, ratio %.2f\n"
                "               minimal Qt window with one word %.1f ms, ratio %.2f\n"
                "  data check:  minimal Qt program %.1f ms, kavlor %.1f ms, ratio %.2f\n",
                tur, Ortanca(enAzBoyama), Ortanca(kavlorBoyama), Ortanca(oranBoyama), Ortanca(yaziliBoyama),
                Ortanca(oranYazili), Ortanca(enAz), Ortanca(kavlor), Ortanca(oran));
    bench::Targets targets;
    targets.atMost("first paint, kavlor / minimal Qt window (median of the rounds' ratios)",
                   Ortanca(oranBoyama), 2.0);
    return targets.exitCode();
}
