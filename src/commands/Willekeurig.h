#pragma once
// Bestand > Nieuw > Willekeurige puzzel: the generator makes a puzzle with
// exactly one solution, which opens for solving with its picture as example.

#include <cstdint>
#include <optional>
#include <string>

namespace tr {

struct Toepassing;
struct GeneratorOpties;

// Asks about unsaved changes, then for the size, colours, difficulty and
// seed, makes the puzzle under a progress line that Annuleer and Escape stop,
// and opens it for solving as "random-SEED", not yet saved anywhere. A seed
// that is not a number is refused and the dialog shown again; a cancelled
// dialog or run leaves the puzzle that was open as it was.
void WillekeurigClick(Toepassing& t);

// Makes the puzzle of `o` under the progress line and opens it for solving
// as `naam`, not yet saved anywhere, as the random puzzle does; false when
// it was cancelled or could not be read back (the puzzle that was open stays).
bool OpenGegenereerd(Toepassing& t, const GeneratorOpties& o, const std::string& naam);

// A seed typed in the dialog, or any whole number kept as text: digits
// only, at most 2^64 - 1.
std::optional<std::uint64_t> LeesZaad(const std::string& tekst);

}  // namespace tr
