#pragma once
// Where the help window belongs. A modal dialog blocks every window but its
// own: help asked for from a dialog belongs to that dialog while it is open,
// so that it can be read, scrolled and followed, and comes back to the main
// window when the dialog closes (a dialog made for one use would take it
// along).

#include <QPointer>

#include "windows/QtHelpVenster.h"

class QWidget;

namespace tr {

// Makes the help window in `venster` if there is none yet, and gives it to
// the open modal dialog, else to `hoofdvenster`, keeping its place on the
// screen. `venster` must live as long as `hoofdvenster`.
THelpForm& PlaatsHelpVenster(QPointer<THelpForm>& venster, QWidget* hoofdvenster);

}  // namespace tr
