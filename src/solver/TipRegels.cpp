// The hint from the lines. Exact line logic says which cells a line decides
// at all; each simple reason is then worked out on its own, from the clues and
// the cells on the board only, and reports just the cells its own rule
// decides, so the sentence shown is the whole argument for them. The best
// line over the board is the hint; without one, cells are tried out.
#include "solver/Tip.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "solver/TipProberen.h"
#include "solver/Kern.h"

namespace tr {

namespace {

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
    if (B < 1 || H < 1 || B > MaxKernVakken || H > MaxKernVakken || puzzel.kleuren < 1 || puzzel.kleuren > 3 ||
        puzzel.rijen.size() != static_cast<std::size_t>(H) ||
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

}  // namespace tr
