// Trying out, for a hint when no line alone decides a cell: each content of a
// cell is tried with line logic over the whole board after it, within a count
// of work, and the chain of lines that runs into a line without a placement
// is traced back to the cell tried.
#include "solver/TipProberen.h"

#include <algorithm>
#include <optional>

#include "solver/Kern.h"

namespace tr {

namespace {

// Line logic over the whole board, on masks of the contents each cell may
// still hold, for trying out cells. It counts its work in cells of line
// solves and never passes its limit; with a trace on, it notes which line
// changed each cell last and which earlier lines each line read, so that a
// dead end can be traced back to the cell tried.
class Proever {
public:
    // Propageer's outcomes besides a line's number.
    static constexpr int Past = -1;    // every line still fits
    static constexpr int AanGrens = -2;  // the limit of work was reached
    static constexpr int Gestopt = -3;   // the caller stopped it

    struct Stap {
        int lijn = -1;         // -1: the cell tried out
        int vakken = 0;        // the cells it changed
        std::vector<int> voor;  // the steps whose cells it read
    };

    Proever(const VolPuzzel& p, const TipOpties& o) : pz(p), B(p.breedte), H(p.hoogte), opties(o)
    {
        bord.Begin(B, H, AlleInhouden(p.kleuren));
    }

    std::uint64_t Werk() const { return werk; }

    // Starts a trace with the cell x tried out as its first step.
    void BeginSpoor(int x)
    {
        door.assign(static_cast<std::size_t>(B) * static_cast<std::size_t>(H), -1);
        stappen.assign(1, Stap{});
        door[static_cast<std::size_t>(x)] = 0;
    }
    void StopSpoor()
    {
        door.clear();
        stappen.clear();
    }

    // A line's number when it has no placement left, else Past, AanGrens or
    // Gestopt. Line logic on the board m, the queue's lines first in, first
    // out: the lines nearest a cell tried out go first.
    int Propageer(std::vector<std::uint8_t>& m)
    {
        bord.mogelijk.swap(m);
        const int uit = bord.Propageer([&](int l, std::uint8_t* b) {
            const int n = bord.Lengte(l);
            if (werk + static_cast<std::uint64_t>(n) > opties.werkLimiet) return AanGrens;
            if (opties.stoppen && werk >= volgendeVraag) {
                volgendeVraag = werk + VraagElk;
                if (opties.stoppen(werk)) return Gestopt;
            }
            werk += static_cast<std::uint64_t>(n);
            const VolLijnGetallen& g = l < H ? pz.rijen[static_cast<std::size_t>(l)] : pz.kolommen[static_cast<std::size_t>(l - H)];
            const bool past = LosKernLijn(g.data(), static_cast<int>(g.size()), b, n);
            if (!door.empty() && (!past || Veranderd(l, b))) Noteer(l, b);
            if (!past) return l;
            bord.Schrijf(l, b, [&](int v, int i, std::uint8_t nieuw) {
                bord.mogelijk[static_cast<std::size_t>(v)] = nieuw;
                if (!door.empty()) door[static_cast<std::size_t>(v)] = static_cast<int>(stappen.size()) - 1;
                bord.ZetLijn(bord.Kruis(l, i));
            });
            return KernBord::Past;
        });
        bord.mogelijk.swap(m);
        return uit;
    }

    // After a dead end in a trace: the lines that led to it, in the order
    // they ran, without the cell tried and the line left without a way.
    std::vector<TipStap> Keten() const
    {
        std::vector<TipStap> uit;
        if (stappen.empty()) return uit;
        std::vector<char> nodig(stappen.size(), 0);
        nodig.back() = 1;
        for (std::size_t s = stappen.size(); s-- > 0;)
            if (nodig[s])
                for (int v : stappen[s].voor) nodig[static_cast<std::size_t>(v)] = 1;
        for (std::size_t s = 1; s + 1 < stappen.size(); ++s) {
            if (!nodig[s]) continue;
            const int l = stappen[s].lijn;
            uit.push_back({l < H ? LijnSoort::Rijen : LijnSoort::Kolommen, l < H ? l : l - H, stappen[s].vakken});
        }
        return uit;
    }

    void Zet(int l) { bord.ZetLijn(l); }
    void ZetAlle() { bord.ZetAlle(); }
    void ZetVak(int v) { bord.ZetVak(v); }

private:
    // The caller is asked about every this many cells of work.
    static constexpr std::uint64_t VraagElk = 1u << 14;

    bool Veranderd(int l, const std::uint8_t* b) const
    {
        bool ja = false;
        bord.Schrijf(l, b, [&](int, int, std::uint8_t) { ja = true; });
        return ja;
    }
    // A step of the trace: the line, the cells it changes and the earlier
    // steps whose cells it read.
    void Noteer(int l, const std::uint8_t* b)
    {
        Stap s;
        s.lijn = l;
        const int n = bord.Lengte(l), stap = bord.Stap(l);
        for (int i = 0, w = bord.Eerste(l); i < n; ++i, w += stap) {
            const auto v = static_cast<std::size_t>(w);
            if (b[i] != bord.mogelijk[v]) ++s.vakken;
            if (door[v] >= 0 && std::find(s.voor.begin(), s.voor.end(), door[v]) == s.voor.end()) s.voor.push_back(door[v]);
        }
        stappen.push_back(std::move(s));
    }

    const VolPuzzel& pz;
    int B, H;
    const TipOpties& opties;
    KernBord bord;
    std::uint64_t werk = 0;
    std::uint64_t volgendeVraag = 0;
    std::vector<int> door;      // per cell: the step that changed it last, -1 none
    std::vector<Stap> stappen;  // the trace
};

void ZetVak(Tip& tip, int x, int breedte)
{
    tip.vak = x;
    tip.vakRij = x / breedte;
    tip.vakKolom = x % breedte;
}

// A chain of at most this many lines is short enough to take at once;
// longer ones are kept while a shorter one is looked for.
constexpr std::size_t KorteKeten = 3;

}  // namespace

Tip Proberen(const VolPuzzel& pz, const std::vector<std::uint8_t>& bord, const TipOpties& opties)
{
    const int H = pz.hoogte, N = pz.breedte * pz.hoogte;
    Tip tip;
    tip.kleuren = pz.kleuren;
    Proever proever(pz, opties);
    std::vector<std::uint8_t> begin(bord.size());
    for (std::size_t v = 0; v < bord.size(); ++v) begin[v] = Masker(bord[v], pz.kleuren);
    auto vulLijn = [&](Tip& t, int l) {
        ZetLijn(t, l, H);
        t.lijnGetallen = l < H ? pz.rijen[static_cast<std::size_t>(l)] : pz.kolommen[static_cast<std::size_t>(l - H)];
    };
    // The limit or the caller ends the trying out: what was found by then.
    std::optional<Tip> gevonden;
    auto einde = [&](int uitkomst) {
        Tip t = gevonden ? *gevonden : tip;
        if (!gevonden) t.soort = uitkomst == Proever::Gestopt ? TipSoort::Gestopt : TipSoort::Grens;
        t.werk = proever.Werk();
        return t;
    };
    auto klaar = [&](Tip t) {
        t.werk = proever.Werk();
        return t;
    };

    std::vector<std::uint8_t> vast = begin;
    proever.ZetAlle();
    if (const int l = proever.Propageer(vast); l != Proever::Past) {
        if (l < 0) return einde(l);
        tip.soort = TipSoort::Tegenspraak;
        vulLijn(tip, l);
        return klaar(tip);
    }
    // Lines together decide cells that none decides alone: a wrong content of
    // such a cell runs into a line without a placement from the board as it
    // is. The shortest chain found wins; a short one at once.
    for (int x = 0; x < N; ++x) {
        const auto X = static_cast<std::size_t>(x);
        if (!Onbekend(bord[X]) || !Enkel(vast[X])) continue;
        for (std::uint8_t rest = static_cast<std::uint8_t>(begin[X] & ~vast[X]); rest; rest = static_cast<std::uint8_t>(rest & (rest - 1))) {
            std::vector<std::uint8_t> m = begin;
            m[X] = static_cast<std::uint8_t>(rest & -rest);
            proever.BeginSpoor(x);
            // The cell's own lines first. With one colour the board as it
            // is gives no line anything to do, so they are all it needs.
            proever.ZetVak(x);
            if (pz.kleuren > 1) proever.ZetAlle();
            const int l = proever.Propageer(m);
            if (l == Proever::AanGrens || l == Proever::Gestopt) return einde(l);
            if (l < 0) continue;
            Tip t = tip;
            t.soort = TipSoort::MeerdereLijnen;
            ZetVak(t, x, pz.breedte);
            t.waarde = InhoudVan(vast[X]);
            t.proefWaarde = InhoudVan(m[X]);
            t.keten = proever.Keten();
            vulLijn(t, l);
            if (!gevonden || t.keten.size() < gevonden->keten.size()) gevonden = std::move(t);
            if (gevonden->keten.size() <= KorteKeten) return klaar(*gevonden);
        }
    }
    if (gevonden) return klaar(*gevonden);
    for (int x = 0; x < N; ++x) {
        const auto X = static_cast<std::size_t>(x);
        if (Enkel(vast[X])) continue;
        std::uint8_t geschrapt = 0;
        int eersteLijn = -1;
        std::vector<TipStap> keten;
        for (std::uint8_t rest = vast[X]; rest; rest = static_cast<std::uint8_t>(rest & (rest - 1))) {
            const auto bit = static_cast<std::uint8_t>(rest & -rest);
            std::vector<std::uint8_t> m = vast;
            m[X] = bit;
            proever.BeginSpoor(x);
            proever.ZetVak(x);
            const int l = proever.Propageer(m);
            if (l == Proever::AanGrens || l == Proever::Gestopt) return einde(l);
            if (l >= 0) {
                if (geschrapt == 0) {
                    eersteLijn = l;
                    tip.proefWaarde = InhoudVan(bit);
                    keten = proever.Keten();
                }
                geschrapt = static_cast<std::uint8_t>(geschrapt | bit);
            }
        }
        const auto over = static_cast<std::uint8_t>(vast[X] & ~geschrapt);
        if (geschrapt == 0 || (over != 0 && !Enkel(over))) continue;
        tip.soort = over == 0 ? TipSoort::Tegenspraak : TipSoort::MeerdereLijnen;
        if (over != 0) {
            ZetVak(tip, x, pz.breedte);
            tip.waarde = InhoudVan(over);
            tip.keten = std::move(keten);
        }
        vulLijn(tip, eersteLijn);
        return klaar(tip);
    }
    tip.soort = TipSoort::Zoeken;
    return klaar(tip);
}

}  // namespace tr
