#pragma once
// The board picture as a QImage, with the canvas the board painting draws on.
//
// Pixel rules (those of the classic canvas the painting was made for):
// - Rechthoek(x1, y1, x2, y2): the outline runs through the pixel centres of
//   columns x1 and x2 - 1 and rows y1 and y2 - 1; the brush fills x1..x2-1 by
//   y1..y2-1 first and the pen is drawn over it. A pen of width w is centred on
//   that outline: it covers w / 2 pixels before it and (w - 1) / 2 after, so a
//   1-pixel pen covers exactly the outline, a 2-pixel pen the outline and the
//   pixel before it (left/above), a 3-pixel pen one pixel on both sides.
// - Lijn: the pixels of the 1-pixel (Bresenham) line from the start up to but
//   not including the end point. A wider horizontal or vertical line is that
//   band widened across the line by the same w / 2 before, (w - 1) / 2 after
//   (flat ends); a slanted line stamps a w x w square on each of its pixels.
// - Brushes: solid fills, clear leaves the pixels alone, the diagonal cross
//   hatch sets only the pattern pixels (x - y and x + y + 1 multiples of 8,
//   aligned to the picture's origin) and leaves the others as they are.
// - Tekst: top-left of the text cell at (x, y); with a solid brush the cell
//   (TekstMaat wide and high) is filled with the brush colour first.
//   Glyphs are drawn without antialiasing in the toolkit's default face, at
//   LetterGrootte points taken at 96 dots per inch (pixels = points * 96 / 72,
//   rounded), the size the board was designed for.
// No antialiasing anywhere; everything outside the picture is clipped.
//
// Drawing writes straight into the picture's pixels; each text is rendered
// once per size with QPainter and kept as pixel runs, so a full repaint of the
// largest board costs a few milliseconds.

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/Doek.h"

namespace tr {

class QtDoek final : public Doek {
public:
    QtDoek();
    ~QtDoek() override;

    // A fresh white picture of the given size (0 x 0 gives an empty one).
    void Nieuw(int breedte, int hoogte);

    // The picture as drawn so far, for showing or reading. Draw it where it
    // is needed rather than keeping a copy: a copy still held at the next
    // drawing call makes that call copy the whole picture.
    const QImage& Beeld();

    int Breedte() const { return breedte_; }
    int Hoogte() const { return hoogte_; }

    // Doek
    void ZetPen(Rgb kleur, int breedte) override;
    void ZetKwast(Rgb kleur, KwastStijl stijl) override;
    void ZetLetter(int punten, Rgb kleur) override;
    void Rechthoek(int x1, int y1, int x2, int y2) override;
    void Lijn(int x1, int y1, int x2, int y2) override;
    void Tekst(int x, int y, const std::string& tekst) override;
    std::pair<int, int> TekstMaat(const std::string& tekst) override;

    // Pixels for a point size, as used for the clue font.
    static int PuntenNaarPixels(int punten);

private:
    // A text rendered once: its cell size and the runs of glyph pixels,
    // relative to the cell's top-left.
    struct Loop {
        int dy, dx, lengte;
    };
    struct Gezet {
        int breedte = 0, hoogte = 0;
        std::vector<Loop> lopen;
    };
    struct Letter {
        QFont font;
        std::unique_ptr<QFontMetrics> maat;
        std::unordered_map<std::string, Gezet> teksten;
    };

    std::uint32_t* Rij(int y) { return pixels_ + static_cast<std::ptrdiff_t>(y) * stap_; }
    void Open();
    void Vul(int x1, int y1, int x2, int y2, std::uint32_t kleur);
    void Arceer(int x1, int y1, int x2, int y2, std::uint32_t kleur);
    void Punt(int x, int y);
    const Gezet& Zet(const std::string& tekst);

    QImage beeld_;
    std::uint32_t* pixels_ = nullptr;
    std::ptrdiff_t stap_ = 0;  // pixels per row
    int breedte_ = 0, hoogte_ = 0;
    bool getoond_ = true;      // Beeld() handed the picture out since the last drawing

    std::uint32_t pen_ = 0xFF000000u;
    int penBreedte_ = 1;
    std::uint32_t kwast_ = 0xFFFFFFFFu;
    KwastStijl stijl_ = KwastStijl::Vol;
    std::uint32_t letterKleur_ = 0xFF000000u;

    std::map<int, Letter> letters_;  // by pixel size
    Letter* letter_ = nullptr;
    std::string laatsteTekst_;       // the last text looked up, and what it gave
    const Gezet* laatsteGezet_ = nullptr;
};

}  // namespace tr
