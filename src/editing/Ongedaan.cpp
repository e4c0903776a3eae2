#include "editing/Ongedaan.h"

#include <algorithm>

#include "board/Modus.h"
#include "board/Weergave.h"
#include "editing/Bewerking.h"
#include "editing/BordContext.h"
#include "model/Palet.h"
#include "model/Puzzel.h"

namespace tr {
namespace {

bool GeldigVak(const Puzzel& p, int k) { return k >= 1 && static_cast<std::size_t>(k) <= p.AantalVakken(); }
bool GeldigGetalVak(const Puzzel& p, int n) { return n >= 1 && static_cast<std::size_t>(n) <= p.AantalGetalVakken(); }

void ZetPuzzelKleur(Puzzel& p, int k, std::uint8_t puzzelKleur)
{
    TVak& v = p.Vak(k);
    v.PuzzelKleur = puzzelKleur;
    v.Kleur = PuzzelKleurNaarKleur(p, puzzelKleur);
}

// The value an entry names, as the step records it.
std::uint8_t HuidigeWaarde(const Puzzel& p, const TOngedaanStap& s, const Wijziging& w)
{
    if (s.Soort == StapVinkjes) return p.GetalVak(w.Nummer).Gevinkt ? OudGevinkt : OudNietGevinkt;
    return p.Vak(w.Nummer).PuzzelKleur;
}

void ZetWaarde(Puzzel& p, const TOngedaanStap& s, const Wijziging& w, std::uint8_t waarde)
{
    if (s.Soort == StapVinkjes)
        p.GetalVak(w.Nummer).Gevinkt = waarde == OudGevinkt;
    else
        ZetPuzzelKleur(p, w.Nummer, waarde);
}

// An entry that names no box or cell of the board (an unused slot that a
// drag left inside the step) is passed over.
bool Geldig(const Puzzel& p, const TOngedaanStap& s, const Wijziging& w)
{
    return s.Soort == StapVinkjes ? GeldigGetalVak(p, w.Nummer) : GeldigVak(p, w.Nummer);
}

// An undo or redo during a drag ends what the drag records: the step it
// would now find at the top belongs to another gesture.
void StopGebaar(Bewerking& b)
{
    b.GebaarStap = false;
    b.LijnenBewaard = false;
    if (b.SleepSoort == SleepVinken || b.SleepSoort == SleepOntvinken) b.SleepSoort = 0;
}

void Vernieuw(BordContext& c)
{
    MarkeerBord(c);
    MarkeerVoorbeeld(c);
}

// The wrong cells marked by Zoek fouten hold until the board changes.
void WisFoutMarkering(BordContext& c)
{
    if (!c.weergave.FoutenGemarkeerd) return;
    c.weergave.FoutenGemarkeerd = false;
    MarkeerBord(c);
}

// The ticks of finished lines, set back (undo) or again (redo).
void ZetVinkjes(Puzzel& p, const TOngedaanStap& s, bool terug)
{
    auto zet = [&](const Wijziging& w) {
        if (GeldigGetalVak(p, w.Nummer)) p.GetalVak(w.Nummer).Gevinkt = (w.Oud == OudGevinkt) == terug;
    };
    if (terug)
        std::for_each(s.Vinkjes.rbegin(), s.Vinkjes.rend(), zet);
    else
        std::for_each(s.Vinkjes.begin(), s.Vinkjes.end(), zet);
}

}  // namespace

void NieuweOngedaanStap(Bewerking& b)
{
    auto& s = b.OngedaanStappen;
    std::move_backward(s.begin(), s.end() - 1, s.end());
    s[0] = TOngedaanStap{};
}

void StartOngedaanStap(BordContext& c, std::uint8_t soort)
{
    Bewerking& b = c.bewerking;
    NieuweOngedaanStap(b);
    b.OngedaanPositie = 1;
    b.OngedaanStappen[0].Soort = soort;
    ZetCommando(c.weergave, c.commandos, Commando::OngedaanMaken, true);
    WisOpnieuw(c);
}

void VergeetTip(BordContext& c)
{
    if (c.weergave.TipOpBord.soort == LijnSoort::Geen) return;
    c.weergave.TipOpBord = {};
    MarkeerBord(c);
}

void ZetVak(Puzzel& p, Bewerking& b, int k, VakInhoud kleurCode)
{
    TVak& v = p.Vak(k);
    const int positie = b.OngedaanPositie;
    if (positie >= 1 && positie <= MaxWijzigingen) {
        TOngedaanStap& s = b.OngedaanStappen[0];
        s.Entry(positie) = {static_cast<std::uint16_t>(k), v.PuzzelKleur};
        s.AantalWijzigingen = static_cast<std::uint8_t>(positie);
        b.OngedaanPositie = positie + 1;  // one past the last entry: the step is full
    }
    v.PuzzelKleur = KleurNaarPuzzelKleur(p, kleurCode);
    v.Kleur = kleurCode;
}

void NoteerVinkje(Bewerking& b, int nummer, std::uint8_t oud)
{
    const int positie = b.OngedaanPositie;
    if (positie < 1 || positie > MaxWijzigingen) return;
    TOngedaanStap& s = b.OngedaanStappen[0];
    s.Entry(positie) = {static_cast<std::uint16_t>(nummer), oud};
    s.AantalWijzigingen = static_cast<std::uint8_t>(positie);
    if (positie < MaxWijzigingen) b.OngedaanPositie = positie + 1;
}

void OngedaanMakenClick(BordContext& c)
{
    Bewerking& b = c.bewerking;
    Puzzel& p = c.puzzel;
    if (b.SolverBezig) return;
    StopGebaar(b);
    VergeetTip(c);
    auto& stappen = b.OngedaanStappen;
    const TOngedaanStap stap = stappen[0];

    // Newest entry first, so a cell or box recorded more than once ends as
    // it was before the gesture; what it is now is kept for redo.
    TOpnieuwStap opnieuw{stap, {}};
    for (int i = stap.AantalWijzigingen; i >= 1; --i) {
        const Wijziging& w = stap.Entry(i);
        if (!Geldig(p, stap, w)) continue;
        opnieuw.Nieuw[static_cast<std::size_t>(i - 1)] = HuidigeWaarde(p, stap, w);
        ZetWaarde(p, stap, w, w.Oud);
    }
    ZetVinkjes(p, stap, true);
    b.OngedaanPositie = 0;
    WisFoutMarkering(c);

    std::move(stappen.begin() + 1, stappen.end(), stappen.begin());
    stappen.back() = TOngedaanStap{};

    if (stap.Soort != StapLeeg) {
        if (b.OpnieuwStappen.size() == AantalOngedaanStappen) b.OpnieuwStappen.erase(b.OpnieuwStappen.begin());
        b.OpnieuwStappen.push_back(opnieuw);
        c.scherm.ZetOpnieuw(true);
    }
    Vernieuw(c);
    if (stappen[0].Soort == StapLeeg) ZetCommando(c.weergave, c.commandos, Commando::OngedaanMaken, false);
}

void OpnieuwClick(BordContext& c)
{
    Bewerking& b = c.bewerking;
    Puzzel& p = c.puzzel;
    if (b.SolverBezig || b.OpnieuwStappen.empty()) return;
    StopGebaar(b);
    VergeetTip(c);
    const TOpnieuwStap opnieuw = b.OpnieuwStappen.back();
    b.OpnieuwStappen.pop_back();

    const TOngedaanStap& stap = opnieuw.stap;
    for (int i = 1; i <= stap.AantalWijzigingen; ++i) {
        const Wijziging& w = stap.Entry(i);
        if (Geldig(p, stap, w)) ZetWaarde(p, stap, w, opnieuw.Nieuw[static_cast<std::size_t>(i - 1)]);
    }
    ZetVinkjes(p, stap, false);
    WisFoutMarkering(c);
    NieuweOngedaanStap(b);
    b.OngedaanStappen[0] = stap;
    // As right after the gesture: a change that follows (the solver's) joins its step.
    b.OngedaanPositie = stap.AantalWijzigingen + 1;

    Vernieuw(c);
    ZetCommando(c.weergave, c.commandos, Commando::OngedaanMaken, true);
    c.scherm.ZetOpnieuw(!b.OpnieuwStappen.empty());
}

void WisOngedaan(BordContext& c)
{
    Bewerking& b = c.bewerking;
    b.OngedaanStappen.fill(TOngedaanStap{});
    b.OngedaanPositie = 0;
    ZetCommando(c.weergave, c.commandos, Commando::OngedaanMaken, false);
    WisOpnieuw(c);
}

void WisOpnieuw(BordContext& c)
{
    WisFoutMarkering(c);
    c.bewerking.OpnieuwStappen.clear();
    c.scherm.ZetOpnieuw(false);
    VergeetTip(c);
}

}  // namespace tr
