#pragma once
// Qt's print dialog as the main window shows it, with the help it lacks.

#include <functional>

class QPrinter;
class QWidget;

namespace tr {

// Asks for the printer and its settings over `ouder`; false when cancelled.
// A Help button beside Ok and Cancel, and F1, call `bijHelp` while the dialog
// stays open.
bool VraagAfdruk(QPrinter& printer, QWidget* ouder, const std::function<void()>& bijHelp);

}  // namespace tr
