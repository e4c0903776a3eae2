/*
 * Turns the window's place, maximised state and zoom into text settings and back, and fits a place
 * onto the screens at hand. Reading drops values that are missing or malformed instead of
 * reporting them, so a caller gets a stand with gaps. PasOpScherm is a separate step, since the
 * stored place may belong to a screen that is gone.
 */
#include "windows/QtVensterMaat.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "board/Weergave.h"
#include "state/Instellingenopslag.h"

namespace tr {
namespace {

constexpr const char* VensterSleutel = "window";

// The whole text must be a number: "-8" gives -8, while "12px", an empty text or a number too
// large for int gives nullopt.
std::optional<int> LeesGetal(Instellingenopslag& opslag, const char* naam)
{
    const auto tekst = opslag.Lees(VensterSleutel, naam);
    if (!tekst) return std::nullopt;
    int n = 0;
    const char* eind = tekst->data() + tekst->size();
    const auto [rest, fout] = std::from_chars(tekst->data(), eind, n);
    if (fout != std::errc() || rest != eind) return std::nullopt;
    return n;
}

long long Overlap(const QRect& a, const QRect& b)
{
    const QRect samen = a.intersected(b);
    return samen.isEmpty() ? 0 : static_cast<long long>(samen.width()) * samen.height();
}

}  // namespace

QSize PasInBeschikbaar(QSize gewenst, const QRect& beschikbaar)
{
    if (!beschikbaar.isValid()) return gewenst;  // no screen known: nothing to fit
    return {std::min(gewenst.width(), beschikbaar.width()), std::min(gewenst.height(), beschikbaar.height())};
}

VensterStand LeesVensterStand(Instellingenopslag& opslag)
{
    VensterStand stand;
    // An absent setting is not equal to "false", so places are remembered unless the user says
    // otherwise.
    if (opslag.Lees(VensterSleutel, "remember") == "false") return stand;
    const auto links = LeesGetal(opslag, "left");
    const auto boven = LeesGetal(opslag, "top");
    const auto breedte = LeesGetal(opslag, "width");
    const auto hoogte = LeesGetal(opslag, "height");
    // Left and top may be negative, as on a screen left of the main one.
    if (links && boven && breedte && hoogte && *breedte > 0 && *hoogte > 0)
        stand.plek = QRect(*links, *boven, *breedte, *hoogte);
    stand.gemaximaliseerd = opslag.Lees(VensterSleutel, "maximized") == "true";
    const auto zoom = LeesGetal(opslag, "zoom");
    if (zoom && *zoom >= 0 && *zoom < AantalZoomNiveaus) stand.zoom = zoom;
    return stand;
}

void BewaarVensterStand(Instellingenopslag& opslag, const VensterStand& stand)
{
    if (opslag.Lees(VensterSleutel, "remember") == "false") return;
    // Without a place the four numbers stored earlier stay as they are.
    if (stand.plek) {
        opslag.Schrijf(VensterSleutel, "left", std::to_string(stand.plek->x()));
        opslag.Schrijf(VensterSleutel, "top", std::to_string(stand.plek->y()));
        opslag.Schrijf(VensterSleutel, "width", std::to_string(stand.plek->width()));
        opslag.Schrijf(VensterSleutel, "height", std::to_string(stand.plek->height()));
    }
    opslag.Schrijf(VensterSleutel, "maximized", stand.gemaximaliseerd ? "true" : "false");
    if (stand.zoom) opslag.Schrijf(VensterSleutel, "zoom", std::to_string(*stand.zoom));
}

QRect PasOpScherm(const QRect& plek, const std::vector<QRect>& beschikbaar)
{
    const QRect* best = nullptr;
    long long meest = 0;
    for (const QRect& b : beschikbaar) {
        if (!b.isValid()) continue;
        if (!best) best = &b;  // the first screen, when the place lies on none
        // Strictly more, so the earlier screen wins a tie. A place at x 1800, 800 x 600, over two
        // screens 1920 wide side by side covers 120 x 600 of the first and 680 x 600 of the
        // second, and goes to the second.
        if (const long long o = Overlap(plek, b); o > meest) {
            meest = o;
            best = &b;
        }
    }
    if (!best) return plek;  // no screen known: nothing to fit
    const QRect& b = *best;
    const QSize maat = PasInBeschikbaar(plek.size(), b);
    // The size is fitted first, so the upper bound is never below the lower one, as std::clamp
    // requires. In the example above x is held between 1920 and 3040 and becomes 1920.
    const int links = std::clamp(plek.x(), b.left(), b.left() + b.width() - maat.width());
    const int boven = std::clamp(plek.y(), b.top(), b.top() + b.height() - maat.height());
    return {QPoint(links, boven), maat};
}

}  // namespace tr
