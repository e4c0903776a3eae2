#pragma once
// The solver's kernel, shared by the full solver, the hint, the generator
// and the line solver's final phase: a cell as the set of contents it can
// still hold (bit c for content c: 0 empty, 1..3 a colour), and exact line
// logic on a line of such sets.

#include <algorithm>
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

// A board of content sets (row-major) and the queue of its lines to look
// at: rows 0..H-1, then columns H..H+B-1; a line is in the queue at most
// once, and lines leave it in the order they came. Line logic over the
// board is one loop (Propageer) over that queue, the same for the full
// solver, the hint's trying out and the line solver's final phase; each
// says what it does with a line through the routine it hands the loop.
class KernBord {
public:
    static constexpr int Past = -1;  // Propageer: the queue ran empty

    void Begin(int breedte, int hoogte, std::uint8_t alle)
    {
        B = breedte;
        H = hoogte;
        mogelijk.assign(static_cast<std::size_t>(B) * static_cast<std::size_t>(H), alle);
        inRij_.assign(static_cast<std::size_t>(B + H), 0);
        rij_.assign(static_cast<std::size_t>(B + H) + 1, 0);
        kop_ = staart_ = 0;
        buf_.resize(static_cast<std::size_t>(std::max(B, H)));
    }

    int Breedte() const { return B; }
    int Hoogte() const { return H; }
    int Lijnen() const { return B + H; }
    bool IsRij(int l) const { return l < H; }
    int Lengte(int l) const { return l < H ? B : H; }
    int Eerste(int l) const { return l < H ? l * B : l - H; }  // its first cell
    int Stap(int l) const { return l < H ? 1 : B; }             // from one of its cells to the next
    // The line crossing line l at its cell i.
    int Kruis(int l, int i) const { return l < H ? H + i : i; }

    void ZetLijn(int l)
    {
        if (inRij_[static_cast<std::size_t>(l)]) return;
        inRij_[static_cast<std::size_t>(l)] = 1;
        rij_[staart_] = l;
        staart_ = staart_ + 1 == rij_.size() ? 0 : staart_ + 1;
    }
    // Both lines through cell v.
    void ZetVak(int v)
    {
        ZetLijn(v / B);
        ZetLijn(H + v % B);
    }
    void ZetAlle()
    {
        for (int l = 0; l < B + H; ++l) ZetLijn(l);
    }
    std::size_t Wachtend() const { return staart_ >= kop_ ? staart_ - kop_ : staart_ + rij_.size() - kop_; }
    void LeegRij()
    {
        while (kop_ != staart_) {
            inRij_[static_cast<std::size_t>(rij_[kop_])] = 0;
            kop_ = kop_ + 1 == rij_.size() ? 0 : kop_ + 1;
        }
    }

    // Line l's sets into buf.
    void Lees(int l, std::uint8_t* buf) const
    {
        const int n = Lengte(l), stap = Stap(l);
        const std::uint8_t* m = mogelijk.data() + Eerste(l);
        for (int i = 0; i < n; ++i) buf[i] = m[static_cast<std::ptrdiff_t>(i) * stap];
    }

    // The loop: takes the lines from the queue in turn and hands each to
    // lijn(l, buf), with its sets read into buf; what lijn returns other
    // than Past ends the loop, the queue emptied, and is returned.
    template <class Lijn>
    int Propageer(Lijn&& lijn)
    {
        while (kop_ != staart_) {
            const int l = rij_[kop_];
            kop_ = kop_ + 1 == rij_.size() ? 0 : kop_ + 1;
            inRij_[static_cast<std::size_t>(l)] = 0;
            Lees(l, buf_.data());
            const int uit = lijn(l, buf_.data());
            if (uit != Past) {
                LeegRij();
                return uit;
            }
        }
        return Past;
    }

    // For every cell of line l whose set in buf differs from the board's:
    // veranderd(v, i, nieuw) with the board cell, its place in the line and
    // the new set; it writes the cell (or not).
    template <class Veranderd>
    void Schrijf(int l, const std::uint8_t* buf, Veranderd&& veranderd) const
    {
        const int n = Lengte(l), stap = Stap(l);
        for (int i = 0, v = Eerste(l); i < n; ++i, v += stap)
            if (buf[i] != mogelijk[static_cast<std::size_t>(v)]) veranderd(v, i, buf[i]);
    }

    std::vector<std::uint8_t> mogelijk;

private:
    int B = 0, H = 0;
    std::vector<int> rij_;  // a ring as long as there are lines plus one
    std::size_t kop_ = 0, staart_ = 0;
    std::vector<char> inRij_;
    std::vector<std::uint8_t> buf_;
};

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
