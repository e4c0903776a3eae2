/*
 * Fills a form from a WillekeurigVraag and returns what the user left in it as a WillekeurigKeuze.
 * The constructor brings the proposed numbers within the limits of their controls, and Vraag reads
 * the controls back once the dialog is accepted. Difficulty counts from 1 outside and from 0 in
 * the combo box, so the two methods must shift it in opposite directions.
 */
#include "windows/QtWillekeurigVenster.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tr {
namespace {

// `max` must be at least 1, or the bounds of std::clamp are reversed. The range has to come before
// the value: a new spin box stops at 99, so 150 set first would be cut to 99.
QSpinBox* Getal(QWidget* ouder, const char* naam, int max, int waarde)
{
    auto* veld = new QSpinBox(ouder);
    veld->setObjectName(naam);
    veld->setRange(1, max);
    veld->setValue(std::clamp(waarde, 1, max));
    veld->setAccelerated(true);
    return veld;
}

// The buddy lets a mnemonic in the label's text move the focus to `veld`; for the seed that is the
// edit itself, although its form row holds a layout.
QLabel* Label(const std::string& tekst, QWidget* veld, QWidget* ouder)
{
    auto* label = new QLabel(QString::fromStdString(tekst), ouder);
    label->setBuddy(veld);
    return label;
}

}  // namespace

TWillekeurigForm::TWillekeurigForm(const WillekeurigVraag& vraag, QWidget* ouder)
    : THulpDialoog(vraag.helpContext, ouder)
{
    setObjectName("WillekeurigForm");
    setWindowTitle(QString::fromStdString(vraag.titel));

    auto* uitleg = new QLabel(QString::fromStdString(vraag.uitleg), this);
    uitleg->setWordWrap(true);

    kolommen_ = Getal(this, "KolommenSpinBox", vraag.maxLijnen, vraag.keuze.kolommen);
    rijen_ = Getal(this, "RijenSpinBox", vraag.maxLijnen, vraag.keuze.rijen);
    kleuren_ = Getal(this, "KleurenSpinBox", 3, vraag.keuze.kleuren);
    moeilijkheid_ = new QComboBox(this);
    moeilijkheid_->setObjectName("MoeilijkheidComboBox");
    for (const std::string& naam : vraag.moeilijkheden) moeilijkheid_->addItem(QString::fromStdString(naam));
    // A proposed difficulty of 3 selects index 2; 0 is raised to 1 and selects the first item.
    moeilijkheid_->setCurrentIndex(std::clamp(vraag.keuze.moeilijkheid, 1, 4) - 1);

    // Digits only; whether the number fits is the command's to say.
    zaad_ = new QLineEdit(QString::fromStdString(vraag.keuze.zaad), this);
    zaad_->setObjectName("ZaadEdit");
    // An empty seed passes as well, and so does 99999999999999999999, which is more than 64 bits
    // can hold.
    zaad_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,20}"), zaad_));
    anderZaad_ = new QPushButton(QString::fromStdString(vraag.anderZaad), this);
    anderZaad_->setObjectName("AnderZaadButton");
    // Push buttons in a dialog are auto-default; left so, Enter with the focus here would draw a
    // new seed instead of accepting the dialog.
    anderZaad_->setAutoDefault(false);
    anderZaad_->setEnabled(static_cast<bool>(vraag.nieuwZaad));
    // The function is captured by copy, so the button does not depend on `vraag` after
    // construction. Without a function the button is disabled, as calling an empty std::function
    // throws.
    connect(anderZaad_, &QPushButton::clicked, this, [this, nieuw = vraag.nieuwZaad] {
        zaad_->setText(QString::fromStdString(nieuw()));
        zaad_->setFocus();
        zaad_->selectAll();
    });
    auto* zaadRij = new QHBoxLayout;
    zaadRij->addWidget(zaad_, 1);
    zaadRij->addWidget(anderZaad_);

    auto* velden = new QFormLayout;
    velden->addRow(Label(vraag.kolommen, kolommen_, this), kolommen_);
    velden->addRow(Label(vraag.rijen, rijen_, this), rijen_);
    velden->addRow(Label(vraag.kleuren, kleuren_, this), kleuren_);
    velden->addRow(Label(vraag.moeilijkheid, moeilijkheid_, this), moeilijkheid_);
    velden->addRow(Label(vraag.zaad, zaad_, this), zaadRij);

    QDialogButtonBox* knoppen = MaakKnoppen(vraag.maken, "MakenButton", vraag.annuleer, vraag.help, maken_);

    auto* indeling = new QVBoxLayout(this);
    indeling->addWidget(uitleg);
    indeling->addLayout(velden);
    indeling->addWidget(knoppen);
    setMinimumWidth(420);
    kolommen_->setFocus();
    kolommen_->selectAll();
}

std::optional<WillekeurigKeuze> TWillekeurigForm::Vraag()
{
    if (exec() != QDialog::Accepted) return std::nullopt;
    WillekeurigKeuze k;
    k.kolommen = kolommen_->value();
    k.rijen = rijen_->value();
    k.kleuren = kleuren_->value();
    k.moeilijkheid = moeilijkheid_->currentIndex() + 1;
    // The seed stays text, so leading zeros survive.
    k.zaad = zaad_->text().toStdString();
    return k;
}

}  // namespace tr
