#pragma once
// The modes of the main window as data: what each request of the mode switch
// sets and the steps it takes. The switch itself (ZetModus) combines the
// puzzle, the board, the editing state and the texts, and lives with the
// commands, as do the command states each request implies (CommandoTabel).

#include <array>
#include <cstdint>
#include <string>

#include "board/CommandoScherm.h"
#include "board/Weergave.h"

namespace tr {

struct Puzzel;
struct Teksten;
struct Weergave;

// Requests of the mode switch.
enum class ModusVerzoek : std::uint8_t {
    Invoeren = 1,           // a new puzzle whose clues will be typed in
    GegevensAanpassen = 2,  // back to entering clues, keeping them
    Sluiten = 3,            // close the puzzle
    Ontwerpen = 4,          // a new design
    OntwerpAanpassen = 5,   // back to designing, keeping the picture
    Oplossen = 6,           // solve the puzzle just read
    Start = 7,              // start-up: as closing, but the preview is left alone
};

// The rebuilding and layout steps of a request, in the order taken. The
// switch then marks the whole board for the repaint at the end of the event.
enum class ModusStap : std::uint8_t {
    Einde,
    VerseIndeling,      // best-fit zoom level, board size, margins, scroll bars from the top-left
    GeenBord,           // zoom level 9 and the (empty) picture placed at the margins
    StippenWeg,         // a design has no dots: they become white
    WisVakken,
    MaakVakken,
    WisGetalVakken,
    MaakGetalVakken,
    NummerGetalVakken,
    WisVoorbeeld,
    VakPosities,
    GetalPosities,
    PuzzelGrootte,
    Schuifbalken,
};

// What one request sets, besides the command states. Unnamed fields of a
// row are false or 0.
struct VerzoekRegel {
    Modus modus;                        // the mode it leads to
    bool geenPuzzel = false;            // the puzzle goes (close, start-up)
    bool eenGetalPerLijn = false;       // a new design: one clue position per line
    bool voorbeeldLatenStaan = false;   // the preview window stays as it is
    int puzzelBalk = 0;                 // width of the colour tool bar; 0: hidden
    std::uint8_t kleurRechts = 0;       // colour of the right button (palette index); 0: not set here
    bool stipKnop = false;              // the dot button is shown (else hidden), with kleurRechts
    bool kleurKnoppen = false;          // the colour buttons show the puzzle's colours A, B, C
    bool voorbeeldWeg = false;          // VoorbeeldAanwezig := false
    bool geenBestand = false;           // BestandSoort := none
    bool ongewijzigd = false;           // Gewijzigd := unchanged
    bool huidigVakWeg = false;          // HuidigVak := 0
    std::array<ModusStap, 11> stappen{};
};

// The row of a request 1..7; nullptr for any other value.
const VerzoekRegel* VerzoekRegelVan(ModusVerzoek verzoek);

// Enables or disables a command on screen and remembers its state in
// weergave.CommandoAan, so that a long command can put it back afterwards.
void ZetCommando(Weergave& w, CommandoScherm& s, Commando c, bool aan);

// The title of a loaded puzzle: program title, " - ", name and extension,
// the name made safe to show (Toonbaar).
std::string PuzzelTitel(const Teksten& teksten, const Puzzel& p);

// The same text as the window's caption and the application's title.
void ZetTitel(CommandoScherm& s, const std::string& titel);

}  // namespace tr
