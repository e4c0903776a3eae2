// A board of 80 x 80 whose every line has 40 numbers, the most a line of 80
// cells holds: laid out at every zoom level with each clue box found by the
// hit test at its place, painted whole, and laid out for the printed page.
#include <gtest/gtest.h>

#include "BeeldScherm.h"
#include "BordOpzet.h"
#include "board/Afdruk.h"
#include "board/Geometrie.h"

namespace tr::test {
namespace {

struct Bord : BordOpzetMet<BeeldScherm> {
    using BordOpzetMet::BordOpzetMet;
    Rgb Px(int x, int y) { return scherm.beeld.Beeld().pixel(x, y) & 0xFFFFFFu; }
    int Zwart(const Plek& v, int S)
    {
        int n = 0;
        for (int y = v.Boven + 1; y < v.Boven + S - 1; ++y)
            for (int x = v.Links + 1; x < v.Links + S - 1; ++x) n += Px(x, y) == 0x000000;
        return n;
    }
};

TEST(LangeLijnen, ElkGetalVakOpZijnPlekBijElkNiveau)
{
    for (const auto& [modus, sloten] : {std::pair{Modus::Oplossen, false}, std::pair{Modus::Invoeren, true}}) {
        BordOpzet o(1600, 1200);
        // Rows of 40 numbers, columns of 40 and of 39: the slot layout
        // leaves empty sloten on the short columns.
        std::vector<int> kolommen(80, 40);
        for (std::size_t c = 1; c < kolommen.size(); c += 2) kolommen[c] = 39;
        o.Maak(modus, 80, 80, std::vector<int>(80, 40), kolommen);
        const Puzzel& p = o.t.puzzel;
        const Weergave& w = o.t.weergave;
        ASSERT_EQ(p.MaxRij, 40);
        for (int niveau = AantalZoomNiveaus - 1; niveau >= 0; --niveau) {
            o.Indelen(niveau);
            const Rooster r = Rooster::Van(p, w.VakGrootte);
            const int S = r.S;
            // 40 clue cells and 80 board cells with 15 block gaps of 2 and the frame.
            EXPECT_EQ(w.PuzzelBreedte, r.Breedte()) << niveau;
            EXPECT_GE(w.PuzzelBreedte, 120 * S) << niveau;
            ASSERT_EQ(w.GetalPlekken.size(), p.GetalVakken.size()) << niveau;
            for (int n = 1; n <= static_cast<int>(p.GetalVakken.size()); ++n) {
                const Plek g = w.GetalPlek(n);
                ASSERT_EQ(GetalVakOnder(r, p, sloten, g.Links + 1, g.Boven + 1), n) << niveau << " getal " << n;
                ASSERT_EQ(GetalVakOnder(r, p, sloten, g.Links + S - 1, g.Boven + S - 1), n) << niveau << " getal " << n;
            }
            // The first box of row 1 lies at the strip's far left, the
            // 40th against the grid; column 1's 40th box against the grid.
            EXPECT_EQ(w.GetalPlek(1).Links, 2) << niveau;
            EXPECT_EQ(w.GetalPlek(40).Links, 39 * S + 2) << niveau;
            EXPECT_EQ(GetalVakOnder(r, p, sloten, 1, w.GetalPlek(41).Boven + 1), 0) << "the frame is no box";
        }
    }
}

TEST(LangeLijnen, HetHeleBordWordtGetekend)
{
    Bord b(4000, 4000);
    b.Maak(Modus::Oplossen, 80, 80, 40, 40);
    b.Indelen(AantalZoomNiveaus - 1);
    const Puzzel& p = b.t.puzzel;
    const Weergave& w = b.t.weergave;
    const int S = w.VakGrootte;
    ASSERT_EQ(b.scherm.beeld.Beeld().width(), w.PuzzelBreedte);
    // Every number is painted in its box: the first and last of a row, of
    // a column, and of the whole list.
    const std::size_t eersteKolom = 80 * 40;
    for (const std::size_t i : {std::size_t{0}, std::size_t{39}, std::size_t{79 * 40 + 39}, eersteKolom,
                                eersteKolom + 39, p.GetalVakken.size() - 1})
        EXPECT_GT(b.Zwart(w.GetalPlekken[i], S), 0) << "box " << i + 1;
    // Between a row's last box and the grid nothing but the strip.
    const Plek laatste = w.GetalPlekken[39];
    EXPECT_LT(laatste.Links + S, w.VakPlek(1).Links + 1);
}

TEST(LangeLijnen, AfdrukPastOpDePagina)
{
    BordOpzet o(1600, 1200);
    o.Maak(Modus::Oplossen, 80, 80, 40, 40);
    o.Indelen(5);
    Puzzel p = o.t.puzzel;
    Weergave w = o.t.weergave;
    const AfdrukPagina pagina{300, 300, 2480, 3508};  // A4 at 300 pixels per inch
    const AfdrukIndeling a = KiesAfdrukBord(p, w, pagina);
    ASSERT_EQ(w.GetalPlekken.size(), p.GetalVakken.size());
    EXPECT_LE(a.verkleining * w.PuzzelBreedte * a.k, a.U + a.k) << "the whole board within the margins";
    EXPECT_EQ(w.GetalPlek(40).Links, 39 * w.VakGrootte + 2);
}

}  // namespace
}  // namespace tr::test
