// The command table: what the window builds its menus from must name texts
// that exist, keys that no two commands share, and a routine for every menu item.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "board/BordOpzet.h"
#include "commands/CommandoTabel.h"
#include "commands/CommandoUitvoering.h"
#include "state/Toepassing.h"
#include "text/Taal.h"

namespace tr {
namespace {

using namespace tr::test;
using BordOpzet = BordOpzetMet<NepScherm, Toepassing>;

bool IsVensterTekst(int id)
{
    const auto tabel = HoofdvensterTeksten();
    return std::any_of(tabel.begin(), tabel.end(), [id](const VensterTekst& v) { return v.id == id; });
}

TEST(CommandoTabel, TekstenBestaanEnElkMenuitemVoertIetsUit)
{
    std::set<int> ids;
    for (const CommandoRegel& r : CommandoTabel()) {
        SCOPED_TRACE(r.naam);
        for (int id : {r.tekst, r.hint}) {
            if (id == 0) continue;
            EXPECT_TRUE(IsVensterTekst(id)) << id;
            EXPECT_TRUE(ids.insert(id).second) << id << " serves two commands";
        }
        // A menu item has a caption and a routine; a tool button has a hint.
        if (r.menu != MenuPlek::Geen) {
            EXPECT_NE(r.tekst, 0);
            EXPECT_NE(UitvoeringVan(r.commando).uitvoeren, nullptr);
        }
        if (r.knopPlek > 0) {
            EXPECT_NE(r.hint, 0);
        }
    }
}

TEST(CommandoTabel, GeenToetsVoertTweeCommandosUitEnGeenWerkbalkplekIsDubbel)
{
    std::set<std::tuple<int, bool, bool>> toetsen;
    std::set<int> plekken;
    for (const CommandoRegel& r : CommandoTabel()) {
        for (const Sneltoets& k : r.toetsen) {
            if (k.toets != 0) {
                EXPECT_TRUE(toetsen.insert({k.toets, k.ctrl, k.shift}).second) << r.naam;
            }
        }
        if (r.knopPlek > 0) {
            EXPECT_TRUE(plekken.insert(r.knopPlek).second) << r.naam;
        }
    }
}

// Printing needs a board with cells; the window's print dialog is asked for
// only then.
TEST(CommandoTabel, AfdrukkenVraagtAlleenOmDeDialoogAlsVakkenZichtbaarZijn)
{
    const std::pair<Modus, int> gevallen[] = {
        {Modus::GeenPuzzel, 0}, {Modus::Invoeren, 0}, {Modus::Ontwerpen, 1}, {Modus::Oplossen, 1}};
    for (const auto& [modus, keer] : gevallen) {
        BordOpzet o;
        o.t.weergave.Modus = modus;
        UitvoeringVan(Commando::Afdrukken).uitvoeren(o.t);
        EXPECT_EQ(o.scherm.afgedrukt, keer) << static_cast<int>(modus);
        EXPECT_EQ(o.scherm.afgesloten, 0);
    }
    BordOpzet o;
    UitvoeringVan(Commando::Afsluiten).uitvoeren(o.t);
    EXPECT_EQ(o.scherm.afgesloten, 1);
    EXPECT_EQ(o.scherm.afgedrukt, 0);
}

}  // namespace
}  // namespace tr
