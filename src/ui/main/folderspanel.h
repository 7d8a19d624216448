#pragma once

#include <QList>
#include <QObject>

#include <vector>

class QCheckBox;
class QPoint;
class QPushButton;
class QTableView;
class QUrl;
class QWidget;
class TDFinder;
class TFoldersModel;
class TInfoGrid;
class TMainActions;
class TSettings;

// The right-hand pages: the folders to scan with their switches and buttons, and the image information.
class TFoldersPanel : public QObject
{
    Q_OBJECT
public:
    TFoldersPanel(TDFinder& finder, TSettings& settings, TMainActions& actions, QWidget& window);

    QWidget* Widget() const { return pages; }
    // The folders page, idle only while no scan runs.
    QWidget* FoldersPage() const { return foldersPanel; }
    TInfoGrid* InfoGrid() const { return infoGrid; }

    void AddFolderButtonClick();
    void AddDroppedFolders(const QList<QUrl>& urls);
    void RemoveFolderButtonClick();
    // Shows the finder's folders again.
    void Reload();

private:
    QWidget* CreateFoldersPanel();
    void FoldersHeaderClicked(int section);
    void SetFolderFlag(int bit, bool on);
    void ShowFoldersPopup(const QPoint& position);
    std::vector<int> SelectedFolderRows() const;
    void SelectFolderRow(int row);

    TDFinder& finder;
    TSettings& settings;
    TMainActions& actions;
    QWidget& window;
    QWidget* pages = nullptr;
    QWidget* foldersPanel = nullptr;
    TFoldersModel* foldersModel = nullptr;
    QTableView* foldersGrid = nullptr;
    QPushButton* addFolderButton = nullptr;
    QPushButton* removeFolderButton = nullptr;
    QCheckBox* scanSubFolders = nullptr;
    TInfoGrid* infoGrid = nullptr;
};
