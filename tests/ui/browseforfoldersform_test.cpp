/*
 * Tests the folder picker from its parts upwards: the check rules over a listing held in memory,
 * the tree model over real folders, then the whole dialog through child widgets found by name.
 * initTestCase lays out one sandbox that all tests share, so a folder that a test adds is there
 * for those after it. Where a message box is expected, AnswerNextBox is armed before the action,
 * because the box holds up the call that opens it. The placement tests close one dialog and look
 * at what the next one takes over.
 */
#include "ui/dialogs/browseforfoldersform.h"
#include "ui/dialogs/folderchecks.h"
#include "ui/dialogs/foldertreemodel.h"

#include "answerbox.h"
#include "store/windowplacement.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace Qt::StringLiterals;

class BrowseForFoldersFormTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(config.isValid() && sandbox.isValid());
        // Comes before any dialog is built, so that placements are kept in the temporary folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        root = sandbox.path();
        for (const QString& folder : {u"A"_s, u"B"_s, u"A/inner"_s, u".hidden"_s, u"photos.zip"_s})
            QVERIFY(QDir(root).mkpath(folder));
        // These files lie beside the folders and must not turn up in the tree, whereas photos.zip
        // above is a folder in spite of its name and must.
        for (const QString& file : {u"archive.zip"_s, u"setup.cab"_s, u"image.jpg"_s}) {
            QFile f(root + u'/' + file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("PK\x03\x04");
        }
    }

    // Checking unchecks and partial states, with a fixed folder layout instead of the disk.
    void checksKeepTopMostFoldersAndSiblings()
    {
        // Gives the direct subfolders of a folder: /r holds A, B and C, A holds x and y, and all
        // others are empty.
        const auto lister = [](const QString& folder) -> QStringList {
            if (folder == "/r"_L1)
                return {u"/r/A"_s, u"/r/B"_s, u"/r/C"_s};
            if (folder == "/r/A"_L1)
                return {u"/r/A/x"_s, u"/r/A/y"_s};
            return {};
        };
        TFolderChecks checks(lister);
        checks.SetChecked(u"/r/A/x"_s, true);
        // Checking /r takes in the check on /r/A/x, so only the topmost folder is returned. x
        // still counts as checked through /r, and "/" is partial because something below it is
        // checked.
        checks.SetChecked(u"/r"_s, true);
        QCOMPARE(checks.Folders(), QStringList{u"/r"_s});
        QCOMPARE(checks.State(u"/r/A/x"_s), Qt::Checked);
        QCOMPARE(checks.State(u"/"_s), Qt::PartiallyChecked);
        QCOMPARE(checks.State(u"/other"_s), Qt::Unchecked);

        // Taking x out of the checked /r breaks that check up: on each level down to x the
        // siblings take it over, y inside A, and B and C inside /r. They come from the lister.
        checks.SetChecked(u"/r/A/x"_s, false);
        QCOMPARE(checks.Folders(), (QStringList{u"/r/A/y"_s, u"/r/B"_s, u"/r/C"_s}));
        QCOMPARE(checks.State(u"/r"_s), Qt::PartiallyChecked);
        QCOMPARE(checks.State(u"/r/A"_s), Qt::PartiallyChecked);
        QCOMPARE(checks.State(u"/r/A/x"_s), Qt::Unchecked);

        // The trailing slash must make no difference: this is the /r/A/y of the list above.
        checks.SetChecked(u"/r/A/y/"_s, false);
        checks.SetChecked(u"/r/C"_s, false);
        QCOMPARE(checks.Folders(), QStringList{u"/r/B"_s});
    }

    void foldersAreSortedAlphabetically()
    {
        TFolderChecks checks([](const QString&) { return QStringList(); });
        for (const QString& folder : {u"/p/b"_s, u"/p/B"_s, u"/p/a"_s, u"/p/C"_s})
            checks.SetChecked(folder, true);
        // Case is ignored first, so a comes before B. Names that differ only in case put the
        // capital first, although /p/b was checked before /p/B.
        QCOMPARE(checks.Folders(), (QStringList{u"/p/a"_s, u"/p/B"_s, u"/p/b"_s, u"/p/C"_s}));
    }

    void treeOffersFoldersOnlyHiddenIncluded()
    {
        TFolderTreeModel model;
        const QModelIndex parent = model.index(root);
        model.fetchMore(parent);
        // The exact content of the sandbox's top level, so this test has to run before
        // goToKeepsTheFolderInView adds a folder there. A/inner lies deeper and doesn't count.
        const QStringList expected{u".hidden"_s, u"A"_s, u"B"_s, u"photos.zip"_s};
        // Rows may arrive after fetchMore has returned, hence the polling.
        QTRY_COMPARE(model.rowCount(parent), int(expected.size()));
        QStringList names;
        for (int row = 0; row < model.rowCount(parent); ++row)
            names << model.fileName(model.index(row, 0, parent));
        // Only the set of names matters here, not the order in which the model has its rows.
        names.sort();
        QCOMPARE(names, expected);
        QCOMPARE(TFolderTreeModel::Subfolders(root).size(), expected.size());
    }

    void checkedFoldersComeBackSorted()
    {
        TBrowseForFoldersForm form;
        form.SetStartFolder(root);
        auto* model = qobject_cast<TFolderTreeModel*>(form.findChild<QTreeView*>(u"VET"_s)->model());
        // B is checked before A, so the sorted result can't come from the order of checking. The
        // start folder is not in the result either: checks take precedence over the selected
        // folder.
        for (const QString& name : {u"B"_s, u"A"_s})
            QVERIFY(model->setData(model->index(root + u'/' + name), Qt::Checked, Qt::CheckStateRole));
        form.findChild<QPushButton*>(u"OKButton"_s)->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.Folders(), (QStringList{root + u"/A"_s, root + u"/B"_s}));
    }

    // Nothing is checked here, so the folder gone to is the whole result.
    void selectedFolderComesBackAlone()
    {
        TBrowseForFoldersForm form;
        form.SetStartFolder(root + u"/A"_s);
        QCOMPARE(form.findChild<QLineEdit*>(u"FolderEdit"_s)->text(), root + u"/A"_s);
        QVERIFY(form.findChild<QPushButton*>(u"OKButton"_s)->isEnabled());
        form.accept();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.Folders(), QStringList{root + u"/A"_s});
    }

    void goToMovesToTypedFolderOrSaysItIsMissing()
    {
        TBrowseForFoldersForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* edit = form.findChild<QLineEdit*>(u"FolderEdit"_s);
        auto* tree = form.findChild<QTreeView*>(u"VET"_s);
        auto* model = qobject_cast<TFolderTreeModel*>(tree->model());

        edit->setText(root + u"/B"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(model->filePath(tree->currentIndex()), root + u"/B"_s);

        TSeenBox seen;
        // seen is filled through a reference while the key press below is still being handled, so
        // it must outlive the box and can be read straight afterwards.
        AnswerNextBox(QMessageBox::Ok, seen);
        edit->setText(root + u"/missing"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(seen.caption, u"Error"_s);
        QCOMPARE(seen.text, u"Folder doesn't exist!"_s);
        QVERIFY(form.isVisible());
    }

    void firstUseOpensAtHome()
    {
        // HOME is changed only while the dialog looks up its start folder, and put back before the
        // first check, since a failing check leaves the test at once.
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(root + u"/B"_s));
        TBrowseForFoldersForm form;
        form.SetStartFolder(QString());
        qputenv("HOME", home);
        auto* tree = form.findChild<QTreeView*>(u"VET"_s);
        QCOMPARE(qobject_cast<TFolderTreeModel*>(tree->model())->filePath(tree->currentIndex()), root + u"/B"_s);
        QCOMPARE(form.findChild<QLineEdit*>(u"FolderEdit"_s)->text(), root + u"/B"_s);
    }

    void okTakesTheTypedFolder()
    {
        TBrowseForFoldersForm form;
        form.SetStartFolder(root + u"/A"_s);
        form.show();
        auto* edit = form.findChild<QLineEdit*>(u"FolderEdit"_s);
        // Folder A is still the start folder, but the typed text decides: a missing folder is
        // refused with a message instead of A being taken.
        edit->setText(root + u"/missing"_s);
        TSeenBox seen;
        AnswerNextBox(QMessageBox::Ok, seen);
        form.findChild<QPushButton*>(u"OKButton"_s)->click();
        QCOMPARE(seen.text, u"Folder doesn't exist!"_s);
        QVERIFY(form.isVisible());

        // The folder comes back without the slash typed at its end.
        edit->setText(root + u"/B/"_s);
        form.findChild<QPushButton*>(u"OKButton"_s)->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.Folders(), QStringList{root + u"/B"_s});
    }

    // Many siblings load and sort around the folder gone to after the jump.
    void goToKeepsTheFolderInView()
    {
        // Makes d000 to d149, far more than the small window can show, with the target d140 near
        // the end.
        for (int i = 0; i < 150; ++i)
            QVERIFY(QDir(root).mkpath(u"many/d%1"_s.arg(i, 3, 10, QLatin1Char('0'))));
        TBrowseForFoldersForm form;
        form.resize(420, 480);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* edit = form.findChild<QLineEdit*>(u"FolderEdit"_s);
        auto* tree = form.findChild<QTreeView*>(u"VET"_s);
        auto* model = qobject_cast<TFolderTreeModel*>(tree->model());
        const QString target = root + u"/many/d140"_s;
        edit->setText(target);
        form.findChild<QPushButton*>(u"GotoButton"_s)->click();
        QTRY_COMPARE(model->rowCount(model->index(root + u"/many"_s)), 150);
        // Leaves time for sorting and scrolling that follow the loading; the target must still be
        // current and wholly visible after that.
        QTest::qWait(300);
        QCOMPARE(model->filePath(tree->currentIndex()), target);
        QVERIFY(tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex())));
    }

    void okWithoutAnyFolderSaysSoAndStaysOpen()
    {
        TBrowseForFoldersForm form;
        form.show();
        form.findChild<QTreeView*>(u"VET"_s)->selectionModel()->clear();
        form.findChild<QLineEdit*>(u"FolderEdit"_s)->clear();
        QVERIFY(!form.findChild<QPushButton*>(u"OKButton"_s)->isEnabled());
        TSeenBox seen;
        AnswerNextBox(QMessageBox::Ok, seen);
        // Called directly because the disabled button would not pass on a click; accept has to
        // refuse by itself too.
        form.accept();
        QCOMPARE(seen.text, u"Please check or select at least one folder that you want to add."_s);
        QVERIFY(form.isVisible());
        QVERIFY(form.Folders().isEmpty());
    }

    void placementIsKeptBetweenRuns()
    {
        // Kept outside the block, as the first dialog must be gone before its placement is read
        // and a second one is built.
        QRect closedAt;
        {
            TBrowseForFoldersForm form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.setGeometry(40, 50, 500, 400);
            closedAt = form.geometry();
            form.reject();
        }
        const auto stored = TWindowPlacement::Load(u"BrowseForm"_s, u"BrowseForFoldersForm"_s);
        QVERIFY(stored.has_value());
        // Right and Bottom lie one past the last pixel: with left 40 and width 500, Right is 540,
        // while QRect::right() would give 539.
        QCOMPARE(stored->Right - stored->Left, closedAt.width());
        QCOMPARE(stored->Bottom - stored->Top, closedAt.height());

        TBrowseForFoldersForm reopened;
        // Compared without show, so the constructor must already have applied the placement.
        QCOMPARE(reopened.geometry(), closedAt);
    }

    void maximizedPlacementReopensMaximized()
    {
        {
            TBrowseForFoldersForm form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.showMaximized();
            // The window system may maximize with a delay, and closing earlier would store the
            // normal state.
            QTRY_VERIFY(form.isMaximized());
            form.reject();
        }
        const auto stored = TWindowPlacement::Load(u"BrowseForm"_s, u"BrowseForFoldersForm"_s);
        QVERIFY(stored.has_value());
        QVERIFY(stored->Maximized);

        // Opened with a plain show, so the maximized state can only come from the stored
        // placement.
        TBrowseForFoldersForm reopened;
        reopened.show();
        QTRY_VERIFY(reopened.isMaximized());
    }

private:
    // Both folders are removed from disk when the test object ends.
    QTemporaryDir config;
    QTemporaryDir sandbox;
    QString root;
};

// Test slots run in the order of their declaration, which the shared sandbox relies on.
QTEST_MAIN(BrowseForFoldersFormTest)
#include "browseforfoldersform_test.moc"
