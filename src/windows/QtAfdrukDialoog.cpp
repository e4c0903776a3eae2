/*
 * Runs Qt's print dialog modally on the caller's printer, with a Help button and F1 both leading
 * to the caller's help function.
 */
#include "windows/QtAfdrukDialoog.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>

namespace tr {

bool VraagAfdruk(QPrinter& printer, QWidget* ouder, const std::function<void()>& bijHelp)
{
    QPrintDialog dialoog(&printer, ouder);
    dialoog.setObjectName("PrintDialog");
    // Qt's print dialog has no Help of its own.
    if (auto* knoppen = dialoog.findChild<QDialogButtonBox*>()) {
        // Without a button box there is no button, but F1 still works.
        QPushButton* help = knoppen->addButton(QDialogButtonBox::Help);
        help->setObjectName("PrintHelpButton");
        // Capturing by reference holds because exec() returns before `bijHelp` goes out of scope.
        QObject::connect(knoppen, &QDialogButtonBox::helpRequested, &dialoog, [&bijHelp] { bijHelp(); });
    }
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialoog);
    QObject::connect(f1, &QShortcut::activated, &dialoog, [&bijHelp] { bijHelp(); });
    return dialoog.exec() == QDialog::Accepted;
}

}  // namespace tr
