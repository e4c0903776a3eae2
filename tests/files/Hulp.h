/*
 * BestandTest gives a test its own scratch folder and a Toepassing built on a NepScherm, so a test
 * can write a file, load it through `t` and then inspect both the puzzle and what reached the
 * screen. The free functions serve those steps: writing and reading bytes unchanged, finding
 * fixtures under the source tree, filling cells from letters and comparing two puzzles. `p` refers
 * to the puzzle inside `t`, so each load shows through it at once. The folder lives from SetUp to
 * TearDown, which removes it with its contents.
 */
#pragma once
// Shared pieces of the file tests: a fresh application on the fake screen,
// fixture paths and a private scratch folder.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/PuzzelLezen.h"
#include "files/Letters.h"
#include "model/Palet.h"
#include "state/Toepassing.h"
#include "support/NepScherm.h"

namespace tr::test {

inline std::string Fixture(const std::string& naam) { return std::string(TR_SOURCE_DIR) + "/tests/files/fixtures/" + naam; }

inline void SchrijfBestand(const std::filesystem::path& pad, const std::string& inhoud)
{
    // Binary mode keeps "\r\n" and "\n" exactly as the test spells them. An existing file is
    // emptied first, so a test may write the same path twice.
    std::ofstream uit(pad, std::ios::binary);
    uit << inhoud;
}

inline std::string LeesBestandInhoud(const std::filesystem::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Cells or example cells from their letters as a file writes them, one per
// cell in order.
template <class Vak>
void ZetLetters(const Puzzel& p, std::vector<Vak>& vakken, std::string_view letters)
{
    // A failed ASSERT leaves this helper but not the calling test, and is why the helper must
    // return void. Checking the sizes first keeps vakken[k] within range.
    ASSERT_EQ(vakken.size(), letters.size());
    for (std::size_t k = 0; k < letters.size(); ++k) {
        const auto code = KleurVanLetter(letters[k]);
        ASSERT_TRUE(code.has_value()) << "letter " << letters[k];
        vakken[k].Kleur = *code;
        // The palette colour is looked up in `p`, so its colours must be set before this is
        // called.
        vakken[k].PuzzelKleur = KleurNaarPuzzelKleur(p, *code);
    }
}

class BestandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X's in place, so it needs this writable string; `map` takes
        // the name after that has succeeded.
        std::string sjabloon = (std::filesystem::temp_directory_path() / "tr-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(sjabloon.data()), nullptr);
        map = sjabloon;
        t.teksten.ProgrammaTitel = "Tegelraadsel";
    }
    void TearDown() override { std::filesystem::remove_all(map); }

    // The order of these members matters: `t` is built on `scherm`, and `p` binds to a member of
    // `t`.
    NepScherm scherm;
    Toepassing t{scherm};
    Puzzel& p = t.puzzel;
    std::filesystem::path map;
};

}  // namespace tr::test

namespace tr::test {

// Everything a file stores, compared field by field.
inline ::testing::AssertionResult ZelfdePuzzel(const Puzzel& a, const Puzzel& b)
{
    auto fout = [](const std::string& wat) { return ::testing::AssertionFailure() << wat << " differs"; };
    if (a.Rijen != b.Rijen || a.Kolommen != b.Kolommen) return fout("size");
    if (a.KleurA != b.KleurA || a.KleurB != b.KleurB || a.KleurC != b.KleurC) return fout("colour set");
    if (a.AantalKleuren != b.AantalKleuren) return fout("AantalKleuren");
    if (a.PuzzelLeeg != b.PuzzelLeeg || a.VoorbeeldAanwezig != b.VoorbeeldAanwezig) return fout("flags");
    if (a.MaxRij != b.MaxRij || a.MaxKolom != b.MaxKolom) return fout("MaxRij/MaxKolom");
    if (a.GetalVakken.size() != b.GetalVakken.size()) return fout("clue count");
    // The equal sizes checked just above make the shared index valid. Messages count from 1, so
    // index 0 is reported as "clue box 1".
    for (std::size_t i = 0; i < a.GetalVakken.size(); ++i) {
        const TGetalVak& x = a.GetalVakken[i];
        const TGetalVak& y = b.GetalVakken[i];
        if (x.Tekst != y.Tekst || x.Kleur != y.Kleur || x.PuzzelKleur != y.PuzzelKleur ||
            x.Gevinkt != y.Gevinkt || x.Nummer != y.Nummer || x.LaatstePositie != y.LaatstePositie)
            return fout("clue box " + std::to_string(i + 1));
    }
    // Line records are indexed from 1, and records past the puzzle's size are not compared.
    for (int r = 1; r <= a.Rijen; ++r) {
        const TRKInfo& x = a.RijInfo[static_cast<std::size_t>(r)];
        const TRKInfo& y = b.RijInfo[static_cast<std::size_t>(r)];
        if (x.Aantal != y.Aantal || x.SomA != y.SomA || x.SomB != y.SomB || x.SomC != y.SomC)
            return fout("row record " + std::to_string(r));
    }
    for (int c = 1; c <= a.Kolommen; ++c) {
        const TRKInfo& x = a.KolomInfo[static_cast<std::size_t>(c)];
        const TRKInfo& y = b.KolomInfo[static_cast<std::size_t>(c)];
        if (x.Aantal != y.Aantal || x.SomA != y.SomA || x.SomB != y.SomB || x.SomC != y.SomC)
            return fout("column record " + std::to_string(c));
    }
    if (a.Vakken.size() != b.Vakken.size()) return fout("cell count");
    for (std::size_t k = 0; k < a.Vakken.size(); ++k)
        if (a.Vakken[k].Kleur != b.Vakken[k].Kleur || a.Vakken[k].PuzzelKleur != b.Vakken[k].PuzzelKleur)
            return fout("cell " + std::to_string(k + 1));
    if (a.Voorbeeld.size() != b.Voorbeeld.size()) return fout("example size");
    for (std::size_t k = 0; k < a.Voorbeeld.size(); ++k)
        if (a.Voorbeeld[k].Kleur != b.Voorbeeld[k].Kleur || a.Voorbeeld[k].PuzzelKleur != b.Voorbeeld[k].PuzzelKleur)
            return fout("example cell " + std::to_string(k + 1));
    return ::testing::AssertionSuccess();
}

}  // namespace tr::test
