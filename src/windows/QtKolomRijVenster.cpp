/*
 * Builds and runs the dialog for a puzzle's name, sizes, clue maxima and three colours. The
 * constructor makes the widgets, then gives them their texts, then widens the dialog to fit;
 * object names tie the texts to the widgets. Toon fills the fields from the question, runs the
 * modal loop and hands the fields back, while Ok first puts them to the caller's check, whose
 * outcome becomes the result. The number fields get their steps from small up-down widgets, and
 * the colour lists draw their open and closed items through one routine.
 */
#include "windows/QtKolomRijVenster.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "model/Palet.h"
#include "text/Taal.h"
#include "text/Teksten.h"
#include "windows/QtIconen.h"

namespace tr {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The size of the client area; the dialog is not resizable.
constexpr int Breedte = 382;
constexpr int Hoogte = 300;
constexpr int VeldHoogte = 22;
constexpr int LabelHoogte = 16;
constexpr int NummerBreedte = 60;
constexpr int UpDownBreedte = 16;

// The up-downs of the maxima reach 50; the core refuses a maximum above 20 on Ok.
constexpr int GetallenBereik = 50;

// Help topics of the fields, for F1 on them.
constexpr int HelpNaam = 8;
constexpr int HelpKolommen = 9;
constexpr int HelpRijen = 10;
constexpr int HelpMaxKolom = 11;
constexpr int HelpMaxRij = 12;
// Name of the dynamic property in which a field keeps its own topic. A widget without it reads as
// 0, which keyPressEvent takes as no topic.
const char* const HelpEigenschap = "helpContext";

// The items of a colour list, drawn by the list itself.
class KleurItem : public QStyledItemDelegate {
public:
    // The list is also the Qt parent, so the delegate goes when the list goes and lijst_ does not
    // dangle.
    explicit KleurItem(TKleurLijst* lijst) : QStyledItemDelegate(lijst), lijst_(lijst) {}

    void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& index) const override
    {
        lijst_->TekenItem(*p, optie.rect, index.row(), optie.state & QStyle::State_Selected);
    }

    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override
    {
        // The base width covers the text alone; the swatch in front of it needs KleurTekstLinks
        // more.
        return {QStyledItemDelegate::sizeHint(optie, index).width() + KleurTekstLinks, KleurItemHoogte};
    }

private:
    TKleurLijst* lijst_;
};

// A white swatch with a red stroke from the lower left to the upper right corner, to tell "no
// colour" from plain white.
QPixmap GeenKleurStaal()
{
    QPixmap pm = KleurStaal(AfbeeldingWit);
    QPainter p(&pm);
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(2, 13, 13, 2);
    return pm;
}

}  // namespace

// The swatches are made once, at the first call, because a QPixmap can only be made when the
// application object exists. Palette position i uses tool bar image 9 + i, so position 0 is image
// 9; the extra last place holds the no-colour swatch.
const QPixmap& KleurLijstStaal(int staal)
{
    static const std::array<QPixmap, AantalPaletKleuren + 1> stalen = [] {
        std::array<QPixmap, AantalPaletKleuren + 1> s;
        for (int i = 0; i < AantalPaletKleuren; ++i) s[static_cast<std::size_t>(i)] = KleurStaal(9 + i);
        s[StaalGeenKleur] = GeenKleurStaal();
        return s;
    }();
    // A number outside the range still gives a picture: -1 becomes 0, and one too high becomes the
    // no-colour swatch.
    return stalen[static_cast<std::size_t>(std::clamp(staal, 0, StaalGeenKleur))];
}

// ---- up-down ----

TUpDown::TUpDown(QLineEdit* veld, int min, int max, QWidget* ouder)
    : QWidget(ouder), veld_(veld), min_(min), max_(max), omhoog_(new QToolButton(this)), omlaag_(new QToolButton(this))
{
    const std::pair<QToolButton*, int> pijlen[] = {{omhoog_, 1}, {omlaag_, -1}};
    for (const auto& [knop, richting] : pijlen) {
        knop->setObjectName(richting > 0 ? "Omhoog" : "Omlaag");
        knop->setArrowType(richting > 0 ? Qt::UpArrow : Qt::DownArrow);
        // A click on an arrow leaves the focus in the number field, so typing can go on there.
        knop->setFocusPolicy(Qt::NoFocus);
        knop->setAutoRepeat(true);
        connect(knop, &QToolButton::clicked, this, [this, r = richting] { Stap(r); });
    }
    // The up-down never has the focus itself, so it watches the field's keys to make Up and Down
    // step the number.
    veld_->installEventFilter(this);
}

// Steps from what the field now says and keeps the result within min_ and max_. With a range of 1
// to 50, 50 stays 50 on a step up, a typed 80 becomes 50 in either direction, and an empty field
// becomes 1.
void TUpDown::Stap(int richting)
{
    bool getal = false;
    const int n = veld_->text().toInt(&getal);
    // A field that holds no number starts again at the bottom of the range.
    const int nieuw = getal ? std::clamp(n + richting, min_, max_) : min_;
    veld_->setText(QString::number(nieuw));
    // The next digit typed replaces the number instead of being added to it.
    veld_->selectAll();
}

bool TUpDown::eventFilter(QObject* o, QEvent* e)
{
    if (o == veld_ && e->type() == QEvent::KeyPress) {
        const int toets = static_cast<QKeyEvent*>(e)->key();
        if (toets == Qt::Key_Up || toets == Qt::Key_Down) {
            Stap(toets == Qt::Key_Up ? 1 : -1);
            // The key counts as handled, so the line edit does not act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---- colour lists ----

TKleurLijst::TKleurLijst(bool metGeen, QWidget* ouder) : QComboBox(ouder), metGeen_(metGeen)
{
    setItemDelegate(new KleurItem(this));
}

// Turns a list position into a swatch number. In a list with a no-colour entry that entry comes
// first and moves the colours down one: item 0 is StaalGeenKleur and item 5 is palette position 4.
// In a list without it, item 5 is position 5.
int TKleurLijst::StaalVan(int item) const
{
    if (!metGeen_) return item;
    return item == 0 ? StaalGeenKleur : item - 1;
}

// Draws one item for both the delegate and the closed box, so the two look alike. The background
// goes first, since it fills the whole rectangle and would cover the swatch and the text.
void TKleurLijst::TekenItem(QPainter& p, const QRect& vak, int item, bool geselecteerd) const
{
    p.fillRect(vak, palette().brush(geselecteerd ? QPalette::Highlight : QPalette::Base));
    p.drawPixmap(vak.topLeft(), KleurLijstStaal(StaalVan(item)));
    p.setPen(palette().color(geselecteerd ? QPalette::HighlightedText : QPalette::Text));
    p.setFont(font());
    p.drawText(vak.adjusted(KleurTekstLinks, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, itemText(item));
}

void TKleurLijst::paintEvent(QPaintEvent*)
{
    // The closed box shows its item as the open list does, selected while
    // the box has the focus.
    QStylePainter p(this);
    QStyleOptionComboBox optie;
    initStyleOption(&optie);
    // Text and icon are emptied so that the style draws only the box and its arrow; TekenItem adds
    // the item afterwards.
    optie.currentText.clear();
    optie.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, optie);
    // Without a choice the box stays empty. Drawing item -1 would show the first palette colour,
    // as KleurLijstStaal raises negative numbers to 0.
    if (currentIndex() < 0) return;
    const QRect veld = style()->subControlRect(QStyle::CC_ComboBox, &optie, QStyle::SC_ComboBoxEditField, this);
    // The item keeps its fixed height and is centred on the edit field; the clip below stops it
    // from painting over the frame when the field is lower.
    const QRect vak(veld.left(), veld.center().y() - KleurItemHoogte / 2, veld.width(), KleurItemHoogte);
    p.save();
    p.setClipRect(veld);
    TekenItem(p, vak, currentIndex(), hasFocus());
    p.restore();
}

// ---- the dialog ----

TKolomRijForm::TKolomRijForm(const Teksten& teksten, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("KolomRijForm");
    // The order matters: LaadTeksten finds the widgets by the names given in MaakVelden, and the
    // widths can be measured only once the texts are in.
    MaakVelden();
    LaadTeksten(teksten);
    for (TKleurLijst* lijst : {kleurA_, kleurB_, kleurC_}) lijst->setCurrentIndex(lijst->count() > 0 ? 0 : -1);
    // Each label as wide as its text in this language, and the dialog as
    // wide as its widest row.
    int breedte = Breedte;
    for (QLabel* label : findChildren<QLabel*>()) {
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
        // QRect::right() is the last pixel inside, hence the 1; the 12 is the right margin. A
        // label of 180 at x 196 asks for 196 + 180 + 12 = 388, so the dialog is wider than Breedte
        // even with short texts.
        breedte = std::max(breedte, label->geometry().right() + 1 + 12);
    }
    // The name field takes the whole width, less 12 on each side.
    naam_->resize(breedte - 24, naam_->height());
    if (QWidget* naamLabel = findChild<QLabel*>("NaamLabel")) naamLabel->resize(breedte - 24, naamLabel->height());
    setFixedSize(breedte, Hoogte);
}

// Makes a label, the field below it and an up-down against the field's right side, all placed from
// `plek`. For (12, 62) the field comes at (12, 80) and the up-down at x 72. Only the field is
// returned; the dialog owns the others, which are found by name. `max` bounds the up-down, not
// what is typed.
QLineEdit* TKolomRijForm::NummerVeld(const char* label, const char* veld, const char* updown, int max, int context,
                                     QPoint plek)
{
    auto* l = new QLabel(this);
    l->setObjectName(label);
    l->setGeometry(plek.x(), plek.y(), 180, LabelHoogte);
    auto* e = new QLineEdit(QStringLiteral("1"), this);
    e->setObjectName(veld);
    // Digits only; a number out of range is the core's to refuse.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->setGeometry(plek.x(), plek.y() + LabelHoogte + 2, NummerBreedte, VeldHoogte);
    e->setProperty(HelpEigenschap, context);
    // A shortcut letter in the label's text moves the focus to the field.
    l->setBuddy(e);
    auto* u = new TUpDown(e, 1, max, this);
    u->setObjectName(updown);
    u->setGeometry(e->geometry().right() + 1, e->y(), UpDownBreedte, VeldHoogte);
    u->Omhoog()->setGeometry(0, 0, UpDownBreedte, VeldHoogte / 2);
    // The lower arrow takes what the upper one leaves, so an odd height would not leave a gap.
    u->Omlaag()->setGeometry(0, VeldHoogte / 2, UpDownBreedte, VeldHoogte - VeldHoogte / 2);
    return e;
}

// Makes the widgets without their texts. The object names are keys for LaadTeksten and
// ZetMaximaZichtbaar, which skip a name they cannot find, so a changed name shows up only as a
// missing text or a field that stays visible.
void TKolomRijForm::MaakVelden()
{
    auto* naamLabel = new QLabel(this);
    naamLabel->setObjectName("NaamLabel");
    naamLabel->setGeometry(12, 10, Breedte - 24, LabelHoogte);
    naam_ = new QLineEdit(this);
    naam_->setObjectName("NaamEdit");
    naam_->setGeometry(12, 28, Breedte - 24, VeldHoogte);
    naam_->setProperty(HelpEigenschap, HelpNaam);
    naamLabel->setBuddy(naam_);

    // Sizes on the left, the clue maxima beside them (hidden for a design).
    kolom_ = NummerVeld("KolomLabel", "KolomEdit", "KolomUpDown", MaxLijnen, HelpKolommen, {12, 62});
    rij_ = NummerVeld("RijLabel", "RijEdit", "RijUpDown", MaxLijnen, HelpRijen, {12, 112});
    maxKolom_ = NummerVeld("MaxKolomLabel", "MaxKolomEdit", "MaxKolomUpDown", GetallenBereik, HelpMaxKolom, {196, 62});
    maxRij_ = NummerVeld("MaxRijLabel", "MaxRijEdit", "MaxRijUpDown", GetallenBereik, HelpMaxRij, {196, 112});

    // Each row holds the address of the member to fill and whether its list has the no-colour
    // entry; the first list has none.
    const std::tuple<TKleurLijst**, const char*, const char*, bool> lijsten[] = {
        {&kleurA_, "KleurALabel", "ComboBoxA", false},
        {&kleurB_, "KleurBLabel", "ComboBoxB", true},
        {&kleurC_, "KleurCLabel", "ComboBoxC", true},
    };
    // The rows start at 166, 198 and 230; the last list ends at 254, above the buttons at 264.
    int boven = 166;
    for (const auto& [lijst, labelNaam, lijstNaam, metGeen] : lijsten) {
        auto* l = new QLabel(this);
        l->setObjectName(labelNaam);
        l->setGeometry(12, boven + 3, 76, LabelHoogte);
        *lijst = new TKleurLijst(metGeen, this);
        (*lijst)->setObjectName(lijstNaam);
        (*lijst)->setGeometry(90, boven, 200, VeldHoogte + 2);
        (*lijst)->setMaxVisibleItems(12);
        l->setBuddy(*lijst);
        boven += 32;
    }

    okKnop_ = new QPushButton(this);
    okKnop_->setObjectName("OkButton");
    okKnop_->setDefault(true);
    auto* annuleer = new QPushButton(this);
    annuleer->setObjectName("AnnuleerButton");
    auto* help = new QPushButton(this);
    help->setObjectName("HelpButton");
    int links = 110;
    for (QPushButton* knop : {okKnop_, annuleer, help}) {
        knop->setGeometry(links, Hoogte - 36, 80, 26);
        links += 90;
    }
    // Ok does not accept the dialog directly: OkButtonClick lets the check decide the result.
    connect(okKnop_, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(annuleer, &QPushButton::clicked, this, [this] { reject(); });
    connect(help, &QPushButton::clicked, this, [this] {
        // The button asks for the dialog's own topic, so both arguments are the same; F1 can put a
        // field's topic first.
        if (bijHelp) bijHelp(helpContext_, helpContext_);
    });

    QWidget* volgorde[] = {naam_, kolom_, rij_, maxKolom_, maxRij_, kleurA_, kleurB_, kleurC_, okKnop_, annuleer, help};
    // setTabOrder links one pair at a time, so the pairs must be made from front to back to form
    // one chain.
    for (std::size_t i = 1; i < std::size(volgorde); ++i) setTabOrder(volgorde[i - 1], volgorde[i]);
}

// Hands each text of the table to what its `doel` names: a colour item, the title, a hint or a
// widget. Colour items are appended, so a second call would double them. Their order in the table
// is their order in the lists, and StaalVan relies on that: no colour first, then the palette
// colours in list order.
void TKolomRijForm::LaadTeksten(const Teksten& teksten)
{
    for (const VensterTekst& v : EigenschappenTeksten()) {
        const auto geladen = teksten.Tekst.find(v.id);
        const bool aanwezig = geladen != teksten.Tekst.end();
        if (v.doel == "StandaardNaam") continue;  // the core's, for the name it proposes
        // Colour names come from the library only: a missing one leaves its item out.
        if (v.doel == "GeenKleur") {
            if (aanwezig)
                for (TKleurLijst* lijst : {kleurB_, kleurC_}) lijst->addItem(Q(geladen->second));
            continue;
        }
        if (v.doel.starts_with("Kleur:")) {
            if (aanwezig)
                for (TKleurLijst* lijst : {kleurA_, kleurB_, kleurC_}) lijst->addItem(Q(geladen->second));
            continue;
        }
        const QString tekst = Q(TekstOf(teksten, v.id, v.standaard));
        if (v.doel == "KolomRijForm") {
            setWindowTitle(tekst);
        } else if (v.doel.starts_with("hint:")) {
            // What follows the five characters of "hint:" is an object name: "hint:OkButton" would
            // give the hint to OkButton.
            if (auto* w = findChild<QWidget*>(Q(v.doel.substr(5)))) {
                w->setToolTip(tekst);
                w->setStatusTip(tekst);
            }
        } else if (auto* label = findChild<QLabel*>(Q(v.doel))) {
            label->setText(tekst);
        } else if (auto* knop = findChild<QPushButton*>(Q(v.doel))) {
            knop->setText(tekst);
        } else if (auto* veld = findChild<QLineEdit*>(Q(v.doel))) {
            veld->setText(tekst);
        }
    }
}

// Goes by object name because NummerVeld returns only the fields, while their labels and up-downs
// must show and hide with them.
void TKolomRijForm::ZetMaximaZichtbaar(bool zichtbaar)
{
    for (const char* naam : {"MaxKolomLabel", "MaxKolomEdit", "MaxKolomUpDown", "MaxRijLabel", "MaxRijEdit", "MaxRijUpDown"})
        if (auto* w = findChild<QWidget*>(naam)) w->setVisible(zichtbaar);
}

QWidget* TKolomRijForm::FocusVeld(EigenschapVeld veld) const
{
    switch (veld) {
    case EigenschapVeld::Naam: return naam_;
    case EigenschapVeld::Kolommen: return kolom_;
    case EigenschapVeld::Rijen: return rij_;
    case EigenschapVeld::MaxKolom: return maxKolom_;
    case EigenschapVeld::MaxRij: return maxRij_;
    }
    // Reached only by a value outside the enumeration; the name field then gets the focus.
    return naam_;
}

// The numbers go out as the text typed, even when empty or out of range, for the check to judge.
// The colours are list positions, -1 for no choice; in the second and third list position 0 is the
// no-colour entry.
EigenschappenVelden TKolomRijForm::Velden() const
{
    EigenschappenVelden v;
    v.naam = naam_->text().toStdString();
    v.kolommen = kolom_->text().toStdString();
    v.rijen = rij_->text().toStdString();
    v.maxKolom = maxKolom_->text().toStdString();
    v.maxRij = maxRij_->text().toStdString();
    v.kleurA = kleurA_->currentIndex();
    v.kleurB = kleurB_->currentIndex();
    v.kleurC = kleurC_->currentIndex();
    return v;
}

// Fills the form anew on each call, so nothing typed earlier stays behind, and returns only when
// the dialog has closed. `velden` receives the final contents whatever the outcome, a cancel
// included.
DialoogUitkomst TKolomRijForm::Toon(const EigenschappenVraag& vraag, const std::function<DialoogUitkomst(const EigenschappenVelden&)>& ok,
                        EigenschappenVelden& velden)
{
    const EigenschappenVelden& v = vraag.velden;
    naam_->setText(QString::fromStdString(v.naam));
    kolom_->setText(QString::fromStdString(v.kolommen));
    rij_->setText(QString::fromStdString(v.rijen));
    maxKolom_->setText(QString::fromStdString(v.maxKolom));
    maxRij_->setText(QString::fromStdString(v.maxRij));
    const std::pair<TKleurLijst*, int> keuzes[] = {{kleurA_, v.kleurA}, {kleurB_, v.kleurB}, {kleurC_, v.kleurC}};
    // A position the list does not have becomes no choice: with 12 items, 11 is kept and 12 turns
    // into -1.
    for (const auto& [lijst, item] : keuzes) lijst->setCurrentIndex(item >= 0 && item < lijst->count() ? item : -1);
    ZetMaximaZichtbaar(vraag.maxima);
    helpContext_ = vraag.helpContext;
    ok_ = ok;
    fout_ = nullptr;

    QWidget* veld = FocusVeld(vraag.focus);
    veld->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(veld)) e->selectAll();
    // Centres the dialog on the parent's top-level window. With the frame's centre at (500, 400),
    // a dialog of 388 x 300 is moved to (307, 251).
    if (auto* ouder = parentWidget()) move(ouder->window()->frameGeometry().center() - rect().center());

    // The cast holds because OkButtonClick and reject both close with a DialoogUitkomst value.
    const auto antwoord = static_cast<DialoogUitkomst>(exec());
    // Read before a kept exception is thrown on, so the caller's `velden` is filled in that case
    // too.
    velden = Velden();
    ok_ = nullptr;
    // The exchange empties fout_ before the throw, so the form does not hold on to the exception.
    if (fout_) std::rethrow_exception(std::exchange(fout_, nullptr));
    return antwoord;
}

// Closes the dialog whatever the check answers; a refusal does not keep it open but reaches the
// caller of Toon as the outcome, together with the fields. Without a check the result is Ok.
void TKolomRijForm::OkButtonClick()
{
    auto antwoord = DialoogUitkomst::Ok;
    // A fault in the check must not unwind through the dialog's event loop:
    // it is passed on to the command once the dialog has closed.
    try {
        if (ok_) antwoord = ok_(Velden());
    } catch (...) {
        fout_ = std::current_exception();
        antwoord = DialoogUitkomst::Annuleer;
    }
    done(static_cast<int>(antwoord));
}

// F1 asks for the topic of the focused field, with the dialog's topic as second argument. With the
// focus on the rows field that is 10; a colour list or a button has no topic of its own, so both
// arguments are the dialog's.
void TKolomRijForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        int context = helpContext_;
        if (QWidget* w = focusWidget()) {
            const int eigen = w->property(HelpEigenschap).toInt();
            if (eigen > 0) context = eigen;
        }
        if (bijHelp) bijHelp(context, helpContext_);
        return;
    }
    QDialog::keyPressEvent(e);
}

// Escape and the Cancel button both end here. QDialog's own reject would close with its Rejected
// code, which Toon would cast to a DialoogUitkomst without regard to its meaning.
void TKolomRijForm::reject() { done(static_cast<int>(DialoogUitkomst::Annuleer)); }

}  // namespace tr
