#pragma once

#include "engine/fileactions.h"
#include "ui/main/resultswitness.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QPushButton;
class QWidget;
class TDFinder;
class TDImage;
class TFileActionBox;
class TResultsPanel;
class TSettings;
class TStatusArea;

// The first bottom page: the auto-check box (its rule, Autocheck, Uncheck All, the exclusions) beside the
// file action box, and the file commands they and the grid start.
class TActionPage : public QObject
{
    Q_OBJECT
public:
    TActionPage(TDFinder& finder, TSettings& settings, TResultsPanel& results, TStatusArea& status,
                std::function<bool()> isScanning, QWidget& window);

    QWidget* Page() const { return page; }

    void LoadFromSettings();
    void SetCheckButtonsEnabled(bool enabled);
    // Takes a rule the compare method allows when the current one is not.
    void FitRuleToMethod(int index);
    // The link action is offered for the identical-files method only.
    void FitActionsToMethod(int index);
    void UpdatePerformButton();
    void DeleteSelectedFiles();
    // "Undo Last Action": puts back what the window's last trash or move did.
    void UndoLastAction();

private:
    QWidget* CreateAutoCheckPanel();
    void AutoCheckComboChange(int index);
    void ShowExclusionState();
    QWidget* CreateFileActionBox();
    void PerformActionButtonClick();
    void DeleteFromDiskClick();
    // Perform asks how many files go where before it starts; "Delete from Disk..." has asked already.
    void RunFileAction(TFileAction action, const std::vector<TDImage*>& images, bool fromPerform);
    // Rebuilds the rows after the finder changed, tells the summary and selects the row at index reselect.
    void ShowChangedRows(const QString& summary, int reselect);

    TDFinder& finder;
    TSettings& settings;
    TResultsPanel& results;
    TStatusArea& status;
    std::function<bool()> isScanning;
    QWidget& window;
    QWidget* page = nullptr;
    QComboBox* autoCheckCombo = nullptr;
    QPushButton* autoCheckButton = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* autoAdvanced = nullptr;
    TFileActionBox* fileActionBox = nullptr;
    QAction* actionDeleteFromDisk = nullptr;
    TResultsWitness witness;
};
