#pragma once
// Counting the solutions of a small puzzle by brute force, up to two, to hold
// the full solver and the generator to.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "solver/Volledig.h"

namespace tr {

using BruteRij = std::vector<std::uint8_t>;

// The brute force: every content of every cell of a row is enumerated, the
// rows that have their clue's runs are kept, and stacks of such rows are
// counted whose column prefixes can still grow into their clues.
class BruteKracht {
public:
    explicit BruteKracht(const VolPuzzel& p) : p_(p)
    {
        const int B = p.breedte;
        int totaal = 1;
        for (int i = 0; i < B; ++i) totaal *= p.kleuren + 1;
        opties_.resize(static_cast<std::size_t>(p.hoogte));
        for (int r = 0; r < p.hoogte; ++r)
            for (int code = 0; code < totaal; ++code) {
                BruteRij rij(static_cast<std::size_t>(B));
                for (int i = 0, c = code; i < B; ++i, c /= p.kleuren + 1) rij[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(c % (p.kleuren + 1));
                if (Runs(rij.data(), B, 1) == p.rijen[static_cast<std::size_t>(r)]) opties_[static_cast<std::size_t>(r)].push_back(rij);
            }
    }

    // Solutions, counted up to two.
    int Tel()
    {
        bord_.assign(static_cast<std::size_t>(p_.breedte * p_.hoogte), 0);
        aantal_ = 0;
        Zoek(0);
        return aantal_;
    }

private:
    const VolPuzzel& p_;
    std::vector<std::vector<BruteRij>> opties_;
    BruteRij bord_;
    int aantal_ = 0;

    static VolLijnGetallen Runs(const std::uint8_t* c, int n, int stap)
    {
        VolLijnGetallen uit;
        for (int i = 0; i < n; ++i) {
            const int v = c[i * stap];
            if (v == 0) continue;
            if (i > 0 && c[(i - 1) * stap] == v)
                ++uit.back().lengte;
            else
                uit.push_back({1, v});
        }
        return uit;
    }

    // Whether the first `rijen` cells of column c can still become its clue.
    bool KolomKan(int c, int rijen) const
    {
        const VolLijnGetallen runs = Runs(bord_.data() + c, rijen, p_.breedte);
        const VolLijnGetallen& doel = p_.kolommen[static_cast<std::size_t>(c)];
        if (rijen == p_.hoogte) return runs == doel;
        if (runs.size() > doel.size()) return false;
        const bool open = bord_[static_cast<std::size_t>((rijen - 1) * p_.breedte + c)] != 0;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const bool laatste = i + 1 == runs.size();
            if (runs[i].kleur != doel[i].kleur) return false;
            if (laatste && open ? runs[i].lengte > doel[i].lengte : runs[i].lengte != doel[i].lengte) return false;
        }
        return true;
    }

    void Zoek(int r)
    {
        if (aantal_ >= 2) return;
        if (r == p_.hoogte) {
            ++aantal_;
            return;
        }
        for (const BruteRij& rij : opties_[static_cast<std::size_t>(r)]) {
            std::copy(rij.begin(), rij.end(), bord_.begin() + r * p_.breedte);
            bool kan = true;
            for (int c = 0; c < p_.breedte && kan; ++c) kan = KolomKan(c, r + 1);
            if (kan) Zoek(r + 1);
            if (aantal_ >= 2) return;
        }
    }
};

}  // namespace tr
