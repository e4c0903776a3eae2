#pragma once
// Puzzles for the solver tests, built in memory the way the file reader
// builds them: compact clue list, line records with counts and sums, every
// number's range the whole line, white cells.

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "commands/PuzzelLezen.h"
#include "files/Letters.h"
#include "model/Palet.h"
#include "commands/Oplossen.h"
#include "solver/Oplosser.h"
#include "state/Toepassing.h"
#include "support/NepScherm.h"

namespace tr::test {

// A clue number: colour letter and value.
struct Getal {
    char kleur;
    int waarde;
};
using Getallen = std::vector<Getal>;

// The colour codes of the file letters; here anything else ('.' in a
// picture) is white.
inline VakInhoud KleurCode(char c) { return KleurVanLetter(c).value_or(VakInhoud::Wit); }

inline char KleurLetter(VakInhoud code) { return LetterVanKleur(code); }

// The runs of a line of letters (A, B, C colours; anything else empty).
inline Getallen Runs(const std::string& lijn)
{
    Getallen uit;
    for (std::size_t i = 0; i < lijn.size();) {
        const char c = lijn[i];
        std::size_t j = i;
        while (j < lijn.size() && lijn[j] == c) ++j;
        if (c == 'A' || c == 'B' || c == 'C') uit.push_back({c, static_cast<int>(j - i)});
        i = j;
    }
    return uit;
}

// A puzzle from its clues. The colours in use follow the letters that occur.
inline void MaakPuzzel(Puzzel& p, const std::vector<Getallen>& rijen, const std::vector<Getallen>& kolommen)
{
    p = Puzzel{};
    p.Rijen = static_cast<std::uint8_t>(rijen.size());
    p.Kolommen = static_cast<std::uint8_t>(kolommen.size());
    bool gebruikt[Nummer(VakInhoud::C) + 1] = {false, true, false, false};
    for (const auto* lijnen : {&rijen, &kolommen})
        for (const auto& l : *lijnen)
            for (const auto& g : l) gebruikt[Gekleurd(KleurCode(g.kleur)) ? Nummer(KleurCode(g.kleur)) : 0] = true;
    p.KleurA = PaletZwart;
    p.KleurB = gebruikt[Nummer(VakInhoud::B)] ? 25 : PaletGeen;
    p.KleurC = gebruikt[Nummer(VakInhoud::C)] ? 1 : PaletGeen;
    p.KleurAInGebruik = true;
    p.KleurBInGebruik = gebruikt[Nummer(VakInhoud::B)];
    p.KleurCInGebruik = gebruikt[Nummer(VakInhoud::C)];
    p.AantalKleuren = static_cast<std::uint8_t>(1 + gebruikt[Nummer(VakInhoud::B)] + gebruikt[Nummer(VakInhoud::C)]);
    std::uint16_t nummer = 0;
    auto voegToe = [&](const Getallen& l, TRKInfo& info, int lengte) {
        info.Reset();
        for (const auto& g : l) {
            TGetalVak box;
            box.Nummer = ++nummer;
            box.Tekst = std::to_string(g.waarde);
            box.Kleur = KleurCode(g.kleur);
            box.PuzzelKleur = KleurNaarPuzzelKleur(p, box.Kleur);
            box.EerstePositie = 1;
            box.LaatstePositie = static_cast<std::uint8_t>(lengte);
            if (box.Kleur == VakInhoud::A) info.SomA = static_cast<std::uint8_t>(info.SomA + g.waarde);
            if (box.Kleur == VakInhoud::B) info.SomB = static_cast<std::uint8_t>(info.SomB + g.waarde);
            if (box.Kleur == VakInhoud::C) info.SomC = static_cast<std::uint8_t>(info.SomC + g.waarde);
            p.GetalVakken.push_back(box);
            ++info.Aantal;
        }
    };
    for (std::size_t r = 0; r < rijen.size(); ++r) {
        voegToe(rijen[r], p.RijInfo[r + 1], p.Kolommen);
        p.MaxRij = std::max<std::uint8_t>(p.MaxRij, p.RijInfo[r + 1].Aantal);
    }
    for (std::size_t c = 0; c < kolommen.size(); ++c) {
        voegToe(kolommen[c], p.KolomInfo[c + 1], p.Rijen);
        p.MaxKolom = std::max<std::uint8_t>(p.MaxKolom, p.KolomInfo[c + 1].Aantal);
    }
    MaakVakken(p);
    p.PuzzelLeeg = true;
    p.BestandSoort = BestandSoort::Leeg;
}

// The row and column clues of a picture (rows of letters, '.' for white).
inline void GetallenVanPlaatje(const std::vector<std::string>& plaatje, std::vector<Getallen>& rijen,
                               std::vector<Getallen>& kolommen)
{
    for (const auto& r : plaatje) rijen.push_back(Runs(r));
    for (std::size_t c = 0; c < plaatje[0].size(); ++c) {
        std::string kolom;
        for (const auto& r : plaatje) kolom += r[c];
        kolommen.push_back(Runs(kolom));
    }
}

// A puzzle whose clues are derived from a picture (rows of letters, '.' for
// white); the picture becomes the example.
inline void MaakPuzzelUitPlaatje(Puzzel& p, const std::vector<std::string>& plaatje)
{
    std::vector<Getallen> rijen, kolommen;
    GetallenVanPlaatje(plaatje, rijen, kolommen);
    MaakPuzzel(p, rijen, kolommen);
    MaakVoorbeeld(p);
    for (std::size_t r = 0; r < plaatje.size(); ++r)
        for (std::size_t c = 0; c < plaatje[r].size(); ++c) {
            TVoorbeeldVak& v = p.Voorbeeld[r * plaatje[r].size() + c];
            const VakInhoud kleur = KleurCode(plaatje[r][c]);
            v.Kleur = kleur == VakInhoud::Stip ? VakInhoud::Wit : kleur;
            v.PuzzelKleur = KleurNaarPuzzelKleur(p, v.Kleur);
        }
    p.VoorbeeldAanwezig = true;
}

// Sets cells from rows of letters: A, B, C, X (dot), anything else white.
inline void ZetBord(Puzzel& p, const std::vector<std::string>& rijen)
{
    for (std::size_t r = 0; r < rijen.size(); ++r)
        for (std::size_t c = 0; c < rijen[r].size(); ++c) {
            TVak& v = p.Vakken[r * p.Kolommen + c];
            v.Kleur = KleurCode(rijen[r][c]);
            v.PuzzelKleur = KleurNaarPuzzelKleur(p, v.Kleur);
        }
}

// The board as rows of letters A, B, C, X, W.
inline std::vector<std::string> Bord(const Puzzel& p)
{
    std::vector<std::string> uit;
    for (int r = 0; r < p.Rijen; ++r) {
        std::string rij;
        for (int c = 0; c < p.Kolommen; ++c) rij += KleurLetter(p.Vakken[static_cast<std::size_t>(r * p.Kolommen + c)].Kleur);
        uit.push_back(rij);
    }
    return uit;
}

// Whether every decided cell agrees with the example picture.
inline bool KlopMetVoorbeeld(const Puzzel& p)
{
    for (std::size_t k = 0; k < p.Vakken.size(); ++k) {
        const VakInhoud v = p.Vakken[k].Kleur;
        const VakInhoud w = p.Voorbeeld[k].Kleur;
        if (v == VakInhoud::Wit) continue;
        if (v == VakInhoud::Stip ? w != VakInhoud::Wit : v != w) return false;
    }
    return true;
}

// A random picture of the given size and number of colours, with a given
// share of coloured cells.
inline std::vector<std::string> WillekeurigPlaatje(std::mt19937& rng, int rijen, int kolommen, int kleuren, double dichtheid)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::uniform_int_distribution<int> k(0, kleuren - 1);
    std::vector<std::string> plaatje(static_cast<std::size_t>(rijen), std::string(static_cast<std::size_t>(kolommen), '.'));
    for (auto& r : plaatje)
        for (auto& c : r)
            if (u(rng) < dichtheid) c = static_cast<char>('A' + k(rng));
    return plaatje;
}

// A reference solver, written apart from the solver: complete line logic
// over sets of contents per cell, and a search that counts solutions. A
// cell's set has bit v for colour code v, the dot's bit for empty.
class Referentie {
public:
    static constexpr int Alles = (InhoudBit(VakInhoud::A)) | (InhoudBit(VakInhoud::B)) | (InhoudBit(VakInhoud::C)) | (InhoudBit(VakInhoud::Stip));

    Referentie(std::vector<Getallen> rijen, std::vector<Getallen> kolommen)
        : rijen_(std::move(rijen)), kolommen_(std::move(kolommen)),
          R(static_cast<int>(rijen_.size())), C(static_cast<int>(kolommen_.size()))
    {
    }

    // Number of solutions, counted up to `grens`.
    int Tel(int grens = 2)
    {
        std::vector<int> bord(static_cast<std::size_t>(R * C), Alles);
        int n = 0;
        Zoek(bord, grens, n);
        return n;
    }

    // What line logic leaves of each cell's set, starting from a board of
    // colour codes (blank: anything); empty when some line cannot be laid.
    std::vector<int> LijnLogica(const std::vector<VakInhoud>& kleuren)
    {
        std::vector<int> bord(kleuren.size());
        for (std::size_t k = 0; k < bord.size(); ++k) bord[k] = kleuren[k] == VakInhoud::Wit ? Alles : InhoudBit(kleuren[k]);
        if (!Propageer(bord)) return {};
        return bord;
    }

private:
    // The sets a line's placements give its cells, among the placements
    // that agree with the given sets; false when none does.
    static bool Lijn(const Getallen& g, const std::vector<int>& cel, std::vector<int>& mogelijk)
    {
        const int L = static_cast<int>(cel.size()), n = static_cast<int>(g.size());
        auto kan = [&](int i, VakInhoud v) { return (cel[static_cast<std::size_t>(i)] & InhoudBit(v)) != 0; };
        // verder[j][i]: numbers j.. fit in cells i..L-1
        std::vector<std::vector<char>> verder(static_cast<std::size_t>(n + 2), std::vector<char>(static_cast<std::size_t>(L + 2), 0));
        auto blok = [&](int j, int i) {
            const int len = g[static_cast<std::size_t>(j)].waarde;
            const VakInhoud x = KleurCode(g[static_cast<std::size_t>(j)].kleur);
            if (i + len > L) return -1;
            for (int c = i; c < i + len; ++c) if (!kan(c, x)) return -1;
            int na = i + len;
            if (j + 1 < n && g[static_cast<std::size_t>(j + 1)].kleur == g[static_cast<std::size_t>(j)].kleur) {
                if (na >= L || !kan(na, VakInhoud::Stip)) return -1;
                ++na;
            }
            return na;
        };
        for (int j = n; j >= 0; --j)
            for (int i = L; i >= 0; --i) {
                bool ok;
                if (j == n) ok = i == L || (kan(i, VakInhoud::Stip) && verder[static_cast<std::size_t>(j)][static_cast<std::size_t>(i + 1)]);
                else {
                    ok = i < L && kan(i, VakInhoud::Stip) && verder[static_cast<std::size_t>(j)][static_cast<std::size_t>(i + 1)];
                    const int na = blok(j, i);
                    if (na >= 0 && verder[static_cast<std::size_t>(j + 1)][static_cast<std::size_t>(na)]) ok = true;
                }
                verder[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = ok;
            }
        if (!verder[0][0]) return false;
        mogelijk.assign(static_cast<std::size_t>(L), 0);
        std::vector<std::vector<char>> bereik(static_cast<std::size_t>(n + 2), std::vector<char>(static_cast<std::size_t>(L + 2), 0));
        bereik[0][0] = 1;
        for (int i = 0; i <= L; ++i)
            for (int j = 0; j <= n; ++j) {
                if (!bereik[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] || !verder[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]) continue;
                if (i < L && kan(i, VakInhoud::Stip) && verder[static_cast<std::size_t>(j)][static_cast<std::size_t>(i + 1)]) {
                    mogelijk[static_cast<std::size_t>(i)] |= InhoudBit(VakInhoud::Stip);
                    bereik[static_cast<std::size_t>(j)][static_cast<std::size_t>(i + 1)] = 1;
                }
                if (j < n) {
                    const int na = blok(j, i);
                    if (na >= 0 && verder[static_cast<std::size_t>(j + 1)][static_cast<std::size_t>(na)]) {
                        const int len = g[static_cast<std::size_t>(j)].waarde;
                        for (int c = i; c < i + len; ++c) mogelijk[static_cast<std::size_t>(c)] |= InhoudBit(KleurCode(g[static_cast<std::size_t>(j)].kleur));
                        if (na > i + len) mogelijk[static_cast<std::size_t>(i + len)] |= InhoudBit(VakInhoud::Stip);
                        bereik[static_cast<std::size_t>(j + 1)][static_cast<std::size_t>(na)] = 1;
                    }
                }
            }
        return true;
    }

    // Narrows the sets line by line until no line narrows any; false when a
    // line cannot be laid.
    bool Propageer(std::vector<int>& bord)
    {
        std::vector<char> open(static_cast<std::size_t>(R + C), 1);  // rows, then columns
        for (bool verder = true; verder;) {
            verder = false;
            for (int l = 0; l < R + C; ++l) {
                if (!open[static_cast<std::size_t>(l)]) continue;
                open[static_cast<std::size_t>(l)] = 0;
                const bool rij = l < R;
                const int e = rij ? l : l - R, lengte = rij ? C : R;
                auto plek = [&](int i) { return static_cast<std::size_t>(rij ? e * C + i : i * C + e); };
                std::vector<int> cel(static_cast<std::size_t>(lengte)), mogelijk;
                for (int i = 0; i < lengte; ++i) cel[static_cast<std::size_t>(i)] = bord[plek(i)];
                if (!Lijn(rij ? rijen_[static_cast<std::size_t>(e)] : kolommen_[static_cast<std::size_t>(e)], cel, mogelijk)) return false;
                for (int i = 0; i < lengte; ++i) {
                    if (mogelijk[static_cast<std::size_t>(i)] == bord[plek(i)]) continue;
                    bord[plek(i)] = mogelijk[static_cast<std::size_t>(i)];
                    open[static_cast<std::size_t>(rij ? R + i : i)] = 1;  // the crossing line
                    verder = true;
                }
            }
        }
        return true;
    }

    void Zoek(std::vector<int> bord, int grens, int& n)
    {
        if (n >= grens || !Propageer(bord)) return;
        std::size_t open = bord.size();
        for (std::size_t k = 0; k < bord.size(); ++k)
            if ((bord[k] & (bord[k] - 1)) != 0) {
                open = k;
                break;
            }
        if (open == bord.size()) {
            ++n;
            return;
        }
        for (VakInhoud v : {VakInhoud::A, VakInhoud::B, VakInhoud::C, VakInhoud::Stip}) {
            if (!(bord[open] & InhoudBit(v))) continue;
            std::vector<int> kopie = bord;
            kopie[open] = InhoudBit(v);
            Zoek(kopie, grens, n);
            if (n >= grens) return;
        }
    }

    std::vector<Getallen> rijen_, kolommen_;
    int R, C;
};

// Whether the clues of a picture have exactly one solution.
inline bool Eenduidig(const std::vector<std::string>& plaatje)
{
    std::vector<Getallen> rijen, kolommen;
    GetallenVanPlaatje(plaatje, rijen, kolommen);
    return Referentie(rijen, kolommen).Tel(2) == 1;
}

// Whether the board is complete and shows exactly the given clues.
inline bool VoldoetAan(const Puzzel& p, const std::vector<Getallen>& rijen, const std::vector<Getallen>& kolommen)
{
    const auto bord = Bord(p);
    auto zelfde = [](const Getallen& a, const Getallen& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].kleur != b[i].kleur || a[i].waarde != b[i].waarde) return false;
        return true;
    };
    for (std::size_t r = 0; r < bord.size(); ++r)
        if (bord[r].find('W') != std::string::npos || !zelfde(Runs(bord[r]), rijen[r])) return false;
    for (std::size_t c = 0; c < kolommen.size(); ++c) {
        std::string kolom;
        for (const auto& r : bord) kolom += r[c];
        if (!zelfde(Runs(kolom), kolommen[c])) return false;
    }
    return true;
}

// Whether a complete board satisfies every clue of the picture it was made for.
inline bool VoldoetAanGetallen(const Puzzel& p, const std::vector<std::string>& plaatje)
{
    std::vector<Getallen> rijen, kolommen;
    GetallenVanPlaatje(plaatje, rijen, kolommen);
    return VoldoetAan(p, rijen, kolommen);
}

// A puzzle of one row, to work on a single line: the row's numbers and
// cells; the columns carry no numbers and the crossing-colour stage is off.
inline void MaakLijn(Puzzel& p, const std::string& cellen, const Getallen& getallen)
{
    MaakPuzzel(p, {getallen}, std::vector<Getallen>(cellen.size()));
    ZetBord(p, {cellen});
    p.AantalKleuren = 1;
}

// The letters of a work line.
template <class O>
std::string WerkCellen(const O& o)
{
    std::string uit;
    for (int i = 1; i <= o.Lengte; ++i) uit += KleurLetter(o.Lijn[i].Kleur);
    return uit;
}

// An application on a fake screen, in solving mode.
struct Omgeving {
    NepScherm scherm;
    Toepassing t{scherm};
    SchermWaarnemer waarnemer{t};
    Omgeving() { t.weergave.Modus = Modus::Oplossen; }
    std::vector<int> Soorten() const
    {
        std::vector<int> uit;
        for (const auto& b : scherm.berichten) uit.push_back(b.soort);
        return uit;
    }
};

// A solver run on the test's puzzle, its messages shown on the fake screen.
inline Oplosser MaakOplosser(Omgeving& o, OplosOpties opties = {})
{
    return Oplosser(o.t.puzzel, o.t.teksten, o.waarnemer, std::move(opties));
}

}  // namespace tr::test
