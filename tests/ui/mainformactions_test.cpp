/*
 * Drives a real TMainForm through Perform, undo, Shift+Del and the end of a scan, then checks the
 * disk, the result rows and the status line. The usual path is to write settings to the registry,
 * save a project, build the form and open the project. A click that starts an action does not
 * return until its modal windows are closed, so their answers are armed beforehand as timers that
 * fire inside the modal event loop. The tests share one sandbox and one registry, so a setting
 * that would disturb a later test is put back at the end.
 */
#include "../fakelogind.h"
#include "answerbox.h"
#include "dialogtesting.h"
#include "modalscript.h"
#include "base/errorbox.h"
#include "base/registry.h"
#include "base/textutils.h"
#include "engine/dfinder.h"
#include "engine/startup.h"
#include "store/project.h"
#include "store/settings.h"
#include "store/userdatabase.h"
#include "ui/dialogs/deletefilesform.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/dialogs/shutform.h"
#include "ui/main/mainform.h"
#include "ui/main/windowcaption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Replaces what the file held before, since WriteOnly truncates. A failed check marks the running
// test as failed but returns from this helper alone, so the caller carries on.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Closes the "Deleting..." dialog once its run has ended, as the user would after reading it; messages, when
// given, receives its lines.
void CloseDeletingDialogWhenDone(QStringList* messages = nullptr)
{
    // The timer has no parent because it must outlive this call: the dialog appears later, when
    // the caller clicks. It goes away once it has closed a dialog, so a call needs a run that
    // opens one; otherwise the timer stays and presses Close for a later test.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, messages]() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<TDeleteFilesForm*>(widget);
            auto* button = form ? form->findChild<QPushButton*>(u"StopButton"_s) : nullptr;
            // Waiting for the text Close keeps the click from reaching the button while the run is
            // still going.
            if (button && form->isVisible() && button->text() == u"Close"_s) {
                // The lines are copied before the click, as the form may not outlive its closing.
                if (messages)
                    *messages = form->Messages();
                button->click();
                // deleteLater rather than delete: this lambda belongs to the timer's connection
                // and is still running.
                poll->deleteLater();
                return;
            }
        }
    });
    poll->start();
}

// Lets the countdown window that opens next run out (true) or cancels it.
void AnswerCountdown(bool runOut, QString& seen)
{
    // Works like the helper above, but writes into the caller's string by reference, so seen must
    // live until the countdown has been answered.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, runOut, &seen]() {
        auto* form = qobject_cast<TShutForm*>(QApplication::activeModalWidget());
        if (form == nullptr)
            return;
        // The label is read before the form is cancelled or ticked, so a caller can wait for seen
        // to become non-empty as the sign that the countdown did open.
        seen = form->findChild<QLabel*>(u"ShutLabel"_s)->text();
        poll->deleteLater();
        if (!runOut) {
            form->findChild<QPushButton*>(u"CancelButton"_s)->click();
            return;
        }
        // Ticks are sent by hand, so the countdown runs out at once instead of in real time. The
        // loop ends when the form hides itself.
        while (form->isVisible())
            form->Tick();
    });
    poll->start();
}

} // namespace

// The numbers stored as PerformAction are also the indexes of PerformActionComboBox: 0 moves to
// the trash, 1 deletes for good, 2 moves to a folder and 4 replaces by a hard link. FindMode 1 is
// the identical-files method.
class MainFormActionsTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir sandbox;
    // Set in initTestCase and ends with a slash, so file names are appended to it directly.
    QString scan;

    // Writes one value and saves the registry at once, so that a form built afterwards finds it. A
    // QString is stored as text and anything else as an integer: passing u"0"_s and passing 0 take
    // different branches.
    static void SetSetting(const QString& name, const QVariant& value)
    {
        TRegistry registry;
        if (value.typeId() == QMetaType::QString)
            registry.WriteString(TSettings::SettingsKey(), name, value.toString());
        else
            registry.WriteInteger(TSettings::SettingsKey(), name, value.toInt());
        QVERIFY(registry.Save());
    }

    // A project of groups of files in the scan folder, each name with ".png" added; a name's first letter in
    // upper case means checked.
    QString SaveProject(const QList<QStringList>& groups)
    {
        // Starts from an empty folder, so files of an earlier test cannot show up in this one.
        // Files meant for a scan must therefore be written after this call; SaveProject({}) is
        // used for just that, leaving an empty folder that is listed in the project.
        QDir(scan).removeRecursively();
        QDir().mkpath(scan);
        TDFinder finder;
        finder.Folders.push_back({scan, 0});
        for (const QStringList& names : groups) {
            TDGroup* group = finder.NewGroup();
            for (const QString& name : names) {
                // Named as pictures: a project keeps only members of a type the program reads.
                WriteFile(scan + name + u".png"_s, name.toUtf8());
                auto image = std::make_shared<TDImage>(scan + name + u".png"_s, 64);
                // 2 and 0 are the values of Qt::Checked and Qt::Unchecked. "B" gives 2 and appears
                // in the results as "B.png [x]", while "a" gives 0 and appears as "a.png".
                image->CheckState = name[0].isUpper() ? 2 : 0;
                image->Group = group;
                // The group takes a plain pointer, while finder.Images holds the shared pointer
                // that keeps the image alive. The project is saved while finder still exists.
                group->Append(image.get());
                finder.Images.push_back(image);
            }
        }
        const QString fileName = sandbox.path() + u"/actions.pelrx"_s;
        TProject project;
        QString error;
        // QVERIFY2 contains a plain return, which does not compile in a function returning
        // QString, so it sits in a lambda of its own. After a failure the file name is still
        // returned and the test goes on, already marked as failed.
        [&] { QVERIFY2(project.SaveAs(fileName, finder, error), qPrintable(error)); }();
        return fileName;
    }

    static QPushButton* Perform(TMainForm& form) { return form.findChild<QPushButton*>(u"PerformActionButton"_s); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(sandbox.isValid());
        // Each folder is named after its variable, which is why the tests look for trashed files
        // under XDG_DATA_HOME/Trash/files in the sandbox. The variables have to be set before the
        // first settings write below, or paths taken from them would lead to the real user's
        // folders.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            qputenv(name, QFile::encodeName(sandbox.path() + u'/' + QLatin1String(name)));
        qputenv("HOME", QFile::encodeName(sandbox.path()));
        ErrorBox::SetHandler([](const QString& text) { ShowError(text); });
        SetSetting(u"LoadLastProject"_s, 0);
        scan = sandbox.path() + u"/scan/"_s;
        // Called for its effect alone, before a form exists; cleanupTestCase has the matching
        // Stop.
        TFakeLogind::Instance();
    }
    void cleanupTestCase() { TFakeLogind::Stop(); }

    // Done files leave the list with their rows; a file changed since the scan stays, checked; with
    // RemoveSingleFileGroups a group left with one file goes too.
    void performTrashesTheCheckedFiles_data()
    {
        QTest::addColumn<int>("removeSingleFileGroups");
        QTest::addColumn<QStringList>("rows");
        // The groups are {a, B} and {c, D}. B is trashed and leaves a alone in its group; D is
        // refused, so the second group keeps both files and D keeps its check.
        QTest::newRow("groups of one stay") << 0 << QStringList{u"a.png"_s, u"c.png"_s, u"D.png [x]"_s};
        // Here a goes too, since its group is down to one file. The second group still has two and
        // is not touched.
        QTest::newRow("groups of one go") << 1 << QStringList{u"c.png"_s, u"D.png [x]"_s};
    }
    void performTrashesTheCheckedFiles()
    {
        QFETCH(int, removeSingleFileGroups);
        QFETCH(QStringList, rows);
        SetSetting(u"RemoveSingleFileGroups"_s, removeSingleFileGroups);
        SetSetting(u"PerformAction"_s, 0);
        const QString project = SaveProject({{u"a"_s, u"B"_s}, {u"c"_s, u"D"_s}});
        // Has to follow SaveProject, so that the file on disk no longer matches the one the
        // project was saved with: it held 1 byte and now holds 22.
        WriteFile(scan + u"D.png"_s, "changed after the scan");
        TMainForm form;
        form.show();
        QVERIFY(form.OpenProjectFile(project));
        // The title starts from false and is compared with true at the end, so the difference has
        // to come from what Perform did.
        form.UpdateCaption(false);
        QVERIFY(Perform(form)->isEnabled());

        TSeenBox question;
        // Both answers are armed before the click, because the click runs the whole action,
        // including the question and the "Deleting..." dialog.
        AnswerNextBox(QMessageBox::Yes, question);
        CloseDeletingDialogWhenDone();
        Perform(form)->click();

        // The question counts D as well: that it has changed comes out during the run, which is
        // why the status line below speaks of 1 of 2.
        QVERIFY(question.text.startsWith(u"Move 2 files ("_s));
        QCOMPARE(ResultRows(form), rows);
        QVERIFY(!QFile::exists(scan + u"B.png"_s));
        QVERIFY(QFile::exists(sandbox.path() + u"/XDG_DATA_HOME/Trash/files/B.png"_s));
        QVERIFY(QFile::exists(scan + u"D.png"_s));
        QCOMPARE(form.findChild<QLabel*>(u"StatusText"_s)->text(),
                 u"1 of 2 files moved to the trash, 1 skipped or failed."_s);
        QVERIFY(form.findChild<QLabel*>(u"DupListPanel"_s)->text().contains(u"1 files checked"_s));
        QCOMPARE(form.windowTitle(), TWindowCaption::Project(Startup::ApplicationTitle(), project, true));
        QVERIFY(CloseDiscarding(form));
    }

    // An action journal that cannot be opened does not stop a trash (the trash keeps what a hand needs to put
    // the files back), but the status line says that this one cannot be undone.
    void performSaysWhenItCannotBeUndone()
    {
        SetSetting(u"RemoveSingleFileGroups"_s, 0);
        SetSetting(u"PerformAction"_s, 0);
        const QString project = SaveProject({{u"a"_s, u"B"_s}});
        const QString database = TUserDatabase::DefaultPath();
        // The result is not checked, as there may be no database yet. If a file were still in the
        // way, mkpath on the next line would fail.
        QFile::rename(database, database + u".aside"_s);
        // A folder in the place of the database file makes opening the journal fail.
        QVERIFY(QDir().mkpath(database));
        TMainForm form;
        form.show();
        QVERIFY(form.OpenProjectFile(project));
        TSeenBox question;
        AnswerNextBox(QMessageBox::Yes, question);
        CloseDeletingDialogWhenDone();
        Perform(form)->click();

        QTRY_VERIFY(!QFile::exists(scan + u"B.png"_s));
        QCOMPARE(form.findChild<QLabel*>(u"StatusText"_s)->text(),
                 u"1 of 1 files moved to the trash; it cannot be undone, as the action journal cannot be written."_s);
        QVERIFY(CloseDiscarding(form));
        // rmdir removes nothing but an empty folder, so this also shows that no file was written
        // into it. It has to be gone before the database can get its name back.
        QVERIFY(QDir().rmdir(database));
        QFile::rename(database + u".aside"_s, database);
    }

    // Perform asks once with the count, the size and what happens: a deletion for good every time and without
    // a switch to hide it; No leaves the files alone. The trash question can be switched off with Yes.
    void performAsksBeforeItActs()
    {
        SetSetting(u"RemoveSingleFileGroups"_s, 0);
        SetSetting(u"PerformAction"_s, 1);
        TMainForm form;
        form.show();
        QVERIFY(form.OpenProjectFile(SaveProject({{u"a"_s, u"Bb"_s}, {u"c"_s, u"Dd"_s}})));
        // SaveProject writes a file's name as its content, so Bb.png and Dd.png hold 2 bytes each,
        // 4 together.
        const QString size = FormatByteSize(4);

        TSeenBox question;
        // Starts as true, so the test fails if the callback never runs. checkBox() is null for a
        // box without a check box, which turns into false.
        bool offeredSwitch = true;
        AnswerNextBox(QMessageBox::No, question, [&offeredSwitch](QMessageBox* box) { offeredSwitch = box->checkBox(); });
        Perform(form)->click();
        QCOMPARE(question.caption, u"Confirm"_s);
        QCOMPARE(question.text, u"Delete 2 files (%1) for good? They will not go to the trash and cannot be "
                                "restored."_s.arg(size));
        QVERIFY(!offeredSwitch);
        QVERIFY(QFile::exists(scan + u"Bb.png"_s) && QFile::exists(scan + u"Dd.png"_s));

        // The same question has to come again: a deletion for good has no switch that could have
        // hidden it.
        AnswerNextBox(QMessageBox::Yes, question);
        CloseDeletingDialogWhenDone();
        Perform(form)->click();
        QCOMPARE(ResultRows(form), QStringList({u"a.png"_s, u"c.png"_s}));
        QVERIFY(!QFile::exists(scan + u"Bb.png"_s));
        // The file must be gone from its folder and must not be in the trash either, which tells a
        // deletion for good from a move to the trash.
        QVERIFY(!QFile::exists(sandbox.path() + u"/XDG_DATA_HOME/Trash/files/Bb.png"_s));

        SetSetting(u"PerformAction"_s, 0);
        QVERIFY(form.OpenProjectFile(SaveProject({{u"a"_s, u"Bb"_s}, {u"c"_s, u"Dd"_s}})));
        // This form was built while the setting was 1, so the action is also chosen in the combo
        // box instead of relying on the new registry value.
        form.findChild<QComboBox*>(u"PerformActionComboBox"_s)->setCurrentIndex(0);
        // The callback ticks the switch while the box is still open, before Yes is pressed.
        AnswerNextBox(QMessageBox::Yes, question, [](QMessageBox* box) { box->checkBox()->setChecked(true); });
        CloseDeletingDialogWhenDone();
        Perform(form)->click();
        QCOMPARE(question.text, u"Move 2 files (%1) to the trash?"_s.arg(size));
        QVERIFY(form.Settings().HideTrashWarningMsg);
        QVERIFY(QFile::exists(sandbox.path() + u"/XDG_DATA_HOME/Trash/files/Bb.png"_s));
        QVERIFY(CloseDiscarding(form));
        // A fresh TRegistry shows what was really stored, not what the form holds in memory. The
        // switch is written as the text "-1" when it is on.
        QCOMPARE(TRegistry().ReadString(TSettings::SettingsKey(), u"HideTrashWarningMsg"_s, QString()), u"-1"_s);
        // With the switch left on, the trash question would stay away in later tests that wait to
        // answer it, such as the undo test.
        SetSetting(u"HideTrashWarningMsg"_s, u"0"_s);
    }

    // Moving asks first; No leaves everything alone. Yes with the tick stores the switch. A whole group asks
    // again, and only Yes lets its last file go.
    void moveAsksBeforeMovingAWholeGroup()
    {
        SetSetting(u"RemoveSingleFileGroups"_s, 0);
        SetSetting(u"PerformAction"_s, 2);
        SetSetting(u"MoveToFolder"_s, sandbox.path() + u"/dest"_s);
        // Without the folder structure the files land directly in dest, so the listing further
        // down can expect bare names.
        SetSetting(u"KeepFolderStructure"_s, 0);
        TMainForm form;
        form.show();
        QVERIFY(form.OpenProjectFile(SaveProject({{u"A"_s, u"B"_s}})));

        TSeenBox move;
        AnswerNextBox(QMessageBox::No, move);
        Perform(form)->click();
        QVERIFY(move.text.startsWith(u"The checked files will be moved to the folder\r\n"_s + sandbox.path() + u"/dest"_s));
        QCOMPARE(move.caption, u"Warning"_s);
        QCOMPARE(ResultRows(form), QStringList({u"A.png [x]"_s, u"B.png [x]"_s}));
        QVERIFY(!form.Settings().HideMoveWarningMsg);

        TSeenBox wholeGroup;
        // The No is armed from the callback of the first box, so Yes goes to the move question and
        // No to the whole-group question that follows it.
        AnswerNextBox(QMessageBox::Yes, move, [&wholeGroup](QMessageBox* box) {
            box->checkBox()->setChecked(true);
            AnswerNextBox(QMessageBox::No, wholeGroup);
        });
        Perform(form)->click();
        QVERIFY(wholeGroup.text.startsWith(u"All files of at least one group are marked."_s));
        // The tick counts although the second question then stopped the move: the switch is set,
        // yet both rows and files are still there.
        QVERIFY(form.Settings().HideMoveWarningMsg);
        QCOMPARE(ResultRows(form).size(), 2);
        QVERIFY(QFile::exists(scan + u"A.png"_s));

        // The move question is switched off by now, so the first box to open is the one about the
        // whole group.
        AnswerNextBox(QMessageBox::Yes, wholeGroup);
        CloseDeletingDialogWhenDone();
        Perform(form)->click();
        QCOMPARE(ResultRows(form), QStringList());
        QCOMPARE(QDir(sandbox.path() + u"/dest"_s).entryList(QDir::Files), QStringList({u"A.png"_s, u"B.png"_s}));
        // With the list empty no file is checked, so the button has nothing to act on.
        QVERIFY(!Perform(form)->isEnabled());
        QVERIFY(!form.Settings().HideDelWholeGroupWarningMsg);
        QVERIFY(CloseDiscarding(form));
        SetSetting(u"HideMoveWarningMsg"_s, u"0"_s);
    }

    // At the end of a scan the project is saved and the countdown replaces the result box: run out with
    // "close application" it closes the window; cancelled, the window stays and the system is left alone.
    void countdownAfterTheScan_data()
    {
        QTest::addColumn<int>("afterScan");
        QTest::addColumn<bool>("runOut");
        // The number is the AfterScan setting and also the index into TShutForm::ActionNames()
        // with which the countdown text is checked.
        QTest::newRow("close application") << 2 << true;
        QTest::newRow("shut down, cancelled") << 6 << false;
    }
    void countdownAfterTheScan()
    {
        QFETCH(int, afterScan);
        QFETCH(bool, runOut);
        SetSetting(u"AfterScan"_s, afterScan);
        SetSetting(u"FindMode"_s, 1);
        const QString project = SaveProject({});
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // Saving one picture twice gives two files with the same bytes, which the identical-files
        // method puts in one group: the two rows expected below.
        QVERIFY(image.save(scan + u"x.png"_s) && image.save(scan + u"y.png"_s));
        const QString autoSave = QDir::homePath() + u"/Documents/AutoSave.pelrx"_s;
        // Removed first, so that finding it later proves this scan saved it. The path follows
        // HOME, which initTestCase points into the sandbox.
        QFile::remove(autoSave);
        // The result is dropped, so that the check at the end covers the calls made during this
        // test alone.
        TFakeLogind::Instance().TakeCalls();
        TMainForm form;
        form.show();
        QVERIFY(form.OpenProjectFile(project));

        QString countdown;
        AnswerCountdown(runOut, countdown);
        form.findChild<QPushButton*>(u"ScanButton"_s)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!form.IsScanning(), 60000);
        // Scanning can be over before the countdown has opened, so its text is waited for
        // separately.
        QTRY_VERIFY(!countdown.isEmpty());
        QVERIFY(countdown.contains(TShutForm::ActionNames()[afterScan]));
        QVERIFY(QFileInfo(autoSave).isFile());
        QCOMPARE(ResultRows(form).size(), 2);
        // The countdown closes the window through the event loop, not at once.
        QTRY_COMPARE(form.isVisible(), !runOut);
        // No call may reach the fake login service: closing the application does not need one, and
        // the shutdown was cancelled.
        QVERIFY(TFakeLogind::Instance().TakeCalls().isEmpty());
        // The result is not checked, because in the run-out case the window has already closed
        // itself.
        CloseDiscarding(form);
        // Otherwise the scans of the tests below would end in a countdown as well.
        SetSetting(u"AfterScan"_s, 0);
    }

    // A file in a folder protected in the folder list stays where it is when Perform deletes it, checked by
    // hand after a scan; the "Deleting..." dialog and the status line say it was refused.
    void performRefusesAProtectedFile()
    {
        SetSetting(u"FindMode"_s, 1);
        // With 0 the scan leaves both files unchecked, so the check on b.png further down is known
        // to be the one set by hand.
        SetSetting(u"AutoCheckType"_s, 0);
        SetSetting(u"PerformAction"_s, 1);
        const QString keep = sandbox.path() + u"/protect/keep/"_s;
        const QString reference = sandbox.path() + u"/protect/ref/"_s;
        QVERIFY(QDir().mkpath(keep) && QDir().mkpath(reference));
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkYellow);
        QVERIFY(image.save(keep + u"a.png"_s) && image.save(reference + u"b.png"_s));
        // Built here and not with SaveProject, as the test needs two folders with one picture in
        // each.
        TDFinder folders;
        folders.Folders = {{keep, 0}, {reference, 0}};
        const QString project = sandbox.path() + u"/protect.pelrx"_s;
        TProject saved;
        QString error;
        QVERIFY2(saved.SaveAs(project, folders, error), qPrintable(error));
        TMainForm form;
        form.show();
        QVERIFY(form.OpenProjectFile(project));
        QAbstractItemModel* folderRows = form.findChild<QTableView*>(u"FoldersGrid"_s)->model();
        // Row 1 is the reference folder, second in the list above, and column 2 holds the
        // protection check box, as the header text on the next line confirms.
        QVERIFY(folderRows->setData(folderRows->index(1, 2), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(folderRows->headerData(2, Qt::Horizontal, Qt::AccessibleTextRole).toString(), u"Protected"_s);
        {
            // Accepts the box that reports the scan. The script lives in a block of its own
            // because, once its steps are used up, it rejects the next modal window; still alive,
            // it would turn down the question that Perform asks below.
            TModalScript script;
            script.Accept();
            form.findChild<QPushButton*>(u"ScanButton"_s)->click();
            QTRY_VERIFY_WITH_TIMEOUT(!form.IsScanning(), 60000);
            // Done turns true when the step leaves the queue. The step itself runs from a zero
            // timer tied to the window, so it does not depend on the script living on.
            QTRY_VERIFY(script.Done());
        }
        QCOMPARE(ResultRows(form), QStringList({u"a.png"_s, u"b.png"_s}));
        QAbstractItemModel* rows = form.findChild<QTableView*>(u"DupGrid"_s)->model();
        QVERIFY(rows->setData(rows->index(1, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(ResultRows(form), QStringList({u"a.png"_s, u"b.png [x]"_s}));

        TSeenBox question;
        AnswerNextBox(QMessageBox::Yes, question);
        QStringList messages;
        CloseDeletingDialogWhenDone(&messages);
        Perform(form)->click();

        QVERIFY(question.text.startsWith(u"Delete 1 file ("_s));
        QTRY_COMPARE(messages, QStringList{u"skipped: "_s + reference + u"b.png: it is in a protected folder"_s});
        QVERIFY(QFile::exists(reference + u"b.png"_s));
        QCOMPARE(ResultRows(form), QStringList({u"a.png"_s, u"b.png [x]"_s}));
        QCOMPARE(form.findChild<QLabel*>(u"StatusText"_s)->text(), u"0 of 1 files deleted, 1 skipped or failed."_s);

        // Taking the folder off the list takes no protection away: the settings still remember it.
        form.findChild<QTableView*>(u"FoldersGrid"_s)->selectRow(1);
        form.findChild<QPushButton*>(u"RemoveFolderButton"_s)->click();
        QCOMPARE(folderRows->rowCount(), 1);
        AnswerNextBox(QMessageBox::Yes, question);
        // Emptied so that the comparison below cannot pass on the lines of the first run.
        messages.clear();
        CloseDeletingDialogWhenDone(&messages);
        Perform(form)->click();
        QTRY_COMPARE(messages, QStringList{u"skipped: "_s + reference + u"b.png: it is in a protected folder"_s});
        QVERIFY(QFile::exists(reference + u"b.png"_s));
        QVERIFY(CloseDiscarding(form));
        SetSetting(u"FindMode"_s, 0);
        // The tests that follow get back the automatic checking that was turned off for this one.
        SetSetting(u"AutoCheckType"_s, 3);
    }

    // With the identical-files method the fifth action replaces the checked copy by a hard link to the file
    // its group keeps, after the question; the copy's row leaves the list.
    void performReplacesACopyWithAHardLink()
    {
        SetSetting(u"FindMode"_s, 1);
        SetSetting(u"PerformAction"_s, 4);
        const QString folder = sandbox.path() + u"/links/"_s;
        QVERIFY(QDir().mkpath(folder));
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkMagenta);
        QVERIFY(image.save(folder + u"a.png"_s) && image.save(folder + u"b.png"_s));
        TDFinder finder;
        finder.Folders = {{folder, 0}};
        TDGroup* group = finder.NewGroup();
        // Built by hand because the two files must have equal bytes, whereas SaveProject gives
        // each file its own name as content. Only b.png is checked, so a.png is the file the group
        // keeps.
        for (const char* name : {"a.png", "b.png"}) {
            auto member = std::make_shared<TDImage>(folder + QLatin1String(name), 64);
            member->CheckState = name[0] == 'b' ? 2 : 0;
            member->Group = group;
            group->Append(member.get());
            finder.Images.push_back(member);
        }
        const QString project = sandbox.path() + u"/links.pelrx"_s;
        TProject saved;
        QString error;
        QVERIFY2(saved.SaveAs(project, finder, error), qPrintable(error));
        TMainForm form;
        form.show();
        QVERIFY(form.OpenProjectFile(project));
        QCOMPARE(form.findChild<QComboBox*>(u"PerformActionComboBox"_s)->currentIndex(), 4);

        TSeenBox question;
        AnswerNextBox(QMessageBox::Yes, question);
        QStringList messages;
        CloseDeletingDialogWhenDone(&messages);
        Perform(form)->click();

        QVERIFY(question.text.startsWith(u"Replace 1 file ("_s));
        // arg replaces both %1 with the folder, so one argument is enough.
        QTRY_COMPARE(messages, QStringList{u"linked: %1b.png -> %1a.png"_s.arg(folder)});
        // canonicalFilePath follows symbolic links. That b.png resolves to itself rules out a
        // symbolic link to a.png.
        QCOMPARE(QFileInfo(folder + u"b.png"_s).canonicalFilePath(), folder + u"b.png"_s);
        QCOMPARE(ResultRows(form), QStringList{u"a.png"_s});
        QVERIFY(form.findChild<QLabel*>(u"StatusText"_s)->text().startsWith(u"1 of 1 files replaced with links"_s));
        struct stat first, second;
        QVERIFY(::stat(QFile::encodeName(folder + u"a.png"_s).constData(), &first) == 0);
        QVERIFY(::stat(QFile::encodeName(folder + u"b.png"_s).constData(), &second) == 0);
        // Two names in one folder with the same inode number are one file, which is what a hard
        // link means.
        QCOMPARE(second.st_ino, first.st_ino);
        QVERIFY(CloseDiscarding(form));
        SetSetting(u"FindMode"_s, 0);
        SetSetting(u"PerformAction"_s, 0);
    }

    // Shift+Del deletes the selected rows' files for good after the question, and only those.
    void deleteFromDiskTakesTheSelectedRows()
    {
        SetSetting(u"RemoveSingleFileGroups"_s, 0);
        TMainForm form;
        form.show();
        // The key press below needs an active window with the focus on the grid.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(form.OpenProjectFile(SaveProject({{u"a"_s, u"b"_s, u"c"_s}})));
        auto* grid = form.findChild<QTableView*>(u"DupGrid"_s);
        grid->setFocus();
        // Selects b.png. None of the three files is checked, so the selection alone decides what
        // is deleted.
        grid->selectRow(1);

        TSeenBox question;
        AnswerNextBox(QMessageBox::No, question);
        QTest::keyClick(grid, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(question.caption, u"Confirm"_s);
        QVERIFY(question.text.startsWith(u"Do you want to delete the selected files from disk?"_s));
        QVERIFY(QFile::exists(scan + u"b.png"_s));

        AnswerNextBox(QMessageBox::Yes, question);
        CloseDeletingDialogWhenDone();
        // The offscreen platform gives the focus back to no window after a box.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        grid->setFocus();
        // The row is not selected again: the selection must have survived the answer No.
        QTest::keyClick(grid, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(ResultRows(form), QStringList({u"a.png"_s, u"c.png"_s}));
        QVERIFY(!QFile::exists(scan + u"b.png"_s));
        QVERIFY(!QFile::exists(sandbox.path() + u"/XDG_DATA_HOME/Trash/files/b.png"_s));
        // The selection ends up on row 1, now c.png. value(0) yields an invalid index with row -1
        // when nothing is selected, so that case fails the comparison instead of crashing.
        QCOMPARE(grid->selectionModel()->selectedRows().value(0).row(), 1);
        QVERIFY(CloseDiscarding(form));
    }
    // Scan, check a file by hand, Perform to the trash, Ctrl+Z: the file is back in its folder with its bytes
    // and its row is back in the results, unchecked; a second Ctrl+Z finds nothing more to put back.
    void undoPutsBackWhatPerformTrashed()
    {
        // A journal of its own: the other tests' actions would be there to undo next.
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        // Set before the form is built, and put back on the last line of the test.
        qputenv("XDG_DATA_HOME", QFile::encodeName(sandbox.path() + u"/undo-data"_s));
        SetSetting(u"RemoveSingleFileGroups"_s, 0);
        SetSetting(u"PerformAction"_s, 0);
        SetSetting(u"FindMode"_s, 1);
        const QString project = SaveProject({});
        // Written after SaveProject, which empties the folder. The content is no picture, which is
        // enough here since the identical-files method groups the two by their bytes.
        for (const QString& name : {u"x.png"_s, u"y.png"_s})
            WriteFile(scan + name, "the same bytes");
        TMainForm form;
        form.show();
        QVERIFY(form.OpenProjectFile(project));
        // Closes the scan report when it appears and then stops itself, so the timer being
        // inactive is the sign that the report was shown and closed. The form owns it.
        auto* closeReport = new QTimer(&form);
        connect(closeReport, &QTimer::timeout, closeReport, [closeReport]() {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->isVisible() && widget->windowTitle() == u"Scan Finished"_s) {
                    widget->close();
                    closeReport->stop();
                }
            }
        });
        closeReport->start(10);
        form.findChild<QPushButton*>(u"ScanButton"_s)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!form.IsScanning(), 60000);
        QTRY_VERIFY(!closeReport->isActive());
        QCOMPARE(ResultRows(form).size(), 2);
        QAbstractItemModel* model = form.findChild<QTableView*>(u"DupGrid"_s)->model();
        // Both rows are set explicitly, so the test does not depend on which of them the scan
        // checked by itself.
        QVERIFY(model->setData(model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
        QVERIFY(model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(ResultRows(form), QStringList({u"x.png"_s, u"y.png [x]"_s}));

        TSeenBox question;
        AnswerNextBox(QMessageBox::Yes, question);
        CloseDeletingDialogWhenDone();
        Perform(form)->click();
        QCOMPARE(ResultRows(form), QStringList({u"x.png"_s}));
        QVERIFY(!QFile::exists(scan + u"y.png"_s));

        auto* undo = form.findChild<QMenu*>(u"EditMenu"_s)->actions().value(0);
        QCOMPARE(undo->text(), u"Undo Last Action"_s);
        QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        TSeenBox undoQuestion;
        AnswerNextBox(QMessageBox::Yes, undoQuestion);
        // The shortcut works only in an active window, and the boxes closed before may have left
        // none active.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(undoQuestion.text.startsWith(u"Put back the file moved to the trash on "_s));
        QCOMPARE(ResultRows(form), QStringList({u"x.png"_s, u"y.png"_s}));
        QFile restored(scan + u"y.png"_s);
        QVERIFY(restored.open(QIODevice::ReadOnly));
        QCOMPARE(restored.readAll(), QByteArray("the same bytes"));
        // An empty trash folder shows that the file was moved back and not copied.
        QVERIFY(QDir(sandbox.path() + u"/undo-data/Trash/files"_s).isEmpty());
        QCOMPARE(form.findChild<QLabel*>(u"StatusText"_s)->text(), u"1 of 1 files put back."_s);

        TSeenBox nothing;
        AnswerNextBox(QMessageBox::Ok, nothing);
        // Triggered directly, as the shortcut was tried above. The journal used by this test held
        // one action, and it has been undone.
        undo->trigger();
        QVERIFY(nothing.text.startsWith(u"There is no trash or move to undo."_s));
        QVERIFY(CloseDiscarding(form));
        SetSetting(u"FindMode"_s, 0);
        qputenv("XDG_DATA_HOME", dataHome);
    }
};

QTEST_MAIN(MainFormActionsTest)
#include "mainformactions_test.moc"
