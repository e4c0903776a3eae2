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

// Counts the work of a reduction and tells the caller how far it is.
class Meter {
public:
    Meter(const BeeldVoortgang* voortgang, long long totaal) : voortgang_(voortgang), totaal_(std::max(totaal, 1LL)) {}
    // `n` more units done; false once the caller said stop.
    bool Stap(long long n)
    {
        gedaan_ += n;
        if (gestopt_ || !voortgang_ || !*voortgang_) return !gestopt_;
        const int procent = static_cast<int>(std::min<long long>(99, gedaan_ * 100 / totaal_));
        if (procent != laatste_) {
            laatste_ = procent;
            gestopt_ = !(*voortgang_)(procent);
        }
        return !gestopt_;
    }
    bool Gestopt() const { return gestopt_; }

private:
    const BeeldVoortgang* voortgang_;
    long long totaal_;
    long long gedaan_ = 0;
    int laatste_ = -1;
    bool gestopt_ = false;
};

int Verschil(Rgb a, Rgb b)
{
    return std::abs(Rood(a) - Rood(b)) + std::abs(Groen(a) - Groen(b)) + std::abs(Blauw(a) - Blauw(b));
}

bool Anders(Rgb a, Rgb b)
{
    return std::abs(Rood(a) - Rood(b)) > BlokTolerantie || std::abs(Groen(a) - Groen(b)) > BlokTolerantie ||
           std::abs(Blauw(a) - Blauw(b)) > BlokTolerantie;
}

int Rand(int k) { return std::min(k / 4, MaxBlokRand); }

// Every k x k block one colour inside its margin, and the blocks' colours
// differing between neighbours both across and down: a plain area is one
// colour in blocks of any size, and is no evidence of pixel art.
bool BlokkenEen(const Beeld& b, int k, Meter& meter)
{
    const int rand = Rand(k), binnen = k - 2 * rand;
    const int kolommen = b.breedte / k, rijen = b.hoogte / k;
    std::vector<Rgb> kleur(static_cast<std::size_t>(kolommen) * rijen);
    for (int r = 0; r < rijen; ++r) {
        for (int c = 0; c < kolommen; ++c) {
            const int bx = c * k + rand, by = r * k + rand;
            long som[3] = {0, 0, 0};
            for (int y = by; y < by + binnen; ++y)
                for (int x = bx; x < bx + binnen; ++x) {
                    const Rgb p = b.Pixel(x, y);
                    som[0] += Rood(p);
                    som[1] += Groen(p);
                    som[2] += Blauw(p);
                }
            const long n = static_cast<long>(binnen) * binnen;
            const Rgb gem = static_cast<Rgb>(som[0] / n) << 16 | static_cast<Rgb>(som[1] / n) << 8 | static_cast<Rgb>(som[2] / n);
            for (int y = by; y < by + binnen; ++y)
                for (int x = bx; x < bx + binnen; ++x)
                    if (Anders(b.Pixel(x, y), gem)) return false;
            kleur[static_cast<std::size_t>(r) * kolommen + c] = gem;
        }
        if (!meter.Stap(static_cast<long long>(k) * b.breedte)) return false;
    }
    bool over = false, neer = false;
    for (int r = 0; r < rijen; ++r)
        for (int c = 0; c < kolommen; ++c) {
            const Rgb hier = kleur[static_cast<std::size_t>(r) * kolommen + c];
            over = over || (c + 1 < kolommen && Anders(hier, kleur[static_cast<std::size_t>(r) * kolommen + c + 1]));
            neer = neer || (r + 1 < rijen && Anders(hier, kleur[static_cast<std::size_t>(r + 1) * kolommen + c]));
        }
    return over && neer;
}

// The change between neighbouring pixels summed along each axis: element i
// of `over` is the change between columns i and i + 1, of `neer` between
// rows i and i + 1. One pass, after which every block size is weighed on
// these two lines alone.
struct Profielen {
    std::vector<long long> over, neer;
};
std::optional<Profielen> MaakProfielen(const Beeld& b, Meter& meter)
{
    Profielen p{std::vector<long long>(static_cast<std::size_t>(std::max(b.breedte - 1, 0))),
                std::vector<long long>(static_cast<std::size_t>(std::max(b.hoogte - 1, 0)))};
    for (int y = 0; y < b.hoogte; ++y) {
        long long rij = 0;
        for (int x = 0; x < b.breedte; ++x) {
            const Rgb c = b.Pixel(x, y);
            if (x + 1 < b.breedte) p.over[static_cast<std::size_t>(x)] += Verschil(c, b.Pixel(x + 1, y));
            if (y + 1 < b.hoogte) rij += Verschil(c, b.Pixel(x, y + 1));
        }
        if (y + 1 < b.hoogte) p.neer[static_cast<std::size_t>(y)] = rij;
        if (!meter.Stap(b.breedte)) return std::nullopt;
    }
    return p;
}

// Pixel art changes colour at the edges of its blocks and hardly inside
// them; a smooth picture (a gradient, a photograph) changes as much across
// the edges of any grid as inside its blocks, however small each step is.
// Compares the mean change across block edges with the mean change between
// neighbours inside the blocks' inner parts.
bool RandenOpRaster(const std::vector<long long>& profiel, int k)
{
    const int rand = Rand(k);
    long long over = 0, overAantal = 0, in = 0, inAantal = 0;
    for (std::size_t i = 0; i < profiel.size(); ++i) {
        const int a = static_cast<int>(i % static_cast<std::size_t>(k)), b = a + 1;
        if (b == k) {
            over += profiel[i];
            ++overAantal;
        } else if (a >= rand && b < k - rand) {
            in += profiel[i];
            ++inAantal;
        }
    }
    if (overAantal == 0 || over == 0) return false;
    if (inAantal == 0) return true;
    // over / overAantal >= RasterVerhouding * in / inAantal, in whole numbers
    return static_cast<double>(over) * inAantal >= static_cast<double>(RasterVerhouding) * in * overAantal;
}

int BlokGrootte(const Beeld& b, Meter& meter)
{
    const int g = std::gcd(b.breedte, b.hoogte);
    const int langste = std::max(b.breedte, b.hoogte);
    const int kleinste = std::max(2, (langste + MaxLijnen - 1) / MaxLijnen);
    if (g < kleinste) return 1;
    const std::optional<Profielen> profielen = MaakProfielen(b, meter);
    if (!profielen) return 1;
    for (int k = g; k >= kleinste; --k) {
        if (g % k != 0 || b.breedte / k < 2 || b.hoogte / k < 2) continue;
        if (!RandenOpRaster(profielen->over, k) || !RandenOpRaster(profielen->neer, k)) continue;
        if (BlokkenEen(b, k, meter)) return k;
        if (meter.Gestopt()) return 1;
    }
    return 1;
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
// the background and the palette is not the background.
std::array<int, AantalPaletKleuren> Telling(const Beeld& b)
{
    std::vector<Rgb> kandidaten{Achtergrond(b)};
    for (int i = 0; i < AantalPaletKleuren; ++i) kandidaten.push_back(PaletTabel()[i].rgb);
    std::array<int, AantalPaletKleuren> aantal{};
    for (Rgb c : b.rgb) {
        const std::size_t i = Dichtstbij(c, kandidaten);
        if (i > 0) ++aantal[i - 1];
    }
    return aantal;
}

int Lichtheid(Rgb c) { return (299 * Rood(c) + 587 * Groen(c) + 114 * Blauw(c)) / 1000; }

// A pixel this light in every channel counts as white paper.
constexpr int LichtGrens = 224;
// A picture with at least this percentage of such pixels has a white background.
constexpr int AandeelWit = 5;

// Otsu's threshold: the lightness that splits the histogram into the two
// classes furthest apart for their sizes; pixels above it are the lighter
// class. -1 when the picture has only one lightness.
int OtsuDrempel(const std::array<long long, 256>& histogram)
{
    long long totaal = 0;
    double somAlles = 0;
    for (int i = 0; i < 256; ++i) {
        totaal += histogram[static_cast<std::size_t>(i)];
        somAlles += static_cast<double>(i) * histogram[static_cast<std::size_t>(i)];
    }
    long long donker = 0;
    double somDonker = 0, beste = 0;
    int drempel = -1;
    for (int t = 0; t < 255; ++t) {
        donker += histogram[static_cast<std::size_t>(t)];
        somDonker += static_cast<double>(t) * histogram[static_cast<std::size_t>(t)];
        const long long licht = totaal - donker;
        if (donker == 0 || licht == 0) continue;
        const double verschil = somDonker / donker - (somAlles - somDonker) / licht;
        const double tussen = static_cast<double>(donker) * licht * verschil * verschil;
        if (tussen > beste) {
            beste = tussen;
            drempel = t;
        }
    }
    return drempel;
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
    Meter meter(nullptr, 1);
    return BlokGrootte(b, meter);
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

namespace {

Beeld Schaal(const Beeld& b, int breedte, int hoogte, Meter& meter)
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
        if (!meter.Stap(static_cast<long long>(b.breedte) * b.hoogte / hoogte)) break;
    }
    return uit;
}

Beeld CellenBeeld(const Beeld& b, int kolommen, int rijen, Meter& meter)
{
    const int k = BlokGrootte(b, meter);
    Beeld cellen = k > 1 ? Schaal(b, b.breedte / k, b.hoogte / k, meter) : b;
    const Maat m = PasIn(cellen.breedte, cellen.hoogte, kolommen, rijen);
    if (m.breedte != cellen.breedte || m.hoogte != cellen.hoogte) cellen = Schaal(cellen, m.breedte, m.hoogte, meter);
    return cellen;
}

}  // namespace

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

Beeld Schaal(const Beeld& b, int breedte, int hoogte)
{
    Meter meter(nullptr, 1);
    return Schaal(b, breedte, hoogte, meter);
}

Beeld CellenBeeld(const Beeld& b, int kolommen, int rijen)
{
    Meter meter(nullptr, 1);
    return CellenBeeld(b, kolommen, rijen, meter);
}

Rgb Achtergrond(const Beeld& b)
{
    std::array<long long, 256> histogram{};
    long long wit = 0;
    for (Rgb c : b.rgb) {
        ++histogram[static_cast<std::size_t>(Lichtheid(c))];
        if (Rood(c) >= LichtGrens && Groen(c) >= LichtGrens && Blauw(c) >= LichtGrens) ++wit;
    }
    if (b.rgb.empty() || wit * 100 >= static_cast<long long>(b.rgb.size()) * AandeelWit) return Wit;
    const int drempel = OtsuDrempel(histogram);
    if (drempel < 0) return Wit;  // one lightness: all of it is the picture
    double som[3] = {0, 0, 0};
    long long n = 0;
    for (Rgb c : b.rgb)
        if (Lichtheid(c) > drempel) {
            som[0] += Rood(c);
            som[1] += Groen(c);
            som[2] += Blauw(c);
            ++n;
        }
    const auto kanaal = [&](double v) { return static_cast<Rgb>(std::lround(v / static_cast<double>(n))); };
    return kanaal(som[0]) << 16 | kanaal(som[1]) << 8 | kanaal(som[2]);
}

Puzzel BeeldNaarOntwerp(const Beeld& b, const OntwerpMaat& maat)
{
    return *BeeldNaarOntwerp(b, maat, BeeldVoortgang{});
}

std::optional<Puzzel> BeeldNaarOntwerp(const Beeld& b, const OntwerpMaat& maat, const BeeldVoortgang& voortgang)
{
    // About one pass to weigh the block sizes, one to test them, one to scale.
    Meter meter(&voortgang, 3LL * b.breedte * b.hoogte);
    const Beeld cellen = CellenBeeld(b, maat.kolommen, maat.rijen, meter);
    if (meter.Gestopt()) return std::nullopt;
    const int aantal = maat.kleuren > 0 ? std::min(maat.kleuren, 3) : GekozenAantalKleuren(cellen);
    const std::vector<std::uint8_t> kleuren = HoofdKleuren(cellen, aantal);

    Puzzel p;
    p.Kolommen = static_cast<std::uint8_t>(cellen.breedte);
    p.Rijen = static_cast<std::uint8_t>(cellen.hoogte);
    std::uint8_t* const slot[] = {&p.KleurA, &p.KleurB, &p.KleurC};
    bool* const inGebruik[] = {&p.KleurAInGebruik, &p.KleurBInGebruik, &p.KleurCInGebruik};
    // The background becomes the empty (white) cells.
    std::vector<Rgb> keuze{Achtergrond(cellen)};
    for (std::size_t i = 0; i < 3; ++i) {
        const bool er = i < kleuren.size();
        *slot[i] = er ? kleuren[i] : std::uint8_t{PaletGeen};
        *inGebruik[i] = er;
        if (er) keuze.push_back(PuzzelKleurRGB(kleuren[i]));
    }
    p.AantalKleuren = static_cast<std::uint8_t>(kleuren.size());

    MaakVakken(p);
    for (std::size_t k = 0; k < p.Vakken.size(); ++k) {
        const std::size_t i = Dichtstbij(cellen.rgb[k], keuze);
        p.Vakken[k].Kleur = i == 0 ? VakInhoud::Wit : VakInhoudVan(Nummer(VakInhoud::A) + static_cast<int>(i) - 1);
        p.Vakken[k].PuzzelKleur = i == 0 ? std::uint8_t{PaletWit} : kleuren[i - 1];
    }
    return p;
}

}  // namespace tr
