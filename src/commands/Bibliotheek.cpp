#include "commands/Bibliotheek.h"

#include "state/Toepassing.h"

namespace tr {

void BibliotheekClick(Toepassing&) {}
void VolgendeOnopgelostClick(Toepassing&) {}
void StatistiekenClick(Toepassing&) {}

}  // namespace tr
