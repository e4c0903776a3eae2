#pragma once
// The XML parser of the foreign puzzle readers: Qt's stream reader, with no
// entities of the document's own and no external resources.

#include "files/VreemdePuzzel.h"

namespace tr {

// A document as its elements. A document type is passed over: nothing it
// names is fetched and nothing it declares is used (no attribute defaults);
// one that declares entities is refused (Entiteiten), as is an element with
// more than MaxAttributen attributes (TeVeelAttributen) and anything that is
// not well-formed (Beschadigd), each with its line. The elements hold only
// what the file writes, so their memory grows with the file's size alone.
XmlLezing OntleedXml(std::string_view inhoud);

}  // namespace tr
