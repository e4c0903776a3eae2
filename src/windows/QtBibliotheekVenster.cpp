/*
 * Shows puzzles grouped in collections, with thumbnails, filters, sorting and a page of
 * statistics, and hands the chosen puzzle to its owner through a callback. The lists live on the
 * window's thread: reading builds them, worker tasks on a small pool read files, draw thumbnails
 * and work out difficulties, and results come back as queued calls that fill the lists. Workers
 * get copies of what they need and do not touch the lists. A shared stop flag ends running tasks,
 * and a generation number rejects results that belong to an earlier reading. The table model
 * borrows pointers into the lists, so a change to them has to be followed by a new filter pass
 * before the table is painted again.
 */
#include "windows/QtBibliotheekVenster.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "commands/OplosCommando.h"
#include "state/Toepassing.h"
#include "text/Mappen.h"

namespace tr {

namespace {

// Side in pixels of the square a thumbnail is meant to fit; the table rows are 6 higher, so 54.
constexpr int DuimMaat = 48;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Draws the board as whole cells of equal size, so the image is seldom exactly `maat` wide. A
// puzzle without a matching board gives only the background, with the grid if there is room for
// it.
QImage Miniatuur(const BibliotheekPuzzel& p, int maat)
{
    // A size of zero or less counts as 1, which keeps the division below defined and the image
    // non-empty.
    const int k = std::max(1, p.kolommen), r = std::max(1, p.rijen);
    // At 48 pixels a 15 by 10 puzzle gets cells of 3 and an image of 45 by 30, with grid. One 20
    // wide gets cells of 2 and no grid. Wider than 48 the cell stays 1 pixel, so the image grows
    // past `maat`.
    const int vak = std::max(1, maat / std::max(k, r));
    QImage beeld(k * vak, r * vak, QImage::Format_RGB32);
    const bool opgelost = p.staat == PuzzelStaat::Opgelost;
    // The board is read by computed index, so its length must equal columns times rows first; an
    // empty or differently sized board is not read at all.
    const bool heeftBord = p.vakken.size() == static_cast<std::size_t>(k) * static_cast<std::size_t>(r);
    beeld.fill(opgelost ? QColor(Qt::white) : QColor(0xf4, 0xf4, 0xf4));
    QPainter verf(&beeld);
    if (heeftBord) {
        for (int y = 0; y < r; ++y)
            for (int x = 0; x < k; ++x) {
                // Cells are stored row by row: in a puzzle 10 wide, x 3 on row 2 is element 23.
                const auto v = static_cast<VakInhoud>(p.vakken[static_cast<std::size_t>(y * k + x)]);
                QColor c;
                // Colour values count from 1 and the palette from 0, so cell value 3 takes rgb[2].
                // Values that are neither coloured, dot nor white leave the background as it is.
                if (Gekleurd(v))
                    c = QColor::fromRgb(p.rgb[static_cast<std::size_t>(v) - 1]);
                else if (v == VakInhoud::Stip || v == VakInhoud::Wit)
                    c = Qt::white;
                else
                    continue;
                verf.fillRect(x * vak, y * vak, vak, vak, c);
            }
    }
    // The finished picture is shown clean; a board being played has its grid.
    if (!opgelost && vak >= 3) {
        verf.setPen(QColor(0xc8, 0xc8, 0xc8));
        for (int x = 0; x <= k; ++x) verf.drawLine(x * vak, 0, x * vak, r * vak);
        for (int y = 0; y <= r; ++y) verf.drawLine(0, y * vak, k * vak, y * vak);
    }
    return beeld;
}

// The puzzles of the collection shown, in the order the filter gives.
class TBibliotheekModel : public QAbstractTableModel {
public:
    TBibliotheekModel(const Teksten& x, QObject* ouder) : QAbstractTableModel(ouder), x_(x) {}

    // Both pointers are borrowed from the window's lists. When those lists are rebuilt, Zet has to
    // run before control returns to the event loop, or the view would read through stale pointers.
    const Collectie* collectie = nullptr;
    const std::vector<QImage>* duimen = nullptr;
    // Maps a table row to a position in the collection: with {4, 0, 2} the first row shows puzzle
    // 4. Row numbers and positions must not be mixed up.
    std::vector<std::size_t> rijen;

    void Zet(const Collectie* c, const std::vector<QImage>* d, std::vector<std::size_t> r)
    {
        // The swap happens inside a model reset because row count and contents change together. A
        // reset also clears the view's current row, which is why VernieuwFilter selects one again.
        beginResetModel();
        collectie = c;
        duimen = d;
        rijen = std::move(r);
        endResetModel();
    }
    // The puzzle at `plek` of the collection changed: its row is painted again.
    void Veranderd(std::size_t plek)
    {
        // Translates the position back to a row by searching; a puzzle the filter left out has no
        // row and nothing is emitted. The order is not worked out again here.
        for (std::size_t i = 0; i < rijen.size(); ++i)
            if (rijen[i] == plek) emit dataChanged(index(static_cast<int>(i), 0), index(static_cast<int>(i), 5));
    }
    // A table has no child rows, so a valid parent index must answer 0.
    int rowCount(const QModelIndex& o) const override { return o.isValid() ? 0 : static_cast<int>(rijen.size()); }
    int columnCount(const QModelIndex& o) const override { return o.isValid() ? 0 : 6; }
    QVariant headerData(int s, Qt::Orientation o, int rol) const override
    {
        if (o != Qt::Horizontal || rol != Qt::DisplayRole) return {};
        // One text id per column, in column order; the sort list in MaakTeksten repeats this order
        // after its first entry.
        static const int ids[] = {5754, 5755, 5756, 5757, 5758, 5759};
        return Q(x_.Geef(ids[s]));
    }
    QVariant data(const QModelIndex& i, int rol) const override
    {
        if (!collectie || i.row() < 0 || static_cast<std::size_t>(i.row()) >= rijen.size()) return {};
        const std::size_t plek = rijen[static_cast<std::size_t>(i.row())];
        const BibliotheekPuzzel& p = collectie->puzzels[plek];
        // A thumbnail that is not drawn yet is a null image; the cell then shows only its title
        // until the batch arrives.
        if (rol == Qt::DecorationRole && i.column() == 0 && duimen && plek < duimen->size() && !(*duimen)[plek].isNull())
            return (*duimen)[plek];
        if (rol == Qt::SizeHintRole && i.column() == 0) return QSize(220, DuimMaat + 6);
        if (rol != Qt::DisplayRole) return {};
        switch (i.column()) {
        case 0: return Q(p.titel);
        case 1: return QStringLiteral("%1 × %2").arg(p.kolommen).arg(p.rijen);
        case 2: return p.kleuren;
        case 3: return Q(KorteMoeilijkheid(x_, p.moeilijkheid));
        case 4:
            switch (p.staat) {
            case PuzzelStaat::Nieuw: return Q(x_.Geef(5760));
            case PuzzelStaat::Bezig:
                // Adding 0.5 before the cut rounds to the nearest whole percentage: a share of
                // 0.376 gives 38.1 and shows 38, while 0.374 gives 37.9 and shows 37.
                return Q(x_.Geef(5761)) + QStringLiteral(" %1 % (%2)")
                                               .arg(static_cast<int>(p.aandeel * 100 + 0.5))
                                               .arg(Q(TijdTekst(p.seconden)));
            case PuzzelStaat::Opgelost: return Q(x_.Geef(5762));
            }
            return {};
        case 5:
            if (!p.besteTijd) return {};
            return Q(TijdTekst(*p.besteTijd)) + (p.metHulp ? " (" + Q(x_.Geef(5763)) + ")" : QString());
        }
        return {};
    }

private:
    const Teksten& x_;
};

// Keeps a reference to the application state, which must therefore outlive the window. Collections
// are not read here but in Toon, so building the window starts no work.
TBibliotheekForm::TBibliotheekForm(Toepassing& t, QWidget* ouder)
    : QWidget(ouder, Qt::Window), t_(t), stoppen_(std::make_shared<std::atomic<bool>>(false))
{
    setObjectName("Bibliotheek");
    // Two threads: the window stays quick while the work goes on beside it.
    pool_.setMaxThreadCount(2);

    bladen_ = new QTabWidget(this);
    auto* puzzels = new QWidget;
    auto* splitser = new QSplitter(Qt::Horizontal, puzzels);

    auto* links = new QWidget;
    collecties_ = new QListWidget(links);
    collecties_->setObjectName("Collecties");
    mapToevoegen_ = new QPushButton(links);
    mapWeg_ = new QPushButton(links);
    auto* linksLaag = new QVBoxLayout(links);
    linksLaag->setContentsMargins(0, 0, 0, 0);
    linksLaag->addWidget(collecties_);
    linksLaag->addWidget(mapToevoegen_);
    linksLaag->addWidget(mapWeg_);

    auto* rechts = new QWidget;
    zoek_ = new QLineEdit(rechts);
    zoek_->setObjectName("Zoeken");
    zoek_->setClearButtonEnabled(true);
    zoek_->setMinimumWidth(220);
    staatFilter_ = new QComboBox(rechts);
    moeilijkheidFilter_ = new QComboBox(rechts);
    sorteer_ = new QComboBox(rechts);
    aflopend_ = new QCheckBox(rechts);
    tabel_ = new QTableView(rechts);
    tabel_->setObjectName("Puzzels");
    model_ = new TBibliotheekModel(t_.teksten, this);
    tabel_->setModel(model_);
    tabel_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabel_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabel_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabel_->setIconSize(QSize(DuimMaat, DuimMaat));
    tabel_->verticalHeader()->hide();
    tabel_->verticalHeader()->setDefaultSectionSize(DuimMaat + 6);
    tabel_->horizontalHeader()->setStretchLastSection(true);
    tabel_->setColumnWidth(0, 200);
    tabel_->setColumnWidth(1, 70);
    tabel_->setColumnWidth(2, 60);
    tabel_->setColumnWidth(3, 90);
    tabel_->setColumnWidth(4, 150);
    // Key presses in the table pass through eventFilter first, for Enter and for typing a title.
    tabel_->installEventFilter(this);
    auto* filters = new QHBoxLayout;
    filters->addWidget(zoek_, 2);
    filters->addWidget(staatFilter_);
    filters->addWidget(moeilijkheidFilter_);
    filters->addWidget(sorteer_);
    filters->addWidget(aflopend_);
    auto* rechtsLaag = new QVBoxLayout(rechts);
    rechtsLaag->setContentsMargins(0, 0, 0, 0);
    rechtsLaag->addLayout(filters);
    rechtsLaag->addWidget(tabel_);

    splitser->addWidget(links);
    splitser->addWidget(rechts);
    splitser->setStretchFactor(1, 3);
    auto* puzzelLaag = new QVBoxLayout(puzzels);
    puzzelLaag->addWidget(splitser);

    statistiek_ = new QPlainTextEdit;
    statistiek_->setReadOnly(true);
    // The tabs start without a caption; MaakTeksten supplies it by tab number, so 0 must stay the
    // puzzles and 1 the statistics.
    bladen_->addTab(puzzels, {});
    bladen_->addTab(statistiek_, {});

    openKnop_ = new QPushButton(this);
    helpKnop_ = new QPushButton(this);
    sluitKnop_ = new QPushButton(this);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(helpKnop_);
    knoppen->addStretch(1);
    knoppen->addWidget(openKnop_);
    knoppen->addWidget(sluitKnop_);
    auto* laag = new QVBoxLayout(this);
    laag->addWidget(bladen_);
    laag->addLayout(knoppen);

    // Comes before the signals are connected, so filling the combo boxes does not set off filter
    // passes during construction.
    MaakTeksten();
    resize(900, 600);

    connect(collecties_, &QListWidget::currentRowChanged, this, [this] { ToonCollectie(); });
    connect(zoek_, &QLineEdit::textChanged, this, [this] { VernieuwFilter(); });
    for (QComboBox* c : {staatFilter_, moeilijkheidFilter_, sorteer_}) c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (QComboBox* c : {staatFilter_, moeilijkheidFilter_, sorteer_})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { VernieuwFilter(); });
    connect(aflopend_, &QCheckBox::toggled, this, [this] { VernieuwFilter(); });
    // A click on a column's heading sorts by it; a second click turns the order round.
    tabel_->horizontalHeader()->setSectionsClickable(true);
    // Heading 2 picks entry 3 of the sort list. Changing the combo box or the check box triggers
    // the filter pass through its own signal, so nothing is refreshed here. Moving to another
    // column leaves the descending setting as it was.
    connect(tabel_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int kolom) {
        const int veld = kolom + 1;  // the sort list starts with the collection's own order
        if (sorteer_->currentIndex() == veld)
            aflopend_->setChecked(!aflopend_->isChecked());
        else
            sorteer_->setCurrentIndex(veld);
    });
    // The filter pass selects the first match, so typing part of a title and pressing Enter opens
    // that match.
    connect(zoek_, &QLineEdit::returnPressed, this, [this] { OpenHuidige(); });
    connect(tabel_, &QTableView::doubleClicked, this, [this] { OpenHuidige(); });
    connect(openKnop_, &QPushButton::clicked, this, [this] { OpenHuidige(); });
    connect(sluitKnop_, &QPushButton::clicked, this, [this] { close(); });
    connect(helpKnop_, &QPushButton::clicked, this, [this] {
        if (help) help();
    });
    connect(mapToevoegen_, &QPushButton::clicked, this, [this] {
        const QString map = QFileDialog::getExistingDirectory(this, Q(t_.teksten.Geef(5785)));
        if (!map.isEmpty()) VoegMapToe(map.toStdString());
    });
    connect(mapWeg_, &QPushButton::clicked, this, [this] {
        const int rij = collecties_->currentRow();
        // List rows and lijst_ share their numbering. Only a folder can be taken away; the other
        // kinds are put in the list by LeesCollecties itself.
        if (rij < 0 || static_cast<std::size_t>(rij) >= lijst_.size() || lijst_[static_cast<std::size_t>(rij)].soort != CollectieSoort::Map)
            return;
        auto& mappen = t_.instellingen.BibliotheekMappen;
        // The path compared with lives in lijst_, not in the vector being shifted, so it stays
        // intact during the removal. It must be read before LeesCollecties empties lijst_.
        mappen.erase(std::remove(mappen.begin(), mappen.end(), lijst_[static_cast<std::size_t>(rij)].map), mappen.end());
        if (mappenVeranderd) mappenVeranderd(mappen);
        LeesCollecties();
    });
    auto* f1 = new QAction(this);
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    connect(f1, &QAction::triggered, this, [this] {
        if (help) help();
    });
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, [this] { close(); });
    addActions({f1, escape});
    // Ends the workers while the application object still exists, also when the window itself is
    // destroyed later.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { Stop(); });
}

// Tasks hold a plain pointer to this window and count down its counter, so they must have finished
// before its members go.
TBibliotheekForm::~TBibliotheekForm() { Stop(); }

// Blocks until the running tasks have returned. Results they had already queued are not withdrawn;
// the generation number deals with those once the lists are read again.
void TBibliotheekForm::Stop()
{
    // The flag goes up before the wait, so that running tasks can break off early; in the other
    // order the wait would last as long as their full work.
    stoppen_->store(true);
    pool_.clear();
    pool_.waitForDone();
    // The tasks taken off the queue never ran to count themselves off.
    bezig_ = 0;
}

// Runs again at each Toon, so texts loaded since then appear. Refilling the combo boxes puts them
// back on their first entry, and once connected their signals run the filter pass meanwhile.
void TBibliotheekForm::MaakTeksten()
{
    const Teksten& x = t_.teksten;
    setWindowTitle(Q(x.Geef(5750)));
    bladen_->setTabText(0, Q(x.Geef(5771)));
    bladen_->setTabText(1, Q(x.Geef(5770)));
    zoek_->setPlaceholderText(Q(x.Geef(5764)));
    staatFilter_->clear();
    // Entry 0 means no filter on state; VernieuwFilter subtracts 1 from the others, so their order
    // must follow that of PuzzelStaat.
    staatFilter_->addItems({Q(x.Geef(5765)), Q(x.Geef(5760)), Q(x.Geef(5761)), Q(x.Geef(5762))});
    moeilijkheidFilter_->clear();
    moeilijkheidFilter_->addItem(Q(x.Geef(5766)));
    // The entry number is itself the difficulty passed to the filter: entry 3 asks for difficulty
    // 3.
    for (int m = 1; m <= 4; ++m) moeilijkheidFilter_->addItem(Q(KorteMoeilijkheid(x, m)));
    sorteer_->clear();
    // The collection's own order comes first, then the table columns from left to right. The entry
    // number is cast to SorteerVeld and is also used by the click on a heading, so the three
    // orders must agree.
    for (int id : {5780, 5754, 5755, 5756, 5757, 5758, 5759}) sorteer_->addItem(Q(x.Geef(5783)) + ": " + Q(x.Geef(id)));
    aflopend_->setText(Q(x.Geef(5786)));
    mapToevoegen_->setText(Q(x.Geef(5767)));
    mapWeg_->setText(Q(x.Geef(5768)));
    openKnop_->setText(Q(x.Geef(5769)));
    helpKnop_->setText(Q(x.Geef(5778)));
    sluitKnop_->setText(Q(x.Geef(5779)));
}

// Counts a task before it is queued and counts it off only after its work has returned, hence
// after it has posted its results. WachtOpAchtergrond relies on this: a count of 0 means nothing
// is left to post.
template <class F>
void TBibliotheekForm::Taak(F&& f)
{
    ++bezig_;
    pool_.start([this, f = std::forward<F>(f)]() mutable {
        f();
        --bezig_;
    });
}

// Reads the collections anew each time, because closing the window stopped the workers and left
// their flag up.
void TBibliotheekForm::Toon(bool statistieken)
{
    MaakTeksten();
    LeesCollecties();
    bladen_->setCurrentIndex(statistieken ? 1 : 0);
    show();
    raise();
    activateWindow();
    if (!statistieken) zoek_->setFocus();
}

void TBibliotheekForm::VoegMapToe(const std::string& map)
{
    auto& mappen = t_.instellingen.BibliotheekMappen;
    // A folder that is already known is not added twice, only selected.
    if (std::find(mappen.begin(), mappen.end(), map) == mappen.end()) mappen.push_back(map);
    if (mappenVeranderd) mappenVeranderd(mappen);
    // The daily and the own collection take rows 0 and 1, so the folder at index 2 of the settings
    // is row 4. The row is set after the reading, which refills the list.
    const int keuze = static_cast<int>(std::find(mappen.begin(), mappen.end(), map) - mappen.begin()) + 2;
    LeesCollecties();
    collecties_->setCurrentRow(keuze);
}

void TBibliotheekForm::LeesCollecties()
{
    // What still runs for the lists read before is stopped; its results are dropped.
    Stop();
    // A fresh flag rather than a lowered one: each task keeps the flag it started with, so an old
    // one can never be told to carry on.
    stoppen_ = std::make_shared<std::atomic<bool>>(false);
    // Difficulties that were broken off may be tried again in this reading.
    gezocht_.clear();
    // Stop cannot recall results already waiting in the event queue; they carry the old number and
    // are refused on arrival.
    const int generatie = ++generatie_;
    // With no row chosen yet the current row is -1, and row 1 is taken. Further down the choice is
    // also held to the last row, as the new list may be shorter.
    const int gekozen = std::max(collecties_->currentRow(), 1);

    const Teksten& x = t_.teksten;
    // The stored positions come first: the daily line, the keys of recent puzzles and the worker
    // tasks below use them.
    LeesStanden();
    recentSleutels_ = RecentSleutels();
    lijst_.clear();
    lijst_.push_back({CollectieSoort::Dag, x.Geef(5751), {}, DagLijn(standen_, x)});
    lijst_.push_back({CollectieSoort::Eigen, x.Geef(5752), CollectieMap(t_.instellingen.ProgrammaMap), {}});
    for (const std::string& m : t_.instellingen.BibliotheekMappen) lijst_.push_back({CollectieSoort::Map, m, m, {}});
    lijst_.push_back({CollectieSoort::Recent, x.Geef(5753), {}, {}});
    // One set of thumbnails per collection, under the same index as in lijst_; they start empty.
    duimen_.assign(lijst_.size(), {});

    // Clearing the list and setting the row would each run ToonCollectie halfway through the
    // rebuilding. It is called once by hand instead, when lijst_ and the list agree.
    const QSignalBlocker stil(collecties_);
    collecties_->clear();
    for (const Collectie& c : lijst_) collecties_->addItem(Q(c.naam));
    collecties_->setCurrentRow(std::min(gekozen, collecties_->count() - 1));
    ToonCollectie();
    StartAchtergrond(0);

    // Each collection is read on a worker thread and handed back here.
    auto stop = stoppen_;
    // Taken into locals here, so that the tasks get them by capture and do not reach into t_ from
    // another thread.
    const auto xml = t_.xml;
    const int taal = t_.teksten.Taal;
    // The store is read here, where it lives; the files it names on the workers.
    for (std::size_t plek = 1; plek < lijst_.size(); ++plek) {
        const Collectie& c = lijst_[plek];
        Taak([this, stop, xml, taal, generatie, plek, soort = c.soort, map = c.map, gespeeld = standen_] {
            auto puzzels = soort == CollectieSoort::Eigen    ? LeesEigenCollectie(map, taal)
                           : soort == CollectieSoort::Recent ? RecentGespeeld(gespeeld, xml)
                                                             : ScanMap(map, xml, stop.get());
            // A scan that was broken off may have found only part of the puzzles, so its result is
            // not handed over.
            if (stop->load()) return;
            QMetaObject::invokeMethod(
                this, [this, generatie, plek, p = std::move(puzzels)]() mutable { CollectieGelezen(generatie, plek, std::move(p)); },
                Qt::QueuedConnection);
        });
    }
    VernieuwCollectieNamen();
    VernieuwStatistiek();
}

void TBibliotheekForm::LeesStanden()
{
    standen_.clear();
    // A store that fails shows every puzzle as new; its message came when it failed to open.
    if (t_.voortgang && t_.voortgang->Lijst(standen_) != VoortgangReden::Gelukt) standen_.clear();
}

// Second half of a reading, on the window's thread: puts the puzzles in place, then starts their
// thumbnails and difficulties. The repeated reading of recent puzzles ends here too.
void TBibliotheekForm::CollectieGelezen(int generatie, std::size_t plek, std::vector<BibliotheekPuzzel> puzzels)
{
    if (generatie != generatie_ || plek >= lijst_.size()) return;
    VulStanden(standen_, t_.voortgang, puzzels);
    lijst_[plek].puzzels = std::move(puzzels);
    // Sized to the new puzzles with null images, so that each thumbnail can be stored under its
    // puzzle's position when it comes.
    duimen_[plek].assign(lijst_[plek].puzzels.size(), {});
    // Replacing the puzzles made the model's row numbers out of date, so the collection on screen
    // is filtered again.
    if (static_cast<std::size_t>(collecties_->currentRow()) == plek) ToonCollectie();
    VernieuwCollectieNamen();
    VernieuwStatistiek();
    StartAchtergrond(plek);
}

// Queues one task for the thumbnails of the whole collection and one for each unknown difficulty.
// The tasks work on copies, so the lists may change meanwhile.
void TBibliotheekForm::StartAchtergrond(std::size_t plek)
{
    const Collectie& c = lijst_[plek];
    if (c.puzzels.empty()) return;
    auto stop = stoppen_;
    const int generatie = generatie_;
    const auto xml = t_.xml;
    // The thumbnails first, in batches, then the difficulties not known yet.
    Taak([this, stop, generatie, plek, puzzels = c.puzzels] {
        std::vector<std::pair<std::size_t, QImage>> klaar;
        const auto geef = [&] {
            QMetaObject::invokeMethod(
                this,
                [this, generatie, plek, k = std::move(klaar)] {
                    if (generatie != generatie_) return;
                    for (const auto& [i, beeld] : k)
                        if (i < duimen_[plek].size()) duimen_[plek][i] = beeld;
                    // Repaints only the first column, from the first to the last row, since the
                    // batch does not record which rows the filter shows.
                    if (static_cast<std::size_t>(collecties_->currentRow()) == plek && model_->rowCount({}) > 0)
                        emit model_->dataChanged(model_->index(0, 0), model_->index(model_->rowCount({}) - 1, 0));
                },
                Qt::QueuedConnection);
            // A vector that was moved from has no guaranteed contents, so it is emptied explicitly
            // before the next batch.
            klaar.clear();
        };
        for (std::size_t i = 0; i < puzzels.size(); ++i) {
            if (stop->load()) return;
            klaar.emplace_back(i, Miniatuur(puzzels[i], DuimMaat));
            // Batches keep the number of queued calls and repaints low: 150 puzzles arrive as 64,
            // 64 and 22, the last by the call after the loop.
            if (klaar.size() == 64) geef();
        }
        if (!klaar.empty()) geef();
    });
    for (std::size_t i = 0; i < c.puzzels.size(); ++i) {
        const BibliotheekPuzzel& p = c.puzzels[i];
        // A difficulty of 0 stands for unknown. Puzzles already tried, or without a file to read,
        // are passed over.
        if (p.moeilijkheid != 0 || p.moeilijkheidGezocht || p.pad.empty()) continue;
        // The same puzzle in several collections (or files) is worked out once.
        if (!gezocht_.insert(p.sleutel).second) continue;
        Taak([this, stop, generatie, xml, p] {
            if (stop->load()) return;
            const int m = BerekenMoeilijkheid(p, xml, stop.get());
            // A calculation that was stopped has no usable outcome and must not reach the store.
            if (stop->load()) return;
            QMetaObject::invokeMethod(
                this,
                [this, generatie, m, sleutel = p.sleutel] {
                    // Kept, so that it is computed once, even by a library opened anew.
                    if (t_.voortgang) t_.voortgang->SchrijfMoeilijkheid(sleutel, m);
                    // Tested only after the store was written: the difficulty belongs to the
                    // puzzle's key and stays valid when the lists have been read again, while the
                    // positions below do not.
                    if (generatie != generatie_) return;
                    const auto getoond = static_cast<std::size_t>(collecties_->currentRow());
                    // The same key may occur in several collections but was calculated once, so
                    // the result is copied to each occurrence.
                    for (std::size_t c = 0; c < lijst_.size(); ++c)
                        for (std::size_t i = 0; i < lijst_[c].puzzels.size(); ++i) {
                            BibliotheekPuzzel& q = lijst_[c].puzzels[i];
                            if (q.sleutel != sleutel) continue;
                            q.moeilijkheid = m;
                            // Marks the puzzle as tried even when the outcome is 0, which would
                            // otherwise look like unknown and be calculated again.
                            q.moeilijkheidGezocht = true;
                            if (c == getoond) model_->Veranderd(i);
                        }
                },
                Qt::QueuedConnection);
        });
    }
}

void TBibliotheekForm::ToonCollectie()
{
    const int rij = collecties_->currentRow();
    mapWeg_->setEnabled(rij >= 0 && static_cast<std::size_t>(rij) < lijst_.size() &&
                        lijst_[static_cast<std::size_t>(rij)].soort == CollectieSoort::Map);
    VernieuwFilter();
}

// The one place that gives the model its rows. It ends with fresh pointers into lijst_ and
// duimen_, so it also serves as the repair step after those have changed.
void TBibliotheekForm::VernieuwFilter()
{
    const int rij = collecties_->currentRow();
    if (rij < 0 || static_cast<std::size_t>(rij) >= lijst_.size()) {
        model_->Zet(nullptr, nullptr, {});
        return;
    }
    const std::size_t plek = static_cast<std::size_t>(rij);
    BibliotheekFilter f;
    f.zoek = zoek_->text().toStdString();
    // Entry 2 becomes state 1; entry 0, or -1 while the box is being refilled, leaves the state
    // filter unset.
    if (staatFilter_->currentIndex() > 0) f.staat = static_cast<PuzzelStaat>(staatFilter_->currentIndex() - 1);
    f.moeilijkheid = std::max(moeilijkheidFilter_->currentIndex(), 0);
    f.sorteer = static_cast<SorteerVeld>(std::max(sorteer_->currentIndex(), 0));
    f.aflopend = aflopend_->isChecked();
    model_->Zet(&lijst_[plek], &duimen_[plek], Selectie(lijst_[plek].puzzels, f));
    // The reset left no current row; choosing the first gives Enter and the open button something
    // to work on.
    if (model_->rowCount({}) > 0) tabel_->selectRow(0);
}

void TBibliotheekForm::VernieuwCollectieNamen()
{
    // Both lengths are tested, so a list widget and lijst_ of different length cannot lead to a
    // missing item.
    for (std::size_t i = 0; i < lijst_.size() && static_cast<int>(i) < collecties_->count(); ++i) {
        const Collectie& c = lijst_[i];
        QString naam = Q(c.naam);
        // Shows solved and total, such as (3/20), except for recently played puzzles, which carry
        // no count.
        if (c.soort != CollectieSoort::Recent)
            naam += QStringLiteral(" (%1/%2)").arg(c.Opgelost()).arg(c.puzzels.size());
        collecties_->item(static_cast<int>(i))->setText(naam);
    }
}

void TBibliotheekForm::VernieuwStatistiek()
{
    QStringList regels;
    for (const std::string& r : StatistiekRegels(BerekenStatistiek(lijst_, standen_), t_.teksten)) regels << Q(r);
    statistiek_->setPlainText(regels.join('\n'));
}

void TBibliotheekForm::VernieuwStanden()
{
    // The store may have changed while the player played: states and the
    // thumbnails of boards that changed follow it.
    LeesStanden();
    for (std::size_t plek = 0; plek < lijst_.size(); ++plek) {
        Collectie& c = lijst_[plek];
        if (c.soort == CollectieSoort::Recent) {
            LeesRecentOpnieuw(plek);
            continue;
        }
        if (c.soort == CollectieSoort::Dag) continue;
        // Works on a copy, so that old and new boards can be compared and only the changed ones
        // are drawn again. Positions stay the same, so the thumbnails keep matching.
        auto nieuw = c.puzzels;
        VulStanden(standen_, nullptr, nieuw);
        for (std::size_t i = 0; i < nieuw.size(); ++i)
            if (nieuw[i].vakken != c.puzzels[i].vakken || nieuw[i].staat != c.puzzels[i].staat) {
                duimen_[plek][i] = Miniatuur(nieuw[i], DuimMaat);
            }
        c.puzzels = std::move(nieuw);
    }
    if (!lijst_.empty()) {
        // The daily line is made anew as a whole, so its thumbnails are rebuilt along with it, in
        // the same order.
        lijst_.front().puzzels = DagLijn(standen_, t_.teksten);
        duimen_.front().clear();
        for (const BibliotheekPuzzel& p : lijst_.front().puzzels) duimen_.front().push_back(Miniatuur(p, DuimMaat));
    }
    // Must follow the replacements above: states may have changed, and with them which rows pass
    // the filter and in what order.
    VernieuwFilter();
    VernieuwCollectieNamen();
    VernieuwStatistiek();
}

// The keys of stored boards that have a file, in the order of the store's list; LeesRecentOpnieuw
// uses them to see whether anything changed.
std::vector<std::string> TBibliotheekForm::RecentSleutels() const
{
    std::vector<std::string> sleutels;
    for (const VoortgangStand& s : standen_)
        if (!s.pad.empty()) sleutels.push_back(s.sleutel);
    return sleutels;
}

// "Recently played" is read again, on a worker, when other boards were played since.
void TBibliotheekForm::LeesRecentOpnieuw(std::size_t plek)
{
    std::vector<std::string> sleutels = RecentSleutels();
    // Order counts as well: {a, b} against {b, a} is a change and leads to a new reading.
    if (sleutels == recentSleutels_) return;
    // Recorded before the task starts, so that activating the window again does not start the same
    // reading twice.
    recentSleutels_ = std::move(sleutels);
    auto stop = stoppen_;
    const auto xml = t_.xml;
    Taak([this, stop, xml, generatie = generatie_, plek, gespeeld = standen_] {
        auto puzzels = RecentGespeeld(gespeeld, xml);
        if (stop->load()) return;
        QMetaObject::invokeMethod(
            this, [this, generatie, plek, p = std::move(puzzels)]() mutable { CollectieGelezen(generatie, plek, std::move(p)); },
            Qt::QueuedConnection);
    });
}

// Gives nullptr for row -1, which is what the table reports without a current row. The pointer
// leads into the lists and holds only until they are changed.
const BibliotheekPuzzel* TBibliotheekForm::PuzzelInRij(int rij) const
{
    if (!model_->collectie || rij < 0 || static_cast<std::size_t>(rij) >= model_->rijen.size()) return nullptr;
    return &model_->collectie->puzzels[model_->rijen[static_cast<std::size_t>(rij)]];
}

void TBibliotheekForm::OpenHuidige()
{
    const BibliotheekPuzzel* p = PuzzelInRij(tabel_->currentIndex().row());
    if (!p || !openen) return;
    const BibliotheekPuzzel kopie = *p;  // the lists may be read again while it opens
    openen(kopie);
}

// Has to run on the window's thread, because it handles the events through which results come
// back.
void TBibliotheekForm::WachtOpAchtergrond()
{
    // A result handed back may start more work (a collection read starts its
    // thumbnails): done only when handing back started nothing new.
    for (;;) {
        while (bezig_.load() > 0) {
            // Waits in short turns of at most 20 ms, so that finished results are handled while
            // other tasks still run.
            pool_.waitForDone(20);
            QCoreApplication::processEvents();
        }
        // The count can reach 0 with results still queued. Handling a collection just read starts
        // its thumbnails, which raises the count to 1 and sends the loop round again.
        QCoreApplication::processEvents();
        if (bezig_.load() == 0) break;
    }
}

bool TBibliotheekForm::eventFilter(QObject* o, QEvent* e)
{
    if (o == tabel_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            OpenHuidige();
            return true;
        }
        // Typing in the list finds by title.
        const QString tekst = k->text();
        // Ctrl and Alt combinations are left to shortcuts, while Shift passes, so capitals work.
        // Keys without printable text, such as the arrows, still move through the table.
        if (!tekst.isEmpty() && tekst.at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            zoek_->setFocus();
            // The first character is inserted by hand because the table received that key press;
            // with the focus moved, later ones go to the search field directly.
            zoek_->insert(tekst);
            return true;
        }
    }
    if (o == tabel_ && e->type() == QEvent::FocusIn) return false;
    return QWidget::eventFilter(o, e);
}

void TBibliotheekForm::closeEvent(QCloseEvent* e)
{
    // Nothing goes on working for a window that is not seen.
    Stop();
    QWidget::closeEvent(e);
}

bool TBibliotheekForm::event(QEvent* e)
{
    // Coming back to the window is the moment to pick up boards played elsewhere. Before the first
    // reading there are no lists to update, so it is skipped.
    if (e->type() == QEvent::WindowActivate && !lijst_.empty()) VernieuwStanden();
    return QWidget::event(e);
}

}  // namespace tr
