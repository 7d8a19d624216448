#pragma once

#include <QObject>

#include <memory>
#include <vector>

class QAction;
class QLabel;
class QPoint;
class QString;
class QVBoxLayout;
class QWidget;
class TDFinder;
class TDImage;
class TProject;
class TResultsGrid;
class TResultsModel;
class TResultsPopup;
class TResultsSorter;
class TSettings;
class TStatusArea;

// The results: the heading with the checked counts, the grid of rows with its sorting and popup menu, the
// check commands, auto-check and quick check, and the export.
class TResultsPanel : public QObject
{
    Q_OBJECT
public:
    TResultsPanel(TDFinder& finder, TSettings& settings, const TProject& project, TStatusArea& status,
                  QWidget& window);
    ~TResultsPanel() override;

    QWidget* Widget() const { return leftPanel; }
    TResultsGrid* Grid() const { return dupGrid; }
    TResultsModel* Model() const { return resultsModel; }
    TResultsPopup* Popup() const { return resultsPopup; }
    // The previews and pages below the grid, in their splitter with the grid.
    void AddReviewPanels(QWidget* panels);
    // The popup menu offers it among the file commands.
    void SetDeleteFromDiskAction(QAction* action);

    // Who asks for the result rows: an "Autocheck" button, the ended scan, or nobody (a project was read,
    // the groups were re-sorted).
    enum class TCheckSender { None, Button, Scan };
    // Rebuilds the result rows from the finder's groups; with a sender the auto-check rule marks the
    // groups first.
    void DoAutoSelect2(TCheckSender sender = TCheckSender::None);
    // "Uncheck All": clears every row's mark, asking first when the user checked some.
    void ClearButtonClick();
    void UpdateCheckStatus();
    // Sorts again by the sorted column in its direction ("File name" when none is sorted), without the
    // message about group-preserving sorting.
    void ResortResults();
    void ApplySimilarityLowBound();
    void QuickCheckToolButtonClick();
    void ExportResults();
    void ResultsChangedByUser();
    std::vector<int> SelectedResultRows() const;

    void Clear();
    void ResetHeading();
    int RowCount() const;
    void SelectFirstRow();

Q_SIGNALS:
    // The marks or the rows changed: the project has changes to save.
    void ResultsModified();

private:
    QWidget* CreateResultsPanel();
    void CreateCheckActions();
    void CheckSelectedFolder(bool wholeTree);
    void ShowResultsPopup(const QPoint& position);
    // Shows the marks after a check command; the project is marked modified when a state changed or
    // alwaysModified.
    void FinishCheckCommand(bool changed, bool alwaysModified);
    bool ConfirmSelectionChange(const QString& question);
    // Makes the row of image current and selected, when it has one.
    void SelectResultImage(const TDImage* image);
    void SortResults(int column, bool descending, bool fromUser);
    void UncheckSelectedGroup();
    void SetQuickCheckStates(int state);
    void SelectQuickCheckRows();

    TDFinder& finder;
    TSettings& settings;
    const TProject& project;
    TStatusArea& status;
    QWidget& window;
    QWidget* leftPanel = nullptr;
    QVBoxLayout* layout = nullptr;
    QLabel* dupListPanel = nullptr;
    TResultsModel* resultsModel = nullptr;
    TResultsGrid* dupGrid = nullptr;
    TResultsPopup* resultsPopup = nullptr;
    std::unique_ptr<TResultsSorter> resultsSorter;
    QAction* actionCheckAllExceptExcluded = nullptr;
    QAction* actionCheckSelected = nullptr;
    QAction* actionCheckFolder = nullptr;
    QAction* actionCheckFolderTree = nullptr;
    QAction* actionUncheckSelected = nullptr;
    QAction* actionInvertSelected = nullptr;
    QAction* actionUncheckGroup = nullptr;
    QAction* actionDeleteFromDisk = nullptr;
};
