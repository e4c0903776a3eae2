#pragma once
// The XML parser for a tool that does not link Qt: Qt's parser sits in a
// module of its own (tegelraadsel-xml.so), loaded the first time a document
// is parsed, so reading a puzzle in any other format never loads Qt. Across
// the module's edge only plain bytes pass (the tool carries its own C++
// library): the parsed document goes as a flat record, see SchrijfXmlLezing.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "files/VreemdePuzzel.h"

namespace tr {

// Parses as files/QtXml's OntleedXml does, through the module; GeenXml when
// the module cannot be found or loaded.
XmlLezing OntleedXmlLaat(std::string_view inhoud);

// Where the module is looked for, in order: beside the program, in the
// library folder an install puts beside its bin folder, and the library
// folder of the install the program was built for.
std::vector<std::string> XmlModulePaden(const std::string& programmaMap);

// A parse as a flat record and back: the code and line, then each element
// as its name, attributes, text and children, every string as its length
// in four bytes before it. LeesXmlLezing gives Beschadigd for a record that
// does not read back whole.
std::string SchrijfXmlLezing(const XmlLezing& l);
XmlLezing LeesXmlLezing(std::string_view record);

inline constexpr const char* XmlModuleNaam = "tegelraadsel-xml.so";
// The module's entry points, in C: the parse of `n` bytes at `inhoud` as a
// record of `*lengte` bytes the caller gives back to the second.
inline constexpr const char* XmlModuleOntleed = "tegelraadsel_xml_ontleed";
inline constexpr const char* XmlModuleVrij = "tegelraadsel_xml_vrij";
using XmlOntleedIngang = char* (*)(const char* inhoud, std::size_t n, std::size_t* lengte);
using XmlVrijIngang = void (*)(char* record);

}  // namespace tr
