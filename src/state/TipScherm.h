#pragma once
// The hint's explanation beside the board: a panel that leaves the board in
// view and the window free, so that Hint can be pressed again while it shows.

#include <string>

namespace tr {

// Its words, in the current language.
struct TipPaneel {
    std::string titel;
    std::string uitleg;  // why the cells are what they are
    std::string vraag;   // how to fill them in or let them go
    std::string invullen, sluiten;  // the buttons
};

class TipScherm {
public:
    virtual ~TipScherm() = default;
    // Shows the panel, or gives the open one these words.
    virtual void ToonTip(const TipPaneel& paneel) = 0;
    virtual void SluitTip() = 0;
};

}  // namespace tr
