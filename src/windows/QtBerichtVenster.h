#pragma once
// The message dialog: one window, built once and reused for every message,
// modal for questions and errors, non-modal for the solver's progress line.

#include <QDialog>
#include <functional>
#include <string>

#include "text/BerichtScherm.h"
#include "text/Bericht.h"

class QLabel;
class QPushButton;

namespace tr {

struct Teksten;

class TBerichtForm : public QDialog {
public:
    // Caption and button texts come from the loaded texts 2000..2005, the
    // Dutch defaults where the library lacks them.
    explicit TBerichtForm(const Teksten& teksten, QWidget* ouder = nullptr);

    // Shows a message (closing one that is still open first). Modal: returns
    // the answer of the pressed button. Non-modal: returns AntwoordGeen at
    // once; a button press later ends the showing and reports through the
    // callbacks.
    tr::Antwoord Toon(const BerichtVerzoek& verzoek);

    // Replaces the text of the open message and nothing else.
    void WerkBij(const std::string& tekst);

    // Closes a non-modal message.
    void Sluit();

    // Puts the caption and the button texts of `teksten` in place (the Dutch
    // defaults where the library lacks an id); for texts loaded after the
    // dialog was made.
    void LaadTeksten(const Teksten& teksten);

    // Called for every press of Annuleer, modal or not, after the dialog has
    // closed: the owner records the answer and stops a running solver
    // (BerichtBeantwoord). The progress line is non-modal, so this is how
    // its Annuleer reaches the program.
    std::function<void()> bijAnnuleren;
    // Help button and F1, with the message's help topic; the dialog stays open.
    std::function<void(int)> bijHelp;

    // For the owner and the tests.
    QPushButton* Knop(BerichtKnop k) const;
    QLabel* Label() const { return label_; }
    int HelpContext() const { return help_; }
    tr::Antwoord GegevenAntwoord() const { return antwoord_; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void Druk(tr::Antwoord antwoord);
    void PasIndelingToe(int knoppen);

    QLabel* label_ = nullptr;
    QPushButton* ja_ = nullptr;
    QPushButton* nee_ = nullptr;
    QPushButton* annuleer_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* helpKnop_ = nullptr;
    int help_ = 100;
    tr::Antwoord antwoord_ = tr::Antwoord::Geen;
};

}  // namespace tr
