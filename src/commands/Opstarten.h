#pragma once
// Start-up, the settings kept between runs, the Escape key and shut-down.

#include <string>

#include "text/Berichten.h"

namespace tr {

struct Toepassing;
class Instellingenopslag;

// What the main window does when it is created: the start-up mode, the
// recent files, the language and folder settings, the language texts.
// `programmaMap` is the program's own folder (the language files live there).
void StartHoofdvenster(Toepassing& t, Instellingenopslag& opslag, const std::string& programmaMap,
                       const std::string& werkMap);

// Opens the puzzle named on the command line; a missing file or a folder
// is said with message 904, and the window starts without a puzzle.
void OpenOpdrachtregel(Toepassing& t, const std::string& pad);

// The Escape key was released somewhere in the application.
void EscapeLosgelaten(Toepassing& t);

// The main window is asked to close. Returns false when it must stay open;
// otherwise the settings have been written back.
bool SluitHoofdvenster(Toepassing& t, Instellingenopslag& opslag);

}  // namespace tr
