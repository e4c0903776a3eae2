#pragma once
// The cell letters of puzzle files and of printed boards: A, B, C a colour,
// X a dot, W white. One table for both directions, so the reader, the writer
// and everything that prints a board agree.

#include <optional>

#include "model/Puzzel.h"

namespace tr {

// The letter of a colour code. Anything that is not a colour or a dot is
// written as white, so a board always prints and reads back.
constexpr char LetterVanKleur(VakInhoud code)
{
    switch (code) {
    case VakInhoud::A: return 'A';
    case VakInhoud::B: return 'B';
    case VakInhoud::C: return 'C';
    case VakInhoud::Stip: return 'X';
    default: return 'W';
    }
}

// The contents of a letter; none for a letter the format does not know, so
// each section decides for itself what an unknown letter means.
constexpr std::optional<VakInhoud> KleurVanLetter(char letter)
{
    switch (letter) {
    case 'A': return VakInhoud::A;
    case 'B': return VakInhoud::B;
    case 'C': return VakInhoud::C;
    case 'X': return VakInhoud::Stip;
    case 'W': return VakInhoud::Wit;
    default: return std::nullopt;
    }
}

}  // namespace tr
