#pragma once
// The one message routine: every error, question, notice and the solver's
// progress line is named by its message kind and shown through the screen.

#include <optional>
#include <string>
#include <vector>

#include "text/BerichtScherm.h"

namespace tr {

struct Teksten;

// Shows message `soort`; with modaal it returns the answer (also kept in
// teksten.BerichtAntwoord): 1 Annuleer, 3 Ja, 4 Nee, 5 Ok. A cancel answer
// sets `afbreken`, the flag a running solver polls.
int Bericht(Teksten& teksten, BerichtScherm& scherm, bool& afbreken, int titel, int soort, int knoppen, int help,
            const std::string& t1 = {}, const std::string& t2 = {}, const std::string& t3 = {}, bool modaal = true);

// Replaces the text of the open (progress) message: kinds 907, 910, 940, 1000.
void BerichtBijwerken(const Teksten& teksten, BerichtScherm& scherm, int soort, const std::string& t1 = {},
                      const std::string& t2 = {}, const std::string& t3 = {});

// A button of the message dialog was pressed: keeps the answer and, for
// Annuleer, asks a running solver to stop. The window calls this for the
// buttons of a non-modal message, whose answer Bericht cannot wait for.
void BerichtBeantwoord(Teksten& teksten, bool& afbreken, int antwoord);

// The text of message `soort` built from the loaded texts; nullopt for a
// kind the catalogue does not know (the dialog then keeps its text).
std::optional<std::string> BerichtTekst(const Teksten& teksten, int soort, const std::string& t1 = {},
                                        const std::string& t2 = {}, const std::string& t3 = {});

// The progress text of BerichtBijwerken; nullopt for other kinds.
std::optional<std::string> BijgewerkteTekst(const Teksten& teksten, int soort, const std::string& t1 = {},
                                            const std::string& t2 = {}, const std::string& t3 = {});

// The caption of title kind 1..5; nullopt for any other kind.
std::optional<std::string> BerichtTitel(const Teksten& teksten, int titel);

// Every kind in the catalogue, rising.
std::vector<int> BerichtSoorten();

// The buttons of the message dialog.
enum class BerichtKnop { Ja, Nee, Annuleer, Ok, Help };

struct KnopPlaats {
    BerichtKnop knop;
    int links;
    int boven;
};

// Sizes of the message dialog for a button set and the height of the
// wrapped label text.
struct BerichtMaten {
    bool knoppenGeldig = false;  // false: a set outside 1..8 keeps width, label width and buttons
    int breedte = 0;             // outer width W of the dialog
    int labelBreedte = 0;        // W - 10
    int hoogte = 0;              // outer height: label + top margin + 100
    std::vector<KnopPlaats> knoppen;  // the visible buttons, left to right; all others hidden
};

inline constexpr int BerichtLabelBoven = 9;
inline constexpr int BerichtKnopBreedte = 75;
inline constexpr int BerichtKnopHoogte = 25;

BerichtMaten BerichtIndeling(int knoppen, int labelHoogte);

}  // namespace tr
