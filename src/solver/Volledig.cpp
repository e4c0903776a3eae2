// The full solver: line logic to a fixpoint over a queue of changed lines,
// probing of undecided cells, and a depth-first search that stops at the
// second solution. Every change to the board goes on one trail, so a probe
// or a branch is taken back by unwinding it instead of copying the board.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "model/Getallen.h"
#include "solver/Kern.h"
#include "solver/Volledig.h"

namespace tr {

namespace {

using Klok = std::chrono::steady_clock;


class Zoeker {
public:
    Zoeker(const VolPuzzel& p, const VolOpties& o) : pz(p), opties(o)
    {
        B = p.breedte;
        H = p.hoogte;
        N = B * H;
        bord.Begin(B, H, AlleInhouden(p.kleuren));
        open = N;
        veelKleurig = p.kleuren > 1;
        kleurRegel = veelKleurig;
        const int lijnen = H + B;
        geprobeerdOp.assign(static_cast<std::size_t>(N), ~0u);
        score.assign(static_cast<std::size_t>(N), 0);
        waardeScore.assign(static_cast<std::size_t>(N) * 4, 0);
        accStempel.assign(static_cast<std::size_t>(N), 0);
        accAantal.assign(static_cast<std::size_t>(N), 0);
        accMasker.assign(static_cast<std::size_t>(N), 0);
        gezien.assign(static_cast<std::size_t>(N), 0);
        // The store starts small and grows with the lines it is handed (see
        // Bewaar): setting up a large one costs more than solving a small
        // puzzle, and most puzzles never fill one.
        bewaardMax = 64;
        while (bewaardMax < (std::size_t{1} << 15) && bewaardMax < static_cast<std::size_t>(lijnen) * static_cast<std::size_t>(lijnen) * 8) bewaardMax *= 2;
        bewaard.resize(64);
        begin = Klok::now();
    }

    VolResultaat Los()
    {
        VolResultaat r;
        bord.ZetAlle();
        bool dood = !Propageer(&r.passen);
        r.lijnen = lijnen;
        int moeilijkheid = 0;
        if (gestopt) {
            // Stopped in the first line logic: nothing is known yet.
        } else if (dood || open == 0) {
            moeilijkheid = r.passen <= MaxLichtePassen ? 1 : 2;
        } else if (opties.proberen) {
            dood = !Probeer();
            if (!gestopt && (dood || open == 0)) moeilijkheid = 3;
        }
        if (!dood && !gestopt && open != 0) moeilijkheid = 4;
        if (!dood && !gestopt) {
            wortel = mogelijk;
            if (open == 0)
                Oplossing();
            else
                Zoek();
        }
        if (gestopt) {
            r.uitkomst = VolUitkomst::Gestopt;
            r.bord.resize(static_cast<std::size_t>(N));
            const std::vector<std::uint8_t>& bron = wortel.empty() ? mogelijk : wortel;
            for (int v = 0; v < N; ++v) {
                const std::uint8_t m = bron[static_cast<std::size_t>(v)];
                r.bord[static_cast<std::size_t>(v)] = Enkel(m) ? InhoudVan(m) : VolOnbeslist;
            }
            moeilijkheid = moeilijkheid == 4 || !wortel.empty() ? moeilijkheid : 0;
        } else if (oplossingen.empty()) {
            r.uitkomst = VolUitkomst::Geen;
        } else if (oplossingen.size() == 1) {
            r.uitkomst = VolUitkomst::Uniek;
        } else {
            r.uitkomst = VolUitkomst::Meerdere;
            for (int v = 0; v < N; ++v)
                if (oplossingen[0][static_cast<std::size_t>(v)] != oplossingen[1][static_cast<std::size_t>(v)])
                    r.verschillen.push_back(v);
        }
        r.oplossingen = std::move(oplossingen);
        r.moeilijkheid = moeilijkheid;
        r.knopen = knopen;
        r.diepte = maxDiepte;
        r.proeven = proeven;
        r.lijnen = lijnen;
        r.werk = werk;
        r.werkOp = werkOp;
        r.tijdMs = std::chrono::duration<double, std::milli>(Klok::now() - begin).count();
        return r;
    }

private:
    const VolPuzzel& pz;
    const VolOpties& opties;
    int B = 0, H = 0, N = 0;
    KernBord bord;
    std::vector<std::uint8_t>& mogelijk = bord.mogelijk;
    int open = 0;  // cells with more than one content left
    bool veelKleurig = false;  // more than one colour: the branch is chosen otherwise
    bool kleurRegel = false;   // the colour rule chooses the branch now (see Zoek)
    std::uint64_t herstartBij = 0;  // the work at which the search starts again; 0 never
    bool opnieuw = false;           // the search unwound for a new start
    struct Spoor {
        int vak;
        std::uint8_t oud;
    };
    std::vector<Spoor> spoor;
    std::vector<int> recentBeslist;  // cells decided lately, whose neighbours are probed first

    // Probing: the state counter moves on with every lasting change; a cell
    // probed at the current count needs no new probe.
    std::uint32_t staat = 0;
    std::vector<std::uint32_t> geprobeerdOp;
    std::vector<std::uint32_t> score;  // cells decided by the cell's last probes
    std::vector<std::uint32_t> waardeScore;  // the same per content, 4 per cell
    std::uint32_t proefNummer = 0;
    std::vector<std::uint32_t> accStempel;
    std::vector<int> accAantal;
    std::vector<std::uint8_t> accMasker;
    std::uint32_t waardeNummer = 0;
    std::vector<std::uint32_t> gezien;
    std::vector<int> geraakt;

    std::vector<std::uint8_t> wortel;
    std::vector<std::vector<std::uint8_t>> oplossingen;
    std::uint64_t knopen = 0, proeven = 0, lijnen = 0, werk = 0;
    int maxDiepte = 0;
    bool gestopt = false;
    bool werkOp = false;
    unsigned vragen = 0;
    Klok::time_point begin;

    void Zet(int v, std::uint8_t m)
    {
        std::uint8_t& oud = mogelijk[static_cast<std::size_t>(v)];
        spoor.push_back({v, oud});
        if (!Enkel(oud) && Enkel(m)) {
            --open;
            recentBeslist.push_back(v);
        }
        oud = m;
        bord.ZetVak(v);
    }

    void Herstel(std::size_t merk)
    {
        while (spoor.size() > merk) {
            const Spoor s = spoor.back();
            spoor.pop_back();
            std::uint8_t& m = mogelijk[static_cast<std::size_t>(s.vak)];
            if (Enkel(m) && !Enkel(s.oud)) ++open;
            m = s.oud;
        }
    }

    // Line logic until no line changes; false on a contradiction (the queue
    // is then empty again). Counts the passes when asked. A run that must
    // stop leaves off with the queue emptied and returns true: what it
    // narrowed so far holds, but no contradiction has been shown.
    bool Propageer(int* passen = nullptr)
    {
        constexpr int Dood = 0, Stop = 1;
        std::size_t inPas = 0;
        const int uit = bord.Propageer([&](int l, std::uint8_t* b) {
            werkOp = werkOp || BijDeGrens(l);
            if (werkOp || ((lijnen & 255u) == 255u && Gevraagd())) {
                gestopt = true;
                return Stop;
            }
            if (inPas == 0) {
                inPas = bord.Wachtend() + 1;
                if (passen) ++*passen;
            }
            --inPas;
            return LosLijn(l, b) ? KernBord::Past : Dood;
        });
        return uit != Dood;
    }

    // Probing and search put the same lines to line logic again and again:
    // results are kept by line and contents, the newest in each slot.
    static constexpr int MaxBewaard = 80;
    struct Bewaard {
        std::uint64_t sleutel = 0;
        int lijn = -1;
        bool kan = false;
        std::array<std::uint8_t, MaxBewaard> in{};
        std::array<std::uint8_t, MaxBewaard> uit{};
    };
    std::vector<Bewaard> bewaard;  // a power of two long
    std::size_t bewaardMax = 64;   // the length it may grow to
    std::size_t bewaardNieuw = 0;  // lines stored since it last grew

    // The slot for a line's key; the store doubles, empty again, once it has
    // taken in twice as many lines as it has slots (the old one freed first,
    // so that the two are never held at once).
    Bewaard* Bewaar(std::uint64_t sleutel)
    {
        if (++bewaardNieuw > 2 * bewaard.size() && bewaard.size() < bewaardMax) {
            const std::size_t nieuw = bewaard.size() * 2;
            std::vector<Bewaard>().swap(bewaard);
            bewaard.resize(nieuw);
            bewaardNieuw = 0;
        }
        return &bewaard[Slot(sleutel)];
    }
    std::size_t Slot(std::uint64_t sleutel) const { return (sleutel ^ (sleutel >> 29)) & (bewaard.size() - 1); }

    // Line l, its sets read into b.
    bool LosLijn(int l, std::uint8_t* b)
    {
        ++lijnen;
        werk += WerkVan(l);
        const int n = bord.Lengte(l);
        const VolLijnGetallen& g = l < H ? pz.rijen[static_cast<std::size_t>(l)] : pz.kolommen[static_cast<std::size_t>(l - H)];
        // The key: eight cells at a time, mixed.
        std::uint64_t sleutel = 1469598103934665603ull ^ static_cast<std::uint64_t>(l);
        for (int i = 0; i < n; i += 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, b + i, static_cast<std::size_t>(std::min(8, n - i)));
            sleutel = (sleutel ^ w) * 0x9E3779B97F4A7C15ull;
            sleutel ^= sleutel >> 32;
        }
        const int k = static_cast<int>(g.size());
        if (n <= MaxBewaard) {
            Bewaard* vak = &bewaard[Slot(sleutel)];
            if (vak->sleutel == sleutel && vak->lijn == l && std::equal(b, b + n, vak->in.begin())) {
                if (!vak->kan) return false;
                std::copy(vak->uit.begin(), vak->uit.begin() + n, b);
            } else {
                vak = Bewaar(sleutel);
                vak->sleutel = sleutel;
                vak->lijn = l;
                std::copy(b, b + n, vak->in.begin());
                vak->kan = LosKernLijn(g.data(), k, b, n);
                if (!vak->kan) return false;
                std::copy(b, b + n, vak->uit.begin());
            }
        } else if (!LosKernLijn(g.data(), k, b, n)) {
            return false;
        }
        bord.Schrijf(l, b, [&](int v, int, std::uint8_t nieuw) { Zet(v, nieuw); });
        return true;
    }

    std::uint64_t WerkVan(int l) const
    {
        const bool isRij = l < H;
        const auto& g = isRij ? pz.rijen[static_cast<std::size_t>(l)] : pz.kolommen[static_cast<std::size_t>(l - H)];
        return static_cast<std::uint64_t>((isRij ? B : H) + 1) * (g.size() + 1);
    }

    // Whether solving line l would take the work past its limit. Only line
    // logic works, and every probe and branch starts with it, so this is the
    // one place the limit is looked at.
    bool BijDeGrens(int l) const { return opties.werkLimiet != 0 && werk + WerkVan(l) > opties.werkLimiet; }

    // The time limit and the caller; the caller hears how far the run is.
    bool Gevraagd()
    {
        if (opties.voortgang) opties.voortgang(werk);
        if (opties.tijdslimiet.count() > 0 && Klok::now() - begin >= opties.tijdslimiet) return true;
        return opties.stoppen && opties.stoppen();
    }

    bool MoetStoppen()
    {
        if (gestopt) return true;
        if (opties.knoopLimiet != 0 && knopen >= opties.knoopLimiet) return gestopt = true;
        if ((++vragen & 15u) != 0) return false;
        return gestopt = Gevraagd();
    }

    // Probes undecided cells until none gives anything more: every content of
    // a cell is tried in turn; one that leads to a contradiction is struck,
    // and a cell that every surviving content narrows alike is narrowed.
    // False when the board has no solution; stops early when asked to.
    // With alleenBuren only the neighbours of newly decided cells are probed
    // (see ProbeerKnoop).
    bool Probeer(bool alleenBuren = false)
    {
        int wijzer = 0;
        int zonderWinst = 0;
        std::vector<int> voorrang;
        while (true) {
            if (MoetStoppen()) return true;
            // Neighbours of cells decided since the last look come first.
            for (int v : recentBeslist) {
                const int r = v / B, c = v % B;
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) {
                        const int rr = r + dr, cc = c + dc;
                        if ((dr || dc) && rr >= 0 && rr < H && cc >= 0 && cc < B) voorrang.push_back(rr * B + cc);
                    }
            }
            recentBeslist.clear();
            int x = -1;
            while (!voorrang.empty()) {
                const int v = voorrang.back();
                voorrang.pop_back();
                if (!Enkel(mogelijk[static_cast<std::size_t>(v)]) && geprobeerdOp[static_cast<std::size_t>(v)] != staat) {
                    x = v;
                    break;
                }
            }
            while (x < 0) {
                if (alleenBuren || zonderWinst >= N) return true;
                const int v = wijzer;
                wijzer = wijzer + 1 == N ? 0 : wijzer + 1;
                ++zonderWinst;
                if (!Enkel(mogelijk[static_cast<std::size_t>(v)]) && geprobeerdOp[static_cast<std::size_t>(v)] != staat) x = v;
            }
            geprobeerdOp[static_cast<std::size_t>(x)] = staat;
            const int uitkomst = ProbeerVak(x);
            if (uitkomst < 0) return false;
            if (uitkomst > 0) {
                ++staat;
                zonderWinst = 0;
                geprobeerdOp[static_cast<std::size_t>(x)] = staat;
            }
        }
    }

    // Probing below the root: the neighbours of the cells the branch and its
    // line logic decided; only when they narrow the board, which shows that
    // probing pays here, a whole round follows. A whole round at every node
    // costs more than the branches it saves (on puzzles whose every clue is
    // a 1, by far), none at all leaves the hard random boards to a search
    // many times as large.
    bool ProbeerKnoop()
    {
        const std::uint32_t voor = staat;
        if (!Probeer(true)) return false;
        return staat == voor || gestopt || Probeer(false);
    }

    // -1 contradiction, 0 nothing learnt, 1 the board narrowed.
    int ProbeerVak(int x)
    {
        const std::uint8_t m = mogelijk[static_cast<std::size_t>(x)];
        ++proefNummer;
        geraakt.clear();
        std::uint8_t geschrapt = 0;
        int over = 0;
        std::uint32_t beslist = 0;
        const std::size_t recent = recentBeslist.size();
        for (std::uint8_t rest = m; rest; rest = static_cast<std::uint8_t>(rest & (rest - 1))) {
            const auto bit = static_cast<std::uint8_t>(rest & -rest);
            ++proeven;
            const std::size_t merk = spoor.size();
            const int openVoor = open;
            Zet(x, bit);
            const bool goed = Propageer();
            if (gestopt) {
                // Half a probe tells nothing: the board as it was.
                Herstel(merk);
                recentBeslist.resize(recent);
                return 0;
            }
            if (goed) {
                ++over;
                beslist += static_cast<std::uint32_t>(openVoor - open);
                waardeScore[static_cast<std::size_t>(x) * 4 + InhoudVan(bit)] = static_cast<std::uint32_t>(openVoor - open);
                ++waardeNummer;
                for (std::size_t i = merk; i < spoor.size(); ++i) {
                    const int v = spoor[i].vak;
                    const auto V = static_cast<std::size_t>(v);
                    if (gezien[V] == waardeNummer) continue;
                    gezien[V] = waardeNummer;
                    if (accStempel[V] != proefNummer) {
                        accStempel[V] = proefNummer;
                        accAantal[V] = 0;
                        accMasker[V] = 0;
                        geraakt.push_back(v);
                    }
                    ++accAantal[V];
                    accMasker[V] = static_cast<std::uint8_t>(accMasker[V] | mogelijk[V]);
                }
            } else {
                geschrapt = static_cast<std::uint8_t>(geschrapt | bit);
            }
            Herstel(merk);
            recentBeslist.resize(recent);
        }
        score[static_cast<std::size_t>(x)] = beslist;
        if (over == 0) return -1;
        bool veranderd = false;
        for (int v : geraakt) {
            const auto V = static_cast<std::size_t>(v);
            if (accAantal[V] != over) continue;
            const auto nieuw = static_cast<std::uint8_t>(mogelijk[V] & accMasker[V]);
            if (nieuw != mogelijk[V]) {
                Zet(v, nieuw);
                veranderd = true;
            }
        }
        if (!veranderd) return 0;
        return Propageer() ? 1 : -1;
    }

    int KiesVak() const
    {
        int beste = -1;
        std::uint64_t besteScore = 0;
        for (int v = 0; v < N; ++v) {
            const std::uint8_t m = mogelijk[static_cast<std::size_t>(v)];
            if (Enkel(m)) continue;
            // More decided by its probes is better; fewer contents breaks ties.
            std::uint64_t s =
                (static_cast<std::uint64_t>(score[static_cast<std::size_t>(v)]) << 3) + (4 - std::popcount(m));
            if (kleurRegel) {
                // With colours a cell has up to four contents, and the branch
                // costs what its weakest content leaves open: the cell whose
                // least deciding probe decided most comes first, the sum
                // above breaking ties.
                const std::uint32_t* ws = waardeScore.data() + static_cast<std::size_t>(v) * 4;
                std::uint64_t minst = ~std::uint64_t{0};
                for (std::uint8_t rest = m; rest; rest = static_cast<std::uint8_t>(rest & (rest - 1)))
                    minst = std::min<std::uint64_t>(minst, ws[InhoudVan(static_cast<std::uint8_t>(rest & -rest))]);
                s += minst << 32;
            }
            if (beste < 0 || s > besteScore) {
                beste = v;
                besteScore = s;
            }
        }
        return beste;
    }

    // With colours neither branch rule wins everywhere: some random boards
    // take the one rule a few tenths of a second and the other far past ten
    // seconds. So the search starts with the colour rule and, once it has
    // done HerstartWerk of work without an answer, starts again from the
    // root with the other rule, the work it may do doubled at each start.
    // Counted by work, not by time, so that every machine takes the same
    // path. A start taken back loses only its work: every start searches
    // the whole tree, and the solutions found before are kept (a solution
    // found again is not counted twice).
    static constexpr std::uint64_t HerstartWerk = 2'500'000'000;
    void Zoek()
    {
        if (!veelKleurig) {
            Vertak(0);
            return;
        }
        // Each start chooses as the first would have, from the root's probes.
        const std::vector<std::uint32_t> wortelScore = score, wortelWaarde = waardeScore;
        std::uint64_t budget = opties.herstartWerk != 0 ? opties.herstartWerk : HerstartWerk;
        while (true) {
            herstartBij = werk + budget;
            opnieuw = false;
            Vertak(0);
            if (!opnieuw || gestopt) break;
            score = wortelScore;
            waardeScore = wortelWaarde;
            ++staat;
            kleurRegel = !kleurRegel;
            budget = budget > (~std::uint64_t{0} >> 1) ? budget : budget * 2;
        }
        herstartBij = 0;
    }

    void Oplossing()
    {
        std::vector<std::uint8_t> cellen(static_cast<std::size_t>(N));
        for (int v = 0; v < N; ++v) cellen[static_cast<std::size_t>(v)] = InhoudVan(mogelijk[static_cast<std::size_t>(v)]);
        // Only a picture that has every clue's runs is reported, and only
        // once (a new start of the search may find it again).
        if (std::find(oplossingen.begin(), oplossingen.end(), cellen) != oplossingen.end()) return;
        if (VoldoetAanGetallen(pz, cellen)) oplossingen.push_back(std::move(cellen));
    }

    // Tries every content of the chosen cell below the current board; false
    // once two solutions are known or the run must stop.
    bool Vertak(int diepte)
    {
        const int x = KiesVak();
        const std::uint8_t m = mogelijk[static_cast<std::size_t>(x)];
        // Black and white: the content whose probe decided least goes first:
        // it leaves the most freedom, so a solution lies there more often
        // (measured on puzzles with many solutions). With colours the one
        // that decided most goes first: its subtree is small, and on the
        // random colour boards that finds the solutions sooner (measured).
        std::array<std::uint8_t, 4> volgorde{};
        int aantal = 0;
        for (std::uint8_t rest = m; rest; rest = static_cast<std::uint8_t>(rest & (rest - 1)))
            volgorde[static_cast<std::size_t>(aantal++)] = InhoudVan(static_cast<std::uint8_t>(rest & -rest));
        const std::uint32_t* ws = waardeScore.data() + static_cast<std::size_t>(x) * 4;
        std::stable_sort(volgorde.begin(), volgorde.begin() + aantal, [&](std::uint8_t a, std::uint8_t b) { return kleurRegel ? ws[a] > ws[b] : ws[a] < ws[b]; });
        for (int i = 0; i < aantal; ++i) {
            if (MoetStoppen()) return false;
            if (herstartBij != 0 && werk >= herstartBij) {
                opnieuw = true;  // unwound to the root, for a new start (see Zoek)
                return false;
            }
            const auto bit = static_cast<std::uint8_t>(1u << volgorde[static_cast<std::size_t>(i)]);
            ++knopen;
            maxDiepte = std::max(maxDiepte, diepte + 1);
            const std::size_t merk = spoor.size();
            Zet(x, bit);
            ++staat;  // a new board: every probe must be made again
            bool verder = true;
            if (Propageer() && (!opties.proberen || ProbeerKnoop()) && !gestopt) {
                if (open == 0) {
                    Oplossing();
                    verder = oplossingen.size() < 2;
                } else {
                    verder = Vertak(diepte + 1);
                }
            }
            Herstel(merk);
            recentBeslist.clear();
            if (gestopt || !verder) return false;
        }
        return true;
    }
};

bool GeldigeGetallen(const VolPuzzel& p)
{
    for (const auto* lijnen : {&p.rijen, &p.kolommen})
        for (const VolLijnGetallen& l : *lijnen)
            for (const VolGetal& g : l)
                if (g.lengte < 1 || g.kleur < 1 || g.kleur > p.kleuren) return false;
    return true;
}

}  // namespace

VolLijnGetallen RunsVan(const std::uint8_t* cellen, int lengte, int stap)
{
    VolLijnGetallen uit;
    VoorElkeReeks(
        lengte, [&](int i) { return int{cellen[static_cast<std::ptrdiff_t>(i) * stap]}; },
        [&](int kleur, int, int n) { uit.push_back({n, kleur}); });
    return uit;
}

bool VoldoetAanGetallen(const VolPuzzel& p, const std::vector<std::uint8_t>& cellen)
{
    if (p.breedte < 1 || p.hoogte < 1 || cellen.size() != static_cast<std::size_t>(p.breedte) * p.hoogte) return false;
    if (p.rijen.size() != static_cast<std::size_t>(p.hoogte) || p.kolommen.size() != static_cast<std::size_t>(p.breedte))
        return false;
    for (std::uint8_t c : cellen)
        if (c > p.kleuren) return false;
    for (int r = 0; r < p.hoogte; ++r)
        if (RunsVan(cellen.data() + static_cast<std::size_t>(r) * p.breedte, p.breedte, 1) != p.rijen[static_cast<std::size_t>(r)])
            return false;
    for (int c = 0; c < p.breedte; ++c)
        if (RunsVan(cellen.data() + c, p.hoogte, p.breedte) != p.kolommen[static_cast<std::size_t>(c)]) return false;
    return true;
}

VolResultaat LosVolledig(const VolPuzzel& puzzel, const VolOpties& opties)
{
    if (puzzel.breedte < 1 || puzzel.hoogte < 1 || puzzel.kleuren < 1 || puzzel.kleuren > 3 ||
        puzzel.rijen.size() != static_cast<std::size_t>(puzzel.hoogte) ||
        puzzel.kolommen.size() != static_cast<std::size_t>(puzzel.breedte))
        throw std::invalid_argument("puzzle lists do not agree with its size");
    if (puzzel.breedte > MaxKernVakken || puzzel.hoogte > MaxKernVakken) throw std::invalid_argument("puzzle lines too long");
    if (!GeldigeGetallen(puzzel)) {
        VolResultaat r;
        r.uitkomst = VolUitkomst::Geen;
        r.moeilijkheid = 1;
        return r;
    }
    Zoeker z(puzzel, opties);
    return z.Los();
}

}  // namespace tr
