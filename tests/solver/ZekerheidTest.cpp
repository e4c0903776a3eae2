// Random puzzles against the solver: on a board with only correct cells it
// decides no cell against the picture, raises no contradiction, reports a
// solved puzzle only with a full board, and decides exactly what complete
// line logic decides; on a board with wrong cells it ends with a message or
// an unfinished board. The number of puzzles is TR_FUZZ_PUZZELS when set
// (and the first seed TR_FUZZ_ZAAD), so that a long run can be made by hand.
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <sstream>

#include "Hulp.h"
#include "solver/Oplosser.h"

namespace tr::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int Vertraging = 8;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int Vertraging = 8;
#else
constexpr int Vertraging = 1;
#endif
#else
constexpr int Vertraging = 1;
#endif

// How many puzzles to try: TR_FUZZ_PUZZELS, else the default (smaller under
// the sanitizers, which run many times slower).
int AantalPuzzels(int standaard)
{
    if (const char* s = std::getenv("TR_FUZZ_PUZZELS")) return std::max(0, std::atoi(s));
    return standaard / Vertraging;
}

unsigned EersteZaad()
{
    if (const char* s = std::getenv("TR_FUZZ_ZAAD")) return static_cast<unsigned>(std::strtoul(s, nullptr, 10));
    return 1;
}

int Willekeurig(std::mt19937& rng, int van, int tot) { return std::uniform_int_distribution<int>(van, tot)(rng); }
double Kans(std::mt19937& rng) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); }

bool HoogstensTwintig(const std::vector<std::string>& plaatje)
{
    std::vector<Getallen> rijen, kolommen;
    GetallenVanPlaatje(plaatje, rijen, kolommen);
    for (const auto* lijnen : {&rijen, &kolommen})
        for (const auto& l : *lijnen)
            if (l.size() > static_cast<std::size_t>(MaxGetallen)) return false;
    return true;
}

// A random picture, 1 to 80 cells a side (mostly small), sparse or dense,
// of single cells or of longer runs, with at most 20 numbers per line.
std::vector<std::string> Plaatje(std::mt19937& rng, int kleuren)
{
    const double maat = Kans(rng);
    const int grootste = maat < 0.65 ? 12 : maat < 0.9 ? 35 : 80;
    const int rijen = Willekeurig(rng, 1, grootste), kolommen = Willekeurig(rng, 1, grootste);
    for (int poging = 0;; ++poging) {
        const double dichtheid = std::array{0.08, 0.25, 0.5, 0.7, 0.9}[static_cast<std::size_t>(Willekeurig(rng, 0, 4))];
        std::vector<std::string> plaatje;
        if (poging < 4 && Kans(rng) < 0.6) {
            plaatje = WillekeurigPlaatje(rng, rijen, kolommen, kleuren, dichtheid);
        } else {
            // Runs along the rows, up to a quarter of the row long.
            plaatje.assign(static_cast<std::size_t>(rijen), std::string(static_cast<std::size_t>(kolommen), '.'));
            for (auto& r : plaatje)
                for (int c = 0; c < kolommen;) {
                    const int lengte = Willekeurig(rng, 1, std::max(1, kolommen / 4));
                    if (Kans(rng) < dichtheid) {
                        const char x = static_cast<char>('A' + Willekeurig(rng, 0, kleuren - 1));
                        for (int i = c; i < std::min(kolommen, c + lengte); ++i) r[static_cast<std::size_t>(i)] = x;
                    }
                    c += lengte;
                }
        }
        if (HoogstensTwintig(plaatje)) return plaatje;
    }
}

// Some of the picture on the board (its colours, dots for its white cells)
// and some numbers ticked off.
void ZetDeelVanPlaatje(std::mt19937& rng, Puzzel& p, const std::vector<std::string>& plaatje)
{
    const double deel = std::array{0.0, 0.03, 0.15, 0.4, 0.8}[static_cast<std::size_t>(Willekeurig(rng, 0, 4))];
    std::vector<std::string> bord = plaatje;
    for (auto& r : bord)
        for (char& c : r) c = Kans(rng) < deel ? (c == '.' ? 'X' : c) : 'W';
    ZetBord(p, bord);
    const double vinken = Kans(rng) < 0.5 ? 0.0 : 0.3;
    for (auto& box : p.GetalVakken) box.Gevinkt = Kans(rng) < vinken;
}

std::vector<VakInhoud> Kleuren(const Puzzel& p)
{
    std::vector<VakInhoud> uit;
    for (const auto& v : p.Vakken) uit.push_back(v.Kleur);
    return uit;
}

std::string Beschrijving(unsigned zaad, const std::vector<std::string>& plaatje, const std::vector<VakInhoud>& bord,
                         int kolommen)
{
    std::ostringstream s;
    s << "seed " << zaad << "\npicture:\n";
    for (const auto& r : plaatje) s << "  \"" << r << "\",\n";
    s << "board:\n";
    for (std::size_t k = 0; k < bord.size(); ++k) {
        if (k % static_cast<std::size_t>(kolommen) == 0) s << "  \"";
        s << KleurLetter(bord[k]);
        if (k % static_cast<std::size_t>(kolommen) == static_cast<std::size_t>(kolommen - 1)) s << "\",\n";
    }
    return s.str();
}

OplosOpties Opties(Puzzel& p, std::vector<std::pair<std::size_t, VakInhoud>>* eindspel = nullptr)
{
    OplosOpties o;
    o.tekenen = false;
    if (eindspel)
        o.zetVak = [eindspel, &p](int vak, VakInhoud kleur) {
            TVak& v = p.Vak(vak);
            v.Kleur = kleur;
            v.PuzzelKleur = KleurNaarPuzzelKleur(p, kleur);
            eindspel->emplace_back(static_cast<std::size_t>(vak - 1), kleur);
        };
    return o;
}

TEST(Zekerheid, JuisteBorden)
{
    const int aantal = AantalPuzzels(8000);
    int opgelost = 0, vergeleken = 0;
    for (int i = 0; i < aantal; ++i) {
        const unsigned zaad = EersteZaad() + static_cast<unsigned>(i);
        std::mt19937 rng(zaad);
        const auto plaatje = Plaatje(rng, Willekeurig(rng, 1, 3));
        Omgeving o;
        Puzzel& p = o.t.puzzel;
        MaakPuzzelUitPlaatje(p, plaatje);
        ZetDeelVanPlaatje(rng, p, plaatje);
        const std::vector<VakInhoud> begin = Kleuren(p);
        const std::string wat = Beschrijving(zaad, plaatje, begin, p.Kolommen);

        std::vector<std::pair<std::size_t, VakInhoud>> eindspel;
        OplosUitkomst r = OplosUitkomst::Geweigerd;
        ASSERT_NO_THROW(r = PuzzelOplossen(o.t, Opties(o.t.puzzel, &eindspel))) << wat;
        ASSERT_EQ(o.Soorten(), std::vector<int>{907}) << wat;
        ASSERT_TRUE(KlopMetVoorbeeld(p)) << wat;
        bool vol = true;
        for (const auto& v : p.Vakken) vol = vol && v.Kleur != VakInhoud::Wit;
        ASSERT_TRUE(r == OplosUitkomst::Opgelost || r == OplosUitkomst::NietOpgelost) << wat;
        ASSERT_EQ(r == OplosUitkomst::Opgelost, vol) << wat;
        if (vol) {
            ASSERT_TRUE(VoldoetAanGetallen(p, plaatje)) << wat;
            ++opgelost;
        }

        // Exactly what line logic decides from the same board (and from the
        // cells of the endgame step, which looks at more than one line).
        std::vector<VakInhoud> start = begin;
        for (const auto& [vak, kleur] : eindspel) start[vak] = kleur;
        std::vector<Getallen> rijen, kolommen;
        GetallenVanPlaatje(plaatje, rijen, kolommen);
        const std::vector<int> logica = Referentie(rijen, kolommen).LijnLogica(start);
        ASSERT_EQ(logica.size(), p.Vakken.size()) << wat;
        for (std::size_t k = 0; k < logica.size(); ++k) {
            const int m = logica[k];
            const int verwacht = (m & (m - 1)) == 0 ? std::countr_zero(static_cast<unsigned>(m)) : Nummer(VakInhoud::Wit);
            ASSERT_EQ(Nummer(p.Vakken[k].Kleur), verwacht) << "cell " << k << "\n" << wat;
        }
        ++vergeleken;
    }
    if (aantal >= 1000) {
        EXPECT_GT(opgelost, aantal / 4);
    }
    std::cout << aantal << " puzzles, " << opgelost << " solved, " << vergeleken << " compared with line logic\n";
}

// Wrong cells on the board: the run ends with a message or leaves blank
// cells; it never reports a board solved that does not show the numbers.
TEST(Zekerheid, VerkeerdeBorden)
{
    const int aantal = AantalPuzzels(3000);
    for (int i = 0; i < aantal; ++i) {
        const unsigned zaad = EersteZaad() + 1000000007u + static_cast<unsigned>(i);
        std::mt19937 rng(zaad);
        const int kleuren = Willekeurig(rng, 1, 3);
        const auto plaatje = Plaatje(rng, kleuren);
        Omgeving o;
        Puzzel& p = o.t.puzzel;
        MaakPuzzelUitPlaatje(p, plaatje);
        ZetDeelVanPlaatje(rng, p, plaatje);
        for (int fout = Willekeurig(rng, 1, 4); fout > 0; --fout) {
            const auto k = static_cast<std::size_t>(Willekeurig(rng, 0, static_cast<int>(p.Vakken.size()) - 1));
            const int juist = Nummer(p.Voorbeeld[k].Kleur == VakInhoud::Wit ? VakInhoud::Stip : p.Voorbeeld[k].Kleur);
            int w = juist;
            while (w == juist) {
                w = Willekeurig(rng, Nummer(VakInhoud::A), Nummer(VakInhoud::A) + kleuren);
                if (w > kleuren) w = Nummer(VakInhoud::Stip);
            }
            TVak& v = p.Vakken[k];
            v.Kleur = VakInhoudVan(w);
            v.PuzzelKleur = KleurNaarPuzzelKleur(p, v.Kleur);
        }
        const std::string wat = Beschrijving(zaad, plaatje, Kleuren(p), p.Kolommen);
        OplosUitkomst r = OplosUitkomst::Geweigerd;
        ASSERT_NO_THROW(r = PuzzelOplossen(o.t, Opties(o.t.puzzel))) << wat;
        ASSERT_TRUE(r == OplosUitkomst::Opgelost || r == OplosUitkomst::NietOpgelost) << wat;
        std::vector<Getallen> rijen, kolommen;
        GetallenVanPlaatje(plaatje, rijen, kolommen);
        if (r == OplosUitkomst::Opgelost) {
            ASSERT_TRUE(VoldoetAan(p, rijen, kolommen)) << wat;
        } else {
            bool open = false;
            for (const auto& v : p.Vakken) open = open || v.Kleur == VakInhoud::Wit;
            ASSERT_TRUE(o.Soorten().size() > 1 || open) << wat;
        }
    }
}

}  // namespace
}  // namespace tr::test
