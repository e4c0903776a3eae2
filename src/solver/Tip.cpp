// The hint. Exact line logic says which cells a line decides at all; each
// simple reason is then worked out on its own, from the clues and the cells
// on the board only, and reports just the cells its own rule decides, so the
// sentence shown is the whole argument for them.
#include "solver/Tip.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <deque>
#include <optional>
#include <stdexcept>

#include "model/Palet.h"
#include "solver/VolLijn.h"

namespace tr {

namespace {

constexpr std::uint8_t Bit(std::uint8_t inhoud) { return static_cast<std::uint8_t>(1u << inhoud); }
bool Enkel(std::uint8_t m) { return m != 0 && (m & (m - 1)) == 0; }
std::uint8_t InhoudVan(std::uint8_t m) { return static_cast<std::uint8_t>(std::countr_zero(m)); }
std::uint8_t AlleInhouden(int kleuren) { return static_cast<std::uint8_t>((2u << kleuren) - 1); }

std::uint8_t Masker(std::uint8_t cel, int kleuren)
{
    return cel == VolOnbeslist ? AlleInhouden(kleuren) : Bit(cel);
}

bool Onbekend(std::uint8_t cel) { return cel == VolOnbeslist; }

// The candidate a rule found; the most cells wins within a rule.
struct Kandidaat {
    std::vector<TipVak> vakken;
    TipGetallen getallen;
};

void Neem(Kandidaat& beste, Kandidaat&& nieuw)
{
    if (nieuw.vakken.size() > beste.vakken.size()) beste = std::move(nieuw);
}

// The unknown cells of [van, tot] that the rule gives content `waarde`.
std::vector<TipVak> OnbekendeVakken(const std::vector<std::uint8_t>& cellen, int van, int tot, std::uint8_t waarde)
{
    std::vector<TipVak> uit;
    for (int i = std::max(van, 0); i <= tot && i < static_cast<int>(cellen.size()); ++i)
        if (Onbekend(cellen[static_cast<std::size_t>(i)])) uit.push_back({i, i, waarde});
    return uit;
}

int MinimaleLengte(const VolLijnGetallen& g)
{
    int som = 0;
    for (std::size_t j = 0; j < g.size(); ++j) som += g[j].lengte + (j > 0 && g[j - 1].kleur == g[j].kleur ? 1 : 0);
    return som;
}

bool BurenVanAndereKleur(const VolLijnGetallen& g)
{
    for (std::size_t j = 1; j < g.size(); ++j)
        if (g[j - 1].kleur != g[j].kleur) return true;
    return false;
}

// The numbers packed as far left and as far right as the cells between the
// first and the last cell that is not a dot allow, with an empty cell only
// between neighbours of one colour. Whatever lies inside, every placement
// keeps each number between those two places, so where they overlap it is
// always there.
Kandidaat Overlap(const VolLijnGetallen& g, const std::vector<std::uint8_t>& cellen)
{
    Kandidaat beste;
    const int n = static_cast<int>(cellen.size());
    int a = 0, b = n - 1;
    while (a < n && cellen[static_cast<std::size_t>(a)] == VolLeeg) ++a;
    while (b >= a && cellen[static_cast<std::size_t>(b)] == VolLeeg) --b;
    if (g.empty() || a > b) return beste;
    const int k = static_cast<int>(g.size());
    std::vector<int> begin(static_cast<std::size_t>(k)), einde(static_cast<std::size_t>(k));
    for (int j = 0, s = a; j < k; ++j) {
        const auto J = static_cast<std::size_t>(j);
        if (j > 0 && g[J - 1].kleur == g[J].kleur) ++s;
        begin[J] = s;  // leftmost start
        s += g[J].lengte;
    }
    for (int j = k - 1, e = b; j >= 0; --j) {
        const auto J = static_cast<std::size_t>(j);
        if (j < k - 1 && g[J + 1].kleur == g[J].kleur) --e;
        einde[J] = e;  // rightmost end
        e -= g[J].lengte;
    }
    for (int j = 0; j < k; ++j) {
        const auto J = static_cast<std::size_t>(j);
        const int van = einde[J] - g[J].lengte + 1, tot = begin[J] + g[J].lengte - 1;
        Kandidaat c{OnbekendeVakken(cellen, van, tot, static_cast<std::uint8_t>(g[J].kleur)), {}};
        c.getallen.getal = g[J];
        c.getallen.getalNummer = j;
        c.getallen.van = a + 1;
        c.getallen.tot = b + 1;
        c.getallen.nodig = MinimaleLengte(g);
        c.getallen.deelVan = van + 1;
        c.getallen.deelTot = tot + 1;
        Neem(beste, std::move(c));
    }
    return beste;
}

// A run on the board that cannot grow: as long as the longest number of its
// colour in a line of that colour only, or the first (last) cell that is not a
// dot starting a run as long as the first (last) number. The cells beside it
// can then be nothing but empty.
Kandidaat Afgesloten(const VolLijnGetallen& g, const std::vector<std::uint8_t>& cellen)
{
    Kandidaat beste;
    const int n = static_cast<int>(cellen.size());
    const int k = static_cast<int>(g.size());
    if (k == 0) return beste;
    auto cel = [&](int i) { return cellen[static_cast<std::size_t>(i)]; };
    auto leegNaast = [&](int van, int tot, bool links, bool rechts) {
        std::vector<TipVak> uit;
        if (links && van > 0 && Onbekend(cel(van - 1))) uit.push_back({van - 1, van - 1, VolLeeg});
        if (rechts && tot + 1 < n && Onbekend(cel(tot + 1))) uit.push_back({tot + 1, tot + 1, VolLeeg});
        return uit;
    };
    for (int i = 0; i < n;) {
        const std::uint8_t c = cel(i);
        int j = i;
        while (j < n && cel(j) == c) ++j;
        if (c != VolLeeg && c != VolOnbeslist) {
            const bool eenKleur = std::all_of(g.begin(), g.end(), [&](const VolGetal& x) { return x.kleur == c; });
            const auto langste = std::max_element(g.begin(), g.end(), [](const VolGetal& x, const VolGetal& y) { return x.lengte < y.lengte; });
            if (eenKleur && langste->lengte == j - i) {
                Kandidaat k1{leegNaast(i, j - 1, true, true), {}};
                k1.getallen.getal = *langste;
                k1.getallen.getalNummer = static_cast<int>(langste - g.begin());
                k1.getallen.van = i + 1;
                k1.getallen.tot = j;
                k1.getallen.langste = true;
                Neem(beste, std::move(k1));
            }
        }
        i = j;
    }
    // At either end, mirrored: the run starting at the first cell that is not
    // a dot belongs to the first number.
    for (int kant = 0; kant < 2; ++kant) {
        const bool links = kant == 0;
        int a = links ? 0 : n - 1;
        const int stap = links ? 1 : -1;
        while (a >= 0 && a < n && cel(a) == VolLeeg) a += stap;
        if (a < 0 || a >= n || cel(a) == VolOnbeslist) continue;
        int e = a;
        while (e + stap >= 0 && e + stap < n && cel(e + stap) == cel(a)) e += stap;
        const int nr = links ? 0 : k - 1;
        const int buur = links ? 1 : k - 2;
        const VolGetal& getal = g[static_cast<std::size_t>(nr)];
        const int lengte = std::abs(e - a) + 1;
        if (getal.kleur != cel(a) || getal.lengte != lengte) continue;
        if (buur >= 0 && buur < k && g[static_cast<std::size_t>(buur)].kleur != getal.kleur) continue;
        const int van = std::min(a, e), tot = std::max(a, e);
        Kandidaat k2{leegNaast(van, tot, !links, links), {}};
        k2.getallen.getal = getal;
        k2.getallen.getalNummer = nr;
        k2.getallen.van = van + 1;
        k2.getallen.tot = tot + 1;
        Neem(beste, std::move(k2));
    }
    return beste;
}

// A stretch of unknown cells between dots or the ends, shorter than the
// smallest number of the line: nothing fits, so it is empty.
Kandidaat TeKleineRuimte(const VolLijnGetallen& g, const std::vector<std::uint8_t>& cellen)
{
    Kandidaat beste;
    if (g.empty()) return beste;
    const auto kleinste = std::min_element(g.begin(), g.end(), [](const VolGetal& x, const VolGetal& y) { return x.lengte < y.lengte; });
    const int n = static_cast<int>(cellen.size());
    for (int i = 0; i < n;) {
        if (cellen[static_cast<std::size_t>(i)] == VolLeeg) {
            ++i;
            continue;
        }
        int j = i;
        bool alleOnbekend = true;
        for (; j < n && cellen[static_cast<std::size_t>(j)] != VolLeeg; ++j)
            if (!Onbekend(cellen[static_cast<std::size_t>(j)])) alleOnbekend = false;
        if (alleOnbekend && j - i < kleinste->lengte) {
            Kandidaat c{OnbekendeVakken(cellen, i, j - 1, VolLeeg), {}};
            c.getallen.getal = *kleinste;
            c.getallen.getalNummer = static_cast<int>(kleinste - g.begin());
            c.getallen.van = i + 1;
            c.getallen.tot = j;
            Neem(beste, std::move(c));
        }
        i = j;
    }
    return beste;
}

// Cells after the last end of one number and before the first start of the
// next (or before the first, after the last): no number reaches them. The
// places come from every placement that fits the cells on the board.
Kandidaat Onbereikbaar(const VolLijnGetallen& g, const std::vector<std::uint8_t>& cellen, const VolLijnRekenaar& r)
{
    Kandidaat beste;
    const int n = static_cast<int>(cellen.size());
    const int k = static_cast<int>(g.size());
    for (int b = -1; b < k; ++b) {
        const int laatsteEinde = b < 0 ? -1 : r.LaatsteEinde(b);
        const int eersteBegin = b + 1 < k ? r.EersteBegin(b + 1) : n;
        Kandidaat c{OnbekendeVakken(cellen, laatsteEinde + 1, eersteBegin - 1, VolLeeg), {}};
        if (b >= 0) c.getallen.getal = g[static_cast<std::size_t>(b)];
        c.getallen.getalNummer = b;
        if (b + 1 < k) c.getallen.ander = g[static_cast<std::size_t>(b + 1)];
        c.getallen.anderNummer = b + 1 < k ? b + 1 : -1;
        c.getallen.van = laatsteEinde + 1;
        c.getallen.tot = eersteBegin + 1;
        c.getallen.deelVan = laatsteEinde + 2;
        c.getallen.deelTot = eersteBegin;
        Neem(beste, std::move(c));
    }
    return beste;
}

// What one rule decides; the rekenaar has just solved the line.
Kandidaat Regel(TipReden reden, const VolLijnGetallen& g, const std::vector<std::uint8_t>& cellen, const VolLijnRekenaar& rekenaar)
{
    switch (reden) {
    case TipReden::Overlap: return BurenVanAndereKleur(g) ? Kandidaat{} : Overlap(g, cellen);
    case TipReden::Afgesloten: return Afgesloten(g, cellen);
    case TipReden::TeKleineRuimte: return TeKleineRuimte(g, cellen);
    case TipReden::Onbereikbaar: return Onbereikbaar(g, cellen, rekenaar);
    case TipReden::KleurenZonderRuimte: return BurenVanAndereKleur(g) ? Overlap(g, cellen) : Kandidaat{};
    case TipReden::Algemeen: break;
    }
    return {};
}

// Whether every cell of the rule is one exact line logic decides, alike.
bool Gedekt(const std::vector<TipVak>& regel, const std::vector<TipVak>& alle)
{
    return std::all_of(regel.begin(), regel.end(), [&](const TipVak& v) { return std::find(alle.begin(), alle.end(), v) != alle.end(); });
}

Tip LijnTipMet(VolLijnRekenaar& rekenaar, const VolLijnGetallen& g, const std::vector<std::uint8_t>& cellen, int kleuren)
{
    Tip tip;
    tip.lijnGetallen = g;
    tip.kleuren = kleuren;
    const int n = static_cast<int>(cellen.size());
    std::vector<std::uint8_t> m(cellen.size());
    for (std::size_t i = 0; i < cellen.size(); ++i) m[i] = Masker(cellen[i], kleuren);
    const bool geldig = std::all_of(g.begin(), g.end(), [&](const VolGetal& x) { return x.lengte >= 1 && x.kleur >= 1 && x.kleur <= kleuren; });
    if (!geldig || !rekenaar.Los(g.data(), static_cast<int>(g.size()), m.data(), n)) {
        tip.soort = TipSoort::Tegenspraak;
        return tip;
    }
    std::vector<TipVak> alle;
    for (int i = 0; i < n; ++i)
        if (Onbekend(cellen[static_cast<std::size_t>(i)]) && Enkel(m[static_cast<std::size_t>(i)]))
            alle.push_back({i, i, InhoudVan(m[static_cast<std::size_t>(i)])});
    if (alle.empty()) return tip;  // Opgelost: nothing new here

    tip.soort = TipSoort::Lijn;
    for (const TipReden reden : {TipReden::Overlap, TipReden::Afgesloten, TipReden::TeKleineRuimte, TipReden::Onbereikbaar,
                                 TipReden::KleurenZonderRuimte}) {
        Kandidaat kandidaat = Regel(reden, g, cellen, rekenaar);
        // Each rule is sound, so its cells are among those of line logic; the
        // check keeps a hint from ever claiming more than that.
        if (kandidaat.vakken.empty() || !Gedekt(kandidaat.vakken, alle)) continue;
        tip.reden = reden;
        tip.vakken = std::move(kandidaat.vakken);
        tip.getallen = kandidaat.getallen;
        tip.getallen.lengte = n;
        return tip;
    }
    tip.reden = TipReden::Algemeen;
    tip.vakken = std::move(alle);
    tip.getallen.lengte = n;
    return tip;
}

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
        inRij.assign(static_cast<std::size_t>(B + H), 0);
        buf.resize(static_cast<std::size_t>(std::max(B, H)));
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

    // A line's number when it has no placement left, else Past, AanGrens or Gestopt.
    int Propageer(std::vector<std::uint8_t>& m)
    {
        while (!rij.empty()) {
            const int l = rij.front();
            const bool isRij = l < H;
            const int n = isRij ? B : H;
            if (werk + static_cast<std::uint64_t>(n) > opties.werkLimiet) return Leeg(AanGrens);
            if (opties.stoppen && werk >= volgendeVraag) {
                volgendeVraag = werk + VraagElk;
                if (opties.stoppen(werk)) return Leeg(Gestopt);
            }
            werk += static_cast<std::uint64_t>(n);
            rij.pop_front();
            inRij[static_cast<std::size_t>(l)] = 0;
            const int eerste = isRij ? l * B : l - H;
            const int stap = isRij ? 1 : B;
            const VolLijnGetallen& g = isRij ? pz.rijen[static_cast<std::size_t>(l)] : pz.kolommen[static_cast<std::size_t>(l - H)];
            for (int i = 0; i < n; ++i) buf[static_cast<std::size_t>(i)] = m[static_cast<std::size_t>(eerste + i * stap)];
            const bool past = rekenaar.Los(g.data(), static_cast<int>(g.size()), buf.data(), n);
            if (!past || Veranderd(m, eerste, stap, n)) Noteer(l, eerste, stap, n, m);
            if (!past) return Leeg(l);
            for (int i = 0; i < n; ++i) {
                const auto v = static_cast<std::size_t>(eerste + i * stap);
                if (buf[static_cast<std::size_t>(i)] == m[v]) continue;
                m[v] = buf[static_cast<std::size_t>(i)];
                if (!door.empty()) door[v] = static_cast<int>(stappen.size()) - 1;
                Zet(isRij ? H + i : i);  // the crossing line
            }
        }
        return Past;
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

    void Zet(int l)
    {
        if (inRij[static_cast<std::size_t>(l)]) return;
        inRij[static_cast<std::size_t>(l)] = 1;
        rij.push_back(l);
    }
    void ZetAlle()
    {
        for (int l = 0; l < B + H; ++l) Zet(l);
    }
    void ZetVak(int v)
    {
        Zet(v / B);
        Zet(H + v % B);
    }

private:
    // The caller is asked about every this many cells of work.
    static constexpr std::uint64_t VraagElk = 1u << 14;

    int Leeg(int uitkomst)
    {
        for (int x : rij) inRij[static_cast<std::size_t>(x)] = 0;
        rij.clear();
        return uitkomst;
    }
    bool Veranderd(const std::vector<std::uint8_t>& m, int eerste, int stap, int n) const
    {
        for (int i = 0; i < n; ++i)
            if (buf[static_cast<std::size_t>(i)] != m[static_cast<std::size_t>(eerste + i * stap)]) return true;
        return false;
    }
    // A step of the trace: the line, the cells it changes and the earlier
    // steps whose cells it read.
    void Noteer(int l, int eerste, int stap, int n, const std::vector<std::uint8_t>& m)
    {
        if (door.empty()) return;
        Stap s;
        s.lijn = l;
        for (int i = 0; i < n; ++i) {
            const auto v = static_cast<std::size_t>(eerste + i * stap);
            if (buf[static_cast<std::size_t>(i)] != m[v]) ++s.vakken;
            if (door[v] >= 0 && std::find(s.voor.begin(), s.voor.end(), door[v]) == s.voor.end()) s.voor.push_back(door[v]);
        }
        stappen.push_back(std::move(s));
    }

    const VolPuzzel& pz;
    int B, H;
    const TipOpties& opties;
    VolLijnRekenaar rekenaar;
    std::vector<std::uint8_t> buf;
    std::deque<int> rij;  // first in, first out: the lines nearest a cell tried out go first
    std::vector<char> inRij;
    std::uint64_t werk = 0;
    std::uint64_t volgendeVraag = 0;
    std::vector<int> door;      // per cell: the step that changed it last, -1 none
    std::vector<Stap> stappen;  // the trace
};

void ZetLijn(Tip& tip, int l, int H)
{
    tip.lijnSoort = l < H ? LijnSoort::Rijen : LijnSoort::Kolommen;
    tip.lijn = l < H ? l : l - H;
}

void ZetVak(Tip& tip, int x, int breedte)
{
    tip.vak = x;
    tip.vakRij = x / breedte;
    tip.vakKolom = x % breedte;
}

// A chain of at most this many lines is short enough to take at once;
// longer ones are kept while a shorter one is looked for.
constexpr std::size_t KorteKeten = 3;

// No line alone decides a cell: try out the contents of undecided cells, each
// followed by line logic over the board, until one content is left for a cell.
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

// Lower is better: the simplest reason, then the most cells, then rows
// before columns and the lowest index (the line's number l says both).
bool Beter(const Tip& a, int la, const Tip& b, int lb)
{
    if (a.reden != b.reden) return a.reden < b.reden;
    if (a.vakken.size() != b.vakken.size()) return a.vakken.size() > b.vakken.size();
    return la < lb;
}

}  // namespace

Tip LijnTip(const VolLijnGetallen& getallen, const std::vector<std::uint8_t>& cellen, int kleuren)
{
    VolLijnRekenaar rekenaar;
    return LijnTipMet(rekenaar, getallen, cellen, kleuren);
}

std::vector<TipVak> RegelVakken(TipReden reden, const VolLijnGetallen& getallen, const std::vector<std::uint8_t>& cellen, int kleuren)
{
    VolLijnRekenaar rekenaar;
    std::vector<std::uint8_t> m(cellen.size());
    for (std::size_t i = 0; i < cellen.size(); ++i) m[i] = Masker(cellen[i], kleuren);
    if (!rekenaar.Los(getallen.data(), static_cast<int>(getallen.size()), m.data(), static_cast<int>(m.size()))) return {};
    return Regel(reden, getallen, cellen, rekenaar).vakken;
}

Tip ZoekTip(const VolPuzzel& puzzel, const std::vector<std::uint8_t>& bord, const std::vector<std::uint8_t>& oplossing,
            const TipOpties& opties)
{
    const int B = puzzel.breedte, H = puzzel.hoogte;
    const auto N = static_cast<std::size_t>(B) * static_cast<std::size_t>(std::max(H, 0));
    if (B < 1 || H < 1 || puzzel.kleuren < 1 || puzzel.kleuren > 3 || puzzel.rijen.size() != static_cast<std::size_t>(H) ||
        puzzel.kolommen.size() != static_cast<std::size_t>(B) || bord.size() != N || (!oplossing.empty() && oplossing.size() != N))
        throw std::invalid_argument("the board does not fit the puzzle");
    for (std::uint8_t c : bord)
        if (c != VolOnbeslist && c > 3) throw std::invalid_argument("a cell holds no content");

    Tip tip;
    tip.kleuren = puzzel.kleuren;
    if (!oplossing.empty()) {
        for (std::size_t v = 0; v < N; ++v)
            if (!Onbekend(bord[v]) && bord[v] != oplossing[v]) tip.fouten.push_back(static_cast<int>(v));
        if (!tip.fouten.empty()) {
            tip.soort = TipSoort::FoutOpBord;
            return tip;
        }
    }

    VolLijnRekenaar rekenaar;
    std::vector<std::uint8_t> cellen;
    int besteLijn = -1;
    Tip beste;
    for (int l = 0; l < B + H; ++l) {
        const bool isRij = l < H;
        const int n = isRij ? B : H, eerste = isRij ? l * B : l - H, stap = isRij ? 1 : B;
        cellen.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) cellen[static_cast<std::size_t>(i)] = bord[static_cast<std::size_t>(eerste + i * stap)];
        const VolLijnGetallen& g = isRij ? puzzel.rijen[static_cast<std::size_t>(l)] : puzzel.kolommen[static_cast<std::size_t>(l - H)];
        Tip t = LijnTipMet(rekenaar, g, cellen, puzzel.kleuren);
        if (t.soort == TipSoort::Tegenspraak) {
            ZetLijn(t, l, H);
            return t;
        }
        if (t.soort != TipSoort::Lijn || (besteLijn >= 0 && !Beter(t, l, beste, besteLijn))) continue;
        for (TipVak& v : t.vakken) v.vak = eerste + v.plek * stap;
        ZetLijn(t, l, H);
        beste = std::move(t);
        besteLijn = l;
    }
    if (besteLijn >= 0) return beste;
    if (std::none_of(bord.begin(), bord.end(), Onbekend)) return tip;  // Opgelost
    return Proberen(puzzel, bord, opties);
}

std::vector<std::uint8_t> TipBord(const Puzzel& p)
{
    std::vector<std::uint8_t> uit(static_cast<std::size_t>(p.Kolommen) * p.Rijen, VolOnbeslist);
    for (std::size_t v = 0; v < uit.size() && v < p.Vakken.size(); ++v) {
        const VakInhoud k = p.Vakken[v].Kleur;
        if (Gekleurd(k)) uit[v] = static_cast<std::uint8_t>(Nummer(k) - Nummer(VakInhoud::A) + 1);
        else if (k == VakInhoud::Stip) uit[v] = VolLeeg;
    }
    return uit;
}

std::vector<std::uint8_t> TipOplossing(const Puzzel& p)
{
    if (!p.VoorbeeldAanwezig) return {};
    std::vector<std::uint8_t> uit(static_cast<std::size_t>(p.Kolommen) * p.Rijen, VolLeeg);
    for (std::size_t v = 0; v < uit.size() && v < p.Voorbeeld.size(); ++v) {
        const VakInhoud k = p.Voorbeeld[v].Kleur;
        if (Gekleurd(k)) uit[v] = static_cast<std::uint8_t>(Nummer(k) - Nummer(VakInhoud::A) + 1);
    }
    return uit;
}

TipKleuren TipKleurenVan(const Puzzel& p)
{
    TipKleuren uit;
    const std::uint8_t palet[] = {p.KleurA, p.KleurB, p.KleurC};
    for (std::size_t i = 0; i < 3; ++i)
        if (const auto positie = PuzzelKleurNaarPositie(palet[i])) uit.positie[i] = *positie;
    return uit;
}

namespace {

// The texts of the hint (ids in both language files).
enum : int {
    TekstOverlapEen = 5400,
    TekstOverlapMeer = 5401,
    TekstKleurenZonderRuimte = 5402,
    TekstAfgeslotenLangste = 5403,
    TekstAfgeslotenEerste = 5404,
    TekstAfgeslotenLaatste = 5405,
    TekstTeKleineRuimte = 5406,
    TekstOnbereikbaarTussen = 5407,
    TekstOnbereikbaarVoor = 5408,
    TekstOnbereikbaarNa = 5409,
    TekstGeenGetallen = 5410,
    TekstAlgemeen = 5411,
    TekstTegenspraak = 5412,
    TekstFoutEen = 5413,
    TekstFoutMeer = 5414,
    TekstZoeken = 5416,
    TekstOpgelost = 5417,
    TekstVak = 5430,
    TekstVakken = 5431,
    TekstEenVak = 5432,
    TekstAantalVakken = 5433,
    TekstLeeg = 5434,
    TekstGekleurd = 5435,
    TekstKleurA = 5436,  // 5437, 5438: colours B and C
    TekstGeen = 5439,
    TekstKleurNaam = 3050,       // the thirty colours' names, by list position
    TekstKleurVoorGetal = 5570,  // the same, as they stand before a number (5570..5599)
    TekstVultRuimte = 5600,
    TekstVultLijn = 5601,
    TekstVullenRuimte = 5602,
    TekstAndereBekend = 5603,
    TekstRijVanBoven = 5604,  // 5605 a column, 5606 and 5607 the same in lower case
    TekstProberen = 5415,
    TekstKetenStap = 5608,
    TekstKetenMeer = 5609,
    TekstKetenEindeMeteen = 5610,
    TekstKetenEinde = 5611,
    TekstGrens = 5612,
};

// The chain names at most this many lines before the one left without a
// way; of a longer one it names one less and counts the rest.
constexpr std::size_t KetenInZin = 4;

// The text with %1, %2, ... filled in.
std::string Vul(const std::string& sjabloon, const std::vector<std::string>& waarden)
{
    std::string uit;
    for (std::size_t i = 0; i < sjabloon.size(); ++i) {
        const char c = sjabloon[i];
        if (c == '%' && i + 1 < sjabloon.size() && sjabloon[i + 1] >= '1' && sjabloon[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(sjabloon[++i] - '1');
            if (k < waarden.size()) uit += waarden[k];
        } else {
            uit += c;
        }
    }
    return uit;
}

std::string Tal(int n) { return std::to_string(n); }

std::string Klein(std::string s)
{
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z') s[0] = static_cast<char>(s[0] - 'A' + 'a');
    return s;
}

// How the sentences speak of colours, lines and cells.
struct Zinnen {
    const Teksten& t;
    const Tip& tip;
    const TipKleuren& kleuren;

    int Positie(int kleur) const
    {
        return kleur >= 1 && kleur <= 3 ? kleuren.positie[static_cast<std::size_t>(kleur - 1)] : -1;
    }
    // A number as a player calls it: "4", with colours "orange 4".
    std::string Getal(const VolGetal& g) const
    {
        if (tip.kleuren <= 1) return Tal(g.lengte);
        const int positie = Positie(g.kleur);
        if (positie < 0) return static_cast<char>('A' + g.kleur - 1) + Tal(g.lengte);
        return t.Geef(TekstKleurVoorGetal + positie) + " " + Tal(g.lengte);
    }
    std::string Getallen() const
    {
        if (tip.lijnGetallen.empty()) return t.Geef(TekstGeen);
        std::string uit;
        for (const VolGetal& g : tip.lijnGetallen) {
            if (!uit.empty()) uit += tip.kleuren > 1 ? ", " : " ";
            uit += Getal(g);
        }
        return uit;
    }
    std::string Inhoud(std::uint8_t inhoud) const
    {
        if (inhoud == VolLeeg) return t.Geef(TekstLeeg);
        if (tip.kleuren == 1) return t.Geef(TekstGekleurd);
        const int positie = Positie(inhoud);
        return positie < 0 ? t.Geef(TekstKleurA + inhoud - 1) : Klein(t.Geef(TekstKleurNaam + positie));
    }
    // "Row 7 from the top", "column 3 from the left".
    std::string Lijn(LijnSoort soort, int lijn, bool klein = false) const
    {
        return Vul(t.Geef(TekstRijVanBoven + (soort == LijnSoort::Kolommen ? 1 : 0) + (klein ? 2 : 0)), {Tal(lijn + 1)});
    }
    std::string Vakken(int van, int tot) const
    {
        return van == tot ? Vul(t.Geef(TekstVak), {Tal(van)}) : Vul(t.Geef(TekstVakken), {Tal(van), Tal(tot)});
    }
    std::string Aantal(std::size_t n) const
    {
        return n == 1 ? t.Geef(TekstEenVak) : Vul(t.Geef(TekstAantalVakken), {Tal(static_cast<int>(n))});
    }
};

// The stretch the reason covers, and whether some of it was on the board
// already, so that the marked cells are only part of it.
struct Bedekt {
    std::string naam;
    bool deels = false;
};

Bedekt BedektDeel(const Zinnen& z, const Tip& tip)
{
    const TipGetallen& g = tip.getallen;
    if (g.deelVan >= 1 && g.deelTot >= g.deelVan)
        return {z.Vakken(g.deelVan, g.deelTot), tip.vakken.size() < static_cast<std::size_t>(g.deelTot - g.deelVan + 1)};
    if (tip.vakken.empty()) return {};
    return {z.Vakken(tip.vakken.front().plek + 1, tip.vakken.back().plek + 1), false};
}

// The overlap of the numbers: a number (or all of them) that fills its
// room says so; otherwise the room, what they need and what is always covered.
std::string OverlapUitleg(const Zinnen& z, const Tip& tip, const std::string& lijn, const std::string& bedekt)
{
    const Teksten& t = z.t;
    const TipGetallen& g = tip.getallen;
    const std::string getal = z.Getal(g.getal);
    const int ruimte = g.tot - g.van + 1;
    if (tip.reden == TipReden::KleurenZonderRuimte)
        return Vul(t.Geef(TekstKleurenZonderRuimte), {lijn, z.Getallen(), Tal(g.nodig), Tal(ruimte), Tal(g.van), Tal(g.tot), getal, bedekt});
    if (tip.lijnGetallen.size() == 1) {
        if (g.getal.lengte == ruimte && ruimte == g.lengte) return Vul(t.Geef(TekstVultLijn), {lijn, getal, Tal(ruimte)});
        if (g.getal.lengte == ruimte) return Vul(t.Geef(TekstVultRuimte), {lijn, getal, Tal(ruimte), Tal(g.van), Tal(g.tot)});
        return Vul(t.Geef(TekstOverlapEen), {lijn, getal, Tal(ruimte), Tal(g.van), Tal(g.tot), bedekt});
    }
    if (g.nodig == ruimte)
        return Vul(t.Geef(TekstVullenRuimte), {lijn, z.Getallen(), Tal(ruimte), Tal(g.van), Tal(g.tot), getal, bedekt});
    return Vul(t.Geef(TekstOverlapMeer), {lijn, z.Getallen(), Tal(g.nodig), Tal(ruimte), Tal(g.van), Tal(g.tot), getal, bedekt});
}

std::string LijnUitleg(const Zinnen& z, const Tip& tip)
{
    const Teksten& t = z.t;
    const std::string lijn = z.Lijn(tip.lijnSoort, tip.lijn);
    const TipGetallen& g = tip.getallen;
    const std::string getal = z.Getal(g.getal);
    const Bedekt bedekt = BedektDeel(z, tip);
    std::string zin;
    switch (tip.reden) {
    case TipReden::Overlap:
    case TipReden::KleurenZonderRuimte: zin = OverlapUitleg(z, tip, lijn, bedekt.naam); break;
    case TipReden::Afgesloten: {
        const std::string run = z.Vakken(g.van, g.tot);
        if (g.langste) return Vul(t.Geef(TekstAfgeslotenLangste), {lijn, run, getal});
        const bool eerste = g.getalNummer == 0 && !tip.vakken.empty() && tip.vakken.front().plek + 1 > g.tot;
        return Vul(t.Geef(eerste ? TekstAfgeslotenEerste : TekstAfgeslotenLaatste), {lijn, getal, run});
    }
    case TipReden::TeKleineRuimte: return Vul(t.Geef(TekstTeKleineRuimte), {lijn, z.Vakken(g.van, g.tot), getal});
    case TipReden::Onbereikbaar:
        if (tip.lijnGetallen.empty()) return Vul(t.Geef(TekstGeenGetallen), {lijn});
        if (g.getalNummer < 0) zin = Vul(t.Geef(TekstOnbereikbaarVoor), {lijn, bedekt.naam, z.Getal(g.ander), Tal(g.tot)});
        else if (g.anderNummer < 0) zin = Vul(t.Geef(TekstOnbereikbaarNa), {lijn, bedekt.naam, getal, Tal(g.van)});
        else zin = Vul(t.Geef(TekstOnbereikbaarTussen), {lijn, bedekt.naam, getal, Tal(g.van), z.Getal(g.ander), Tal(g.tot)});
        break;
    case TipReden::Algemeen:
        return Vul(t.Geef(TekstAlgemeen), {lijn, z.Getallen(), z.Aantal(tip.vakken.size())});
    }
    if (bedekt.deels) zin += " " + t.Geef(TekstAndereBekend);
    return zin;
}

// The cell tried out, the lines that then decide cells one after the other,
// and the line left with no way to place its numbers.
std::string ProbeerUitleg(const Zinnen& z, const Tip& tip)
{
    const Teksten& t = z.t;
    std::vector<std::string> delen;
    const std::size_t n = tip.keten.size();
    const std::size_t genoemd = n <= KetenInZin ? n : KetenInZin - 1;
    for (std::size_t i = 0; i < genoemd; ++i)
        delen.push_back(Vul(t.Geef(TekstKetenStap),
                            {z.Lijn(tip.keten[i].lijnSoort, tip.keten[i].lijn, true), z.Aantal(static_cast<std::size_t>(tip.keten[i].vakken))}));
    if (genoemd < n) delen.push_back(Vul(t.Geef(TekstKetenMeer), {Tal(static_cast<int>(n - genoemd))}));
    const std::string laatste = z.Lijn(tip.lijnSoort, tip.lijn, true);
    delen.push_back(Vul(t.Geef(delen.empty() ? TekstKetenEindeMeteen : TekstKetenEinde), {laatste}));
    std::string keten;
    for (const std::string& d : delen) keten += (keten.empty() ? "" : ", ") + d;
    return Vul(t.Geef(TekstProberen), {z.Lijn(LijnSoort::Rijen, tip.vakRij, true), z.Lijn(LijnSoort::Kolommen, tip.vakKolom, true),
                                       z.Inhoud(tip.proefWaarde), keten, z.Inhoud(tip.waarde)});
}

}  // namespace

std::string TipLijnNaam(const Teksten& teksten, LijnSoort soort, int lijn, bool klein)
{
    // 5007 and 5008 are the words in lower case.
    const int id = (soort == LijnSoort::Kolommen ? TekstKolom : TekstRij) + (klein ? 2 : 0);
    return teksten.Geef(id) + " " + Tal(lijn + 1);
}

std::string TipUitleg(const Teksten& t, const Tip& tip, const TipKleuren& kleuren)
{
    const Zinnen z{t, tip, kleuren};
    switch (tip.soort) {
    case TipSoort::Opgelost: return t.Geef(TekstOpgelost);
    case TipSoort::FoutOpBord:
        return tip.fouten.size() == 1 ? t.Geef(TekstFoutEen) : Vul(t.Geef(TekstFoutMeer), {Tal(static_cast<int>(tip.fouten.size()))});
    case TipSoort::Tegenspraak: return Vul(t.Geef(TekstTegenspraak), {z.Lijn(tip.lijnSoort, tip.lijn, true), z.Getallen()});
    case TipSoort::Lijn: return LijnUitleg(z, tip);
    case TipSoort::MeerdereLijnen: return ProbeerUitleg(z, tip);
    case TipSoort::Zoeken: return t.Geef(TekstZoeken);
    case TipSoort::Grens: return t.Geef(TekstGrens);
    case TipSoort::Gestopt: break;
    }
    return {};
}

}  // namespace tr
