// Placeholder until the recent-files list is written.
#include "app/Recent.h"

#include "app/Toepassing.h"

namespace tr {

void BijwerkenRecent(Toepassing&, const std::string&, int) {}

}  // namespace tr
