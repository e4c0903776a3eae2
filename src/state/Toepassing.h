#pragma once
// The application object: owns the puzzle and every other piece of state,
// and the screen through which the core talks to the user. Each piece is a
// struct owned by its folder; routines take the pieces they work on, and
// only the commands take the whole object.

#include <string>
#include <string_view>

#include "board/Modus.h"
#include "board/Tekenen.h"
#include "board/Weergave.h"
#include "editing/BordContext.h"
#include "editing/Bewerking.h"
#include "model/Puzzel.h"
#include "state/Dialoog.h"
#include "state/Instellingen.h"
#include "state/Scherm.h"
#include "state/VoortgangStaat.h"
#include "text/Bericht.h"
#include "text/Teksten.h"

namespace tr {

struct XmlLezing;  // files/VreemdePuzzel.h
class VoortgangOpslag;  // state/VoortgangOpslag.h

struct Toepassing {
    explicit Toepassing(Scherm& s) : scherm(s) {}

    Puzzel puzzel;
    Weergave weergave;
    Bewerking bewerking;
    Teksten teksten;
    Instellingen instellingen;
    DialoogWaarden dialoog;
    // A request to stop the long task that runs (a solve, a search, a
    // picture read): set by Escape and by a progress line's Annuleer, and
    // cleared by each such task as it starts.
    bool Afbreken = false;
    // The design test's answer to the question of empty border lines: they
    // are cut off when the tested design is saved.
    bool Bijsnijden = false;
    Scherm& scherm;
    // The XML parser the foreign puzzle files need (files/QtXml), handed in
    // by the window; null: XML puzzles are refused with their message.
    XmlLezing (*xml)(std::string_view) = nullptr;
    // The puzzle's file as it was when last read or written here
    // (files/BestandStempel), so that a save notices another writer.
    std::string stempelPad, stempel;
    // Where the player's progress is kept (files/SqliteVoortgang in the
    // program, GeheugenVoortgang in tests); null: it is not kept.
    VoortgangOpslag* voortgang = nullptr;
    // The puzzle being played as the store follows it (commands/Voortgang).
    VoortgangStaat gevolgd;
};

// The routines below as the commands call them, on the application's own state.

// What the editing rules work on, from the application.
inline BordContext Context(Toepassing& t)
{
    return {t.puzzel, t.weergave, t.bewerking, t.teksten, t.scherm, t.scherm, t.scherm, t.scherm, t.Afbreken};
}

// Paints what the event has marked so far: a message or dialog that opens
// over the board shows it as it now stands.
inline void TekenGemarkeerd(Toepassing& t)
{
    BordContext c = Context(t);
    TekenVeranderingen(c);
}

inline Antwoord Bericht(Toepassing& t, BerichtSoort soort, const std::string& t1 = {}, const std::string& t2 = {},
                   const std::string& t3 = {})
{
    TekenGemarkeerd(t);
    return Bericht(t.teksten, t.scherm, t.Afbreken, soort, t1, t2, t3);
}

inline Antwoord BerichtMetTitel(Toepassing& t, int titel, BerichtSoort soort, const std::string& t1 = {},
                           const std::string& t2 = {}, const std::string& t3 = {})
{
    TekenGemarkeerd(t);
    return BerichtMetTitel(t.teksten, t.scherm, t.Afbreken, titel, soort, t1, t2, t3);
}

inline void BerichtBijwerken(Toepassing& t, BerichtSoort soort, const std::string& t1 = {}, const std::string& t2 = {},
                             const std::string& t3 = {})
{
    BerichtBijwerken(t.teksten, t.scherm, soort, t1, t2, t3);
}

inline void ZetCommando(Toepassing& t, Commando c, bool aan) { ZetCommando(t.weergave, t.scherm, c, aan); }

// The whole board needs a repaint: the end of the event paints it.
inline void MarkeerBord(Toepassing& t) { MarkeerBord(t.weergave); }


}  // namespace tr
