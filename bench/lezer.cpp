// Reading the 80 x 80 example: the whole LeesPuzzel (file, parsing, the
// switch to solving) on a screen that does nothing, and the parsing alone.
// Prints the mean time per read.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "state/Toepassing.h"
#include "commands/PuzzelLezen.h"
#include "files/PuzzelBestand.h"
#include "state/StilScherm.h"

namespace {

using namespace tr;


// Mean wall time of one call, in microseconds, from a single clock reading around the whole loop;
// keer must be above 0. What f captures by reference carries over from call to call.
template <typename F>
double MicrosecondenPer(int keer, F&& f)
{
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < keer; ++i) f();
    const std::chrono::duration<double, std::micro> d = std::chrono::steady_clock::now() - begin;
    return d.count() / keer;
}

}  // namespace

int main()
{
    const std::string pad = std::string(TR_SOURCE_DIR) + "/examples/vuurtoren.trfe";
    StilScherm scherm;
    Toepassing t(scherm);
    // An untimed first read, so an unreadable example ends the program before the long loops.
    if (LeesPuzzel(t, pad) != Verloop::Gelukt) {
        std::fprintf(stderr, "cannot read %s\n", pad.c_str());
        return 1;
    }
    // The file is read into memory once, which keeps file access out of the parsing loop below.
    std::ifstream in(pad, std::ios::binary);
    const std::string inhoud((std::istreambuf_iterator<char>(in)), {});

    const int keer = 2000;
    int mislukt = 0;
    // Failures are added up instead of ending the loop; both loops share the counter, and one
    // failure in either suppresses the timings.
    const double heel = MicrosecondenPer(keer, [&] { mislukt += LeesPuzzel(t, pad) != Verloop::Gelukt; });
    Puzzel p;
    const double ontleden = MicrosecondenPer(keer, [&] { mislukt += LeesPuzzelInhoud(p, inhoud) != 0; });
    if (mislukt) {
        std::fprintf(stderr, "%d reads failed\n", mislukt);
        return 1;
    }
    std::printf("LeesPuzzel, 80 x 80 with example (%zu bytes): %.1f us per read\n", inhoud.size(), heel);
    std::printf("parsing alone:                                 %.1f us per read\n", ontleden);
    return 0;
}
