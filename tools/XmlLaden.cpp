/*
 * Parses XML through a module loaded at run time and carries the result across its edge as flat
 * bytes. OntleedXmlLaat loads the module once, has it parse, rebuilds the tree with LeesXmlLezing
 * and hands the bytes back to the module. The Zet functions, used by SchrijfXmlLezing, and Record
 * are the two halves of one format, so their order of fields must change together.
 */
#include "XmlLaden.h"

#include <dlfcn.h>

#include <cstdint>
#include <filesystem>
#include <new>

namespace tr {
namespace {

// Lowest byte first, whatever the machine's own order: 300 (0x12C) becomes 2C 01 00 00.
void ZetGetal(std::string& uit, std::uint32_t g)
{
    for (int i = 0; i < 4; ++i) uit += static_cast<char>((g >> (8 * i)) & 0xFF);
}
// The length replaces a terminator, so zero bytes in the text survive; "ab" takes six bytes.
void ZetTekst(std::string& uit, const std::string& s)
{
    ZetGetal(uit, static_cast<std::uint32_t>(s.size()));
    uit += s;
}
void ZetElement(std::string& uit, const XmlElement& e)
{
    ZetTekst(uit, e.naam);
    ZetGetal(uit, static_cast<std::uint32_t>(e.attributen.size()));
    for (const auto& [sleutel, waarde] : e.attributen) {
        ZetTekst(uit, sleutel);
        ZetTekst(uit, waarde);
    }
    ZetTekst(uit, e.tekst);
    ZetGetal(uit, static_cast<std::uint32_t>(e.kinderen.size()));
    for (const XmlElement& k : e.kinderen) ZetElement(uit, k);
}

// A reading position over bytes it does not own. The first failed read clears goed and empties
// rest, so later reads give zero or empty text and one check at the end is enough.
struct Record {
    std::string_view rest;
    bool goed = true;
    std::uint32_t Getal()
    {
        if (rest.size() < 4) {
            goed = false;
            rest = {};
            return 0;
        }
        std::uint32_t g = 0;
        // Without the step through unsigned char, a byte such as 0xC8 could be sign-extended and
        // set the higher bits too.
        for (int i = 0; i < 4; ++i) g |= static_cast<std::uint32_t>(static_cast<unsigned char>(rest[i])) << (8 * i);
        rest.remove_prefix(4);
        return g;
    }
    std::string Tekst()
    {
        const std::uint32_t n = Getal();
        // Checked first because substr would quietly shorten the text, while remove_prefix past
        // the end is undefined.
        if (n > rest.size()) {
            goed = false;
            rest = {};
            return {};
        }
        std::string s(rest.substr(0, n));
        rest.remove_prefix(n);
        return s;
    }
    void Element(XmlElement& e)
    {
        e.naam = Tekst();
        // Every attribute and child takes at least four bytes of the record,
        // so a damaged count stops at the record's end.
        for (std::uint32_t n = Getal(); goed && n > 0; --n) {
            // The key is read in its own statement because the order in which function arguments
            // are evaluated is not fixed.
            std::string sleutel = Tekst();
            e.attributen.emplace_back(std::move(sleutel), Tekst());
        }
        e.tekst = Tekst();
        for (std::uint32_t n = Getal(); goed && n > 0; --n) Element(e.kinderen.emplace_back());
    }
};

// Either both pointers are set or both are null, so testing ontleed is enough.
struct Module {
    XmlOntleedIngang ontleed = nullptr;
    XmlVrijIngang vrij = nullptr;
};

std::string EigenMap()
{
    std::error_code fout;
    const auto pad = std::filesystem::read_symlink("/proc/self/exe", fout);
    return fout ? std::string() : pad.parent_path().string();
}

Module LaadModule()
{
    for (const std::string& pad : XmlModulePaden(EigenMap())) {
        // Kept loaded until the process ends.
        void* module = ::dlopen(pad.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) continue;
        Module m;
        m.ontleed = reinterpret_cast<XmlOntleedIngang>(::dlsym(module, XmlModuleOntleed));
        m.vrij = reinterpret_cast<XmlVrijIngang>(::dlsym(module, XmlModuleVrij));
        // A library that loads but lacks an entry point is closed, and the next path is tried.
        if (m.ontleed && m.vrij) return m;
        ::dlclose(module);
    }
    return {};
}

}  // namespace

std::string SchrijfXmlLezing(const XmlLezing& l)
{
    std::string uit;
    ZetGetal(uit, static_cast<std::uint32_t>(l.code));
    ZetGetal(uit, static_cast<std::uint32_t>(l.regel));
    ZetElement(uit, l.wortel);
    return uit;
}

XmlLezing LeesXmlLezing(std::string_view record)
{
    Record r{record};
    XmlLezing l;
    const std::uint32_t code = r.Getal();
    l.regel = static_cast<int>(r.Getal());
    r.Element(l.wortel);
    // Leftover bytes count as damage too. A code added after TeVeelAttributen needs this bound
    // moved.
    if (!r.goed || !r.rest.empty() || code > static_cast<std::uint32_t>(VreemdCode::TeVeelAttributen)) {
        XmlLezing fout;
        fout.code = VreemdCode::Beschadigd;
        return fout;
    }
    l.code = static_cast<VreemdCode>(code);
    return l;
}

std::vector<std::string> XmlModulePaden(const std::string& programmaMap)
{
    namespace fs = std::filesystem;
    std::vector<std::string> paden;
    auto voegToe = [&](const fs::path& map) {
        const std::string pad = (map / XmlModuleNaam).lexically_normal().string();
        // Paths are compared as normalized text, without looking at the disk, so two spellings
        // through a link both stay.
        for (const std::string& p : paden)
            if (p == pad) return;
        paden.push_back(pad);
    };
    if (!programmaMap.empty()) {
        voegToe(programmaMap);
        voegToe(fs::path(programmaMap) / ".." / TR_XML_LIBMAP / "tegelraadsel");
    }
    voegToe(fs::path(TR_XML_VASTE_MAP));
    return paden;
}

XmlLezing OntleedXmlLaat(std::string_view inhoud)
{
    // Initialized on the first call only, so a failed search is remembered and not repeated.
    static const Module module = LaadModule();
    if (!module.ontleed) {
        XmlLezing l;
        l.code = VreemdCode::GeenXml;
        return l;
    }
    std::size_t lengte = 0;
    char* record = module.ontleed(inhoud.data(), inhoud.size(), &lengte);
    if (!record) throw std::bad_alloc();
    XmlLezing l = LeesXmlLezing(std::string_view(record, lengte));
    // The module allocated the record, so the module frees it, after LeesXmlLezing has copied its
    // strings out.
    module.vrij(record);
    return l;
}

}  // namespace tr
