#pragma once
// The key under which the progress store keeps a puzzle's board: a hash of
// what makes it this puzzle (its size, the palette colours of its clues, each
// line's numbers in order), never of its name, file or format, so that the
// same puzzle read from any file or place finds its board again.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Puzzel.h"

namespace tr {

// 64-bit FNV-1a over `bytes`, continuing from `hash`.
std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ull);

// The key: 16 lowercase hexadecimal digits, from the clues as the full
// solver reads them.
std::string PuzzelSleutel(const Puzzel& p);

}  // namespace tr
