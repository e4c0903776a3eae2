#include "commands/Recent.h"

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
    int geladen = 0;
    for (int i = 1; i <= AantalRecent; ++i) {
        auto waarde = opslag.Lees("mru", std::to_string(i));
        if (!waarde) continue;
        // The list keeps absolute paths; anything else was not written by the
        // program and would depend on the folder it happens to start in.
        if (waarde->empty() || waarde->front() != '/') continue;
        RecentBestand r = Splits(*waarde);
        if (r.Naam.empty()) continue;  // a value without a file name would show as a free entry
        ++geladen;
        lijst[static_cast<std::size_t>(geladen)] = r;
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

void BewaarRecent(const Toepassing& t, Instellingenopslag& opslag)
{
    int i = 1;
    for (; i <= AantalRecent && !t.instellingen.RecenteBestanden[static_cast<std::size_t>(i)].Naam.empty(); ++i)
        opslag.Schrijf("mru", std::to_string(i), RecentPad(t, i));
    // Every value after the list goes, also beyond a gap in the old numbering:
    // a stale entry would come back as a second copy at the next start.
    for (; i <= AantalRecent; ++i)
        if (opslag.Bestaat("mru", std::to_string(i))) opslag.Verwijder("mru", std::to_string(i));
}

}  // namespace tr
