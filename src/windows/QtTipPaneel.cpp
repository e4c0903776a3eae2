#include "windows/QtTipPaneel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace tr {

TTipPaneel::TTipPaneel(QWidget* ouder) : QDockWidget(ouder)
{
    setObjectName("TipPaneel");
    // Fixed in its place: a floating panel could be dragged over the board.
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setAllowedAreas(Qt::BottomDockWidgetArea);
    auto* inhoud = new QWidget(this);
    auto* kolom = new QVBoxLayout(inhoud);
    uitleg_ = new QLabel(inhoud);
    uitleg_->setObjectName("UitlegLabel");
    uitleg_->setWordWrap(true);
    uitleg_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    vraag_ = new QLabel(inhoud);
    vraag_->setObjectName("VraagLabel");
    vraag_->setWordWrap(true);
    kolom->addWidget(uitleg_);
    auto* rij = new QHBoxLayout;
    rij->addWidget(vraag_, 1);
    invullen_ = new QPushButton(inhoud);
    invullen_->setObjectName("InvullenButton");
    sluiten_ = new QPushButton(inhoud);
    sluiten_->setObjectName("SluitenButton");
    // A click leaves the keyboard with the board.
    invullen_->setFocusPolicy(Qt::NoFocus);
    sluiten_->setFocusPolicy(Qt::NoFocus);
    rij->addWidget(invullen_);
    rij->addWidget(sluiten_);
    kolom->addLayout(rij);
    setWidget(inhoud);
    // As tall as its words, so that the board keeps the rest.
    inhoud->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    connect(invullen_, &QPushButton::clicked, this, [this] {
        if (bijInvullen) bijInvullen();
    });
    connect(sluiten_, &QPushButton::clicked, this, [this] {
        if (bijSluiten) bijSluiten();
    });
    // Only while the panel shows: a hidden widget's shortcut does not fire.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (bijSluiten) bijSluiten();
    });
}

void TTipPaneel::Toon(const TipPaneel& paneel)
{
    setWindowTitle(QString::fromStdString(paneel.titel));
    uitleg_->setText(QString::fromStdString(paneel.uitleg));
    vraag_->setText(QString::fromStdString(paneel.vraag));
    invullen_->setText(QString::fromStdString(paneel.invullen));
    sluiten_->setText(QString::fromStdString(paneel.sluiten));
    setMaximumHeight(QWIDGETSIZE_MAX);
    show();
    // Its words' height at the width it has now; the board keeps the rest.
    const int breedte = widget()->width() > 0 ? widget()->width() : parentWidget()->width();
    setMaximumHeight(height() - widget()->height() + widget()->layout()->totalHeightForWidth(breedte));
}

}  // namespace tr
