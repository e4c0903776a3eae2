#pragma once
// A picture from outside the program (a photograph, a drawing, a picture of a
// puzzle drawn a few pixels per cell) and its reduction to a design: a board
// of at most 80 x 80 cells in white and up to three palette colours.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "model/Palet.h"
#include "model/Puzzel.h"

namespace tr {

// Pixels row by row as 0xRRGGBB; transparency is already laid on white.
struct Beeld {
    int breedte = 0;
    int hoogte = 0;
    std::vector<std::uint32_t> rgb;

    std::uint32_t Pixel(int x, int y) const { return rgb[static_cast<std::size_t>(y) * breedte + x]; }
};

// The most pixels a picture may have: more is refused before it is decoded
// (64 million pixels take a quarter of a gigabyte, several times over while
// they are read and reduced).
inline constexpr long long MaxBeeldPixels = 64LL * 1000 * 1000;

// What became of decoding an image file's bytes.
enum class AfbeeldingCode {
    Gelukt,
    Beschadigd,      // an image, but its data end early or do not hold together
    GeenAfbeelding,  // no image format we read
    TeVeelPixels,    // more than MaxBeeldPixels
};

struct GedecodeerdBeeld {
    AfbeeldingCode code = AfbeeldingCode::GeenAfbeelding;
    Beeld beeld;
};

// Told how far a long reduction is (0..99 percent); returns false to stop it.
using BeeldVoortgang = std::function<bool(int procent)>;

// How far one colour channel of a block may stray from the block's average
// and still count as one cell: lossy formats add noise to flat blocks.
inline constexpr int BlokTolerantie = 40;

// Pixel art changes colour across the edges of its blocks at least this many
// times as much, on average between neighbours, as inside them. A smooth
// picture, whose blocks may each look like one colour, has about 1.
inline constexpr long long RasterVerhouding = 3;

// Lossy formats smear the neighbouring colours into the outer pixels of a
// block: k / 4 of them, but never more than this many, are left out when a
// block is held to one colour.
inline constexpr int MaxBlokRand = 3;

// The largest k > 1 that divides both sides such that every k x k block is
// one colour (within BlokTolerantie); 1 when there is none. Only the evidence
// of pixel art counts: at least two blocks each way, neighbouring blocks of
// different colours both across and down, and the colour changing at the
// blocks' edges rather than across them (RasterVerhouding), so that a plain
// area, a gradient or a photograph is not taken for large blocks. Blocks
// that would give more than MaxLijnen cells a side are not tried: such a
// picture is scaled down all the same.
int BlokGrootte(const Beeld& b);

// The size that fits a breedte x hoogte picture inside maxBreedte x maxHoogte
// keeping its aspect; a picture that fits already keeps its size.
struct Maat {
    int breedte = 0;
    int hoogte = 0;
};
Maat PasIn(int breedte, int hoogte, int maxBreedte, int maxHoogte);

// Scales by area averaging: each new pixel is the average of the part of the
// picture it covers.
Beeld Schaal(const Beeld& b, int breedte, int hoogte);

// A distance between colours that follows the eye well enough to choose
// palette colours: weighted RGB, red and blue weighed by the mean red.
int KleurAfstand(Rgb a, Rgb b);

// The colour of the picture's background, which becomes the empty cells.
// White for a picture with some white in it (a drawing, an icon, pixel art);
// otherwise (a photograph, say) the mean colour of its lighter part, split
// from the darker part by Otsu's threshold on lightness.
Rgb Achtergrond(const Beeld& b);

// The main colours of the picture as palette indices, most used first: each
// pixel nearer a palette colour than the background counts for its nearest
// palette colour. At most `aantal`; ties go to the earlier colour of the
// palette list.
std::vector<std::uint8_t> HoofdKleuren(const Beeld& b, int aantal);

// The program's own choice of the number of colours for a picture: each main
// colour that covers at least AandeelHoofdkleur percent of the coloured
// pixels, at most 3, and at least 1.
inline constexpr int AandeelHoofdkleur = 5;
int GekozenAantalKleuren(const Beeld& b);

struct OntwerpMaat {
    int kolommen = MaxLijnen;
    int rijen = MaxLijnen;
    int kleuren = 1;  // 1..3; 0: GekozenAantalKleuren
};

// The picture one pixel per cell: the blocks of pixel art taken as cells,
// then scaled to fit kolommen x rijen.
Beeld CellenBeeld(const Beeld& b, int kolommen, int rijen);

// The design a picture gives: blocks of pixel art become cells; the result is
// scaled to fit the given size, its colours reduced to the chosen palette
// colours and white (each cell the nearest of them and the background, which
// becomes white). Sets Kolommen, Rijen, KleurA..C with their flags and count,
// and the cells; the clue lists are left for the caller. A picture without
// any coloured cell gives a design without colours (AantalKleuren 0).
Puzzel BeeldNaarOntwerp(const Beeld& b, const OntwerpMaat& maat);
// The same, telling `voortgang` how far it is; nullopt when it said stop.
std::optional<Puzzel> BeeldNaarOntwerp(const Beeld& b, const OntwerpMaat& maat, const BeeldVoortgang& voortgang);

}  // namespace tr
