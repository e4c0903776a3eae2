#pragma once
// The choice of one puzzle of a file that holds several: a modal list with
// a row per puzzle (title, size, colours). Enter or a double click opens the
// selected row, Escape or Cancel chooses nothing.

#include <QDialog>
#include <cstddef>
#include <functional>
#include <optional>

#include "state/Scherm.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tr {

class TLedenForm : public QDialog {
    Q_OBJECT
public:
    TLedenForm(const LedenVraag& vraag, QWidget* ouder = nullptr);

    // Runs the dialog; the row chosen (0-based), or nullopt.
    std::optional<std::size_t> Kies();

    // The Help button and F1, with the dialog's help topic; it stays open.
    std::function<void(int)> bijHelp;

    QTreeWidget* Lijst() const { return lijst_; }
    QPushButton* OpenKnop() const { return openen_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QLabel* uitleg_ = nullptr;
    QTreeWidget* lijst_ = nullptr;
    QPushButton* openen_ = nullptr;
    int helpContext_ = 0;
};

}  // namespace tr
