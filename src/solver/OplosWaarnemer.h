#pragma once
// What the solver tells whoever runs it, and asks them. The solver knows
// nothing of windows: the window's adapter shows messages and the progress
// line, paints and lets events run; a batch run prints; a search or a
// generator listens to nothing at all.

#include <string>

namespace tr {

class OplosWaarnemer {
public:
    virtual ~OplosWaarnemer() = default;

    // A message of the solver, by its kind as the message catalogue knows it
    // (title kind, button set and help topic with it). The progress line is
    // the one non-modal message (kind 907).
    virtual void Melding(int /*titel*/, int /*soort*/, int /*knoppen*/, int /*help*/, const std::string& /*t1*/,
                         const std::string& /*t2*/, const std::string& /*t3*/, bool /*modaal*/)
    {
    }
    // The open progress line gets new text (kinds 907, 910, 940).
    virtual void Voortgang(int /*soort*/, const std::string& /*t1*/, const std::string& /*t2*/ = {},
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
