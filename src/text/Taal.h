#pragma once
// The language libraries: a table of texts keyed by number, one file per
// language beside the program, loaded once at start-up.
//
// A library file ("trnl_nl.dll", "tren_uk.dll") is plain data, never code:
//   bytes 0..7   "TRTAAL" 0x00 0x01   (name and format version 1)
//   bytes 8..9   number of texts N, unsigned 16-bit little-endian
//   N times      id (u16 LE), length in bytes L (u16 LE), L bytes of UTF-8
// The ids rise strictly and the file ends right after the last text. A file
// that breaks any of this is refused as a whole, as if it were missing.
//
// The readable source of a library (lang/nl.txt, lang/en.txt) is a UTF-8 text
// table: one text per line as `id<TAB>text`; empty lines and lines starting
// with '#' are skipped. Escapes: \n line feed, \t tab, \" and \\. A text with
// spaces at either end is written between double quotes, so that no editor
// can strip them unseen.

#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/Teksten.h"
#include "text/Utf8.h"

namespace tr {

// Longest text the program takes from a library, in characters.
inline constexpr std::size_t MaxTekstLengte = 255;

// The first `max` characters (not bytes) of a UTF-8 text.
std::string KnipTekst(std::string_view tekst, std::size_t max = MaxTekstLengte);

// Reads a source table. On a fault returns nullopt and puts the line number
// and the reason in `fout`.
std::optional<std::map<int, std::string>> LeesTekstTabel(std::istream& in, std::string& fout);

// Writes a library file; false when the file cannot be written or a text
// does not fit the format (id outside 0..65535, longer than 65535 bytes,
// not UTF-8).
bool SchrijfTaalBibliotheek(const std::string& pad, const std::map<int, std::string>& teksten);

class TaalBibliotheek {
public:
    // Looks for `bestandsNaam` in the data folders of `programmaMap` (see
    // DataMappen), then in the current directory. False when neither holds a valid library;
    // every lookup then fails.
    bool Laad(const std::string& bestandsNaam, const std::string& programmaMap = {});

    // Reads one library file by its exact path.
    bool LaadBestand(const std::string& pad);

    bool Geladen() const { return geladen_; }

    // The text of `id`, cut to MaxTekstLengte characters; nullopt when the
    // library lacks it or none is loaded.
    std::optional<std::string> Tekst(int id) const;

private:
    std::map<int, std::string> teksten_;
    bool geladen_ = false;
};

// Where a text lies in a library file's bytes.
struct TaalPlek {
    int id = 0;
    std::size_t begin = 0, lengte = 0;
};
// The places of every text of a library file's bytes, by rising id; false
// for a file that breaks the format (see above), which is refused whole.
bool LeesTaalPlekken(std::string_view data, std::vector<TaalPlek>& plekken);

struct TaalBron {
    std::string data;
    std::vector<TaalPlek> plekken;
};

// The library file of a language: 1 Dutch, anything else English.
std::string TaalBestand(int taal);

// Loads the texts of every id in AlleTekstIds() into t.Tekst (a missing id
// leaves no entry) and ProgrammaTitel from 1103. Earlier texts are dropped.
// Returns whether the library was found.
bool LaadTaal(Teksten& t, int taal, const std::string& programmaMap);

// The same texts, found and checked the same way, but kept as the library's
// bytes in t.bron and each taken out when it is first asked for: for a
// program that shows a few texts and is started many times (the batch
// solver).
bool LaadTaalLui(Teksten& t, int taal, const std::string& programmaMap);

// The loaded text of `id`, or `standaard` when the library lacks it.
std::string TekstOf(const Teksten& t, int id, std::string_view standaard);

// A text of a window: its id, the target it replaces and the window's own
// Dutch text, which stays when the library lacks the id (empty: the target
// starts empty). The tables are in loading order.
struct VensterTekst {
    int id;
    std::string_view doel;       // caption by control name, "hint:<control>", or a text variable
    std::string_view standaard;  // Dutch design-time text
};

// Main window, ids 1000..1528. Targets:
//   "<menu item>"           caption of that menu or menu item (Bestand, Invoeren, ...)
//   "hint:<control>"        hint of a tool button or the cell-size box
//   "<tool button>"         caption of a text tool button (KleurLinksTekstToolButton, ...)
//   "Hoofdvenster"          caption of the main window (1102)
//   "ToepassingsTitel", "ProgrammaTitel", "HelpBestand"
//   "BerichtTitel1".."5"    captions of the message title kinds
//   "Bestandstype:<use>", "OpslaanDialoogTitel", "OpenenDialoogTitel"
//   "Invoegen:<lines>", "Verwijderen:<lines>" and their "hint:" forms: the
//     clue pop-up texts, <lines> = kolom, rij (one line) or kolommen, rijen
std::span<const VensterTekst> HoofdvensterTeksten();

// Message dialog, ids 2000..2005: "BerichtForm" (caption) and the buttons.
std::span<const VensterTekst> BerichtvensterTeksten();

// Properties dialog, ids 3000..3100 (3050..3079 the colour names, 3080 the
// no-colour item, 3100 the default puzzle name).
std::span<const VensterTekst> EigenschappenTeksten();

// Preview window, ids 4000..4004 (4002..4004 its captions per view).
std::span<const VensterTekst> VoorbeeldvensterTeksten();

// Every id the program reads from a library, in loading order.
std::span<const int> AlleTekstIds();

}  // namespace tr
