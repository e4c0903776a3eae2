#pragma once
// The board picture as a QImage, with the canvas the board painting draws on.
//
// Pixel rules (the painting routines place every line and box by them):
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
// The window's canvas keeps only the part of the board it shows (Venster):
// its picture is as large as the view and reused, the board is drawn through
// it shifted by that part's top-left corner, and a drawing that misses the
// part (or the smaller one Klem limits it to) costs no painter call. The
// hatch stays aligned to the board's origin, not the picture's.
//
// On a screen with a scale factor other than 1 (ZetSchaal: 1.25, 1.5, 1.75,
// 2...) the picture holds device pixels and carries that ratio, while the
// board is still drawn in board pixels: boxes and lines are filled at the
// scaled place, and texts are rendered at the device resolution, so that
// small numbers keep their shapes. At scale 1 nothing of this applies and
// every pixel is as described above.
//
// Everything is drawn with one QPainter held open on the picture between
// Beeld() calls. A QPainter call costs more than filling a board cell, so a
// repaint makes about one call per thing drawn: a box with its outline, a
// text on its background and a slanted line are each rendered once into a
// small image, kept, and blitted from then on; larger boxes are filled with
// fillRect, the hatch is a tiled 8 x 8 texture whose other pixels are
// transparent. A full repaint of the largest board costs a few milliseconds.

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/Doek.h"

namespace tr {

class QtDoek final : public Doek {
public:
    QtDoek();
    ~QtDoek() override;

    // A fresh white picture of the given size (0 x 0 gives an empty one).
    void Nieuw(int breedte, int hoogte);

    // The screen's device pixels per board pixel for the pictures made from
    // now on; a change drops what was rendered at the old one.
    void ZetSchaal(double schaal);
    double Schaal() const { return schaal_; }

    // From now on the canvas keeps only this part of the board, at the
    // picture's top-left; the picture grows when the part does not fit and is
    // otherwise reused. What it held is left as it is. A picture that has to
    // grow is made at least `ruimteB` x `ruimteH` (the view's size), so that
    // scrolling and zooming within one view never make a new picture.
    void Venster(const DoekVlak& deel, int ruimteB = 0, int ruimteH = 0);
    // Drawing limited to this part of the board (within the Venster).
    void Klem(const DoekVlak& deel);
    // The part drawing is limited to filled with white.
    void Wis();

    // The picture as drawn so far, for showing or reading. This ends the
    // painting, so a copy taken now is never drawn into: the next drawing
    // call starts a painter afresh, which detaches the picture from any copy.
    // Draw it where it is needed rather than keeping a copy: a copy still held
    // at the next drawing call makes that call copy the whole picture.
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
    DoekVlak Zichtbaar() const override { return klem_; }

    // Pixels for a point size, as used for the clue font.
    static int PuntenNaarPixels(int punten);

private:
    // A text rendered once at one size: its cell, and its glyph pixels as a
    // two-colour mask of their bounding box, placed relative to the cell's
    // top-left (glyphs may overhang the cell).
    struct Gezet {
        int breedte = 0, hoogte = 0;
        QRect glyphen;  // relative to the cell, in device pixels; empty when there are none
        QImage masker;  // Format_Mono, glyphen's size: 1 where the glyphs are
        // Ready to draw in the colours asked for so far: the glyphs on the
        // cell's background (opaque, for a solid brush) or on transparent.
        struct Beeld {
            QRgb letter, achter;
            bool vol;
            QPoint plek;  // relative to the cell
            QImage beeld;
        };
        std::vector<Beeld> beelden;
    };
    struct Letter {
        QFont font;
        std::unique_ptr<QFontMetrics> maat;
        // At a scale other than 1: the same letter at the device resolution,
        // which the glyphs are rendered with.
        QFont apparaat;
        std::unique_ptr<QFontMetrics> apparaatMaat;
        std::unordered_map<std::string, Gezet> teksten;
    };

    // What a small drawing depends on besides its place, for the caches of
    // boxes and slanted lines.
    struct Sleutel {
        int a, b, breedte;  // box width and height, or line dx and dy; pen width
        QRgb kleur1, kleur2;
        bool operator==(const Sleutel&) const = default;
    };
    struct SleutelHash {
        std::size_t operator()(const Sleutel& s) const;
    };
    struct Stuk {
        QPoint plek;  // relative to where it is drawn
        QImage beeld;
    };

    QPainter& Schilder();
    // Whether something drawn over [x1, x2) x [y1, y2) of the board can show.
    bool Raakt(int x1, int y1, int x2, int y2) const { return klem_.Raakt(x1, y1, x2, y2); }
    void Sluit();
    void Vul(int x1, int y1, int x2, int y2, QRgb kleur);
    void Rand(int x1, int y1, int x2, int y2);
    const QImage& Doos(int breedte, int hoogte);
    void Stempels(int x1, int y1, int x2, int y2);
    const Stuk& SchuineLijn(int dx, int dy);
    const QBrush& Arcering(QRgb kleur);
    const Gezet::Beeld& TekstBeeld(Gezet& g);
    QSize CelMaat(const Gezet& g) const;
    Gezet& Zet(const std::string& tekst);

    // A picture of b x h board pixels at the scale, white.
    QImage MaakBeeld(int b, int h) const;
    bool Geschaald() const { return schaal_ != 1.0; }

    QImage beeld_;
    QPainter schilder_;  // after beeld_: it must go before the picture does
    int breedte_ = 0, hoogte_ = 0;
    double schaal_ = 1.0;
    // The board's origin in the picture is minus venster_'s top-left corner.
    DoekVlak venster_;
    DoekVlak klem_;

    // Opaque QRgb values: set for every cell, and most drawing only looks
    // them up, so a QColor is made only where a fill needs one.
    QRgb pen_ = 0xFF000000u;
    int penBreedte_ = 1;
    QRgb kwast_ = 0xFFFFFFFFu;
    KwastStijl stijl_ = KwastStijl::Vol;
    QRgb letterKleur_ = 0xFF000000u;

    std::unordered_map<Sleutel, QImage, SleutelHash> dozen_;  // filled boxes with their outline
    std::unordered_map<Sleutel, Stuk, SleutelHash> lijnen_;   // slanted lines
    std::vector<std::pair<QRgb, QBrush>> arceringen_;         // hatch textures by colour
    std::vector<QRect> stempels_;                             // the squares of a slanted line

    std::map<int, Letter> letters_;  // by pixel size
    Letter* letter_ = nullptr;
    std::string laatsteTekst_;       // the last text looked up, and what it gave
    Gezet* laatsteGezet_ = nullptr;
};

}  // namespace tr
