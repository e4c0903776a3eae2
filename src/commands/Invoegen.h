#pragma once
// The two items of the clue popup menu. Entering clues: a row or column of
// numbers is inserted or deleted at the cursor's line, and the numbers after
// it move along. Designing: the selected rows or columns of the picture are
// deleted, or as many blank ones inserted in front of them.

#include "text/Berichten.h"

namespace tr {

struct Toepassing;

void InvoegenClick(Toepassing& t);
void VerwijderenClick(Toepassing& t);

}  // namespace tr
