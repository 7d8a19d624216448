/*
 * Checks the filter dialog alone and behind the main window's tool button. SetUpFilter fills the
 * settings with known rules, the dialog copies them into its controls, and the filter is written
 * back on OK, which also saves the settings; cancelling keeps the rules but switches the filter
 * off. Dialogs opened by a click block it, so their scripts are registered with WhenModal before
 * the click. All tests share one sandbox, where saved settings carry over from test to test, so
 * each sets up its own filter or moves to a fresh folder.
 */
#include "store/filter.h"
#include "store/settings.h"
#include "ui/dialogs/browseforfoldersform.h"
#include "ui/dialogs/filterform.h"
#include "ui/main/mainform.h"

#include "dialogtesting.h"
#include "modalscript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;

class FilterFormTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir sandbox;
    QString folderA;
    QString folderB;

    // Rows of a list as text, with "+" for a checked and "-" for an unchecked entry; an unchecked
    // *.gif reads "*.gif-". Entries without a check box, as in the folder list, get no suffix.
    static QStringList Items(QWidget& form, const char* listName)
    {
        auto* list = Child<QListWidget>(form, listName);
        QStringList items;
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem* item = list->item(row);
            // The role holds no valid value until a check state has been set, which tells a
            // missing box from an unchecked one.
            const bool hasCheckBox = item->data(Qt::CheckStateRole).isValid();
            items << item->text() + (!hasCheckBox ? "" : item->checkState() == Qt::Checked ? "+" : "-");
        }
        return items;
    }

    // A filter with every rule set and the filter switched on, as the tool button leaves it.
    void SetUpFilter(TSettings& settings) const
    {
        TFilter& filter = settings.Filter();
        // Starts from defaults, because the settings may have loaded a filter that an earlier test
        // saved.
        filter = TFilter();
        filter.Enabled = true;
        filter.Folders = {folderA};
        filter.DoNotMarkFolderNames = true;
        filter.SetExcludeFolderNameWords(u"tmp|cache"_s);
        filter.SetExcludeExt(u"*.png|*.gif"_s);
        // Switched off but with a value, so the tests can see that the dialog shows the 100
        // although its field is disabled.
        filter.DoNotMarkSmallerFileSize = false;
        filter.SmallerFileSize = 100;
        filter.SmallerFileSizeType = TFilter::KBytes;
        filter.DoNotMarkBiggerFileSize = true;
        filter.BiggerFileSize = 3000;
        filter.BiggerFileSizeType = TFilter::MBytes;
        filter.DoNotMarkOlderFiles = true;
        // The time of day cannot be seen in a date field; it is set to an unusual value so that
        // losing it would show after OK.
        filter.OlderFilesDate64 = QDateTimeToDateTime(QDateTime(QDate(2019, 3, 4), QTime(13, 14, 15)));
        filter.DateOlderType = TFilter::LastWriteTime;
        filter.DoNotMarkNewerFiles = false;
        filter.DoNotMarkFileNames = false;
        filter.SetExcludeFileNameWords(u"dsc"_s);
        filter.Mode = TFilter::IncludeOnlyMatches;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(sandbox.isValid());
        UseWindowSandbox(sandbox.path());
        folderA = sandbox.path() + u"/A/"_s;
        // The trailing slash is part of the expected text: the folder picker's result is compared
        // with this string as it stands.
        folderB = sandbox.path() + u"/B/"_s;
        QVERIFY(QDir().mkpath(folderA) && QDir().mkpath(folderB));
    }

    void showsTheFilterAndStoresItOnlyOnOk()
    {
        TSettings settings;
        SetUpFilter(settings);
        TFilterForm form(settings);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), u"Filter Files And Folders"_s);
        QCOMPARE(Items(form, "FoldersListBox"), QStringList({folderA}));
        // The stored string is split at "|" into entries, and each stored extension starts out
        // checked.
        QCOMPARE(Items(form, "ExtCheckListBox"), QStringList({u"*.png+"_s, u"*.gif+"_s}));
        QVERIFY(Child<QCheckBox>(form, "DoNotMarkFolderNames")->isChecked());
        QCOMPARE(Child<QLineEdit>(form, "ExcludeFolderNameWords")->text(), u"tmp|cache"_s);
        QVERIFY(Child<QLineEdit>(form, "ExcludeFolderNameWords")->isEnabled());
        QVERIFY(!Child<QCheckBox>(form, "DoNotMarkSmallerFileSize")->isChecked());
        QCOMPARE(Child<QSpinBox>(form, "SmallerFileSize")->value(), 100);
        // Index 1 stands for KBytes, the unit set above; choosing index 2 further down is stored
        // as MBytes.
        QCOMPARE(Child<QComboBox>(form, "SmallerFileSizeType")->currentIndex(), 1);
        QVERIFY(!Child<QSpinBox>(form, "SmallerFileSize")->isEnabled());
        QVERIFY(!Child<QComboBox>(form, "SmallerFileSizeType")->isEnabled());
        QCOMPARE(Child<QSpinBox>(form, "BiggerFileSize")->value(), 3000);
        QVERIFY(Child<QSpinBox>(form, "BiggerFileSize")->isEnabled());
        QCOMPARE(Child<QDateEdit>(form, "OlderFilesDateTime")->date(), QDate(2019, 3, 4));
        QVERIFY(!Child<QDateEdit>(form, "NewerFilesDateTime")->isEnabled());
        QVERIFY(!Child<QLineEdit>(form, "ExcludeFileNameWords")->isEnabled());
        QVERIFY(Child<QRadioButton>(form, "IncludeRadioButton")->isChecked());

        // Switches only enable their controls; the filter waits for OK.
        Child<QCheckBox>(form, "DoNotMarkSmallerFileSize")->click();
        QVERIFY(Child<QSpinBox>(form, "SmallerFileSize")->isEnabled());
        QVERIFY(!settings.Filter().DoNotMarkSmallerFileSize);
        Child<QCheckBox>(form, "DoNotMarkFolderNames")->click();
        QVERIFY(!Child<QLineEdit>(form, "ExcludeFolderNameWords")->isEnabled());
        Child<QCheckBox>(form, "DoNotMarkFileNames")->click();
        // The words are split at "|" and trimmed at their ends, while inner spaces stay: this
        // gives "my photo" and "dsc".
        Child<QLineEdit>(form, "ExcludeFileNameWords")->setText(u" my photo|dsc "_s);
        Child<QSpinBox>(form, "SmallerFileSize")->setValue(7);
        Child<QComboBox>(form, "SmallerFileSizeType")->setCurrentIndex(2);
        Child<QDateEdit>(form, "OlderFilesDateTime")->setDate(QDate(2021, 1, 2));
        Child<QRadioButton>(form, "ExcludeRadioButton")->click();
        // Extensions: added at the end, Delete drops the focused one, unchecked ones are not stored.
        Child<QLineEdit>(form, "ExtEdit")->setText(u"*.bmp"_s);
        QTest::keyClick(Child<QLineEdit>(form, "ExtEdit"), Qt::Key_Return);
        auto* extensions = Child<QListWidget>(form, "ExtCheckListBox");
        extensions->setCurrentRow(0);
        // The list goes from png, gif, bmp to gif, bmp, so row 0 is now *.gif, the entry that gets
        // unchecked next.
        QTest::keyClick(extensions, Qt::Key_Delete);
        extensions->item(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(Items(form, "ExtCheckListBox"), QStringList({u"*.gif-"_s, u"*.bmp+"_s}));
        QCOMPARE(settings.Filter().ExcludeExt(), u"*.png|*.gif"_s);
        // Folders come from the folder picker.
        WhenModal(u"BrowseForFoldersForm"_s, [this](QDialog* dialog) {
            // The start folder stands in for a choice by the user: accepting at once returns
            // folderB.
            static_cast<TBrowseForFoldersForm*>(dialog)->SetStartFolder(folderB);
            dialog->accept();
        });
        Child<QPushButton>(form, "AddFolderButton")->click();
        QCOMPARE(Items(form, "FoldersListBox"), QStringList({folderA, folderB}));
        // The dialog's list already has two folders, the filter still one, since OK has not been
        // pressed.
        QVERIFY(settings.Filter().Folders.size() == 1);
        QVERIFY(form.isVisible());

        Child<QPushButton>(form, "OKButton")->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        const TFilter& filter = settings.Filter();
        QVERIFY(filter.Enabled);
        // *.png was deleted and *.gif unchecked, so *.bmp alone is left to store.
        QCOMPARE(filter.ExcludeExt(), u"*.bmp"_s);
        QVERIFY(filter.DoNotMarkSmallerFileSize);
        QCOMPARE(filter.SmallerFileSize, int64_t(7));
        QCOMPARE(filter.SmallerFileSizeType, TFilter::MBytes);
        QVERIFY(!filter.DoNotMarkFolderNames);
        QVERIFY(filter.DoNotMarkFileNames);
        QCOMPARE(filter.FileNameWordList(), QStringList({u"my photo"_s, u"dsc"_s}));
        QCOMPARE(filter.Mode, TFilter::ExcludeMatches);
        // The picker changes the date; the time of day stays.
        QCOMPARE(DateTimeToQDateTime(filter.OlderFilesDate64), QDateTime(QDate(2021, 1, 2), QTime(13, 14, 15)));
        QCOMPARE(filter.DateOlderType, TFilter::LastWriteTime);
        QCOMPARE(filter.Folders, QStringList({folderA, folderB}));
        // The folder taken from the picker is also remembered as the last one used.
        QCOMPARE(settings.LastFolder, folderB);

        // OK saved the settings with the filter.
        const TSettings loaded;
        QCOMPARE(loaded.Filter().ExcludeExt(), u"*.bmp"_s);
        QCOMPARE(loaded.Filter().Folders, QStringList({folderA, folderB}));
        QVERIFY(loaded.Filter().Enabled);
    }

    void cancelAndEscSwitchTheFilterOff()
    {
        // Both ways out have to behave alike, each with fresh settings and a new dialog.
        for (const bool esc : {false, true}) {
            TSettings settings;
            SetUpFilter(settings);
            TFilterForm form(settings);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            Child<QCheckBox>(form, "DoNotMarkNewerFiles")->click();
            if (esc)
                QTest::keyClick(&form, Qt::Key_Escape);
            else
                Child<QPushButton>(form, "CancelButton")->click();
            QCOMPARE(form.result(), int(QDialog::Rejected));
            // The filter was on before the dialog opened. Rejecting switches it off, yet neither
            // the rule clicked above nor any change to the extensions gets into it.
            QVERIFY(!settings.Filter().Enabled);
            QVERIFY(!settings.Filter().DoNotMarkNewerFiles);
            QCOMPARE(settings.Filter().ExcludeExt(), u"*.png|*.gif"_s);
        }
    }

    void resetShowsAnEmptyRuleSet()
    {
        TSettings settings;
        SetUpFilter(settings);
        TFilterForm form(settings);
        form.show();
        Child<QPushButton>(form, "ResetButton")->click();
        QVERIFY(form.isVisible());
        QVERIFY(Items(form, "FoldersListBox").isEmpty());
        QVERIFY(Items(form, "ExtCheckListBox").isEmpty());
        for (const char* name : {"DoNotMarkFolderNames", "DoNotMarkSmallerFileSize", "DoNotMarkBiggerFileSize",
                                 "DoNotMarkOlderFiles", "DoNotMarkNewerFiles", "DoNotMarkFileNames"})
            QVERIFY2(!Child<QCheckBox>(form, name)->isChecked(), name);
        for (const char* name : {"SmallerFileSize", "BiggerFileSize"})
            QCOMPARE(Child<QSpinBox>(form, name)->value(), 0);
        QVERIFY(!Child<QSpinBox>(form, "BiggerFileSize")->isEnabled());
        QVERIFY(Child<QLineEdit>(form, "ExcludeFileNameWords")->text().isEmpty());
        // The date set up in 2019 gives way to today, so reset replaces the values of rules as
        // well as their switches.
        QCOMPARE(Child<QDateEdit>(form, "OlderFilesDateTime")->date(), QDate::currentDate());
        QVERIFY(Child<QRadioButton>(form, "ExcludeRadioButton")->isChecked());
        // Reset alone changes nothing in the filter.
        QCOMPARE(settings.Filter().Folders, QStringList({folderA}));
        Child<QPushButton>(form, "OKButton")->click();
        QVERIFY(settings.Filter().Folders.isEmpty());
        QVERIFY(settings.Filter().ExtList().isEmpty());
        QVERIFY(!settings.Filter().DoNotMarkBiggerFileSize);
        // Accepting an empty rule set still leaves the filter switched on; only cancelling turns
        // it off.
        QVERIFY(settings.Filter().Enabled);
    }

    // The window's tool button: switching on opens the dialog, cancelling it switches off again, switching
    // off opens nothing.
    void toolButtonTogglesTheFilter()
    {
        // A folder of its own, because the earlier tests saved a filter that is switched on and
        // the button has to start as OFF.
        UseWindowSandbox(sandbox.path() + u"/window"_s);
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* button = Child<QToolButton>(form, "FilterToolButton");
        QCOMPARE(button->text(), u"Filter is OFF"_s);
        QCOMPARE(button->toolTip(), u"Set filtering options before running a scan."_s);

        // The click checks the button and opens the dialog; rejecting it has to uncheck the button
        // again before click() returns.
        WhenModal(u"FilterForm"_s, [](QDialog* dialog) { dialog->reject(); });
        button->click();
        QVERIFY(!button->isChecked());
        QCOMPARE(button->text(), u"Filter is OFF"_s);
        QVERIFY(!form.Settings().Filter().Enabled);

        WhenModal(u"FilterForm"_s, [](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(u"ExtEdit"_s)->setText(u"*.png"_s);
            // The button takes the typed extension into the list, as Return does in the edit
            // field.
            dialog->findChild<QPushButton*>(u"AddButton"_s)->click();
            dialog->accept();
        });
        button->click();
        QVERIFY(button->isChecked());
        QCOMPARE(button->text(), u"Filter is ON"_s);
        QVERIFY(form.Settings().Filter().Enabled);
        QCOMPARE(form.Settings().Filter().ExcludeExt(), u"*.png"_s);

        bool opened = false;
        WhenModal(u"FilterForm"_s, [&opened](QDialog* dialog) {
            opened = true;
            dialog->reject();
        });
        button->click();
        // Leaves the event loop time to run the script, so a dialog that opened late would set the
        // flag too.
        QTest::qWait(50);
        QVERIFY(!opened);
        QVERIFY(!button->isChecked());
        QCOMPARE(button->text(), u"Filter is OFF"_s);
        QVERIFY(!form.Settings().Filter().Enabled);
        form.close();
        // Read afresh from disk: the filter must be stored as off by the time the window has
        // closed.
        QVERIFY(!TSettings().Filter().Enabled);
    }
};

QTEST_MAIN(FilterFormTest)
#include "filterform_test.moc"
