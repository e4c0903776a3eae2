/*
 * Picks the owner of the help window, creates or reparents the window to match, and has a dialog's
 * end hand it back.
 */
#include "windows/QtHelpPlaats.h"

#include <QApplication>
#include <QDialog>
#include <QRect>

namespace tr {

THelpForm& PlaatsHelpVenster(QPointer<THelpForm>& venster, QWidget* hoofdvenster)
{
    QWidget* eigenaar = QApplication::activeModalWidget();
    if (!eigenaar) eigenaar = hoofdvenster;
    if (!venster) {
        venster = new THelpForm(eigenaar);
    } else if (venster->parentWidget() != eigenaar) {
        // setParent hides the window and may move it: the place is restored here, and
        // THelpForm::Toon makes it visible again.
        const QRect plek = venster->geometry();
        venster->setParent(eigenaar, Qt::Window);
        venster->setGeometry(plek);
    }
    if (auto* dialoog = qobject_cast<QDialog*>(eigenaar)) {
        QObject::connect(dialoog, &QDialog::finished, venster, [&venster, hoofdvenster] {
            // After two requests from one dialog this runs twice; the second run finds the main
            // window as parent and stops.
            if (!venster || venster->parentWidget() == hoofdvenster) return;
            const bool zichtbaar = venster->isVisible();
            const QRect plek = venster->geometry();
            venster->setParent(hoofdvenster, Qt::Window);
            venster->setGeometry(plek);
            if (zichtbaar) venster->show();
        }, Qt::SingleShotConnection);
    }
    return *venster;
}

}  // namespace tr
