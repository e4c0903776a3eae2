// The module tegelraadsel-xml.so: Qt's XML parser behind two C entry points,
// for the tools that load Qt only when they meet an XML document.

#include <cstdlib>
#include <cstring>
#include <new>

#include "XmlLaden.h"
#include "files/QtXml.h"

extern "C" {

// The parse as a record (see SchrijfXmlLezing) in memory from malloc; null
// when there is no memory for it.
__attribute__((visibility("default"))) char* tegelraadsel_xml_ontleed(const char* inhoud, std::size_t n,
                                                                      std::size_t* lengte)
{
    try {
        const std::string record = tr::SchrijfXmlLezing(tr::OntleedXml(std::string_view(inhoud, n)));
        char* uit = static_cast<char*>(std::malloc(record.size() ? record.size() : 1));
        if (!uit) return nullptr;
        std::memcpy(uit, record.data(), record.size());
        *lengte = record.size();
        return uit;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

__attribute__((visibility("default"))) void tegelraadsel_xml_vrij(char* record) { std::free(record); }
}
