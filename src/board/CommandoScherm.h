#pragma once
// The commands of the menus and tool bars, the colour tool bar and the
// titles, as the mode switch and the long-running commands set them.

#include <string>

namespace tr {

// Commands of the menus and tool bars, in the order of the menu items. A menu
// item and its tool button are one command and are always enabled together.
enum class Commando {
    Invoeren,
    Ontwerpen,
    VanAfbeelding,  // a new design from an image file
    Willekeurig,    // a new puzzle made by the generator
    Openen,
    Bibliotheek,         // the library of puzzles to play, with their progress
    VolgendeOnopgelost,  // the next unsolved puzzle of the library's collection
    Statistieken,        // what the player solved, and how fast
    Opslaan,
    Opslaanals,
    Voorbeeldopslaan,
    Exporteren,  // the puzzle as a .non or webpbn XML file
    Sluiten,
    Afdrukken,
    Afsluiten,
    OngedaanMaken,
    Opnieuw,
    VanVoorAf,  // start the puzzle again: the board cleared as one undoable step
    GegevensAanpassen,
    OntwerpAanpassen,
    ZoomIn,
    ZoomUit,
    ToonOplossing,
    ToonHuidig,
    VasteGetallen,  // options of the Beeld menu, each on or off
    FoutenOpBord,
    AutoAfvinken,
    KlokTonen,        // the time spent on the puzzle, shown while playing
    GroeiendeVakken,  // best fit may choose cells larger than the zoom list's, following the window
    LijnControle,     // numbers of a line that can no longer match shown in red at once
    VakGrootteComboBox,
    TegelraadselHelp,
    ZoekFouten,
    OplossenZonder,
    VolledigOplossen,  // solve completely from the clues: search, uniqueness, difficulty
    Tip,               // one line's next cells, and why
    Info,
    Aantal
};

// Buttons of the colour tool bar (PuzzelToolBar).
enum class Knop {
    KleurLinksTekst,
    KleurLinks,
    KleurRechtsTekst,
    KleurRechts,
    Selecteer,
    KleurA,
    KleurB,
    KleurC,
    Stip,
    Wit,
    Aantal
};

class CommandoScherm {
public:
    virtual ~CommandoScherm() = default;
    virtual void ZetCommando(Commando c, bool aan) = 0;
    // Shows an option of the menus as on or off.
    virtual void ZetAangevinkt(Commando c, bool aan) = 0;
    virtual void ZetKnopZichtbaar(Knop k, bool zichtbaar) = 0;
    // `afbeelding`: the picture number of a swatch (9..38 the palette colours
    // in list order, 39 white, 40 the dot).
    virtual void ZetKnopAfbeelding(Knop k, int afbeelding) = 0;
    virtual void ZetPuzzelBalk(bool zichtbaar, int breedte) = 0;
    virtual void ZetVensterTitel(const std::string& titel) = 0;
    virtual void ZetToepassingsTitel(const std::string& titel) = 0;
};

}  // namespace tr
