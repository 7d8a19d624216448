/*
 * Puts the results grid, its model, its popup actions and the icon cache through synthetic clicks
 * and keys, then checks selection, check states, column layout, painted pixels, message texts and
 * what is left in the finder. Most tests build a small window that fills a finder, rebuilds the
 * model from it and lays the grid on top; the last one saves a project and opens it in the real
 * main form. Settings and home folder are redirected before the first test, and stored settings
 * outlive a window, so a test that writes them has to delete them again. An answer to a modal
 * dialog is queued before the action that opens it, because the dialog holds up the calling code
 * until it closes.
 */
#include "answerbox.h"

#include "base/registry.h"
#include "engine/dfinder.h"
#include "store/project.h"
#include "store/settings.h"
#include "ui/main/iconcache.h"
#include "ui/main/mainform.h"
#include "ui/main/resultsdelegate.h"
#include "ui/main/resultsgrid.h"
#include "ui/main/resultsmodel.h"
#include "ui/main/resultspopup.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window holding the grid over a finder of groups of the given sizes, named g<group>_<member>.png
// in folder.
class TGridWindow : public QWidget
{
public:
    // Only paths are made up here, no files: a test that needs them on disk writes them itself.
    // Sizes {2, 3, 2} give rows 0-1, 2-4 and 5-6. Extra images belong to no group, so they count
    // among the finder's images without getting a row.
    TGridWindow(const QString& folder, std::initializer_list<int> groupSizes, int extraImages = 0)
    {
        int group = 0;
        for (int size : groupSizes) {
            TDGroup* created = finder.NewGroup();
            for (int member = 0; member < size; ++member) {
                // The finder's list holds the shared pointer, while the group gets a raw one.
                // Images are pushed in group order, so with no extra images a row number is also
                // the index into Images.
                finder.Images.push_back(std::make_shared<TDImage>(
                    folder + QStringLiteral("/g%1_%2.png").arg(group).arg(member), 64, 1000 + member, 1));
                created->Append(finder.Images.back().get());
                finder.Images.back()->Group = created;
            }
            ++group;
        }
        for (int i = 0; i < extraImages; ++i)
            finder.Images.push_back(std::make_shared<TDImage>(folder + QStringLiteral("/alone%1.png").arg(i), 64, 1, 1));
        // The rows are built from the finder as it stands now, so groups and images have to be in
        // place before this call.
        model.Rebuild(finder, 0, false);
        grid = new TResultsGrid(&model, finder, settings, this);
        popup = new TResultsPopup(grid, finder, this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(grid);
        resize(900, 400);
    }

    TSettings settings;
    TDFinder finder;
    TResultsModel model;
    TResultsGrid* grid = nullptr;
    TResultsPopup* popup = nullptr;
};

int CurrentRow(const TResultsGrid& grid)
{
    return grid.SelectedRow();
}

// Clicks a header section in its middle.
void ClickHeader(QHeaderView* header, int section)
{
    // Takes the logical section, so it still hits the right header after columns have moved. A
    // section at 100 that is 80 wide is clicked at 140, well away from the edges, where a press
    // would start a resize instead of a sort.
    const QPoint middle(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

// Runs answer on the next modal dialog of type T once it is open.
template <typename T> void AnswerNextDialog(std::function<void(T*)> answer)
{
    // Must be called before the code that opens the dialog. The timer keeps firing inside the
    // dialog's own event loop, which is how the answer gets in while the caller is still blocked.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer]() {
        // The cast gives null both when no modal window is open and when the open one is of
        // another type; in either case the next tick tries again.
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        // The timer is stopped before the answer runs, so an answer that turns the event loop
        // cannot be entered twice. Deletion is deferred because this code runs from the timer's
        // own signal.
        poll->deleteLater();
        poll->stop();
        answer(dialog);
    });
    poll->start();
}

} // namespace

// The tests share the sandbox folder and the settings stored under it, nothing else: each one
// builds its own window or cache.
class ResultsGridTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir sandbox;

    QString Folder(const QString& name) const
    {
        // Asking twice for the same name is fine: mkpath succeeds on an existing folder, and both
        // calls return the same path.
        const QString path = sandbox.path() + QLatin1Char('/') + name;
        QDir().mkpath(path);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(sandbox.isValid());
        // The environment is changed before any test opens a registry or a window, so that code
        // looking up the config or home folder by these variables lands in the sandbox and not in
        // the user's own files.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.path() + "/config"));
        qputenv("HOME", QFile::encodeName(sandbox.path()));
        // No session bus: no file manager answers.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(sandbox.path()) + "/no-bus");
    }

    void keysMoveBetweenGroupsAndCheck()
    {
        TGridWindow window(Folder("keys"), {2, 3, 2});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TResultsGrid* grid = window.grid;
        grid->setFocus();
        // Rows: 0 1 | 2 3 4 | 5 6
        const struct
        {
            int from;
            Qt::Key key;
            int to;
        } cases[] = {
            {0, Qt::Key_Left, 0}, {1, Qt::Key_B, 0}, {3, Qt::Key_Left, 0}, {5, Qt::Key_B, 2},
            {0, Qt::Key_Right, 2}, {3, Qt::Key_F, 5}, {5, Qt::Key_Right, 6}, {6, Qt::Key_F, 6},
        };
        // The back keys go to the first row of the previous group, not of the row's own group: 3
        // goes to 0, not 2, and 5 goes to 2. In the first group they stop at row 0. The forward
        // keys go to the first row of the next group, and in the last group to its last row, so 5
        // goes to 6 and 6 stays.
        for (const auto& c : cases) {
            grid->SelectOnly(c.from);
            QTest::keyClick(grid, c.key);
            QCOMPARE(CurrentRow(*grid), c.to);
            // The move replaces the selection; the row it came from must not stay selected.
            QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
        }

        QSignalSpy checked(&window.model, &TResultsModel::UserCheckChanged);
        grid->SelectOnly(3);
        QTest::keyClick(grid, Qt::Key_Space);
        // The image stores 2 for checked and 0 for unchecked, the same numbers as Qt::Checked and
        // Qt::Unchecked, and the model must report the same state to the view.
        QCOMPARE(window.model.ImageAt(3)->CheckState, 2);
        QCOMPARE(window.model.index(3, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(window.model.ImageAt(3)->CheckState, 0);
        // One signal for each of the two key presses, for checking as well as for unchecking.
        QCOMPARE(checked.count(), 2);

        QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
        // All rows of the three groups: 2 + 3 + 2.
        QCOMPARE(grid->selectionModel()->selectedRows().size(), 7);
    }

    void checkBoxClickIsAUserCheck()
    {
        TGridWindow window(Folder("click"), {2});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The rectangle is in viewport coordinates and needs a laid-out view, which is why the
        // window is shown first and the click goes to the viewport, not to the grid itself.
        const QRect cell = window.grid->visualRect(window.model.index(1, 0));
        QTest::mouseClick(window.grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(window.model.ImageAt(1)->CheckState, 2);
        // Accessibility tools read the rows, the cells and the check state.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.grid);
        QVERIFY(table != nullptr && table->tableInterface() != nullptr);
        QCOMPARE(table->tableInterface()->rowCount(), 2);
        // Row 1, column 0 is the cell clicked above, so the checked state expected below comes
        // from that click.
        QAccessibleInterface* box = table->tableInterface()->cellAt(1, 0);
        QVERIFY(box->state().checkable);
        QVERIFY(box->state().checked);
        QCOMPARE(table->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("g0_0.png"));
    }

    void headerClicksSortButNotTheCheckColumn()
    {
        TGridWindow window(Folder("header"), {2});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy sorts(window.grid, &TResultsGrid::SortRequested);
        QHeaderView* header = window.grid->horizontalHeader();
        ClickHeader(header, TResultRows::colFileSize);
        ClickHeader(header, TResultRows::colFileSize);
        ClickHeader(header, TResultRows::colCheck);
        ClickHeader(header, TResultRows::colFolder);
        // Four clicks, three signals: the one on the check column asks for no sort. The second
        // value is the descending flag, so a repeated click on the size column turns false into
        // true, while a newly clicked column starts at false.
        QCOMPARE(sorts.count(), 3);
        QCOMPARE(sorts[0], QVariantList({int(TResultRows::colFileSize), false}));
        QCOMPARE(sorts[1], QVariantList({int(TResultRows::colFileSize), true}));
        QCOMPARE(sorts[2], QVariantList({int(TResultRows::colFolder), false}));
        QCOMPARE(header->sortIndicatorSection(), int(TResultRows::colFolder));
    }

    void columnsFollowTheSettingsAndKeepTheirLayout()
    {
        {
            TRegistry registry;
            // One bit per column, counted from 0: 0xFF without bit 3 is 0xF7, which hides column 3
            // and leaves column 4 visible. Saved before the window exists, so that its settings
            // find the value.
            registry.WriteInteger(TSettings::SettingsKey(), QStringLiteral("Columns"), 0xFF & ~(1 << 3));
            // Bits 2 and 7 give 0x84: those two columns fit their contents, while column 1 stays
            // adjustable by hand.
            registry.WriteInteger(TSettings::SettingsKey(), QStringLiteral("ColumnsAutoSize"), (1 << 2) | (1 << 7));
            QVERIFY(registry.Save());
        }
        {
            TGridWindow window(Folder("layout"), {2});
            window.grid->ApplyColumnSettings();
            QHeaderView* header = window.grid->horizontalHeader();
            QVERIFY(window.grid->isColumnHidden(3));
            QVERIFY(!window.grid->isColumnHidden(4));
            QCOMPARE(header->sectionResizeMode(1), QHeaderView::Interactive);
            QCOMPARE(header->sectionResizeMode(2), QHeaderView::ResizeToContents);
            QCOMPARE(header->sectionResizeMode(7), QHeaderView::ResizeToContents);
            // Switching auto-size off must release the columns set to fit their contents;
            // switching it on again restores them before the layout is saved.
            window.grid->SetColumnAutoSize(false);
            QCOMPARE(header->sectionResizeMode(2), QHeaderView::Interactive);
            window.grid->SetColumnAutoSize(true);

            // moveSection counts in visual positions, so logical column 5 is first looked up and
            // then moved to place 1.
            header->moveSection(header->visualIndex(5), 1);
            header->resizeSection(4, 133);
            header->resizeSection(6, 5); // below its smallest width
            window.grid->SetSort(TResultRows::colDateTime, true);
            window.grid->SaveLayout();
        }
        // A second window with its own grid: whatever it shows of the first one's layout can only
        // have come through the stored values.
        TGridWindow window(Folder("layout"), {2});
        window.grid->LoadLayout();
        // Applied after the layout is loaded, as column settings must not undo the moved section,
        // the width of 133 or the sort.
        window.grid->ApplyColumnSettings();
        QHeaderView* header = window.grid->horizontalHeader();
        QCOMPARE(header->visualIndex(5), 1);
        QCOMPARE(header->sectionSize(4), 133);
        // The 5 pixels asked for above come back as the smallest width, 30.
        QCOMPARE(header->sectionSize(6), 30);
        QCOMPARE(window.grid->SortColumn(), int(TResultRows::colDateTime));
        QVERIFY(window.grid->SortDescending());
        QVERIFY(window.grid->isColumnHidden(3));

        // Stored columns and layout would otherwise reach the windows of later tests, where a
        // hidden or moved column changes what they measure.
        TRegistry registry;
        registry.DeleteAllValues(TSettings::SettingsKey());
        registry.DeleteAllValues(QStringLiteral("/Software/Quarnel/Pelorix/Grid"));
        QVERIFY(registry.Save());
    }

    void folderColumnTakesTheFreeWidth()
    {
        TGridWindow window(Folder("free width"), {2});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QHeaderView* header = window.grid->horizontalHeader();
        // Measured anew at each call. With a viewport of 880 and the other visible columns adding
        // up to 500, the folder column should be 380 wide.
        const auto freeWidth = [&]() {
            int others = 0;
            for (int column = 0; column < TResultRows::ColumnCount; ++column) {
                if (column != TResultRows::colFolder && !header->isSectionHidden(column))
                    others += header->sectionSize(column);
            }
            return window.grid->viewport()->width() - others;
        };
        // The macro repeats both sides while events are processed, because the new width is set
        // only once the resize has been delivered.
        QTRY_COMPARE(header->sectionSize(TResultRows::colFolder), freeWidth());
        window.resize(1200, 400);
        QTRY_COMPARE(header->sectionSize(TResultRows::colFolder), freeWidth());
        // A rebuild switches auto-size off and on, after which the header resizes sections of its own accord
        // (as here): such a width, unlike one the user drags, is not kept.
        window.grid->SetColumnAutoSize(false);
        window.grid->SetColumnAutoSize(true);
        header->resizeSection(TResultRows::colFolder, 700);
        // Narrowing the window forces a new share-out. Had the 700 been taken for a user's choice,
        // the folder column would keep it and miss the free width.
        window.resize(900, 400);
        QTRY_COMPARE(header->sectionSize(TResultRows::colFolder), freeWidth());
    }

    // A dark palette gives dark rows with light text.
    void darkPaletteGivesDarkRows()
    {
        TGridWindow window(Folder("dark"), {2, 2});
        QPalette dark = window.palette();
        // Set for active and inactive windows alike, since the test window may not get the focus
        // and would then be painted in the inactive colours.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            dark.setColor(group, QPalette::Base, QColor(35, 35, 35));
            dark.setColor(group, QPalette::Text, QColor(235, 235, 235));
        }
        window.grid->setPalette(dark);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A selected row may be painted in the highlight colours, which would hide the row colours
        // being tested.
        window.grid->clearSelection();
        // Rows 0 and 2 are the first rows of the two groups, so both groups' backgrounds are
        // tested.
        for (int row : {0, 2}) {
            const QModelIndex cell = window.model.index(row, TResultRows::colFileSize);
            // The base colour has a lightness of 35; the limit of 100 leaves room for a group's
            // tint but fails on a light row.
            QVERIFY(cell.data(Qt::BackgroundRole).value<QColor>().lightness() < 100);
            QCOMPARE(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(235, 235, 235));
            const QImage picture = window.grid->viewport()->grab().toImage();
            const QRect area = window.grid->visualRect(cell);
            // The model's colour alone proves nothing about painting, so a pixel just inside the
            // cell's corner, clear of the text, is read from the screen picture.
            QVERIFY(qGray(picture.pixel(area.left() + 1, area.top() + 1)) < 100);
        }
    }

    void rowNumbersAreRightAlignedInTheWidthOfTheImageCount()
    {
        // 1000 images held: four digits, though only two rows are shown.
        TGridWindow window(Folder("numbers"), {2}, 998);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grid->clearSelection();
        const QRect cell = window.grid->visualRect(window.model.index(0, TResultRows::colFileName));
        const int width = TResultsDelegate::RowNumberWidth(window.grid->fontMetrics(), 1000);
        // Room for as many zeros as the count has digits, plus 2 pixels: 1000 images need four
        // digits, even for row number 1.
        QCOMPARE(width, window.grid->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 2);
        const QImage picture = window.grid->viewport()->grab().toImage();
        const QRgb background = picture.pixel(cell.left() + 1, cell.top() + 1);
        // Both edges start at the wrong end of the cell. If no dark pixel is found, rightmost
        // stays at the left edge and the check below fails.
        int leftmost = cell.right();
        int rightmost = cell.left();
        // The scan stops at the end of the number's room, so the file name that follows is not
        // taken for part of the number.
        for (int x = cell.left(); x < cell.left() + width; ++x) {
            for (int y = cell.top() + 1; y < cell.bottom(); ++y) {
                // A pixel counts as ink when it is more than 60 grey levels darker than the
                // background: on 255 that means below 195, which leaves out faint smoothed edges.
                if (qGray(picture.pixel(x, y)) < qGray(background) - 60) {
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x);
                }
            }
        }
        // "1" ends at the right of the number's room and starts well inside it.
        QVERIFY2(rightmost >= cell.left() + width - 4 && rightmost <= cell.left() + width - 1,
                 qPrintable(QStringLiteral("right edge %1 of %2").arg(rightmost - cell.left()).arg(width)));
        // One digit fills about a quarter of the four-digit room, so right-aligned it starts
        // beyond the middle; centred or left-aligned it would start before it.
        QVERIFY(leftmost > cell.left() + width / 2);
    }

    void iconsAreAskedForOncePerExtension()
    {
        QStringList asked;
        // The lookup writes to asked by reference, so the list is declared before the cache and
        // outlives it.
        TIconCache cache([&asked](const QString& ext) {
            asked << ext;
            if (ext == ".png")
                return QPixmap(16, 16);
            if (ext == ".big")
                return QPixmap(32, 32);
            return QPixmap();
        });
        QVERIFY(!cache.Icon(".png").isNull());
        QVERIFY(!cache.Icon(".png").isNull());
        QVERIFY(cache.Icon(".xyz").isNull());
        QVERIFY(cache.Icon(".xyz").isNull());
        QVERIFY(cache.Icon(".big").isNull());
        // The 16 by 16 picture is kept, so .png is asked for once in two calls. An empty answer is
        // not kept, so .xyz is asked for twice. The 32 by 32 picture for .big is turned down and
        // gives a null icon.
        QCOMPARE(asked, QStringList({".png", ".xyz", ".xyz", ".big"}));
    }

    void renameTakesANewExtension()
    {
        const QString folder = Folder("rename");
        TGridWindow window(folder, {2});
        // The rename works on the disk, so this test needs the files that the window only names.
        for (int member = 0; member < 2; ++member) {
            QFile file(folder + QStringLiteral("/g0_%1.png").arg(member));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy changed(window.popup, &TResultsPopup::ResultsChanged);
        window.grid->SelectOnly(1);
        // The fields and the button are found by object name, so renaming them in the dialog
        // breaks this answer. The click on OK closes the dialog and lets trigger below return.
        AnswerNextDialog<QDialog>([](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("NewFileName"))->setText(QStringLiteral("renamed"));
            dialog->findChild<QLineEdit*>(QStringLiteral("NewExt"))->setText(QStringLiteral(".PNG"));
            dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        });
        window.popup->RenameAction()->trigger();

        QVERIFY(QFile::exists(folder + "/renamed.PNG"));
        QVERIFY(!QFile::exists(folder + "/g0_1.png"));
        const TDImage* image = window.model.ImageAt(1);
        QCOMPARE(image->FullName(), folder + "/renamed.PNG");
        // The file keeps the extension as typed, .PNG, while Ext holds it in lower case.
        QCOMPARE(image->Ext, QStringLiteral(".png"));
        QCOMPARE(window.model.index(1, TResultRows::colFileName).data().toString(), QStringLiteral("renamed.PNG"));
        QCOMPARE(changed.count(), 1);
    }

    // A file in a protected folder keeps its name: the error says why and no rename dialog opens.
    void renameRefusesAProtectedFile()
    {
        const QString folder = Folder("protected");
        TGridWindow window(folder, {2});
        // Set after the window is built, so the action has to look at the list when it is
        // triggered. The entry ends in a slash, as a folder path.
        window.finder.ProtectedFolders = {folder + QLatin1Char('/')};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grid->SelectOnly(1);
        TSeenBox seen;
        AnswerNextBox(QMessageBox::Ok, seen);
        window.popup->RenameAction()->trigger();
        // Waits with the event loop running, so that a box opening only after trigger has returned
        // is seen too.
        QTRY_COMPARE(seen.caption, QStringLiteral("Error"));
        QCOMPARE(seen.text, folder + QStringLiteral("/g0_1.png is in a protected folder and cannot be renamed."));
        QCOMPARE(window.model.ImageAt(1)->FullName(), folder + QStringLiteral("/g0_1.png"));
    }

    void removeGroupFreesItsImagesAndGroup()
    {
        TGridWindow window(Folder("remove"), {2, 3, 2});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Weak pointers watch the three images of the middle group without keeping them alive;
        // once expired, they show that no owner is left, in the finder or elsewhere.
        std::vector<std::weak_ptr<TDImage>> middle;
        for (int row = 2; row < 5; ++row)
            middle.push_back(window.finder.Images[size_t(row)]);
        QSignalSpy changed(window.popup, &TResultsPopup::ResultsChanged);
        window.grid->SelectOnly(3);

        TSeenBox seen;
        AnswerNextBox(QMessageBox::Yes, seen);
        window.popup->RemoveGroupAction()->trigger();

        QCOMPARE(seen.caption, QStringLiteral("Confirm"));
        QCOMPARE(seen.text, QStringLiteral("Do you want to remove the selected item's group from the list (no files "
                                           "will be deleted)?"));
        // Seven rows less the three of the group, although only row 3 was selected.
        QCOMPARE(window.model.rowCount(), 4);
        QCOMPARE(window.finder.Groups.size(), size_t(2));
        QCOMPARE(window.finder.Images.size(), size_t(4));
        for (const auto& image : middle)
            QVERIFY(image.expired());
        QCOMPARE(changed.count(), 1);
        // The row at the remembered place is selected again.
        QCOMPARE(CurrentRow(*window.grid), 3);
        // The window must accept input again once the action is over.
        QVERIFY(window.isEnabled());

        // Remove from List: the one row goes, its group stays with the others.
        window.grid->SelectOnly(0);
        AnswerNextBox(QMessageBox::Yes, seen);
        window.popup->RemoveAction()->trigger();
        QCOMPARE(seen.text,
                 QStringLiteral("Do you want to remove the selected items from the list (no files will be deleted)?"));
        QCOMPARE(window.model.rowCount(), 3);
        // Removing one of two images leaves a group of one; the group is not dissolved, and its
        // remaining row makes up the three together with the last group.
        QCOMPARE(window.finder.Groups[0]->Count(), 1);
    }

    void propertiesWithoutAFileManagerSaySo()
    {
        TGridWindow window(Folder("properties"), {2});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grid->SelectOnly(1);
        TSeenBox seen;
        AnswerNextBox(QMessageBox::Ok, seen);
        window.popup->PropertiesAction()->trigger();
        QTRY_COMPARE(seen.caption, QStringLiteral("Error"));
        QCOMPARE(seen.text, QStringLiteral("No file manager answered to show the properties of ") +
                                window.model.ImageAt(1)->FullName());
    }

    void preservedOrderSortTellsOnce()
    {
        const QString folder = Folder("sorted");
        TDFinder finder;
        // Names fall while sizes rise: d.png has 100, c.png 200, b.png 300 and a.png 400. The
        // groups are d with c and b with a, so sorting by name has to turn round both the groups
        // and their members.
        for (int i = 0; i < 4; ++i)
            finder.Images.push_back(
                std::make_shared<TDImage>(folder + QStringLiteral("/%1.png").arg(QChar('d' - i)), 64, 100 * (i + 1), 1));
        for (int g = 0; g < 2; ++g) {
            TDGroup* group = finder.NewGroup();
            group->Append(finder.Images[size_t(2 * g)].get());
            group->Append(finder.Images[size_t(2 * g + 1)].get());
        }
        finder.Folders.push_back({folder + "/", 0});
        const QString fileName = folder + "/two.pelrx";
        TProject project;
        QString error;
        QVERIFY2(project.SaveAs(fileName, finder, error), qPrintable(error));

        TMainForm form;
        form.SetStartProject(fileName);
        form.show();
        auto* grid = form.findChild<TResultsGrid*>(QStringLiteral("DupGrid"));
        // The project's rows arrive while the event loop runs, so the count is polled before
        // anything is read from the grid.
        QTRY_COMPARE(grid->model()->rowCount(), 4);
        // Opening sorted by file name, groups kept together.
        const auto names = [grid]() {
            QStringList result;
            for (int row = 0; row < grid->model()->rowCount(); ++row)
                result << grid->model()->index(row, 1).data().toString();
            return result;
        };
        QCOMPARE(names(), QStringList({"a.png", "b.png", "c.png", "d.png"}));
        grid->SelectOnly(1);

        TSeenBox seen;
        // Ticks the box's own check box, which the last part of the test relies on: the later
        // sorts must bring no message.
        AnswerNextBox(QMessageBox::Ok, seen, [](QMessageBox* box) { box->checkBox()->setChecked(true); });
        ClickHeader(grid->horizontalHeader(), TResultRows::colFileName);
        QTRY_COMPARE(seen.caption, QStringLiteral("Information"));
        QCOMPARE(seen.text, QStringLiteral("Items are sorted without breaking the groups.\r\nIf you want to sort "
                                           "regardless of the groups, go to File->Options->Columns and un-tick "
                                           "\"Preserve group integrity on sort\"."));
        // The grid is already sorted by name, so one click turns the order round. The image b.png
        // moves from row 1 to row 2, and the selection has to follow it.
        QCOMPARE(names(), QStringList({"d.png", "c.png", "b.png", "a.png"}));
        // The image selected before the sort is selected again.
        QCOMPARE(grid->model()->index(grid->SelectedRow(), 1).data().toString(), QStringLiteral("b.png"));

        // Ticked: no message for the rest of the run.
        ClickHeader(grid->horizontalHeader(), TResultRows::colFileSize);
        // Ascending by size gives d, c, b, a, the order already shown; only the second click,
        // descending, makes a visible change.
        ClickHeader(grid->horizontalHeader(), TResultRows::colFileSize);
        QCOMPARE(names(), QStringList({"a.png", "b.png", "c.png", "d.png"}));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(CloseDiscarding(form));
    }
};

// Widgets need the QApplication that this macro creates. The moc file is included because the
// class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(ResultsGridTest)
#include "resultsgrid_test.moc"
