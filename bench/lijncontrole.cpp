// The live line check on the biggest example (80 x 80), its cells filled
// with three fifths of the example picture: the first check of every line,
// and the check after one cell changed (what each gesture's end costs),
// cell after cell along the rows and columns. Prints mean and worst times.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "board/LijnControle.h"
#include "board/Weergave.h"
#include "Voorbeeld.h"
#include "files/PuzzelBestand.h"
#include "model/Palet.h"
#include "model/Puzzel.h"

namespace {

using namespace tr;
using Klok = std::chrono::steady_clock;

double Ms(Klok::time_point begin) { return std::chrono::duration<double, std::milli>(Klok::now() - begin).count(); }

void Zet(Puzzel& p, std::size_t k, VakInhoud v)
{
    p.Vakken[k].Kleur = v;
    p.Vakken[k].PuzzelKleur = KleurNaarPuzzelKleur(p, v);
}

}  // namespace

int main()
{
    Puzzel p;
    if (!LeesVuurtoren(p)) return 1;
    const std::size_t n = p.Vakken.size();
    for (std::size_t k = 0; k < n; ++k) {
        const bool gevuld = k < p.Voorbeeld.size() && p.Voorbeeld[k].Kleur != VakInhoud::Wit;
        if (k % 5 < 3) Zet(p, k, gevuld ? p.Voorbeeld[k].Kleur : VakInhoud::Stip);
    }
    Weergave basis;
    basis.Modus = Modus::Oplossen;
    basis.Opties.LijnControle = true;
    basis.VakGrootte = 11;

    double totaal = 0, slechtst = 0;
    constexpr int Keer = 20;
    for (int i = 0; i < Keer; ++i) {
        Weergave w = basis;
        const auto begin = Klok::now();
        WerkLijnControleBij(p, w);
        const double ms = Ms(begin);
        totaal += ms;
        slechtst = std::max(slechtst, ms);
    }
    std::printf("first check of all %d lines: mean %.3f ms, worst %.3f ms\n", p.Rijen + p.Kolommen, totaal / Keer,
                slechtst);

    Weergave w = basis;
    WerkLijnControleBij(p, w);
    totaal = 0;
    slechtst = 0;
    int keer = 0;
    for (std::size_t k = 0; k < n; k += 7, ++keer) {
        const VakInhoud oud = p.Vakken[k].Kleur;
        Zet(p, k, oud == VakInhoud::Wit ? VakInhoud::A : VakInhoud::Wit);
        const auto begin = Klok::now();
        WerkLijnControleBij(p, w);
        const double ms = Ms(begin);
        totaal += ms;
        slechtst = std::max(slechtst, ms);
        w.vernieuwen = {};
    }
    std::printf("check after one cell changed (%d cells): mean %.3f ms, worst %.3f ms\n", keer, totaal / keer, slechtst);
    return 0;
}
