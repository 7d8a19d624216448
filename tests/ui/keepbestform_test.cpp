/*
 * Works the keep-best dialog through its child widgets and checks what reaches the preset store.
 * The first test edits the list it opens with, names it and presses OK, then reads it back through
 * a fresh TKeepPresets; the second deletes that preset and cancels. Both share one temporary
 * configuration folder, and the second needs the preset the first left there, so they must run in
 * the order they are declared.
 */
#include "store/keeppresets.h"
#include "ui/dialogs/keepbestform.h"

#include "dialogtesting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class KeepBestFormTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir config;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        // Set before the first Load, so that the tests start without saved presets and leave the
        // user's own configuration alone.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }

    void editsAListAndSavesItUnderAName()
    {
        TKeepPresets presets;
        presets.Load();
        {
            TKeepBestForm form(presets);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QCOMPARE(form.windowTitle(), u"Keep the best copy"_s);
            QCOMPARE(Child<QComboBox>(form, "PresetCombo")->currentText(), u"Originals first"_s);
            auto* list = Child<QListWidget>(form, "CriteriaList");
            QCOMPARE(list->count(), int(TKeepBestList::AllCriteria().size()));
            QCOMPARE(list->item(0)->text(), u"No border added"_s);
            QVERIFY(!Child<QPushButton>(form, "UpButton")->isEnabled());
            QVERIFY(!Child<QComboBox>(form, "DirectionCombo")->isEnabled());

            // File size to the top, smallest first, and the border criterion switched off.
            const int sizeRow = list->count() - 1;
            list->setCurrentRow(sizeRow);
            QVERIFY(Child<QComboBox>(form, "DirectionCombo")->isEnabled());
            Child<QComboBox>(form, "DirectionCombo")->setCurrentIndex(1);
            // Each click moves the row up one place, so sizeRow clicks bring the last row to the
            // top. The selection has to follow the moved row, or the next click would move another
            // criterion.
            for (int i = 0; i < sizeRow; ++i)
                Child<QPushButton>(form, "UpButton")->click();
            QCOMPARE(list->currentRow(), 0);
            QCOMPARE(list->item(0)->text(), u"File size"_s);
            // The border criterion, first until now, was pushed down to row 1.
            list->item(1)->setCheckState(Qt::Unchecked);
            Child<QLineEdit>(form, "NamePatternsEdit")->setText(u" (1)|_web"_s);
            Child<QSpinBox>(form, "MarginSpin")->setValue(5);
            Child<QLineEdit>(form, "PresetNameEdit")->setText(u"Mine"_s);
            Child<QPushButton>(form, "OKButton")->click();
            QCOMPARE(form.result(), int(QDialog::Accepted));
        }
        // A second object sees only what was stored, not what the form left in memory.
        TKeepPresets saved;
        saved.Load();
        QCOMPARE(saved.Current(), u"Mine"_s);
        const TKeepBestList mine = saved.CurrentList();
        QVERIFY(mine.Steps[0] == (TKeepBestList::TStep{TKeepCriterion::FileSize, true, true}));
        // The last value of a step follows its check box, so the switched-off criterion stays in
        // the list with false.
        QVERIFY(mine.Steps[1] == (TKeepBestList::TStep{TKeepCriterion::NoBorder, true, false}));
        QCOMPARE(mine.NamePatterns, QStringList({u" (1)"_s, u"_web"_s}));
        QCOMPARE(mine.Margin, 5);
        // Saving under a new name must leave the preset the edit started from at its defaults.
        QCOMPARE(saved.List(u"Originals first"_s), TKeepBestList());
    }

    void cancelKeepsEvenADeletedPreset()
    {
        TKeepPresets presets;
        presets.Load();
        QVERIFY(presets.Has(u"Mine"_s));
        {
            TKeepBestForm form(presets);
            form.show();
            QCOMPARE(Child<QComboBox>(form, "PresetCombo")->currentText(), u"Mine"_s);
            Child<QPushButton>(form, "DeletePresetButton")->click();
            QCOMPARE(Child<QComboBox>(form, "PresetCombo")->currentText(), u"Originals first"_s);
            QCOMPARE(Child<QComboBox>(form, "PresetCombo")->count(), 3);
            Child<QPushButton>(form, "CancelButton")->click();
        }
        // The form was given this very object, so the deletion must stay inside the form until OK.
        QVERIFY(presets.Has(u"Mine"_s));
        QCOMPARE(presets.Current(), u"Mine"_s);
    }
};

QTEST_MAIN(KeepBestFormTest)
#include "keepbestform_test.moc"
