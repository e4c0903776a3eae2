#pragma once
// Puzzles of the wider world (.non text, webpbn XML): each reader turns its
// file into the small neutral description below, and one builder turns a
// description into a puzzle exactly as our own reader leaves a freshly read
// empty puzzle file. The writers go the other way, from the same description.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/Inlezen.h"
#include "model/Palet.h"
#include "model/Puzzel.h"

namespace tr {

struct Teksten;

enum class VreemdCode {
    Gelukt,
    Leeg,            // nothing but blanks
    Beschadigd,      // not in the form of the format (damaged XML: `regel` the line)
    Entiteiten,      // XML declaring its own entities
    GeenMaat,        // no size, or 0
    TeVeelRijen,     // more than MaxLijnen
    TeVeelKolommen,
    TeVeelKleuren,   // more than three colours in use
    TeVeelGetallen,  // a line with more numbers than MeesteGetallen of its length (`soort`, `lijn`)
    PastNiet,        // a line's numbers do not fit in it (`soort`, `lijn`)
    AantalLijnen,    // a count of lines, or of goal cells, other than the size
    OnbekendeKleur,  // a colour character or name the file does not define (`teken`)
    AndereSoort,     // triangles or another kind of cell than squares
    GeenGetallen,    // neither clues nor a goal, or no filled cell at all
    GeenLid,         // the bundle has no member of that number (`teken`)
    GeenXml,         // XML, in a program built without an XML parser
    TeVeelAttributen,  // an XML element with more than MaxAttributen attributes (`regel`)
};

struct VreemdeFout {
    VreemdCode code = VreemdCode::Gelukt;
    LijnSoort soort = LijnSoort::Geen;
    int lijn = 0;   // 1-based
    int regel = 0;  // the file's line, where the parser names one
    std::string teken;
    bool Gelukt() const { return code == VreemdCode::Gelukt; }
};

// One clue number: its length and the index of its colour in `kleuren`.
struct VreemdGetal {
    int lengte = 0;
    int kleur = 0;
    bool operator==(const VreemdGetal&) const = default;
};
using VreemdeLijn = std::vector<VreemdGetal>;

struct VreemdePuzzel {
    std::string titel;
    Herkomst herkomst;  // .non: by, copyright, license, description, catalogue; XML: the elements of those names, source
    int kolommen = 0;
    int rijen = 0;
    std::vector<Rgb> kleuren;             // every colour the file defines besides the background
    bool heeftGetallen = false;
    std::vector<VreemdeLijn> rijGetallen;   // top to bottom
    std::vector<VreemdeLijn> kolomGetallen; // left to right
    std::vector<int> doel;                  // row by row: -1 background, else an index in `kleuren`; empty: none
    VreemdeFout fout;                       // a member of a bundle that could not be read carries its cause
};

// The totals per colour (A, B, C) of the rows and of the columns of a built
// puzzle; they differ for clues that cannot be solved. And the first line
// whose goal is not what its clues say (`doelSoort` Geen: none): the clues
// decide, and such a goal is left out, being no solution of them.
struct Totalen {
    std::array<int, 3> rijen{};
    std::array<int, 3> kolommen{};
    LijnSoort doelSoort = LijnSoort::Geen;
    int doelLijn = 0;  // 1-based
    bool Gelijk() const { return rijen == kolommen; }
};

// Builds `p` from `v`: on success `p` is what LeesPuzzelInhoud makes of the
// same puzzle written as an empty puzzle file (example = the goal), and
// nothing else of `p` changes; on failure `p` is as it was. Clues are
// derived from the goal when the file has none; a goal that contradicts the
// clues is left out. `totalen` tells whether the clues of rows and columns
// agree, and where the goal contradicted them.
VreemdeFout BouwPuzzel(const VreemdePuzzel& v, Puzzel& p, Totalen& totalen);

// The other way: the clues, colours, example and origin of a puzzle.
VreemdePuzzel BeschrijfPuzzel(const Puzzel& p, const std::string& titel);

// The colours a description uses (in clues or goal), as indices in `kleuren`.
std::vector<int> GebruikteKleuren(const VreemdePuzzel& v);

// An RGB value as both formats write it: 3 or 6 hex digits, a # before
// them or not (f00 is ff0000); nullopt for anything else.
std::optional<Rgb> LeesRgb(std::string_view s);

// The text without the white space at either end (the C locale's).
std::string_view Trim(std::string_view s);

// The colour a clue number without its own colour gets in both formats.
inline constexpr Rgb StandaardKleur = 0x000000;

// Why a foreign puzzle was refused, in the user's language, to follow the
// file's name.
std::string VreemdReden(const Teksten& teksten, const VreemdeFout& f);

// ---- Which format a file is in, and reading any of them.

enum class PuzzelVorm { Eigen, Non, Xml };

// By the contents whatever the extension (our header, an XML document, the
// keywords of .non); only contents that are none of these go by the
// extension (.non, .nonpack, .xml, .pbn), and otherwise count as ours.
PuzzelVorm HerkenVorm(std::string_view inhoud, const std::string& pad);

// A parsed XML document, reduced to what a puzzle needs: elements, their
// attributes and their text.
struct XmlElement {
    std::string naam;
    std::vector<std::pair<std::string, std::string>> attributen;
    std::string tekst;  // the element's own text, its children's left out
    std::vector<XmlElement> kinderen;
    const std::string* Attribuut(std::string_view sleutel) const;
};
struct XmlLezing {
    VreemdCode code = VreemdCode::Gelukt;  // Gelukt, Leeg, Beschadigd, Entiteiten or TeVeelAttributen
    int regel = 0;
    XmlElement wortel;
};
// The XML parser lives outside the core (files/QtXml); whoever reads a file
// hands it in. Null: XML cannot be read in this program.
using XmlOntleder = XmlLezing (*)(std::string_view inhoud);

// What a bundle or set holds, one entry per member.
struct LidInfo {
    std::string titel;
    int kolommen = 0;
    int rijen = 0;
    int kleuren = 0;
    VreemdeFout fout;  // why the member cannot be opened; Gelukt when it can
};

// Every member of a foreign file, each as its description; stops at the
// first member that cannot be described.
VreemdeFout BeschrijfLeden(std::string_view inhoud, PuzzelVorm vorm, XmlOntleder xml,
                           std::vector<VreemdePuzzel>& leden);
// Each member is built as opening it would, so a list can mark those that
// cannot be opened.
std::vector<LidInfo> LedenInfo(const std::vector<VreemdePuzzel>& leden);

// Member `nummer` (1-based) of a foreign file, built into `p` as BouwPuzzel does.
VreemdeFout LeesVreemdeInhoud(std::string_view inhoud, PuzzelVorm vorm, XmlOntleder xml, int nummer, Puzzel& p,
                              Totalen& totalen, std::string& titel);

// The two formats, each from and to its text. The readers describe every
// member of a bundle (.non members separated by a line ====) or set (XML);
// a member that cannot be described carries its cause in `fout`.
VreemdeFout LeesNon(std::string_view inhoud, std::vector<VreemdePuzzel>& leden);
VreemdeFout LeesPbn(const XmlElement& wortel, std::vector<VreemdePuzzel>& leden);
std::string SchrijfNon(const VreemdePuzzel& v);
std::string SchrijfPbn(const VreemdePuzzel& v);

}  // namespace tr
