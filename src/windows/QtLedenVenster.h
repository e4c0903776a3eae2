#pragma once
// The choice of one puzzle of a file that holds several: a modal list with
// a row per puzzle (title, size, colours). Enter or a double click opens the
// selected row, Escape or Cancel chooses nothing.

#include <cstddef>
#include <optional>

#include "state/Scherm.h"
#include "windows/QtHulpDialoog.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tr {

class TLedenForm : public THulpDialoog {
    Q_OBJECT
public:
    TLedenForm(const LedenVraag& vraag, QWidget* ouder = nullptr);

    // Runs the dialog; the row chosen (0-based), or nullopt.
    std::optional<std::size_t> Kies();

    QTreeWidget* Lijst() const { return lijst_; }
    QPushButton* OpenKnop() const { return openen_; }

private:
    QLabel* uitleg_ = nullptr;
    QTreeWidget* lijst_ = nullptr;
    QPushButton* openen_ = nullptr;
};

}  // namespace tr
