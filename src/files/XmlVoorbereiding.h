#pragma once
// What our own code checks in an XML document before a parser sees it, in
// one pass over its bytes: the parser compares every attribute of an
// element with all those before it, and copies the defaults a document type
// declares into every element, so neither is left to it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/VreemdePuzzel.h"

namespace tr {

// More attributes than any element of a puzzle file has (they have three at
// the most); the parser's work per element grows with the square of this.
inline constexpr int MaxAttributen = 32;

// The end (past its '>') of the document type declaration that starts at
// `begin` ("<!DOCTYPE"), its internal subset with quoted strings, comments
// and declarations included; npos when it does not end.
std::size_t EindeDocumentType(std::string_view s, std::size_t begin);

struct XmlVoorbereiding {
    VreemdCode code = VreemdCode::Gelukt;  // Gelukt, Beschadigd, Entiteiten or TeVeelAttributen
    int regel = 0;
    // The document with its document type blanked out (line breaks kept, so
    // the parser's lines stay the file's): nothing it declares is used.
    // Empty when the document has none and goes to the parser as it is.
    std::optional<std::string> zonderType;
};

// Refuses a document type that declares entities (Entiteiten) and an
// element with more than MaxAttributen attributes (TeVeelAttributen); a
// document that is not well-formed is left for the parser to refuse.
XmlVoorbereiding BereidXmlVoor(std::string_view inhoud);

}  // namespace tr
