#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;
class TActionUndo;
class TDFinder;
class TSettings;
struct TJournalAction;

// "Undo Last Action" as the window does it: asks first, saying what will be put back, then puts back what the
// window's last trash or move did and, when that action was done on the results shown, gives its files'
// rows back, unchecked. Files that could not go back are listed.
class TUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(TUndoCommand)

public:
    TUndoCommand(const TSettings& settings, TDFinder& finder, QWidget* window);

    // onTheseResults tells whether an action (its journal id) was done on the results the finder holds;
    // finderChanged runs with a one-line summary once files are back. False when nothing was undone.
    bool Execute(const std::function<bool(int64_t action)>& onTheseResults,
                 const std::function<void(const QString& summary)>& finderChanged);

private:
    static QString Question(const TJournalAction& action);
    static QString RefusedText(const TActionUndo& undo);
    static QString Summary(const TActionUndo& undo, bool rowsBack);

    const TSettings& settings;
    TDFinder& finder;
    QWidget* window;
};
