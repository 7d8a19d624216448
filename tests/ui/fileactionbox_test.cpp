/*
 * Checks the box that chooses what happens to checked files, without a main window around it. The
 * box works on the TSettings object it is given, so the tests operate its controls and read the
 * settings, or call its setters and look at the controls. The configuration folder is shared by
 * all tests of the class: the first one expects the default action and then saves its choices, so
 * it has to run first.
 */
#include "store/settings.h"
#include "ui/main/fileactionbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class FileActionBoxTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function, but the folder stays the same, so settings saved by one test
    // are loaded by the next.
    void init()
    {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }

    void everyControlStoresItsSettingAtOnce()
    {
        TSettings settings;
        TFileActionBox box(settings);
        QCOMPARE(box.findChild<QComboBox*>(u"PerformActionComboBox"_s)->currentIndex(), 0);
        QVERIFY(!box.findChild<QPushButton*>(u"PerformActionButton"_s)->isEnabled());
        box.findChild<QComboBox*>(u"PerformActionComboBox"_s)->setCurrentIndex(3);
        QCOMPARE(settings.PerformAction, 3);
        box.findChild<QLineEdit*>(u"MoveToFolder"_s)->setText(u"/photos/keep"_s);
        QCOMPARE(settings.MoveToFolder, u"/photos/keep"_s);
        // Read before the click, because the click toggles and the starting value is not assumed.
        const bool keep = settings.KeepFolderStructure;
        box.findChild<QCheckBox*>(u"KeepFolderStructure"_s)->click();
        QCOMPARE(settings.KeepFolderStructure, !keep);
        box.findChild<QCheckBox*>(u"DeleteEmptyFolders"_s)->click();
        QVERIFY(settings.DeleteEmptyFolders);

        // Saved and loaded again, the choice comes back.
        settings.Save();
        TSettings reloaded;
        TFileActionBox again(reloaded);
        QCOMPARE(again.findChild<QComboBox*>(u"PerformActionComboBox"_s)->currentIndex(), 3);
        QCOMPARE(again.findChild<QLineEdit*>(u"MoveToFolder"_s)->text(), u"/photos/keep"_s);
    }

    void performFollowsTheWindowsWord()
    {
        TSettings settings;
        TFileActionBox box(settings);
        QSignalSpy performed(&box, &TFileActionBox::PerformRequested);
        box.SetPerformEnabled(true);
        box.findChild<QPushButton*>(u"PerformActionButton"_s)->click();
        QCOMPARE(performed.count(), 1);
        box.SetPerformEnabled(false);
        // A disabled button ignores click(), so the count stays at 1.
        box.findChild<QPushButton*>(u"PerformActionButton"_s)->click();
        QCOMPARE(performed.count(), 1);
    }

    // The link action is there for the identical-files method only: another method disables it and, when it
    // was chosen, goes back to the trash. Its switch for symbolic links counts only while it is chosen.
    void linksOnlyForIdenticalFiles()
    {
        TSettings settings;
        // Set before the box is built: the constructor itself has to disable the link action,
        // without a call to SetFindMode.
        settings.FindMode = 0;
        TFileActionBox box(settings);
        auto* combo = box.findChild<QComboBox*>(u"PerformActionComboBox"_s);
        auto* symbolic = box.findChild<QCheckBox*>(u"SymbolicLinks"_s);
        // A combo box has no call of its own to disable one entry; the state sits on the item of
        // its standard model.
        auto* items = qobject_cast<QStandardItemModel*>(combo->model());
        QCOMPARE(combo->itemText(4), u"Replace Checked Files with Hard Links"_s);
        QVERIFY(!items->item(4)->isEnabled());
        QVERIFY(!symbolic->isEnabled());

        box.SetFindMode(1);
        QVERIFY(items->item(4)->isEnabled());
        combo->setCurrentIndex(4);
        QCOMPARE(settings.PerformAction, 4);
        QVERIFY(symbolic->isEnabled());
        symbolic->click();
        QVERIFY(settings.SymbolicLinks);

        box.SetFindMode(0);
        QVERIFY(!items->item(4)->isEnabled());
        // Leaving the method moves the chosen action from 4 back to 0, in the control and in the
        // settings alike.
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(settings.PerformAction, 0);
        QVERIFY(!symbolic->isEnabled());
    }

private:
    QTemporaryDir config;
};

QTEST_MAIN(FileActionBoxTest)
#include "fileactionbox_test.moc"
