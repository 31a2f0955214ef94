// The program's start against a minimal Qt Widgets program: each run is a process of its own,
// from exec until the application object is made, its program data checked and the process
// gone (`kavlor --veri-klasoru-denetle`), against the same for a program that makes only a
// QApplication (this one, `bench_start --en-az`). Alternating rounds, headless; the median.
// The dynamic loader's share is what the libraries loaded at start decide.
//   bench_start [rounds] [program instead of the build's kavlor]
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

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

double Ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && qstrcmp(argv[1], "--en-az") == 0) {
        QApplication app(argc, argv);
        return 0;
    }
    const int tur = argc > 1 ? std::max(3, atoi(argv[1])) : 21;
    const QString kendisi = QString::fromLocal8Bit(argv[0]);
    const QString program = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(KAVLOR_PROGRAMI);
    std::vector<double> enAz, kavlor, oran;
    for (int i = 0; i < tur; ++i) {
        const double a = Calistir(kendisi, {QStringLiteral("--en-az")});
        const double b = Calistir(program, {QStringLiteral("--veri-klasoru-denetle")});
        if (a < 0 || b < 0) {
            std::printf("bench_start: a run failed (%s)\n", a < 0 ? "minimal program" : "kavlor");
            return 2;
        }
        enAz.push_back(a);
        kavlor.push_back(b);
        oran.push_back(b / a);
    }
    std::printf("bench_start: %d rounds, minimal Qt program %.1f ms, kavlor %.1f ms (medians), ratio %.2f "
                "(median of the rounds; target <= 2)\n",
                tur, Ortanca(enAz), Ortanca(kavlor), Ortanca(oran));
    return Ortanca(oran) <= 2.0 ? 0 : 1;
}
