#pragma once
// The command line of tegelraadsel-make, read into its options.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Kop.h"
#include "model/Beeld.h"

namespace tr {

extern const Kop MaakKop;

struct MaakOpties {
    std::string bron;  // SOURCE[#N]
    std::string uit;   // -o
    bool bijsnijden = false;   // --trim
    bool forceer = false;      // --force
    bool lijst = false;        // --list
    bool maatGegeven = false;  // --size
    OntwerpMaat maat;          // --size and --colours
    std::optional<OntwerpMaat> willekeurig;  // --random, its columns and rows
    std::optional<int> moeilijkheid;         // --difficulty
    std::optional<int> aantal;               // --count
    std::optional<std::uint64_t> zaad;       // --seed
};

Ontleding LeesMaakOpties(const std::vector<std::string>& argumenten, MaakOpties& opties);

}  // namespace tr
