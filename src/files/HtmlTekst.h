#pragma once
// Texts on one line of a text file, with HTML character references: how the
// .non format keeps its titles and names, and how our own files keep where
// a puzzle came from.

#include <string>
#include <string_view>

namespace tr {

// A text as read: bytes that are no UTF-8 repaired (U+FFFD), every
// reference (any named one of HTML, &#233;, &#xE9;) resolved; anything
// else stays as written, an '&' that starts no reference too.
std::string LeesHtmlTekst(std::string_view ruw);

// The other way, so that LeesHtmlTekst gives the text back: a quote, a
// control character and an '&' that would start a reference as references,
// and with `alleenAscii` every character past ASCII too; the rest as it is,
// in valid UTF-8.
std::string SchrijfHtmlTekst(std::string_view tekst, bool alleenAscii = false);

}  // namespace tr
