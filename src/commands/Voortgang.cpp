#include "commands/Voortgang.h"

#include "state/Toepassing.h"

namespace tr {

void VanVoorAfClick(Toepassing&) {}

}  // namespace tr
