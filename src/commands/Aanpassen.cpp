#include "commands/Aanpassen.h"

#include "state/Toepassing.h"

namespace tr {

void GegevensAanpassenClick(Toepassing&) {}

void OntwerpAanpassenClick(Toepassing&) {}

}  // namespace tr
