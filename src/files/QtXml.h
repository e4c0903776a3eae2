#pragma once
// The XML parser of the foreign puzzle readers: Qt's stream reader, with no
// entities of the document's own and no external resources.

#include "files/VreemdePuzzel.h"

namespace tr {

// A document as its elements. A document type is passed over (nothing it
// names is fetched); one that declares entities is refused (Entiteiten), as
// is anything that is not well-formed, with its line (Beschadigd).
XmlLezing OntleedXml(std::string_view inhoud);

}  // namespace tr
