#pragma once
// What the program's command line asks for, decided before any window or
// display is touched, so --help and --version work in a bare terminal.

#include <string>
#include <vector>

namespace tr {

struct Opdrachtregel {
    bool venster = false;   // open the window (with `puzzel`, when not empty)
    std::string puzzel;
    int status = 0;         // the exit status when no window opens
    std::string uit, fout;  // what to print on standard output and standard error
};

// `argumenten` without the program name.
Opdrachtregel LeesOpdrachtregel(const std::vector<std::string>& argumenten);

}  // namespace tr
