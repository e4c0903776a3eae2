/*
 * Turns a calendar date into the day's fixed generator settings: the weekday picks a row of a
 * table, the date alone gives the seed, and an impossible date gives nothing.
 */
#include "solver/DagPuzzel.h"

#include <chrono>

#include "solver/Generator.h"

namespace tr {

namespace {

struct DagSoort {
    int breedte, hoogte, kleuren, moeilijkheid;
};

// Monday to Sunday.
constexpr DagSoort Week[7] = {
    {10, 10, 1, 1}, {15, 15, 1, 2}, {15, 15, 2, 2}, {20, 20, 1, 3},
    {20, 15, 2, 3}, {25, 25, 1, 3}, {25, 20, 2, 4},
};

}  // namespace

std::optional<DagOpdracht> DagZaad(int jaar, int maand, int dag)
{
    using namespace std::chrono;
    // Checked before the casts to unsigned: a negative or large value could otherwise wrap into a
    // valid month or day.
    if (maand < 1 || maand > 12 || dag < 1 || dag > 31) return std::nullopt;
    const year_month_day datum{year{jaar}, month{static_cast<unsigned>(maand)}, day{static_cast<unsigned>(dag)}};
    // Catches days the month lacks, such as 30 February.
    if (!datum.ok()) return std::nullopt;
    const int weekdag = static_cast<int>(weekday{sys_days{datum}}.iso_encoding());
    // ISO counts Sunday as 7, so the index stays within 0 to 6; Tuesday 5 March 2024 gives 2,
    // hence Week[1].
    const DagSoort& s = Week[weekdag - 1];
    // The date as one number, stirred by the generator's own engine so that
    // neighbouring days get unrelated seeds.
    const auto getal = static_cast<std::uint64_t>(jaar) * 10000u + static_cast<std::uint64_t>(maand * 100 + dag);
    Dobbelsteen d(getal ^ 0x7465676c72646167ull);
    DagOpdracht uit;
    uit.zaad = d.Volgende() % 1'000'000'000u;
    uit.weekdag = weekdag;
    uit.breedte = s.breedte;
    uit.hoogte = s.hoogte;
    uit.kleuren = s.kleuren;
    uit.moeilijkheid = s.moeilijkheid;
    return uit;
}

}  // namespace tr
