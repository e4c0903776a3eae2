#pragma once
// The undo history as values: the steps of the last gestures, newest first,
// and the undone gestures that can be applied again. The rules reach the
// steps only through these operations (record, shorten, take back, bring
// back), so that the limits of a step are kept in one place.

#include <array>
#include <cstdint>
#include <vector>

namespace tr {

struct Puzzel;

inline constexpr int MaxWijzigingen = 255;  // entries of one undo step
inline constexpr int AantalOngedaanStappen = 20;

// What an undo step holds.
enum class StapSoort : std::uint8_t { Leeg = 1, Vinkjes = 2, Vakken = 3 };

// The marker a tick entry keeps: the box was ticked before, or it was not.
enum class OudVinkje : std::uint8_t { Gevinkt = 33, NietGevinkt = 35 };

// The value an entry keeps: a cell's palette index or a clue box's tick
// marker, and which of the two.
class StapWaarde {
public:
    constexpr StapWaarde() = default;
    static constexpr StapWaarde Kleur(std::uint8_t puzzelKleur) { return {puzzelKleur, false}; }
    static constexpr StapWaarde Vinkje(bool gevinkt)
    {
        return {static_cast<std::uint8_t>(gevinkt ? OudVinkje::Gevinkt : OudVinkje::NietGevinkt), true};
    }

    constexpr bool IsVinkje() const { return vinkje_; }
    constexpr std::uint8_t PuzzelKleur() const { return code_; }
    // Read as a tick marker, which the step's Soort decides: ticked for the
    // marker of a ticked box only.
    constexpr bool Gevinkt() const { return code_ == static_cast<std::uint8_t>(OudVinkje::Gevinkt); }

    friend constexpr bool operator==(StapWaarde, StapWaarde) = default;

private:
    constexpr StapWaarde(std::uint8_t code, bool vinkje) : code_(code), vinkje_(vinkje) {}
    std::uint8_t code_ = 0;
    bool vinkje_ = false;
};

struct Wijziging {
    std::uint16_t Nummer = 0;  // cell number, or clue box Nummer in a tick step
    StapWaarde Oud;            // the value before the change
};

// One gesture: entries 1..AantalWijzigingen are valid.
struct TOngedaanStap {
    std::uint8_t AantalWijzigingen = 0;
    StapSoort Soort = StapSoort::Leeg;
    std::array<Wijziging, MaxWijzigingen> Wijzigingen{};
    // The ticks the gesture's end set or cleared for finished lines, taken
    // back with its cells. Each flipped its box, and a gesture can finish
    // many long lines at once, so they are kept apart from the entries and
    // their limit.
    std::vector<Wijziging> Vinkjes;
    // A change of the whole board at once (starting a puzzle again, a kept
    // board put back): each cell's old palette index, without the entries'
    // limit.
    std::vector<Wijziging> Bord;

    const Wijziging& Entry(int i) const { return Wijzigingen.at(static_cast<std::size_t>(i - 1)); }
    Wijziging& Entry(int i) { return Wijzigingen.at(static_cast<std::size_t>(i - 1)); }
};

// An undone gesture that can be applied again: the step as it was recorded
// (so that it can be undone once more) and, per entry, the value the gesture
// had left.
struct TOpnieuwStap {
    TOngedaanStap stap;
    std::array<StapWaarde, MaxWijzigingen> Nieuw{};
    std::vector<StapWaarde> BordNieuw;  // per entry of stap.Bord
};

class OngedaanGeschiedenis {
public:
    // Record. A new step 0 of this Soort, recording from entry 1; the
    // oldest step is lost.
    void StartStap(StapSoort soort);
    // A cell's palette index before a change. Nothing is recorded between a
    // take-back and the next step, nor past the step's last entry.
    void NoteerVak(int k, std::uint8_t puzzelKleur);
    // A clue box's tick before a change; a full step keeps overwriting its
    // last entry.
    void NoteerVinkje(int nummer, bool gevinkt);
    // A tick the gesture's end changed for a finished line.
    void NoteerAfgevinkt(int nummer, bool gevinkt);
    // A cell's palette index before a change of the whole board.
    void NoteerBordVak(int k, std::uint8_t puzzelKleur);

    // Shorten: the recording step keeps only its first `aantal` entries and
    // records on after them.
    void Verkort(int aantal);

    // Take back: reverts the newest step on the puzzle and drops it; the
    // gesture can then be brought back. False when the step is of no
    // gesture (Soort Leeg), which is dropped all the same.
    bool HerstelOngedaanStap(Puzzel& p);
    // Bring back: applies the last step taken back again and makes it the
    // newest; a change that follows joins it. False when there is none.
    bool HerhaalOpnieuwStap(Puzzel& p);

    void Wis();          // both lists empty
    void WisOpnieuw();   // nothing can be brought back

    // The step 0 records while this is 1..MaxWijzigingen: the entry number
    // of its next change.
    int OngedaanPositie() const { return positie_; }
    bool NeemtOp() const { return positie_ >= 1; }
    const std::array<TOngedaanStap, AantalOngedaanStappen>& OngedaanStappen() const { return stappen_; }
    const TOngedaanStap& Nieuwste() const { return stappen_[0]; }
    const std::vector<TOpnieuwStap>& OpnieuwStappen() const { return opnieuw_; }
    bool KanOngedaan() const { return stappen_[0].Soort != StapSoort::Leeg; }
    bool KanOpnieuw() const { return !opnieuw_.empty(); }

private:
    void NieuweOngedaanStap();
    void Noteer(int nummer, StapWaarde oud);

    std::array<TOngedaanStap, AantalOngedaanStappen> stappen_{};  // index 0 the newest
    int positie_ = 0;
    std::vector<TOpnieuwStap> opnieuw_;  // the last taken back at the back
};

}  // namespace tr
