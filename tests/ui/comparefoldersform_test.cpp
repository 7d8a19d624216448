/*
 * Drives the dialog that takes one source folder and a list of target folders and turns them into
 * the scan folder list handed to its constructor. A test types the source through SetSource, adds
 * targets with AddTargets, then presses buttons found by object name. The vector must keep its old
 * contents until OK accepts the entries, and Paths flattens it to text so that one comparison
 * covers order, path and flags. The checks that look at the disk use real folders below one shared
 * temporary directory.
 */
#include "answerbox.h"
#include "dialogtesting.h"
#include "engine/dfinder.h"
#include "modalscript.h"
#include "ui/dialogs/browseforfoldersform.h"
#include "ui/dialogs/comparefoldersform.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class CompareFoldersFormTest : public QObject
{
    Q_OBJECT
private:
    // Lives as long as the test object, so the tests share it and work in separate subfolders:
    // add, pick, ok and done.
    QTemporaryDir sandbox;

    // A folder of the sandbox, made, with its trailing "/".
    QString Folder(const QString& name) const
    {
        const QString path = sandbox.filePath(name);
        // mkpath also makes missing parents and succeeds for a folder that exists, so
        // add/photos/inner can follow add/photos. A failure ends the run, as QVERIFY cannot be
        // used in a function that returns a value.
        if (!QDir().mkpath(path))
            qFatal("cannot make %s", qPrintable(path));
        return path + u'/';
    }

    static void SetSource(QWidget& form, const QString& text)
    {
        Child<QLineEdit>(form, "SourceFolder")->setText(text);
    }

    // Presses a button and returns the text of the error box it opened.
    static QString ErrorOf(QWidget& form, const char* button)
    {
        TSeenBox seen;
        // The answer is arranged before the click, because a modal box keeps click() from
        // returning until someone closes it.
        AnswerNextBox(QMessageBox::Ok, seen);
        Child<QPushButton>(form, button)->click();
        // A wrong or absent box comes back as marked text, so the caller's comparison fails and
        // prints the caption that was seen.
        if (seen.caption != u"Error"_s)
            return u"no error box: "_s + seen.caption;
        return seen.text;
    }

    static QStringList Paths(const std::vector<TScanFolder>& folders)
    {
        QStringList paths;
        // An entry with path /p/src/ and flags 3 reads "/p/src/ 3".
        for (const TScanFolder& folder : folders)
            paths << folder.Path + u' ' + QString::number(folder.Flags);
        return paths;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(sandbox.isValid());
        // Set before any form is built, so that settings are looked up below the sandbox and not
        // in the user's own configuration.
        qputenv("XDG_CONFIG_HOME", sandbox.filePath(u"config"_s).toUtf8());
    }

    void comparisonListsTheSourceFirstAndEachTargetOnce()
    {
        // The source gets its "/" and the flags 3. /p/a/ and /p/a are the same folder once the "/"
        // is added, so the second is dropped; /p/src/ equals the source and is no target; /p/b
        // becomes /p/b/ with flags 0.
        const auto folders = TCompareFoldersForm::ComparisonFolders(
            u"/p/src"_s, {u"/p/a/"_s, u"/p/b"_s, u"/p/a"_s, u"/p/src/"_s});
        QCOMPARE(Paths(folders), QStringList({u"/p/src/ 3"_s, u"/p/a/ 0"_s, u"/p/b/ 0"_s}));
    }

    void addingLeavesOutTheSourceWhatIsInsideItAndWhatIsListed()
    {
        std::vector<TScanFolder> folders;
        TCompareFoldersForm form(folders);
        const QString source = Folder(u"add/photos"_s);
        // Typed without the trailing "/", while the same folder is offered below with it, so the
        // two spellings must be matched.
        SetSource(form, source.chopped(1));
        const QString sibling = Folder(u"add/photos2"_s);
        const QString parent = sandbox.filePath(u"add/"_s);
        // Of the five, the source and its inner folder are left out, and photos2 comes in both
        // spellings but is listed once.
        form.AddTargets({source, Folder(u"add/photos/inner"_s), sibling.chopped(1), sibling, parent});
        // The neighbour whose name merely begins like the source's is a target; the parent is taken here
        // and refused only by OK.
        QCOMPARE(form.Targets(), QStringList({sibling, parent}));
    }

    void addNeedsAnExistingSourceFirst()
    {
        std::vector<TScanFolder> folders;
        TCompareFoldersForm form(folders);
        form.show();
        for (const QString& source : {QString(), u"   "_s, sandbox.filePath(u"missing"_s)}) {
            SetSource(form, source);
            QCOMPARE(ErrorOf(form, "BrowseTarget"), u"Select valid source folder first."_s);
        }
        // With a source the folder picker opens; cancelling it adds nothing.
        SetSource(form, Folder(u"pick/src"_s));
        TModalScript script;
        // Queued before the press, since the step has to run inside the picker's own event loop
        // while click() is still waiting.
        script.Then([](QWidget* modal) {
            QVERIFY(qobject_cast<TBrowseForFoldersForm*>(modal) != nullptr);
            static_cast<QDialog*>(modal)->reject();
        });
        Child<QPushButton>(form, "BrowseTarget")->click();
        QTRY_VERIFY(script.Done());
        QVERIFY(form.Targets().isEmpty());
    }

    void okChecksInOrderAndKeepsTheDialogOpen()
    {
        const QString source = Folder(u"ok/src"_s);
        const QString inside = Folder(u"ok/src/inner"_s);
        const QString target = Folder(u"ok/t1"_s);
        // Made so that its path comes in the same form as the others; it is removed again before
        // the cases run.
        const QString gone = Folder(u"ok/gone"_s);
        const QString parent = sandbox.filePath(u"ok/"_s);
        struct TCase
        {
            QString source;
            QStringList targets;
            QString message;
        };
        // OK reports the first check that fails: missing entries, then the source on disk, then
        // the targets one by one. Blanks alone count as no source, while a source with blanks
        // around it is still found, which the last case shows by getting past the existence check.
        const TCase cases[] = {
            {QString(), {target}, u"Please select source and target folders."_s},
            {u"  "_s, {target}, u"Please select source and target folders."_s},
            {source, {}, u"Please select source and target folders."_s},
            {sandbox.filePath(u"ok/none"_s), {target}, u"Source folder doesn't exist."_s},
            // Targets in list order: the missing one is met before the nested one.
            {source, {target, gone, parent}, u"Target folder "_s + gone + u" doesn't exist."_s},
            {source,
             {target, parent, gone},
             u"Source and target folders cannot be subfolders of each other."_s},
            {u" "_s + source + u" "_s,
             {inside},
             u"Source and target folders cannot be subfolders of each other."_s},
        };
        QVERIFY(QDir(gone).removeRecursively());
        for (const TCase& c : cases) {
            // An unrelated entry to begin with, so that a refused OK that touched the list would
            // show.
            std::vector<TScanFolder> folders{{u"/kept/"_s, 1U}};
            TCompareFoldersForm form(folders);
            form.show();
            // Targets are listed under another source, as a user may change it after adding.
            SetSource(form, Folder(u"ok/elsewhere"_s));
            // Had the final source been set already, ok/src/inner would be left out here, and its
            // case would end with the message for an empty target list.
            form.AddTargets(c.targets);
            SetSource(form, c.source);
            QCOMPARE(ErrorOf(form, "OKButton"), c.message);
            QVERIFY(form.isVisible());
            QCOMPARE(Paths(folders), QStringList({u"/kept/ 1"_s}));
        }
    }

    void okReplacesTheFolderListAndReopeningKeepsTheEntries()
    {
        const QString source = Folder(u"done/src"_s);
        const QString first = Folder(u"done/a"_s);
        const QString second = Folder(u"done/b"_s);
        // The first target is already in the list with flags 1; after OK it must stand there with
        // 0, which shows that entries are built anew and not merged.
        std::vector<TScanFolder> folders{{u"/old/"_s, 0U}, {first, 1U}};
        TCompareFoldersForm form(folders);
        form.show();
        SetSource(form, u" "_s + source.chopped(1));
        form.AddTargets({first, second, Folder(u"done/c"_s)});
        // Row 2 is done/c, the last of the three added.
        Child<QListWidget>(form, "TargetFolders")->setCurrentRow(2);
        Child<QPushButton>(form, "RemoveButton")->click();
        QCOMPARE(form.Targets(), QStringList({first, second}));

        // Cancelling hides the form but keeps its entries, so the same object can be shown again
        // and accepted.
        Child<QPushButton>(form, "CancelButton")->click();
        QCOMPARE(Paths(folders), QStringList({u"/old/ 0"_s, first + u" 1"_s}));
        form.show();
        QCOMPARE(form.Targets(), QStringList({first, second}));
        Child<QPushButton>(form, "OKButton")->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(Paths(folders), QStringList({source + u" 3"_s, first + u" 0"_s, second + u" 0"_s}));

        form.show();
        QCOMPARE(form.Targets(), QStringList({first, second}));
        Child<QPushButton>(form, "ClearButton")->click();
        QVERIFY(form.Targets().isEmpty());
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    }

    void everyControlIsNamed()
    {
        std::vector<TScanFolder> folders;
        TCompareFoldersForm form(folders);
        QCOMPARE(form.windowTitle(), u"Compare Folders"_s);
        QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
        // findChildren goes down the whole tree, so controls nested in other widgets are checked
        // too. Widgets that cannot take the focus, such as labels, need no name.
        for (QWidget* child : form.findChildren<QWidget*>()) {
            if (child->focusPolicy() != Qt::NoFocus)
                QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
        }
    }
};

QTEST_MAIN(CompareFoldersFormTest)
#include "comparefoldersform_test.moc"
