// Exact line logic, bit-parallel. The placements of a line's numbers are
// paths through states (j, i): the first j numbers lie before cell i. A
// state steps on over a cell that can be empty, or puts number j at cell i
// (with an empty cell after it when the next number has the same colour).
// For each j the states are one word of places, so a whole row of states
// moves at once: a backward sweep finds the states from which the rest of
// the line can follow, a forward sweep over the states on some fitting
// placement gathers what each cell gets.
#include "solver/Kern.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace tr {

namespace {

// A set of places along a line: bit i for place i (before cell i), or for
// cell i.
using Plaatsen = unsigned __int128;
static_assert(MaxKernVakken + 1 <= 128);
// Eight cells are read as one word, the first in its lowest byte.
static_assert(std::endian::native == std::endian::little);

constexpr Plaatsen Plaats(int i) { return Plaatsen{1} << i; }

int Laagste(Plaatsen p)
{
    const auto laag = static_cast<std::uint64_t>(p);
    return laag ? std::countr_zero(laag) : 64 + std::countr_zero(static_cast<std::uint64_t>(p >> 64));
}

int Hoogste(Plaatsen p)
{
    const auto hoog = static_cast<std::uint64_t>(p >> 64);
    return hoog ? 127 - std::countl_zero(hoog) : 63 - std::countl_zero(static_cast<std::uint64_t>(p));
}

// The places reachable from `van` by stepping on past cells that can be
// empty (`leeg`: bit i when cell i can be empty), going up the line. Steps of
// 1, 2, 4, ... cells, each allowed where all the cells it passes can be
// empty, together make every run of steps.
Plaatsen VerderOp(Plaatsen van, Plaatsen leeg, int n)
{
    for (int stap = 1; stap <= n; stap *= 2) {
        van |= (van & leeg) << stap;
        leeg &= leeg >> stap;
    }
    return van;
}

// The same going down: from place i to i - 1 when cell i - 1 can be empty.
Plaatsen VerderNeer(Plaatsen van, Plaatsen leeg, int n)
{
    leeg <<= 1;  // bit i: the step from i down to i - 1 is allowed
    for (int stap = 1; stap <= n; stap *= 2) {
        van |= (van & leeg) >> stap;
        leeg &= leeg << stap;
    }
    return van;
}

// Bit i where bits i .. i + lengte - 1 of p are all set.
Plaatsen RijVan(Plaatsen p, int lengte)
{
    int al = 1;
    while (al * 2 <= lengte) {
        p &= p >> al;
        al *= 2;
    }
    if (al < lengte) p &= p >> (lengte - al);
    return p;
}

// Bits i .. i + lengte - 1 for every bit i of p.
Plaatsen Uitgestrekt(Plaatsen p, int lengte)
{
    int al = 1;
    while (al * 2 <= lengte) {
        p |= p << al;
        al *= 2;
    }
    if (al < lengte) p |= p << (lengte - al);
    return p;
}

// Eight cells' sets as the bytes of one word (fewer at the line's end, the
// rest zero), cell i + j in byte j.
std::uint64_t Acht(const std::uint8_t* m, int over)
{
    std::uint64_t w = 0;
    std::memcpy(&w, m, static_cast<std::size_t>(std::min(8, over)));
    return w;
}

constexpr std::uint64_t Enen = 0x0101010101010101ull;
// Byte j's lowest bit to bit 56 + j.
constexpr std::uint64_t Verzamel = 0x0102040810204080ull;
// Bit j of a byte to the lowest bit of byte j.
constexpr std::array<std::uint64_t, 256> Verspreid = [] {
    std::array<std::uint64_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        for (int j = 0; j < 8; ++j)
            if (b >> j & 1) t[static_cast<std::size_t>(b)] |= std::uint64_t{1} << (8 * j);
    return t;
}();

}  // namespace

bool LosKernLijn(const VolGetal* g, int k, std::uint8_t* m, int n, int* eersteBegin, int* laatsteEinde)
{
    if (n < 0 || n > MaxKernVakken) return false;
    // The numbers must fit at all: then there are at most n of them.
    int nodig = 0;
    for (int j = 0; j < k; ++j) {
        if (g[j].lengte < 1 || g[j].kleur < 1 || g[j].kleur > 3) return false;
        nodig += g[j].lengte + (j + 1 < k && g[j + 1].kleur == g[j].kleur ? 1 : 0);
        if (nodig > n) return false;
    }

    // Cells that can hold each content, eight cells at a time: the bit of
    // content c of eight bytes gathered into one byte by a multiplication.
    std::array<Plaatsen, 4> kan{};
    for (int i = 0; i < n; i += 8) {
        const std::uint64_t w = Acht(m + i, n - i);
        for (int c = 0; c < 4; ++c)
            kan[static_cast<std::size_t>(c)] |= Plaatsen{((w >> c & Enen) * Verzamel) >> 56} << i;
    }
    const Plaatsen leeg = kan[0];

    // Per number: where it can start, and how far on the next state is.
    // Only the first k (k + 1) entries are written and read.
    std::array<Plaatsen, MaxKernVakken + 1> start;
    std::array<int, MaxKernVakken + 1> sprong;
    std::array<Plaatsen, MaxKernVakken + 2> achter;  // achter[j]: the rest can follow from (j, i)
    for (int j = 0; j < k; ++j) {
        const auto ju = static_cast<std::size_t>(j);
        const int L = g[j].lengte;
        Plaatsen s = RijVan(kan[static_cast<std::size_t>(g[j].kleur)], L);
        sprong[ju] = L;
        if (j + 1 < k && g[j + 1].kleur == g[j].kleur) {
            s &= leeg >> L;
            ++sprong[ju];
        }
        start[ju] = s;
    }
    achter[static_cast<std::size_t>(k)] = VerderNeer(Plaats(n), leeg, n);
    for (int j = k; j >= 1; --j) {
        const auto ju = static_cast<std::size_t>(j);
        achter[ju - 1] = VerderNeer(start[ju - 1] & (achter[ju] >> sprong[ju - 1]), leeg, n);
    }
    if (!(achter[0] & Plaats(0))) return false;

    std::array<Plaatsen, 4> krijgt{};
    Plaatsen voor = VerderOp(Plaats(0), leeg, n) & achter[0];
    for (int j = 0;; ++j) {
        const auto ju = static_cast<std::size_t>(j);
        krijgt[0] |= voor & leeg & (achter[ju] >> 1);
        if (j == k) break;
        const Plaatsen begin = voor & start[ju] & (achter[ju + 1] >> sprong[ju]);
        const int L = g[j].lengte;
        krijgt[static_cast<std::size_t>(g[j].kleur)] |= Uitgestrekt(begin, L);
        if (sprong[ju] > L) krijgt[0] |= begin << L;
        if (eersteBegin) eersteBegin[j] = Laagste(begin);
        if (laatsteEinde) laatsteEinde[j] = Hoogste(begin) + L - 1;
        voor = VerderOp(begin << sprong[ju], leeg, n) & achter[ju + 1];
    }
    for (int i = 0; i < n; i += 8) {
        std::uint64_t x = 0;
        for (int c = 0; c < 4; ++c)
            x |= Verspreid[static_cast<std::size_t>(static_cast<std::uint8_t>(krijgt[static_cast<std::size_t>(c)] >> i))] << c;
        const std::uint64_t w = Acht(m + i, n - i) & x;
        std::memcpy(m + i, &w, static_cast<std::size_t>(std::min(8, n - i)));
    }
    return true;
}

}  // namespace tr

namespace tr {

bool LosVolLijn(const VolLijnGetallen& getallen, std::vector<std::uint8_t>& mogelijk)
{
    return LosKernLijn(getallen.data(), static_cast<int>(getallen.size()), mogelijk.data(), static_cast<int>(mogelijk.size()));
}

}  // namespace tr
