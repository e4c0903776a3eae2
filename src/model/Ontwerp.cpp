/*
 * Turns the cells of a drawn picture into clue boxes and per-line counts, packs the colour set,
 * copies the picture to the example and trims empty borders. GetallenUitVakken must come first:
 * VindLegeRanden reads the counts it stores, and SnijRandenAf needs both the window found there
 * and the design size saved in the Ontwerp fields. VoorbeeldUitVakken belongs before the trim,
 * because it copies by list index and trimming shrinks Kolommen and Rijen while the cells keep
 * their old width.
 */
#include "model/Ontwerp.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/Getallen.h"

namespace tr {

namespace {

// Appends the boxes of one line's runs; returns the line's count. `vak(i)`
// gives cell i (0-based) of the line. A design holds no dots: anything but
// a puzzle colour is empty.
template <class VakVan>
int ScanLijn(Puzzel& p, int lengte, VakVan vak, std::array<bool, 4>* gebruikt)
{
    std::vector<VakInhoud> cellen(static_cast<std::size_t>(lengte));
    for (int i = 0; i < lengte; ++i) cellen[static_cast<std::size_t>(i)] = vak(i).Kleur;
    std::vector<std::size_t> begin;
    // begin runs parallel to reeksen, so a box can take its palette colour from the first cell of
    // its run. Cells A A B white A give boxes 2, 1 and 1.
    const std::vector<LijnGetal> reeksen = ReeksenVan(cellen, &begin);
    for (std::size_t r = 0; r < reeksen.size(); ++r) {
        TGetalVak box;
        box.Nummer = 1;
        box.Tekst = std::to_string(reeksen[r].lengte);
        box.Kleur = reeksen[r].kleur;
        box.PuzzelKleur = vak(static_cast<int>(begin[r])).PuzzelKleur;
        p.GetalVakken.push_back(box);
        if (gebruikt) (*gebruikt)[static_cast<std::size_t>(Nummer(reeksen[r].kleur))] = true;
    }
    return static_cast<int>(reeksen.size());
}

}  // namespace

Afleiding GetallenUitVakken(Puzzel& p)
{
    Afleiding a;
    // Saved before HernummerKleuren rearranges the colours and a later trim shrinks the size.
    p.OntwerpKolommen = p.Kolommen;
    p.OntwerpRijen = p.Rijen;
    p.OntwerpKleurA = p.KleurA;
    p.OntwerpKleurB = p.KleurB;
    p.OntwerpKleurC = p.KleurC;
    p.KleurAInGebruik = p.KleurBInGebruik = p.KleurCInGebruik = false;

    p.GetalVakken.clear();
    p.GetallenCompact = true;
    p.MaxRij = 0;
    p.MaxKolom = 0;

    // A line's count; a new maximum above 20 is the line to report.
    auto tel = [&](TRKInfo& info, int n, std::uint8_t& max, int lijn, LijnSoort soort) {
        info.Reset();
        info.Aantal = static_cast<std::uint8_t>(n);
        // Only a rise of the maximum gets past here. Rows of 22, 25 and 23 numbers report the row
        // with 25. Columns have their own maximum, so a column with 21 would then replace that row
        // in the report.
        if (n <= max) return;
        max = static_cast<std::uint8_t>(n);
        if (n > MaxGetallenPerLijn) {
            a.overloopLijn = lijn;
            a.overloopSoort = soort;
        }
    };
    std::array<bool, 4> gebruikt{};
    for (int r = 1; r <= p.Rijen; ++r) {
        const int n = ScanLijn(p, p.Kolommen, [&](int i) -> const TVak& { return p.Vak(r, i + 1); }, &gebruikt);
        tel(p.RijInfo[static_cast<std::size_t>(r)], n, p.MaxRij, r, LijnSoort::Rijen);
    }
    // The row pass has seen every cell, so without a colour here the columns have none either. For
    // the same reason the column pass needs no usage table.
    if (!gebruikt[Nummer(VakInhoud::A)] && !gebruikt[Nummer(VakInhoud::B)] && !gebruikt[Nummer(VakInhoud::C)]) {
        a.geenKleur = true;
        a.uitkomst = AfleidingUitkomst::Gestopt;
        return a;
    }

    for (int c = 1; c <= p.Kolommen; ++c) {
        const int n = ScanLijn(p, p.Rijen, [&](int i) -> const TVak& { return p.Vak(i + 1, c); }, nullptr);
        tel(p.KolomInfo[static_cast<std::size_t>(c)], n, p.MaxKolom, c, LijnSoort::Kolommen);
    }
    // Tested after both passes, so that MaxRij and MaxKolom cover the whole picture, and before
    // the renumbering, so that a refused picture keeps its colour codes.
    if (a.overloopLijn > 0) {
        a.uitkomst = AfleidingUitkomst::Gestopt;
        return a;
    }

    HernummerKleuren(p, gebruikt[Nummer(VakInhoud::A)], gebruikt[Nummer(VakInhoud::B)], gebruikt[Nummer(VakInhoud::C)]);
    return a;
}

void HernummerKleuren(Puzzel& p, bool aGebruikt, bool bGebruikt, bool cGebruikt)
{
    const std::array<bool, 4> gebruikt{false, aGebruikt, bGebruikt, cGebruikt};
    const std::array<std::uint8_t, 4> oud{0, p.KleurA, p.KleurB, p.KleurC};
    std::array<std::uint8_t, 4> nieuweCode{0, 0, 0, 0};
    std::array<std::uint8_t, 4> nieuweKleur{0, PaletGeen, PaletGeen, PaletGeen};
    int n = 0;
    // Used codes take the next free number in order. With only A and C used, code 1 stays 1, code
    // 3 becomes 2, the colour of C moves to slot 2 and slot 3 keeps PaletGeen.
    for (int code = Nummer(VakInhoud::A); code <= Nummer(VakInhoud::C); ++code) {
        if (!gebruikt[static_cast<std::size_t>(code)]) continue;
        ++n;
        nieuweCode[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(n);
        nieuweKleur[static_cast<std::size_t>(n)] = oud[static_cast<std::size_t>(code)];
    }
    // Without any used colour there is nothing to move; A stays a real colour.
    if (n == 0) return;

    auto zet = [&](VakInhoud& kleur) {
        // Gekleurd has to be tested first: the numbers of dot, white and no colour lie past the
        // four entries of nieuweCode. Each value is looked up once, so a C that became B is not
        // moved again.
        if (Gekleurd(kleur) && nieuweCode[Nummer(kleur)] != 0) kleur = VakInhoudVan(nieuweCode[Nummer(kleur)]);
    };
    for (TVak& v : p.Vakken) zet(v.Kleur);
    for (TGetalVak& g : p.GetalVakken) zet(g.Kleur);
    for (TVoorbeeldVak& v : p.Voorbeeld) zet(v.Kleur);

    p.KleurA = nieuweKleur[1];
    p.KleurB = nieuweKleur[2];
    p.KleurC = nieuweKleur[3];
    p.KleurAInGebruik = true;
    p.KleurBInGebruik = n >= 2;
    p.KleurCInGebruik = n >= 3;
}

void VoorbeeldUitVakken(Puzzel& p)
{
    WisVoorbeeld(p);
    MaakVoorbeeld(p);
    for (std::size_t k = 0; k < p.Vakken.size() && k < p.Voorbeeld.size(); ++k) {
        const TVak& v = p.Vakken[k];
        const bool stip = v.PuzzelKleur == PaletStip;
        p.Voorbeeld[k].PuzzelKleur = stip ? std::uint8_t{PaletWit} : v.PuzzelKleur;
        p.Voorbeeld[k].Kleur = stip ? VakInhoud::Wit : v.Kleur;
    }
}

// Works from the stored counts, not the cells. Row counts 0, 0, 3, 1, 0 give EersteRij 3 and
// LaatsteRij 4; an empty line between filled ones stays.
bool VindLegeRanden(Puzzel& p)
{
    bool leeg = false;
    p.EersteRij = 1;
    p.EersteKolom = 1;
    p.LaatsteKolom = p.Kolommen;
    p.LaatsteRij = p.Rijen;
    auto rij = [&](int r) { return p.RijInfo[static_cast<std::size_t>(r)].Aantal; };
    auto kolom = [&](int c) { return p.KolomInfo[static_cast<std::size_t>(c)].Aantal; };
    // The bounds only matter for a picture without any coloured cell, which
    // the derivation has refused before this is asked.
    while (p.EersteRij < p.Rijen && rij(p.EersteRij) == 0) { ++p.EersteRij; leeg = true; }
    while (p.LaatsteRij > p.EersteRij && rij(p.LaatsteRij) == 0) { --p.LaatsteRij; leeg = true; }
    while (p.EersteKolom < p.Kolommen && kolom(p.EersteKolom) == 0) { ++p.EersteKolom; leeg = true; }
    while (p.LaatsteKolom > p.EersteKolom && kolom(p.LaatsteKolom) == 0) { --p.LaatsteKolom; leeg = true; }
    return leeg;
}

void SnijRandenAf(Puzzel& p)
{
    auto snij = [&](LijnSoort soort, int eerste, int laatste, int totaal) {
        if (eerste > 1) {
            // The line records go first, because VerwijderRKInfo still needs the old Kolommen or
            // Rijen, which the next call shrinks.
            VerwijderRKInfo(p, soort, 1, eerste - 1);
            VerwijderVoorbeeldLijnen(p, soort, 1, eerste - 1);
        }
        // With 10 rows and window 3 to 8, the first cut leaves 8 rows; vanaf is 8 - 3 + 2 = 7 and
        // aantal 2, which are the old rows 9 and 10.
        if (laatste < totaal) {
            // Numbered as the lines left after the first cut.
            const int vanaf = laatste - eerste + 2;
            const int aantal = totaal - laatste;
            VerwijderRKInfo(p, soort, vanaf, aantal);
            VerwijderVoorbeeldLijnen(p, soort, vanaf, aantal);
        }
    };
    snij(LijnSoort::Rijen, p.EersteRij, p.LaatsteRij, p.OntwerpRijen);
    snij(LijnSoort::Kolommen, p.EersteKolom, p.LaatsteKolom, p.OntwerpKolommen);
}

void VerwijderRKInfo(Puzzel& p, LijnSoort soort, int eerste, int aantal)
{
    auto& info = soort == LijnSoort::Kolommen ? p.KolomInfo : p.RijInfo;
    const int k = soort == LijnSoort::Kolommen ? p.Kolommen : p.Rijen;
    if (aantal <= 0 || eerste < 1) return;
    for (int i = eerste; i <= k - aantal; ++i)
        info[static_cast<std::size_t>(i)] = info[static_cast<std::size_t>(i + aantal)];
    // The maximum protects the records in front of `eerste` when `aantal` reaches past the last
    // line.
    for (int i = std::max(k - aantal + 1, eerste); i <= k; ++i) info[static_cast<std::size_t>(i)].Reset();
}

void VerwijderVoorbeeldLijnen(Puzzel& p, LijnSoort soort, int eerste, int aantal)
{
    if (aantal <= 0 || eerste < 1) return;
    const std::size_t kol = p.Kolommen;
    // An example of another size is left as it is; only the dimension shrinks. Unlike the line
    // records, nothing is clipped here, so the lines must all exist.
    const bool heeftVoorbeeld = p.Voorbeeld.size() == kol * p.Rijen;
    if (soort == LijnSoort::Kolommen) {
        if (heeftVoorbeeld) {
            std::vector<TVoorbeeldVak> rest;
            rest.reserve(p.Voorbeeld.size());
            for (std::size_t i = 0; i < p.Voorbeeld.size(); ++i) {
                const int c = static_cast<int>(i % kol) + 1;
                if (c < eerste || c >= eerste + aantal) rest.push_back(p.Voorbeeld[i]);
            }
            p.Voorbeeld = std::move(rest);
        }
        p.Kolommen = static_cast<std::uint8_t>(p.Kolommen - aantal);
    } else {
        if (heeftVoorbeeld) {
            // Rows are contiguous in the row-major list, so one block goes: with 5 columns, row 7
            // starts at element 30.
            const auto begin = p.Voorbeeld.begin() + static_cast<std::ptrdiff_t>((eerste - 1) * kol);
            p.Voorbeeld.erase(begin, begin + static_cast<std::ptrdiff_t>(aantal * kol));
        }
        p.Rijen = static_cast<std::uint8_t>(p.Rijen - aantal);
    }
}

}  // namespace tr
