#pragma once
// Exact line logic for the full solver, with its scratch space kept between
// lines so that the hot loop allocates nothing.

#include <cstdint>
#include <vector>

#include "solver/Volledig.h"

namespace tr {

class VolLijnRekenaar {
public:
    // Narrows m[0..n) to the contents that some placement of the k numbers
    // g gives each cell; false (m untouched) when none fits.
    bool Los(const VolGetal* g, int k, std::uint8_t* m, int n);
    // After a Los that succeeded: the first cell at which number b can start
    // and the last at which it can end, over every placement.
    int EersteBegin(int b) const { return eersteBegin_.at(static_cast<std::size_t>(b)); }
    int LaatsteEinde(int b) const { return laatsteEinde_.at(static_cast<std::size_t>(b)); }

private:
    std::vector<std::uint8_t> voor_;   // (k + 1) x (n + 1): the first j numbers fit in cells [0, i)
    std::vector<std::uint8_t> achter_; // (k + 1) x (n + 1): numbers j.. fit in cells [i, n)
    std::vector<int> niet_;            // 4 x (n + 1): cells in [0, i) that cannot hold content c
    std::vector<int> eersteBegin_;
    std::vector<int> laatsteEinde_;
    std::vector<int> verschil_;        // 4 x (n + 2): placements covering a cell, as differences
};

}  // namespace tr
