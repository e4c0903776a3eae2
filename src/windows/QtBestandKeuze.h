#pragma once
// The file dialogs of the main window: open, save, and save with the file
// type chosen deciding the format.

#include <functional>
#include <optional>

#include "state/Scherm.h"

class QWidget;

namespace tr {

// Runs the dialog `d` over `ouder` for opening (`openen`) or saving; the name
// chosen and its file type, or nullopt when cancelled. F1 in the dialog calls
// `bijHelp`.
std::optional<GekozenBestand> KiesBestand(QWidget* ouder, const BestandDialoog& d, bool openen,
                                          const std::function<void()>& bijHelp);

}  // namespace tr
