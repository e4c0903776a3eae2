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

// The command line split in the toolkit's own options (its style, platform,
// reversed layout, session, display and the like, each with its value, as
// the toolkit reads them: one dash or two) and all the rest, for
// LeesOpdrachtregel. After "--" nothing is the toolkit's.
struct GescheidenOpties {
    std::vector<std::string> toolkit;
    std::vector<std::string> eigen;
};
GescheidenOpties ScheidToolkitOpties(const std::vector<std::string>& argumenten);

}  // namespace tr
