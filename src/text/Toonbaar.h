#pragma once
// A name from outside (a file path from the settings, say) made safe to
// show: nothing in it can hide or reorder what the user reads.

#include <cstddef>
#include <string>
#include <string_view>

namespace tr {

// `tekst` (UTF-8) with every control character shown as its visible symbol
// (U+2400..U+2421: "␊" for a line feed), every direction override or
// isolate and other invisible format characters as "<U+202E>", and bytes
// that are no UTF-8 as "�". With `maxTekens` > 0 a longer result keeps its
// beginning and its end with "…" between them, `maxTekens` characters in all.
std::string Toonbaar(std::string_view tekst, std::size_t maxTekens = 0);

}  // namespace tr
