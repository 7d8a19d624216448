#include "answerbox.h"
#include "dialogtesting.h"
#include "base/registry.h"
#include "base/textutils.h"
#include "engine/startup.h"
#include "modalscript.h"
#include "store/settings.h"
#include "ui/main/closequestion.h"
#include "ui/main/mainform.h"
#include "ui/main/windowcaption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A picture of coarse random blocks, every seed one unlike the others. The blocks are coarse enough for a
// photo, so auto-check lets a resized copy stand for it (fine drawn detail only ever stands for the same bytes).
QImage Picture(quint32 seed)
{
    QImage image(128, 128, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    QPainter painter(&image);
    for (int y = 0; y < 128; y += 32) {
        for (int x = 0; x < 128; x += 32)
            painter.fillRect(x, y, 32, 32, QColor::fromRgb(random.generate() | 0xFF000000u));
    }
    return image;
}

QAction* MenuAction(QWidget& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == text && action->isVisible())
            return action;
    }
    qFatal("no action %s", qPrintable(text));
}

// Which of the window's controls a user can reach.
struct TEnabled
{
    bool startScan;
    bool perform;
    bool similarity;
    bool cache;
    bool autoCheck;
    bool operator==(const TEnabled&) const = default;
};

} // namespace

// A user's whole way through the window: scan a folder, review the groups, auto-check, Perform to the trash,
// save, quit and open the project again; at each step the controls the user needs and the files on disk.
class UserPathTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir sandbox;
    QString photos;
    QString project;

    static TEnabled Enabled(TMainForm& form)
    {
        auto* scanButton = form.findChild<QPushButton*>(u"ScanButton"_s);
        return {scanButton->isEnabled() && scanButton->text() == u"Start Scan"_s,
                form.findChild<QPushButton*>(u"PerformActionButton"_s)->isEnabled(),
                form.findChild<QDoubleSpinBox*>(u"SimilaritySpinEdit"_s)->isEnabled(),
                form.findChild<QComboBox*>(u"DBComboBox"_s)->isEnabled() &&
                    form.findChild<QToolButton*>(u"DeleteCacheButton"_s)->isEnabled(),
                form.findChild<QToolButton*>(u"AutoCheckToolButton"_s)->isEnabled()};
    }

    static void CheckRowByKey(TMainForm& form, const QString& name)
    {
        auto* grid = form.findChild<QTableView*>(u"DupGrid"_s);
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            if (grid->model()->index(row, 1).data().toString() == name) {
                grid->selectRow(row);
                QTest::keyClick(grid, Qt::Key_Space);
                return;
            }
        }
        QFAIL(qPrintable(u"no row "_s + name));
    }

    QString Title(bool modified) const
    {
        return TWindowCaption::Project(Startup::ApplicationTitle(), project, modified);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(sandbox.isValid());
        UseWindowSandbox(sandbox.path());
        // The trash of the sandbox's home.
        qputenv("XDG_DATA_HOME", QFile::encodeName(sandbox.path() + u"/data"_s));
        TRegistry registry;
        registry.WriteInteger(TSettings::SettingsKey(), u"PerformAction"_s, 0);
        QVERIFY(registry.Save());

        // Two pictures, each with a copy at half the size, and one picture without a copy.
        photos = sandbox.path() + u"/photos/"_s;
        QVERIFY(QDir().mkpath(photos));
        for (const auto& [name, seed] : {std::pair{"alps", 1u}, std::pair{"beach", 2u}}) {
            const QImage picture = Picture(seed);
            QVERIFY(picture.save(photos + QLatin1String(name) + u".png"_s));
            QVERIFY(picture.scaled(64, 64).save(photos + QLatin1String(name) + u"_small.png"_s));
        }
        QVERIFY(Picture(3).save(photos + u"city.png"_s));
        project = sandbox.path() + u"/trip.pelrx"_s;
    }

    void scanReviewAutoCheckPerformSaveQuitReopen()
    {
        const QString trash = sandbox.path() + u"/data/Trash/files/"_s;
        const int64_t smallBytes = QFileInfo(photos + u"alps_small.png"_s).size() +
                                   QFileInfo(photos + u"beach_small.png"_s).size();
        TModalScript script;
        {
            TMainForm form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            DropFolder(form, photos);
            QCOMPARE(Enabled(form), (TEnabled{true, false, true, true, true}));

            // Scan: everything but the scan's own button waits for it to end.
            script.Accept(); // "Scan Finished"
            form.findChild<QPushButton*>(u"ScanButton"_s)->click();
            QVERIFY(form.IsScanning());
            QCOMPARE(Enabled(form), (TEnabled{false, false, false, false, false}));
            QTRY_VERIFY_WITH_TIMEOUT(!form.IsScanning(), 60000);
            QVERIFY(script.Done());
            QVERIFY(script.seen.value(0).contains(u"Scan Finished"_s));
            // After the scan auto-check has marked the smaller copy of each group.
            QStringList rows = ResultRows(form);
            rows.sort();
            QCOMPARE(rows, QStringList({u"alps.png"_s, u"alps_small.png [x]"_s, u"beach.png"_s,
                                        u"beach_small.png [x]"_s}));
            QCOMPARE(Enabled(form), (TEnabled{true, true, true, true, true}));
            auto* pages = form.findChild<QTabWidget*>(u"BottomPageControl"_s);
            QCOMPARE(pages->currentWidget(), form.findChild<QListView*>(u"MultiPreviewTabSheet"_s));
            QCOMPARE(form.windowTitle(), TWindowCaption::Project(Startup::ApplicationTitle(), u"untitled.pelrx"_s, true));

            // Review: the user marks alps.png too, then lets auto-check decide again.
            CheckRowByKey(form, u"alps.png"_s);
            QVERIFY(form.findChild<QLabel*>(u"DupListPanel"_s)->text().contains(u"3 files checked"_s));
            script.Then([](QWidget* modal) { static_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
            MenuAction(form, u"Autocheck"_s)->trigger();
            QVERIFY(script.Done());
            QVERIFY(script.seen.last().contains(u"Do you want to use auto check?"_s));
            QVERIFY(form.findChild<QLabel*>(u"DupListPanel"_s)->text().contains(u"2 files checked"_s));

            // Perform to the trash asks once, with the count and size, and may be switched off.
            bool offeredSwitch = false;
            script.Then([&offeredSwitch](QWidget* modal) {
                auto* box = static_cast<QMessageBox*>(modal);
                offeredSwitch = box->checkBox() != nullptr;
                box->button(QMessageBox::Yes)->click();
            });
            // "Deleting..." shows during the run and stays open when it has ended.
            // Polled, not waited for: a wait here would hold up the run's own event loop.
            script.Then([](QWidget* modal) {
                auto* button = modal->findChild<QPushButton*>(u"StopButton"_s);
                auto* poll = new QTimer(button);
                poll->setInterval(10);
                QObject::connect(poll, &QTimer::timeout, button, [button, poll]() {
                    if (button->text() != u"Close"_s)
                        return;
                    poll->stop();
                    button->click();
                });
                poll->start();
            });
            form.findChild<QPushButton*>(u"PerformActionButton"_s)->click();
            QVERIFY(script.Done());
            QCOMPARE(script.seen.mid(script.seen.size() - 2),
                     QStringList({u"QMessageBox: Confirm: Move 2 files (%1) to the trash?"_s.arg(
                                      FormatByteSize(smallBytes)),
                                  u"TDeleteFilesForm: Deleting..."_s}));
            QVERIFY(offeredSwitch);
            QCOMPARE(QDir(photos).entryList(QDir::Files),
                     QStringList({u"alps.png"_s, u"beach.png"_s, u"city.png"_s}));
            QVERIFY(QFile::exists(trash + u"alps_small.png"_s));
            QVERIFY(QFile::exists(trash + u"beach_small.png"_s));
            rows = ResultRows(form);
            rows.sort();
            QCOMPARE(rows, QStringList({u"alps.png"_s, u"beach.png"_s}));
            QCOMPARE(Enabled(form), (TEnabled{true, true, true, true, true}));

            // Save: an untitled project asks for its name.
            script.Then([this](QWidget* modal) {
                modal->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(project);
                static_cast<QDialog*>(modal)->accept();
            });
            MenuAction(form, u"Save Project"_s)->trigger();
            QVERIFY(script.Done());
            QVERIFY(QFileInfo(project).isFile());
            QCOMPARE(form.windowTitle(), Title(false));

            // Quit over a change: Cancel keeps the window, Save writes the project and closes.
            CheckRowByKey(form, u"beach.png"_s);
            QCOMPARE(form.windowTitle(), Title(true));
            script.Then([](QWidget* modal) { static_cast<QMessageBox*>(modal)->button(QMessageBox::Cancel)->click(); });
            MenuAction(form, u"Exit"_s)->trigger();
            QVERIFY(script.Done());
            QCOMPARE(script.seen.last(), u"QMessageBox: Confirm: "_s + TCloseQuestion::Text(project));
            QVERIFY(form.isVisible());
            script.Then([](QWidget* modal) { static_cast<QMessageBox*>(modal)->button(QMessageBox::Save)->click(); });
            MenuAction(form, u"Exit"_s)->trigger();
            QVERIFY(script.Done());
            QVERIFY(!form.isVisible());
        }

        // Reopen: the project as it was saved, unchanged, and it closes without a question.
        TMainForm form;
        form.SetStartProject(project);
        form.show();
        QTRY_COMPARE(ResultRows(form).size(), 2);
        QStringList rows = ResultRows(form);
        rows.sort();
        QCOMPARE(rows, QStringList({u"alps.png"_s, u"beach.png [x]"_s}));
        QCOMPARE(form.windowTitle(), Title(false));
        QCOMPARE(Enabled(form), (TEnabled{true, true, true, true, true}));
        const int questions = script.seen.size();
        QVERIFY(form.close());
        QCOMPARE(script.seen.size(), questions);
        QCOMPARE(QDir(photos).entryList(QDir::Files), QStringList({u"alps.png"_s, u"beach.png"_s, u"city.png"_s}));
        for (const QString& seen : script.seen)
            QVERIFY2(!seen.startsWith(u"unexpected"_s), qPrintable(seen));
    }
};

QTEST_MAIN(UserPathTest)
#include "userpath_test.moc"
