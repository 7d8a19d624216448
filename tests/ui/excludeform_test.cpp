/*
 * Checks the dialog for the files that automatic marking leaves out, and the rule by which its
 * list accepts an extension. The long test opens the dialog twice on one settings object, leaving
 * it by OK and then by Cancel, and follows which edits are written at once and which wait. At its
 * end a new settings object reads the result back from the temporary configuration folder.
 */
#include "store/settings.h"
#include "ui/dialogs/excludeform.h"
#include "ui/dialogs/extensionlistbox.h"

#include "dialogtesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class ExcludeFormTest : public QObject
{
    Q_OBJECT
private:
    static QStringList Entries(QWidget& form)
    {
        auto* list = Child<QListWidget>(form, "ExtCheckListBox");
        QStringList entries;
        // The mark after the text is the check state, so a checked *.png reads "*.png+" and an
        // unchecked one "*.png-".
        for (int row = 0; row < list->count(); ++row)
            entries << list->item(row)->text() + (list->item(row)->checkState() == Qt::Checked ? "+" : "-");
        return entries;
    }

    static void Type(QWidget& form, const QString& text)
    {
        auto* edit = Child<QLineEdit>(form, "ExtEdit");
        // setText replaces whatever a refused entry may have left in the edit.
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QTemporaryDir config;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }

    void extensionsAreAddedOnlyWhenWellFormedAndNew()
    {
        // The shortest form accepted: "*.", then one character. The refused texts lack the star,
        // the dot or anything after the dot.
        QVERIFY(TExtensionListBox::CanAddExtension({}, u"*.j"_s));
        for (const QString& text : {u".jpg"_s, u"jpg"_s, u"*j"_s, u"*."_s, u"*jpg"_s})
            QVERIFY2(!TExtensionListBox::CanAddExtension({}, text), qPrintable(text));
        // Letter case does not make an extension new.
        QVERIFY(!TExtensionListBox::CanAddExtension({u"*.jpg"_s}, u"*.JPG"_s));
    }

    void showsStoresAndWritesThrough()
    {
        TSettings settings;
        settings.SetExcludeExt(u"*.png|*.gif"_s);
        settings.DoNotMarkFileNames = false;
        settings.DoNotMarkFolders = true;
        settings.DoNotMarkSmallerFileSize = false;
        settings.DoNotMarkBiggerFileSize = false;
        // Kept to show later that picking another day leaves the time of day alone.
        const TDateTime olderLimit = settings.OlderFilesDate64;
        {
            TExcludeForm form(settings);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QCOMPARE(form.windowTitle(), u"Exclude Files From Auto Check"_s);
            QCOMPARE(Entries(form), QStringList({u"*.png+"_s, u"*.gif+"_s}));
            QVERIFY(Child<QCheckBox>(form, "DoNotMarkFolders")->isChecked());
            // Checked but greyed, because DoNotMarkFileNames is off; switching that on further
            // down enables it.
            QVERIFY(!Child<QCheckBox>(form, "DoNotMarkFolders")->isEnabled());
            QVERIFY(!Child<QSpinBox>(form, "SmallerFileSize")->isEnabled());

            // Of the four texts this one alone is added, without its blanks but with its capitals.
            // The next two match *.JPG and *.png apart from case, and the last has no dot.
            Type(form, u" *.JPG "_s);
            Type(form, u"*.jpg"_s);
            Type(form, u"*.PNG"_s);
            Type(form, u"*jpg"_s);
            QVERIFY(form.isVisible()); // Enter added, it did not close the dialog
            QCOMPARE(Entries(form), QStringList({u"*.png+"_s, u"*.gif+"_s, u"*.JPG+"_s}));
            // An unchecked entry stays visible but is not stored, so OK leaves "*.gif|*.JPG".
            Child<QListWidget>(form, "ExtCheckListBox")->item(0)->setCheckState(Qt::Unchecked);

            // Switches, numbers and units reach the settings at once; words and extensions wait for OK.
            Child<QCheckBox>(form, "DoNotMarkSmallerFileSize")->click();
            QVERIFY(settings.DoNotMarkSmallerFileSize);
            QVERIFY(Child<QSpinBox>(form, "SmallerFileSize")->isEnabled());
            Child<QSpinBox>(form, "SmallerFileSize")->setValue(3000);
            Child<QComboBox>(form, "SmallerFileSizeType")->setCurrentIndex(2);
            QCOMPARE(settings.SmallerFileSize, 3000);
            QCOMPARE(settings.SmallerFileSizeType, 2);
            Child<QCheckBox>(form, "DoNotMarkFileNames")->click();
            QVERIFY(Child<QCheckBox>(form, "DoNotMarkFolders")->isEnabled());
            // Once stored, the text is split at "|" and trimmed: the blanks before "my photo" go,
            // the one inside it stays.
            Child<QLineEdit>(form, "ExcludeFileNameWords")->setText(u"  my photo|dsc "_s);
            QCOMPARE(settings.ExcludeFileNameWords(), QString());
            Child<QDateEdit>(form, "OlderFilesDateTime")->setDate(QDate(2020, 5, 17));
            QCOMPARE(DateTimeToQDateTime(settings.OlderFilesDate64).date(), QDate(2020, 5, 17));
            QCOMPARE(DateTimeToQDateTime(settings.OlderFilesDate64).time(), DateTimeToQDateTime(olderLimit).time());

            Child<QPushButton>(form, "OKButton")->click();
            QCOMPARE(form.result(), int(QDialog::Accepted));
        }
        QCOMPARE(settings.ExcludeExt(), u"*.gif|*.JPG"_s);
        QCOMPARE(settings.ExcludeFileNameWordsList(), QStringList({u"my photo"_s, u"dsc"_s}));
        QVERIFY(settings.DoNotMarkFileNames);

        // Cancel keeps the switches already written and the old list.
        {
            TExcludeForm form(settings);
            form.show();
            QCOMPARE(Entries(form), QStringList({u"*.gif+"_s, u"*.JPG+"_s}));
            // Added to the list on screen and then lost with Cancel, unlike the switch clicked
            // next.
            Type(form, u"*.bmp"_s);
            Child<QCheckBox>(form, "DoNotMarkBiggerFileSize")->click();
            Child<QPushButton>(form, "CancelButton")->click();
        }
        QVERIFY(settings.DoNotMarkBiggerFileSize);
        QCOMPARE(settings.ExcludeExt(), u"*.gif|*.JPG"_s);

        // The saved settings load back.
        const TSettings loaded;
        // Nothing in this test calls Save(), yet a new settings object must find the values on
        // disk.
        QCOMPARE(loaded.ExcludeExt(), u"*.gif|*.JPG"_s);
        QCOMPARE(loaded.SmallerFileSize, 3000);
    }
};

QTEST_MAIN(ExcludeFormTest)
#include "excludeform_test.moc"
