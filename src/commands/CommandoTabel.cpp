/*
 * Keeps one constant row per command and answers three needs from it: the whole list, the row of
 * one command, and the command states that belong to a mode request. A row's position equals the
 * numeric value of its Commando, which a compile-time check enforces, so a lookup is plain
 * indexing without a search. ZetCommandos turns a request into one of the six columns of the state
 * strings, then walks the rows and passes the outcome for each to ZetCommando. The rows never
 * change at run time; the states themselves live in the Weergave and CommandoScherm handed in.
 */
#include "commands/CommandoTabel.h"

#include "board/Modus.h"

namespace tr {
namespace {

using enum Commando;

// States: Invoeren, GegevensAanpassen, Sluiten and Start, Ontwerpen,
// OntwerpAanpassen, Oplossen (see CommandoStanden).
constexpr CommandoRegel kTabel[] = {
    {.commando = Invoeren, .naam = "Invoeren", .tekst = 1002, .hint = 1200, .menu = MenuPlek::Nieuw,
     .toetsen = {Ctrl('N')}, .knopNaam = "InvoerenToolButton", .knopPlek = 1, .icoon = "invoeren",
     .standen = "--++++"},
    {.commando = Ontwerpen, .naam = "Ontwerpen", .tekst = 1003, .hint = 1201, .menu = MenuPlek::Nieuw,
     .toetsen = {Ctrl('D')}, .knopNaam = "OntwerpenToolButton", .knopPlek = 2, .icoon = "ontwerpen",
     .standen = "+++--+"},
    {.commando = VanAfbeelding, .naam = "VanAfbeelding", .tekst = 1030, .hint = 1230, .menu = MenuPlek::Nieuw,
     .icoon = "vanafbeelding", .standen = "+++--+"},
    {.commando = Willekeurig, .naam = "Willekeurig", .tekst = 1031, .hint = 1231, .menu = MenuPlek::Nieuw,
     .icoon = "willekeurig", .standen = "+++--+"},
    {.commando = Openen, .naam = "Openen", .tekst = 1004, .hint = 1202, .menu = MenuPlek::Bestand,
     .toetsen = {Ctrl('O')}, .knopNaam = "OpenenToolButton", .knopPlek = 3, .icoon = "openen"},
    {.commando = Bibliotheek, .naam = "Bibliotheek", .tekst = 1032, .hint = 1245, .menu = MenuPlek::Bestand,
     .toetsen = {Ctrl('L')}, .knopNaam = "BibliotheekToolButton", .knopPlek = 14, .icoon = "bibliotheek"},
    {.commando = VolgendeOnopgelost, .naam = "VolgendeOnopgelost", .tekst = 1033, .hint = 1246,
     .menu = MenuPlek::Bestand, .toetsen = {CtrlShift('L')}, .icoon = "volgendeonopgelost"},
    {.commando = Statistieken, .naam = "Statistieken", .tekst = 1034, .hint = 1247, .menu = MenuPlek::Bestand,
     .icoon = "statistieken"},
    {.commando = Opslaan, .naam = "Opslaan", .tekst = 1005, .hint = 1203, .menu = MenuPlek::Bestand,
     .toetsen = {Ctrl('S')}, .knopNaam = "OpslaanToolButton", .knopPlek = 4, .icoon = "opslaan",
     .standen = "++-+++"},
    {.commando = Opslaanals, .naam = "Opslaanals", .tekst = 1006, .menu = MenuPlek::Bestand, .icoon = "opslaanals",
     .standen = "++-+++"},
    {.commando = Voorbeeldopslaan, .naam = "Voorbeeldopslaan", .tekst = 1007, .menu = MenuPlek::Bestand,
     .icoon = "voorbeeldopslaan", .standen = "-----+"},
    // Only a puzzle with its clues checked has something to export.
    {.commando = Exporteren, .naam = "Exporteren", .tekst = 1011, .hint = 1240, .menu = MenuPlek::Bestand,
     .icoon = "exporteren", .standen = "-----+"},
    {.commando = Sluiten, .naam = "Sluiten", .tekst = 1008, .menu = MenuPlek::Bestand, .toetsen = {Ctrl('W')},
     .icoon = "sluiten", .standen = "++-+++"},
    {.commando = Afdrukken, .naam = "Afdrukken", .tekst = 1009, .hint = 1204, .menu = MenuPlek::Bestand,
     .scheidingVoor = true, .toetsen = {Ctrl('P')}, .knopNaam = "AfdrukkenToolButton", .knopPlek = 5,
     .icoon = "afdrukken", .standen = "---+++"},
    {.commando = Afsluiten, .naam = "Afsluiten", .tekst = 1010, .menu = MenuPlek::Bestand,
     .scheidingVoor = true, .icoon = "afsluiten"},
    {.commando = OngedaanMaken, .naam = "OngedaanMaken", .tekst = 1022, .hint = 1206,
     .menu = MenuPlek::Bewerken, .toetsen = {Ctrl('Z')}, .knopNaam = "OngedaanMakenToolButton", .knopPlek = 6,
     .icoon = "ongedaanmaken", .standen = "------"},
    {.commando = Opnieuw, .naam = "Opnieuw", .tekst = 1025, .hint = 1207, .menu = MenuPlek::Bewerken,
     .toetsen = {Ctrl('Y'), CtrlShift('Z')}, .knopNaam = "OpnieuwToolButton", .knopPlek = 7, .icoon = "opnieuw",
     .standen = "------"},
    // Only a puzzle being solved has a board to start again.
    {.commando = VanVoorAf, .naam = "VanVoorAf", .tekst = 1026, .hint = 1248, .menu = MenuPlek::Bewerken,
     .icoon = "vanvooraf", .standen = "-----+"},
    {.commando = GegevensAanpassen, .naam = "GegevensAanpassen", .tekst = 1023, .menu = MenuPlek::Bewerken,
     .icoon = "gegevensaanpassen", .standen = "++---+"},
    {.commando = OntwerpAanpassen, .naam = "OntwerpAanpassen", .tekst = 1024, .menu = MenuPlek::Bewerken,
     .icoon = "ontwerpaanpassen", .standen = "---++V"},
    // Ctrl+Shift with the key that types "+" (what the menu shows); Ctrl++
    // where "+" needs no Shift, and for the keypad's "+" (Qt tries a keypad
    // key again without its keypad flag); Ctrl+= for the key that carries
    // "+" above "=". No key press may match two of them, or Qt triggers
    // neither ("Ambiguous shortcut overload"): on X11, Ctrl+Shift on the "="
    // key reads both as Ctrl+Shift+= and as Ctrl++, so Ctrl+Shift+= is not
    // among them.
    {.commando = ZoomIn, .naam = "ZoomIn", .tekst = 1042, .menu = MenuPlek::Beeld,
     .toetsen = {CtrlShift('+'), Ctrl('+'), Ctrl('=')}, .icoon = "zoomin", .standen = "-+-+++"},
    // Ctrl+- serves the keypad's "-" as well.
    {.commando = ZoomUit, .naam = "ZoomUit", .tekst = 1043, .menu = MenuPlek::Beeld, .toetsen = {Ctrl('-')},
     .icoon = "zoomuit", .standen = "-+-+++"},
    // The solution's state on reading a puzzle is the file reader's.
    {.commando = ToonOplossing, .naam = "ToonOplossing", .tekst = 1044, .hint = 1211, .menu = MenuPlek::Beeld,
     .knopNaam = "ToonOplossingToolButton", .knopPlek = 10, .icoon = "toonoplossing", .standen = "----- "},
    {.commando = ToonHuidig, .naam = "ToonHuidig", .tekst = 1045, .menu = MenuPlek::Beeld, .icoon = "toonhuidig",
     .standen = "---+++"},
    // The options: on or off in every mode, kept in the settings.
    {.commando = VasteGetallen, .naam = "VasteGetallen", .tekst = 1072, .hint = 1242, .menu = MenuPlek::Beeld,
     .scheidingVoor = true, .icoon = "vastegetallen", .aanUit = true},
    {.commando = FoutenOpBord, .naam = "FoutenOpBord", .tekst = 1073, .hint = 1243, .menu = MenuPlek::Beeld,
     .icoon = "foutenopbord", .aanUit = true},
    {.commando = AutoAfvinken, .naam = "AutoAfvinken", .tekst = 1074, .hint = 1244, .menu = MenuPlek::Beeld,
     .icoon = "autoafvinken", .aanUit = true},
    {.commando = KlokTonen, .naam = "KlokTonen", .tekst = 1075, .hint = 1249, .menu = MenuPlek::Beeld,
     .icoon = "kloktonen", .aanUit = true},
    {.commando = GroeiendeVakken, .naam = "GroeiendeVakken", .tekst = 1076, .hint = 1250, .menu = MenuPlek::Beeld,
     .icoon = "groeiendevakken", .aanUit = true},
    {.commando = LijnControle, .naam = "LijnControle", .tekst = 1077, .hint = 1251, .menu = MenuPlek::Beeld,
     .icoon = "lijncontrole", .aanUit = true},
    // Not a menu item: the box sits on the tool bar between two separators
    // and runs its own routine with the size chosen.
    {.commando = VakGrootteComboBox, .naam = "VakGrootteComboBox", .hint = 1205, .knopPlek = 8,
     .standen = "++-+++"},
    {.commando = TegelraadselHelp, .naam = "TegelraadselHelp", .tekst = 1062, .hint = 1210, .menu = MenuPlek::Help,
     .toetsen = {Los(FunctieToets(1))}, .knopNaam = "HelpToolButton", .knopPlek = 9, .icoon = "help"},
    {.commando = ZoekFouten, .naam = "ZoekFouten", .tekst = 1065, .menu = MenuPlek::Help, .icoon = "zoekfouten",
     .standen = "----- "},
    {.commando = OplossenZonder, .naam = "OplossenZonder", .tekst = 1066, .hint = 1212, .menu = MenuPlek::Help,
     .toetsen = {Los(FunctieToets(9))}, .knopNaam = "OplossenToolButton", .knopPlek = 11, .icoon = "oplossen",
     .standen = "---+++"},
    {.commando = VolledigOplossen, .naam = "VolledigOplossen", .tekst = 1070, .menu = MenuPlek::Help,
     .toetsen = {Ctrl(FunctieToets(9))}, .icoon = "volledigoplossen", .standen = "-----+"},
    {.commando = Tip, .naam = "Tip", .tekst = 1071, .hint = 1241, .menu = MenuPlek::Help, .toetsen = {Ctrl('H')},
     .knopNaam = "TipToolButton", .knopPlek = 12, .icoon = "tip", .standen = "-----+"},
    {.commando = Info, .naam = "Info", .tekst = 1067, .hint = 1213, .menu = MenuPlek::Help, .toetsen = {Ctrl('I')},
     .knopNaam = "InfoToolButton", .knopPlek = 13, .icoon = "info"},
};

// Proves at compile time what CommandoRegelVan relies on: row i belongs to the command with value
// i. Being consteval, it costs nothing when the program runs, and it can only read kTabel because
// that array is constexpr.
consteval bool EenRegelPerCommando()
{
    // The loop below visits only rows that exist, so a forgotten last row would pass it unnoticed.
    // Comparing the row count with Aantal catches that case, and a surplus row as well.
    if (std::size(kTabel) != static_cast<std::size_t>(Aantal)) return false;
    // Catches rows in the wrong place even when the count is right. With ZoomIn and ZoomUit
    // swapped, for example, the test fails at i = 20, where the row would say ZoomUit while value
    // 20 is ZoomIn.
    for (std::size_t i = 0; i < std::size(kTabel); ++i)
        if (kTabel[i].commando != static_cast<Commando>(i)) return false;
    return true;
}
// A new command therefore needs its row at the same position as its enumerator. Moving a row to
// change the menu order means moving the enumerator too, and with it the row in kUitvoeren, which
// is held to the same order.
static_assert(EenRegelPerCommando(), "one row per command, in the order of Commando");

}  // namespace

// The span points straight at the static table, so it stays valid for the whole run and callers
// need not copy the rows.
std::span<const CommandoRegel> CommandoTabel() { return kTabel; }

// There is no range check: c must be a real command, below Aantal. Passing Aantal itself would
// read one row past the end. The reference is to the static row and may be kept.
const CommandoRegel& CommandoRegelVan(Commando c) { return kTabel[static_cast<std::size_t>(c)]; }

// Works by column: the request picks one position in the state strings, and that same position is
// read in all rows. The function holds no state of its own, so repeating a call with the same
// arguments asks for the same states again.
void ZetCommandos(Weergave& w, CommandoScherm& s, ModusVerzoek verzoek, bool voorbeeldAanwezig)
{
    // Has to come before the column lookup. Request value 0 maps to -1 there, which would become a
    // huge index once cast to size_t. A request without a rule leaves all command states as they
    // were.
    if (!VerzoekRegelVan(verzoek)) return;
    // Indexed by the numeric request. Values 1 to 6 map to columns 0 to 5, and 7 shares column 2
    // with 3, which is how Sluiten and Start get the same states from a six-character string. A
    // new request needs an entry here, and a new column needs longer strings in CommandoStanden.
    static constexpr std::array<int, 8> kolomVan{-1, 0, 1, 2, 3, 4, 5, 2};
    const auto kolom = static_cast<std::size_t>(kolomVan[static_cast<std::size_t>(verzoek)]);
    // OngedaanMaken and Opnieuw have '-' in all six columns, so an accepted request always
    // disables them. Code that enables them for a new mode has to do so after this call.
    for (const CommandoRegel& r : kTabel) {
        // Request 4, for example, gives column 3: Invoeren's "--++++" has '+' there and is
        // enabled, while Ontwerpen's "+++--+" has '-' and is disabled.
        switch (r.standen.stand[kolom]) {
        case '+': ZetCommando(w, s, r.commando, true); break;
        case '-': ZetCommando(w, s, r.commando, false); break;
        // Used by OntwerpAanpassen in the last column alone: from solving, the design can be
        // reopened only if voorbeeldAanwezig is true.
        case 'V': ZetCommando(w, s, r.commando, voorbeeldAanwezig); break;
        // A space lands here and makes no call at all, which differs from disabling. Rows that
        // give no .standen, such as Openen and the on/off options, consist of six spaces and so
        // are untouched by any request.
        default: break;
        }
    }
}

}  // namespace tr
