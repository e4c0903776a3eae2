#include "editing/BordContext.h"

#include "board/Tekenen.h"
#include "board/Weergave.h"

namespace tr {

// VoorbeeldWeergave: what the preview window shows.
enum : int { VoorbeeldFouten = 1, VoorbeeldHuidig = 2 };

void TekenBord(BordContext& c) { TekenBord(c.puzzel, c.weergave, c.bord); }

void VernieuwVoorbeeld(BordContext& c, bool alleenHuidig)
{
    const int v = c.weergave.VoorbeeldWeergave;
    if (v == VoorbeeldHuidig || (v == VoorbeeldFouten && !alleenHuidig)) c.scherm.VernieuwVoorbeeld();
}

}  // namespace tr
