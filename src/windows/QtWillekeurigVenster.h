#pragma once
// The dialog of a random puzzle: columns, rows, colours, difficulty and the
// seed, which can be typed or drawn anew. Enter makes the puzzle, Escape or
// Cancel makes nothing, F1 and Help show its help page.

#include <optional>

#include "state/WillekeurigScherm.h"
#include "windows/QtHulpDialoog.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tr {

class TWillekeurigForm : public THulpDialoog {
    Q_OBJECT
public:
    TWillekeurigForm(const WillekeurigVraag& vraag, QWidget* ouder = nullptr);

    // Runs the dialog; the controls as they stood, or nullopt when cancelled.
    std::optional<WillekeurigKeuze> Vraag();

    QSpinBox* Kolommen() const { return kolommen_; }
    QSpinBox* Rijen() const { return rijen_; }
    QSpinBox* Kleuren() const { return kleuren_; }
    QComboBox* Moeilijkheid() const { return moeilijkheid_; }
    QLineEdit* Zaad() const { return zaad_; }
    QPushButton* AnderZaadKnop() const { return anderZaad_; }
    QPushButton* MaakKnop() const { return maken_; }

private:
    QSpinBox* kolommen_ = nullptr;
    QSpinBox* rijen_ = nullptr;
    QSpinBox* kleuren_ = nullptr;
    QComboBox* moeilijkheid_ = nullptr;
    QLineEdit* zaad_ = nullptr;
    QPushButton* anderZaad_ = nullptr;
    QPushButton* maken_ = nullptr;
};

}  // namespace tr
