#pragma once
// The program: the application, the main window, the puzzle named on the
// command line, and the event loop.

#include <functional>
#include <string>

namespace tr {

class THoofdForm;

// The desktop entry the program's windows belong to (its file name without
// ".desktop"): Wayland and X take the menu entry's icon and name from it.
inline constexpr const char* BureaubladNaam = "nl.tegelraadsel.Tegelraadsel";

// The whole program from its command line (without reading it twice): the
// options that need no window answered on the terminal, the toolkit's own
// options handed to the toolkit, the rest read by LeesOpdrachtregel.
int DraaiOpdrachtregel(int argc, char** argv, const std::function<void(THoofdForm&)>& naStart = {});

// Runs the program and returns its exit code. `naStart`, when given, runs
// once the window is shown and the command line's puzzle is open (a
// measuring program uses it; the program itself passes nothing).
int DraaiProgramma(int argc, char** argv, const std::function<void(THoofdForm&)>& naStart = {});

// The same with the puzzle given apart from the toolkit's arguments (empty:
// none), so that no name is ever taken for one of the toolkit's options.
int DraaiProgramma(int argc, char** argv, const std::string& puzzel,
                   const std::function<void(THoofdForm&)>& naStart = {});

}  // namespace tr
