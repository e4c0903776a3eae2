#pragma once
// The preview window: a small stay-on-top tool window beside the board that
// shows the solution, the board as it stands or its errors. What it paints
// and how large it opens are the core's (board/Voorbeeld.h).

#include <QWidget>
#include <functional>

class QPushButton;

namespace tr {

struct Toepassing;

class TVoorbeeldForm : public QWidget {
    Q_OBJECT
public:
    TVoorbeeldForm(Toepassing& t, QWidget* hoofdvenster);

    // Captions from the language texts (4000 the window, 4001 the button).
    void LaadTeksten();
    // Shows the window sized and placed beside the board, or paints its
    // view again when it shows already.
    void Toon();
    int VakGrootte() const { return vak_; }
    QPushButton* okKnop() const { return ok_; }

    // The window was closed by its button or its close box.
    std::function<void()> bijSluiten;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void PlaatsKnop();

    Toepassing& t_;
    QWidget* hoofd_;
    QPushButton* ok_ = nullptr;
    int vak_ = 12;
    bool plaatsen_ = false;  // the window is being sized by Toon; no resize rule then
};

}  // namespace tr
