/*
 * Sends a sort either to the model's rows or to the finder's groups, reading PreserveGroupOrder
 * anew on each call. The result of Sort tells the caller whether to rebuild the rows; the message
 * about group order is a separate step for the caller to take afterwards.
 */
#include "ui/main/resultssorter.h"

#include "engine/dfinder.h"
#include "store/settings.h"
#include "ui/dialogs/messagedlg.h"
#include "ui/main/resultsmodel.h"

namespace {

// Phases above this one mean the scan got as far as comparing.
constexpr int ComparedPhase = 2;

} // namespace

TResultsSorter::TResultsSorter(TDFinder& finder, TResultsModel& model, const TSettings& settings)
    : finder(finder), model(model), settings(settings)
{
}

bool TResultsSorter::Sort(int column, bool descending)
{
    if (!settings.PreserveGroupOrder) {
        model.SortRows(column, descending);
        return false;
    }
    model.SortRows(-1, false);
    finder.SortGroups(column, descending);
    return true;
}

bool TResultsSorter::MessageDue() const
{
    // With fewer than two groups there is no order between groups to explain.
    return settings.PreserveGroupOrder && !messageSuppressed && finder.Phase.load() > ComparedPhase &&
           finder.Groups.size() >= 2;
}

void TResultsSorter::TellAboutGroupOrder(QWidget* owner)
{
    if (!MessageDue())
        return;
    TMessageDlg dialog;
    dialog.SetShowCheckBox(true);
    dialog.Execute(owner,
                   tr("Items are sorted without breaking the groups.\r\nIf you want to sort regardless of "
                                  "the groups, go to File->Options->Columns and un-tick \"Preserve group integrity on "
                                  "sort\"."),
                   QMessageBox::Information, QMessageBox::Ok);
    // Left unticked, the message comes again after the next sort.
    messageSuppressed = dialog.Checked();
}
