/*
 * Builds a modal list from a LedenVraag and turns the user's pick into an index. The constructor
 * adds a row for each entry of `leden`, in the same order, and selects the first; Kies then runs
 * the dialog and reads back the position of the current row. That position is an index into
 * `leden` as long as the rows stay unsorted.
 */
#include "windows/QtLedenVenster.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tr {

TLedenForm::TLedenForm(const LedenVraag& vraag, QWidget* ouder) : THulpDialoog(vraag.helpContext, ouder)
{
    setObjectName("LedenForm");
    setWindowTitle(QString::fromStdString(vraag.titel));

    uitleg_ = new QLabel(QString::fromStdString(vraag.uitleg), this);
    uitleg_->setObjectName("UitlegLabel");
    uitleg_->setTextFormat(Qt::PlainText);  // a file name or title is never markup

    lijst_ = new QTreeWidget(this);
    lijst_->setObjectName("LedenLijst");
    lijst_->setRootIsDecorated(false);
    lijst_->setUniformRowHeights(true);
    lijst_->setAllColumnsShowFocus(true);
    lijst_->setSelectionMode(QAbstractItemView::SingleSelection);
    lijst_->setColumnCount(3);
    lijst_->setHeaderLabels({QString::fromStdString(vraag.koppen[0]), QString::fromStdString(vraag.koppen[1]),
                             QString::fromStdString(vraag.koppen[2])});
    for (const auto& lid : vraag.leden) {
        auto* rij = new QTreeWidgetItem(lijst_, {QString::fromStdString(lid[0]), QString::fromStdString(lid[1]),
                                                 QString::fromStdString(lid[2])});
        rij->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The first column takes the width the other two leave; a tree's header would otherwise
    // stretch the last column too.
    lijst_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lijst_->header()->setStretchLastSection(false);
    lijst_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    lijst_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    if (lijst_->topLevelItemCount() > 0) lijst_->setCurrentItem(lijst_->topLevelItem(0));
    // The double click has already made its row current, so accepting is enough for Kies to find
    // it.
    connect(lijst_, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });

    QDialogButtonBox* knoppen = MaakKnoppen(vraag.openen, "OpenenButton", vraag.annuleer, vraag.help, openen_);

    auto* indeling = new QVBoxLayout(this);
    indeling->addWidget(uitleg_);
    indeling->addWidget(lijst_);
    indeling->addWidget(knoppen);
    resize(480, 320);
    lijst_->setFocus();
}

std::optional<std::size_t> TLedenForm::Kies()
{
    if (exec() != QDialog::Accepted) return std::nullopt;
    const int rij = lijst_->indexOfTopLevelItem(lijst_->currentItem());
    // An empty list has no current item and gives -1, which the cast would turn into a huge row
    // number.
    if (rij < 0) return std::nullopt;
    return static_cast<std::size_t>(rij);
}

}  // namespace tr
