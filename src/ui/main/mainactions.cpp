/*
 * Builds the window's commands once and places them in the menus and on the toolbar. The actions
 * come first, since both places show the same objects: a text, a check mark or an enabled state
 * changed on an action shows wherever it appears. Only Exit, Help, About and the web pages are
 * connected here; the other commands do nothing until the window or one of its parts connects
 * them. Two switches then move the whole set between the idle state and the scanning state.
 */
#include "ui/main/mainactions.h"

#include "ui/dialogs/aboutform.h"
#include "ui/dialogs/pageopener.h"
#include "ui/main/themeicon.h"
#include "ui/main/weblinks.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

// The order matters: the menus and the toolbar add the pointers that CreateActions fills, and
// these are null before it has run.
TMainActions::TMainActions(QMainWindow& window) : window(window)
{
    CreateActions();
    CreateMenus();
    CreateToolBar();
}

// Each action has the window as its parent, which deletes it; the pointers kept here own nothing.
// The object name, shortcut and tooltip belong to the action, so they need setting only once for
// menu and toolbar alike.
void TMainActions::CreateActions()
{
    actionNewScan = new QAction(ThemeIcon("document-new", QStyle::SP_FileIcon), tr("New Project"), &window);
    actionNewScan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));

    actionOpenProject =
        new QAction(ThemeIcon("document-open", QStyle::SP_DialogOpenButton), tr("Open Project..."), &window);
    actionOpenProject->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));

    actionSaveProject =
        new QAction(ThemeIcon("document-save", QStyle::SP_DialogSaveButton), tr("Save Project"), &window);
    actionSaveProject->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));

    actionSaveAsProject = new QAction(ThemeIcon("document-save-as", QStyle::SP_DialogSaveButton), tr("Save Project As..."), &window);

    actionExit = new QAction(ThemeIcon("application-exit", QStyle::SP_DialogCloseButton), tr("Exit"), &window);
    actionExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    // Exit takes the same way as the window's close button, so closeEvent can still refuse it.
    QObject::connect(actionExit, &QAction::triggered, &window, &QWidget::close);

    actionHelp = new QAction(ThemeIcon("help-contents", QStyle::SP_DialogHelpButton), tr("Help"), &window);
    actionHelp->setShortcut(QKeySequence(Qt::Key_F1));

    actionStartScan =
        new QAction(ThemeIcon("media-playback-start", QStyle::SP_MediaPlay), tr("Start Scan"), &window);

    actionStopScan =
        new QAction(ThemeIcon("media-playback-stop", QStyle::SP_MediaStop), tr("Stop Scan"), &window);
    actionStopScan->setShortcut(QKeySequence(Qt::Key_Escape));
    actionStopScan->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works through the widgets that hold its action. With the window itself among
    // them, Escape does not depend on the scan menu, and it reacts only while EnableScanCommands
    // has the action enabled.
    window.addAction(actionStopScan);

    actionPause = new QAction(ThemeIcon("media-playback-pause", QStyle::SP_MediaPause), tr("Pause"), &window);

    actionAddFolder =
        new QAction(ThemeIcon("folder-new", QStyle::SP_FileDialogNewFolder), tr("Add Folder"), &window);

    actionRemoveFolder = new QAction(ThemeIcon("list-remove", QStyle::SP_TrashIcon), tr("Remove Folder"), &window);

    actionFilter = new QAction(ThemeIcon("view-filter", QStyle::SP_FileDialogContentsView), tr("Filter is OFF"), &window);
    // A checkable action starts unchecked, which agrees with the "OFF" in its first text.
    actionFilter->setCheckable(true);
    actionFilter->setToolTip(tr("Set filtering options before running a scan."));

    actionAutoCheck = new QAction(ThemeIcon("checkbox", QStyle::SP_DialogApplyButton), tr("Autocheck"), &window);
    actionAutoCheck->setToolTip(tr("Auto Check Duplicates"));
    actionQuickCheck = new QAction(ThemeIcon("edit-select-all", QStyle::SP_DialogYesButton), tr("Quick Check"), &window);
    actionDecisions = new QAction(tr("Decisions..."), &window);
    actionDecisions->setToolTip(tr("The pictures you marked as not duplicates"));

    actionCompareFolders = new QAction(ThemeIcon("folder-open", QStyle::SP_DirOpenIcon), tr("Compare Folders..."), &window);
    // The toolbar button shows this shorter icon text, while the menu keeps the full one.
    actionCompareFolders->setIconText(tr("Comp. Folders"));
    actionImageSearch = new QAction(ThemeIcon("edit-find", QStyle::SP_FileDialogContentsView), tr("Image Search"), &window);
    actionImageSearch->setToolTip(tr("Search for similar images by samples"));
    actionScanLightroom = new QAction(ThemeIcon("x-office-address-book", QStyle::SP_DriveHDIcon), tr("Scan Lightroom"), &window);
    actionScanLightroom->setToolTip(tr("Scan Lightroom Catalog File"));

    // These two are only created here: no menu or toolbar below takes them, and EnableIdleCommands
    // leaves them as they are.
    actionRestore = new QAction(tr("Restore"), &window);
    actionTrayExit = new QAction(tr("Exit"), &window);

    actionOptions =
        new QAction(ThemeIcon("preferences-system", QStyle::SP_FileDialogDetailedView), tr("Options..."), &window);
    actionOptions->setIconText(tr("Options"));
    actionExport = new QAction(ThemeIcon("document-export", QStyle::SP_DialogSaveButton), tr("Export..."), &window);
    actionUndo = new QAction(ThemeIcon("edit-undo", QStyle::SP_ArrowBack), tr("Undo Last Action"), &window);
    actionUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    actionUndo->setToolTip(tr("Put back what the last trash or move did"));
}

// Adds the existing actions to the menu bar. The edit, scan, tools and reopen menus also get
// object names, by which findChild or a style sheet can reach them.
void TMainActions::CreateMenus()
{
    fileMenu = window.menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(actionNewScan);
    fileMenu->addAction(actionOpenProject);
    // The submenu starts empty; ReopenMenu() hands it out to be filled.
    reopenMenu = fileMenu->addMenu(tr("Reopen"));
    reopenMenu->setObjectName(QStringLiteral("ReopenMenu"));
    fileMenu->addAction(actionSaveProject);
    fileMenu->addAction(actionSaveAsProject);
    fileMenu->addAction(actionExport);
    fileMenu->addAction(actionOptions);
    fileMenu->addAction(actionCompareFolders);
    fileMenu->addSeparator();
    fileMenu->addAction(actionExit);

    editMenu = window.menuBar()->addMenu(tr("&Edit"));
    editMenu->setObjectName(QStringLiteral("EditMenu"));
    editMenu->addAction(actionUndo);

    // Every toolbar command is in a menu too, so the keyboard reaches it.
    scanMenu = window.menuBar()->addMenu(tr("&Scan"));
    scanMenu->setObjectName(QStringLiteral("ScanMenu"));
    scanMenu->addActions({actionStartScan, actionStopScan, actionPause});
    scanMenu->addSeparator();
    scanMenu->addActions({actionAddFolder, actionRemoveFolder, actionFilter});
    scanMenu->addSeparator();
    scanMenu->addActions({actionImageSearch, actionScanLightroom});
    toolsMenu = window.menuBar()->addMenu(tr("&Tools"));
    toolsMenu->setObjectName(QStringLiteral("ToolsMenu"));
    toolsMenu->addActions({actionAutoCheck, actionQuickCheck});
    toolsMenu->addSeparator();
    toolsMenu->addAction(actionDecisions);

    helpMenu = window.menuBar()->addMenu(tr("&Help"));
    helpMenu->addAction(actionHelp);
    // This class is no QObject, so the window serves as the context of the connection, which ends
    // when the window is destroyed.
    QObject::connect(actionHelp, &QAction::triggered, &window, [this]() { ShowHelp(); });
    CreateWebPageActions();
    helpMenu->addSeparator();
    QAction* about = helpMenu->addAction(tr("About"));
    QObject::connect(about, &QAction::triggered, &window, [this]() {
        TAboutForm form(&window);
        form.exec();
    });
}

// Puts the most used commands on a fixed toolbar and names their buttons. The toolbar makes a
// button for an action as it is added, so widgetForAction gives null before that: each addAction
// has to come ahead of the line that names its button.
void TMainActions::CreateToolBar()
{
    auto* toolBar = window.addToolBar(QStringLiteral("ToolBar"));
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setMovable(false);
    toolBar->setIconSize(QSize(32, 32));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->addAction(actionNewScan);
    toolBar->addAction(actionOpenProject);
    toolBar->addAction(actionSaveProject);
    toolBar->addSeparator();
    toolBar->addAction(actionAddFolder);
    toolBar->addAction(actionCompareFolders);
    toolBar->widgetForAction(actionCompareFolders)->setObjectName(QStringLiteral("CompareFoldersToolButton"));
    toolBar->addSeparator();
    toolBar->addAction(actionFilter);
    toolBar->addAction(actionImageSearch);
    toolBar->widgetForAction(actionImageSearch)->setObjectName(QStringLiteral("SearchToolButton"));
    toolBar->addAction(actionScanLightroom);
    toolBar->widgetForAction(actionScanLightroom)->setObjectName(QStringLiteral("ScanLightroomToolButton"));
    toolBar->addSeparator();
    // Start is a button of its own and not one made from actionStartScan, so enabling that action
    // does not touch it. The toolbar does not pass its button style on to a widget added this way,
    // which is why style and icon size are set again here. StartScanToolButton() hands it out for
    // connecting.
    startScanToolButton = new QToolButton(toolBar);
    startScanToolButton->setObjectName(QStringLiteral("StartScanToolButton"));
    startScanToolButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    startScanToolButton->setIconSize(QSize(32, 32));
    toolBar->addWidget(startScanToolButton);
    toolBar->addAction(actionPause);
    toolBar->widgetForAction(actionPause)->setObjectName(QStringLiteral("PauseToolButton"));
    toolBar->widgetForAction(actionAddFolder)->setObjectName(QStringLiteral("AddFolderToolButton"));
    toolBar->widgetForAction(actionFilter)->setObjectName(QStringLiteral("FilterToolButton"));
    toolBar->addSeparator();
    toolBar->addAction(actionAutoCheck);
    toolBar->widgetForAction(actionAutoCheck)->setObjectName(QStringLiteral("AutoCheckToolButton"));
    toolBar->addAction(actionQuickCheck);
    toolBar->widgetForAction(actionQuickCheck)->setObjectName(QStringLiteral("QuickCheckToolButton"));
    toolBar->addSeparator();
    toolBar->addAction(actionOptions);
    toolBar->widgetForAction(actionOptions)->setObjectName(QStringLiteral("OptionsToolButton"));
    // The button that shows the tools a narrow window has no room for.
    if (auto* more = toolBar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("More tools"));
}

// Stop and Pause are not in this list, because EnableScanCommands switches them the other way.
// Exit, Help and Reopen are not in it either; they are shut off with the titles of their menus. A
// new command that must wait for the scan has to be added here, or its toolbar button stays live.
void TMainActions::EnableIdleCommands(bool enabled)
{
    actionStartScan->setEnabled(enabled);
    for (QAction* action : {actionNewScan, actionOpenProject, actionSaveProject, actionSaveAsProject,
                            actionAddFolder, actionRemoveFolder, actionFilter, actionOptions, actionExport,
                            actionCompareFolders, actionImageSearch, actionScanLightroom, actionAutoCheck,
                            actionQuickCheck, actionUndo, actionDecisions})
        action->setEnabled(enabled);
    // Disabling a menu's own action greys its title in the menu bar. The scan menu is left out,
    // since Stop and Pause are needed there during a scan.
    fileMenu->menuAction()->setEnabled(enabled);
    editMenu->menuAction()->setEnabled(enabled);
    toolsMenu->menuAction()->setEnabled(enabled);
    helpMenu->menuAction()->setEnabled(enabled);
}

// TMainForm::EnableScanControls passes the opposite of what it gives EnableIdleCommands, so one
// set is live while the other waits.
void TMainActions::EnableScanCommands(bool enabled)
{
    actionStopScan->setEnabled(enabled);
    actionPause->setEnabled(enabled);
}

// Adds one help menu entry for each row of the table; another page needs only another row.
void TMainActions::CreateWebPageActions()
{
    const struct
    {
        // QT_TR_NOOP only marks the text for the translation tools; tr() looks it up when the
        // entry is made.
        const char* text;
        QString address;
    } pages[] = {{QT_TR_NOOP("Go To Homepage"), WebLinks::Homepage},
                 {QT_TR_NOOP("Support"), WebLinks::Support},
                 {QT_TR_NOOP("FAQ (Frequently Asked Questions)"), WebLinks::Faq}};
    for (const auto& page : pages) {
        // The handler keeps its own copy of the address, because the table is gone by the time the
        // entry is clicked.
        const QUrl address(page.address);
        QObject::connect(helpMenu->addAction(tr(page.text)),
 &QAction::triggered, &window,
                [this, address]() { TPageOpener::Open(address, &window); });
    }
}

void TMainActions::ShowHelp()
{
    // The path is read from the application's property at each call, so one set after this object
    // was made still counts. An unset property gives an empty URL.
    TPageOpener::Open(QUrl::fromLocalFile(qApp->property("helpLocation").toString()), &window);
}
