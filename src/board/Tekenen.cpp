// Placeholder until the painting is written.
#include "board/Tekenen.h"

#include "app/Toepassing.h"

namespace tr {

void TekenVakken(Toepassing&) {}
void TekenGetallen(Toepassing&) {}
void TekenBlokLijnen(Toepassing&) {}
void TekenRand(Toepassing&) {}
void TekenBord(Toepassing& t) { t.scherm.Herteken(); }

}  // namespace tr
