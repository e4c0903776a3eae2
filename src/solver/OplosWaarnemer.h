#pragma once
// What the solver tells whoever runs it, and asks them. The solver knows
// nothing of windows: the window's adapter shows messages and the progress
// line, paints and lets events run; a batch run prints; a search or a
// generator listens to nothing at all.

#include <string>

#include "text/Berichten.h"

namespace tr {

class OplosWaarnemer {
public:
    virtual ~OplosWaarnemer() = default;

    // A message of the solver, by its kind; the message catalogue gives its
    // title kind, button set, help topic and modality. The progress line is
    // the one non-modal message (BerichtVoortgang).
    virtual void Melding(BerichtSoort /*soort*/, const std::string& /*t1*/ = {}, const std::string& /*t2*/ = {},
                         const std::string& /*t3*/ = {})
    {
    }
    // The open progress line gets new text (BerichtVoortgang, BerichtVoortgangLijn,
    // BerichtVoortgangSlot).
    virtual void Voortgang(BerichtSoort /*soort*/, const std::string& /*t1*/, const std::string& /*t2*/ = {},
                           const std::string& /*t3*/ = {})
    {
    }
    virtual void SluitVoortgang() {}
    // The board changed since it was last shown.
    virtual void BordVeranderd() {}
    // The solver pauses between lines: pending events may run now.
    virtual void Gebeurtenissen() {}
    // Asked between lines and steps: true ends the run as a cancel does.
    virtual bool Stoppen() { return false; }
};

}  // namespace tr
