#pragma once
// The library window: the collections on the left, the puzzles of the one
// chosen on the right with their thumbnails, filters and the field that
// finds by title, and the statistics page. Folders are scanned, thumbnails
// drawn and difficulties computed on the window's own worker threads; their
// results come back to this thread as queued calls. Closing the window or the
// program stops what runs.

#include <QImage>
#include <QThreadPool>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "commands/Bibliotheek.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace tr {

struct Toepassing;
class TBibliotheekModel;

// The thumbnail of a puzzle: its finished picture once solved, else its
// board as it stands (an empty grid when nothing is kept), at most `maat`
// pixels either way.
QImage Miniatuur(const BibliotheekPuzzel& p, int maat);

class TBibliotheekForm : public QWidget {
    Q_OBJECT
public:
    TBibliotheekForm(Toepassing& t, QWidget* ouder);
    ~TBibliotheekForm() override;

    // Opens a puzzle of the library (through the main window's command boundary).
    std::function<void(const BibliotheekPuzzel&)> openen;
    // The player's folders changed.
    std::function<void(const std::vector<std::string>&)> mappenVeranderd;
    // Help on the library.
    std::function<void()> help;

    // Reads every collection again (in the background) and shows the
    // statistics page or the puzzles.
    void Toon(bool statistieken);
    // Adds a folder of the player's (as the Add folder button does after its dialog).
    void VoegMapToe(const std::string& map);

    // For the tests and the benchmark.
    QListWidget* collectieLijst() const { return collecties_; }
    QTableView* puzzelLijst() const { return tabel_; }
    QLineEdit* zoekVeld() const { return zoek_; }
    QComboBox* staatFilter() const { return staatFilter_; }
    QComboBox* moeilijkheidFilter() const { return moeilijkheidFilter_; }
    QComboBox* sorteerKeuze() const { return sorteer_; }
    QTabWidget* bladen() const { return bladen_; }
    QPlainTextEdit* statistiekTekst() const { return statistiek_; }
    const std::vector<Collectie>& collecties() const { return lijst_; }
    // The puzzle of a row of the table as it is shown.
    const BibliotheekPuzzel* PuzzelInRij(int rij) const;
    // Tasks still queued or running on the worker threads.
    int Bezig() const { return bezig_.load(); }
    // Waits until the worker threads are idle, handling the results (tests, benchmark).
    void WachtOpAchtergrond();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void MaakTeksten();
    void LeesCollecties();
    void CollectieGelezen(int generatie, std::size_t plek, std::vector<BibliotheekPuzzel> puzzels);
    void ToonCollectie();
    void VernieuwFilter();
    void VernieuwCollectieNamen();
    void VernieuwStatistiek();
    void VernieuwStanden();
    void StartAchtergrond(std::size_t plek);
    void OpenHuidige();
    void Stop();
    template <class F>
    void Taak(F&& f);

    Toepassing& t_;
    std::vector<Collectie> lijst_;
    // The store's boards, read once each time the lists are read or the window comes forward.
    std::vector<VoortgangStand> standen_;
    // The keys of the boards played with a file, latest first, as "recently
    // played" was last read from them.
    std::vector<std::string> recentSleutels_;
    void LeesStanden();
    std::vector<std::string> RecentSleutels() const;
    void LeesRecentOpnieuw(std::size_t plek);
    std::vector<std::vector<QImage>> duimen_;  // per collection, per puzzle; null until drawn
    std::set<std::string> gezocht_;            // the keys whose difficulty is being worked out
    int generatie_ = 0;
    std::shared_ptr<std::atomic<bool>> stoppen_;
    std::atomic<int> bezig_{0};
    QThreadPool pool_;

    QTabWidget* bladen_ = nullptr;
    QListWidget* collecties_ = nullptr;
    QTableView* tabel_ = nullptr;
    TBibliotheekModel* model_ = nullptr;
    QLineEdit* zoek_ = nullptr;
    QComboBox* staatFilter_ = nullptr;
    QComboBox* moeilijkheidFilter_ = nullptr;
    QComboBox* sorteer_ = nullptr;
    QCheckBox* aflopend_ = nullptr;
    QPushButton* mapToevoegen_ = nullptr;
    QPushButton* mapWeg_ = nullptr;
    QPushButton* openKnop_ = nullptr;
    QPushButton* helpKnop_ = nullptr;
    QPushButton* sluitKnop_ = nullptr;
    QPlainTextEdit* statistiek_ = nullptr;
};

}  // namespace tr
