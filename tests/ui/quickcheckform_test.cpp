/*
 * Tests the quick check dialog first alone, then on a real main window. Alone, it must show the
 * stored criteria, write some of them through at once and hold others back until it closes or an
 * action needs them. On the main window a saved project with five rows is loaded, the dialog is
 * opened modally, and a table of steps presses its buttons in turn. Each step records marks,
 * selection, current row, modified flag and question, which are compared after the dialog has
 * closed.
 */
#include "engine/dfinder.h"
#include "store/project.h"
#include "store/settings.h"
#include "ui/dialogs/previewimage.h"
#include "ui/dialogs/quickcheckform.h"
#include "ui/main/bottompagecontrol.h"
#include "ui/main/mainform.h"

#include "answerbox.h"
#include "dialogtesting.h"
#include "modalscript.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;

class QuickCheckFormTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir sandbox;
    // Ends in a slash, because file names are appended to it directly.
    QString folder;

    // Return in the edit adds the typed text to the extension list and must leave the dialog open,
    // which the tests check afterwards.
    static void AddExtension(QWidget& form, const QString& text)
    {
        Child<QLineEdit>(form, "ExtEdit")->setText(text);
        QTest::keyClick(Child<QLineEdit>(form, "ExtEdit"), Qt::Key_Return);
    }

    // Finds the first action with exactly this text. A missing one ends the program through
    // qFatal, so callers never get null and no return is needed after it.
    static QAction* ActionNamed(QWidget& window, const QString& text)
    {
        for (QAction* action : window.findChildren<QAction*>())
            if (action->text() == text)
                return action;
        qFatal("no action %s", qPrintable(text));
    }

    // Lists the marks group by group and in member order. For the saved project this is the row
    // order of the grid: positions 0 to 2 are a, b, c and 3 to 4 are d, e.
    static QList<int> States(const TMainForm& form)
    {
        QList<int> states;
        for (const auto& group : form.Finder().Groups)
            for (const TDImage* image : group->Members)
                states << image->CheckState;
        return states;
    }

    static QList<int> SelectedRows(QTableView* grid)
    {
        QList<int> rows;
        for (const QModelIndex& index : grid->selectionModel()->selectedRows())
            rows << index.row();
        // The selection model does not promise rows in ascending order, so they are sorted to
        // compare with a fixed list.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // Two groups: a.jpg, b.png, c.jpg and d.png, e.jpg, all unchecked.
    QString SaveProject() const
    {
        TDFinder finder;
        finder.Folders.push_back({folder, 0});
        const QStringList groups[] = {{u"a.jpg"_s, u"b.png"_s, u"c.jpg"_s}, {u"d.png"_s, u"e.jpg"_s}};
        for (const QStringList& names : groups) {
            TDGroup* group = finder.NewGroup();
            for (const QString& name : names) {
                // Each path gets a real file of one byte, so the project refers to files that
                // exist on disk.
                QFile file(folder + name);
                if (!file.open(QIODevice::WriteOnly))
                    qFatal("cannot write %s", qPrintable(name));
                file.write("x");
                // The finder's Images list shares ownership of the image, while the group receives
                // a plain pointer. The finder therefore has to live until SaveAs is done.
                finder.Images.push_back(std::make_shared<TDImage>(folder + name, 64, 1));
                group->Append(finder.Images.back().get());
            }
        }
        // Saved beside the picture folder, not in it, so the project file is not among the
        // pictures.
        const QString fileName = sandbox.path() + u"/rows.pelrx"_s;
        TProject project;
        QString error;
        if (!project.SaveAs(fileName, finder, error))
            qFatal("%s", qPrintable(error));
        return fileName;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(sandbox.isValid());
        // Comes before any settings or window is created in the tests, so that they all start out
        // in the sandbox.
        UseWindowSandbox(sandbox.path());
        folder = sandbox.path() + u"/pics/"_s;
        QVERIFY(QDir().mkpath(folder));
    }

    void showsCriteriaAndWritesSwitchesThrough()
    {
        // Criteria are set with their switches off, to show that a disabled field still displays
        // its stored value.
        TSettings settings;
        settings.QuickCheckFolders = {folder};
        settings.SetQuickCheckExt(u"*.png"_s);
        settings.QuickCheckFileNamesBool = false;
        settings.SetQuickCheckFileNameWords(u"dsc"_s);
        settings.QuickCheckSmallerFiles = false;
        settings.QuickCheckBiggerFiles = false;
        settings.QuickCheckOlderFiles = false;
        // The date field shows a day without a time, so an odd time of day is stored to see
        // whether an edit keeps it.
        settings.QuickCheckOlderFilesDate64 = QDateTimeToDateTime(QDateTime(QDate(2019, 3, 4), QTime(13, 14, 15)));
        TQuickCheckForm form(settings);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), u"Quick Check/Uncheck"_s);
        QCOMPARE(Child<QListWidget>(form, "FoldersListBox")->item(0)->text(), folder);
        // An extension that is part of the stored criterion is listed with its box checked.
        QCOMPARE(Child<QListWidget>(form, "ExtCheckListBox")->item(0)->checkState(), Qt::Checked);
        QCOMPARE(Child<QLineEdit>(form, "ExcludeFileNameWords")->text(), u"dsc"_s);
        QVERIFY(!Child<QLineEdit>(form, "ExcludeFileNameWords")->isEnabled());
        QVERIFY(!Child<QSpinBox>(form, "BiggerFileSize")->isEnabled());
        QVERIFY(!Child<QDateEdit>(form, "OlderFilesDateTime")->isEnabled());
        QCOMPARE(Child<QDateEdit>(form, "OlderFilesDateTime")->date(), QDate(2019, 3, 4));

        // Switches, numbers, units and dates reach the settings at once.
        Child<QCheckBox>(form, "QuickCheckBiggerFiles")->click();
        QVERIFY(settings.QuickCheckBiggerFiles);
        QVERIFY(Child<QSpinBox>(form, "BiggerFileSize")->isEnabled());
        Child<QSpinBox>(form, "BiggerFileSize")->setValue(3000);
        // The unit is stored as the index of the combo box entry, here 2, separately from the
        // number 3000.
        Child<QComboBox>(form, "BiggerFileSizeType")->setCurrentIndex(2);
        QCOMPARE(settings.QuickCheckBiggerFileSize, 3000);
        QCOMPARE(settings.QuickCheckBiggerFileSizeType, 2);
        Child<QCheckBox>(form, "QuickCheckOlderFiles")->click();
        Child<QDateEdit>(form, "OlderFilesDateTime")->setDate(QDate(2020, 5, 6));
        QVERIFY(settings.QuickCheckOlderFiles);
        // Only the day changes: 4 March 2019 13:14:15 becomes 6 May 2020 13:14:15.
        QCOMPARE(DateTimeToQDateTime(settings.QuickCheckOlderFilesDate64),
                 QDateTime(QDate(2020, 5, 6), QTime(13, 14, 15)));
        Child<QCheckBox>(form, "QuickCheckFileNamesBool")->click();
        QVERIFY(settings.QuickCheckFileNamesBool);
        QVERIFY(Child<QLineEdit>(form, "ExcludeFileNameWords")->isEnabled());

        // Folders, extensions and words wait for the dialog to close.
        AddExtension(form, u"*.jpg"_s);
        // The words are split at "|" and trimmed at the ends, but inner spaces stay: " my
        // photo|dsc " becomes "my photo" and "dsc".
        Child<QLineEdit>(form, "ExcludeFileNameWords")->setText(u" my photo|dsc "_s);
        Child<QListWidget>(form, "FoldersListBox")->setCurrentRow(0);
        // Delete removes the current row of the list, which is why row 0 is made current first.
        QTest::keyClick(Child<QListWidget>(form, "FoldersListBox"), Qt::Key_Delete);
        // The edits are visible in the dialog by now, yet the settings must still hold the old
        // extension and folder.
        QCOMPARE(settings.QuickCheckExt(), u"*.png"_s);
        QCOMPARE(settings.QuickCheckFolders, QStringList({folder}));
        QVERIFY(form.isVisible());
        Child<QPushButton>(form, "CloseButton")->click();
        QVERIFY(!form.isVisible());
        // The added extension follows the one already there, joined by "|".
        QCOMPARE(settings.QuickCheckExt(), u"*.png|*.jpg"_s);
        QCOMPARE(settings.QuickCheckFileNameWordsList(), QStringList({u"my photo"_s, u"dsc"_s}));
        QVERIFY(settings.QuickCheckFolders.isEmpty());
        // A second settings object reads what was stored, so this shows that closing the dialog
        // saved the values and did not just change them in memory.
        const TSettings loaded;
        QCOMPARE(loaded.QuickCheckExt(), u"*.png|*.jpg"_s);
        QCOMPARE(loaded.QuickCheckBiggerFileSize, 3000);

        // Esc stores too.
        TQuickCheckForm again(settings);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        // An unchecked extension drops out of the criterion on closing: "*.png|*.jpg" becomes
        // "*.jpg".
        Child<QListWidget>(again, "ExtCheckListBox")->item(0)->setCheckState(Qt::Unchecked);
        QTest::keyClick(&again, Qt::Key_Escape);
        QVERIFY(!again.isVisible());
        QCOMPARE(settings.QuickCheckExt(), u"*.jpg"_s);
    }

    // Check, Uncheck and Select work with the criteria as shown; the other three leave them unstored.
    void actionsAskTheWindowWithTheCriteriaStoredFirst()
    {
        // Pairs each button with the signal it must emit, held as a member pointer so that one
        // loop can connect to all six.
        const struct
        {
            const char* Button;
            void (TQuickCheckForm::*Request)();
            bool StoresFirst;
        } cases[] = {
            {"CheckButton", &TQuickCheckForm::CheckRequested, true},
            {"UncheckButton", &TQuickCheckForm::UncheckRequested, true},
            {"SelectButton", &TQuickCheckForm::SelectRequested, true},
            {"CheckAllButton", &TQuickCheckForm::CheckAllRequested, false},
            {"UncheckAllButton", &TQuickCheckForm::UncheckAllRequested, false},
            {"CheckAllExceptFirstButton", &TQuickCheckForm::CheckAllExceptFirstRequested, false},
        };
        for (const auto& c : cases) {
            TSettings settings;
            // Cleared on each round, because the settings may load an extension that an earlier
            // round or test saved.
            settings.SetQuickCheckExt(QString());
            TQuickCheckForm form(settings);
            form.show();
            AddExtension(form, u"*.gif"_s);
            QStringList seen;
            // Reads the setting at the moment the signal arrives. If the dialog stored the
            // criteria after emitting, the old value would be seen here.
            connect(&form, c.Request, &form, [&]() { seen << settings.QuickCheckExt(); });
            Child<QPushButton>(form, c.Button)->click();
            // One entry is expected, so a signal sent twice or not at all fails as well.
            QCOMPARE(seen, QStringList({c.StoresFirst ? u"*.gif"_s : QString()}));
            QVERIFY2(form.isVisible(), c.Button);
        }
    }

    // The dialog opened from the window's tool button, acting on five rows with the criterion "*.jpg".
    // Each step starts from the marks the one before left.
    void actionsOnTheRows()
    {
        // Rows 0, 2 and 4 are the .jpg files. Select marks nothing and leaves the project
        // unmodified; Check sets those three rows to 2. A step that changes no mark, such as
        // checking all twice or answering No, must not set the modified flag. The last step leaves
        // the first member of each group, rows 0 and 3, unchecked and gives {0, 2, 2, 0, 2}.
        const struct
        {
            const char* Name;
            const char* Button;
            QMessageBox::StandardButton Answer; // to the question the step asks, if any
            int CurrentBefore;                  // the row made current first, -1 for none
            QList<int> States;
            QList<int> Selected;
            bool Modified;
        } steps[] = {
            {"select", "SelectButton", QMessageBox::NoButton, -1, {0, 0, 0, 0, 0}, {0, 2, 4}, false},
            {"check", "CheckButton", QMessageBox::NoButton, -1, {2, 0, 2, 0, 2}, {0, 2, 4}, true},
            {"uncheck", "UncheckButton", QMessageBox::NoButton, -1, {0, 0, 0, 0, 0}, {0, 2, 4}, true},
            {"check all", "CheckAllButton", QMessageBox::NoButton, -1, {2, 2, 2, 2, 2}, {0, 2, 4}, true},
            {"check all again", "CheckAllButton", QMessageBox::NoButton, -1, {2, 2, 2, 2, 2}, {0, 2, 4}, false},
            {"uncheck all, No", "UncheckAllButton", QMessageBox::No, -1, {2, 2, 2, 2, 2}, {0, 2, 4}, false},
            {"uncheck all, Yes", "UncheckAllButton", QMessageBox::Yes, -1, {0, 0, 0, 0, 0}, {0, 2, 4}, true},
            {"all except first", "CheckAllExceptFirstButton", QMessageBox::NoButton, 3, {0, 2, 2, 0, 2}, {3}, true},
        };
        // Results are collected while the dialog is open and compared later. A failing QVERIFY
        // inside the callback would return from the callback alone, skip the reject at its end and
        // leave the modal dialog waiting.
        struct TSeen
        {
            QList<int> States;
            QList<int> Selected;
            int Current = -1;
            bool Modified = false;
            QString Question;
        };
        QList<TSeen> seen;

        // Settings of their own: no criterion of the tests before.
        UseWindowSandbox(sandbox.path() + u"/window"_s);
        TMainForm form;
        // The project is named before show, and its rows are then waited for. There are five
        // because the grid has one row for each image and none for the groups.
        form.SetStartProject(SaveProject());
        form.show();
        auto* grid = Child<QTableView>(form, "DupGrid");
        QTRY_COMPARE(grid->model()->rowCount(), 5);
        // The previews follow the current row after their pause; let them settle before the steps look at it.
        const auto* pages = form.findChild<TBottomPageControl*>();
        QVERIFY(pages != nullptr);
        QTRY_VERIFY(pages->SelectedInGroupPane().Tag != nullptr && pages->IsIdle());
        // Registered before the tool button is clicked, since that click does not return until the
        // dialog closes.
        WhenModal(u"QuickCheckForm"_s, [&](QDialog* dialog) {
            // The Add button, not Return: typed keys race the activation of the two windows, and while the
            // main window is active its Return opens the current row.
            Child<QLineEdit>(*dialog, "ExtEdit")->setText(u"*.jpg"_s);
            Child<QPushButton>(*dialog, "AddButton")->click();
            for (const auto& step : steps) {
                // Saving clears the modified mark, so what is read after the click comes from this
                // step alone.
                ActionNamed(form, u"Save Project"_s)->trigger();
                // Making a row current also replaces the selection, which is why the last step
                // expects {3} instead of {0, 2, 4}.
                if (step.CurrentBefore >= 0)
                    grid->setCurrentIndex(grid->model()->index(step.CurrentBefore, 1));
                // Fresh for each step, so a question from an earlier step cannot be taken for one
                // asked now.
                TSeenBox box;
                if (step.Answer != QMessageBox::NoButton)
                    AnswerNextBox(step.Answer, box);
                dialog->findChild<QPushButton*>(QLatin1String(step.Button))->click();
                // Read straight after the click, before the next step saves and changes the marks.
                // The title ends in " *" while the project has unsaved changes.
                seen << TSeen{States(form), SelectedRows(grid), grid->currentIndex().row(),
                              form.windowTitle().endsWith(u" *"_s), box.text};
            }
            // Ends the modal loop, which lets the click on the tool button return.
            dialog->reject();
        });
        Child<QToolButton>(form, "QuickCheckToolButton")->click();
        // Without this, a callback that never ran would leave the list empty and the loop below
        // would pass without comparing anything.
        QCOMPARE(seen.size(), qsizetype(std::size(steps)));
        for (qsizetype i = 0; i < seen.size(); ++i) {
            const auto& step = steps[i];
            QVERIFY2(seen[i].States == step.States, step.Name);
            QVERIFY2(seen[i].Selected == step.Selected, step.Name);
            QVERIFY2(seen[i].Modified == step.Modified, step.Name);
            // The current row is compared just for the step that set it; there the action must
            // leave it on row 3.
            if (step.CurrentBefore >= 0)
                QVERIFY2(seen[i].Current == step.CurrentBefore, step.Name);
            // The question is compared for both answers, as it must be asked before No or Yes can
            // matter.
            if (step.Answer != QMessageBox::NoButton)
                QVERIFY2(seen[i].Question == u"You have checked some images manually.\r\nAre you sure you want to "
                                              "uncheck all images?"_s,
                         step.Name);
        }
        // The last step leaves the project modified, so the window is closed through the helper
        // that discards changes.
        QVERIFY(CloseDiscarding(form));
    }
};

QTEST_MAIN(QuickCheckFormTest)
#include "quickcheckform_test.moc"
