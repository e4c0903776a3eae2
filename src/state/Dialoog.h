#pragma once
// What the properties dialog keeps between its showings: the entries of a
// refused showing, the default name, the colour lists' selection and the
// field that gets the focus when a refused entry is shown again.

#include <string>

#include "state/EigenschappenScherm.h"

namespace tr {

struct DialoogWaarden {
    bool gemaakt = false;  // the texts have been taken over once
    int DialoogKolommen = 1;
    int DialoogRijen = 1;
    int DialoogMaxKolom = 1;
    int DialoogMaxRij = 1;
    std::string DialoogNaam;
    std::string StandaardNaam;
    // The colour lists keep their selection from one showing to the next.
    int lijstA = 0;
    int lijstB = 0;
    int lijstC = 0;
    EigenschapVeld geweigerd = EigenschapVeld::Naam;
};

}  // namespace tr
