#pragma once
// The one message routine: every error, question, notice and the solver's
// progress line is named by its message kind and shown through the screen.

#include <optional>
#include <string>
#include <vector>

#include "text/BerichtScherm.h"
#include "text/Berichten.h"

namespace tr {

struct Teksten;

// How a message kind is shown, as the catalogue holds it.
struct BerichtOpmaak {
    int titel = 0;      // title kind 1..6
    int knoppen = 0;    // button set 1..8
    int help = 100;     // help topic; 100 the page of all messages
    bool modaal = true;
};

// The catalogue's entry for `soort`; nullopt for a kind only the progress
// line shows (910, 940).
std::optional<BerichtOpmaak> BerichtVormVan(BerichtSoort soort);

// Shows message `soort` with its title, buttons, help and modality from the
// catalogue; when modal it returns the answer (also kept in
// teksten.BerichtAntwoord): 1 Annuleer, 3 Ja, 4 Nee, 5 Ok. A cancel answer
// sets `afbreken`, the flag a running solver polls.
Antwoord Bericht(Teksten& teksten, BerichtScherm& scherm, bool& afbreken, BerichtSoort soort, const std::string& t1 = {},
            const std::string& t2 = {}, const std::string& t3 = {});

// The same with another title kind than the catalogue's.
Antwoord BerichtMetTitel(Teksten& teksten, BerichtScherm& scherm, bool& afbreken, int titel, BerichtSoort soort,
                    const std::string& t1 = {}, const std::string& t2 = {}, const std::string& t3 = {});

// Replaces the text of the open (progress) message: kinds 907, 910, 940, 946, 1000.
void BerichtBijwerken(const Teksten& teksten, BerichtScherm& scherm, BerichtSoort soort, const std::string& t1 = {},
                      const std::string& t2 = {}, const std::string& t3 = {});

// A button of the message dialog was pressed: keeps the answer and, for
// Annuleer, asks a running solver to stop. The window calls this for the
// buttons of a non-modal message, whose answer Bericht cannot wait for.
void BerichtBeantwoord(Teksten& teksten, bool& afbreken, Antwoord antwoord);

// The text of message `soort` built from the loaded texts; nullopt for a
// kind the catalogue does not know (the dialog then keeps its text).
std::optional<std::string> BerichtTekst(const Teksten& teksten, BerichtSoort soort, const std::string& t1 = {},
                                        const std::string& t2 = {}, const std::string& t3 = {});

// The progress text of BerichtBijwerken; nullopt for other kinds.
std::optional<std::string> BijgewerkteTekst(const Teksten& teksten, BerichtSoort soort, const std::string& t1 = {},
                                            const std::string& t2 = {}, const std::string& t3 = {});

// The caption of title kind 1..6; nullopt for any other kind.
std::optional<std::string> BerichtTitel(const Teksten& teksten, int titel);

// Every kind in the catalogue, rising.
std::vector<BerichtSoort> BerichtSoorten();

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
