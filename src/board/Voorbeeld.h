#pragma once
// The preview: the puzzle as a small picture without clues or lines, in three
// views (the solution, the board as it stands, the board with its errors
// crossed), and the rules that size and place its window.

#include "board/Doek.h"

namespace tr {

struct Puzzel;

// Room beyond the cells for the margins, the button and the frame.
inline constexpr int VoorbeeldExtraBreedte = 50;
inline constexpr int VoorbeeldExtraHoogte = 110;
inline constexpr int VoorbeeldMinVak = 4;
inline constexpr int VoorbeeldMaxVak = 12;

// Captions of the window (language texts) by view.
inline constexpr int TekstVoorbeeldOplossing = 4002;
inline constexpr int TekstVoorbeeldHuidig = 4003;
inline constexpr int TekstVoorbeeldFouten = 4004;

// The cell in row `rij` and column `kolom` (both from 1) at cell size s: the
// square from (s·kolom + 5, s·rij + 5), s wide.
inline int VoorbeeldX(int kolom, int s) { return s * kolom + 5; }
inline int VoorbeeldY(int rij, int s) { return s * rij + 5; }

// The three views, painted on `d` (the window's client area) at cell size s.
// The solution paints over what is there; the other two first clear the
// picture's rectangle. VoorbeeldFoutenTekenen returns the number of wrong cells.
void VoorbeeldOplossingTekenen(Doek& d, const Puzzel& p, int s);
void VoorbeeldHuidigTekenen(Doek& d, const Puzzel& p, int s);
int VoorbeeldFoutenTekenen(Doek& d, const Puzzel& p, int s);

// Whether cell k (from 1) of the board disagrees with the example: a colour
// other than the example's, or a dot where the example has a colour. A blank
// cell is never wrong.
bool VakFout(const Puzzel& p, std::size_t k);
int AantalFouten(const Puzzel& p);

// Where the window opens and how large, from the main window and the screen.
struct VoorbeeldRuimte {
    int werkBreedte = 0, werkHoogte = 0;  // the screen's available area
    int vensterLinks = 0, vensterBoven = 0;  // the main window's top-left on screen
    int bordLinks = 0;                        // the board picture's left in the client area
    int bordBreedte = 0;                      // PuzzelBreedte
    int stripHoogte = 0;
    int linksMarge = 0, bovenMarge = 0;
};
struct VoorbeeldPlaats {
    int links = 0, boven = 0, breedte = 0, hoogte = 0;
    int vak = VoorbeeldMaxVak;
};
VoorbeeldPlaats KiesVoorbeeldPlaats(const VoorbeeldRuimte& r, int kolommen, int rijen);

// The cell size after the user resized the window to breedte x hoogte.
int VoorbeeldVakNaMaat(int breedte, int hoogte, int kolommen, int rijen);

}  // namespace tr
