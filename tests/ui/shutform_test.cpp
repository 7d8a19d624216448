/*
 * Runs the shutdown countdown of TShutForm from 30 to 0 and checks the label, the dialog result
 * and the calls that arrive at a fake logind in place of the system service. Before each test the
 * fake is set to allow everything and its record of calls is emptied, so what TakeCalls() returns
 * belongs to that test alone. Most tests call Tick() by hand to pass the seconds without waiting;
 * one leaves the count to the real timer.
 */
#include "../fakelogind.h"
#include "store/settings.h"
#include "ui/dialogs/shutform.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class ShutFormTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir sandbox;

    static QString LabelText(const TShutForm& form) { return form.findChild<QLabel*>(u"ShutLabel"_s)->text(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(sandbox.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.path()));
        // Before anything reaches for the system bus.
        TFakeLogind::Instance();
    }
    // Qt Test runs this before each test and also before each data row. A refusal set by one test
    // is thereby undone for the next.
    void init()
    {
        TFakeLogind::Instance().SetAllAnswers(u"yes"_s);
        TFakeLogind::Instance().TakeCalls();
    }
    void cleanupTestCase() { TFakeLogind::Stop(); }

    // Each action's text, and what reaches logind when the countdown runs out.
    void countdownEndsInTheAction_data()
    {
        // The column line keeps its %1 marker, which the test fills with the seconds. An empty
        // calls list, as for close, means that logind must not be contacted.
        QTest::addColumn<int>("afterScan");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("close") << 2 << u"Save project and close application"_s << u"Program will close after %1 sec..."_s
                               << QStringList();
        QTest::newRow("log off") << 3 << u"Save project and Logoff Computer"_s << u"System log off after %1 sec..."_s
                                 << QStringList{u"/org/freedesktop/login1/session/auto Terminate"_s};
        QTest::newRow("stand-by") << 4 << u"Save project and Stand-by Computer"_s
                                  << u"System stand-by after %1 sec..."_s << QStringList{u"Suspend true"_s};
        QTest::newRow("hibernate") << 5 << u"Save project and Hibernate Computer"_s
                                   << u"System hibernate after %1 sec..."_s << QStringList{u"Hibernate true"_s};
        QTest::newRow("shut down") << 6 << u"Save project and Shutdown Computer"_s
                                   << u"System shut down after %1 sec..."_s << QStringList{u"PowerOff true"_s};
    }
    void countdownEndsInTheAction()
    {
        QFETCH(int, afterScan);
        QFETCH(QString, name);
        QFETCH(QString, line);
        QFETCH(QStringList, calls);
        TSettings settings;
        settings.AfterScan = afterScan;
        TShutForm form(settings);
        QCOMPARE(form.windowTitle(), u"Warning"_s);
        // Only one marker is in the joined text, so arg(30) changes just the seconds, giving for
        // example "Program will close after 30 sec...".
        const QString text = u"You have set the 'After scan' option to \r\n'"_s + name + u"'\r\n\r\n"_s + line +
                             u"\r\n\r\nPress Cancel button to abort."_s;
        QCOMPARE(LabelText(form), text.arg(30));
        form.Tick();
        QCOMPARE(LabelText(form), text.arg(29));
        // With the tick above this makes 29, leaving one second. The action must not have started
        // yet.
        for (int second = 0; second < 28; ++second)
            form.Tick();
        // Rejected is also the value of a dialog that hasn't finished, so this shows only that it
        // hasn't been accepted.
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(TFakeLogind::Instance().TakeCalls().isEmpty());
        // The thirtieth tick reaches 0, and within this same call the action is requested and the
        // dialog accepted.
        form.Tick();
        QCOMPARE(LabelText(form), text.arg(0));
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(TFakeLogind::Instance().TakeCalls(), calls);
    }

    // The real timer: a second after opening the label says 29; Cancel stops the count and nothing happens.
    void cancelStopsTheCountdown()
    {
        TSettings settings;
        settings.AfterScan = 6;
        TShutForm form(settings);
        form.show();
        QVERIFY(LabelText(form).contains(u"after 30 sec"_s));
        // The limit of 2.5 seconds leaves room for a late first tick.
        QTRY_COMPARE_WITH_TIMEOUT(form.SecondsLeft(), 29, 2500);
        QVERIFY(LabelText(form).contains(u"after 29 sec"_s));
        form.findChild<QPushButton*>(u"CancelButton"_s)->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        // Longer than one timer period: a timer still running would have brought the count down to
        // 28.
        QTest::qWait(1300);
        QCOMPARE(form.SecondsLeft(), 29);
        QVERIFY(TFakeLogind::Instance().TakeCalls().isEmpty());
    }

    // When the system no longer allows the action at 0, nothing is asked of it and the window waits for Cancel.
    void refusedActionLeavesTheWindowOpen()
    {
        // Only this answer changes; the others stay at yes from init().
        TFakeLogind::Instance().SetAnswer(u"CanHibernate"_s, u"no"_s);
        TSettings settings;
        settings.AfterScan = 5;
        TShutForm form(settings);
        form.show();
        // These ticks use up the full 30 seconds, the point at which an allowed action would be
        // carried out.
        for (int second = 0; second < 30; ++second)
            form.Tick();
        QCOMPARE(form.SecondsLeft(), 0);
        QVERIFY(form.isVisible());
        QVERIFY(TFakeLogind::Instance().TakeCalls().isEmpty());
        form.findChild<QPushButton*>(u"CancelButton"_s)->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(ShutFormTest)
#include "shutform_test.moc"
