/*
 * Builds and runs a modal dialog that edits a name, four numbers and three colour choices. The
 * constructor creates the widgets first and then fills in their texts, finding them by object
 * name, so those names tie the two steps together. Toon loads the caller's values, runs the event
 * loop and copies the controls back out. Ok passes the current values to the caller's callback and
 * closes with its answer, while a thrown fault is parked in `fout_` until the loop has ended. The
 * number fields share a small stepper widget, and the colour lists draw their own rows through one
 * routine, used by the popup's delegate and the closed box.
 */
#include "windows/QtKolomRijVenster.h"

#include <QGridLayout>
#include <QHBoxLayout>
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
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "model/Palet.h"
#include "text/Taal.h"
#include "text/Teksten.h"
#include "windows/QtIconen.h"

namespace tr {

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The dialog's layout was drawn for these sizes; they stay its smallest, and
// it grows beyond them where a text or the font needs more.
constexpr int Breedte = 382;  // the client area
constexpr int Hoogte = 300;
constexpr int VeldHoogte = 22;
constexpr int LabelHoogte = 16;
constexpr int NummerBreedte = 60;
constexpr int UpDownBreedte = 16;
constexpr int NummerLabelBreedte = 180;
constexpr int KleurLabelBreedte = 76;
constexpr int KleurLijstBreedte = 200;
constexpr int KnopBreedte = 80;
constexpr int KnopHoogte = 26;

// The up-downs of the maxima reach 50; the core refuses a maximum above 20 on Ok.
constexpr int GetallenBereik = 50;

// Help topics of the fields, for F1 on them.
constexpr int HelpNaam = 8;
constexpr int HelpKolommen = 9;
constexpr int HelpRijen = 10;
constexpr int HelpMaxKolom = 11;
constexpr int HelpMaxRij = 12;
// The dynamic property that carries a field's own topic: NummerVeld and MaakVelden set it,
// keyPressEvent reads it back.
const char* const HelpEigenschap = "helpContext";

// The items of a colour list, drawn by the list itself.
class KleurItem : public QStyledItemDelegate {
public:
    // The list is both parent and drawing partner, so the delegate is deleted with it and `lijst_`
    // cannot dangle.
    explicit KleurItem(TKleurLijst* lijst) : QStyledItemDelegate(lijst), lijst_(lijst) {}

    void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& index) const override
    {
        // Just the row number goes to the list, which looks up text and swatch itself; that keeps
        // popup rows and the closed box alike.
        lijst_->TekenItem(*p, optie.rect, index.row(), optie.state & QStyle::State_Selected);
    }

    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override
    {
        // The base class knows nothing of the swatch painted by hand, so its room is added to the
        // width. The height comes from the list, so that a popup row is as tall as the item in the
        // closed box.
        return {QStyledItemDelegate::sizeHint(optie, index).width() + KleurTekstLinks, lijst_->ItemHoogte()};
    }

private:
    TKleurLijst* lijst_;
};

QPixmap GeenKleurStaal()
{
    QPixmap pm = KleurStaal(AfbeeldingWit);
    QPainter p(&pm);
    p.setPen(QPen(Qt::red, 2));
    // A red stroke from lower left to upper right sets this swatch apart from plain white.
    p.drawLine(2, 13, 13, 2);
    return pm;
}

// The dialog's own layout: as large as its contents need, but never smaller
// than the client area the dialog was drawn for.
class DialoogIndeling : public QVBoxLayout {
public:
    using QVBoxLayout::QVBoxLayout;
    // The dialog is fixed to its layout's size hint, so this decides its real size: contents 250
    // high still give 300, contents 340 high give 340.
    QSize sizeHint() const override { return QVBoxLayout::sizeHint().expandedTo({Breedte, Hoogte}); }
    QSize minimumSize() const override { return QVBoxLayout::minimumSize().expandedTo({Breedte, Hoogte}); }
};

// A number field: wide enough for the largest number of lines and a digit
// more in its font, and never narrower than it was drawn.
class GetalVeld : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    QSize sizeHint() const override
    {
        // The smallest field already holds one character of the widest kind.
        const int breedte = minimumSizeHint().width() + fontMetrics().horizontalAdvance(QString::number(MaxLijnen));
        return {std::max(NummerBreedte, breedte), std::max(VeldHoogte, QLineEdit::sizeHint().height())};
    }
};

QLabel* Label(const char* naam, QWidget* ouder)
{
    // The object name is the key by which LaadTeksten and ZetMaximaZichtbaar find the label again.
    auto* l = new QLabel(ouder);
    l->setObjectName(naam);
    l->setMinimumHeight(LabelHoogte);
    return l;
}

}  // namespace

const QPixmap& KleurLijstStaal(int staal)
{
    // Built once, on the first call: a QPixmap needs the running GUI application, so these cannot
    // be globals set up before it exists.
    static const std::array<QPixmap, AantalPaletKleuren + 1> stalen = [] {
        std::array<QPixmap, AantalPaletKleuren + 1> s;
        // The palette images of KleurStaal start at 9, so slot 0 holds image 9 and slot 29 holds
        // image 38; the no-colour swatch takes the slot after them.
        for (int i = 0; i < AantalPaletKleuren; ++i) s[static_cast<std::size_t>(i)] = KleurStaal(9 + i);
        s[StaalGeenKleur] = GeenKleurStaal();
        return s;
    }();
    // Numbers out of range are clamped, not refused: -1 gives the first swatch, 99 the no-colour
    // one.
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
        // Without focus of their own the arrows leave the cursor in the number field and stay out
        // of the tab order.
        knop->setFocusPolicy(Qt::NoFocus);
        // While an arrow is held down, auto-repeat emits `clicked` again and again, each time
        // making one step.
        knop->setAutoRepeat(true);
        connect(knop, &QToolButton::clicked, this, [this, r = richting] { Stap(r); });
        // The arrows share the up-down's height, whatever their own size.
        knop->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);
    indeling->addWidget(omhoog_);
    indeling->addWidget(omlaag_);
    // As tall as the field beside it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The field's key events now pass through eventFilter first; this is how Up and Down reach the
    // stepper while the field has the focus.
    veld_->installEventFilter(this);
}

QSize TUpDown::sizeHint() const { return {UpDownBreedte, VeldHoogte}; }

void TUpDown::Stap(int richting)
{
    // Steps by 1 or -1 and clamps the result. With a range of 1 to 50, a step up from 50 stays 50,
    // a step down from 200 gives 50, and an empty field gives 1 in either direction.
    bool getal = false;
    const int n = veld_->text().toInt(&getal);
    // A field that holds no number starts again at the bottom of the range.
    const int nieuw = getal ? std::clamp(n + richting, min_, max_) : min_;
    veld_->setText(QString::number(nieuw));
    // Selecting the new number lets the next typed digit replace it.
    veld_->selectAll();
}

bool TUpDown::eventFilter(QObject* o, QEvent* e)
{
    if (o == veld_ && e->type() == QEvent::KeyPress) {
        const int toets = static_cast<QKeyEvent*>(e)->key();
        if (toets == Qt::Key_Up || toets == Qt::Key_Down) {
            Stap(toets == Qt::Key_Up ? 1 : -1);
            // Returning true swallows the key, so the line edit does not handle it too; other keys
            // go on to the field unchanged.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---- colour lists ----

TKleurLijst::TKleurLijst(bool metGeen, QWidget* ouder) : QComboBox(ouder), metGeen_(metGeen)
{
    // A view does not own its delegate; the parent given in KleurItem's constructor does the
    // cleaning up.
    setItemDelegate(new KleurItem(this));
    // As wide as its longest name, whenever names are added.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int TKleurLijst::ItemHoogte() const { return std::max(KleurItemHoogte, fontMetrics().height()); }

QSize TKleurLijst::sizeHint() const
{
    // The names come right of the swatch.
    const QSize s = QComboBox::sizeHint();
    // The base hint measures the names but not the swatch column. A base width of 150 becomes 170
    // and is raised to 200; one of 190 becomes 210 and stays.
    return QSize(s.width() + KleurTekstLinks, s.height()).expandedTo({KleurLijstBreedte, VeldHoogte + 2});
}

QSize TKleurLijst::minimumSizeHint() const { return sizeHint(); }

int TKleurLijst::StaalVan(int item) const
{
    // The position alone decides the swatch, so names must be added in palette order, after the
    // no-colour item in lists B and C. Item 5 is swatch 5 in list A and swatch 4 in the others.
    if (!metGeen_) return item;
    return item == 0 ? StaalGeenKleur : item - 1;
}

void TKleurLijst::TekenItem(QPainter& p, const QRect& vak, int item, bool geselecteerd) const
{
    // The background is filled first because swatch and text are painted over it, and the text
    // colour must match the same selected state to stay readable.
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
    // Text and icon are blanked so that the style supplies no item of its own; TekenItem paints it
    // afterwards.
    optie.currentText.clear();
    optie.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, optie);
    // Index -1 means nothing is chosen, and the box stays empty.
    if (currentIndex() < 0) return;
    const QRect veld = style()->subControlRect(QStyle::CC_ComboBox, &optie, QStyle::SC_ComboBoxEditField, this);
    const int hoogte = ItemHoogte();
    // Centres a row of item height in the edit field: with a centre at y 12 and a height of 18,
    // the row starts at y 3.
    const QRect vak(veld.left(), veld.center().y() - hoogte / 2, veld.width(), hoogte);
    p.save();
    // The row can be taller than the edit field, so clipping keeps it off the frame.
    p.setClipRect(veld);
    TekenItem(p, vak, currentIndex(), hasFocus());
    p.restore();
}

// ---- the dialog ----

TKolomRijForm::TKolomRijForm(const Teksten& teksten, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("KolomRijForm");
    // The widgets must exist before LaadTeksten runs, since it looks them up by name and skips
    // those it cannot find.
    MaakVelden();
    LaadTeksten(teksten);
    // Starts on the first item, or on no choice when no colour names were loaded.
    for (TKleurLijst* lijst : {kleurA_, kleurB_, kleurC_}) lijst->setCurrentIndex(lijst->count() > 0 ? 0 : -1);
    // The user cannot resize it; it takes the size its texts need.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
}

QLineEdit* TKolomRijForm::NummerVeld(const char* label, const char* veld, const char* updown, int max, int context,
                                     QGridLayout* rooster, int rij, int kolom)
{
    // Builds one grid cell, the caption above a field with its stepper, and returns just the
    // field. Label and stepper have no member of their own; they are reached later by object name.
    auto* l = Label(label, this);
    auto* e = new GetalVeld(QStringLiteral("1"), this);
    e->setObjectName(veld);
    // Digits only; a number out of range is the core's to refuse.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    e->setProperty(HelpEigenschap, context);
    // As the label's buddy, the field gets the focus when the user presses the caption's shortcut
    // key.
    l->setBuddy(e);
    auto* u = new TUpDown(e, 1, max, this);
    u->setObjectName(updown);
    // Hidden (the maxima of a design), they keep their place: the dialog
    // keeps its shape for every use.
    for (QWidget* w : std::initializer_list<QWidget*>{l, e, u}) {
        QSizePolicy beleid = w->sizePolicy();
        beleid.setRetainSizeWhenHidden(true);
        w->setSizePolicy(beleid);
    }

    auto* cel = new QVBoxLayout;
    cel->setSpacing(2);
    cel->addWidget(l);
    auto* regel = new QHBoxLayout;
    regel->setSpacing(0);
    regel->addWidget(e);
    regel->addWidget(u);
    regel->addStretch(1);
    cel->addLayout(regel);
    rooster->addLayout(cel, rij, kolom);
    return e;
}

void TKolomRijForm::MaakVelden()
{
    // Constructed with the dialog as parent, this becomes its top-level layout, the one that
    // `layout()` returns elsewhere.
    auto* indeling = new DialoogIndeling(this);
    indeling->setContentsMargins(12, 10, 12, 10);
    indeling->setSpacing(0);

    auto* naamLabel = Label("NaamLabel", this);
    naam_ = new QLineEdit(this);
    naam_->setObjectName("NaamEdit");
    naam_->setMinimumHeight(VeldHoogte);
    naam_->setProperty(HelpEigenschap, HelpNaam);
    naamLabel->setBuddy(naam_);
    indeling->addWidget(naamLabel);
    indeling->addSpacing(2);
    indeling->addWidget(naam_);
    indeling->addSpacing(12);

    // Sizes on the left, the clue maxima beside them (hidden for a design).
    auto* getallen = new QGridLayout;
    getallen->setHorizontalSpacing(4);
    getallen->setVerticalSpacing(10);
    getallen->setColumnMinimumWidth(0, NummerLabelBreedte);
    getallen->setColumnStretch(2, 1);
    kolom_ = NummerVeld("KolomLabel", "KolomEdit", "KolomUpDown", MaxLijnen, HelpKolommen, getallen, 0, 0);
    rij_ = NummerVeld("RijLabel", "RijEdit", "RijUpDown", MaxLijnen, HelpRijen, getallen, 1, 0);
    maxKolom_ = NummerVeld("MaxKolomLabel", "MaxKolomEdit", "MaxKolomUpDown", GetallenBereik, HelpMaxKolom, getallen, 0, 1);
    maxRij_ = NummerVeld("MaxRijLabel", "MaxRijEdit", "MaxRijUpDown", GetallenBereik, HelpMaxRij, getallen, 1, 1);
    indeling->addLayout(getallen);
    indeling->addSpacing(14);

    // Holds the addresses of the members, so the loop below can create each list and store it in
    // its own field. The flag says whether item 0 means no colour.
    const std::tuple<TKleurLijst**, const char*, const char*, bool> lijsten[] = {
        {&kleurA_, "KleurALabel", "ComboBoxA", false},
        {&kleurB_, "KleurBLabel", "ComboBoxB", true},
        {&kleurC_, "KleurCLabel", "ComboBoxC", true},
    };
    auto* kleuren = new QGridLayout;
    kleuren->setHorizontalSpacing(2);
    kleuren->setVerticalSpacing(8);
    kleuren->setColumnMinimumWidth(0, KleurLabelBreedte);
    kleuren->setColumnStretch(2, 1);
    int rij = 0;
    for (const auto& [lijst, labelNaam, lijstNaam, metGeen] : lijsten) {
        auto* l = Label(labelNaam, this);
        *lijst = new TKleurLijst(metGeen, this);
        (*lijst)->setObjectName(lijstNaam);
        (*lijst)->setMaxVisibleItems(12);
        l->setBuddy(*lijst);
        kleuren->addWidget(l, rij, 0);
        kleuren->addWidget(*lijst, rij, 1);
        ++rij;
    }
    indeling->addLayout(kleuren);
    // What the minimum height leaves over goes between the lists and the buttons.
    indeling->addSpacing(10);
    indeling->addStretch(1);

    okKnop_ = new QPushButton(this);
    okKnop_->setObjectName("OkButton");
    okKnop_->setDefault(true);
    auto* annuleer = new QPushButton(this);
    annuleer->setObjectName("AnnuleerButton");
    auto* help = new QPushButton(this);
    help->setObjectName("HelpButton");
    auto* knoppen = new QHBoxLayout;
    knoppen->setSpacing(10);
    knoppen->addStretch(1);
    for (QPushButton* knop : {okKnop_, annuleer, help}) {
        knop->setMinimumSize(KnopBreedte, KnopHoogte);
        knoppen->addWidget(knop);
    }
    indeling->addLayout(knoppen);
    connect(okKnop_, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(annuleer, &QPushButton::clicked, this, [this] { reject(); });
    // The button asks for the dialog's topic, whichever field was in use, so topic and fallback
    // are the same here; F1 can be more specific.
    connect(help, &QPushButton::clicked, this, [this] {
        if (bijHelp) bijHelp(helpContext_, helpContext_);
    });

    QWidget* volgorde[] = {naam_, kolom_, rij_, maxKolom_, maxRij_, kleurA_, kleurB_, kleurC_, okKnop_, annuleer, help};
    // setTabOrder links two widgets at a time, so the chain is laid pair by pair in the order of
    // the array; a new control belongs in that array too.
    for (std::size_t i = 1; i < std::size(volgorde); ++i) setTabOrder(volgorde[i - 1], volgorde[i]);
}

void TKolomRijForm::LaadTeksten(const Teksten& teksten)
{
    // `doel` says where a text goes: the window title, a hint for a named widget, a colour item,
    // or the caption or content of a widget with that object name. Colour items land in the lists
    // in the order of this table.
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
            // The 5 is the length of "hint:"; the rest is the widget's object name. A name that
            // matches no widget is passed over silently, so renaming a widget must be done in the
            // table as well.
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

void TKolomRijForm::ZetMaximaZichtbaar(bool zichtbaar)
{
    // These names must match those given to NummerVeld in MaakVelden; one that is not found is
    // skipped without notice.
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
    return naam_;
}

EigenschappenVelden TKolomRijForm::Velden() const
{
    // Numbers are handed over as typed, possibly empty, for the callback to judge. Colours are
    // item positions, with -1 for no choice; in lists B and C the palette starts at 1.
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
    // A position outside the list becomes no choice: with 31 items, 0 to 30 are accepted and 31
    // gives -1.
    for (const auto& [lijst, item] : keuzes) lijst->setCurrentIndex(item >= 0 && item < lijst->count() ? item : -1);
    ZetMaximaZichtbaar(vraag.maxima);
    layout()->activate();  // sized before it is centred
    helpContext_ = vraag.helpContext;
    ok_ = ok;
    // The dialog object can be shown more than once, so a fault from an earlier run is cleared
    // first.
    fout_ = nullptr;

    QWidget* veld = FocusVeld(vraag.focus);
    veld->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(veld)) e->selectAll();
    // Puts the dialog's middle on the middle of the parent's window; this needs the final size,
    // hence the layout pass above.
    if (auto* ouder = parentWidget()) move(ouder->window()->frameGeometry().center() - rect().center());

    // Blocks until the dialog closes. OkButtonClick and reject both end in `done` with a
    // DialoogUitkomst, which is what makes this cast valid.
    const auto antwoord = static_cast<DialoogUitkomst>(exec());
    // Filled after Annuleer too, and before a parked fault is rethrown, so the caller must look at
    // the answer before using the values.
    velden = Velden();
    ok_ = nullptr;
    // The exchange empties `fout_` before the throw, so the fault is passed on once and not kept
    // in the dialog.
    if (fout_) std::rethrow_exception(std::exchange(fout_, nullptr));
    return antwoord;
}

void TKolomRijForm::OkButtonClick()
{
    auto antwoord = DialoogUitkomst::Ok;
    // A fault in the check must not unwind through the dialog's event loop:
    // it is passed on to the command once the dialog has closed.
    try {
        // Without a callback the answer stays Ok. Whatever the callback answers, the dialog closes
        // with it.
        if (ok_) antwoord = ok_(Velden());
    } catch (...) {
        fout_ = std::current_exception();
        antwoord = DialoogUitkomst::Annuleer;
    }
    done(static_cast<int>(antwoord));
}

void TKolomRijForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        int context = helpContext_;
        if (QWidget* w = focusWidget()) {
            // A widget without the property yields 0, and the dialog's own topic is kept. F1 in
            // the columns field asks for topic 9 with the dialog's topic as fallback; on a colour
            // list both are the dialog's.
            const int eigen = w->property(HelpEigenschap).toInt();
            if (eigen > 0) context = eigen;
        }
        if (bijHelp) bijHelp(context, helpContext_);
        return;
    }
    // The remaining keys need the base class: it turns Enter into a click on the default button
    // and Escape into reject().
    QDialog::keyPressEvent(e);
}

// The base version would close with QDialog's own Rejected code; this one makes Escape and closing
// the window give the same answer as the Annuleer button.
void TKolomRijForm::reject() { done(static_cast<int>(DialoogUitkomst::Annuleer)); }

}  // namespace tr
