// The hint in words: its reason and numbers, the cell tried out and its
// chain, in the user's language, with colours by their names and lines by
// their place from the top or the left.
#include "commands/TipZinnen.h"

#include <cstdint>
#include <vector>

#include "model/Palet.h"

namespace tr {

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
