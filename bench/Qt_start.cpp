// Start-up to the first painted window with a puzzle on the command line:
// runs the program (with a stopwatch, bench/startprogramma) several times on
// the offscreen platform and reports the wall time from process start until
// it has painted its window.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString programma = QString(TR_BIN_DIR) + "/bench_startprogramma";
    const QString puzzel = argc > 1 ? QString(argv[1]) : QString(TR_SOURCE_DIR) + "/examples/vuurtoren.trfe";
    QTemporaryDir thuis;  // a settings folder of its own, so the user's settings stay untouched
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert("QT_QPA_PLATFORM", "offscreen");
    omgeving.insert("HOME", thuis.path());
    omgeving.insert("XDG_CONFIG_HOME", thuis.path());

    std::vector<double> buiten, binnen;
    for (int i = 0; i < 12; ++i) {
        QProcess p;
        p.setProcessEnvironment(omgeving);
        QElapsedTimer klok;
        klok.start();
        p.start(programma, {puzzel});
        if (!p.waitForFinished(20000) || p.exitCode() != 0) {
            std::fprintf(stderr, "the program did not start and stop cleanly\n");
            return 1;
        }
        const double ms = static_cast<double>(klok.nsecsElapsed()) / 1e6;
        if (i < 2) continue;  // warm the file cache first
        buiten.push_back(ms);
        binnen.push_back(p.readAllStandardOutput().trimmed().toDouble());
    }
    std::sort(buiten.begin(), buiten.end());
    std::sort(binnen.begin(), binnen.end());
    std::printf("start-up to the first painted window (%s):\n", qPrintable(puzzel.section('/', -1)));
    std::printf("  whole process, median %.1f ms (best %.1f ms)\n", buiten[buiten.size() / 2], buiten.front());
    std::printf("  inside main(), median %.1f ms\n", binnen[binnen.size() / 2]);
    return 0;
}
