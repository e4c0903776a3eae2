#pragma once
// The properties dialog of a puzzle: its name, its numbers of columns and
// rows, the largest count of clue numbers per column and per row, and up to
// three colours. The commands decide what the dialog shows and check what
// the user entered; the window only shows the controls and hands back what
// they hold.

#include <functional>
#include <string>

namespace tr {

// The controls of the dialog as the user left them.
struct EigenschappenVelden {
    std::string naam;
    std::string kolommen = "1";  // the four number fields, as typed
    std::string rijen = "1";
    std::string maxKolom = "1";
    std::string maxRij = "1";
    // Selected items of the colour lists; -1 when none is selected. List A:
    // item i is list position i (0..29). Lists B and C: item 0 is "no colour",
    // item i (1..30) is list position i - 1.
    int kleurA = 0;
    int kleurB = 0;
    int kleurC = 0;
};

// The field that gets the keyboard focus when the dialog opens.
enum class EigenschapVeld { Naam, Kolommen, Rijen, MaxKolom, MaxRij };

// Modal results of the dialog.
enum class DialoogUitkomst : std::uint8_t { Ok = 1, Annuleer = 2, Opnieuw = 4 };

struct EigenschappenVraag {
    EigenschappenVelden velden;  // what the controls show when the dialog opens
    bool maxima = true;          // the two maximum fields (with labels and arrows) are shown
    int helpContext = 21;        // 21 for a clue puzzle, 31 for a design
    EigenschapVeld focus = EigenschapVeld::Naam;
};

class EigenschappenScherm {
public:
    virtual ~EigenschappenScherm() = default;
    // Shows the dialog modally. When the user presses Ok, `ok` runs with the
    // controls as they stand, while the dialog is still open; it answers the
    // modal result (DialoogOk closes the dialog, DialoogOpnieuw closes it so
    // that the caller shows it again). Cancel and Esc close it with
    // DialoogAnnuleer. `velden` receives the controls as they were when the
    // dialog closed, whatever the result.
    virtual DialoogUitkomst ToonEigenschappen(const EigenschappenVraag& vraag,
                                  const std::function<DialoogUitkomst(const EigenschappenVelden&)>& ok,
                                  EigenschappenVelden& velden) = 0;
};

}  // namespace tr
