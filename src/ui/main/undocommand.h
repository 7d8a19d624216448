#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;
class TDFinder;
class TSettings;

// "Undo Last Action" as the window does it: asks first, saying what will be put back, then puts back what the
// window's last trash or move did and, when that action was done on the results shown, gives its files'
// rows back, unchecked. Files that could not go back are listed.
class TUndoCommand
{
public:
    TUndoCommand(const TSettings& settings, TDFinder& finder, QWidget* window);

    // onTheseResults tells whether an action (its journal id) was done on the results the finder holds;
    // finderChanged runs with a one-line summary once files are back. False when nothing was undone.
    bool Execute(const std::function<bool(int64_t action)>& onTheseResults,
                 const std::function<void(const QString& summary)>& finderChanged);

private:
    const TSettings& settings;
    TDFinder& finder;
    QWidget* window;
};
