#include "commands/OplosCommando.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "commands/ModusWissel.h"
#include "commands/Opslaan.h"
#include "commands/PuzzelLezen.h"
#include "commands/PuzzelMaken.h"
#include "commands/TipZinnen.h"
#include "editing/Ongedaan.h"
#include "files/PuzzelBestand.h"
#include "files/TijdelijkBestand.h"
#include "model/Ontwerp.h"
#include "model/Opgelost.h"
#include "commands/Oplossen.h"
#include "model/Palet.h"
#include "commands/VoorbeeldCommandos.h"
#include "editing/Afvinken.h"
#include "editing/Muis.h"
#include "solver/Tip.h"
#include "solver/Volledig.h"
#include "commands/Voortgang.h"
#include "state/Toepassing.h"

namespace tr {
namespace {

OplosUitkomst Oplossen(Toepassing& t)
{
    OplosOpties opties;
    // The endgame step's cell goes into the undo history.
    opties.zetVak = [&t](int vak, VakInhoud kleur) { ZetVak(t.puzzel, t.bewerking, vak, kleur); };
    return PuzzelOplossen(t, opties);
}

using namespace std::chrono_literals;

// How long the design test may search before it says it could not decide.
constexpr auto OntwerpTestLimiet = 10s;

// The full solver on the clues, with its progress line; Annuleer and Escape
// stop it. Clues the solver cannot take count as contradicting.
VolResultaat LosVolledigInVenster(Toepassing& t, std::chrono::milliseconds limiet)
{
    VolPuzzel vp;
    try {
        vp = VolPuzzelUitGetallen(t.puzzel);
    } catch (const std::invalid_argument&) {
        VolResultaat geen;
        geen.uitkomst = VolUitkomst::Geen;
        return geen;
    }
    SolverBezig bezig(t);
    t.Afbreken = false;
    SchermWaarnemer waarnemer(t);
    waarnemer.Melding(BerichtVolledigBezig, {}, {}, {});
    const auto begin = std::chrono::steady_clock::now();
    auto volgende = begin;
    VolOpties opties;
    opties.tijdslimiet = limiet;
    opties.stoppen = [&] {
        // Events and the progress line a few times a second, not at every question.
        const auto nu = std::chrono::steady_clock::now();
        if (nu >= volgende) {
            volgende = nu + 50ms;
            const auto seconden = std::chrono::duration_cast<std::chrono::seconds>(nu - begin).count();
            waarnemer.Voortgang(BerichtVolledigBezig, std::to_string(seconden), {}, {});
            waarnemer.Gebeurtenissen();
        }
        return waarnemer.Stoppen();
    };
    VolResultaat r = LosVolledig(vp, opties);
    waarnemer.SluitVoortgang();
    return r;
}

// Puts contents of the full solver on the board: decided empty cells become
// dots, as the line solver leaves them; undecided cells are left alone.
void ZetOpBord(Toepassing& t, const std::vector<std::uint8_t>& cellen)
{
    Puzzel& p = t.puzzel;
    const std::vector<VakInhoud> codes = ModelKleuren(cellen, true);
    bool veranderd = false;
    // Like the step-by-step solver's run, this records no undo step and adds
    // nothing to the gesture before it: entries of cells in a step of ticks
    // would be taken back as clue boxes.
    for (std::size_t i = 0; i < codes.size() && i < p.Vakken.size(); ++i) {
        if (cellen[i] == VolOnbeslist || p.Vakken[i].Kleur == codes[i]) continue;
        p.Vakken[i].Kleur = codes[i];
        p.Vakken[i].PuzzelKleur = KleurNaarPuzzelKleur(p, codes[i]);
        veranderd = true;
    }
    if (veranderd) p.Gewijzigd = Bewaarstaat::Veranderd;
    BordContext c = Context(t);
    MarkeerBord(c);
    MarkeerVoorbeeld(c);
    TekenVeranderingen(c);
}

// A puzzle without a stored solution takes its one solution as its example,
// so that Toon oplossing and Zoek fouten work for it. Nothing is saved.
void NeemAlsVoorbeeld(Toepassing& t, const std::vector<std::uint8_t>& oplossing)
{
    Puzzel& p = t.puzzel;
    if (p.VoorbeeldAanwezig) return;
    const std::vector<VakInhoud> codes = ModelKleuren(oplossing);
    p.Voorbeeld.assign(codes.size(), TVoorbeeldVak{});
    for (std::size_t i = 0; i < codes.size(); ++i) {
        p.Voorbeeld[i].Kleur = codes[i];
        p.Voorbeeld[i].PuzzelKleur = KleurNaarPuzzelKleur(p, codes[i]);
    }
    p.VoorbeeldAanwezig = true;
    ZetCommando(t, Commando::ZoekFouten, true);
    ZetCommando(t, Commando::ToonOplossing, true);
}

// The design as it was drawn, in design mode again.
void TerugNaarOntwerp(Toepassing& t, const Puzzel& ontwerp)
{
    t.puzzel = ontwerp;
    ZetModus(t, ModusVerzoek::OntwerpAanpassen);
    ToonOntwerpKleuren(t.puzzel, t.scherm);
}

// The design test: the derived clues are written to a private scratch file
// and read back as an empty puzzle with the picture as its example (in the
// test mode the file does not become the current file), and the solver tries
// them. The scratch file goes whatever the outcome.
void TestOntwerp(Toepassing& t)
{
    const Puzzel ontwerp = t.puzzel;
    Puzzel& p = t.puzzel;
    t.weergave.Modus = Modus::OntwerpTest;
    p.OntwerpKleurA = p.KleurA;
    p.OntwerpKleurB = p.KleurB;
    p.OntwerpKleurC = p.KleurC;
    if (GetallenUitOntwerp(t) != Verloop::Gelukt) {
        t.weergave.Modus = Modus::Ontwerpen;
        return;
    }
    p.PuzzelLeeg = true;
    p.VoorbeeldAanwezig = true;
    VoorbeeldUitVakken(p);

    TijdelijkBestand test;
    if (const OpslagUitkomst u = test.Schrijf(SchrijfPuzzel(p)); !u.Gelukt()) {
        Bericht(t, BerichtNietOpgeslagen, TijdelijkeMap(), OpslagReden(t.teksten, u));
        t.puzzel = ontwerp;
        t.weergave.Modus = Modus::Ontwerpen;
        MarkeerBord(t);
        return;
    }
    if (LeesPuzzel(t, test.Pad()) != Verloop::Gelukt) {
        // The reader has said why; the design is not lost with the copy.
        TerugNaarOntwerp(t, ontwerp);
        return;
    }
    test.Verwijder();

    Antwoord antwoord = Antwoord::Geen;
    if (Oplossen(t) == OplosUitkomst::Opgelost) {
        antwoord = Bericht(t, BerichtOntwerpOpgelost);
    } else {
        // Line logic leaves cells open: the full solver tells a design with
        // one solution from one with several.
        const VolResultaat r = LosVolledigInVenster(t, OntwerpTestLimiet);
        if (r.uitkomst == VolUitkomst::Uniek) {
            antwoord = Bericht(t, BerichtOntwerpUniek, MoeilijkheidNaam(t.teksten, r.moeilijkheid));
        } else {
            const bool meerdere = r.uitkomst == VolUitkomst::Meerdere;
            const Antwoord terug = meerdere ? Bericht(t, BerichtOntwerpMeerdere, std::to_string(r.verschillen.size()))
                                            : Bericht(t, BerichtOntwerpOnbeslist);
            if (terug == Antwoord::Ja) {
                TerugNaarOntwerp(t, ontwerp);
                if (meerdere) {
                    for (const int i : r.verschillen) t.weergave.OntwerpVerschillen.push_back(i + 1);
                    MarkeerBord(t);
                }
            } else {
                t.weergave.Modus = Modus::Oplossen;  // solved by hand from where the solver stopped
            }
            return;
        }
    }

    bool opslaan = true;
    if (antwoord == Antwoord::Ja) {
        t.Bijsnijden = false;
        const auto randen = ZoekLegeRanden(t);
        if (randen == RandenKeuze::Gestopt) opslaan = false;
        else if (randen == RandenKeuze::Weg) t.Bijsnijden = true;
    } else if (antwoord == Antwoord::Nee) {
        opslaan = false;
    }
    if (opslaan) OpslaanClick(t);
    // Not saved (declined, cancelled or failed): back to the design.
    if (t.weergave.Modus == Modus::OntwerpTest) TerugNaarOntwerp(t, ontwerp);
}

// How long the hint may look for the solution of a puzzle that carries none.
constexpr auto TipOplossingLimiet = 10s;

// The texts of the hint's panel.
enum : int { TekstTipVraag = 5440, TekstTipTitel = 5614, TekstTipInvullen = 5615, TekstTipSluiten = 5616 };

VakInhoud TipInhoud(std::uint8_t waarde)
{
    return waarde == VolLeeg ? VakInhoud::Stip : VakInhoudVan(waarde);
}

// Trying out past this much of its limit runs under the hint's progress
// line; counted in work, so a hint either always shows it or never does.
constexpr std::uint64_t TipVoortgangVanaf = TipWerkLimiet / 4;

// The hint, found within its limit of work. Past a share of it the search
// runs under a progress line that Annuleer and Escape stop, with the
// window's events let through; the board is the hint's meanwhile.
Tip ZoekTipInVenster(Toepassing& t, const VolPuzzel& vp, const std::vector<std::uint8_t>& oplossing)
{
    std::optional<SolverBezig> bezig;
    SchermWaarnemer waarnemer(t);
    auto volgende = std::chrono::steady_clock::now();
    TipOpties opties;
    opties.stoppen = [&](std::uint64_t werk) {
        if (werk < TipVoortgangVanaf) return false;
        if (!bezig) {
            bezig.emplace(t);
            t.Afbreken = false;
            waarnemer.Melding(BerichtTipBezig, {}, {}, {});
        }
        // Events and the progress line a few times a second, not at every question.
        const auto nu = std::chrono::steady_clock::now();
        if (nu >= volgende) {
            volgende = nu + 50ms;
            waarnemer.Voortgang(BerichtTipBezig, std::to_string(werk * 100 / opties.werkLimiet), {}, {});
            waarnemer.Gebeurtenissen();
        }
        return waarnemer.Stoppen();
    };
    Tip tip = ZoekTip(vp, TipBord(t.puzzel), oplossing, opties);
    if (bezig) waarnemer.SluitVoortgang();
    return tip;
}

// Fills in the cells the hint on the board decides, as one gesture that
// Ongedaan maken takes back.
void PasTipToe(Toepassing& t)
{
    const auto vakken = t.weergave.TipOpBord.vakken;
    BeginHulp(t);
    BordContext ctx = Context(t);
    StartOngedaanStap(ctx, StapSoort::Vakken);  // the hint goes from the board with it
    t.scherm.SluitTip();
    Puzzel& p = t.puzzel;
    for (const auto& [k, inhoud] : vakken)
        if (k >= 1 && static_cast<std::size_t>(k) <= p.Vakken.size()) ZetVak(p, t.bewerking, k, inhoud);
    VinkKlareLijnenAf(ctx);
    p.Gewijzigd = Bewaarstaat::Veranderd;
    MarkeerBord(ctx);
    MarkeerVoorbeeld(ctx);
    TekenVeranderingen(ctx);
    MeldAlsOpgelost(ctx);
}

// The hint on the board, its explanation in the panel beside it.
void ToonTipOpBord(Toepassing& t, const Tip& tip, const std::string& uitleg)
{
    auto& markering = t.weergave.TipOpBord;
    markering = {};
    markering.soort = tip.lijnSoort;
    markering.lijn = tip.lijn + 1;
    if (tip.soort == TipSoort::Lijn)
        for (const TipVak& v : tip.vakken) markering.vakken.emplace_back(v.vak + 1, TipInhoud(v.waarde));
    else
        markering.vakken.emplace_back(tip.vak + 1, TipInhoud(tip.waarde));
    MarkeerBord(t);
    const Teksten& tk = t.teksten;
    t.scherm.ToonTip({tk.Geef(TekstTipTitel), uitleg, tk.Geef(TekstTipVraag), tk.Geef(TekstTipInvullen), tk.Geef(TekstTipSluiten)});
}

}  // namespace

void TipClick(Toepassing& t)
{
    if (t.weergave.Modus != Modus::Oplossen || t.bewerking.SolverBezig) return;
    Weergave& w = t.weergave;
    if (w.TipOpBord.soort != LijnSoort::Geen && !w.TipOpBord.vakken.empty()) {
        PasTipToe(t);
        return;
    }
    // Every line shows its numbers: nothing is left to hint at, whatever
    // the white cells are.
    if (AlleLijnenKlaar(t.puzzel)) {
        Bericht(t, BerichtTipUitleg, TipUitleg(t.teksten, Tip{}));
        return;
    }
    VolPuzzel vp;
    try {
        vp = VolPuzzelUitGetallen(t.puzzel);
    } catch (const std::invalid_argument&) {
        Bericht(t, BerichtVolledigGeen);
        return;
    }
    // The solution tells a wrong cell on the board: the example, or else the
    // one solution the full solver finds.
    std::vector<std::uint8_t> oplossing = TipOplossing(t.puzzel);
    if (oplossing.empty()) {
        const VolResultaat r = LosVolledigInVenster(t, TipOplossingLimiet);
        if (r.uitkomst == VolUitkomst::Uniek) oplossing = r.oplossingen.front();
    }
    const Tip tip = ZoekTipInVenster(t, vp, oplossing);
    const std::string uitleg = TipUitleg(t.teksten, tip, TipKleurenVan(t.puzzel));
    switch (tip.soort) {
    case TipSoort::FoutOpBord:
        if (Bericht(t, BerichtTipFouten, uitleg) == Antwoord::Ja) ZoekFoutenClick(t);
        return;
    case TipSoort::Lijn:
    case TipSoort::MeerdereLijnen: ToonTipOpBord(t, tip, uitleg); return;
    case TipSoort::Gestopt: return;  // stopped by the user: nothing to say
    default: Bericht(t, BerichtTipUitleg, uitleg); return;
    }
}

void SluitTipClick(Toepassing& t)
{
    BordContext ctx = Context(t);
    VergeetTip(ctx);
    t.scherm.SluitTip();
}

std::string MoeilijkheidNaam(const Teksten& teksten, int niveau)
{
    if (niveau < 1 || niveau > 4) return "?";
    return teksten.Geef(TekstMoeilijkheid + niveau - 1);
}

void VolledigOplossenClick(Toepassing& t)
{
    if (t.weergave.Modus != Modus::Oplossen || t.bewerking.SolverBezig) return;
    BeginHulp(t);
    BordContext ctx = Context(t);
    WisOpnieuw(ctx);
    const VolResultaat r = LosVolledigInVenster(t, std::chrono::milliseconds{0});
    switch (r.uitkomst) {
    case VolUitkomst::Uniek:
        ZetOpBord(t, r.oplossingen.front());
        NeemAlsVoorbeeld(t, r.oplossingen.front());
        Bericht(t, BerichtVolledigUniek, MoeilijkheidNaam(t.teksten, r.moeilijkheid));
        break;
    case VolUitkomst::Meerdere:
        ZetOpBord(t, r.oplossingen.front());
        Bericht(t, BerichtVolledigMeerdere, std::to_string(r.verschillen.size()));
        break;
    case VolUitkomst::Geen: Bericht(t, BerichtVolledigGeen); break;
    case VolUitkomst::Gestopt:
        ZetOpBord(t, r.bord);
        Bericht(t, BerichtVolledigGestopt);
        break;
    }
}

void OplossenZonderClick(Toepassing& t)
{
    if (t.weergave.Modus == Modus::Ontwerpen) {
        TestOntwerp(t);
        return;
    }
    if (t.weergave.Modus != Modus::Oplossen) return;
    // A line longer than the step-by-step solver's tables: it does not
    // start, and offers the full solver, which takes such lines.
    if (const auto lang = EersteTeLangeLijn(t.puzzel, t.teksten)) {
        if (Bericht(t, BerichtStapTeLang, lang->naam, std::to_string(lang->aantal)) == Antwoord::Ja)
            VolledigOplossenClick(t);
        return;
    }
    BeginHulp(t);
    // What the solver changes is not one gesture: nothing can be redone after it.
    BordContext ctx = Context(t);
    WisOpnieuw(ctx);
    const auto r = Oplossen(t);
    if (r == OplosUitkomst::Opgelost) Bericht(t, BerichtOpgelost);
    else if (r == OplosUitkomst::NietOpgelost) Bericht(t, BerichtNietOpgelost);
}

}  // namespace tr
