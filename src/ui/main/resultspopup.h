#pragma once

#include <QObject>

#include <vector>

class QAction;
class QMenu;
class QWidget;
class TDFinder;
class TDImage;
class TResultsGrid;

// The file commands of the results grid's popup menu and their keys: Open, Open with Associated Program,
// Compare, Rename, Remove from List, Remove Group from List, Locate in File Manager, Select Checked and
// Properties. Each acts on the selected rows and is enabled only while a row is selected.
class TResultsPopup : public QObject
{
    Q_OBJECT
public:
    TResultsPopup(TResultsGrid* grid, TDFinder& finder, QWidget* window);

    QAction* OpenAction() const { return open; }
    QAction* OpenWithAction() const { return openWith; }
    QAction* CompareAction() const { return compare; }
    QAction* RenameAction() const { return rename; }
    QAction* RemoveAction() const { return remove; }
    QAction* RemoveGroupAction() const { return removeGroup; }
    QAction* NotDuplicateAction() const { return notDuplicate; }
    QAction* NotDuplicateGroupAction() const { return notDuplicateGroup; }
    QAction* LocateAction() const { return locate; }
    QAction* SelectCheckedAction() const { return selectChecked; }
    QAction* PropertiesAction() const { return properties; }

    // Takes the selected rows out of the list with their images (no file is touched); groups left empty go.
    void RemoveSelectedRows();
    // Enables the commands by whether a row is selected.
    void UpdateEnabled();
    // Keeps that the two are not duplicates (the compare view's "Keep Both"); the rows stay. False (after
    // telling the user why) when it could not be kept.
    bool RecordNotDuplicates(TDImage* left, TDImage* right);

Q_SIGNALS:
    // Open (Enter, double-click) on the selected row's image.
    void OpenRequested(TDImage* image);
    // Compare (C): two selected rows against each other, else the selected row against its group's first
    // file (the first against the group's second).
    void CompareRequested(TDImage* left, TDImage* right);
    // Rows were renamed or removed: the project holds changes and the counts changed.
    void ResultsChanged();

private:
    QAction* AddAction(const QString& text, const QKeySequence& shortcut, void (TResultsPopup::*command)());
    TDImage* SelectedImage() const;
    std::vector<int> SelectedRows() const;
    // After rows left: the row at index when there is one, else the last row shown.
    void SelectAfterRemoval(int index);

    void Open();
    void OpenWithAssociatedProgram();
    void Compare();
    void Rename();
    void RemoveFromList();
    void RemoveGroupFromList();
    // "Not a Duplicate": each selected row against its group's first file; the rows leave the list, and a
    // group left with its first file alone goes too.
    void NotDuplicateSelected();
    // The whole group of each selected row: no two of its files are duplicates; the groups leave the list.
    void NotDuplicateGroups();
    bool Record(const std::vector<TDImage*>& pictures);
    void Locate();
    void SelectChecked();
    void ShowProperties();

    TResultsGrid* grid;
    TDFinder& finder;
    QWidget* window;
    QAction* open = nullptr;
    QAction* openWith = nullptr;
    QAction* compare = nullptr;
    QAction* rename = nullptr;
    QAction* remove = nullptr;
    QAction* removeGroup = nullptr;
    QAction* notDuplicate = nullptr;
    QAction* notDuplicateGroup = nullptr;
    QAction* locate = nullptr;
    QAction* selectChecked = nullptr;
    QAction* properties = nullptr;
};
