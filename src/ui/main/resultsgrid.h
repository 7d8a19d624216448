#pragma once

#include <QTableView>

#include <vector>

class TDFinder;
class TResultsDelegate;
class TResultsModel;
class TSettings;

// The results grid: one row per image, drawn by TResultsDelegate; its columns follow the column settings
// and keep their layout between runs; a click on a sortable header asks for a sort; Space checks, and
// Left/B and Right/F move between groups.
class TResultsGrid : public QTableView
{
    Q_OBJECT
public:
    TResultsGrid(TResultsModel* model, const TDFinder& finder, const TSettings& settings, QWidget* parent = nullptr);

    TResultsModel* ResultsModel() const { return results; }
    TResultsDelegate* Delegate() const { return delegate; }
    // The width a column needs for its whole title.
    int TitleWidth(int column) const;

    // Shows or hides the columns 1 to 7 by the "Columns" setting, then switches auto-size on.
    void ApplyColumnSettings();
    // On: each column 1 to 7 sizes itself to its content when its bit of "ColumnsAutoSize" is set; off: none.
    void SetColumnAutoSize(bool on);

    // The column layout kept in the registry under the program's key + "Grid".
    void LoadLayout();
    void SaveLayout() const;

    // The sorted column (-1: none) and its direction as the header shows them.
    int SortColumn() const;
    bool SortDescending() const;
    void SetSort(int column, bool descending);

    // The row of the current cell when that row is selected, else the first selected row, else -1.
    int SelectedRow() const;
    // Makes row the current and only selected row.
    void SelectOnly(int row);

Q_SIGNALS:
    // The user clicked a sortable header; the header already shows the new sort.
    void SortRequested(int column, bool descending);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The group colours follow the palette, so a dark theme gets dark rows.
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HeaderClicked(int section);
    void SectionResized(int section, int newSize);
    // The Folder column, unless it sizes itself to its content, takes the width the other columns leave.
    void FitFolderColumn();

    TResultsModel* results;
    const TSettings& settings;
    TResultsDelegate* delegate;
    std::vector<int> widths;
    bool fittingFolder = false;
    bool draggingHeader = false;
    int shownSortColumn = -1;
    Qt::SortOrder shownSortOrder = Qt::AscendingOrder;
};
