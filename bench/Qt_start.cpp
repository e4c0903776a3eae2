// Start-up to the first painted window with a puzzle on the command line:
// runs the program (with a stopwatch, bench/startprogramma) several times on
// the offscreen platform and reports the wall time from process start until
// it has painted its window: first with an empty progress store, then with
// a store of 10 000 kept boards.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include <sqlite3.h>

#include "files/SqliteVoortgang.h"

namespace {

// 10 000 boards of sizes from 5 x 5 to 80 x 80 in the store at `pad`,
// written in one transaction.
bool VulOpslag(const std::string& pad)
{
    tr::SqliteVoortgang o;
    if (o.Open(pad) != tr::VoortgangReden::Gelukt) return false;
    o.Sluit();
    sqlite3* db = nullptr;
    if (sqlite3_open(pad.c_str(), &db) != SQLITE_OK) return false;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO voortgang (sleutel, kolommen, rijen, vakken, vinkjes, seconden, gewijzigd, pad, titel,"
                       " beurt) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                       -1, &s, nullptr);
    for (int n = 0; n < 10'000; ++n) {
        const int k = 5 + n * 37 % 76, r = 5 + n * 53 % 76;
        const std::vector<unsigned char> vakken(static_cast<std::size_t>(k * r), static_cast<unsigned char>(1 + n % 5));
        const std::vector<unsigned char> vinkjes(static_cast<std::size_t>(k + r), 0);
        char sleutel[32];
        std::snprintf(sleutel, sizeof sleutel, "%016x", n * 2654435761u);
        const std::string titel = "puzzel " + std::to_string(n);
        sqlite3_bind_text(s, 1, sleutel, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 2, k);
        sqlite3_bind_int(s, 3, r);
        sqlite3_bind_blob(s, 4, vakken.data(), static_cast<int>(vakken.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(s, 5, vinkjes.data(), static_cast<int>(vinkjes.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 6, n % 3600);
        sqlite3_bind_int64(s, 7, 1'700'000'000 + n);
        sqlite3_bind_text(s, 8, ("/puzzels/" + titel + ".trfe").c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 9, titel.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 10, n + 1);
        if (sqlite3_step(s) != SQLITE_DONE) return false;
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    const bool gelukt = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return gelukt;
}

}  // namespace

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
    omgeving.insert("XDG_DATA_HOME", thuis.filePath("data"));

    for (int ronde = 0; ronde < 2; ++ronde) {
        if (ronde == 1 && !VulOpslag(tr::VoortgangPad(thuis.filePath("data").toStdString().c_str(), nullptr))) {
            std::fprintf(stderr, "the store could not be filled\n");
            return 1;
        }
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
        std::printf("start-up to the first painted window (%s), %s:\n", qPrintable(puzzel.section('/', -1)),
                    ronde == 0 ? "empty progress store" : "10 000 boards in the store");
        std::printf("  whole process, median %.1f ms (best %.1f ms)\n", buiten[buiten.size() / 2], buiten.front());
        std::printf("  inside main(), median %.1f ms\n", binnen[binnen.size() / 2]);
    }
    return 0;
}
