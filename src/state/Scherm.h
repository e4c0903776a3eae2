#pragma once
// The screen: everything the core asks of the windows, as one interface made
// of its roles. The main window implements it; tests use a scripted fake
// (tests/support/NepScherm.h). Each routine takes only the role it needs:
// messages (text/BerichtScherm.h), command states and the colour tool bar
// (board/CommandoScherm.h), the board surface (board/BordScherm.h), what the
// editing rules ask beyond those (editing/BordContext.h), the hint's panel
// (state/TipScherm.h), the library (state/BibliotheekScherm.h), and the
// roles below.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "board/BordScherm.h"
#include "board/CommandoScherm.h"
#include "model/Beeld.h"
#include "editing/BordContext.h"
#include "state/BibliotheekScherm.h"
#include "state/EigenschappenScherm.h"
#include "state/TipScherm.h"
#include "state/WillekeurigScherm.h"
#include "text/BerichtScherm.h"

namespace tr {

// A further file type of a file dialog, offered after the first.
struct BestandType {
    std::string naam;      // display name
    std::string masker;    // e.g. "*.non; *.nonpack"
    std::string extensie;  // default extension without dot while it is chosen, may be empty
};

struct BestandDialoog {
    std::string titel;
    std::string typeNaam;   // display name of the first file type
    std::string masker;     // e.g. "*.trfe; *.trfm"
    std::string extensie;   // default extension without dot, may be empty
    std::string startMap;
    std::string bestandsNaam;  // proposed file name, may be empty
    std::vector<BestandType> meerTypen;  // offered after the first, in this order
};

// A name to save under and the file type chosen with it: 0 the dialog's
// first type, n its meerTypen[n - 1].
struct GekozenBestand {
    std::string pad;
    std::size_t type = 0;
};

// File dialogs; nullopt when the user cancels.
class DialoogScherm {
public:
    virtual ~DialoogScherm() = default;
    virtual std::optional<std::string> VraagBestandOpen(const BestandDialoog& d) = 0;
    virtual std::optional<std::string> VraagBestandOpslaan(const BestandDialoog& d) = 0;
    // The save dialog where the file type chosen decides what is written.
    virtual std::optional<GekozenBestand> VraagBestandOpslaanType(const BestandDialoog& d) = 0;
    // The bytes of an image file, decoded to a picture (files/AfbeeldingLezen.h
    // reads the file and names what went wrong).
    virtual GedecodeerdBeeld DecodeerAfbeelding(const std::string& inhoud) = 0;
};

// The choice of one puzzle of a file that holds several: a modal list with
// a row per puzzle (its title, size and colours, as texts).
struct LedenVraag {
    std::string titel;                      // the dialog's caption
    std::string uitleg;                     // the text above the list
    std::array<std::string, 3> koppen;      // the columns' headings
    std::vector<std::array<std::string, 3>> leden;
    std::string openen, annuleer, help;     // the buttons
    int helpContext = 0;
};

class LedenScherm {
public:
    virtual ~LedenScherm() = default;
    // The row chosen (0-based); nullopt when the user cancels.
    virtual std::optional<std::size_t> KiesLid(const LedenVraag& v) = 0;
};

// The recent-file items of the Bestand menu (nummer 1..9) and their
// separator. The window makes the caption ("&1. name") itself.
class RecentScherm {
public:
    virtual ~RecentScherm() = default;
    virtual void ZetRecentItem(int nummer, bool zichtbaar, const std::string& naam, const std::string& hint) = 0;
    virtual void ZetRecentScheiding(bool zichtbaar) = 0;
};

// The preview window. It paints the view weergave.VoorbeeldWeergave names.
class VoorbeeldScherm {
public:
    virtual ~VoorbeeldScherm() = default;
    virtual bool VoorbeeldGetoond() = 0;
    // Shows the window (sized and placed as it opens) or, when it shows
    // already, paints its view again.
    virtual void ToonVoorbeeld() = 0;
    virtual void SluitVoorbeeld() = 0;
    // The board changed: an open current or errors view follows it.
    virtual void VernieuwVoorbeeld() = 0;
    // ToonOplossingToolButton is down exactly while the solution view is open.
    virtual void ZetOplossingKnop(bool ingedrukt) = 0;
};

// Pending window events, which the solver lets run between its steps, and help.
class GebeurtenisScherm {
public:
    virtual ~GebeurtenisScherm() = default;
    virtual void VerwerkGebeurtenissen() = 0;
    // A help topic by context number, or the table of contents (0).
    virtual void ToonHelp(int context) = 0;
};

// What only the main window itself can do: its print dialog, and closing it.
class VensterScherm {
public:
    virtual ~VensterScherm() = default;
    // The print dialog, then the page; a page that could not be printed is
    // reported there.
    virtual void Afdrukken() = 0;
    // Closes the main window as its close button does.
    virtual void Afsluiten() = 0;
};

class Scherm : public BerichtScherm,
               public CommandoScherm,
               public BordScherm,
               public DialoogScherm,
               public LedenScherm,
               public RecentScherm,
               public VoorbeeldScherm,
               public BewerkScherm,
               public GebeurtenisScherm,
               public EigenschappenScherm,
               public WillekeurigScherm,
               public TipScherm,
               public VensterScherm,
               public BibliotheekScherm {
public:
    // The preview and the editing rules ask for the same repaint.
    void VernieuwVoorbeeld() override = 0;
};

}  // namespace tr
