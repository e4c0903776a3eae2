// Keeping the progress after a gesture on the biggest example (80 x 80): the
// check at the end of the command whether the board changed (on the event's
// path, after the paint), and the write the window's timer then makes to the
// store on disk (one transaction, synchronous), over 300 gestures. Prints the
// median and worst of each.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/PuzzelLezen.h"
#include "commands/Voortgang.h"
#include "editing/Ongedaan.h"
#include "files/SqliteVoortgang.h"
#include "state/StilScherm.h"
#include "state/Toepassing.h"

namespace {

using namespace tr;
using Klok = std::chrono::steady_clock;

double Ms(Klok::time_point begin) { return std::chrono::duration<double, std::milli>(Klok::now() - begin).count(); }

void Toon(const char* wat, std::vector<double> tijden)
{
    std::sort(tijden.begin(), tijden.end());
    std::printf("  %-44s median %.3f ms, worst %.3f ms\n", wat, tijden[tijden.size() / 2], tijden.back());
}

}  // namespace

int main()
{
    namespace fs = std::filesystem;
    std::string sjabloon = (fs::temp_directory_path() / "tr-bench-voortgang-XXXXXX").string();
    if (mkdtemp(sjabloon.data()) == nullptr) return 1;
    SqliteVoortgang opslag;
    if (opslag.Open((fs::path(sjabloon) / "voortgang.sqlite").string()) != VoortgangReden::Gelukt) return 1;

    StilScherm scherm;
    Toepassing t(scherm);
    t.voortgang = &opslag;
    bool gepland = false;
    t.gevolgd.planSchrijven = [&](int) { gepland = true; };
    if (LeesPuzzel(t, std::string(TR_SOURCE_DIR) + "/examples/vuurtoren.trfe") != Verloop::Gelukt) return 1;

    std::vector<double> controle, schrijven;
    for (int n = 0; n < 300; ++n) {
        // A drag of 20 cells along a row, as one gesture.
        BordContext c = Context(t);
        StartOngedaanStap(c, StapSoort::Vakken);
        for (int k = 1; k <= 20; ++k)
            ZetVak(t.puzzel, t.bewerking, (n % 80) * 80 + (n / 80 * 20 + k - 1) % 80 + 1, n % 2 ? VakInhoud::Stip : VakInhoud::A);
        gepland = false;
        const auto a = Klok::now();
        NaOpdracht(t);
        controle.push_back(Ms(a));
        if (!gepland) return 2;
        const auto b = Klok::now();
        SchrijfVoortgang(t);
        schrijven.push_back(Ms(b));
    }
    std::printf("progress kept after a gesture on an 80 x 80 board (300 gestures):\n");
    Toon("change noticed at the end of the command", controle);
    Toon("written to the store (the timer, after paint)", schrijven);
    opslag.Sluit();
    fs::remove_all(sjabloon);
    return 0;
}
