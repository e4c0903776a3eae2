#pragma once
// The command line of tegelraadsel-print, read into its options.

#include <string>
#include <vector>

#include "Kop.h"

namespace tr {

extern const Kop PrintKop;

struct PrintOpties {
    std::vector<std::string> puzzels;  // PUZZLE[#N]...
    std::string uit = "tegelraadsel.pdf";  // -o; "-" is standard output
    bool oplossing = false;  // --solution
    bool lijst = false;      // --list
};

Ontleding LeesPrintOpties(const std::vector<std::string>& argumenten, PrintOpties& opties);

}  // namespace tr
