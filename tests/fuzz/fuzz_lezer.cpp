// Any bytes as a puzzle file: the reader must never crash, and whatever it
// accepts must be written back as a whole puzzle and read again as
// the very same puzzle, byte for byte when written a second time.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "commands/PuzzelLezen.h"
#include "state/Toepassing.h"
#include "files/PuzzelBestand.h"
#include "model/Palet.h"
#include "support/NepScherm.h"

namespace {

using namespace tr;

// Aborting is what makes the fuzzer record the input as a crash and keep it.
[[noreturn]] void Fout(const char* wat)
{
    std::fprintf(stderr, "fuzz_lezer: %s\n", wat);
    std::abort();
}

void Eis(bool goed, const char* wat)
{
    if (!goed) Fout(wat);
}

// What a puzzle read from a file always satisfies.
void Controleer(const Puzzel& p)
{
    // Checked first, because the loops below use these sizes to index the line tables.
    Eis(p.Rijen >= 1 && p.Rijen <= 80 && p.Kolommen >= 1 && p.Kolommen <= 80, "size out of range");
    const std::size_t vakken = static_cast<std::size_t>(p.Rijen) * p.Kolommen;
    Eis(p.Vakken.size() == vakken, "cell count");
    Eis(p.Voorbeeld.size() == (p.VoorbeeldAanwezig ? vakken : 0), "example size");
    Eis(IsPuzzelKleur(p.KleurA), "colour A");
    Eis(p.KleurB == PaletGeen || (IsPuzzelKleur(p.KleurB) && p.KleurB != p.KleurA), "colour B");
    // C may be present while B is absent, so each is tested on its own; the colours that are
    // present must all differ.
    Eis(p.KleurC == PaletGeen || (IsPuzzelKleur(p.KleurC) && p.KleurC != p.KleurA && p.KleurC != p.KleurB),
        "colour C");
    std::size_t som = 0;
    int maxRij = 0, maxKolom = 0;
    for (int r = 1; r <= p.Rijen; ++r) {
        som += p.RijInfo[static_cast<std::size_t>(r)].Aantal;
        maxRij = std::max<int>(maxRij, p.RijInfo[static_cast<std::size_t>(r)].Aantal);
    }
    // The row clues come first in the list, so this sum is the index of the first column clue.
    // Rows with 2, 1 and 2 clues put it at 5.
    const std::size_t rijBoxen = som;
    for (int c = 1; c <= p.Kolommen; ++c) {
        som += p.KolomInfo[static_cast<std::size_t>(c)].Aantal;
        maxKolom = std::max<int>(maxKolom, p.KolomInfo[static_cast<std::size_t>(c)].Aantal);
    }
    Eis(som == p.GetalVakken.size(), "line counts and clue list disagree");
    // The stored maxima must be exact, not merely large enough.
    Eis(maxRij == p.MaxRij && maxKolom == p.MaxKolom, "MaxRij/MaxKolom");
    for (std::size_t i = 0; i < p.GetalVakken.size(); ++i) {
        const TGetalVak& b = p.GetalVakken[i];
        Eis(b.Nummer == i + 1, "Nummer");
        Eis(b.Kleur >= VakInhoud::A && b.Kleur <= VakInhoud::C, "clue colour code");
        // The second half matters: a clue in a colour the puzzle lacks could match the conversion
        // and still have no colour.
        Eis(b.PuzzelKleur == KleurNaarPuzzelKleur(p, b.Kleur) && b.PuzzelKleur != PaletGeen, "clue colour");
        // Two digits are enough for the longest possible run, 80.
        Eis(!b.Tekst.empty() && b.Tekst.size() <= 2, "clue text");
        for (char c : b.Tekst) Eis(c >= '0' && c <= '9', "clue digits");
        // The last position a clue can reach is the length of its line: the number of columns for
        // a row clue, the number of rows for a column clue.
        Eis(b.LaatstePositie == (i < rijBoxen ? p.Kolommen : p.Rijen), "LaatstePositie");
        Eis(!b.Gevinkt || !p.PuzzelLeeg, "tick in an empty puzzle");
    }
    for (const TVak& v : p.Vakken) {
        Eis(v.Kleur >= VakInhoud::A && v.Kleur <= VakInhoud::Wit, "cell colour code");
        Eis(v.PuzzelKleur == KleurNaarPuzzelKleur(p, v.Kleur) && v.PuzzelKleur != PaletGeen, "cell colour");
        Eis(!p.PuzzelLeeg || v.Kleur == VakInhoud::Wit, "progress in an empty puzzle");
    }
    for (const TVoorbeeldVak& v : p.Voorbeeld) {
        // Unlike the cells being solved, the example is a finished picture, so a dot has no place
        // in it.
        Eis(v.Kleur != VakInhoud::Stip && v.Kleur >= VakInhoud::A && v.Kleur <= VakInhoud::Wit, "example colour code");
        Eis(v.PuzzelKleur == KleurNaarPuzzelKleur(p, v.Kleur) && v.PuzzelKleur != PaletGeen, "example colour");
    }
}

// Compares field by field. The sizes go first, because the loops below index both puzzles with the
// sizes of the first.
bool Zelfde(const Puzzel& a, const Puzzel& b)
{
    if (a.Rijen != b.Rijen || a.Kolommen != b.Kolommen || a.KleurA != b.KleurA || a.KleurB != b.KleurB ||
        a.KleurC != b.KleurC || a.AantalKleuren != b.AantalKleuren || a.PuzzelLeeg != b.PuzzelLeeg ||
        a.VoorbeeldAanwezig != b.VoorbeeldAanwezig || a.MaxRij != b.MaxRij || a.MaxKolom != b.MaxKolom ||
        a.GetalVakken.size() != b.GetalVakken.size() || a.Vakken.size() != b.Vakken.size() ||
        a.Voorbeeld.size() != b.Voorbeeld.size())
        return false;
    for (std::size_t i = 0; i < a.GetalVakken.size(); ++i) {
        const TGetalVak& x = a.GetalVakken[i];
        const TGetalVak& y = b.GetalVakken[i];
        if (x.Tekst != y.Tekst || x.Kleur != y.Kleur || x.PuzzelKleur != y.PuzzelKleur || x.Gevinkt != y.Gevinkt)
            return false;
    }
    // Goes through all MaxLijnen entries, not just the lines in use, so totals left behind beyond
    // the puzzle's edge count as a difference too.
    for (std::size_t r = 1; r <= MaxLijnen; ++r) {
        const TRKInfo &x = a.RijInfo[r], &y = b.RijInfo[r], &u = a.KolomInfo[r], &v = b.KolomInfo[r];
        if (x.Aantal != y.Aantal || x.SomA != y.SomA || x.SomB != y.SomB || x.SomC != y.SomC) return false;
        if (u.Aantal != v.Aantal || u.SomA != v.SomA || u.SomB != v.SomB || u.SomC != v.SomC) return false;
    }
    for (std::size_t k = 0; k < a.Vakken.size(); ++k)
        if (a.Vakken[k].Kleur != b.Vakken[k].Kleur || a.Vakken[k].PuzzelKleur != b.Vakken[k].PuzzelKleur)
            return false;
    for (std::size_t k = 0; k < a.Voorbeeld.size(); ++k)
        if (a.Voorbeeld[k].Kleur != b.Voorbeeld[k].Kleur || a.Voorbeeld[k].PuzzelKleur != b.Voorbeeld[k].PuzzelKleur)
            return false;
    return true;
}

}  // namespace

// Takes one input through the whole circle: read, check, write, read again, compare, write again.
// A refused input ends early, after a check that the refusal was orderly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view inhoud(reinterpret_cast<const char*>(data), size);

    test::NepScherm scherm;
    Toepassing t(scherm);
    if (LeesPuzzelTekst(t, inhoud, "/fuzz/puzzel.trfe") != Verloop::Gelukt) {
        // Exactly one message is required, which also makes the index 0 below valid.
        Eis(scherm.berichten.size() == 1, "one message per failure");
        const int soort = scherm.berichten[0].soort;
        Eis(soort >= 201 && soort <= 206, "failure code");
        Eis(t.weergave.Modus == Modus::GeenPuzzel, "mode after failure");
        // A refusal may come halfway through the text, yet no partly filled list may remain.
        Eis(t.puzzel.Vakken.empty() && t.puzzel.GetalVakken.empty() && t.puzzel.Voorbeeld.empty(),
            "lists after failure");
        return 0;
    }
    Eis(scherm.berichten.empty(), "message on success");
    Eis(t.weergave.Modus == Modus::Oplossen, "mode after success");
    Controleer(t.puzzel);

    const std::string geschreven = SchrijfPuzzel(t.puzzel);
    test::NepScherm scherm2;
    // A fresh state and screen, so nothing kept from the first reading can hide something missing
    // from the written text.
    Toepassing t2(scherm2);
    Eis(LeesPuzzelTekst(t2, geschreven, "/fuzz/terug.trfe") == Verloop::Gelukt, "written puzzle does not read back");
    Eis(Zelfde(t.puzzel, t2.puzzel), "written puzzle reads back differently");
    // Comparing the texts as well covers whatever is written but not looked at by Zelfde.
    Eis(SchrijfPuzzel(t2.puzzel) == geschreven, "second write differs");
    return 0;
}
