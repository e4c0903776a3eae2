#pragma once
// The help viewer: the pages of the help in a window of their own, with the
// contents and back and forward; Escape and Ctrl+W close it.

#include <QWidget>

class QTextBrowser;
class QAction;

namespace tr {

class THelpForm : public QWidget {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* hoofdvenster);

    // Shows the page (a file), with `inhoud` the contents page of the same help.
    void Toon(const QString& pagina, const QString& inhoud);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_ = nullptr;
    QAction* inhoudActie_ = nullptr;
    QString inhoud_;
};

}  // namespace tr
