#pragma once
// The cell letters of puzzle files and of printed boards: A, B, C a colour,
// X a dot, W white. One table for both directions, so the reader, the writer
// and everything that prints a board agree.

#include <cstdint>

#include "model/Puzzel.h"

namespace tr {

// The letter of a colour code. Anything that is not a colour or a dot is
// written as white, so a board always prints and reads back.
constexpr char LetterVanKleur(int code)
{
    switch (code) {
    case KleurCodeA: return 'A';
    case KleurCodeB: return 'B';
    case KleurCodeC: return 'C';
    case KleurCodeStip: return 'X';
    default: return 'W';
    }
}

// The colour code of a letter; 0 for a letter the format does not know, so
// each section decides for itself what an unknown letter means.
constexpr std::uint8_t KleurVanLetter(char letter)
{
    switch (letter) {
    case 'A': return KleurCodeA;
    case 'B': return KleurCodeB;
    case 'C': return KleurCodeC;
    case 'X': return KleurCodeStip;
    case 'W': return KleurCodeWit;
    default: return 0;
    }
}

}  // namespace tr
