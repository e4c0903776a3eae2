#include "commands/PuzzelMaken.h"

#include <array>
#include <optional>
#include <string>

#include "board/Indeling.h"
#include "files/PuzzelBestand.h"
#include "files/TijdelijkBestand.h"
#include "model/Getallen.h"
#include "model/Ontwerp.h"
#include "model/Palet.h"
#include "state/Toepassing.h"
#include "text/Berichten.h"

namespace tr {
namespace {

constexpr int TekstKleurNaam = 5000;  // 5000..5002: colour A, B, C
constexpr int TekstSomRijen = 5003;
constexpr int TekstSomKolommen = 5004;

// A refused check gives the scroll bars back their state, so that a
// keyboard focus left on them by the message is let go.
void HerstelSchuifbalken(Toepassing& t) { ZetSchuifbalken(t.weergave, t.scherm); }

struct Telling {
    std::array<int, 4> totaal{};      // per colour code 1..3
    std::array<bool, 4> gebruikt{};
};

// One line of typed clues in slot layout, from box `eerste` on: counts,
// sums and the cells its numbers need at the least.
int TelLijn(Puzzel& p, TRKInfo& info, std::size_t eerste, int sloten, Telling& telling)
{
    info.Reset();
    int nodig = 0;
    int vorige = PaletGeen;
    for (int s = 0; s < sloten; ++s) {
        const TGetalVak& box = p.GetalVakken.at(eerste + static_cast<std::size_t>(s));
        const std::optional<int> waarde = GetalVanTekst(box.Tekst);
        if (!waarde) continue;
        ++info.Aantal;
        const VakInhoud x = box.Kleur;
        if (!Gekleurd(x)) continue;
        const int getal = *waarde;
        const int palet = KleurNaarPuzzelKleur(p, x);
        nodig += getal;
        // Two numbers of one colour need a white cell between them.
        if (vorige == palet) ++nodig;
        else vorige = palet;
        telling.totaal[static_cast<std::size_t>(Nummer(x))] += getal;
        telling.gebruikt[static_cast<std::size_t>(Nummer(x))] = true;
        std::uint8_t& som = x == VakInhoud::A ? info.SomA : x == VakInhoud::B ? info.SomB : info.SomC;
        som = static_cast<std::uint8_t>(som + getal);
    }
    return nodig;
}

}  // namespace

std::string TotalenVerslag(const Teksten& teksten, const std::array<int, 4>& rijen, const std::array<int, 4>& kolommen)
{
    std::string verslag;
    for (int x = Nummer(VakInhoud::A); x <= Nummer(VakInhoud::C); ++x) {
        const auto i = static_cast<std::size_t>(x);
        if (rijen[i] == kolommen[i]) continue;
        verslag += teksten.Geef(TekstKleurNaam + x - 1) + ": " + teksten.Geef(TekstSomRijen) +
                   std::to_string(rijen[i]) + "\n" + teksten.Geef(TekstSomKolommen) + std::to_string(kolommen[i]);
        if (x != Nummer(VakInhoud::C)) verslag += "\n";
    }
    return verslag;
}

Verloop GetallenUitOntwerp(Toepassing& t)
{
    const Puzzel ontwerp = t.puzzel;
    const Afleiding a = GetallenUitVakken(t.puzzel);
    if (a.geenKleur) Bericht(t, BerichtGeenKleur);
    if (a.overloopLijn > 0)
        Bericht(t, BerichtOntwerpTeVeelGetallen, std::to_string(static_cast<int>(a.overloopSoort)), std::to_string(a.overloopLijn));
    if (a.uitkomst == AfleidingUitkomst::Gelukt) return Verloop::Gelukt;
    // The design keeps its one box per line, its colours and its codes.
    t.puzzel = ontwerp;
    MarkeerBord(t);
    return Verloop::Gestopt;
}

Verloop ControleerInvoer(Toepassing& t, TijdelijkBestand& bestand)
{
    Puzzel& p = t.puzzel;
    p.KleurAInGebruik = p.KleurBInGebruik = p.KleurCInGebruik = false;
    Telling rijen, kolommen;
    int overloopLijn = 0;
    LijnSoort overloopSoort = LijnSoort::Geen;

    for (int r = 1; r <= p.Rijen; ++r) {
        const int nodig = TelLijn(p, p.RijInfo[static_cast<std::size_t>(r)], EersteBoxVanRij(p, r, false), p.MaxRij, rijen);
        if (nodig > p.Kolommen) {
            overloopLijn = r;
            overloopSoort = LijnSoort::Rijen;
        }
    }
    if (rijen.totaal[1] + rijen.totaal[2] + rijen.totaal[3] == 0) {
        BerichtMetTitel(t, TitelOpslaan, BerichtGeenKleur);
        HerstelSchuifbalken(t);
        return Verloop::Gestopt;
    }
    for (int c = 1; c <= p.Kolommen; ++c) {
        const int nodig =
            TelLijn(p, p.KolomInfo[static_cast<std::size_t>(c)], EersteBoxVanKolom(p, c, false), p.MaxKolom, kolommen);
        if (nodig > p.Rijen) {
            overloopLijn = c;
            overloopSoort = LijnSoort::Kolommen;
        }
    }

    if (overloopLijn > 0) {
        const BerichtSoort soort = overloopSoort == LijnSoort::Kolommen ? BerichtKolomTeKort : BerichtRijTeKort;
        if (Bericht(t, soort, std::to_string(overloopLijn)) == Antwoord::Nee) {
            HerstelSchuifbalken(t);
            return Verloop::Gestopt;
        }
    } else if (rijen.totaal != kolommen.totaal) {
        if (Bericht(t, BerichtTotalenOngelijk, TotalenVerslag(t.teksten, rijen.totaal, kolommen.totaal)) == Antwoord::Nee) {
            HerstelSchuifbalken(t);
            return Verloop::Gestopt;
        }
    }

    p.PuzzelLeeg = true;
    p.VoorbeeldAanwezig = false;
    // A colour typed only in the columns still needs its place in the set,
    // or the file would hold a letter its header does not define.
    HernummerKleuren(p, rijen.gebruikt[1] || kolommen.gebruikt[1], rijen.gebruikt[2] || kolommen.gebruikt[2],
                     rijen.gebruikt[3] || kolommen.gebruikt[3]);

    if (const OpslagUitkomst u = bestand.Schrijf(SchrijfPuzzel(p)); !u.Gelukt()) {
        Bericht(t, BerichtNietOpgeslagen, TijdelijkeMap(), OpslagReden(t.teksten, u));
        return Verloop::Gestopt;
    }
    return Verloop::Gelukt;
}

RandenKeuze ZoekLegeRanden(Toepassing& t)
{
    if (!VindLegeRanden(t.puzzel)) return RandenKeuze::Houden;
    switch (Bericht(t, BerichtLegeRand)) {
    case Antwoord::Annuleer: return RandenKeuze::Gestopt;
    case Antwoord::Ja: return RandenKeuze::Houden;
    default: return RandenKeuze::Weg;
    }
}

}  // namespace tr
