#pragma once
// The program: the application, the main window, the puzzle named on the
// command line, and the event loop.

#include <functional>
#include <string>

namespace tr {

class THoofdForm;

// Runs the program and returns its exit code. `naStart`, when given, runs
// once the window is shown and the command line's puzzle is open (a
// measuring program uses it; the program itself passes nothing).
int DraaiProgramma(int argc, char** argv, const std::function<void(THoofdForm&)>& naStart = {});

// The same with the puzzle given apart from the toolkit's arguments (empty:
// none), so that no name is ever taken for one of the toolkit's options.
int DraaiProgramma(int argc, char** argv, const std::string& puzzel,
                   const std::function<void(THoofdForm&)>& naStart = {});

}  // namespace tr
