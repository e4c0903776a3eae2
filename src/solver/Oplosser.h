#pragma once
// The automatic solver. It never works on the board directly: one row or
// column at a time is copied into fixed work records (forward or mirrored),
// analysed, given cells by the cell steps and copied back. One Oplosser lives
// for one solving run.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Puzzel.h"
#include "solver/Kern.h"
#include "solver/OplosWaarnemer.h"

namespace tr {

struct Teksten;
class Oplosser;

// Raised when a solver table is indexed outside its bounds.
[[noreturn]] void TabelFout();

// A fixed table indexed from 1; every index is checked, so nothing is ever
// read or written past its end.
template <class T, int N>
class Tabel {
public:
    static constexpr int Grootte = N;
    T& operator[](int i) { return v_[Plaats(i)]; }
    const T& operator[](int i) const { return v_[Plaats(i)]; }
    void Vul(const T& w) { v_.fill(w); }
    // Elements van..tot as a plain array starting at element van, for inner
    // loops: the range is checked once here instead of at every element. An
    // empty range (tot < van) is not checked and must not be read.
    T* Stuk(int van, int tot)
    {
        if (tot < van) return v_.data();
        Plaats(van);
        Plaats(tot);
        return v_.data() + (van - 1);
    }
    const T* Stuk(int van, int tot) const { return const_cast<Tabel*>(this)->Stuk(van, tot); }

private:
    static std::size_t Plaats(int i)
    {
        if (i < 1 || i > N) [[unlikely]]
            TabelFout();
        return static_cast<std::size_t>(i - 1);
    }
    std::array<T, N> v_{};
};

inline constexpr int MaxLijnVakken = 80;
inline constexpr int MaxGetallen = 20;
// The longest line holds a run in every cell and a part in every other cell.
inline constexpr int MaxReeksen = MaxLijnVakken;
inline constexpr int MaxDelen = (MaxLijnVakken + 1) / 2;

enum : int { RichtingKolom = 1, RichtingRij = 2 };
enum : int { VolgordeGespiegeld = 1, VolgordeVooruit = 2 };

// How a number relates to a part (a part's Status, one per number). The
// numbers are the solver's own and stay as they are.
enum class GetalInDeel : std::uint8_t {
    G = 1,  // not yet found to fit the part (every number starts so)
    K = 2,  // can lie in the part
    M = 3,  // must lie in the part
    N = 4,  // cannot lie in the part
    O = 5,  // can lie in the part and fits a coloured run found there
    V = 6,  // lies complete in the part
};
// Summary of a part, from its numbers' relations to it.
enum class Deelstatus : std::uint8_t {
    Kan = 1,   // its numbers can only lie in it (K or O)
    Mix = 2,   // numbers that can lie in it beside numbers that must or do (K or O with M or V)
    Moet = 3,  // a number must lie in it (M), none only can
    Niet = 4,  // no number lies or can lie in it
    Vol = 6,   // the numbers in it lie complete (V only)
};

// Result of AnalyseerRK: what one line's analysis found.
enum class Analyse : std::uint8_t { Tegenspraak = 1, GeenGetallen = 2, Open = 3, Compleet = 5 };
// Result of a position push.
enum class PositieUitkomst : std::uint8_t { Tegenspraak = 2, Gelijk = 6, Veranderd = 8 };
// Result of a cell step.
enum class StapUitkomst : std::uint8_t { Tegenspraak = 1, Niets = 2, Veranderd = 5 };
// Result of a solving run.
enum class OplosUitkomst : std::uint8_t { Geweigerd = 2, NietOpgelost = 4, Opgelost = 9 };
// Whether a line's runs and parts fitted the work tables.
enum class SplitsUitkomst : std::uint8_t { Gestopt = 2, Gelukt = 7 };


struct TLijnVak {
    VakInhoud Kleur = VakInhoud::Wit;
    bool KanA = false;
    bool KanB = false;
    bool KanC = false;
    std::uint8_t Deel = 0;
};

struct TLijnGetal {
    int Getal = 0;
    VakInhoud Kleur = VakInhoud::Wit;
    bool Gevinkt = false;
    int EerstePositie = 1;
    int LaatstePositie = 1;
    Tabel<bool, MaxDelen> InDeel;
    bool Vol = false;
};

struct TReeks {
    int Begin = 0;
    int Lengte = 0;
    int Einde = 0;
    VakInhoud Kleur = VakInhoud::Wit;
    Tabel<bool, MaxGetallen> PastBij;
};

struct TDeel {
    int Begin = 0;
    int Lengte = 0;
    int Einde = 0;
    int EersteReeks = 0;
    int LaatsteReeks = 0;
    int AantalGekleurd = 0;
    int AantalOnbekend = 0;
    int AantalInDeel = 0;
    Tabel<GetalInDeel, MaxGetallen> Status;
    tr::Deelstatus Deelstatus = tr::Deelstatus::Niet;
};

struct OplosOpties {
    // Pending events are handled (and a changed board repainted first) at
    // most this often; 0 handles them at every point the solver yields.
    int gebeurtenisIntervalMs = 15;
    // Paint the board when it changed; off for headless use.
    bool tekenen = true;
    // Sets one cell for the endgame step; recording it for undo is the
    // caller's business. Empty: the cell is set directly.
    std::function<void(int vak, VakInhoud kleur)> zetVak;
    // Called after every step of the driver, with its name (for tracing).
    std::function<void(const char* stap, const Oplosser& o)> naStap;
    // The steps of the passes alone, without the final phase of complete
    // line logic when they stall.
    bool strict = false;
};

// A line's numbers as the placement enumeration sees them (1-based arrays);
// cells and colours as the contents' numbers, which it computes with.
struct PlaatsingsLijn {
    int lengte = 0;
    std::array<std::uint8_t, MaxLijnVakken + 1> kleur{};  // cells 1..lengte
    int aantal = 0;
    std::array<int, MaxGetallen + 1> getal{};
    std::array<std::uint8_t, MaxGetallen + 1> getalKleur{};
    std::array<int, MaxGetallen + 1> eerste{};
    std::array<int, MaxGetallen + 1> laatste{};
};

// What trying every placement decides: for each blank cell the colour code
// it gets (1..3, 4 a dot) or 0 when the fitting placements disagree there.
// Counts placements by dynamic programming, giving exactly the result of the
// odometer-style enumeration over the number ranges.
std::array<std::uint8_t, MaxLijnVakken + 1> BeslisPlaatsingen(const PlaatsingsLijn& lijn);

// Bits of the contents a cell can still hold: one per colour code, the
// dot's for empty.
constexpr std::uint8_t InhoudBit(int kleur) { return static_cast<std::uint8_t>(1u << kleur); }
constexpr std::uint8_t InhoudBit(VakInhoud kleur) { return InhoudBit(Nummer(kleur)); }
inline constexpr std::uint8_t AlleInhoud =
    InhoudBit(VakInhoud::A) | InhoudBit(VakInhoud::B) | InhoudBit(VakInhoud::C) | InhoudBit(VakInhoud::Stip);

// A line for complete line logic (1-based arrays): per cell the contents it
// can still hold, and the numbers.
struct LogicaLijn {
    int lengte = 0;
    std::array<std::uint8_t, MaxLijnVakken + 1> mogelijk{};
    int aantal = 0;
    std::array<int, MaxGetallen + 1> getal{};
    std::array<VakInhoud, MaxGetallen + 1> kleur{};
};

// Narrows each cell's contents to what the placements of the numbers give
// it, over every placement that agrees with all cells' contents. False when
// no placement does (the line is then left as it was). Linear in cells times
// numbers.
bool PasLijnlogicaToe(LogicaLijn& lijn);

class Oplosser {
public:
    // One run on `puzzel`; messages, progress and the question whether to
    // stop go to `waarnemer`. Two solvers on two puzzles are independent.
    Oplosser(Puzzel& puzzel, const Teksten& teksten, OplosWaarnemer& waarnemer, OplosOpties opties = {});

    // The work records.
    Tabel<TLijnVak, MaxLijnVakken> Lijn;
    Tabel<TLijnGetal, MaxGetallen> LijnGetallen;
    Tabel<TReeks, MaxReeksen> Reeksen;
    Tabel<TDeel, MaxDelen> Delen;
    int AantalReeksen = 0;
    int AantalDelen = 0;

    // The loaded line.
    int Richting = RichtingRij;
    int Index = 1;
    int Volgorde = VolgordeVooruit;
    int Lengte = 0;  // LijnLengte of the loaded line
    int Aantal = 0;  // AantalGetallen of the loaded line

    // Work line.
    int LijnLengte(int richting) const;
    int AantalGetallen(int richting, int lijn) const;
    void LaadLijn(int richting, int lijn, int volgorde);
    void SchrijfLijn(int richting, int lijn, int volgorde);
    void WisReeksen();
    void WisDelen();
    SplitsUitkomst SplitsLijn(int richting, int lijn);  // Gelukt, or Gestopt when the tables cannot hold the line
    bool VrijVoor(int pos, int k) const;
    bool VrijNa(int pos, int k) const;

    // Line analysis.
    Analyse AnalyseerRK(int richting, int lijn, int volgorde);
    PositieUitkomst SchuifEerste(int richting, int lijn, int s);
    PositieUitkomst SchuifLaatste(int richting, int lijn, int s);
    void BeperkDelen(int p, int k);
    PositieUitkomst ControleerPosities(int richting, int lijn);

    // Cell steps.
    StapUitkomst VulOverlap(int richting, int lijn);
    StapUitkomst KoppelReeksen(int richting, int lijn);
    StapUitkomst VerlengReeksen(int richting, int lijn);
    StapUitkomst WitZonderKandidaat(int richting, int lijn);
    StapUitkomst WitTussenReeksen(int richting, int lijn);
    StapUitkomst AnalyseerDeelBegin(int richting, int lijn, int deel);
    StapUitkomst ProbeerAllePlaatsingen(int richting, int lijn);
    StapUitkomst OplossenStapX2();
    // The final phase: complete line logic over every line whose cells or
    // contents changed, until none changes any more.
    StapUitkomst Lijnlogica();

    // The driver: Opgelost, NietOpgelost, or Geweigerd before solving.
    OplosUitkomst PuzzelOplossen();

    // Recounts the colour counts of the board (after the board was changed
    // from outside the solver).
    void TelBord();

    std::string LijnNaam(int richting, int lijn) const;

    // Fills in the run and cell candidates (PastBij, KanA..KanC) of the
    // last analysis that reached its result stage, if not done yet.
    void Kandidaten();

    const OplosOpties& Opties() const { return opties; }

private:
    Puzzel& puzzel;
    const Teksten& teksten;
    OplosWaarnemer& waarnemer;
    OplosOpties opties;

    // Board look-ups computed once per run.
    std::vector<int> getalWaarde;                      // per clue box
    std::array<std::array<int, 81>, 3> eersteBox{};    // [richting][lijn], 0-based
    std::array<std::uint8_t, 8> paletVanCode{};
    std::array<std::array<std::array<int, Nummer(VakInhoud::C) + 1>, 81>, 3> telling{};  // colour counts of board lines
    // Change tracking, so that a line whose inputs did not change since it
    // last yielded nothing is not worked on again.
    std::array<std::array<std::uint32_t, 81>, 3> versie{};
    std::uint32_t kleurVersie = 0;
    bool bordVuil = false;  // the board changed since it was last painted
    std::chrono::steady_clock::time_point laatsteGebeurtenis{};

    // Work records past these may hold data of an earlier line.
    int gebruikteVakken = MaxLijnVakken;
    int gebruikteGetallen = MaxGetallen;
    int gebruikteReeksen = MaxReeksen;
    int gebruikteDelen = MaxDelen;
    // The ranges at the last result stage, for the candidates.
    std::array<std::pair<int, int>, MaxGetallen + 1> kandidaatBereik{};
    bool kandidatenOpen = false;
    bool splitsVers = false;  // runs and parts are freshly split and unchanged
    // The last forward analysis of every line (see Geheugen()). A line is
    // often analysed again with exactly the input of its last analysis (after
    // a cycle whose mirrored half found nothing, or when it is taken up again
    // unchanged); the kept result is then put back instead of worked out anew.
    // After clearing and splitting the line, an analysis reads only the cells
    // and the numbers with their ranges and parts, except in the
    // crossing-colour stage, whose analyses are therefore not kept. Beyond the
    // split it changes only the numbers, the part statuses and the candidate
    // ranges. The numbers are compared as the first stage has marked the parts
    // they fit in: that is all the stage takes from the parts they were in.
    struct AnalyseGeheugen {
        // Input. The work records are kept as their bytes (they are plain
        // data): equal bytes are equal records.
        int lengte;
        int aantal;
        std::array<VakInhoud, MaxLijnVakken> kleur;
        alignas(TLijnGetal) std::array<unsigned char, sizeof(TLijnGetal) * MaxGetallen> getallen;
        // Result
        Analyse res;
        int delen;
        bool kandidaten;
        bool stappenStil;  // the cell steps changed nothing after this result
        alignas(TLijnGetal) std::array<unsigned char, sizeof(TLijnGetal) * MaxGetallen> getallenNa;
        std::array<std::array<GetalInDeel, MaxGetallen>, MaxDelen> status;
        std::array<tr::Deelstatus, MaxDelen> deelstatus;
        std::array<std::array<int, 2>, MaxGetallen> bereik;
    };
    // One per line, rows first, set up at the first analysis of the run (the
    // records are not cleared: a record counts once it is marked valid).
    std::unique_ptr<AnalyseGeheugen[]> geheugen;
    std::vector<bool> geheugenGeldig;
    AnalyseGeheugen* laatsteGeheugen = nullptr;  // the record the work records are the result of
    int meldingen = 0;  // messages raised, so that an analysis that raised one is not kept

    // The counts of the loaded line, which never exceed their tables; in
    // this form loops over them need no further index checks.
    int nG() const { return std::clamp(Aantal, 0, MaxGetallen); }
    int nR() const { return std::clamp(AantalReeksen, 0, MaxReeksen); }
    int nD() const { return std::clamp(AantalDelen, 0, MaxDelen); }
    int nL() const { return std::clamp(Lengte, 0, MaxLijnVakken); }

    // The stages of an analysis, in the order AnalyseerRK runs them; 3 to 5
    // answer whether they may have changed a range or status.
    void Stap1Passend();                     // 1: the parts each number fits in, marked
    void Stap1(Analyse& res);                // 1: which numbers can or must lie in which parts
    void Stap2(Analyse& res, bool reprise);  // 2: runs that only one number can cover
    bool Stap3(Analyse& res);                // 3: parts that a group of numbers must share, one each
    bool Stap4(Analyse& res);                // 4: the first (last) number that holds a run ends (starts) near it
    bool Stap5(Analyse& res);                // 5: no number across a crossing line full of its colour
    void Resultaat(Analyse& res);            // the result: run flags, cell candidates, part summaries
    // A cell of the work line; outside the line a dot. Inline: the position
    // pushes call it for every cell they pass.
    VakInhoud Cel(int i) const { return i >= 1 && i <= Lengte ? Lijn[i].Kleur : VakInhoud::Stip; }
    // Narrows number k's range to eerste..laatste at the most and pushes the
    // numbers after (before) it on when its first (last) position moved.
    // Whether the range changed.
    bool BeperkBereik(int k, int eerste, int laatste);
    // A number pushed past the end of the line or of the last part it can use:
    // a contradiction, reported as message 935.
    PositieUitkomst GeschovenVoorbijLijn();
    AnalyseGeheugen* Geheugen(int richting, int lijn);
    bool ZelfdeInvoer(const AnalyseGeheugen& g) const;
    void BewaarInvoer(AnalyseGeheugen& g);
    void BewaarUitkomst(AnalyseGeheugen& g, Analyse res);
    Analyse Herstel(AnalyseGeheugen& g);
    void Melding(BerichtSoort soort, const std::string& t1, const std::string& t2 = {}, const std::string& t3 = {});

    int VakNummer(int richting, int lijn, int i) const;  // 0-based index into the cell list
    std::size_t BoxIndex(int richting, int lijn, int k) const;
    TVak* BordLijn(int richting, int lijn);
    void ZetBordVak(std::size_t vak, VakInhoud kleur);
    void Gebeurtenissen();
    void TekenAlsNodig();
    bool EindspelGedwongen(std::size_t vak, VakInhoud kleur);
    StapUitkomst EindspelInGebied(int blanco, int r1, int r2, int c1, int c2);

    // The final phase's work state: per board cell the contents it can still
    // hold (the kernel's sets) and the queue of lines; per line how often a
    // cell's contents narrowed, and the state at which line logic last found
    // nothing in it.
    KernBord bord;
    std::array<std::array<std::uint32_t, 81>, 3> inhoudVersie{};
    struct LogicaRust {
        bool geldig = false;
        std::uint32_t versie = 0;
        std::uint32_t inhoud = 0;
    };
    std::array<std::array<LogicaRust, 81>, 3> logicaRust{};

    friend struct OplosRun;
};

// The name of a line in messages: the word for a row or column and its index.
std::string LijnNaam(const Teksten& teksten, int richting, int lijn);
// Whether the solver's tables can hold the puzzle: 0 when they can, else the
// message kind that says why (BerichtTeVeelGetallen with `lijnNaam` the first
// line with more than 20 numbers, FoutVorm for a number without a puzzle
// colour), or -1 for a
// puzzle whose lists do not agree with its size.
int WaaromNietOplosbaar(const Puzzel& p, const Teksten& teksten, std::string& lijnNaam);

}  // namespace tr
