#pragma once
// The one UTF-8 routine of the program, strict in both directions: every
// reader repairs what it takes in, every writer writes only what this
// accepts. Overlong forms, surrogates, values past U+10FFFF and cut-off
// sequences are no UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace tr {

inline constexpr char32_t Vervanging = 0xFFFD;

// The code point at `i`, moving `i` past it. A maximal invalid subsequence
// (a byte that starts no sequence, or the valid beginning of one that breaks
// off) is one Vervanging, so that repairing replaces each such run once.
char32_t LeesTeken(std::string_view s, std::size_t& i);

// Whether `s` is well-formed UTF-8.
bool GeldigeUtf8(std::string_view s);

// `s` with every maximal invalid subsequence replaced by U+FFFD.
std::string HerstelUtf8(std::string_view s);

// Appends code point `c` in UTF-8; a surrogate or a value past U+10FFFF
// appends U+FFFD.
void VoegUtf8Toe(std::string& uit, char32_t c);

}  // namespace tr
