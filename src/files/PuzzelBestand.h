#pragma once
// The puzzle file format: the reader and the four writer pieces.

#include <string>

namespace tr {

struct Toepassing;
struct Puzzel;

// Reads the file into the model and switches to solving; 7 on success, 2 on
// failure (after its message has been shown).
int LeesPuzzel(Toepassing& t, const std::string& pad);

// Writer pieces: append their section to `uit`, every line ending in CR LF.
void SchrijfKop(const Puzzel& p, std::string& uit);
void SchrijfGetallen(const Puzzel& p, int modus, std::string& uit);
void SchrijfPlaatje(const Puzzel& p, std::string& uit);
void SchrijfVoorbeeld(const Puzzel& p, std::string& uit);

}  // namespace tr
