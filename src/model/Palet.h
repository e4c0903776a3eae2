#pragma once
// The thirty puzzle colours and the conversions between palette indices,
// colour codes, file codes, list positions and tool bar images.

#include <cstdint>
#include <optional>

#include "model/Puzzel.h"

namespace tr {

// An RGB value as 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr int AantalPaletKleuren = 30;
inline constexpr int AfbeeldingWit = 39;
inline constexpr int AfbeeldingStip = 40;

struct PaletRegel {
    int positie;
    std::uint8_t index;
    int bestandsCode;
    int afbeelding;
    Rgb rgb;
    Rgb contrast;
};

// The palette in list-position order.
const PaletRegel* PaletTabel();

Rgb PuzzelKleurRGB(int paletIndex);
Rgb ContrastKleur(int paletIndex);
int AfbeeldingVanKleur(int paletIndex);
bool IsPuzzelKleur(int paletIndex);

std::uint8_t KleurNaarPuzzelKleur(const Puzzel& p, VakInhoud kleurCode);
// The contents a palette index stands for in this puzzle; VakInhoud{} (no
// contents at all) for an index that is none of its colours.
VakInhoud PuzzelKleurNaarKleur(const Puzzel& p, int paletIndex);

// File code -> palette index; -1 gives 34 (no colour). Unknown codes: nullopt.
std::optional<std::uint8_t> BestandsCodeNaarPuzzelKleur(int code);
// Palette index -> file code; 34 gives -1. Unknown indices: nullopt.
std::optional<int> PuzzelKleurNaarBestandsCode(int paletIndex);

std::optional<std::uint8_t> PositieNaarPuzzelKleur(int positie);
std::optional<int> PuzzelKleurNaarPositie(int paletIndex);

}  // namespace tr
