#include "board/Modus.h"

#include "board/Weergave.h"
#include "model/Puzzel.h"
#include "text/Teksten.h"

namespace tr {
namespace {

// Command states by request. Columns: requests 1, 2, 3 and 7, 4, 5, 6.
// '+' enabled, '-' disabled, ' ' left as it is (the file reader decides),
// 'V' enabled only when the puzzle carries an example picture.
struct CommandoRegel {
    Commando commando;
    std::array<char, 6> stand;
};

constexpr std::array<CommandoRegel, 19> kCommandoTabel{{
    {Commando::Invoeren, {'-', '-', '+', '+', '+', '+'}},
    {Commando::Ontwerpen, {'+', '+', '+', '-', '-', '+'}},
    {Commando::VanAfbeelding, {'+', '+', '+', '-', '-', '+'}},
    {Commando::Opslaan, {'+', '+', '-', '+', '+', '+'}},
    {Commando::Opslaanals, {'+', '+', '-', '+', '+', '+'}},
    {Commando::Voorbeeldopslaan, {'-', '-', '-', '-', '-', '+'}},
    {Commando::Sluiten, {'+', '+', '-', '+', '+', '+'}},
    {Commando::Afdrukken, {'-', '-', '-', '+', '+', '+'}},
    {Commando::OngedaanMaken, {'-', '-', '-', '-', '-', '-'}},
    {Commando::Opnieuw, {'-', '-', '-', '-', '-', '-'}},
    {Commando::GegevensAanpassen, {'+', '+', '-', '-', '-', '+'}},
    {Commando::OntwerpAanpassen, {'-', '-', '-', '+', '+', 'V'}},
    {Commando::ZoomIn, {'-', '+', '-', '+', '+', '+'}},
    {Commando::ZoomUit, {'-', '+', '-', '+', '+', '+'}},
    {Commando::ToonOplossing, {'-', '-', '-', '-', '-', ' '}},
    {Commando::ToonHuidig, {'-', '-', '-', '+', '+', '+'}},
    {Commando::VakGrootteComboBox, {'+', '+', '-', '+', '+', '+'}},
    {Commando::ZoekFouten, {'-', '-', '-', '-', '-', ' '}},
    {Commando::OplossenZonder, {'-', '-', '-', '+', '+', '+'}},
}};

using enum ModusStap;

// The tool bar is 483 pixels wide in the modes that draw with white and 570
// when solving, where the dot button is added.
constexpr VerzoekRegel kVerzoeken[] = {
    // 1: a new puzzle to type the clues of
    {ModusInvoeren, false, false, false, 483, 0, false, false, true, true, true, false, false,
     {VerseIndeling, WisVakken, WisGetalVakken, MaakGetalVakken, GetalPosities, TekenGetallen}},
    // 2: back to entering the clues
    {ModusInvoeren, false, false, false, 483, 0, false, false, true, false, false, false, false,
     {VerseIndeling, GetalPosities, TekenGetallen}},
    // 3: closing
    {ModusGeenPuzzel, true, false, false, 0, 0, false, false, false, true, true, true, false,
     {GeenBord, WisVakken, WisGetalVakken, WisVoorbeeld, PuzzelGrootte, Schuifbalken}},
    // 4: a new design
    {ModusOntwerpen, false, true, false, 483, PaletWit, false, false, true, true, true, true, false,
     {VerseIndeling, WisVakken, MaakVakken, VakPosities, TekenVakken, WisGetalVakken, MaakGetalVakken, GetalPosities,
      NummerGetalVakken, TekenGetallen}},
    // 5: back to designing
    {ModusOntwerpen, false, false, false, 483, PaletWit, false, false, true, false, false, true, false,
     {StippenWeg, VerseIndeling, VakPosities, TekenVakken, WisGetalVakken, MaakGetalVakken, NummerGetalVakken,
      GetalPosities, TekenGetallen}},
    // 6: solving the puzzle just read
    {ModusOplossen, false, false, false, 570, PaletStip, true, true, false, false, true, true, true,
     {VerseIndeling, VakPosities, TekenVakken, GetalPosities, TekenGetallen}},
    // 7: start-up
    {ModusGeenPuzzel, true, false, true, 0, 0, false, false, false, true, true, true, false,
     {GeenBord, WisVakken, WisGetalVakken, WisVoorbeeld, PuzzelGrootte, Schuifbalken}},
};

}  // namespace

const VerzoekRegel* VerzoekRegelVan(int verzoek)
{
    if (verzoek < VerzoekInvoeren || verzoek > VerzoekStart) return nullptr;
    return &kVerzoeken[verzoek - 1];
}

void ZetCommando(Weergave& w, CommandoScherm& s, Commando c, bool aan)
{
    w.CommandoAan[static_cast<int>(c)] = aan;
    s.ZetCommando(c, aan);
}

void ZetCommandos(Weergave& w, CommandoScherm& s, int verzoek, bool voorbeeldAanwezig)
{
    if (!VerzoekRegelVan(verzoek)) return;
    static constexpr std::array<int, 8> kolomVan{-1, 0, 1, 2, 3, 4, 5, 2};
    const int kolom = kolomVan[static_cast<std::size_t>(verzoek)];
    for (const CommandoRegel& r : kCommandoTabel) {
        switch (r.stand[static_cast<std::size_t>(kolom)]) {
        case '+': ZetCommando(w, s, r.commando, true); break;
        case '-': ZetCommando(w, s, r.commando, false); break;
        case 'V': ZetCommando(w, s, r.commando, voorbeeldAanwezig); break;
        default: break;
        }
    }
}

std::string PuzzelTitel(const Teksten& teksten, const Puzzel& p)
{
    return teksten.ProgrammaTitel + " - " + p.BestandNaam + p.BestandExtensie;
}

void ZetTitel(CommandoScherm& s, const std::string& titel)
{
    s.ZetVensterTitel(titel);
    s.ZetToepassingsTitel(titel);
}

}  // namespace tr
