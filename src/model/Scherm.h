#pragma once
// The screen: everything the core asks of the windows. The main window
// implements it; tests use a scripted fake (tests/support/NepScherm.h).

#include <optional>
#include <string>

#include "model/Doek.h"

namespace tr {

// Commands of the menus and tool bars. A menu item and its tool button are
// one command and are always enabled together.
enum class Commando {
    Invoeren,
    Ontwerpen,
    Openen,
    Opslaan,
    Opslaanals,
    Voorbeeldopslaan,
    Sluiten,
    Afdrukken,
    Afsluiten,
    OngedaanMaken,
    GegevensAanpassen,
    OntwerpAanpassen,
    ZoomIn,
    ZoomUit,
    ToonOplossing,
    ToonHuidig,
    VakGrootteComboBox,
    ZoekFouten,
    OplossenZonder,
    TegelraadselHelp,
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

// One showing of the message dialog. Caption and text are absent when the
// dialog keeps what it showed before (an unknown title or message kind).
struct BerichtVerzoek {
    int soort = 0;                       // message kind, e.g. 201
    std::optional<std::string> titel;    // caption
    std::optional<std::string> tekst;    // label text
    int knoppen = 6;                     // button set 1..8; other values keep the buttons
    int help = 100;                      // help context
    bool modaal = true;
};

// Answers of the message dialog.
enum : int { AntwoordGeen = 0, AntwoordAnnuleer = 1, AntwoordJa = 3, AntwoordNee = 4, AntwoordOk = 5 };

struct BestandDialoog {
    std::string titel;
    std::string typeNaam;   // display name of the one file type
    std::string masker;     // e.g. "*.trfe; *.trfm"
    std::string extensie;   // default extension without dot, may be empty
    std::string startMap;
    std::string bestandsNaam;  // proposed file name, may be empty
};

struct SchuifbalkStand {
    bool zichtbaar = false;
    int maximum = 0;
    int pagina = 0;
    int kleineStap = 1;
    int groteStap = 1;
    int positie = 0;
};

class Scherm {
public:
    virtual ~Scherm() = default;

    // Messages. ToonBericht returns the answer (AntwoordOk, ...) of a modal
    // showing and AntwoordGeen at once for a non-modal one.
    virtual int ToonBericht(const BerichtVerzoek& verzoek) = 0;
    virtual void WerkBerichtBij(const std::string& tekst) = 0;
    virtual void SluitBericht() = 0;

    // Commands and the colour tool bar.
    virtual void ZetCommando(Commando c, bool aan) = 0;
    virtual void ZetKnopZichtbaar(Knop k, bool zichtbaar) = 0;
    virtual void ZetKnopAfbeelding(Knop k, int afbeelding) = 0;
    virtual void ZetPuzzelBalk(bool zichtbaar, int breedte) = 0;
    virtual void ZetVensterTitel(const std::string& titel) = 0;
    virtual void ZetToepassingsTitel(const std::string& titel) = 0;

    // Recent-file items of the Bestand menu (nummer 1..9) and their separator.
    virtual void ZetRecentItem(int nummer, bool zichtbaar, const std::string& tekst, const std::string& hint) = 0;
    virtual void ZetRecentScheiding(bool zichtbaar) = 0;

    // The board picture: a fresh white picture of the given size, the canvas
    // to paint on, its place in the client area, and a request to show it.
    virtual void NieuwBord(int breedte, int hoogte) = 0;
    virtual Doek& BordDoek() = 0;
    virtual void PlaatsBord(int links, int boven) = 0;
    virtual void Herteken() = 0;
    virtual void ZetSchuifbalk(bool verticaal, const SchuifbalkStand& stand) = 0;
    virtual void ZetZoomNiveau(int niveau) = 0;  // selects the item; runs no handler

    // File dialogs; nullopt when the user cancels.
    virtual std::optional<std::string> VraagBestandOpen(const BestandDialoog& d) = 0;
    virtual std::optional<std::string> VraagBestandOpslaan(const BestandDialoog& d) = 0;

    // Preview window.
    virtual bool VoorbeeldGetoond() = 0;
    virtual void SluitVoorbeeld() = 0;
    virtual void VernieuwVoorbeeld() = 0;

    // Let pending window events run (the solver calls this between steps).
    virtual void VerwerkGebeurtenissen() = 0;

    // Help: a topic by context number, or the table of contents (0).
    virtual void ToonHelp(int context) = 0;
};

}  // namespace tr
