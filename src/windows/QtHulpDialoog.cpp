/*
 * Gives a modal dialog its button row and its two roads to help. The Help button and a plain F1
 * both call bijHelp with the context set at construction, and neither ends the dialog.
 */
#include "windows/QtHulpDialoog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

namespace tr {

THulpDialoog::THulpDialoog(int helpContext, QWidget* ouder) : QDialog(ouder), helpContext_(helpContext)
{
    setModal(true);
}

QDialogButtonBox* THulpDialoog::MaakKnoppen(const std::string& doen, const char* doenNaam, const std::string& annuleer,
                                           const std::string& help, QPushButton*& doenKnop)
{
    auto* knoppen = new QDialogButtonBox(this);
    // The role, not the order of adding, decides where the platform places each button and which
    // signal of the box it raises.
    doenKnop = knoppen->addButton(QString::fromStdString(doen), QDialogButtonBox::AcceptRole);
    doenKnop->setObjectName(doenNaam);
    doenKnop->setDefault(true);
    auto* terug = knoppen->addButton(QString::fromStdString(annuleer), QDialogButtonBox::RejectRole);
    terug->setObjectName("AnnuleerButton");
    auto* hulp = knoppen->addButton(QString::fromStdString(help), QDialogButtonBox::HelpRole);
    hulp->setObjectName("HelpButton");
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(knoppen, &QDialogButtonBox::helpRequested, this, [this] {
        // bijHelp may be left unset, and calling an empty std::function throws.
        if (bijHelp) bijHelp(helpContext_);
    });
    return knoppen;
}

void THulpDialoog::keyPressEvent(QKeyEvent* e)
{
    // F1 with a modifier, like Enter and Escape, goes on to QDialog.
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        if (bijHelp) bijHelp(helpContext_);
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace tr
