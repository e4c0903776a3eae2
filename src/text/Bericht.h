#pragma once
// The one message routine: every error, question, notice and the solver's
// progress line is named by its message kind and shown through the screen.

#include <string>

namespace tr {

struct Toepassing;

// Shows message `soort`; with modaal it returns the answer (also kept in
// teksten.BerichtAntwoord): 1 Annuleer, 3 Ja, 4 Nee, 5 Ok. A cancel answer
// sets puzzel.Afbreken.
int Bericht(Toepassing& t, int titel, int soort, int knoppen, int help, const std::string& t1 = {},
            const std::string& t2 = {}, const std::string& t3 = {}, bool modaal = true);

// Replaces the text of the open (progress) message: kinds 907, 910, 1000.
void BerichtBijwerken(Toepassing& t, int soort, const std::string& t1 = {}, const std::string& t2 = {},
                      const std::string& t3 = {});

}  // namespace tr
