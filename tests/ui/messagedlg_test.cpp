/*
 * Runs the message dialog with and without its check box and checks the returned button, the
 * caption for each type and the reported tick. Execute blocks until the box is answered, so the
 * answer and a script that inspects the open box are armed beforehand.
 */
#include "ui/dialogs/messagedlg.h"

#include "answerbox.h"

#include <QCheckBox>
#include <QtTest>

using namespace Qt::StringLiterals;

class MessageDlgTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reportsTheTickedCheckBox_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::newRow("ticked") << true;
        QTest::newRow("left alone") << false;
    }

    void reportsTheTickedCheckBox()
    {
        QFETCH(bool, tick);
        QWidget owner;
        TMessageDlg dialog;
        dialog.SetShowCheckBox(true);
        TSeenBox seen;
        QString checkBoxCaption;
        // The script runs while the box is open, the time when its check box can be read and
        // ticked.
        AnswerNextBox(QMessageBox::Ok, seen, [tick, &checkBoxCaption](QMessageBox* box) {
            checkBoxCaption = box->checkBox()->text();
            box->checkBox()->setChecked(tick);
        });
        const int result =
            dialog.Execute(&owner, u"Some files were not found."_s, QMessageBox::Warning, QMessageBox::Ok);
        QCOMPARE(result, int(QMessageBox::Ok));
        QCOMPARE(dialog.Checked(), tick);
        QCOMPARE(checkBoxCaption, u"&Don't show this message again."_s);
        QCOMPARE(seen.caption, u"Warning"_s);
        QCOMPARE(seen.text, u"Some files were not found."_s);
        QCOMPARE(seen.parent, &owner);
    }

    void captionFollowsTheType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("caption");
        QTest::newRow("warning") << int(QMessageBox::Warning) << u"Warning"_s;
        QTest::newRow("error") << int(QMessageBox::Critical) << u"Error"_s;
        QTest::newRow("information") << int(QMessageBox::Information) << u"Information"_s;
        QTest::newRow("confirmation") << int(QMessageBox::Question) << u"Confirm"_s;
    }

    void captionFollowsTheType()
    {
        QFETCH(int, type);
        QFETCH(QString, caption);
        TMessageDlg dialog;
        // A caption alone does not bring up the check box; SetShowCheckBox, which is not called
        // here, does that.
        dialog.SetCheckBoxCaption(u"Remember"_s);
        TSeenBox seen;
        // Starts as true, so the check below also fails if the script never ran.
        bool hadCheckBox = true;
        AnswerNextBox(QMessageBox::No, seen,
                      [&hadCheckBox](QMessageBox* box) { hadCheckBox = box->checkBox(); });
        const int result =
            dialog.Execute(nullptr, u"x"_s, QMessageBox::Icon(type), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(result, int(QMessageBox::No));
        QCOMPARE(seen.caption, caption);
        QVERIFY(!hadCheckBox);
        QVERIFY(!dialog.Checked());
    }
};

QTEST_MAIN(MessageDlgTest)
#include "messagedlg_test.moc"
