#include "windows/QtBestandKeuze.h"

#include <QFileDialog>
#include <QKeySequence>
#include <QShortcut>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace tr {
namespace {

QString Filter(const std::string& naam, const std::string& masker)
{
    QString m = QString::fromStdString(masker);
    m.replace(';', ' ');
    m = m.simplified();
    return QString::fromStdString(naam) + " (" + m + ")";
}

// The dialog's file types in order, and the default extension of each.
std::vector<std::pair<QString, QString>> Filters(const BestandDialoog& d)
{
    std::vector<std::pair<QString, QString>> filters{{Filter(d.typeNaam, d.masker), QString::fromStdString(d.extensie)}};
    for (const BestandType& b : d.meerTypen)
        filters.emplace_back(Filter(b.naam, b.masker), QString::fromStdString(b.extensie));
    return filters;
}

}  // namespace

std::optional<GekozenBestand> KiesBestand(QWidget* ouder, const BestandDialoog& d, bool openen,
                                          const std::function<void()>& bijHelp)
{
    const auto filters = Filters(d);
    QStringList namen;
    for (const auto& f : filters) namen << f.first;
    QFileDialog dlg(ouder, QString::fromStdString(d.titel), QString::fromStdString(d.startMap), namen.join(";;"));
    dlg.setAcceptMode(openen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (openen) {
        dlg.setObjectName("FileOpenDialog");
        // Any name is taken, so that the program checks it and reports a
        // missing file itself (message 904, then the dialog again). The
        // desktop's own dialogs would refuse it with a box of their own.
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setOption(QFileDialog::DontUseNativeDialog);
    } else {
        dlg.setObjectName("FileSaveDialog");
    }
    if (!d.extensie.empty()) dlg.setDefaultSuffix(QString::fromStdString(d.extensie));
    // A name typed without an extension gets that of the type chosen.
    if (!openen && filters.size() > 1)
        QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, [&dlg, &filters](const QString& filter) {
            for (const auto& [naam, extensie] : filters)
                if (naam == filter) dlg.setDefaultSuffix(extensie);
        });
    if (!d.bestandsNaam.empty()) dlg.selectFile(QString::fromStdString(d.bestandsNaam));
    // The file dialogs have no topic of their own: F1 there asks for the
    // help of the window they belong to, as F1 on that window does.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dlg);
    QObject::connect(f1, &QShortcut::activated, &dlg, [&bijHelp] { bijHelp(); });
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    GekozenBestand keuze{dlg.selectedFiles().first().toStdString(), 0};
    for (std::size_t i = 0; i < filters.size(); ++i)
        if (filters[i].first == dlg.selectedNameFilter()) keuze.type = i;
    return keuze;
}

}  // namespace tr
