#include "model/Beeld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace tr {
namespace {

constexpr Rgb Wit = 0xFFFFFF;

int Rood(Rgb c) { return static_cast<int>((c >> 16) & 0xFF); }
int Groen(Rgb c) { return static_cast<int>((c >> 8) & 0xFF); }
int Blauw(Rgb c) { return static_cast<int>(c & 0xFF); }

bool BlokkenEen(const Beeld& b, int k)
{
    // Lossy formats smear colour across the edges of a block (chroma is
    // stored at half size), so only its inner part is held to one colour.
    const int rand = k / 4, binnen = k - 2 * rand;
    for (int by = rand; by < b.hoogte; by += k) {
        for (int bx = rand; bx < b.breedte; bx += k) {
            long som[3] = {0, 0, 0};
            for (int y = by; y < by + binnen; ++y)
                for (int x = bx; x < bx + binnen; ++x) {
                    const Rgb c = b.Pixel(x, y);
                    som[0] += Rood(c);
                    som[1] += Groen(c);
                    som[2] += Blauw(c);
                }
            const long n = static_cast<long>(binnen) * binnen;
            const int gem[3] = {static_cast<int>(som[0] / n), static_cast<int>(som[1] / n),
                                static_cast<int>(som[2] / n)};
            for (int y = by; y < by + binnen; ++y)
                for (int x = bx; x < bx + binnen; ++x) {
                    const Rgb c = b.Pixel(x, y);
                    if (std::abs(Rood(c) - gem[0]) > BlokTolerantie || std::abs(Groen(c) - gem[1]) > BlokTolerantie ||
                        std::abs(Blauw(c) - gem[2]) > BlokTolerantie)
                        return false;
                }
        }
    }
    return true;
}

int Verschil(Rgb a, Rgb b)
{
    return std::abs(Rood(a) - Rood(b)) + std::abs(Groen(a) - Groen(b)) + std::abs(Blauw(a) - Blauw(b));
}

// Pixel art changes colour at the edges of its blocks and hardly inside
// them; a smooth picture (a gradient, a photograph) changes as much across
// the edges of any grid as inside its blocks, however small each step is.
// Compares the mean change between neighbours across block edges with the
// mean change between neighbours inside the blocks' inner parts.
bool RandenOpRaster(const Beeld& b, int k)
{
    const int rand = k / 4;
    auto binnen = [&](int i) { return i % k >= rand && i % k < k - rand; };
    long long over = 0, overAantal = 0, in = 0, inAantal = 0;
    for (int y = 0; y < b.hoogte; ++y)
        for (int x = 0; x + 1 < b.breedte; ++x) {
            if ((x + 1) % k == 0) {
                over += Verschil(b.Pixel(x, y), b.Pixel(x + 1, y));
                ++overAantal;
            } else if (binnen(x) && binnen(x + 1) && binnen(y)) {
                in += Verschil(b.Pixel(x, y), b.Pixel(x + 1, y));
                ++inAantal;
            }
        }
    for (int y = 0; y + 1 < b.hoogte; ++y)
        for (int x = 0; x < b.breedte; ++x) {
            if ((y + 1) % k == 0) {
                over += Verschil(b.Pixel(x, y), b.Pixel(x, y + 1));
                ++overAantal;
            } else if (binnen(y) && binnen(y + 1) && binnen(x)) {
                in += Verschil(b.Pixel(x, y), b.Pixel(x, y + 1));
                ++inAantal;
            }
        }
    if (overAantal == 0 || inAantal == 0) return true;
    // over / overAantal >= RasterVerhouding * in / inAantal, in whole numbers
    return over * inAantal >= RasterVerhouding * in * overAantal;
}

// For one axis: which source pixels each new pixel covers, and how much of each.
struct Deel {
    int bron;
    double gewicht;
};
std::vector<std::vector<Deel>> Delen(int van, int naar)
{
    std::vector<std::vector<Deel>> delen(static_cast<std::size_t>(naar));
    const double stap = static_cast<double>(van) / naar;
    for (int i = 0; i < naar; ++i) {
        const double begin = i * stap, einde = (i + 1) * stap;
        for (int s = static_cast<int>(begin); s < van && s < einde; ++s) {
            const double deel = std::min<double>(einde, s + 1) - std::max<double>(begin, s);
            if (deel > 1e-9) delen[static_cast<std::size_t>(i)].push_back({s, deel / stap});
        }
    }
    return delen;
}

// Nearest of `kleuren`; ties go to the earlier one.
std::size_t Dichtstbij(Rgb c, const std::vector<Rgb>& kleuren)
{
    std::size_t beste = 0;
    int afstand = KleurAfstand(c, kleuren[0]);
    for (std::size_t i = 1; i < kleuren.size(); ++i) {
        const int a = KleurAfstand(c, kleuren[i]);
        if (a < afstand) {
            afstand = a;
            beste = i;
        }
    }
    return beste;
}

// Pixels per palette list position, for the pixels whose nearest colour of
// white and the palette is not white.
std::array<int, AantalPaletKleuren> Telling(const Beeld& b)
{
    std::vector<Rgb> kandidaten{Wit};
    for (int i = 0; i < AantalPaletKleuren; ++i) kandidaten.push_back(PaletTabel()[i].rgb);
    std::array<int, AantalPaletKleuren> aantal{};
    for (Rgb c : b.rgb) {
        const std::size_t i = Dichtstbij(c, kandidaten);
        if (i > 0) ++aantal[i - 1];
    }
    return aantal;
}

// List positions with pixels, most used first, ties by position.
std::vector<int> Volgorde(const std::array<int, AantalPaletKleuren>& aantal)
{
    std::vector<int> posities;
    for (int i = 0; i < AantalPaletKleuren; ++i)
        if (aantal[static_cast<std::size_t>(i)] > 0) posities.push_back(i);
    std::stable_sort(posities.begin(), posities.end(), [&](int a, int b) {
        return aantal[static_cast<std::size_t>(a)] > aantal[static_cast<std::size_t>(b)];
    });
    return posities;
}

}  // namespace

int BlokGrootte(const Beeld& b)
{
    const int g = std::gcd(b.breedte, b.hoogte);
    for (int k = g; k > 1; --k)
        if (g % k == 0 && BlokkenEen(b, k) && RandenOpRaster(b, k)) return k;
    return 1;
}

Maat PasIn(int breedte, int hoogte, int maxBreedte, int maxHoogte)
{
    if (breedte <= maxBreedte && hoogte <= maxHoogte) return {breedte, hoogte};
    const double schaal = std::min(static_cast<double>(maxBreedte) / breedte, static_cast<double>(maxHoogte) / hoogte);
    const auto maat = [&](int n, int grens) {
        return std::clamp(static_cast<int>(std::lround(n * schaal)), 1, grens);
    };
    return {maat(breedte, maxBreedte), maat(hoogte, maxHoogte)};
}

Beeld Schaal(const Beeld& b, int breedte, int hoogte)
{
    const auto kolommen = Delen(b.breedte, breedte);
    const auto rijen = Delen(b.hoogte, hoogte);
    Beeld uit{breedte, hoogte, std::vector<std::uint32_t>(static_cast<std::size_t>(breedte) * hoogte)};
    for (int y = 0; y < hoogte; ++y) {
        for (int x = 0; x < breedte; ++x) {
            double som[3] = {0, 0, 0};
            for (const Deel& r : rijen[static_cast<std::size_t>(y)])
                for (const Deel& k : kolommen[static_cast<std::size_t>(x)]) {
                    const Rgb c = b.Pixel(k.bron, r.bron);
                    const double w = r.gewicht * k.gewicht;
                    som[0] += w * Rood(c);
                    som[1] += w * Groen(c);
                    som[2] += w * Blauw(c);
                }
            const auto kanaal = [](double v) { return static_cast<Rgb>(std::clamp(std::lround(v), 0L, 255L)); };
            uit.rgb[static_cast<std::size_t>(y) * breedte + x] = kanaal(som[0]) << 16 | kanaal(som[1]) << 8 | kanaal(som[2]);
        }
    }
    return uit;
}

int KleurAfstand(Rgb a, Rgb b)
{
    const int rGem = (Rood(a) + Rood(b)) / 2;
    const int dr = Rood(a) - Rood(b), dg = Groen(a) - Groen(b), db = Blauw(a) - Blauw(b);
    return (((512 + rGem) * dr * dr) >> 8) + 4 * dg * dg + (((767 - rGem) * db * db) >> 8);
}

std::vector<std::uint8_t> HoofdKleuren(const Beeld& b, int aantal)
{
    std::vector<std::uint8_t> kleuren;
    for (int positie : Volgorde(Telling(b))) {
        if (static_cast<int>(kleuren.size()) >= aantal) break;
        kleuren.push_back(PaletTabel()[positie].index);
    }
    return kleuren;
}

int GekozenAantalKleuren(const Beeld& b)
{
    const auto aantal = Telling(b);
    const int gekleurd = std::accumulate(aantal.begin(), aantal.end(), 0);
    int n = 0;
    for (int positie : Volgorde(aantal))
        if (n < 3 && aantal[static_cast<std::size_t>(positie)] * 100 >= gekleurd * AandeelHoofdkleur) ++n;
    return std::max(n, 1);
}

Beeld CellenBeeld(const Beeld& b, int kolommen, int rijen)
{
    const int k = BlokGrootte(b);
    Beeld cellen = k > 1 ? Schaal(b, b.breedte / k, b.hoogte / k) : b;
    const Maat m = PasIn(cellen.breedte, cellen.hoogte, kolommen, rijen);
    if (m.breedte != cellen.breedte || m.hoogte != cellen.hoogte) cellen = Schaal(cellen, m.breedte, m.hoogte);
    return cellen;
}

Puzzel BeeldNaarOntwerp(const Beeld& b, const OntwerpMaat& maat)
{
    const Beeld cellen = CellenBeeld(b, maat.kolommen, maat.rijen);
    const int aantal = maat.kleuren > 0 ? std::min(maat.kleuren, 3) : GekozenAantalKleuren(cellen);
    const std::vector<std::uint8_t> kleuren = HoofdKleuren(cellen, aantal);

    Puzzel p;
    p.Kolommen = static_cast<std::uint8_t>(cellen.breedte);
    p.Rijen = static_cast<std::uint8_t>(cellen.hoogte);
    std::uint8_t* const slot[] = {&p.KleurA, &p.KleurB, &p.KleurC};
    bool* const inGebruik[] = {&p.KleurAInGebruik, &p.KleurBInGebruik, &p.KleurCInGebruik};
    std::vector<Rgb> keuze{Wit};
    for (std::size_t i = 0; i < 3; ++i) {
        const bool er = i < kleuren.size();
        *slot[i] = er ? kleuren[i] : std::uint8_t{PaletGeen};
        *inGebruik[i] = er;
        if (er) keuze.push_back(PuzzelKleurRGB(kleuren[i]));
    }
    p.AantalKleuren = static_cast<std::uint8_t>(kleuren.size());
    p.KleurLinks = p.KleurA;
    p.KleurRechts = PaletWit;

    MaakVakken(p);
    for (std::size_t k = 0; k < p.Vakken.size(); ++k) {
        const std::size_t i = Dichtstbij(cellen.rgb[k], keuze);
        p.Vakken[k].Kleur = static_cast<std::uint8_t>(i == 0 ? int{KleurCodeWit} : KleurCodeA + static_cast<int>(i) - 1);
        p.Vakken[k].PuzzelKleur = i == 0 ? std::uint8_t{PaletWit} : kleuren[i - 1];
    }
    return p;
}

}  // namespace tr
