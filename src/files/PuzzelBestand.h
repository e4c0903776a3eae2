#pragma once
// The puzzle file format: the reader and the four writer pieces.

#include <cstddef>
#include <string>
#include <string_view>

#include "files/Inlezen.h"
#include "files/Letters.h"
#include "text/Berichten.h"

namespace tr {

struct Puzzel;

// Puzzle files are a few hundred kilobytes at the very most; anything larger
// is refused rather than read into memory.
inline constexpr std::size_t MaxBestandGrootte = 4u * 1024u * 1024u;

// The whole contents of a puzzle file, through the one routine that opens
// files; larger than MaxBestandGrootte is refused.
LeesUitkomst LeesBestand(const std::string& pad, std::string& inhoud);

// The parsing alone: fills the model's dimensions, colours, flags and lists
// from the contents and touches nothing else. 0 on success, else the failure
// code. After a failure `p` holds a partial puzzle: read into a copy and keep
// it only on success.
int LeesPuzzelInhoud(Puzzel& p, std::string_view inhoud);

// Writer pieces: append their section to `uit`, every line ending in CR LF.
void SchrijfKop(const Puzzel& p, std::string& uit);
void SchrijfGetallen(const Puzzel& p, std::string& uit);
void SchrijfPlaatje(const Puzzel& p, std::string& uit);
void SchrijfVoorbeeld(const Puzzel& p, std::string& uit);

// A whole puzzle file. The sections follow the head's two flags, so that the
// file always reads back: the picture when the puzzle is in progress
// (PuzzelLeeg false), the example when there is one. The caller sets those
// flags for what it saves; the clue list is written as it is laid out
// (GetallenCompact).
std::string SchrijfPuzzel(const Puzzel& p);

// The one path splitter: a path in the three parts the current file is kept in: the folder with its
// trailing '/', the name without extension, the extension with its dot
// (empty when the name has no dot). A relative path is made absolute first.
struct PadDelen {
    std::string map;
    std::string naam;
    std::string extensie;
    std::string Volledig() const { return map + naam + extensie; }
};
PadDelen SplitsPad(const std::string& pad);

}  // namespace tr
