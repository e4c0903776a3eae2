#pragma once
// A modal dialog with a help topic: its Help button and F1 ask for the topic
// while the dialog stays open; Enter presses its first button, Escape and
// Cancel close it without a choice.

#include <QDialog>
#include <functional>
#include <string>

class QDialogButtonBox;
class QPushButton;

namespace tr {

class THulpDialoog : public QDialog {
    Q_OBJECT
public:
    THulpDialoog(int helpContext, QWidget* ouder);

    // Shows a help topic, given the dialog's.
    std::function<void(int)> bijHelp;

protected:
    // The row of buttons: `doen` (the default, accepting the dialog, named
    // `doenNaam`), Cancel and Help.
    QDialogButtonBox* MaakKnoppen(const std::string& doen, const char* doenNaam, const std::string& annuleer,
                                  const std::string& help, QPushButton*& doenKnop);
    void keyPressEvent(QKeyEvent* e) override;

private:
    int helpContext_ = 0;
};

}  // namespace tr
