/*
 * Drives the preview window with real key presses and checks what it does to the row list and the
 * settings it is given. The list is a fake that keeps images in memory and records check changes
 * and removals, so nothing is deleted from disk. Before each test init builds settings, then rows,
 * then the form; a test that needs other start conditions replaces rows or form before it opens
 * the window. Pictures and titles are waited for with the QTRY macros, while the effects of a key
 * are mostly compared at once.
 */
#include "answerbox.h"

#include "base/registry.h"
#include "model/dimage.h"
#include "store/settings.h"
#include "ui/dialogs/previewform.h"
#include "ui/dialogs/previewrows.h"
#include "ui/dialogs/zoomview.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The source directory is a string macro set by the build, so it joins the literal at compile time
// and the tests can run from any working directory.
QString Fixture(const char* name)
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/imaging/") + QLatin1String(name);
}

// The results list as a plain list of rows with one selected row.
class TFakeRows : public TPreviewRows
{
public:
    // Creates the images in path order, so that row n stands for paths[n].
    explicit TFakeRows(const QStringList& paths)
    {
        for (const QString& path : paths)
            images.push_back(std::make_unique<TDImage>(path, 64));
    }
    int RowCount() const override { return int(images.size()); }
    int SelectedRow() const override { return selected; }
    int SelectedCount() const override { return selected >= 0 ? 1 : 0; }
    void SelectRow(int row) override { selected = row; }
    // The pointer stays owned by this list and dies when its row is removed. A row outside the
    // list, including the -1 of an empty selection, gives null.
    TDImage* ImageAt(int row) const override
    {
        return row >= 0 && row < RowCount() ? images[size_t(row)].get() : nullptr;
    }
    void CheckChanged(int row) override { checkChanges << row; }
    // Needs a selected row, since erase gets begin() + selected. The index stays put, so the next
    // image moves under it: removing row 1 of 3 leaves row 1 selected, now holding the former row
    // 2. Removing the last row steps back by one, and removing the sole row gives -1, which
    // SelectedCount reports as 0.
    void RemoveSelectedRows(bool deleteFromDisk) override
    {
        removals << deleteFromDisk;
        images.erase(images.begin() + selected);
        if (selected >= RowCount())
            selected = RowCount() - 1;
    }

    std::vector<std::unique_ptr<TDImage>> images;
    int selected = 0;
    QList<int> checkChanges;
    QList<bool> removals;
};

} // namespace

class PreviewFormTest : public QObject
{
    Q_OBJECT

private:
    // One directory for the whole run; it is removed when the test object is destroyed.
    QTemporaryDir config;
    std::unique_ptr<TSettings> settings;
    std::unique_ptr<TFakeRows> rows;
    std::unique_ptr<TPreviewForm> form;

    // Opens the window on the selected row without blocking, as the main window's modal call would.
    void OpenOn(int row)
    {
        // The row is selected and the image set before show, so both are in place when the window
        // appears. The wait for CurrentRow runs the event loop. If it times out, it returns from
        // this helper alone and the calling test goes on.
        rows->SelectRow(row);
        form->CurrentImage = rows->ImageAt(row);
        form->show();
        QTRY_COMPARE(form->CurrentRow, row);
    }
    QPushButton* Button(const char* name) { return form->findChild<QPushButton*>(QLatin1String(name)); }
    QCheckBox* Box(const char* name) { return form->findChild<QCheckBox*>(QLatin1String(name)); }

private Q_SLOTS:
    void init()
    {
        // Set before TSettings is constructed, so that a configuration path taken from this
        // variable falls in the temporary directory and not in the user's own.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        settings = std::make_unique<TSettings>();
        settings->AdjustOrientation = true;
        rows = std::make_unique<TFakeRows>(QStringList{Fixture("quad.png"), Fixture("quad.jpg"), Fixture("quad.gif")});
        form = std::make_unique<TPreviewForm>(*settings, *rows);
        form->resize(640, 480);
    }
    void cleanup()
    {
        // The form goes first because it was built on the other two objects.
        form.reset();
        rows.reset();
        settings.reset();
    }

    void NavigationStopsAtTheFirstAndLastRows()
    {
        OpenOn(0);
        // On row 0 there is nothing before, so one button is off and the other on; row 2 below is
        // the mirror case.
        QVERIFY(!Button("PreviousBtn")->isEnabled());
        QVERIFY(Button("NextBtn")->isEnabled());
        QTest::keyClick(form.get(), Qt::Key_Right);
        QCOMPARE(rows->selected, 1);
        QCOMPARE(form->CurrentImage, rows->ImageAt(1));
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QCOMPARE(form->CurrentRow, 2);
        QVERIFY(!Button("NextBtn")->isEnabled());
        // Return on the last row must neither wrap round to row 0 nor close the window.
        QTest::keyClick(form.get(), Qt::Key_Return);
        QCOMPARE(form->CurrentRow, 2);
        QVERIFY(form->isVisible());
        // Sent to the button, not the form, so this also covers arrow keys pressed while a child
        // widget has the focus.
        QTest::keyClick(Button("PreviousBtn"), Qt::Key_Left);
        QCOMPARE(form->CurrentRow, 1);
        QTRY_VERIFY(form->windowTitle().startsWith(Fixture("quad.jpg") + QStringLiteral(" - ")));
        QTRY_VERIFY(form->View().HasPicture());
    }

    void SpaceAndCMarkTheImageForDeletion()
    {
        OpenOn(1);
        QTest::keyClick(form.get(), Qt::Key_Space);
        // 2 is the checked state and 0 the unchecked one. Space takes the image from 0 to 2, and C
        // takes the same image back to 0.
        QCOMPARE(int(rows->ImageAt(1)->CheckState), 2);
        QVERIFY(Box("DuplicateChk")->isChecked());
        // Compared before C is pressed, so the list must hold exactly one notification, for row 1.
        QCOMPARE(rows->checkChanges, QList<int>{1});
        QTest::keyClick(form.get(), Qt::Key_C);
        QCOMPARE(int(rows->ImageAt(1)->CheckState), 0);
    }

    void DeleteAsksAndRemovesWhileCtrlDeleteDoesNothing()
    {
        OpenOn(1);
        QTest::keyClick(form.get(), Qt::Key_Delete, Qt::ControlModifier);
        QVERIFY(rows->removals.isEmpty());

        TSeenBox seen;
        // The answer has to be arranged before the key press, because the question box holds up
        // keyClick until it is closed.
        AnswerNextBox(QMessageBox::Yes, seen);
        QTest::keyClick(form.get(), Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(seen.text, QStringLiteral("Do you want to delete the selected file from disk?"));
        // Shift+Delete passes true, for deletion from disk, while plain Delete below asks about
        // the list alone.
        QCOMPARE(rows->removals, QList<bool>{true});
        // The removed image no longer exists, so the window must have moved on to the one that
        // slid into row 1.
        QCOMPARE(form->CurrentImage, rows->ImageAt(1));

        AnswerNextBox(QMessageBox::No, seen);
        QTest::keyClick(form.get(), Qt::Key_Delete);
        QCOMPARE(seen.text,
                 QStringLiteral("Do you want to remove the selected file from the list (no files will be deleted)?"));
        // Still the single entry from the first deletion: answering No must not reach
        // RemoveSelectedRows.
        QCOMPARE(rows->removals, QList<bool>{true});
    }

    void BothFittingSwitchesOffShowTheImageAtFullSize()
    {
        OpenOn(0);
        QTRY_VERIFY(form->View().HasPicture());
        // The test starts by turning both switches on, whatever state they opened in. Q and W
        // toggle, so each is pressed only if its box is clear.
        if (!Box("AutoShrink")->isChecked())
            QTest::keyClick(form.get(), Qt::Key_Q);
        if (!Box("AutoStretch")->isChecked())
            QTest::keyClick(form.get(), Qt::Key_W);
        // Fitted to a 640x480 window, the small picture is enlarged, so its zoom cannot be 100.
        QVERIFY(form->View().Zoom() != 100);
        QTest::keyClick(form.get(), Qt::Key_Q);
        QTest::keyClick(form.get(), Qt::Key_W);
        QCOMPARE(form->View().Zoom(), 100.0);
        QCOMPARE(form->ZoomText(), QStringLiteral("Zoom Factor: 100%"));
        // The window writes its switches to the "Large" pair of settings at once, without being
        // closed.
        QVERIFY(!settings->AutoShrinkLarge);
        QVERIFY(!settings->AutoStretchLarge);
        // Zoom moves through uneven steps: one up from 100 gives 200, and two down from there end
        // at 75, not 50.
        QTest::keyClick(form.get(), Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(form->View().Zoom(), 200.0);
        QTest::keyClick(form.get(), Qt::Key_Minus, Qt::KeypadModifier);
        QTest::keyClick(form.get(), Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(form->ZoomText(), QStringLiteral("Zoom Factor: 75%"));
    }

    // With "Auto shrink" and "Auto stretch" on in the main window the window opens fitted; a zoom the user
    // chose stays from one picture to the next of the same size; the title gives the dimensions.
    void OpensFittedAndKeepsTheZoomOnNext()
    {
        // The two pairs are set to opposite values, so the checked box below shows that the first
        // pair decides how the window opens. The form is built anew to start from these values.
        settings->AutoShrink = settings->AutoStretch = true;
        settings->AutoShrinkLarge = settings->AutoStretchLarge = false;
        form = std::make_unique<TPreviewForm>(*settings, *rows);
        form->resize(640, 480);
        OpenOn(0);
        QTRY_VERIFY(form->View().HasPicture());
        QVERIFY(Box("AutoShrink")->isChecked());
        QVERIFY(form->View().Zoom() > 100);
        QTRY_VERIFY(form->windowTitle().endsWith(QStringLiteral(" - 48x32")));
        QTest::keyClick(form.get(), Qt::Key_Minus);
        // Read back instead of written as a number, because the fitted zoom it steps down from
        // depends on the window's size.
        const double chosen = form->View().Zoom();
        QTest::keyClick(form.get(), Qt::Key_Right);
        // The path shows that the title belongs to the second picture and the dimensions that its
        // size is known. Only then is the zoom compared.
        QTRY_VERIFY(form->windowTitle().startsWith(Fixture("quad.jpg")));
        QTRY_VERIFY(form->windowTitle().endsWith(QStringLiteral(" - 48x32")));
        QCOMPARE(form->View().Zoom(), chosen);
    }

    void ExifOrientationFollowsTheSetting()
    {
        for (const bool adjust : {true, false}) {
            settings->AdjustOrientation = adjust;
            rows = std::make_unique<TFakeRows>(QStringList{Fixture("quad_orient6.jpg")});
            form = std::make_unique<TPreviewForm>(*settings, *rows);
            OpenOn(0);
            QTRY_VERIFY(form->View().HasPicture());
            const QSize size = form->View().PictureSize();
            // The orientation tag 6 asks for a quarter turn. With the setting on the picture must
            // come out wider than tall, and with it off the stored pixels must show as they are,
            // not wider than tall.
            QCOMPARE(size.width() > size.height(), adjust);
            form->close();
        }
    }

    void MissingFileSaysSoAndCloses()
    {
        rows = std::make_unique<TFakeRows>(QStringList{QStringLiteral("/nonexistent/gone.png")});
        form = std::make_unique<TPreviewForm>(*settings, *rows);
        TSeenBox seen;
        // Arranged before show, since the message comes up while the window is opening. The lines
        // after it repeat the steps of OpenOn without its wait for CurrentRow.
        AnswerNextBox(QMessageBox::Ok, seen);
        rows->SelectRow(0);
        form->CurrentImage = rows->ImageAt(0);
        form->show();
        // The helper fills seen when the box appears, so the text is polled for; the window must
        // then close by itself.
        QTRY_COMPARE(seen.text, QStringLiteral("File not found!"));
        QTRY_VERIFY(!form->isVisible());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it
// for the slots to be found and the program to link.
QTEST_MAIN(PreviewFormTest)
#include "previewform_test.moc"
