/*
 * Builds the help window around a text browser whose history drives back and forward and whose
 * page gives the title; Toon loads a page and keeps the path the contents action opens.
 */
#include "windows/QtHelpVenster.h"

#include <QAction>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "windows/QtIconen.h"

namespace tr {

THelpForm::THelpForm(QWidget* hoofdvenster) : QWidget(hoofdvenster, Qt::Window)
{
    setObjectName("HelpForm");
    resize(640, 560);
    auto* balk = new QToolBar(this);
    balk->setIconSize(QSize(16, 16));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("HelpBrowser");
    browser_->setOpenExternalLinks(false);
    inhoudActie_ = balk->addAction(Icoon("help"), "Inhoud / Contents");
    inhoudActie_->setObjectName("HelpInhoud");
    QAction* terug = balk->addAction(QString::fromUtf8("\u25C0"));
    terug->setObjectName("HelpTerug");
    terug->setShortcut(QKeySequence::Back);
    QAction* vooruit = balk->addAction(QString::fromUtf8("\u25B6"));
    vooruit->setObjectName("HelpVooruit");
    vooruit->setShortcut(QKeySequence::Forward);
    // Escape and Ctrl+W close the help as they close a viewer's window elsewhere on the desktop.
    auto* sluiten = new QAction(this);
    sluiten->setObjectName("HelpSluiten");
    sluiten->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    sluiten->setShortcutContext(Qt::WindowShortcut);
    addAction(sluiten);
    // Closing only hides the window, as it is not set to delete itself, so the browser's history
    // is still there at the next Toon.
    connect(sluiten, &QAction::triggered, this, &QWidget::close);
    // inhoud_ is read when the action is triggered, so it follows the contents page of the latest
    // Toon.
    connect(inhoudActie_, &QAction::triggered, this, [this] { browser_->setSource(QUrl::fromLocalFile(inhoud_)); });
    connect(terug, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(vooruit, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, terug, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, vooruit, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(browser_->documentTitle()); });
    // There is no history yet; the browser's signals enable these once there is a page to go to.
    terug->setEnabled(false);
    vooruit->setEnabled(false);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(balk);
    kolom->addWidget(browser_);
}

void THelpForm::Toon(const QString& pagina, const QString& inhoud)
{
    inhoud_ = inhoud;
    browser_->setSource(QUrl::fromLocalFile(pagina));
    // show brings back a closed or reparented window; raise and activateWindow are for one already
    // open behind others.
    show();
    raise();
    activateWindow();
}

}  // namespace tr
