#include "commands/Recent.h"

#include <algorithm>

#include "files/PuzzelBestand.h"
#include "state/Instellingenopslag.h"
#include "state/Toepassing.h"
#include "text/Toonbaar.h"

namespace tr {
namespace {

// Characters of a recent file's name in the menu.
constexpr std::size_t MaxRecentTekens = 60;

void ToonItem(Toepassing& t, int n)
{
    const RecentBestand& r = t.instellingen.RecenteBestanden[static_cast<std::size_t>(n)];
    // A name from the settings may hold anything: what could hide or reorder
    // text is shown as a symbol, and a long name is shortened in the menu.
    // The hint keeps the whole path.
    t.scherm.ZetRecentItem(n, true, Toonbaar(r.Naam, MaxRecentTekens), Toonbaar(r.Pad + r.Naam));
}

RecentBestand Splits(const std::string& pad)
{
    const PadDelen d = SplitsPad(pad);
    return {d.map, d.naam + d.extensie};
}

// The separator above the items shows whenever the list has an entry.
void ToonScheiding(Toepassing& t) { t.scherm.ZetRecentScheiding(!t.instellingen.RecenteBestanden[1].Naam.empty()); }

// The paths the store holds under "mru", in their order. The list keeps
// absolute paths; anything else was not written by the program and would
// depend on the folder it happens to start in. A value without a file name
// would show as a free entry.
std::vector<std::string> LeesLijst(Instellingenopslag& opslag)
{
    std::vector<std::string> lijst;
    for (int i = 1; i <= AantalRecent; ++i) {
        auto waarde = opslag.Lees("mru", std::to_string(i));
        if (!waarde || waarde->empty() || waarde->front() != '/') continue;
        if (Splits(*waarde).Naam.empty()) continue;
        lijst.push_back(std::move(*waarde));
    }
    return lijst;
}

// How many entries at the end of `lijst` stand as they stood in `gelezen`,
// in the same order: those the run has not opened again since it read them.
// What stands before them it opened (or added) itself.
std::size_t OngeroerdeStaart(const std::vector<std::string>& lijst, const std::vector<std::string>& gelezen)
{
    std::size_t n = 0;
    std::size_t j = gelezen.size();
    for (std::size_t i = lijst.size(); i > 0; --i) {
        while (j > 0 && gelezen[j - 1] != lijst[i - 1]) --j;
        if (j == 0) break;
        --j;
        ++n;
    }
    return n;
}

// The list in memory and the menu made `paden`.
void ZetLijst(Toepassing& t, const std::vector<std::string>& paden)
{
    auto& lijst = t.instellingen.RecenteBestanden;
    for (int n = 1; n <= AantalRecent; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (i <= paden.size()) {
            lijst[i] = Splits(paden[i - 1]);
            ToonItem(t, n);
        } else {
            lijst[i] = {};
            t.scherm.ZetRecentItem(n, false, "", "");
        }
    }
    ToonScheiding(t);
}

}  // namespace

std::string RecentPad(const Toepassing& t, int n)
{
    if (n < 1 || n > AantalRecent) return {};
    const RecentBestand& r = t.instellingen.RecenteBestanden[static_cast<std::size_t>(n)];
    return r.Naam.empty() ? std::string() : r.Pad + r.Naam;
}

void LaadRecent(Toepassing& t, Instellingenopslag& opslag)
{
    auto& lijst = t.instellingen.RecenteBestanden;
    for (auto& r : lijst) r = {};
    t.instellingen.RecentGelezen = LeesLijst(opslag);
    int geladen = 0;
    for (const std::string& pad : *t.instellingen.RecentGelezen) {
        ++geladen;
        lijst[static_cast<std::size_t>(geladen)] = Splits(pad);
        ToonItem(t, geladen);
    }
    ToonScheiding(t);
}

void BijwerkenRecent(Toepassing& t, const std::string& pad, int hoe)
{
    auto& lijst = t.instellingen.RecenteBestanden;
    int gevonden = 0;
    for (int i = 1; i <= AantalRecent && gevonden == 0; ++i)
        if (!lijst[static_cast<std::size_t>(i)].Naam.empty() && RecentPad(t, i) == pad) gevonden = i;

    if (hoe == RecentToevoegen) {
        const int tot = gevonden == 0 ? AantalRecent : gevonden;
        for (int n = tot; n > 1; --n) lijst[static_cast<std::size_t>(n)] = lijst[static_cast<std::size_t>(n - 1)];
        lijst[1] = Splits(pad);
    } else if (hoe == RecentVerwijderen && gevonden != 0) {
        for (int n = gevonden; n < AantalRecent; ++n) {
            lijst[static_cast<std::size_t>(n)] = lijst[static_cast<std::size_t>(n + 1)];
            if (lijst[static_cast<std::size_t>(n)].Naam.empty()) t.scherm.ZetRecentItem(n, false, "", "");
        }
        lijst[AantalRecent] = {};
        t.scherm.ZetRecentItem(AantalRecent, false, "", "");
    }
    for (int n = 1; n <= AantalRecent; ++n)
        if (!lijst[static_cast<std::size_t>(n)].Naam.empty()) ToonItem(t, n);
    ToonScheiding(t);
}

std::vector<std::string> VoegRecentSamen(const std::vector<std::string>& eigen, const std::vector<std::string>& anders,
                                         const std::vector<std::string>& gelezen)
{
    const std::size_t eigenNieuw = eigen.size() - OngeroerdeStaart(eigen, gelezen);
    const std::size_t andersNieuw = anders.size() - OngeroerdeStaart(anders, gelezen);
    const auto bevat = [](const std::vector<std::string>& l, const std::string& pad) {
        return std::find(l.begin(), l.end(), pad) != l.end();
    };
    std::vector<std::string> samen(eigen.begin(), eigen.begin() + static_cast<std::ptrdiff_t>(eigenNieuw));
    // What the other opened since comes before this run's older entries,
    // also when this run has it further down.
    std::vector<std::string> vanAnders;
    for (std::size_t i = 0; i < andersNieuw; ++i)
        if (!bevat(samen, anders[i])) {
            samen.push_back(anders[i]);
            vanAnders.push_back(anders[i]);
        }
    for (std::size_t i = eigenNieuw; i < eigen.size(); ++i)
        if (!bevat(vanAnders, eigen[i])) samen.push_back(eigen[i]);
    if (samen.size() > static_cast<std::size_t>(AantalRecent)) samen.resize(AantalRecent);
    return samen;
}

void BewaarRecent(Toepassing& t, Instellingenopslag& opslag)
{
    // Another run of the program may have written its list since this one
    // read it: what it opened meanwhile joins this run's list. A list never
    // read from the store is written as it is.
    std::vector<std::string> samen;
    for (int n = 1; n <= AantalRecent && !t.instellingen.RecenteBestanden[static_cast<std::size_t>(n)].Naam.empty(); ++n)
        samen.push_back(RecentPad(t, n));
    if (t.instellingen.RecentGelezen) {
        opslag.LeesOpnieuw();
        const std::vector<std::string> eigen = samen;
        samen = VoegRecentSamen(eigen, LeesLijst(opslag), *t.instellingen.RecentGelezen);
        if (samen != eigen) ZetLijst(t, samen);
    }

    int i = 1;
    for (; i <= AantalRecent && !t.instellingen.RecenteBestanden[static_cast<std::size_t>(i)].Naam.empty(); ++i)
        opslag.Schrijf("mru", std::to_string(i), RecentPad(t, i));
    // Every value after the list goes, also beyond a gap in the old numbering:
    // a stale entry would come back as a second copy at the next start.
    for (; i <= AantalRecent; ++i)
        if (opslag.Bestaat("mru", std::to_string(i))) opslag.Verwijder("mru", std::to_string(i));
    t.instellingen.RecentGelezen = samen;
}

}  // namespace tr
