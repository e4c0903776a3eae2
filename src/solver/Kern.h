#pragma once
// The solver's kernel, shared by the full solver, the hint, the generator
// and the line solver's final phase: a cell as the set of contents it can
// still hold (bit c for content c: 0 empty, 1..3 a colour), and exact line
// logic on a line of such sets.

#include <bit>
#include <cstdint>
#include <vector>

#include "solver/Volledig.h"

namespace tr {

// The set holding only content c.
constexpr std::uint8_t Bit(std::uint8_t inhoud) { return static_cast<std::uint8_t>(1u << inhoud); }
// Empty and colours 1..kleuren.
constexpr std::uint8_t AlleInhouden(int kleuren) { return static_cast<std::uint8_t>((2u << kleuren) - 1); }
// One content left: the cell is decided.
inline bool Enkel(std::uint8_t m) { return m != 0 && (m & (m - 1)) == 0; }
// The content of a decided cell.
inline std::uint8_t InhoudVan(std::uint8_t m) { return static_cast<std::uint8_t>(std::countr_zero(m)); }

// The longest line the kernel takes: its places 0..n are bits of one
// 128-bit word.
inline constexpr int MaxKernVakken = 127;

// Exact line logic: narrows m[0..n) to the contents that some placement of
// the k numbers g, agreeing with every cell's set, gives each cell; false
// (m untouched) when no placement fits. Any count of numbers; n at most
// MaxKernVakken. With eersteBegin and laatsteEinde (k entries each) it also
// tells, over those placements, the first cell each number can start at and
// the last it can end at. Two runs of one colour need an empty cell between
// them; runs of different colours may touch. Its time grows with the count
// of numbers, not with cells times numbers.
bool LosKernLijn(const VolGetal* g, int k, std::uint8_t* m, int n, int* eersteBegin = nullptr, int* laatsteEinde = nullptr);

// LosKernLijn with room for the numbers' first and last places kept.
class VolLijnRekenaar {
public:
    bool Los(const VolGetal* g, int k, std::uint8_t* m, int n)
    {
        eersteBegin_.resize(static_cast<std::size_t>(k));
        laatsteEinde_.resize(static_cast<std::size_t>(k));
        return LosKernLijn(g, k, m, n, eersteBegin_.data(), laatsteEinde_.data());
    }
    // After a Los that succeeded: the first cell at which number b can start
    // and the last at which it can end, over every placement.
    int EersteBegin(int b) const { return eersteBegin_.at(static_cast<std::size_t>(b)); }
    int LaatsteEinde(int b) const { return laatsteEinde_.at(static_cast<std::size_t>(b)); }

private:
    std::vector<int> eersteBegin_;
    std::vector<int> laatsteEinde_;
};

}  // namespace tr
