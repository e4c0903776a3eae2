#include "windows/QtBerichtVenster.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "text/Taal.h"
#include "text/Teksten.h"

namespace tr {

namespace {

// The heights of the layout count the title bar and frame of a dialog; Qt
// sizes the client area, so that much is left off.
constexpr int TitelEnRand = 30;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TBerichtForm::TBerichtForm(const Teksten& teksten, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("BerichtForm");
    label_ = new QLabel(this);
    label_->setObjectName("BerichtLabel");
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label_->setTextFormat(Qt::PlainText);

    // With Geen a button gets no link to Druk, so pressing Help neither closes the dialog nor
    // touches the answer.
    auto maakKnop = [this](const char* naam, Antwoord antwoord) {
        auto* knop = new QPushButton(this);
        knop->setObjectName(naam);
        knop->setFixedSize(BerichtKnopBreedte, BerichtKnopHoogte);
        knop->setAutoDefault(true);
        if (antwoord != Antwoord::Geen) connect(knop, &QPushButton::clicked, this, [this, antwoord] { Druk(antwoord); });
        return knop;
    };
    ja_ = maakKnop("JaButton", Antwoord::Ja);
    nee_ = maakKnop("NeeButton", Antwoord::Nee);
    annuleer_ = maakKnop("AnnuleerButton", Antwoord::Annuleer);
    ok_ = maakKnop("OkButton", Antwoord::Ok);
    helpKnop_ = maakKnop("HelpButton", Antwoord::Geen);
    connect(helpKnop_, &QPushButton::clicked, this, [this] {
        if (bijHelp) bijHelp(help_);
    });

    // LaadTeksten finds the buttons by object name, so they must exist and be named before this
    // call.
    LaadTeksten(teksten);

    // The design-time shape, until the first message sets its own.
    label_->setGeometry(5, BerichtLabelBoven, 341 - 10, label_->fontMetrics().height());
    for (auto* knop : {ja_, nee_, annuleer_, ok_, helpKnop_}) knop->hide();
    setFixedSize(341, 160);
}

void TBerichtForm::LaadTeksten(const Teksten& teksten)
{
    for (const auto& v : BerichtvensterTeksten()) {
        const QString tekst = Q(TekstOf(teksten, v.id, v.standaard));
        if (v.doel == "BerichtForm") setWindowTitle(tekst);
        else if (auto* knop = findChild<QPushButton*>(QString::fromUtf8(v.doel.data(), static_cast<int>(v.doel.size()))))
            knop->setText(tekst);
    }
}

QPushButton* TBerichtForm::Knop(BerichtKnop k) const
{
    switch (k) {
    case BerichtKnop::Ja: return ja_;
    case BerichtKnop::Nee: return nee_;
    case BerichtKnop::Annuleer: return annuleer_;
    case BerichtKnop::Ok: return ok_;
    case BerichtKnop::Help: return helpKnop_;
    }
    return nullptr;
}

void TBerichtForm::PasIndelingToe(int knoppen)
{
    // Word wrap makes the label's height depend on its width. The first call, with height 0,
    // serves only to get that width; the second, with the measured height, gives the final places.
    // If the button combination is not valid, the buttons and the dialog's width stay as they
    // were.
    const BerichtMaten voorlopig = BerichtIndeling(knoppen, 0);
    const int labelBreedte = voorlopig.knoppenGeldig ? voorlopig.labelBreedte : label_->width();
    // An empty label still takes one line, as a label sized to its text does.
    const int labelHoogte = std::max(label_->heightForWidth(labelBreedte), label_->fontMetrics().height());
    const BerichtMaten m = BerichtIndeling(knoppen, labelHoogte);

    label_->setGeometry(5, BerichtLabelBoven, labelBreedte, labelHoogte);
    int breedte = width();
    if (m.knoppenGeldig) {
        breedte = m.breedte;
        for (auto* knop : {ja_, nee_, annuleer_, ok_, helpKnop_}) knop->hide();
        for (const auto& plaats : m.knoppen) {
            auto* knop = Knop(plaats.knop);
            knop->move(plaats.links, plaats.boven);
            knop->show();
        }
        // isHidden reads the button's own flag; isVisible would also be false while the dialog
        // itself is not on screen.
        if (!ja_->isHidden()) ja_->setDefault(true);
        else if (!ok_->isHidden()) ok_->setDefault(true);
    }
    // A layout height of 190 gives a client area 160 high.
    setFixedSize(breedte, m.hoogte - TitelEnRand);
}

Antwoord TBerichtForm::Toon(const BerichtVerzoek& v)
{
    if (v.titel) setWindowTitle(Q(*v.titel));
    if (v.tekst) label_->setText(Q(*v.tekst));
    PasIndelingToe(v.knoppen);
    help_ = v.help;
    antwoord_ = Antwoord::Geen;

    if (isVisible()) hide();
    // A window shown before keeps its last picture until the new one is
    // painted, and the window system may show it meanwhile: the progress line
    // under the question that follows it. A new native window has no picture
    // to show but the one painted for this message.
    if (testAttribute(Qt::WA_WState_Created)) destroy();
    if (auto* ouder = parentWidget()) move(ouder->window()->frameGeometry().center() - rect().center());
    if (v.modaal) {
        exec();
        return antwoord_;
    }
    setModal(false);
    show();
    raise();
    activateWindow();
    return Antwoord::Geen;
}

// The layout is not run again, so the label keeps the size measured for the text given to Toon.
void TBerichtForm::WerkBij(const std::string& tekst) { label_->setText(Q(tekst)); }

// Bypasses Druk: the stored answer stays as it is and bijAnnuleren is not called.
void TBerichtForm::Sluit() { hide(); }

void TBerichtForm::Druk(Antwoord antwoord)
{
    // Stored before done(), because Toon returns this field once exec() ends. For a modal message
    // bijAnnuleren still runs before Toon returns, as exec() gets control back only after this
    // click is handled.
    antwoord_ = antwoord;
    done(static_cast<int>(antwoord));
    if (antwoord == Antwoord::Annuleer && bijAnnuleren) bijAnnuleren();
}

void TBerichtForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    for (auto* knop : {ja_, ok_, annuleer_}) {
        if (!knop->isHidden()) {
            knop->setFocus();
            break;
        }
    }
}

void TBerichtForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        if (bijHelp) bijHelp(help_);
        return;
    }
    QDialog::keyPressEvent(e);
}

// Esc and the window's close request act as the cancel button: Annuleer,
// else Nee; a message without either can only be closed by its buttons.
void TBerichtForm::reject()
{
    // click() takes the same route as a mouse press, so the answer and the callback follow as
    // usual.
    if (!annuleer_->isHidden()) annuleer_->click();
    else if (!nee_->isHidden()) nee_->click();
}

}  // namespace tr
