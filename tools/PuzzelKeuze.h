#pragma once
// What the tools share about the puzzles they are given: FILE#N for member N
// of a bundle, the list of a file's members, and the XML parser where Qt is
// at hand.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Kop.h"
#include "commands/Veilig.h"
#include "commands/VreemdLezen.h"
#include "files/VreemdePuzzel.h"
#include "state/Toepassing.h"
#include "text/Teksten.h"
#if defined(TR_XML_LAAT)
#include "XmlLaden.h"
#elif defined(TR_MET_XML)
#include "files/QtXml.h"
#endif

namespace tr {

struct PuzzelKeuze {
    std::string pad;
    int nummer = 1;
};

// FILE#N (N from 1); a name that exists as it is given is taken whole.
inline PuzzelKeuze SplitsKeuze(const std::string& a)
{
    std::error_code ec;
    const std::size_t h = a.rfind('#');
    if (h == std::string::npos || h == 0 || h + 1 == a.size() || a.size() - h > 6 || std::filesystem::exists(a, ec))
        return {a, 1};
    int n = 0;
    for (std::size_t i = h + 1; i < a.size(); ++i) {
        if (a[i] < '0' || a[i] > '9') return {a, 1};
        n = n * 10 + (a[i] - '0');
    }
    if (n < 1) return {a, 1};
    return {a.substr(0, h), n};
}

// One line per member: FILE#N: title, size, colours, and for a member that
// cannot be opened why not. True when every member can be opened.
inline bool DrukLeden(std::ostream& uit, const std::string& pad, const std::vector<LidInfo>& leden, const Teksten& teksten)
{
    bool alle = true;
    for (std::size_t i = 0; i < leden.size(); ++i) {
        const LidInfo& l = leden[i];
        uit << pad << "#" << i + 1 << ": " << (l.titel.empty() ? "(no title)" : l.titel) << ", " << l.kolommen << "x"
            << l.rijen << ", " << l.kleuren << (l.kleuren == 1 ? " colour" : " colours");
        if (!l.fout.Gelukt()) uit << ", cannot be opened: " << VreemdReden(teksten, l.fout);
        uit << "\n";
        alle = alle && l.fout.Gelukt();
    }
    return alle;
}

inline XmlOntleder XmlLezer()
{
#if defined(TR_XML_LAAT)
    return OntleedXmlLaat;
#elif defined(TR_MET_XML)
    return OntleedXml;
#else
    return nullptr;
#endif
}

// --list of one file: its members, one a line; status 0 when every one can
// be opened, 1 when one cannot, 2 when the file cannot be read or the list
// not written.
inline int LedenTonen(Toepassing& t, const Kop& kop, const std::string& pad)
{
    std::optional<std::vector<LidInfo>> leden;
    if (!VoerUit(t, [&] { leden = LeesLeden(t, pad, XmlLezer()); }) || !leden) return 2;
    const bool alle = DrukLeden(std::cout, pad, *leden, t.teksten);
    return !UitvoerGeschreven(kop) ? 2 : alle ? 0 : 1;
}

}  // namespace tr
