/*
 * Drives the compare view against real pictures, from a saved project to the check marks in the
 * result list. SaveProject builds one group of three copied files and stores it; the main window
 * opens that project, and a key press on its grid brings up the modal compare form. That key press
 * does not return while the form is open, so the step for the form is queued first through
 * OnCompareWindow, whose timer fires inside the modal event loop.
 */
#include "answerbox.h"
#include "dialogtesting.h"
#include "engine/dfinder.h"
#include "model/dgroup.h"
#include "model/dimage.h"
#include "store/project.h"
#include "ui/dialogs/compareform.h"
#include "ui/main/mainform.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Runs a step on the compare window once it is shown modal, then closes it with Escape.
void OnCompareWindow(std::function<void(TCompareForm&)> step)
{
    // No parent, and captures by value: this function returns before the window exists, so the
    // timer and the step must outlive it.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, step]() {
        auto* form = qobject_cast<TCompareForm*>(QApplication::activeModalWidget());
        if (form == nullptr || !form->isVisible())
            return;
        // Stopped before the step runs, since a step that waits spins the event loop and a further
        // timeout would start it again.
        poll->stop();
        poll->deleteLater();
        step(*form);
        QTest::keyClick(form, Qt::Key_Escape);
    });
    poll->start();
}

} // namespace

// The compare view along a user's path: results of a scan in the window, C on the grid opens the selected
// file against its group's first, the user zooms, swaps, keeps the left one and closes; the list shows the
// check marks that decision set.
class CompareWindowTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir sandbox;
    QString scan;

    QString SaveProject()
    {
        QDir().mkpath(scan);
        TDFinder finder;
        finder.Folders.push_back({scan, 0});
        TDGroup* group = finder.NewGroup();
        for (const char* name : {"src2.jpg", "src2_rot90.jpg", "src2_half.jpg"}) {
            const QString path = scan + QLatin1String(name);
            QFile::copy(QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/nearduplicates/") + QLatin1String(name), path);
            auto image = std::make_shared<TDImage>(path, 64);
            image->Group = group;
            group->Append(image.get());
            // The group gets a bare pointer; the shared one held here keeps the picture alive
            // after this pass of the loop.
            finder.Images.push_back(image);
        }
        const QString fileName = sandbox.path() + u"/compare.pelrx"_s;
        TProject project;
        QString error;
        // A failing QVERIFY2 leaves its function with a bare return, which a function returning
        // QString cannot have, so the lambda takes it.
        [&] { QVERIFY2(project.SaveAs(fileName, finder, error), qPrintable(error)); }();
        return fileName;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(sandbox.isValid());
        UseWindowSandbox(sandbox.path());
        qputenv("XDG_DATA_HOME", QFile::encodeName(sandbox.path() + u"/data"_s));
        scan = sandbox.path() + u"/scan/"_s;
    }

    void compareFromTheGridSetsTheChecks()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(form.OpenProjectFile(SaveProject()));
        auto* grid = form.findChild<QTableView*>(u"DupGrid"_s);
        QCOMPARE(ResultRows(form), QStringList({u"src2.jpg"_s, u"src2_half.jpg"_s, u"src2_rot90.jpg"_s}));
        grid->setFocus();
        // Row 2 is src2_rot90.jpg, as the list above shows; the group's first, src2.jpg, becomes
        // the left side.
        grid->selectRow(2);

        bool ran = false;
        OnCompareWindow([&](TCompareForm& compare) {
            ran = true;
            QTRY_VERIFY(compare.BothLoaded());
            QCOMPARE(compare.LeftImage()->FileName, u"src2.jpg"_s);
            QCOMPARE(compare.RightImage()->FileName, u"src2_rot90.jpg"_s);
            QCOMPARE(compare.Alignment().Symmetry, 1);
            QTest::keyClick(&compare, Qt::Key_Plus);
            QVERIFY(compare.Zoom().Mode() == TSyncedZoom::TMode::Zoom);
            QTest::keyClick(&compare, Qt::Key_S);
            QCOMPARE(compare.LeftImage()->FileName, u"src2_rot90.jpg"_s);
            QTest::keyClick(&compare, Qt::Key_L);
            // The last pair of the list stays, saying so.
            QCOMPARE(compare.LeftImage()->FileName, u"src2_rot90.jpg"_s);
            QVERIFY(compare.findChild<QLabel*>(u"CompareStatus"_s)->text().startsWith(u"No further pair"_s));
        });
        QTest::keyClick(grid, Qt::Key_C);
        QVERIFY(ran);
        // After the swap src2_rot90.jpg is on the left, so keeping the left one checks src2.jpg.
        QCOMPARE(ResultRows(form), QStringList({u"src2.jpg [x]"_s, u"src2_half.jpg"_s, u"src2_rot90.jpg"_s}));
        QVERIFY(CloseDiscarding(form));
    }
};

QTEST_MAIN(CompareWindowTest)
#include "comparewindow_test.moc"
