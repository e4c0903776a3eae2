// Build-time tool: turns a readable text table into a language library.
//   taalbouwer <table.txt> <library>
// Fails on a malformed table and on texts longer than the program reads,
// so that a slip in the tables stops the build instead of reaching users.
#include <fstream>
#include <iostream>

#include "text/Taal.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: taalbouwer <table.txt> <library>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::string fout;
    const auto teksten = tr::LeesTekstTabel(in, fout);
    if (!teksten) {
        std::cerr << argv[1] << ": " << fout << "\n";
        return 1;
    }
    for (const auto& [id, tekst] : *teksten) {
        if (tr::KnipTekst(tekst) != tekst) {
            std::cerr << argv[1] << ": text " << id << " is longer than " << tr::MaxTekstLengte << " characters\n";
            return 1;
        }
    }
    if (!tr::SchrijfTaalBibliotheek(argv[2], *teksten)) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
