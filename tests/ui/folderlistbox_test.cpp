/*
 * Tests the folder list with its add and remove buttons. Two rules, merging new folders and
 * choosing the row after a removal, are checked first as plain static functions and then at work
 * in the widget. The box is built on a string for the last folder that belongs to the caller and
 * is updated when the picker is accepted. PickFolders plays the user in that picker and must be
 * called before the press that opens it.
 */
#include "ui/dialogs/browseforfoldersform.h"
#include "ui/dialogs/foldertreemodel.h"
#include "ui/dialogs/folderlistbox.h"

#include "modalscript.h"

#include <QDir>
#include <QHelpEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace Qt::StringLiterals;

class FolderListBoxTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir config;
    QTemporaryDir sandbox;
    QString root;

    static QListWidget* List(TFolderListBox& box) { return box.findChild<QListWidget*>(u"FoldersListBox"_s); }

    static QList<int> SelectedRows(TFolderListBox& box)
    {
        QList<int> rows;
        for (const QModelIndex& index : List(box)->selectionModel()->selectedIndexes())
            rows << index.row();
        // selectedIndexes gives the rows in no promised order, so they are sorted for the
        // comparison.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // Checks the given folders in the picker that opens next and accepts it.
    static void PickFolders(const QStringList& folders)
    {
        // The list is captured by value, because the step runs after this function has returned.
        WhenModal(u"BrowseForFoldersForm"_s, [folders](QDialog* dialog) {
            auto* model = qobject_cast<TFolderTreeModel*>(dialog->findChild<QTreeView*>(u"VET"_s)->model());
            for (const QString& folder : folders)
                model->setData(model->index(folder), Qt::Checked, Qt::CheckStateRole);
            dialog->accept();
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(config.isValid() && sandbox.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        root = sandbox.path();
        for (const QString& folder : {u"A"_s, u"B"_s, u"C"_s})
            QVERIFY(QDir(root).mkpath(folder));
    }

    void newFoldersGetTheirDelimiterAndComeOnce()
    {
        // /b becomes /b/ and is new, /a becomes /a/ and is already listed, /c/ is new, and the
        // second /b repeats the first. New folders follow the old ones in the order given.
        QCOMPARE(TFolderListBox::WithNewFolders({u"/a/"_s}, {u"/b"_s, u"/a"_s, u"/c/"_s, u"/b"_s}),
                 QStringList({u"/a/"_s, u"/b/"_s, u"/c/"_s}));
        // Letter case counts in paths here, as it does on the file system.
        QCOMPARE(TFolderListBox::WithNewFolders({u"/a/"_s}, {u"/A"_s}), QStringList({u"/a/"_s, u"/A/"_s}));
    }

    void selectionAfterRemoval()
    {
        const struct
        {
            // The expected row is the smaller of LowestRemoved and CountLeft - 1: removing from
            // row 2 with two left gives row 1, and an empty list gives -1.
            int LowestRemoved, CountLeft, Expected;
        } cases[] = {{1, 3, 1}, {2, 2, 1}, {0, 0, -1}, {0, 1, 0}};
        for (const auto& c : cases)
            QCOMPARE(TFolderListBox::RowAfterRemoval(c.LowestRemoved, c.CountLeft), c.Expected);
    }

    void pickerAddsFoldersAndRemembersTheLast()
    {
        // A folder that was never made, so the picker has to open although the remembered one does
        // not exist.
        QString lastFolder = root + u"/gone/"_s;
        TFolderListBox box(lastFolder);
        box.SetFolders({root + u"/B/"_s});
        box.show();
        // B is already listed and keeps its place, so the result is B, A, C, and C is remembered
        // as the last one added.
        PickFolders({root + u"/A"_s, root + u"/B"_s, root + u"/C"_s});
        box.findChild<QPushButton*>(u"AddFolderButton"_s)->click();
        QCOMPARE(box.Folders(), QStringList({root + u"/B/"_s, root + u"/A/"_s, root + u"/C/"_s}));
        QCOMPARE(lastFolder, root + u"/C/"_s);

        // Cancelled: nothing changes.
        WhenModal(u"BrowseForFoldersForm"_s, [](QDialog* dialog) { dialog->reject(); });
        box.findChild<QPushButton*>(u"AddFolderButton"_s)->click();
        QCOMPARE(box.Folders().size(), 3);
        QCOMPARE(lastFolder, root + u"/C/"_s);
    }

    void removingSelectsTheNextEntry()
    {
        QString lastFolder;
        TFolderListBox box(lastFolder);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const auto select = [&box](std::initializer_list<int> rows) {
            List(box)->clearSelection();
            for (int row : rows)
                List(box)->item(row)->setSelected(true);
            // NoUpdate moves the current row without touching the selection; a plain
            // setCurrentItem could replace the rows just selected.
            List(box)->setCurrentItem(List(box)->item(*rows.begin()), QItemSelectionModel::NoUpdate);
        };
        box.SetFolders({u"/p/"_s, u"/q/"_s, u"/r/"_s, u"/s/"_s});
        // Rows 1 and 2 go, two entries are left, and row 1, now /s/, is selected.
        select({1, 2});
        box.findChild<QPushButton*>(u"RemoveFolderButton"_s)->click();
        QCOMPARE(box.Folders(), QStringList({u"/p/"_s, u"/s/"_s}));
        QCOMPARE(SelectedRows(box), QList<int>({1}));

        // The Delete key does the same; past the end the entry before is selected.
        select({1});
        QTest::keyClick(List(box), Qt::Key_Delete);
        QCOMPARE(box.Folders(), QStringList({u"/p/"_s}));
        QCOMPARE(SelectedRows(box), QList<int>({0}));
        QTest::keyClick(List(box), Qt::Key_Delete);
        QVERIFY(box.Folders().isEmpty());
    }

    void wideEntriesShowWholeAsTheHint()
    {
        QString lastFolder;
        TFolderListBox box(lastFolder);
        box.resize(200, 200);
        // Six repeats make the entry far wider than the 200 pixels of the box.
        const QString wide = u"/"_s + QString(u"very long folder name/"_s).repeated(6);
        box.SetFolders({u"/p/"_s, wide});
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QWidget* viewport = List(box)->viewport();
        const auto hintAt = [&](int row) {
            const QPoint position = List(box)->visualItemRect(List(box)->item(row)).center();
            // The event a resting mouse would cause is sent by hand to the middle of the row, so
            // the test need not wait for the hover delay.
            QHelpEvent event(QEvent::ToolTip, position, viewport->mapToGlobal(position));
            QApplication::sendEvent(viewport, &event);
            return List(box)->toolTip();
        };
        // The wide row comes first, so that the narrow one after it also shows that the old hint
        // is cleared.
        QCOMPARE(hintAt(1), wide);
        QCOMPARE(hintAt(0), QString());
    }
};

QTEST_MAIN(FolderListBoxTest)
#include "folderlistbox_test.moc"
