#include "board/Modus.h"

#include "board/Weergave.h"
#include "model/Puzzel.h"
#include "text/Teksten.h"
#include "text/Toonbaar.h"

namespace tr {
namespace {

using enum ModusStap;

// The tool bar is 483 pixels wide in the modes that draw with white and 570
// when solving, where the dot button is added.
constexpr VerzoekRegel kVerzoeken[] = {
    // 1: a new puzzle to type the clues of
    {.modus = Modus::Invoeren, .puzzelBalk = 483, .voorbeeldWeg = true, .geenBestand = true, .ongewijzigd = true,
     .stappen = {VerseIndeling, WisVakken, WisGetalVakken, MaakGetalVakken, GetalPosities}},
    // 2: back to entering the clues
    {.modus = Modus::Invoeren, .puzzelBalk = 483, .voorbeeldWeg = true,
     .stappen = {VerseIndeling, GetalPosities}},
    // 3: closing
    {.modus = Modus::GeenPuzzel, .geenPuzzel = true, .geenBestand = true, .ongewijzigd = true, .huidigVakWeg = true,
     .stappen = {GeenBord, WisVakken, WisGetalVakken, WisVoorbeeld, PuzzelGrootte, Schuifbalken}},
    // 4: a new design
    {.modus = Modus::Ontwerpen, .eenGetalPerLijn = true, .puzzelBalk = 483, .kleurRechts = PaletWit,
     .voorbeeldWeg = true, .geenBestand = true, .ongewijzigd = true, .huidigVakWeg = true,
     .stappen = {VerseIndeling, WisVakken, MaakVakken, VakPosities, WisGetalVakken, MaakGetalVakken,
                 GetalPosities, NummerGetalVakken}},
    // 5: back to designing
    {.modus = Modus::Ontwerpen, .puzzelBalk = 483, .kleurRechts = PaletWit, .voorbeeldWeg = true, .huidigVakWeg = true,
     .stappen = {StippenWeg, VerseIndeling, VakPosities, WisGetalVakken, MaakGetalVakken,
                 NummerGetalVakken, GetalPosities}},
    // 6: solving the puzzle just read
    {.modus = Modus::Oplossen, .puzzelBalk = 570, .kleurRechts = PaletStip, .stipKnop = true, .kleurKnoppen = true,
     .ongewijzigd = true, .huidigVakWeg = true,
     .stappen = {VerseIndeling, VakPosities, GetalPosities}},
    // 7: start-up
    {.modus = Modus::GeenPuzzel, .geenPuzzel = true, .voorbeeldLatenStaan = true, .geenBestand = true,
     .ongewijzigd = true, .huidigVakWeg = true,
     .stappen = {GeenBord, WisVakken, WisGetalVakken, WisVoorbeeld, PuzzelGrootte, Schuifbalken}},
};

}  // namespace

const VerzoekRegel* VerzoekRegelVan(ModusVerzoek verzoek)
{
    const int i = static_cast<int>(verzoek);
    // The enum can hold any 8-bit value through a cast, so 0 and anything past the last row are
    // refused before indexing.
    if (i < 1 || i > static_cast<int>(std::size(kVerzoeken))) return nullptr;
    // Requests count from 1 and rows from 0: Oplossen, 6, takes index 5. The row is static, so the
    // pointer stays valid and the caller never frees it.
    return &kVerzoeken[static_cast<std::size_t>(i - 1)];
}

void ZetCommando(Weergave& w, CommandoScherm& s, Commando c, bool aan)
{
    // The command's value is the index, with no range check here.
    w.CommandoAan[static_cast<int>(c)] = aan;
    s.ZetCommando(c, aan);
}

std::string PuzzelTitel(const Teksten& teksten, const Puzzel& p)
{
    // The name may come from another program's file (its title): nothing in
    // it may reorder or hide what the title bar shows.
    return teksten.ProgrammaTitel + " - " + Toonbaar(p.BestandNaam + p.BestandExtensie);
}

void ZetTitel(CommandoScherm& s, const std::string& titel)
{
    s.ZetVensterTitel(titel);
    s.ZetToepassingsTitel(titel);
}

}  // namespace tr
