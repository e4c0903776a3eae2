#pragma once
// The one puzzle in memory: dimensions, colour set, cells, clue boxes, line
// records, the example picture and the file state. Lists are vectors; cell k
// (1-based, row-major) is element k - 1, clue box n is element n - 1.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tr {

// What a cell holds (also an example cell, a clue box's colour and the
// solver's work cells). The numbers are fixed: tables are indexed by them
// and the solver computes with them.
enum class VakInhoud : std::uint8_t {
    A = 1,
    B = 2,
    C = 3,
    Stip = 4,
    Wit = 5,
    Geen = 6,  // a clue slot without a colour
};

// The contents' number, where it is written, indexes a table or is counted
// with; and back.
constexpr int Nummer(VakInhoud v) { return static_cast<int>(v); }
constexpr VakInhoud VakInhoudVan(int nummer) { return static_cast<VakInhoud>(nummer); }

// A colour of the puzzle itself (A, B or C), as opposed to a dot, white or no colour.
constexpr bool Gekleurd(VakInhoud v) { return v >= VakInhoud::A && v <= VakInhoud::C; }

// Palette indices with a fixed meaning.
enum : std::uint8_t {
    PaletWit = 29,
    PaletGeen = 34,
    PaletStip = 36,
    PaletZwart = 32,
    PaletGeel = 8,
};

// Gewijzigd: whether the puzzle has changes that are not saved.
enum class Bewaarstaat : std::uint8_t { Ongewijzigd = 1, Veranderd = 2 };

// BestandSoort: the kind of the current file.
enum class BestandSoort : std::uint8_t { Geen = 1, Leeg = 2, Bezig = 3 };  // none, .trfe, .trfm

struct TVak {
    std::uint8_t PuzzelKleur = PaletWit;
    VakInhoud Kleur = VakInhoud::Wit;
};

struct TVoorbeeldVak {
    std::uint8_t PuzzelKleur = PaletWit;
    VakInhoud Kleur = VakInhoud::Wit;
};

struct TGetalVak {
    std::uint16_t Nummer = 1;
    std::string Tekst;
    std::uint8_t PuzzelKleur = PaletZwart;
    VakInhoud Kleur = VakInhoud::Geen;
    std::uint8_t EerstePositie = 1;
    std::uint8_t LaatstePositie = 255;
    bool Gevinkt = false;
    bool Vol = false;
};

// Per-line summary of a row or column.
struct TRKInfo {
    std::uint8_t Aantal = 0;
    std::uint8_t ReeksenA = 0;
    std::uint8_t ReeksenB = 0;
    std::uint8_t ReeksenC = 0;
    std::uint8_t SomA = 0;  // wraps modulo 256
    std::int8_t RestA = 0;
    std::uint8_t SomB = 0;
    std::int8_t RestB = 0;
    std::uint8_t SomC = 0;
    std::int8_t RestC = 0;
    bool Opgelost = false;

    // Bytes 0 and 4..10; the run counts are left alone.
    void Reset()
    {
        Aantal = 0;
        SomA = SomB = SomC = 0;
        RestA = RestB = RestC = 0;
        Opgelost = false;
    }
};

inline constexpr int MaxLijnen = 80;
// The most clue numbers one line may have where the program makes or edits
// them: the properties dialog, clues derived from a design.
inline constexpr int MaxGetallenPerLijn = 20;
// The most clue numbers a line of `cellen` cells may have as a file brings
// them: as many as fit with a blank between each two (40 in 80 cells), and
// never fewer than MaxGetallenPerLijn, as numbers of different colours need
// no blank between them.
inline constexpr int MeesteGetallen(int cellen)
{
    return (cellen + 1) / 2 > MaxGetallenPerLijn ? (cellen + 1) / 2 : MaxGetallenPerLijn;
}

// Kinds of line, as a selection, a line record and a message name them.
enum class LijnSoort : std::uint8_t { Geen = 0, Kolommen = 1, Rijen = 2 };

// The place in a list of the record numbered k from 1; 0 and negative
// numbers wrap to a place past any list's end.
inline std::size_t LijstPlaats(int k) { return static_cast<std::size_t>(k) - 1; }

// Who made a puzzle and on what terms, as files of other formats carry it:
// free puzzles often require that it is kept with them. Texts in UTF-8.
struct Herkomst {
    std::string auteur;
    std::string copyright;
    std::string licentie;  // an SPDX code such as CC-BY-3.0, or a text
    std::string beschrijving;
    std::string bron;      // where the puzzle was published (a catalogue, a site)
    bool Leeg() const { return auteur.empty() && copyright.empty() && licentie.empty() && beschrijving.empty() && bron.empty(); }
    bool operator==(const Herkomst&) const = default;
};

struct Puzzel {
    // Dimensions
    std::uint8_t Kolommen = 1;
    std::uint8_t Rijen = 1;
    std::uint8_t MaxKolom = 0;
    std::uint8_t MaxRij = 0;

    // Colour set
    std::uint8_t KleurA = PaletZwart;
    std::uint8_t KleurB = PaletGeen;
    std::uint8_t KleurC = PaletGeen;
    bool KleurAInGebruik = false;
    bool KleurBInGebruik = false;
    bool KleurCInGebruik = false;
    std::uint8_t AantalKleuren = 0;

    // Lists
    std::vector<TVak> Vakken;
    std::vector<TVoorbeeldVak> Voorbeeld;
    std::vector<TGetalVak> GetalVakken;
    std::array<TRKInfo, MaxLijnen + 1> RijInfo{};
    std::array<TRKInfo, MaxLijnen + 1> KolomInfo{};

    // Puzzle and file state
    bool PuzzelLeeg = false;
    // The clue list holds only each line's numbers (as read from a file or
    // derived from a picture), rather than every slot of MaxRij and MaxKolom
    // per line (while clues are typed or a design is drawn). Set by whatever
    // builds the list; the layout and the writer follow it.
    bool GetallenCompact = false;
    bool VoorbeeldAanwezig = false;
    Bewaarstaat Gewijzigd = Bewaarstaat::Ongewijzigd;
    tr::BestandSoort BestandSoort = tr::BestandSoort::Geen;
    std::string BestandPad;        // folder, ending in a separator
    std::string BestandNaam;
    std::string BestandExtensie;
    // Kept with the file: read from it, written with every save and export,
    // cleared with the file when a new puzzle starts.
    tr::Herkomst Herkomst;
    std::uint8_t OntwerpKolommen = 0;
    std::uint8_t OntwerpRijen = 0;
    std::uint8_t OntwerpKleurA = PaletZwart;
    std::uint8_t OntwerpKleurB = PaletGeen;
    std::uint8_t OntwerpKleurC = PaletGeen;
    std::uint8_t EersteKolom = 0;
    std::uint8_t EersteRij = 0;
    std::uint8_t LaatsteKolom = 0;
    std::uint8_t LaatsteRij = 0;

    std::size_t AantalVakken() const { return Vakken.size(); }
    std::size_t AantalVoorbeeldVakken() const { return Voorbeeld.size(); }
    std::size_t AantalGetalVakken() const { return GetalVakken.size(); }

    // 1-based access by the numbers the rules use (a cell's number, a box's
    // serial number); bounds are checked: 0 and negative numbers wrap to a
    // place past the end, which at() refuses.
    TVak& Vak(int k) { return Vakken.at(LijstPlaats(k)); }
    const TVak& Vak(int k) const { return Vakken.at(LijstPlaats(k)); }
    TVak& Vak(int rij, int kolom) { return Vak((rij - 1) * Kolommen + kolom); }
    TVoorbeeldVak& VoorbeeldVak(int k) { return Voorbeeld.at(LijstPlaats(k)); }
    const TVoorbeeldVak& VoorbeeldVak(int k) const { return Voorbeeld.at(LijstPlaats(k)); }
    TGetalVak& GetalVak(int nummer) { return GetalVakken.at(LijstPlaats(nummer)); }
    const TGetalVak& GetalVak(int nummer) const { return GetalVakken.at(LijstPlaats(nummer)); }
};

// List operations
void MaakVakken(Puzzel& p);
void WisVakken(Puzzel& p);
void MaakGetalVakken(Puzzel& p);
void WisGetalVakken(Puzzel& p);
void NummerGetalVakken(Puzzel& p);
void MaakVoorbeeld(Puzzel& p);
void WisVoorbeeld(Puzzel& p);
VakInhoud KleurVanVak(const Puzzel& p, std::size_t k);

// Index (0-based) of the first clue box of a line, in the layout in use.
std::size_t EersteBoxVanRij(const Puzzel& p, int rij, bool compact);
std::size_t EersteBoxVanKolom(const Puzzel& p, int kolom, bool compact);

}  // namespace tr
