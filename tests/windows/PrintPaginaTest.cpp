// The example puzzles as they are printed, measured at printer resolutions:
// the numbers in their boxes, everything within the margins.
#include <gtest/gtest.h>

#include "board/AfdrukMeting.h"
#include "board/Indeling.h"
#include "commands/PuzzelLezen.h"
#include "state/StilScherm.h"
#include "state/Toepassing.h"

namespace tr::test {
namespace {

TEST(PrintPagina, VuurtorenBijElkeResolutie)
{
    // The 80 x 80 lighthouse at 1200 pixels per inch printed "1338" for 13
    // and 38 at cell size 11, and fused two-digit column clues at 20.
    StilScherm scherm;
    Toepassing t(scherm);
    const std::string pad = std::string(TR_SOURCE_DIR) + "/examples/vuurtoren.trfe";
    ASSERT_EQ(LeesPuzzel(t, pad), Verloop::Gelukt);
    for (int niveau : {0, 5}) {
        ZoomNaar(t.puzzel, t.weergave, scherm, niveau);
        for (int dpi : {300, 600, 1200}) {
            SCOPED_TRACE(testing::Message() << "cell size " << int(t.weergave.VakGrootte) << ", " << dpi << " dpi");
            const AfdrukPagina pagina = A4(t.puzzel, dpi);
            const auto apparaat = DrukOp(t.puzzel, t.weergave, pagina, "vuurtoren.trfe");
            GetallenInHunVakken(*apparaat, t.puzzel, t.weergave, pagina, "vuurtoren.trfe");
            BinnenDeMarges(*apparaat, pagina);
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
}  // namespace tr::test
