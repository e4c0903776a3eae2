// Program entry: the options that need no window are answered before the
// toolkit starts, so they work without a display.

#include <cstdio>
#include <string>
#include <vector>

#include "app/Opdrachtregel.h"
#include "app/QtProgramma.h"

int main(int argc, char** argv)
{
    const tr::Opdrachtregel keuze = tr::LeesOpdrachtregel(std::vector<std::string>(argv + 1, argv + argc));
    if (!keuze.venster) {
        std::fputs(keuze.uit.c_str(), stdout);
        std::fputs(keuze.fout.c_str(), stderr);
        return std::fflush(stdout) == 0 ? keuze.status : 2;
    }
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    return tr::DraaiProgramma(qtArgc, qtArgv, keuze.puzzel);
}
