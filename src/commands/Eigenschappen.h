#pragma once
// The properties dialog as the commands drive it, and the two commands that
// start a new puzzle with it: Invoeren (clues typed in) and Ontwerpen (a
// picture to draw).

#include "board/Weergave.h"
#include "state/EigenschappenScherm.h"

namespace tr {

struct Toepassing;

// Once, after the language texts are loaded: the default name and the
// starting entries. Showing the dialog does it itself when it was not done.
void EigenschappenMaken(Toepassing& t);

// What the dialog shows now, by weergave.DialoogSoort.
EigenschappenVraag EigenschappenTonen(Toepassing& t);

// The Ok button: checks the entries; a refused one is reported (only the last
// of one press) and gives DialoogOpnieuw, else the puzzle takes the sizes,
// name and colours and the result is DialoogOk.
DialoogUitkomst EigenschappenOk(Toepassing& t, const EigenschappenVelden& v);

// One modal showing of the dialog; returns its modal result.
DialoogUitkomst ToonEigenschappenDialoog(Toepassing& t);

// Shows the dialog until the user gives valid entries (true) or cancels
// (false, DialoogSoort back to Geen); a refused entry brings it back as
// DialoogSoort `opnieuw` (PuzzelOpnieuw or OntwerpOpnieuw).
bool VraagEigenschappen(Toepassing& t, DialoogSoort opnieuw);

// Invoeren: a new puzzle whose clues the user types in (mode Invoeren).
void InvoerenClick(Toepassing& t);

// Ontwerpen: a new, all white design (mode Ontwerpen).
void OntwerpenClick(Toepassing& t);

}  // namespace tr
