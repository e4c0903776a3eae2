// Exact line logic by a left and a right pass of dynamic programming over
// (numbers placed, cells used); a number's run may sit at a place when the
// numbers before it fit in the cells left of it and those after it in the
// cells right of it. Two runs of one colour need an empty cell between them,
// runs of different colours may touch.
#include "solver/VolLijn.h"

#include <algorithm>

namespace tr {

bool VolLijnRekenaar::Los(const VolGetal* g, int k, std::uint8_t* m, int n)
{
    const int w = n + 1;
    const auto W = static_cast<std::size_t>(w);
    niet_.assign(4 * W, 0);
    for (int c = 0; c < 4; ++c) {
        int* rij = niet_.data() + static_cast<std::size_t>(c) * W;
        for (int i = 0; i < n; ++i) rij[i + 1] = rij[i] + ((m[i] >> c & 1) ^ 1);
    }
    auto past = [&](int c, int a, int b) {
        const int* rij = niet_.data() + static_cast<std::size_t>(c) * W;
        return rij[b] == rij[a];
    };
    auto leeg = [&](int i) { return (m[i] & 1) != 0; };

    const std::size_t grootte = static_cast<std::size_t>(k + 1) * W;
    voor_.assign(grootte, 0);
    achter_.assign(grootte, 0);
    std::uint8_t* F = voor_.data();
    std::uint8_t* G = achter_.data();
    auto f = [&](int j, int i) -> std::uint8_t& { return F[static_cast<std::size_t>(j) * W + static_cast<std::size_t>(i)]; };
    auto gg = [&](int j, int i) -> std::uint8_t& { return G[static_cast<std::size_t>(j) * W + static_cast<std::size_t>(i)]; };

    // Whether number b's run may start at s as far as the numbers before it go.
    auto linksGoed = [&](int b, int s) -> bool {
        if (b == 0) return f(0, s) != 0;
        if (g[b - 1].kleur == g[b].kleur) return s >= 1 && leeg(s - 1) && f(b, s - 1);
        return f(b, s) != 0;
    };
    // Whether number b's run may end before e as far as the numbers after it go.
    auto rechtsGoed = [&](int b, int e) -> bool {
        if (b == k - 1) return gg(k, e) != 0;
        if (g[b + 1].kleur == g[b].kleur) return e < n && leeg(e) && gg(b + 1, e + 1);
        return gg(b + 1, e) != 0;
    };

    f(0, 0) = 1;
    for (int i = 1; i <= n; ++i) f(0, i) = f(0, i - 1) && leeg(i - 1);
    for (int j = 1; j <= k; ++j) {
        const int b = j - 1;
        const int L = g[b].lengte;
        const int c = g[b].kleur;
        for (int i = 0; i <= n; ++i) {
            bool kan = i > 0 && f(j, i - 1) && leeg(i - 1);
            if (!kan && i >= L && past(c, i - L, i)) kan = linksGoed(b, i - L);
            f(j, i) = kan;
        }
    }
    if (!f(k, n)) return false;

    gg(k, n) = 1;
    for (int i = n - 1; i >= 0; --i) gg(k, i) = gg(k, i + 1) && leeg(i);
    for (int b = k - 1; b >= 0; --b) {
        const int L = g[b].lengte;
        const int c = g[b].kleur;
        for (int i = n; i >= 0; --i) {
            bool kan = i < n && gg(b, i + 1) && leeg(i);
            if (!kan && i + L <= n && past(c, i, i + L)) kan = rechtsGoed(b, i + L);
            gg(b, i) = kan;
        }
    }

    verschil_.assign(4 * (W + 1), 0);
    int* d = verschil_.data();
    eersteBegin_.assign(static_cast<std::size_t>(k), n);
    laatsteEinde_.assign(static_cast<std::size_t>(k), -1);
    for (int b = 0; b < k; ++b) {
        const int L = g[b].lengte;
        const int c = g[b].kleur;
        int* dc = d + static_cast<std::size_t>(c) * (W + 1);
        int eerste = n, laatste = -1;
        for (int s = 0; s + L <= n; ++s)
            if (past(c, s, s + L) && linksGoed(b, s) && rechtsGoed(b, s + L)) {
                ++dc[s];
                --dc[s + L];
                eerste = std::min(eerste, s);
                laatste = s + L - 1;
            }
        eersteBegin_[static_cast<std::size_t>(b)] = eerste;
        laatsteEinde_[static_cast<std::size_t>(b)] = laatste;
    }
    int som[4] = {0, 0, 0, 0};
    for (int i = 0; i < n; ++i) {
        std::uint8_t nieuw = 0;
        if (leeg(i))
            for (int j = 0; j <= k; ++j)
                if (f(j, i) && gg(j, i + 1)) {
                    nieuw = 1;
                    break;
                }
        for (int c = 1; c < 4; ++c) {
            som[c] += d[static_cast<std::size_t>(c) * (W + 1) + static_cast<std::size_t>(i)];
            if (som[c] > 0) nieuw = static_cast<std::uint8_t>(nieuw | (1u << c));
        }
        m[i] = static_cast<std::uint8_t>(m[i] & nieuw);
    }
    return true;
}

bool LosVolLijn(const VolLijnGetallen& getallen, std::vector<std::uint8_t>& mogelijk)
{
    for (const VolGetal& g : getallen)
        if (g.lengte < 1 || g.kleur < 1 || g.kleur > 3) return false;
    VolLijnRekenaar r;
    return r.Los(getallen.data(), static_cast<int>(getallen.size()), mogelijk.data(), static_cast<int>(mogelijk.size()));
}

}  // namespace tr
