// Reducing a picture to a design: pixel art, fitting, area averaging, colours.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/Beeld.h"

namespace tr {
namespace {

constexpr Rgb Zwart = 0x000000, Rood = 0xFF0000, Wit = 0xFFFFFF;

// A picture from rows of letters: Z black, R red, . white; `k` pixels per
// letter, and every channel of every pixel moved by up to `ruis` (lossy
// formats) in a fixed pattern.
Beeld Teken(const std::vector<std::string>& rijen, int k, int ruis = 0)
{
    Beeld b{static_cast<int>(rijen[0].size()) * k, static_cast<int>(rijen.size()) * k, {}};
    for (int y = 0; y < b.hoogte; ++y)
        for (int x = 0; x < b.breedte; ++x) {
            const char c = rijen[static_cast<std::size_t>(y / k)][static_cast<std::size_t>(x / k)];
            Rgb kleur = c == 'Z' ? Zwart : c == 'R' ? Rood : Wit;
            if (ruis > 0) {
                const int d = (x * 7 + y * 13) % (2 * ruis + 1) - ruis;
                Rgb uit = 0;
                for (int s = 16; s >= 0; s -= 8)
                    uit |= static_cast<Rgb>(std::clamp(static_cast<int>((kleur >> s) & 0xFF) + d, 0, 255)) << s;
                kleur = uit;
            }
            b.rgb.push_back(kleur);
        }
    return b;
}

std::vector<std::string> Letters(const Puzzel& p)
{
    std::vector<std::string> rijen(p.Rijen, std::string(p.Kolommen, '?'));
    for (int r = 0; r < p.Rijen; ++r)
        for (int c = 0; c < p.Kolommen; ++c) {
            const TVak& v = p.Vakken[static_cast<std::size_t>(r * p.Kolommen + c)];
            rijen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                v.PuzzelKleur == PaletWit ? '.' : v.PuzzelKleur == PaletZwart ? 'Z' : v.PuzzelKleur == 25 ? 'R' : '?';
        }
    return rijen;
}

const std::vector<std::string> kHuisje = {
    "..Z..",
    ".ZZZ.",
    "ZZZZZ",
    ".R.R.",
    ".RRR.",
    "ZZZZZ",
};

TEST(Beeld, PixelkunstKomtVakVoorVakTerug)
{
    struct Geval {
        int ruis;
        const char* wat;
    } gevallen[] = {{0, "exact"}, {18, "with the noise of a lossy format"}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const Beeld b = Teken(kHuisje, 7, g.ruis);
        EXPECT_EQ(BlokGrootte(b), 7);
        const Puzzel p = BeeldNaarOntwerp(b, {80, 80, 2});
        EXPECT_EQ(Letters(p), kHuisje);
        EXPECT_EQ(p.KleurA, PaletZwart);  // the more used colour first
        EXPECT_EQ(p.KleurB, 25);
        EXPECT_EQ(p.KleurC, PaletGeen);
        EXPECT_EQ(p.AantalKleuren, 2);
        EXPECT_TRUE(p.KleurBInGebruik);
        EXPECT_FALSE(p.KleurCInGebruik);
        EXPECT_EQ(p.Vakken[2].Kleur, VakInhoud::A);
        EXPECT_EQ(p.Vakken[16].Kleur, VakInhoud::B);
        EXPECT_EQ(p.Vakken[0].Kleur, VakInhoud::Wit);
    }
}

TEST(Beeld, BlokgrootteIsDeGrootsteDieKlopt)
{
    // 2 x 2 cells of 14 pixels whose halves differ: blocks of 7 hold, of 14 not.
    Beeld b = Teken({"Z.Z.", "..ZZ"}, 7);
    EXPECT_EQ(BlokGrootte(b), 7);
    b.rgb[0] = Wit;  // the corner of a block, where lossy formats smear: left out
    EXPECT_EQ(BlokGrootte(b), 7);
    b.rgb[3 * 28 + 3] = Wit;  // one pixel off inside a black block
    EXPECT_EQ(BlokGrootte(b), 1);
    EXPECT_EQ(BlokGrootte(Teken({"Z."}, 1)), 1);
}

TEST(Beeld, AlleenBewijsMaaktPixelkunst)
{
    // A plain area is one colour in blocks of any size; colour that changes
    // one way only, or inside the margin of large blocks, is no grid either.
    struct Geval {
        std::vector<std::string> rijen;
        int k;
        const char* wat;
    } gevallen[] = {
        {{"Z"}, 20, "one block"},
        {{"ZZ", "ZZ"}, 10, "plain blocks"},
        {{"Z.", "Z."}, 10, "a change across only"},
        {{"RRRRRRRRRR", "RRRRRRRRRR", ".........."}, 8, "a bar"},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(BlokGrootte(Teken(g.rijen, g.k)), 1) << g.wat;
    // Large blocks of a lossy format are still taken whole.
    EXPECT_EQ(BlokGrootte(Teken({"Z.Z", ".RR"}, 40, 18)), 40);
}

// A picture drawn by a function of the pixel's place.
template <typename F>
Beeld Maak(int breedte, int hoogte, F kleur)
{
    Beeld b{breedte, hoogte, {}};
    for (int y = 0; y < hoogte; ++y)
        for (int x = 0; x < breedte; ++x) b.rgb.push_back(kleur(x, y));
    return b;
}

// The share of cells (percent) whose colour is the one a plain area-average
// downscale of the picture to the design's size gives them: the nearest of
// white and the design's colours.
int Gelijkenis(const Beeld& b, const Puzzel& p)
{
    const Beeld klein = Schaal(b, p.Kolommen, p.Rijen);
    std::vector<std::uint8_t> kleuren{PaletWit};
    for (std::uint8_t k : {p.KleurA, p.KleurB, p.KleurC})
        if (k != PaletGeen) kleuren.push_back(k);
    int gelijk = 0;
    for (std::size_t i = 0; i < p.Vakken.size(); ++i) {
        std::uint8_t beste = PaletWit;
        for (std::uint8_t k : kleuren)
            if (KleurAfstand(klein.rgb[i], PuzzelKleurRGB(k)) < KleurAfstand(klein.rgb[i], PuzzelKleurRGB(beste))) beste = k;
        gelijk += p.Vakken[i].PuzzelKleur == beste;
    }
    return static_cast<int>(gelijk * 100 / static_cast<int>(p.Vakken.size()));
}

TEST(Beeld, EenPlaatjeMetEenEffenMiddenHoudtZijnVorm)
{
    const Beeld schijf = Maak(20, 20, [](int x, int y) {
        const double dx = x + 0.5 - 10, dy = y + 0.5 - 10;
        return dx * dx + dy * dy <= 81 ? Rgb{0x0000FF} : Wit;
    });
    const Beeld balk = Maak(200, 200, [](int, int y) { return y >= 90 && y <= 110 ? Wit : Rood; });
    // A house: a red roof on a black wall with a white door and window.
    const Beeld huis = Maak(64, 64, [](int x, int y) {
        if (y < 24) return std::abs(x - 32) < y + 8 ? Rood : Wit;
        if ((x >= 26 && x < 38 && y >= 44) || (x >= 10 && x < 20 && y >= 30 && y < 38)) return Wit;
        return x >= 4 && x < 60 ? Zwart : Wit;
    });
    struct Geval {
        const Beeld& b;
        int kolommen, rijen;
        const char* wat;
    } gevallen[] = {{schijf, 20, 20, "a disc"}, {balk, 80, 80, "a bar"}, {huis, 64, 64, "a house"}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const Puzzel p = BeeldNaarOntwerp(g.b, {80, 80, 0});
        EXPECT_EQ(p.Kolommen, g.kolommen);
        EXPECT_EQ(p.Rijen, g.rijen);
        EXPECT_GE(Gelijkenis(g.b, p), 95);
    }
}

TEST(Beeld, EenDonkereFotoHoudtZijnAchtergrondLeeg)
{
    // Noise over a dark gradient, and a darker ellipse: one colour.
    unsigned toeval = 12345;
    const auto ellips = [](int x, int y) {
        const double dx = (x - 60) / 35.0, dy = (y - 45) / 25.0;
        return dx * dx + dy * dy <= 1;
    };
    const Beeld foto = Maak(120, 90, [&](int x, int y) {
        toeval = toeval * 1103515245u + 12345u;
        const int ruis = static_cast<int>((toeval >> 16) % 41) - 20;
        const int grijs = std::clamp((ellips(x, y) ? 25 : 80 + x / 4) + ruis, 0, 255);
        return static_cast<Rgb>(grijs << 16 | grijs << 8 | (grijs * 9 / 10));
    });
    const Puzzel p = BeeldNaarOntwerp(foto, {80, 80, 1});
    ASSERT_EQ(p.Kolommen, 80);
    ASSERT_EQ(p.Rijen, 60);
    int gekleurd = 0, goed = 0;
    for (int r = 0; r < p.Rijen; ++r)
        for (int c = 0; c < p.Kolommen; ++c) {
            const bool kleur = p.Vakken[static_cast<std::size_t>(r * p.Kolommen + c)].Kleur == VakInhoud::A;
            gekleurd += kleur;
            goed += kleur == ellips(c * 3 / 2 + 1, r * 3 / 2 + 1);
        }
    EXPECT_GT(gekleurd, 0);
    EXPECT_LT(gekleurd, 80 * 60);
    EXPECT_GE(goed * 100 / (80 * 60), 95) << "the ellipse is coloured, the rest empty";
}

TEST(Beeld, EenLangeVerkleiningMeldtHoeverZeIsEnStoptOpVerzoek)
{
    const Beeld b = Maak(600, 400, [](int x, int y) { return (x / 7 + y / 5) % 3 ? Wit : Rood; });
    std::vector<int> gemeld;
    const auto p = BeeldNaarOntwerp(b, {80, 80, 1}, [&](int procent) {
        gemeld.push_back(procent);
        return true;
    });
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Kolommen, 80);
    ASSERT_GE(gemeld.size(), 10u);
    EXPECT_TRUE(std::is_sorted(gemeld.begin(), gemeld.end()));
    EXPECT_LE(gemeld.back(), 99);

    int gevraagd = 0;
    EXPECT_FALSE(BeeldNaarOntwerp(b, {80, 80, 1}, [&](int) { return ++gevraagd < 3; }));
    EXPECT_EQ(gevraagd, 3) << "not asked again once stopped";
}

TEST(Beeld, EenVloeiendPlaatjeIsGeenPixelkunst)
{
    // Gradients change by less than the tolerance within any block, but as
    // much across the edges of a block as inside it: one cell per pixel.
    for (int richting = 0; richting < 2; ++richting) {
        Beeld b{200, 200, {}};
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                const int v = std::min(255, (richting == 0 ? x : (x + y) / 2) * 255 / 199);
                b.rgb.push_back(static_cast<Rgb>(0xFF0000 | (v << 8) | v));
            }
        EXPECT_EQ(BlokGrootte(b), 1) << richting;
        EXPECT_EQ(BeeldNaarOntwerp(b, {80, 80, 1}).Kolommen, 80) << "scaled down, not read as 5 x 5 blocks";
    }
}

TEST(Beeld, PassenHoudtDeVerhoudingEnVergrootNooit)
{
    struct Geval {
        int b, h, maxB, maxH, verwachtB, verwachtH;
    } gevallen[] = {
        {160, 80, 80, 80, 80, 40},  {100, 300, 80, 80, 27, 80}, {40, 30, 80, 80, 40, 30},
        {200, 100, 30, 20, 30, 15}, {1000, 3, 80, 80, 80, 1},   {80, 80, 80, 80, 80, 80},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.b) + "x" + std::to_string(g.h));
        const Maat m = PasIn(g.b, g.h, g.maxB, g.maxH);
        EXPECT_EQ(m.breedte, g.verwachtB);
        EXPECT_EQ(m.hoogte, g.verwachtH);
    }
}

TEST(Beeld, SchalenMiddeltHetVlakDatElkePixelBedekt)
{
    const Beeld b{3, 1, {0x000000, 0xFFFFFF, 0x000000}};
    // 3 -> 2: each new pixel covers one and a half old ones.
    const Beeld s = Schaal(b, 2, 1);
    EXPECT_EQ(s.rgb, (std::vector<std::uint32_t>{0x555555, 0x555555}));
    // A checkerboard of single pixels is no pixel art: it fits 80 x 80 as grey.
    std::vector<std::string> schaak(100, std::string(160, '.'));
    for (int y = 0; y < 100; ++y)
        for (int x = y % 2; x < 160; x += 2) schaak[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 'Z';
    const Beeld cellen = CellenBeeld(Teken(schaak, 1), 80, 80);
    EXPECT_EQ(cellen.breedte, 80);
    EXPECT_EQ(cellen.hoogte, 50);
    EXPECT_EQ(cellen.rgb, std::vector<std::uint32_t>(80 * 50, 0x808080));
}

TEST(Beeld, KleurenZijnDeDichtstbijzijndePaletkleurenVanDeHoofdkleuren)
{
    // Mostly a dull red, then a dark blue, a little green, and a light grey.
    Beeld b{10, 1, {0xF01008, 0xF01008, 0xF01008, 0xF01008, 0x10107A, 0x10107A, 0x10107A, 0x007F00, 0xF0F0F0, 0xF4F4F4}};
    EXPECT_EQ(HoofdKleuren(b, 3), (std::vector<std::uint8_t>{25, 6, 12}));  // red, navy, green
    EXPECT_EQ(HoofdKleuren(b, 2), (std::vector<std::uint8_t>{25, 6}));
    EXPECT_EQ(GekozenAantalKleuren(b), 3);
    const Puzzel p = BeeldNaarOntwerp(b, {80, 80, 2});
    const std::uint8_t verwacht[] = {25, 25, 25, 25, 6, 6, 6, 6, PaletWit, PaletWit};
    for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(p.Vakken[k].PuzzelKleur, verwacht[k]) << k;
    // The same picture always gives the same design.
    const Puzzel q = BeeldNaarOntwerp(b, {80, 80, 2});
    for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(q.Vakken[k].PuzzelKleur, p.Vakken[k].PuzzelKleur);
}

TEST(Beeld, GelijkeAandelenGaanNaarDeEerderePaletkleur)
{
    const Beeld b{2, 1, {Rood, Zwart}};
    EXPECT_EQ(HoofdKleuren(b, 1), (std::vector<std::uint8_t>{PaletZwart}));
}

TEST(Beeld, DeKeuzeVanHetProgrammaTeltKleurenMetEenMerkbaarAandeel)
{
    // 60 black, 38 red, 2 green (2% of the coloured pixels): two colours.
    Beeld b{100, 1, std::vector<std::uint32_t>(60, Zwart)};
    b.rgb.insert(b.rgb.end(), 38, Rood);
    b.rgb.insert(b.rgb.end(), 2, 0x008000);
    EXPECT_EQ(GekozenAantalKleuren(b), 2);
    const Beeld leeg{2, 1, {Wit, 0xFAFAFA}};
    EXPECT_EQ(GekozenAantalKleuren(leeg), 1);
    const Puzzel p = BeeldNaarOntwerp(leeg, {80, 80, 0});
    EXPECT_EQ(p.AantalKleuren, 0);
    EXPECT_EQ(p.KleurA, PaletGeen);
}

}  // namespace
}  // namespace tr
