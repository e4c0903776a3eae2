#include "commands/Oplossen.h"

#include <algorithm>
#include <array>

#include "state/Toepassing.h"

namespace tr {
namespace {

// The commands that could change or replace the puzzle under a running
// solver; they are off for the run and put back however it ends.
constexpr Commando GeblokkeerdeCommandos[] = {
    Commando::Invoeren,          Commando::Ontwerpen,        Commando::VanAfbeelding,    Commando::Willekeurig,
    Commando::Openen,            Commando::Opslaan,          Commando::Opslaanals,       Commando::Voorbeeldopslaan,
    Commando::Exporteren,        Commando::Sluiten,          Commando::Afsluiten,        Commando::OngedaanMaken,
    Commando::Opnieuw,           Commando::GegevensAanpassen, Commando::OntwerpAanpassen, Commando::OplossenZonder,
    Commando::VolledigOplossen,  Commando::Tip,
};


}  // namespace

// The command states and the busy flag are copied in the initialisers, before the body changes
// them; a copy taken later would record everything as off.
SolverBezig::SolverBezig(Toepassing& t) : t_(t), aan_(t.weergave.CommandoAan), bezig_(t.bewerking.SolverBezig)
{
    t_.bewerking.SolverBezig = true;
    for (Commando c : GeblokkeerdeCommandos) ZetCommando(t_, c, false);
}

// Also runs when the solver throws. The states come from the copy, so Opnieuw, when off before the
// run, stays off after it.
SolverBezig::~SolverBezig()
{
    for (Commando c : GeblokkeerdeCommandos) {
        // Opening and quitting are never disabled otherwise.
        const bool altijd = c == Commando::Openen || c == Commando::Afsluiten;
        ZetCommando(t_, c, altijd || aan_[static_cast<std::size_t>(c)]);
    }
    t_.bewerking.SolverBezig = bezig_;
}

void SchermWaarnemer::Teken()
{
    BordContext c = Context(t_);
    TekenVeranderingen(c);
}

void SchermWaarnemer::Melding(BerichtSoort soort, const std::string& t1, const std::string& t2, const std::string& t3)
{
    Teken();  // the message opens over the board as it now stands
    Bericht(t_, soort, t1, t2, t3);
}

void SchermWaarnemer::Voortgang(BerichtSoort soort, const std::string& t1, const std::string& t2, const std::string& t3)
{
    BerichtBijwerken(t_, soort, t1, t2, t3);
}

void SchermWaarnemer::SluitVoortgang() { t_.scherm.SluitBericht(); }

void SchermWaarnemer::BordVeranderd()
{
    BordContext c = Context(t_);
    MarkeerBord(c);
    MarkeerVoorbeeld(c);
}

void SchermWaarnemer::Gebeurtenissen()
{
    // The solver's pause is where the user sees it progress.
    Teken();
    t_.scherm.VerwerkGebeurtenissen();
}

bool SchermWaarnemer::Stoppen() { return t_.Afbreken; }

std::optional<TeLangeLijn> EersteTeLangeLijn(const Puzzel& p, const Teksten& teksten)
{
    for (int richting : {RichtingRij, RichtingKolom}) {
        const int lijnen = std::min(richting == RichtingRij ? int{p.Rijen} : int{p.Kolommen}, MaxLijnen);
        for (int e = 1; e <= lijnen; ++e) {
            const TRKInfo& info = (richting == RichtingRij ? p.RijInfo : p.KolomInfo)[static_cast<std::size_t>(e)];
            if (info.Aantal > MaxGetallen) return TeLangeLijn{LijnNaam(teksten, richting, e), info.Aantal};
        }
    }
    return std::nullopt;
}

Verloop ControleerOplosbaar(Toepassing& t)
{
    std::string lijn;
    switch (WaaromNietOplosbaar(t.puzzel, t.teksten, lijn)) {
    case 0: return Verloop::Gelukt;
    case BerichtTeVeelGetallen: Bericht(t, BerichtTeVeelGetallen, lijn); return Verloop::Gestopt;
    case FoutVorm: Bericht(t, FoutVorm); return Verloop::Gestopt;
    // An unknown reason still refuses the run, without a message.
    default: return Verloop::Gestopt;
    }
}

OplosUitkomst PuzzelOplossen(Toepassing& t, const OplosOpties& opties)
{
    if (ControleerOplosbaar(t) != Verloop::Gelukt) return OplosUitkomst::Geweigerd;
    SolverBezig bezig(t);
    // A cancel asked before this run (or left from the last) does not stop it.
    t.Afbreken = false;
    SchermWaarnemer waarnemer(t);
    Oplosser oplosser(t.puzzel, t.teksten, waarnemer, opties);
    const OplosUitkomst uitkomst = oplosser.PuzzelOplossen();
    // The board as the run left it, before anything the caller shows over it.
    waarnemer.Teken();
    return uitkomst;
}

}  // namespace tr
