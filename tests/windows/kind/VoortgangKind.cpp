// A player for the kill test (QtKillTest): the window with the progress store
// in XDG_DATA_HOME plays the puzzle named first with real mouse clicks: three
// cells, a pause of a second and a half, one more; then it says "klaar" and
// waits to be killed. The second argument is its settings file.
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>

#include "app/QtInstellingen.h"
#include "commands/Opstarten.h"
#include "files/SqliteVoortgang.h"
#include "support/Plekken.h"
#include "windows/QtBordVlak.h"
#include "windows/QtHoofdVenster.h"

int main(int argc, char** argv)
{
    using namespace tr;
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    SqliteVoortgang opslag;
    if (opslag.Open(VoortgangPadUitOmgeving()) != VoortgangReden::Gelukt) return 3;
    std::vector<VoortgangStand> achter;
    const auto nu = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    opslag.BeginSessie(static_cast<long>(getpid()), nu.count(), achter);
    THoofdForm v(std::make_unique<QtInstellingen>(QString::fromLocal8Bit(argv[2])), TR_BIN_DIR);
    v.resize(900, 700);
    v.show();
    v.ZetVoortgang(&opslag);
    OpenOpdrachtregel(v.toepassing(), argv[1]);
    QApplication::processEvents();
    auto klik = [&](int kolom) {
        const Toepassing& t = v.toepassing();
        const Plek c = VakPlek(t.puzzel, t.weergave, 1, kolom);
        const int h = t.weergave.VakGrootte / 2;
        QTest::mouseClick(v.bordVlak(), Qt::LeftButton, {}, v.bordVlak()->BordPlek() + QPoint(c.Links + h, c.Boven + h));
        QTest::qWait(50);
    };
    klik(1);
    klik(2);
    klik(3);
    QTest::qWait(2000);
    klik(4);
    std::printf("klaar\n");
    std::fflush(stdout);
    QTest::qWait(30'000);
    return 4;
}
