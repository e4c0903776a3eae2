#pragma once
// The two items of the clue popup menu. Entering clues: a row or column of
// numbers is inserted or deleted at the cursor's line, and the numbers after
// it move along. Designing: the selected rows or columns of the picture are
// deleted, or as many blank ones inserted in front of them.

namespace tr {

struct Toepassing;

// Refusals: inserting would pass the 80-column or 80-row limit; deleting
// would leave a design without rows or without columns.
inline constexpr int BerichtTeVeelKolommen = 2211;
inline constexpr int BerichtTeVeelRijen = 2212;
inline constexpr int BerichtAlleLijnenWeg = 942;

void InvoegenClick(Toepassing& t);
void VerwijderenClick(Toepassing& t);

}  // namespace tr
