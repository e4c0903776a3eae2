#pragma once
// A user for the window tests who works through modal windows one step at a
// time, from a timer, while the code under test waits in their event loops.

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include <gtest/gtest.h>

namespace tr {

// The user, one step a window: each step waits until `klaar` finds its
// modal window, then acts on it. After five seconds without progress
// whatever is open is closed, so that a run never hangs.
class Gebruiker {
public:
    struct Stap {
        std::function<QWidget*()> klaar;
        std::function<void(QWidget*)> doe;
    };
    explicit Gebruiker(std::deque<Stap> stappen) : stappen_(std::move(stappen))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (stappen_.empty()) return;
            if (++tikken_ > 500) {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
                return;
            }
            if (QWidget* w = stappen_.front().klaar()) {
                auto doe = std::move(stappen_.front().doe);
                stappen_.pop_front();
                tikken_ = 0;
                doe(w);
            }
        });
        timer_.start(10);
    }
    std::size_t Over() const { return stappen_.size(); }

    static QWidget* Bestandsdialoog() { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }

    // Types `naam` in a file dialog's name field and presses Enter, posted
    // so that the timer ticks on in the windows the Enter opens.
    static void TypNaam(QWidget* w, const QString& naam)
    {
        auto* veld = w->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(veld, nullptr);
        veld->setFocus();
        QTest::keyClick(veld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(veld, naam);
        QTimer::singleShot(0, veld, [veld] { QTest::keyClick(veld, Qt::Key_Return); });
    }

private:
    std::deque<Stap> stappen_;
    QTimer timer_;
    int tikken_ = 0;
};

// Opens the first menu of the menu bar of `v` and walks on by the
// underlined letters of `opschriften`: submenus, then the item. (Alt and a
// letter does not reach the menu bar on the offscreen platform.)
inline void KiesInMenu(QMainWindow* v, int menu, const QStringList& opschriften);

inline void KiesInBestandMenu(QMainWindow* v, const QStringList& opschriften) { KiesInMenu(v, 0, opschriften); }

// The same from menu number `menuNummer` of the menu bar (0 the first).
inline void KiesInMenu(QMainWindow* v, int menuNummer, const QStringList& opschriften)
{
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    QAction* bestand = v->menuBar()->actions().value(menuNummer);
    ASSERT_NE(bestand, nullptr);
    v->menuBar()->setActiveAction(bestand);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_EQ(menu, bestand->menu());
    for (int i = 0; i < opschriften.size(); ++i) {
        const QKeySequence letter = QKeySequence::mnemonic(opschriften[i]);
        ASSERT_FALSE(letter.isEmpty()) << opschriften[i].toStdString();
        QTest::keyClick(menu, letter[0].key());
        if (i + 1 < opschriften.size()) {
            ASSERT_TRUE(QTest::qWaitFor([menu] { return QApplication::activePopupWidget() != menu; }));
            menu = QApplication::activePopupWidget();
            ASSERT_NE(menu, nullptr);
        }
    }
    QApplication::processEvents();
}

// The modal window of type T, once it is the active one.
template <class T>
QWidget* Modaal()
{
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

}  // namespace tr
