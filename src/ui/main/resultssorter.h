#pragma once

#include <QCoreApplication>

class QWidget;
class TDFinder;
class TResultsModel;
class TSettings;

// Sorting the results by a grid column: with "PreserveGroupOrder" the finder sorts its groups (and each
// group's members) and the rows must be rebuilt; without it the rows are sorted regardless of their groups.
// After a group-preserving sort the user is told once how to sort otherwise, until the box's check box
// stops it for the rest of the run.
class TResultsSorter
{
    Q_DECLARE_TR_FUNCTIONS(TResultsSorter)

public:
    TResultsSorter(TDFinder& finder, TResultsModel& model, const TSettings& settings);

    // True when the groups were sorted and the rows must be rebuilt from them.
    bool Sort(int column, bool descending);
    // Shows the message about group-preserving sorting when it is due after a sort the user asked for.
    void TellAboutGroupOrder(QWidget* owner);
    // Whether the message would be shown now.
    bool MessageDue() const;

private:
    TDFinder& finder;
    TResultsModel& model;
    const TSettings& settings;
    bool messageSuppressed = false;
};
