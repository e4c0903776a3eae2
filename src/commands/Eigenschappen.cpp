/*
 * Runs the properties dialog and starts new puzzles and designs from its answers. InvoerenClick
 * and OntwerpenClick first settle unsaved changes, then loop in VraagEigenschappen until the
 * entries are accepted or cancelled; only after that do they tidy the colours and switch mode.
 * Each showing is filled by EigenschappenTonen and checked by EigenschappenOk. Between showings
 * the entries live in t.dialoog, while weergave.DialoogSoort decides which values are offered and
 * which fields are checked.
 */
#include "commands/Eigenschappen.h"

#include <climits>
#include <optional>
#include <string>

#include "commands/BestandCommandos.h"
#include "commands/ModusWissel.h"
#include "commands/VoorbeeldCommandos.h"
#include "editing/Toetsen.h"
#include "model/Palet.h"
#include "state/Toepassing.h"

namespace tr {
namespace {

// Text id of the default name of a new puzzle.
constexpr int TekstStandaardNaam = 3100;


// True for the kinds that also ask for the largest number of clues per line; designs ask only for
// columns and rows.
bool VoorPuzzel(DialoogSoort soort)
{
    return soort == DialoogSoort::PuzzelAanpassen || soort == DialoogSoort::NieuwePuzzel || soort == DialoogSoort::PuzzelOpnieuw;
}

// A number field as a whole number; nullopt for empty, anything but digits,
// or a value too large to hold.
std::optional<int> LeesGetal(const std::string& tekst)
{
    if (tekst.empty()) return std::nullopt;
    long long waarde = 0;
    for (char ch : tekst) {
        if (ch < '0' || ch > '9') return std::nullopt;
        waarde = waarde * 10 + (ch - '0');
        // Testing after each digit keeps waarde far below the limit of long long, however long the
        // text. "99999999999" is refused at its tenth digit.
        if (waarde > INT_MAX) return std::nullopt;
    }
    return static_cast<int>(waarde);
}

// The list item that shows a colour: list A has no "absent" item in front.
int LijstItem(std::uint8_t kleur, bool metGeen)
{
    // A colour at position 3 is item 3 in list A but item 4 in lists B and C, where item 0 means
    // absent. A colour without a position gives -1 (nothing selected) in A and item 0 in the
    // others.
    if (metGeen && kleur == PaletGeen) return 0;
    const auto positie = PuzzelKleurNaarPositie(kleur);
    if (!positie) return metGeen ? 0 : -1;
    return *positie + (metGeen ? 1 : 0);
}

// The palette index of a list item; nullopt when nothing is selected.
std::optional<std::uint8_t> KleurVanItem(int item, bool metGeen)
{
    // The inverse of LijstItem; both must agree on the shift by one for lists with an absent item.
    if (item < 0) return std::nullopt;
    if (metGeen) {
        if (item == 0) return PaletGeen;
        --item;
    }
    return PositieNaarPuzzelKleur(item);
}

// What to report about a refused entry, and the field that gets the focus when the dialog returns.
struct Fout {
    BerichtSoort soort;
    const char* parameter;
    EigenschapVeld veld;
};

// One number field: the value, or 1 and the error of an entry that is not a
// number (or below 1) or one above the largest allowed.
void LeesVeld(const std::string& tekst, int hoogste, int& doel, const Fout& geenGetal, const Fout& teGroot,
              const Fout*& fout)
{
    const auto n = LeesGetal(tekst);
    // "0" is a number, yet it gets the same error as an empty field. On success fout is left
    // alone, so an error from an earlier field survives a good later one.
    if (!n || *n < 1) {
        doel = 1;
        fout = &geenGetal;
    } else if (*n > hoogste) {
        doel = 1;
        fout = &teGroot;
    } else {
        doel = *n;
    }
}

}  // namespace

bool VraagEigenschappen(Toepassing& t, DialoogSoort opnieuw)
{
    for (;;) {
        const auto resultaat = ToonEigenschappenDialoog(t);
        if (resultaat == DialoogUitkomst::Ok) return true;
        if (resultaat == DialoogUitkomst::Annuleer) {
            // Back to Geen, so that the next command can choose its own kind in VraagNieuwePuzzel.
            t.weergave.DialoogSoort = DialoogSoort::Geen;
            return false;
        }
        // The `opnieuw` kind makes EigenschappenTonen offer the user's own entries again instead
        // of the defaults.
        if (resultaat == DialoogUitkomst::Opnieuw) t.weergave.DialoogSoort = opnieuw;
    }
}

void EigenschappenMaken(Toepassing& t)
{
    DialoogWaarden& d = t.dialoog;
    d.StandaardNaam = t.teksten.Geef(TekstStandaardNaam);
    d.lijstA = d.lijstB = d.lijstC = 0;
    d.DialoogKolommen = d.DialoogRijen = d.DialoogMaxKolom = d.DialoogMaxRij = 1;
    d.DialoogNaam = d.StandaardNaam;
    // ToonEigenschappenDialoog tests this flag, so later showings keep the remembered entries.
    d.gemaakt = true;
}

EigenschappenVraag EigenschappenTonen(Toepassing& t)
{
    const Puzzel& p = t.puzzel;
    DialoogWaarden& d = t.dialoog;
    const DialoogSoort soort = t.weergave.DialoogSoort;
    EigenschappenVraag v;
    EigenschappenVelden& f = v.velden;
    f.naam = p.BestandNaam;
    // The list choices of the previous showing are the starting point; only the two Aanpassen
    // kinds replace them with the puzzle's colours.
    f.kleurA = d.lijstA;
    f.kleurB = d.lijstB;
    f.kleurC = d.lijstC;
    v.maxima = VoorPuzzel(soort);
    // The same numbers HelpContext gives for the modes Invoeren and Ontwerpen.
    v.helpContext = v.maxima ? 21 : 31;
    switch (soort) {
    case DialoogSoort::PuzzelAanpassen:
    case DialoogSoort::OntwerpAanpassen:
        f.kolommen = std::to_string(p.Kolommen);
        f.rijen = std::to_string(p.Rijen);
        f.maxKolom = std::to_string(p.MaxKolom);
        f.maxRij = std::to_string(p.MaxRij);
        f.kleurA = LijstItem(p.KleurA, false);
        f.kleurB = LijstItem(p.KleurB, true);
        f.kleurC = LijstItem(p.KleurC, true);
        v.focus = EigenschapVeld::Kolommen;
        break;
    case DialoogSoort::NieuwePuzzel:
    case DialoogSoort::NieuwOntwerp:
        f.naam = d.StandaardNaam;
        v.focus = EigenschapVeld::Naam;
        break;
    case DialoogSoort::PuzzelOpnieuw:
    case DialoogSoort::OntwerpOpnieuw:
        f.naam = d.DialoogNaam;
        // Accepted numbers come back as typed, while a refused one comes back as 1, the value
        // LeesVeld stored for it.
        f.kolommen = std::to_string(d.DialoogKolommen);
        f.rijen = std::to_string(d.DialoogRijen);
        f.maxKolom = std::to_string(d.DialoogMaxKolom);
        f.maxRij = std::to_string(d.DialoogMaxRij);
        v.focus = d.geweigerd;
        break;
    default: break;
    }
    return v;
}

DialoogUitkomst EigenschappenOk(Toepassing& t, const EigenschappenVelden& v)
{
    // These are static because LeesVeld hands back pointers to them.
    static const Fout naamLeeg{BerichtGeenNaam, "", EigenschapVeld::Naam};
    static const Fout kolommenGeen{BerichtGeenKolommen, "", EigenschapVeld::Kolommen};
    static const Fout rijenGeen{BerichtGeenRijen, "", EigenschapVeld::Rijen};
    static const Fout maxKolomGeen{BerichtGeenMaxKolom, "", EigenschapVeld::MaxKolom};
    static const Fout maxRijGeen{BerichtGeenMaxRij, "", EigenschapVeld::MaxRij};
    // The limit in the message is a separate text: change it together with MaxLijnen or
    // MaxGetallenPerLijn, which do the actual checking.
    static const Fout kolommenGroot{BerichtKolommenTeGroot, "80", EigenschapVeld::Kolommen};
    static const Fout rijenGroot{BerichtRijenTeGroot, "80", EigenschapVeld::Rijen};
    static const Fout maxKolomGroot{BerichtMaxKolomTeGroot, "20", EigenschapVeld::MaxKolom};
    static const Fout maxRijGroot{BerichtMaxRijTeGroot, "20", EigenschapVeld::MaxRij};

    Puzzel& p = t.puzzel;
    DialoogWaarden& d = t.dialoog;
    DialoogSoort& soort = t.weergave.DialoogSoort;
    const Fout* fout = nullptr;

    if (v.naam.empty()) {
        d.DialoogNaam = d.StandaardNaam;
        fout = &naamLeeg;
    } else {
        d.DialoogNaam = v.naam;
    }
    // The order of these calls decides which error is shown, since a later one overwrites an
    // earlier one. An empty name together with 0 rows reports the rows.
    LeesVeld(v.kolommen, MaxLijnen, d.DialoogKolommen, kolommenGeen, kolommenGroot, fout);
    LeesVeld(v.rijen, MaxLijnen, d.DialoogRijen, rijenGeen, rijenGroot, fout);
    if (VoorPuzzel(soort)) {
        LeesVeld(v.maxKolom, MaxGetallenPerLijn, d.DialoogMaxKolom, maxKolomGeen, maxKolomGroot, fout);
        LeesVeld(v.maxRij, MaxGetallenPerLijn, d.DialoogMaxRij, maxRijGeen, maxRijGroot, fout);
    }
    // Nothing has been written to the puzzle yet, so a refusal leaves it as it was.
    if (fout) {
        Bericht(t, fout->soort, fout->parameter);
        d.geweigerd = fout->veld;
        return DialoogUitkomst::Opnieuw;
    }

    p.Kolommen = static_cast<std::uint8_t>(d.DialoogKolommen);
    p.Rijen = static_cast<std::uint8_t>(d.DialoogRijen);
    p.MaxKolom = static_cast<std::uint8_t>(d.DialoogMaxKolom);
    p.MaxRij = static_cast<std::uint8_t>(d.DialoogMaxRij);
    p.BestandNaam = d.DialoogNaam;
    // The entries now belong to the puzzle; the remembered ones return to their starting values
    // for the next new puzzle.
    d.DialoogKolommen = d.DialoogRijen = d.DialoogMaxKolom = d.DialoogMaxRij = 1;
    d.DialoogNaam = d.StandaardNaam;

    // Equal or absent colours are sorted out by the command that asked.
    if (const auto a = KleurVanItem(v.kleurA, false)) p.KleurA = *a;
    // Item 0 stores PaletGeen, whereas no selection (-1) leaves the puzzle's colour unchanged.
    if (const auto b = KleurVanItem(v.kleurB, true)) p.KleurB = *b;
    if (const auto c = KleurVanItem(v.kleurC, true)) p.KleurC = *c;

    // Turns an Opnieuw or Aanpassen kind into the matching Nieuw kind. It comes after the checks,
    // which still needed the old one.
    soort = VoorPuzzel(soort) ? DialoogSoort::NieuwePuzzel : DialoogSoort::NieuwOntwerp;
    p.BestandExtensie = ".trfe";
    return DialoogUitkomst::Ok;
}

DialoogUitkomst ToonEigenschappenDialoog(Toepassing& t)
{
    if (!t.dialoog.gemaakt) EigenschappenMaken(t);
    const EigenschappenVraag vraag = EigenschappenTonen(t);
    EigenschappenVelden velden = vraag.velden;
    const auto resultaat = t.scherm.ToonEigenschappen(
        vraag, [&t](const EigenschappenVelden& v) { return EigenschappenOk(t, v); }, velden);
    // Done for every outcome, so the colour choices survive a refused or cancelled showing too.
    DialoogWaarden& d = t.dialoog;
    d.lijstA = velden.kleurA;
    d.lijstB = velden.kleurB;
    d.lijstC = velden.kleurC;
    return resultaat;
}

// Unsaved changes first, then the dialog for a new puzzle (`nieuw` 3) or
// design (5). False when the command stops.
namespace {

bool VraagNieuwePuzzel(Toepassing& t, DialoogSoort nieuw, DialoogSoort opnieuw)
{
    // Asked before the dialog opens, because its Ok button already overwrites the puzzle's
    // properties.
    if (t.puzzel.Gewijzigd == Bewaarstaat::Veranderd && VraagOpslaan(t) == OpslaanKeuze::Stop) return false;
    if (t.weergave.DialoogSoort == DialoogSoort::Geen) t.weergave.DialoogSoort = nieuw;
    return VraagEigenschappen(t, opnieuw);
}

}  // namespace

void InvoerenClick(Toepassing& t)
{
    Puzzel& p = t.puzzel;
    Weergave& w = t.weergave;
    Scherm& s = t.scherm;
    if (!VraagNieuwePuzzel(t, DialoogSoort::NieuwePuzzel, DialoogSoort::PuzzelOpnieuw)) return;

    SluitVoorbeeldVenster(t);
    // MaxRij is final only now that the dialog has been accepted.
    w.HuidigVak = p.MaxRij;
    // Typing clues paints nothing: only the colours of the numbers are offered.
    for (Knop k : {Knop::Stip, Knop::Wit, Knop::KleurRechts, Knop::KleurRechtsTekst}) s.ZetKnopZichtbaar(k, false);
    for (Knop k : {Knop::KleurA, Knop::KleurB, Knop::KleurC}) s.ZetKnopZichtbaar(k, true);
    s.ZetKnopAfbeelding(Knop::KleurA, AfbeeldingVanKleur(p.KleurA));
    t.bewerking.KleurLinks = p.KleurA;
    s.ZetKnopAfbeelding(Knop::KleurLinks, AfbeeldingVanKleur(p.KleurA));

    // The colours close up: a clue puzzle has no C without a B.
    if (p.KleurB == p.KleurA) {
        // With A and B both 1 and C 2, B becomes 2 and C absent. If all three are equal, the next
        // test clears B too and only A remains.
        p.KleurB = p.KleurC;
        p.KleurC = PaletGeen;
        if (p.KleurB == p.KleurA) p.KleurB = PaletGeen;
    }
    // With B absent and C 2, the 2 moves to B. A C equal to A is simply dropped.
    if (p.KleurB == PaletGeen && p.KleurC != PaletGeen) {
        if (p.KleurC != p.KleurA) p.KleurB = p.KleurC;
        p.KleurC = PaletGeen;
    }
    if (p.KleurC != PaletGeen && (p.KleurC == p.KleurA || p.KleurC == p.KleurB)) p.KleurC = PaletGeen;
    ZetKleurKnop(s, Knop::KleurB, p.KleurB);
    ZetKleurKnop(s, Knop::KleurC, p.KleurC);

    ZetModus(t, ModusVerzoek::Invoeren);

    // The key handler puts the cursor on the first row's slot next to the
    // grid and scrolls it into view.
    BordContext ctx = Context(t);
    ToetsNeer(ctx, 'X', false);
    // A second press is needed only when the first did not land on slot MaxRij.
    if (w.HuidigVak != p.MaxRij) ToetsNeer(ctx, 'X', false);
    w.SelectieSoort = LijnSoort::Rijen;
    s.FocusNaarVenster();
}

void OntwerpenClick(Toepassing& t)
{
    Puzzel& p = t.puzzel;
    if (!VraagNieuwePuzzel(t, DialoogSoort::NieuwOntwerp, DialoogSoort::OntwerpOpnieuw)) return;

    // A design may use A and C without B; only repeats go.
    if (p.KleurB == p.KleurA) {
        p.KleurB = p.KleurC;
        p.KleurC = PaletGeen;
        if (p.KleurB == PaletGeen || p.KleurB == p.KleurA) p.KleurB = PaletGeen;
    }
    // Unlike in InvoerenClick, C stays in place when B is absent: A 1, B absent, C 2 is kept as it
    // is.
    if (p.KleurC != PaletGeen && (p.KleurC == p.KleurA || p.KleurC == p.KleurB)) p.KleurC = PaletGeen;
    ToonOntwerpKleuren(p, t.scherm);

    ZetModus(t, ModusVerzoek::Ontwerpen);
}

}  // namespace tr
