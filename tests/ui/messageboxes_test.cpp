/*
 * Checks the question, error and warning boxes: caption, icon, buttons, text, owner and the value
 * Confirm returns. Each test arms AnswerNextBox first, because the call under test returns only
 * once its box is answered, and then reads from TSeenBox what the box showed. One main window is
 * shared by the tests, so the test that hides it must show it again.
 */
#include "ui/dialogs/messageboxes.h"

#include "answerbox.h"

#include <QMainWindow>
#include <QtTest>

class MessageBoxesTest : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase()
    {
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    }

    void confirmReturnsTheAnswer_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("expected");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("No") << int(QMessageBox::No) << false;
    }

    void confirmReturnsTheAnswer()
    {
        QFETCH(int, button);
        QFETCH(bool, expected);
        TSeenBox seen;
        AnswerNextBox(static_cast<QMessageBox::StandardButton>(button), seen);
        QCOMPARE(Confirm(QStringLiteral("Delete 3 files?")), expected);
        QCOMPARE(seen.caption, QStringLiteral("Confirm"));
        QCOMPARE(seen.text, QStringLiteral("Delete 3 files?"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    }

    void errorAndWarningBoxes_data()
    {
        QTest::addColumn<bool>("isError");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::newRow("error") << true << QStringLiteral("Error") << int(QMessageBox::Critical);
        QTest::newRow("warning") << false << QStringLiteral("Warning") << int(QMessageBox::Warning);
    }

    void errorAndWarningBoxes()
    {
        QFETCH(bool, isError);
        QFETCH(QString, caption);
        QFETCH(int, icon);
        TSeenBox seen;
        AnswerNextBox(QMessageBox::Ok, seen);
        if (isError)
            ShowError(QStringLiteral("Cannot open the cache."));
        else
            ShowWarning(QStringLiteral("Cannot open the cache."));
        QCOMPARE(seen.caption, caption);
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void givenOwnerComesFirst()
    {
        // Never shown, so it can become the box's parent only by being passed as the argument.
        QWidget owner;
        TSeenBox seen;
        AnswerNextBox(QMessageBox::Ok, seen);
        ShowWarning(QStringLiteral("x"), &owner);
        QCOMPARE(seen.parent, &owner);
    }

    void ownerIsTheActiveWindow()
    {
        QWidget active;
        active.show();
        active.activateWindow();
        // Activation is asynchronous; without the wait the box could open while another window is
        // still the active one.
        QVERIFY(QTest::qWaitForWindowActive(&active));
        TSeenBox seen;
        AnswerNextBox(QMessageBox::Ok, seen);
        ShowError(QStringLiteral("x"));
        QCOMPARE(seen.parent, &active);
    }

    void ownerFallsBackToTheMainWindow()
    {
        mainWindow.hide();
        // With no active window left and no owner passed, the main window is the remaining
        // candidate, although it is hidden.
        QTRY_VERIFY(QApplication::activeWindow() == nullptr);
        TSeenBox seen;
        AnswerNextBox(QMessageBox::Ok, seen);
        ShowError(QStringLiteral("x"));
        QCOMPARE(seen.parent, &mainWindow);
        // Restores the state initTestCase set up for the other tests.
        mainWindow.show();
    }

  private:
    // No test passes it to a box; the fallback test expects it to be found among the application's
    // windows.
    QMainWindow mainWindow;
};

QTEST_MAIN(MessageBoxesTest)
#include "messageboxes_test.moc"
