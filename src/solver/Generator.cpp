// The generator. A picture is drawn as noise smoothed into shapes, then
// mended where the solver finds it open: the cells line logic (or probing)
// leaves undecided, or where two solutions differ, are changed and the
// picture is tried again, rather than thrown away. A picture too easy for
// the difficulty asked loses cells or gives way to a new one; for difficulty
// 2, when none reached it, the unique picture found climbs to more passes of
// line logic a few cells at a time. All of it
// within a bound of the full solver's work, which a slow machine reaches at
// the same place as a fast one.
#include "solver/Generator.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <random>
#include <stdexcept>

#include "model/Getallen.h"
#include "model/Ontwerp.h"
#include "model/Palet.h"

namespace tr {

namespace {

// Search nodes allowed when a picture needing search is tested for a second
// solution; beyond it the picture counts as too hard and is mended.
constexpr std::uint64_t ZoekKnopen = 5000;
// Rounds of mending one picture before a new one is drawn, when it keeps
// missing the difficulty.
constexpr int RondenPerBeeld = 40;

class Maker {
public:
    explicit Maker(const GeneratorOpties& o)
        : opties(o), B(o.breedte), H(o.hoogte), N(o.breedte * o.hoogte), K(o.kleuren), doel(o.moeilijkheid),
          d(o.zaad ^ (static_cast<std::uint64_t>(B | H << 8 | K << 16 | doel << 24) * 0x9E3779B97F4A7C15ull))
    {
    }

    Generatie Maak()
    {
        Generatie g;
        g.breedte = B;
        g.hoogte = H;
        g.kleuren = K;
        NieuwBeeld();
        int rondenOpBeeld = 0;
        const int pogingen = doel == 4 ? MaxGeneratorPogingenZoeken : MaxGeneratorPogingen;
        for (int poging = 0; poging < pogingen && !Op(); ++poging) {
            Meld(0);
            if (Gevraagd()) return g;
            ++g.pogingen;
            // Line logic alone for the lower levels, probing for the higher
            // ones; at most one search node, so a board that needs search
            // comes back as it stood before the search.
            const VolResultaat r = Los(g, doel >= 3, 1);
            if (gevraagd) return g;
            // Cut short by the work left: what it found is not the whole story.
            if (r.uitkomst == VolUitkomst::Gestopt && Op()) break;
            if (r.uitkomst == VolUitkomst::Uniek) {
                Bewaar(r.moeilijkheid);
                if (r.moeilijkheid == doel) return Klaar(g, r.moeilijkheid);
                if (++rondenOpBeeld >= RondenPerBeeld) {
                    NieuwBeeld();
                    rondenOpBeeld = 0;
                } else if (r.moeilijkheid < doel) {
                    Verwijder(1 + N / (doel >= 3 ? 150 : 300));
                } else {
                    // Line logic that takes too many passes: more cells decide more at once.
                    VoegToe(1 + N / 300);
                }
                continue;
            }
            // Needs search (or, for the lower levels, more than line logic).
            if (doel == 4) {
                ++g.pogingen;
                const VolResultaat z = Los(g, true, ZoekKnopen);
                if (gevraagd) return g;
                if (z.uitkomst == VolUitkomst::Gestopt && Op()) break;
                if (z.uitkomst == VolUitkomst::Uniek) {
                    Bewaar(4);
                    return Klaar(g, 4);
                }
                if (z.uitkomst == VolUitkomst::Meerdere) {
                    Wissel(z.verschillen, 1);
                    continue;
                }
            }
            std::vector<int> open;
            for (int v = 0; v < N; ++v)
                if (r.bord[static_cast<std::size_t>(v)] == VolOnbeslist) open.push_back(v);
            const int deler = doel >= 3 ? 64 : 24;
            Wissel(open, 1 + static_cast<int>(open.size()) / deler);
        }
        int niveau = 0;
        if (beste) {
            beeld = beste->beeld;
            niveau = beste->moeilijkheid;
        } else {
            niveau = Vul(g);
            if (niveau == 0) return g;
        }
        if (doel == 2 && niveau == 1) {
            const std::vector<std::uint8_t> gevonden = beeld;
            if (Klim(g)) return Klaar(g, 2);
            if (gevraagd) return g;
            beeld = gevonden;
        }
        return Klaar(g, niveau);
    }

private:
    const GeneratorOpties& opties;
    const int B, H, N, K, doel;
    Dobbelsteen d;
    std::vector<std::uint8_t> beeld;
    std::array<int, 4> aantal{};  // cells of each content
    struct Beste {
        std::vector<std::uint8_t> beeld;
        int moeilijkheid;
    };
    std::optional<Beste> beste;
    bool gevraagd = false;
    int gemeld = -1;
    std::uint64_t werk = 0;  // the full solver's work in the runs so far
    bool werkOp = false;

    std::uint8_t& Vak(int r, int c) { return beeld[static_cast<std::size_t>(r * B + c)]; }

    bool Gevraagd() { return gevraagd = gevraagd || (opties.stoppen && opties.stoppen()); }

    // The work kept back for the last resort's final run: line logic on a
    // board of coloured cells only, which solves each line at most twice
    // (the second time to find nothing more), a line of n cells having at
    // most n numbers.
    std::uint64_t Achterhand() const
    {
        const auto b = static_cast<std::uint64_t>(B), h = static_cast<std::uint64_t>(H);
        return 2 * (h * (b + 1) * (b + 1) + b * (h + 1) * (h + 1));
    }

    // The work the runs may do before that.
    std::uint64_t Grens() const { return opties.werkGrens > Achterhand() ? opties.werkGrens - Achterhand() : 0; }

    // The work allowed is used up, or what is left is too little for the
    // next line.
    bool Op() const { return werkOp || werk >= Grens(); }

    // The share of the work allowed that is done, with `bezig` the work of
    // the run under way; 100 is kept for the end.
    void Meld(std::uint64_t bezig)
    {
        const std::uint64_t gedaan = std::min(werk + bezig, opties.werkGrens);
        const int procent = opties.werkGrens == 0 ? 0 : static_cast<int>(std::min<std::uint64_t>(99, gedaan * 100 / opties.werkGrens));
        if (procent > gemeld && opties.voortgang) opties.voortgang(procent);
        gemeld = std::max(gemeld, procent);
    }

    // One run of the full solver on the picture, within the work left.
    VolResultaat Los(Generatie& g, bool proberen, std::uint64_t knopen)
    {
        if (Op()) return {};  // Gestopt, nothing done
        VolOpties o = Opties(proberen, knopen);
        o.werkLimiet = Grens() - werk;
        o.voortgang = [this](std::uint64_t bezig) { Meld(bezig); };
        const VolResultaat r = LosVolledig(Puzzel(), o);
        werk += r.werk;
        g.werk += r.werk;
        werkOp = werkOp || r.werkOp;
        return r;
    }

    // The last resort's final run, on the work kept back for it.
    VolResultaat LosZonderGrens(Generatie& g)
    {
        const VolResultaat r = LosVolledig(Puzzel(), Opties(false, 1));
        werk += r.werk;
        g.werk += r.werk;
        return r;
    }

    VolOpties Opties(bool proberen, std::uint64_t knopen)
    {
        VolOpties o;
        o.proberen = proberen;
        o.knoopLimiet = knopen;
        o.stoppen = [this] { return Gevraagd(); };
        return o;
    }

    VolPuzzel Puzzel() const
    {
        VolPuzzel p = VolPuzzelUitBeeld(B, H, beeld);
        p.kleuren = K;
        return p;
    }

    Generatie& Klaar(Generatie& g, int moeilijkheid)
    {
        g.uitkomst = moeilijkheid == doel ? GeneratorUitkomst::Gelukt : GeneratorUitkomst::AndereMoeilijkheid;
        g.cellen = beeld;
        g.moeilijkheid = moeilijkheid;
        if (opties.voortgang) opties.voortgang(100);
        return g;
    }

    // The nearest to the difficulty asked; of two as near, the one found first.
    void Bewaar(int moeilijkheid)
    {
        const auto afstand = [this](int m) { return std::abs(m - doel); };
        if (!beste || afstand(moeilijkheid) < afstand(beste->moeilijkheid)) beste = Beste{beeld, moeilijkheid};
    }

    // Runs in the line through cell v (row or column).
    int Runs(int v, bool rij) const
    {
        const int lengte = rij ? B : H;
        const int stap = rij ? 1 : B;
        const int eerste = rij ? v / B * B : v % B;
        int runs = 0;
        VoorElkeReeks(
            lengte, [&](int i) { return int{beeld[static_cast<std::size_t>(eerste + i * stap)]}; },
            [&](int, int, int) { ++runs; });
        return runs;
    }

    bool TeVeelRuns(int v) const { return Runs(v, true) > MaxGetallenPerLijn || Runs(v, false) > MaxGetallenPerLijn; }

    void Tel()
    {
        aantal.fill(0);
        for (std::uint8_t c : beeld) ++aantal[c];
    }

    // Sets cell v to `nieuw` unless that takes the last cell of a colour or
    // gives its row or column more numbers than a line may have.
    bool Zet(int v, std::uint8_t nieuw)
    {
        std::uint8_t& c = beeld[static_cast<std::size_t>(v)];
        const std::uint8_t oud = c;
        if (oud == nieuw || (oud != VolLeeg && aantal[oud] == 1)) return false;
        c = nieuw;
        if (TeVeelRuns(v)) {
            c = oud;
            return false;
        }
        --aantal[oud];
        ++aantal[nieuw];
        return true;
    }

    // Another content for cell v: an empty cell takes the colour of a
    // coloured neighbour when it has one, so shapes grow rather than speckle.
    std::uint8_t Ander(int v)
    {
        const std::uint8_t oud = beeld[static_cast<std::size_t>(v)];
        if (oud != VolLeeg && (K == 1 || d.Kans(650))) return VolLeeg;
        std::array<std::uint8_t, 4> buren{};
        int n = 0;
        const int r = v / B, c = v % B;
        const int dr[] = {-1, 1, 0, 0}, dc[] = {0, 0, -1, 1};
        for (int i = 0; i < 4; ++i) {
            const int rr = r + dr[i], cc = c + dc[i];
            if (rr < 0 || rr >= H || cc < 0 || cc >= B) continue;
            const std::uint8_t b = beeld[static_cast<std::size_t>(rr * B + cc)];
            if (b != VolLeeg && b != oud) buren[static_cast<std::size_t>(n++)] = b;
        }
        if (n > 0 && d.Kans(800)) return buren[static_cast<std::size_t>(d.Onder(n))];
        std::uint8_t k = static_cast<std::uint8_t>(1 + d.Onder(K));
        if (k == oud) k = static_cast<std::uint8_t>(k % K + 1);
        return k;
    }

    // Changes `aantal` cells drawn from `vakken`.
    void Wissel(std::vector<int> vakken, int hoeveel)
    {
        for (int gedaan = 0; gedaan < hoeveel && !vakken.empty();) {
            const int i = d.Onder(static_cast<int>(vakken.size()));
            const int v = vakken[static_cast<std::size_t>(i)];
            vakken[static_cast<std::size_t>(i)] = vakken.back();
            vakken.pop_back();
            if (Zet(v, Ander(v))) ++gedaan;
        }
    }

    // Colours empty cells beside coloured ones.
    void VoegToe(int hoeveel)
    {
        std::vector<int> rand;
        for (int v = 0; v < N; ++v)
            if (beeld[static_cast<std::size_t>(v)] == VolLeeg &&
                ((v % B > 0 && beeld[static_cast<std::size_t>(v - 1)] != VolLeeg) ||
                 (v % B + 1 < B && beeld[static_cast<std::size_t>(v + 1)] != VolLeeg) ||
                 (v >= B && beeld[static_cast<std::size_t>(v - B)] != VolLeeg) ||
                 (v + B < N && beeld[static_cast<std::size_t>(v + B)] != VolLeeg)))
                rand.push_back(v);
        Wissel(std::move(rand), hoeveel);
    }

    // Empties coloured cells: fewer cells give the solver less to go on.
    void Verwijder(int hoeveel)
    {
        std::vector<int> gekleurd;
        for (int v = 0; v < N; ++v)
            if (beeld[static_cast<std::size_t>(v)] != VolLeeg) gekleurd.push_back(v);
        for (int i = 0; i < hoeveel && !gekleurd.empty(); ++i) Zet(gekleurd[static_cast<std::size_t>(d.Onder(static_cast<int>(gekleurd.size())))], VolLeeg);
    }

    // Cells on the edge of a shape: a neighbour has other contents.
    std::vector<int> Randen() const
    {
        std::vector<int> rand;
        for (int v = 0; v < N; ++v) {
            const std::uint8_t c = beeld[static_cast<std::size_t>(v)];
            if ((v % B > 0 && beeld[static_cast<std::size_t>(v - 1)] != c) ||
                (v % B + 1 < B && beeld[static_cast<std::size_t>(v + 1)] != c) ||
                (v >= B && beeld[static_cast<std::size_t>(v - B)] != c) ||
                (v + B < N && beeld[static_cast<std::size_t>(v + B)] != c))
                rand.push_back(v);
        }
        return rand;
    }

    // Difficulty 2 when the picture kind is nearly always decided by line
    // logic in a few passes or not at all (large boards): from the unique
    // picture, a few cells on the edges of its shapes change at a time, and
    // the change is kept when line logic still decides it in no fewer
    // passes, until it takes more than MaxLichtePassen.
    bool Klim(Generatie& g)
    {
        Tel();
        const VolResultaat begin = Los(g, false, 1);
        ++g.pogingen;
        if (begin.uitkomst != VolUitkomst::Uniek) return false;
        int passen = begin.passen;
        std::vector<std::uint8_t> huidig = beeld;
        for (int poging = 0; poging < MaxGeneratorPogingenKlimmen && !Op(); ++poging) {
            Meld(0);
            if (Gevraagd()) return false;
            Wissel(Randen(), 1 + d.Onder(3));
            ++g.pogingen;
            const VolResultaat r = Los(g, false, 1);
            if (gevraagd) return false;
            if (r.uitkomst == VolUitkomst::Uniek) {
                if (r.moeilijkheid == 2) return true;
                if (r.passen >= passen) {
                    passen = r.passen;
                    huidig = beeld;
                    continue;
                }
            }
            beeld = huidig;
            Tel();
        }
        return false;
    }

    // One smoothing step of a cellular automaton on a 0/1 mask: a cell is
    // set when most of its 3 x 3 block is (cells outside count as unset).
    std::vector<std::uint8_t> Glad(const std::vector<std::uint8_t>& m) const
    {
        std::vector<std::uint8_t> uit(m.size());
        for (int r = 0; r < H; ++r)
            for (int c = 0; c < B; ++c) {
                int n = 0;
                for (int rr = std::max(0, r - 1); rr <= std::min(H - 1, r + 1); ++rr)
                    for (int cc = std::max(0, c - 1); cc <= std::min(B - 1, c + 1); ++cc) n += m[static_cast<std::size_t>(rr * B + cc)];
                uit[static_cast<std::size_t>(r * B + c)] = n >= 5 ? 1 : 0;
            }
        return uit;
    }

    // The most frequent label of each 3 x 3 block, own label on a tie.
    std::vector<std::uint8_t> Meerderheid(const std::vector<std::uint8_t>& m) const
    {
        std::vector<std::uint8_t> uit(m.size());
        for (int r = 0; r < H; ++r)
            for (int c = 0; c < B; ++c) {
                std::array<int, 4> n{};
                for (int rr = std::max(0, r - 1); rr <= std::min(H - 1, r + 1); ++rr)
                    for (int cc = std::max(0, c - 1); cc <= std::min(B - 1, c + 1); ++cc) ++n[m[static_cast<std::size_t>(rr * B + cc)]];
                std::uint8_t keuze = m[static_cast<std::size_t>(r * B + c)];
                for (std::uint8_t k = 1; k <= 3; ++k)
                    if (n[k] > n[keuze]) keuze = k;
                uit[static_cast<std::size_t>(r * B + c)] = keuze;
            }
        return uit;
    }

    // Mirrors the left half onto the right and/or the top onto the bottom.
    void Spiegel(std::vector<std::uint8_t>& m, int symmetrie) const
    {
        for (int r = 0; r < H; ++r)
            for (int c = 0; c < B; ++c) {
                const int bronR = (symmetrie & 2) && r >= (H + 1) / 2 ? H - 1 - r : r;
                const int bronC = (symmetrie & 1) && c >= (B + 1) / 2 ? B - 1 - c : c;
                m[static_cast<std::size_t>(r * B + c)] = m[static_cast<std::size_t>(bronR * B + bronC)];
            }
    }

    // A new picture, drawn again in the rare case that a line has more
    // numbers than a puzzle may have.
    void NieuwBeeld()
    {
        do {
            Teken();
        } while (ErgensTeVeelRuns());
    }

    bool ErgensTeVeelRuns() const
    {
        for (int i = 0; i < std::max(B, H); ++i)
            if (TeVeelRuns(std::min(i, H - 1) * B + std::min(i, B - 1))) return true;
        return false;
    }

    // A noise mask smoothed into blobs, coloured by patches of a second
    // smoothed field; mirrored half of the time.
    void Teken()
    {
        const int dichtheid = 480 + d.Onder(160);
        const int symmetrie = d.Kans(500) ? 1 + d.Onder(3) : 0;
        const int stappen = 1 + d.Onder(3);
        std::vector<std::uint8_t> masker(static_cast<std::size_t>(N)), label(static_cast<std::size_t>(N));
        for (int v = 0; v < N; ++v) {
            masker[static_cast<std::size_t>(v)] = d.Kans(dichtheid) ? 1 : 0;
            label[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(1 + d.Onder(K));
        }
        // Three colours in patches of like size leave probing too much to go
        // on for a puzzle that needs search: for difficulty 4 the first
        // colour takes most patches.
        if (doel == 4 && K == 3)
            for (auto& l : label) l = d.Kans(600) ? std::uint8_t{1} : l;
        Spiegel(masker, symmetrie);
        Spiegel(label, symmetrie);
        for (int s = 0; s < stappen; ++s) {
            masker = Glad(masker);
            Spiegel(masker, symmetrie);
        }
        for (int s = 0; s < 3 && K > 1; ++s) {
            label = Meerderheid(label);
            Spiegel(label, symmetrie);
        }
        beeld.assign(static_cast<std::size_t>(N), VolLeeg);
        for (int v = 0; v < N; ++v)
            if (masker[static_cast<std::size_t>(v)]) beeld[static_cast<std::size_t>(v)] = label[static_cast<std::size_t>(v)];
        // Every colour asked for is in the picture, or the puzzle would come
        // out with fewer; a board of fewer cells than colours has one a cell.
        Tel();
        for (int k = 1; k <= std::min(K, N); ++k) {
            while (aantal[static_cast<std::size_t>(k)] == 0) {
                const int v = d.Onder(N);
                if (beeld[static_cast<std::size_t>(v)] != VolLeeg && aantal[beeld[static_cast<std::size_t>(v)]] == 1) continue;
                --aantal[beeld[static_cast<std::size_t>(v)]];
                beeld[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(k);
                ++aantal[static_cast<std::size_t>(k)];
            }
        }
    }

    // The last resort when no picture has come out unique: the cells left
    // open are filled until line logic decides them all, at worst every cell.
    // Returns the difficulty the picture has, 0 when stopped by the caller.
    int Vul(Generatie& g)
    {
        for (int ronde = 0;; ++ronde) {
            if (Gevraagd()) return 0;
            const VolResultaat r = Los(g, false, 1);
            ++g.pogingen;
            if (gevraagd) return 0;
            if (r.uitkomst == VolUitkomst::Uniek) return r.moeilijkheid;
            if (r.uitkomst == VolUitkomst::Gestopt && Op()) {
                // No work left to fill by rounds: every cell at once.
                KleurAlles();
                const VolResultaat slot = LosZonderGrens(g);
                ++g.pogingen;
                if (gevraagd) return 0;
                return slot.moeilijkheid;
            }
            bool gevuld = false;
            for (int v = 0; v < N; ++v)
                if (r.bord[static_cast<std::size_t>(v)] == VolOnbeslist && beeld[static_cast<std::size_t>(v)] == VolLeeg &&
                    (ronde < 8 || v % B == 0 || beeld[static_cast<std::size_t>(v - 1)] == VolLeeg))
                    gevuld = Zet(v, static_cast<std::uint8_t>(1 + d.Onder(K))) || gevuld;
            if (!gevuld) KleurAlles();
        }
    }

    // Every cell coloured: each line's numbers fill it, so line logic
    // decides it at once.
    void KleurAlles()
    {
        for (std::uint8_t& c : beeld)
            if (c == VolLeeg) c = 1;
        if (!ErgensTeVeelRuns()) return;
        // Patches of several colours can give a full line more numbers than
        // a puzzle may have: one colour throughout, and one cell of each
        // other colour at the start.
        std::fill(beeld.begin(), beeld.end(), std::uint8_t{1});
        for (int k = 2; k <= K && k - 1 < N; ++k) beeld[static_cast<std::size_t>(k - 2)] = static_cast<std::uint8_t>(k);
    }
};

}  // namespace

Generatie Genereer(const GeneratorOpties& opties)
{
    if (opties.breedte < 1 || opties.breedte > MaxLijnen || opties.hoogte < 1 || opties.hoogte > MaxLijnen)
        throw std::invalid_argument("the size of a generated puzzle is 1 to 80 each way");
    if (opties.kleuren < 1 || opties.kleuren > 3) throw std::invalid_argument("a generated puzzle has 1 to 3 colours");
    if (opties.moeilijkheid < 1 || opties.moeilijkheid > 4) throw std::invalid_argument("the difficulty is 1 to 4");
    Maker m(opties);
    return m.Maak();
}

std::uint64_t TrekZaad()
{
    std::random_device rd;
    const auto tijd = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    Dobbelsteen d((static_cast<std::uint64_t>(rd()) << 32 ^ rd()) ^ tijd);
    return d.Volgende() % 1000000000u;
}

Puzzel PuzzelVanGeneratie(const Generatie& g)
{
    Puzzel p;
    p.Kolommen = static_cast<std::uint8_t>(g.breedte);
    p.Rijen = static_cast<std::uint8_t>(g.hoogte);
    std::uint8_t* const slot[] = {&p.KleurA, &p.KleurB, &p.KleurC};
    bool* const inGebruik[] = {&p.KleurAInGebruik, &p.KleurBInGebruik, &p.KleurCInGebruik};
    for (int i = 0; i < 3; ++i) {
        *slot[i] = i < g.kleuren ? GeneratorPalet[i] : std::uint8_t{PaletGeen};
        *inGebruik[i] = i < g.kleuren;
    }
    p.AantalKleuren = static_cast<std::uint8_t>(g.kleuren);
    MaakVakken(p);
    const std::vector<VakInhoud> codes = ModelKleuren(g.cellen);
    for (std::size_t k = 0; k < p.Vakken.size() && k < codes.size(); ++k) {
        p.Vakken[k].Kleur = codes[k];
        p.Vakken[k].PuzzelKleur = KleurNaarPuzzelKleur(p, codes[k]);
    }
    VoorbeeldUitVakken(p);
    GetallenUitVakken(p);
    p.VoorbeeldAanwezig = true;
    p.PuzzelLeeg = true;
    // An empty puzzle: the picture lives on in the example only.
    for (TVak& v : p.Vakken) {
        v.Kleur = TVak{}.Kleur;
        v.PuzzelKleur = TVak{}.PuzzelKleur;
    }
    return p;
}

}  // namespace tr
