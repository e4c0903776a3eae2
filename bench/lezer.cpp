// Reading the 80 x 80 example: the whole LeesPuzzel (file, parsing, the
// switch to solving) on a screen that does nothing, and the parsing alone.
// With XML at hand, two documents that once took the parser seconds: one
// element with 380 000 attributes (4 MB) and a document type of 40 000
// attribute declarations. Prints the mean time per read.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "state/Toepassing.h"
#include "commands/PuzzelLezen.h"
#include "files/PuzzelBestand.h"
#include "state/StilScherm.h"
#ifdef TR_MET_XML
#include "files/QtXml.h"
#endif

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
    if (LeesPuzzel(t, pad) != Verloop::Gelukt) {
        std::fprintf(stderr, "cannot read %s\n", pad.c_str());
        return 1;
    }
    std::ifstream in(pad, std::ios::binary);
    const std::string inhoud((std::istreambuf_iterator<char>(in)), {});

    const int keer = 2000;
    int mislukt = 0;
    const double heel = MicrosecondenPer(keer, [&] { mislukt += LeesPuzzel(t, pad) != Verloop::Gelukt; });
    Puzzel p;
    const double ontleden = MicrosecondenPer(keer, [&] { mislukt += LeesPuzzelInhoud(p, inhoud) != 0; });
    if (mislukt) {
        std::fprintf(stderr, "%d reads failed\n", mislukt);
        return 1;
    }
    std::printf("LeesPuzzel, 80 x 80 with example (%zu bytes): %.1f us per read\n", inhoud.size(), heel);
    std::printf("parsing alone:                                 %.1f us per read\n", ontleden);
#ifdef TR_MET_XML
    std::string attributen = "<puzzleset><puzzle";
    for (int i = 0; i < 380'000; ++i) attributen += " a" + std::to_string(i) + "=\"\"";
    attributen += "/></puzzleset>";
    std::string attlist = "<!DOCTYPE puzzleset [";
    for (int i = 0; i < 40'000; ++i) attlist += "<!ATTLIST line a" + std::to_string(i) + " CDATA \"x\">";
    attlist += "]><puzzleset><puzzle><solution><image>|X|</image></solution></puzzle></puzzleset>";
    for (const auto& [naam, tekst] : {std::pair{"one element, 380 000 attributes", &attributen},
                                      {"40 000 ATTLIST declarations", &attlist}}) {
        VreemdCode code{};
        const double t = MicrosecondenPer(5, [&] { code = OntleedXml(*tekst).code; });
        std::printf("XML, %s (%zu bytes, %s): %.0f us per read\n", naam, tekst->size(),
                    code == VreemdCode::Gelukt ? "read" : "refused", t);
    }
#endif
    return 0;
}
