#include "editing/Geschiedenis.h"

#include <algorithm>

#include "editing/Raken.h"
#include "model/Palet.h"
#include "model/Puzzel.h"

namespace tr {
namespace {

// The value an entry names, as the step records it.
StapWaarde HuidigeWaarde(const Puzzel& p, const TOngedaanStap& s, const Wijziging& w)
{
    if (s.Soort == StapSoort::Vinkjes) return StapWaarde::Vinkje(p.GetalVak(w.Nummer).Gevinkt);
    return StapWaarde::Kleur(p.Vak(w.Nummer).PuzzelKleur);
}

void ZetKleur(Puzzel& p, int k, StapWaarde waarde)
{
    TVak& v = p.Vak(k);
    v.PuzzelKleur = waarde.PuzzelKleur();
    v.Kleur = PuzzelKleurNaarKleur(p, v.PuzzelKleur);
}

// The step's Soort says what its entries name, whatever wrote them: a later
// cell change (the full solver's) may join a tick step.
void ZetWaarde(Puzzel& p, const TOngedaanStap& s, const Wijziging& w, StapWaarde waarde)
{
    if (s.Soort == StapSoort::Vinkjes) {
        p.GetalVak(w.Nummer).Gevinkt = waarde.Gevinkt();
        return;
    }
    ZetKleur(p, w.Nummer, waarde);
}

// An entry that names no box or cell of the board (an unused slot that a
// drag left inside the step) is passed over.
bool Geldig(const Puzzel& p, const TOngedaanStap& s, const Wijziging& w)
{
    return s.Soort == StapSoort::Vinkjes ? GeldigGetalVak(p, w.Nummer) : GeldigVak(p, w.Nummer);
}

// The ticks of finished lines, set back (undo) or again (redo).
void ZetVinkjes(Puzzel& p, const TOngedaanStap& s, bool terug)
{
    auto zet = [&](const Wijziging& w) {
        if (GeldigGetalVak(p, w.Nummer)) p.GetalVak(w.Nummer).Gevinkt = w.Oud.Gevinkt() == terug;
    };
    if (terug)
        std::for_each(s.Vinkjes.rbegin(), s.Vinkjes.rend(), zet);
    else
        std::for_each(s.Vinkjes.begin(), s.Vinkjes.end(), zet);
}

}  // namespace

void OngedaanGeschiedenis::NieuweOngedaanStap()
{
    std::move_backward(stappen_.begin(), stappen_.end() - 1, stappen_.end());
    stappen_[0] = TOngedaanStap{};
}

void OngedaanGeschiedenis::StartStap(StapSoort soort)
{
    NieuweOngedaanStap();
    positie_ = 1;
    stappen_[0].Soort = soort;
}

void OngedaanGeschiedenis::Noteer(int nummer, StapWaarde oud)
{
    TOngedaanStap& s = stappen_[0];
    s.Entry(positie_) = {static_cast<std::uint16_t>(nummer), oud};
    s.AantalWijzigingen = static_cast<std::uint8_t>(positie_);
}

void OngedaanGeschiedenis::NoteerVak(int k, std::uint8_t puzzelKleur)
{
    if (positie_ < 1 || positie_ > MaxWijzigingen) return;
    Noteer(k, StapWaarde::Kleur(puzzelKleur));
    ++positie_;  // one past the last entry: the step is full
}

void OngedaanGeschiedenis::NoteerVinkje(int nummer, bool gevinkt)
{
    if (positie_ < 1 || positie_ > MaxWijzigingen) return;
    Noteer(nummer, StapWaarde::Vinkje(gevinkt));
    if (positie_ < MaxWijzigingen) ++positie_;
}

void OngedaanGeschiedenis::NoteerAfgevinkt(int nummer, bool gevinkt)
{
    stappen_[0].Vinkjes.push_back({static_cast<std::uint16_t>(nummer), StapWaarde::Vinkje(gevinkt)});
}

void OngedaanGeschiedenis::NoteerBordVak(int k, std::uint8_t puzzelKleur)
{
    stappen_[0].Bord.push_back({static_cast<std::uint16_t>(k), StapWaarde::Kleur(puzzelKleur)});
}

void OngedaanGeschiedenis::Verkort(int aantal)
{
    TOngedaanStap& s = stappen_[0];
    for (int i = aantal + 1; i <= MaxWijzigingen; ++i) s.Entry(i) = {};
    s.AantalWijzigingen = static_cast<std::uint8_t>(std::min<int>(s.AantalWijzigingen, aantal));
    positie_ = aantal + 1;
}

bool OngedaanGeschiedenis::HerstelOngedaanStap(Puzzel& p)
{
    const TOngedaanStap stap = stappen_[0];
    // Newest entry first, so a cell or box recorded more than once ends as
    // it was before the gesture; what it is now is kept for redo.
    TOpnieuwStap opnieuw{stap, {}};
    for (int i = stap.AantalWijzigingen; i >= 1; --i) {
        const Wijziging& w = stap.Entry(i);
        if (!Geldig(p, stap, w)) continue;
        opnieuw.Nieuw[static_cast<std::size_t>(i - 1)] = HuidigeWaarde(p, stap, w);
        ZetWaarde(p, stap, w, w.Oud);
    }
    opnieuw.BordNieuw.resize(stap.Bord.size());
    for (std::size_t i = stap.Bord.size(); i-- > 0;) {
        const Wijziging& w = stap.Bord[i];
        if (!GeldigVak(p, w.Nummer)) continue;
        opnieuw.BordNieuw[i] = StapWaarde::Kleur(p.Vak(w.Nummer).PuzzelKleur);
        ZetKleur(p, w.Nummer, w.Oud);
    }
    ZetVinkjes(p, stap, true);
    positie_ = 0;

    std::move(stappen_.begin() + 1, stappen_.end(), stappen_.begin());
    stappen_.back() = TOngedaanStap{};

    if (stap.Soort == StapSoort::Leeg) return false;
    if (opnieuw_.size() == AantalOngedaanStappen) opnieuw_.erase(opnieuw_.begin());
    opnieuw_.push_back(std::move(opnieuw));
    return true;
}

bool OngedaanGeschiedenis::HerhaalOpnieuwStap(Puzzel& p)
{
    if (opnieuw_.empty()) return false;
    const TOpnieuwStap opnieuw = std::move(opnieuw_.back());
    opnieuw_.pop_back();

    const TOngedaanStap& stap = opnieuw.stap;
    for (int i = 1; i <= stap.AantalWijzigingen; ++i) {
        const Wijziging& w = stap.Entry(i);
        if (Geldig(p, stap, w)) ZetWaarde(p, stap, w, opnieuw.Nieuw[static_cast<std::size_t>(i - 1)]);
    }
    for (std::size_t i = 0; i < stap.Bord.size() && i < opnieuw.BordNieuw.size(); ++i)
        if (GeldigVak(p, stap.Bord[i].Nummer)) ZetKleur(p, stap.Bord[i].Nummer, opnieuw.BordNieuw[i]);
    ZetVinkjes(p, stap, false);
    NieuweOngedaanStap();
    stappen_[0] = stap;
    // As right after the gesture: a change that follows (the solver's) joins its step.
    positie_ = stap.AantalWijzigingen + 1;
    return true;
}

void OngedaanGeschiedenis::Wis()
{
    stappen_.fill(TOngedaanStap{});
    positie_ = 0;
    opnieuw_.clear();
}

void OngedaanGeschiedenis::WisOpnieuw() { opnieuw_.clear(); }

}  // namespace tr
