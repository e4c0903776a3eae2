// Any bytes as a .non file, or (built with Qt) as webpbn XML: the reader
// must never crash, a refusal must leave the puzzle alone, and whatever it
// builds must be written in the same format and read back as the same puzzle.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/PuzzelBestand.h"
#include "files/VreemdePuzzel.h"
#include "model/Puzzel.h"
#ifdef TR_FUZZ_XML
#include "files/QtXml.h"
#endif

namespace {

using namespace tr;

#ifdef TR_FUZZ_XML
constexpr PuzzelVorm Vorm = PuzzelVorm::Xml;
constexpr XmlOntleder Xml = OntleedXml;
#else
constexpr PuzzelVorm Vorm = PuzzelVorm::Non;
constexpr XmlOntleder Xml = nullptr;
#endif

void Eis(bool goed, const char* wat)
{
    if (goed) return;
    std::fprintf(stderr, "fuzz_vreemd: %s\n", wat);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view inhoud(reinterpret_cast<const char*>(data), size);
    for (int nummer : {1, 2}) {
        Puzzel p;
        p.Kolommen = 7;
        Totalen totalen;
        std::string titel;
        if (!LeesVreemdeInhoud(inhoud, Vorm, Xml, nummer, p, totalen, titel).Gelukt()) {
            Eis(p.Kolommen == 7 && p.GetalVakken.empty() && p.Vakken.empty(), "a refusal changed the puzzle");
            continue;
        }
        const std::string eigen = SchrijfPuzzel(p);
        Puzzel terug;
        Eis(LeesPuzzelInhoud(terug, eigen) == 0, "the built puzzle does not read back in our format");
        const VreemdePuzzel v = BeschrijfPuzzel(p, titel);
        const std::string vreemd = Vorm == PuzzelVorm::Xml ? SchrijfPbn(v) : SchrijfNon(v);
        Puzzel weer;
        Eis(LeesVreemdeInhoud(vreemd, Vorm, Xml, 1, weer, totalen, titel).Gelukt(), "written puzzle is refused");
        Eis(SchrijfPuzzel(weer) == eigen, "written puzzle reads back differently");
    }
    return 0;
}
