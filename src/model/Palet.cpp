/*
 * Holds the table of puzzle colours and answers every conversion from it. Lookups by palette index
 * go through a table of pointers that is built once, lookups by list position index the rows
 * directly, and lookups by file code search them. White, dot and "no colour" have no row, so each
 * function treats them separately or lets them fall to its default.
 */
#include "model/Palet.h"

#include <array>

namespace tr {
namespace {

// The rows must stay in order of positie, because PositieNaarPuzzelKleur uses the position as the
// array index. Each palette index and each file code occurs once, which keeps the conversions
// reversible: position 4 is index 8 with file code 251.
constexpr std::array<PaletRegel, AantalPaletKleuren> kPalet{{
    {0, 32, 0, 9, 0x000000, 0xFFFFFF},
    {1, 5, 254, 10, 0x00FFFF, 0x000000},
    {2, 20, 253, 11, 0xFF00FF, 0xFFFF00},
    {3, 1, 252, 12, 0x0000FF, 0xFFFF00},
    {4, 8, 251, 13, 0xFFFF00, 0x000000},
    {5, 19, 250, 14, 0x00FF00, 0x000000},
    {6, 25, 249, 15, 0xFF0000, 0xFFFFFF},
    {7, 11, 248, 16, 0x808080, 0xFFFFFF},
    {8, 15, 1, 17, 0x800000, 0xFFFFFF},
    {9, 12, 2, 18, 0x008000, 0xFFFF00},
    {10, 3, 3, 19, 0x808000, 0xFFFFFF},
    {11, 6, 4, 20, 0x000080, 0xFFFFFF},
    {12, 23, 5, 21, 0x800080, 0xFFFFFF},
    {13, 27, 6, 22, 0x008080, 0xFFFF00},
    {14, 30, 7, 23, 0xC0C0C0, 0xFFFF00},
    {15, 18, 8, 24, 0xC0DCC0, 0xFFFF00},
    {16, 13, 9, 25, 0xA6CAF0, 0xFFFF00},
    {17, 17, 247, 26, 0xA0A0A4, 0xFFFFFF},
    {18, 7, 10, 27, 0xFF8C00, 0xFFFFFF},
    {19, 21, 11, 28, 0xFFA500, 0xFFFFFF},
    {20, 2, 12, 29, 0x228B22, 0xFFFFFF},
    {21, 9, 13, 30, 0x9ACD32, 0xFFFFFF},
    {22, 31, 14, 31, 0x8B4513, 0xFFFF00},
    {23, 24, 15, 32, 0xCD853F, 0xFFFF00},
    {24, 10, 16, 33, 0xFFD700, 0x000000},
    {25, 16, 17, 34, 0xF0E68C, 0x000000},
    {26, 28, 18, 35, 0xEE82EE, 0xFFFFFF},
    {27, 26, 19, 36, 0xFFC0CB, 0x000000},
    {28, 14, 20, 37, 0xDC143C, 0xFFFFFF},
    {29, 22, 21, 38, 0xFF4500, 0x000000},
}};

// Row of the table by palette index (0..255), or null.
const PaletRegel* RegelVanIndex(int index)
{
    // Built on the first call; indices without a row stay null. The pointers remain valid because
    // kPalet has static storage.
    static const auto tabel = [] {
        std::array<const PaletRegel*, 256> t{};
        for (const auto& r : kPalet) t[r.index] = &r;
        return t;
    }();
    if (index < 0 || index > 255) return nullptr;
    return tabel[static_cast<std::size_t>(index)];
}

}  // namespace

const PaletRegel* PaletTabel() { return kPalet.data(); }

// False for white (29), no colour (34) and dot (36), which have no row.
bool IsPuzzelKleur(int paletIndex) { return RegelVanIndex(paletIndex) != nullptr; }

Rgb PuzzelKleurRGB(int paletIndex)
{
    // White and dot must be caught before the lookup, or they would come out black like any other
    // index without a row.
    if (paletIndex == PaletWit || paletIndex == PaletStip) return 0xFFFFFF;
    const PaletRegel* r = RegelVanIndex(paletIndex);
    return r ? r->rgb : 0x000000;
}

Rgb ContrastKleur(int paletIndex)
{
    const PaletRegel* r = RegelVanIndex(paletIndex);
    return r ? r->contrast : 0x000000;
}

int AfbeeldingVanKleur(int paletIndex)
{
    const PaletRegel* r = RegelVanIndex(paletIndex);
    // The fallback 9 is the image of the black row. White and dot have no row, so they give 9 here
    // as well.
    return r ? r->afbeelding : 9;
}

std::uint8_t KleurNaarPuzzelKleur(const Puzzel& p, VakInhoud kleurCode)
{
    switch (kleurCode) {
    case VakInhoud::A: return p.KleurA;
    case VakInhoud::B: return p.KleurB;
    case VakInhoud::C: return p.KleurC;
    case VakInhoud::Stip: return PaletStip;
    case VakInhoud::Wit: return PaletWit;
    // Geen and any number outside the enum give 0, which is not the index of any row.
    default: return 0;
    }
}

VakInhoud PuzzelKleurNaarKleur(const Puzzel& p, int paletIndex)
{
    // The order matters when a colour slot holds 34: C before B before A.
    if (paletIndex == PaletWit) return VakInhoud::Wit;
    if (paletIndex == PaletStip) return VakInhoud::Stip;
    // Unused slots hold 34, so with A = 32 and B and C both 34, asking for 34 gives C.
    if (paletIndex == p.KleurC) return VakInhoud::C;
    if (paletIndex == p.KleurB) return VakInhoud::B;
    if (paletIndex == p.KleurA) return VakInhoud::A;
    // The value 0 matches no enumerator, so Gekleurd is false for it.
    return VakInhoud{};
}

std::optional<std::uint8_t> BestandsCodeNaarPuzzelKleur(int code)
{
    if (code == -1) return PaletGeen;
    // Code 251 finds the row with index 8, and PuzzelKleurNaarBestandsCode(8) gives 251 back.
    for (const auto& r : kPalet)
        if (r.bestandsCode == code) return r.index;
    return std::nullopt;
}

std::optional<int> PuzzelKleurNaarBestandsCode(int paletIndex)
{
    if (paletIndex == PaletGeen) return -1;
    const PaletRegel* r = RegelVanIndex(paletIndex);
    // White and dot end here too: they have no file code.
    if (!r) return std::nullopt;
    return r->bestandsCode;
}

std::optional<std::uint8_t> PositieNaarPuzzelKleur(int positie)
{
    if (positie < 0 || positie >= AantalPaletKleuren) return std::nullopt;
    return kPalet[static_cast<std::size_t>(positie)].index;
}

std::optional<int> PuzzelKleurNaarPositie(int paletIndex)
{
    const PaletRegel* r = RegelVanIndex(paletIndex);
    if (!r) return std::nullopt;
    return r->positie;
}

}  // namespace tr
