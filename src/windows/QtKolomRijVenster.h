#pragma once
// The properties dialog of a puzzle: name, sizes, clue maxima and colours.
// It shows what the core asks for and hands back what the user left in its
// controls; the core checks the entries while the dialog is still open.

#include <QComboBox>
#include <QDialog>
#include <QPixmap>
#include <exception>
#include <functional>

#include "state/EigenschappenScherm.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tr {

struct Teksten;

// One item of a colour list: its swatch at the left, its name this far right;
// its height grows with a larger font.
inline constexpr int KleurItemHoogte = 18;
inline constexpr int KleurTekstLinks = 20;
// The swatch of an absent colour comes after the thirty palette colours.
inline constexpr int StaalGeenKleur = 30;

// The up-down beside a number field: its arrows step the number in the field
// within a range. What the user types is left as it is; only a step brings
// the number into the range.
class TUpDown : public QWidget {
public:
    TUpDown(QLineEdit* veld, int min, int max, QWidget* ouder);
    void Stap(int richting);
    QToolButton* Omhoog() const { return omhoog_; }
    QToolButton* Omlaag() const { return omlaag_; }
    QSize sizeHint() const override;

protected:
    // The arrow keys in the field step it as well.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* veld_;
    int min_;
    int max_;
    QToolButton* omhoog_;
    QToolButton* omlaag_;
};

// A colour list, drawn item by item: a swatch and the colour's name, in the
// open list and in the closed box alike.
class TKleurLijst : public QComboBox {
public:
    // `metGeen`: item 0 stands for no colour (lists B and C).
    TKleurLijst(bool metGeen, QWidget* ouder);
    // The swatch of an item: list A item i is swatch i; lists B and C show
    // the no-colour swatch for item 0 and swatch i - 1 for item i.
    int StaalVan(int item) const;
    void TekenItem(QPainter& p, const QRect& vak, int item, bool geselecteerd) const;
    // The height of an item: as drawn, or taller where the font needs it.
    int ItemHoogte() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool metGeen_;
};

// The 31 swatches of the colour lists: 0..29 the palette in list order, 30
// for an absent colour.
const QPixmap& KleurLijstStaal(int staal);

class TKolomRijForm : public QDialog {
    Q_OBJECT
public:
    // Captions, hints and the colour names come from the loaded texts
    // 3000..3100; a colour name the library lacks leaves its item out.
    TKolomRijForm(const Teksten& teksten, QWidget* ouder);

    // Shows the dialog modally as `vraag` asks. Ok runs `ok` with the
    // controls while the dialog is open and closes it with its answer;
    // Annuleer and Esc close it with DialoogAnnuleer. `velden` gets the
    // controls as they were on closing.
    DialoogUitkomst Toon(const EigenschappenVraag& vraag, const std::function<DialoogUitkomst(const EigenschappenVelden&)>& ok,
             EigenschappenVelden& velden);

    // The controls as they stand.
    EigenschappenVelden Velden() const;
    int HelpContext() const { return helpContext_; }

    // The Help button and F1: the topic to show, and the one to show instead
    // when the help has no page for it.
    std::function<void(int context, int terugval)> bijHelp;

    // Annuleer, Esc: closes with DialoogAnnuleer.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void MaakVelden();
    void LaadTeksten(const Teksten& teksten);
    void OkButtonClick();
    QLineEdit* NummerVeld(const char* label, const char* veld, const char* updown, int max, int context, QGridLayout* rooster,
                          int rij, int kolom);
    void ZetMaximaZichtbaar(bool zichtbaar);
    QWidget* FocusVeld(EigenschapVeld veld) const;

    QLineEdit* naam_ = nullptr;
    QLineEdit* kolom_ = nullptr;
    QLineEdit* rij_ = nullptr;
    QLineEdit* maxKolom_ = nullptr;
    QLineEdit* maxRij_ = nullptr;
    TKleurLijst* kleurA_ = nullptr;
    TKleurLijst* kleurB_ = nullptr;
    TKleurLijst* kleurC_ = nullptr;
    QPushButton* okKnop_ = nullptr;
    int helpContext_ = 21;
    std::function<DialoogUitkomst(const EigenschappenVelden&)> ok_;
    std::exception_ptr fout_;  // thrown by `ok`; passed on once the dialog has closed
};

}  // namespace tr
