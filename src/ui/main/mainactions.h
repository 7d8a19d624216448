#pragma once

#include <QCoreApplication>

class QAction;
class QMainWindow;
class QMenu;
class QToolButton;

// The window's commands: the actions, the menu bar, the toolbar and the help menu's pages. The window
// connects the commands to the parts that carry them out.
class TMainActions
{
    Q_DECLARE_TR_FUNCTIONS(TMainActions)

public:
    explicit TMainActions(QMainWindow& window);

    // The commands that wait while a scan runs, and the menus but the scan menu.
    void EnableIdleCommands(bool enabled);
    // Stop and Pause.
    void EnableScanCommands(bool enabled);

    QMenu* ReopenMenu() const { return reopenMenu; }
    QToolButton* StartScanToolButton() const { return startScanToolButton; }

    QAction* actionNewScan = nullptr;
    QAction* actionOpenProject = nullptr;
    QAction* actionSaveProject = nullptr;
    QAction* actionSaveAsProject = nullptr;
    QAction* actionExit = nullptr;
    QAction* actionHelp = nullptr;
    QAction* actionStartScan = nullptr;
    QAction* actionStopScan = nullptr;
    QAction* actionPause = nullptr;
    QAction* actionAddFolder = nullptr;
    QAction* actionRemoveFolder = nullptr;
    QAction* actionFilter = nullptr;
    QAction* actionAutoCheck = nullptr;
    QAction* actionQuickCheck = nullptr;
    QAction* actionDecisions = nullptr;
    QAction* actionCompareFolders = nullptr;
    QAction* actionImageSearch = nullptr;
    QAction* actionScanLightroom = nullptr;
    QAction* actionRestore = nullptr;
    QAction* actionTrayExit = nullptr;
    QAction* actionOptions = nullptr;
    QAction* actionExport = nullptr;
    QAction* actionUndo = nullptr;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateWebPageActions();
    void ShowHelp();

    QMainWindow& window;
    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* scanMenu = nullptr;
    QMenu* toolsMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QMenu* reopenMenu = nullptr;
    QToolButton* startScanToolButton = nullptr;
};
