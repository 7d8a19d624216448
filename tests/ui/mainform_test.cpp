/*
 * Drives the real main window through its child widgets and actions, then checks what the grids,
 * labels, settings and modal windows show. Tests queue answers in TModalAnswers, which polls from
 * inside the modal windows' own event loops and keeps a record of each window for the checks.
 * initTestCase points home, configuration and cache at one temporary folder and builds the
 * pictures there, so everything else depends on it. Settings written there outlast a test and are
 * seen by the windows of later ones, so a test that changes a shared setting can alter what
 * follows it.
 */
#include "../engine/enginetestdata.h"
#include "base/errorbox.h"
#include "base/registry.h"
#include "engine/autocheck.h"
#include "engine/dfinder.h"
#include "engine/startup.h"
#include "store/keeppresets.h"
#include "store/project.h"
#include "store/settings.h"
#include "store/storage.h"
#include "store/windowplacement.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/dialogs/optionsform.h"
#include "ui/dialogs/resultform.h"
#include "ui/main/mainform.h"
#include "ui/main/scanreport.h"
#include "ui/main/trayanimation.h"
#include "ui/main/windowcaption.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDesktopServices>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <deque>
#include <functional>

namespace {

// What a modal window showed when it was answered.
struct TSeen
{
    // The class name from the window's meta object, with "unexpected " in front when no answer was
    // queued for it.
    QString kind;
    QString caption;
    // Filled for message boxes, input dialogs and the result form. For other windows, such as a
    // file dialog, it stays empty, so tests compare the caption there.
    QString text;
    // Measured when the poll first sees the window, before the answer runs.
    int width = 0;
};

// Answers the modal windows that open, in order, and records each. A window nobody expected is rejected
// and recorded as "unexpected".
class TModalAnswers : public QObject
{
public:
    using TAnswer = std::function<void(QWidget*)>;

    TModalAnswers()
    {
        // A modal window opened with exec blocks the click that opened it, but its nested event
        // loop still delivers timer events. That is how this object can answer while the test
        // itself is stuck inside click() or trigger().
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, &TModalAnswers::Check);
        poll.start();
    }

    // Queues a click on one standard button. If the window that comes up is no message box, or
    // lacks that button, it is rejected and the answer still counts as used, so Done() alone does
    // not prove the right window appeared. Tests compare the recorded caption or text as well.
    void Button(QMessageBox::StandardButton button)
    {
        answers.push_back([button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box != nullptr && box->button(button) != nullptr)
                box->button(button)->click();
            else
                static_cast<QDialog*>(modal)->reject();
        });
    }
    // Queues a text for an input dialog and accepts it. Another kind of window is rejected
    // instead, so a wrong window cannot keep the test blocked.
    void Text(const QString& text)
    {
        answers.push_back([text](QWidget* modal) {
            if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                input->setTextValue(text);
                input->accept();
            } else {
                static_cast<QDialog*>(modal)->reject();
            }
        });
    }
    // Picks fileName in a file dialog and accepts it.
    void File(const QString& fileName)
    {
        answers.push_back([fileName](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                // Typed as a user would: the name box has the focus, so selectFile would leave it alone.
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fileName);
                // QFileDialog makes its accept() protected, while QDialog's is public. Calling
                // through the base pointer compiles and, because accept() is virtual, still runs
                // the file dialog's own handling of the typed name.
                static_cast<QDialog*>(dialog)->accept();
            } else {
                static_cast<QDialog*>(modal)->reject();
            }
        });
    }
    void Accept()
    {
        answers.push_back([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    }
    // Queues a custom answer. The callable may leave the window open: Check remembers the window
    // as handled and does not spend the next answer on it, so that answer waits for another
    // window.
    void Then(TAnswer answer) { answers.push_back(std::move(answer)); }
    // Turns true when the last answer is taken off the queue. The answer itself runs one event
    // loop pass later, from a zero timer, so this says that the window was seen and not that it
    // has closed.
    bool Done() const { return answers.empty(); }

    // Holds one record per window in the order they appeared, over the whole life of this object.
    // A test that queues more answers later reads last() or a higher index.
    QList<TSeen> seen;

private:
    // Each tick looks at the active modal window, records it and hands it the front answer.
    // Nothing happens while no modal window is open or while the active one is the one handled
    // last.
    void Check()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == handled.data())
            return;
        // A QPointer clears itself when the window is destroyed, so a new window that happens to
        // get the same address is not taken for the old one. The same window object shown again
        // without another modal between them is not answered a second time.
        handled = modal;
        TSeen record{QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle(), QString(),
                     modal->width()};
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            record.text = box->text();
        else if (auto* input = qobject_cast<QInputDialog*>(modal))
            record.text = input->labelText();
        else if (auto* result = qobject_cast<TResultForm*>(modal))
            record.text = result->Text();
        // With an empty queue the window is rejected so that the test does not hang in its event
        // loop. The record is still added, so a test that compares seen.size() fails on the extra
        // window.
        if (answers.empty()) {
            record.kind = QStringLiteral("unexpected ") + record.kind;
            seen << record;
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        seen << record;
        // The answer is copied and removed before it runs. If it opens another modal window, the
        // poll then finds the next answer at the front and not this one again. The window is the
        // timer's context object, so the answer is dropped if the window is destroyed first.
        const TAnswer answer = answers.front();
        answers.pop_front();
        // Answer from the event loop the modal window runs, not from inside this timer's emission.
        QTimer::singleShot(0, modal, [answer, modal]() { answer(modal); });
    }

    QTimer poll;
    std::deque<TAnswer> answers;
    QPointer<QWidget> handled;
};

// Paints a grid of 8 by 8 coloured blocks from the seed, so the same seed and size give the same
// picture. A size of 64 gives blocks of 8 pixels and 768 gives blocks of 96. The size must be at
// least 8, since a smaller one makes the block 0 and the loops would not advance.
void WriteImage(const QString& path, quint32 seed, int size = 64)
{
    QImage image(size, size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    // Coarse random blocks: every seed gives a picture unlike the others.
    const int block = size / 8;
    QPainter painter(&image);
    for (int y = 0; y < size; y += block) {
        for (int x = 0; x < size; x += block)
            painter.fillRect(x, y, block, block, QColor::fromRgb(random.generate() | 0xFF000000u));
    }
    painter.end();
    // QVERIFY returns only from the function it stands in. A failed save marks the running test as
    // failed, but the caller goes on to its next statement.
    QVERIFY(image.save(path, "PNG"));
}

// Drags the urls from outside onto the middle of the window and drops them there.
void DropUrls(QWidget& window, const QList<QUrl>& urls)
{
    // Both events go to the native window, from where Qt passes them to the widget under the
    // point. The enter event has to come first, because it settles which widget receives the drop.
    // The window must have been shown, since windowHandle() is null before a native window exists.
    // The data can live on the stack because sendEvent returns only after delivery.
    QMimeData mime;
    mime.setUrls(urls);
    const QPointF middle(window.width() / 2.0, window.height() / 2.0);
    QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &enter);
    QDropEvent drop(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &drop);
}

// Finds a descendant by object name and type. A wrong name or a type that does not match ends the
// whole test program through qFatal, which prints the name, so callers use the result without a
// null check. The window keeps ownership.
template <typename T> T* Child(QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(QLatin1String(name));
    if (child == nullptr)
        qFatal("no child %s", name);
    return child;
}

// Compares the complete action text, including any mnemonic mark, and returns the first match
// among the window's descendants. As in Child, a missing action ends the program; qFatal does not
// return, so no return statement is needed after it.
QAction* ActionNamed(QWidget& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    qFatal("no action %s", qPrintable(text));
}

QString Base()
{
    return Startup::ApplicationTitle();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase before them.
// The helpers are therefore plain private functions, and OpenUrl is a public slot, which Qt Test
// does not run but QDesktopServices can call by name.
class MainFormTest : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    // Stands in for the browser.
    void OpenUrl(const QUrl& url) { openedUrls << url; }

private:
    QList<QUrl> openedUrls;
    // Removes itself with everything in it when the test object is destroyed.
    QTemporaryDir sandbox;
    QString images;   // two copies, one other picture and a broken file
    QString manyImages;
    QString hangingImage; // a folder with one JPEG whose decode practically never ends

    QString Sandbox(const QString& name) const { return sandbox.path() + QLatin1Char('/') + name; }

    // Writes one integer through a registry object of its own and saves it at once. Tests call
    // this before they create the window that should see the value.
    static void SetSetting(const QString& name, int value)
    {
        TRegistry registry;
        registry.WriteInteger(TSettings::SettingsKey(), name, value);
        QVERIFY(registry.Save());
    }

    // Reads column 1 of the results grid, the file name, in the order the rows are shown.
    static QStringList RowNames(QWidget& form)
    {
        QAbstractItemModel* model = Child<QTableView>(form, "DupGrid")->model();
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 1).data().toString();
        return names;
    }

    // The same button reads "Stop Scan" during a scan, so this is called only while the window is
    // idle. Any question the window asks first opens inside this call, which is why its answer is
    // queued beforehand.
    static void StartScan(QWidget& form) { Child<QPushButton>(form, "ScanButton")->click(); }

    // A project of one group, first.png and second.png, with their folder listed under folderFlags.
    void SaveCopiesProject(const QString& fileName, uint32_t folderFlags) const
    {
        // The group is built by hand, so no scan or cache takes part. The finder owns the images
        // through shared pointers while the group receives raw ones, so the images are put into
        // the finder before the group is filled. The similarities 1 and 0.97 are what later tests
        // read as 100 and 97.
        TDFinder finder;
        finder.Folders.push_back({images + "/", folderFlags});
        auto a = std::make_shared<TDImage>(images + "/first.png", 64);
        auto b = std::make_shared<TDImage>(images + "/second.png", 64);
        finder.Images = {a, b};
        TDGroup* group = finder.NewGroup();
        group->Append(a.get());
        group->Append(b.get());
        a->Similarity = 1;
        b->Similarity = 0.97f;
        TProject project;
        QString error;
        QVERIFY2(project.SaveAs(fileName, finder, error), qPrintable(error));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(sandbox.isValid());
        // These variables must be set before the first registry or window object is created, so
        // that settings, caches and the home folder land in the sandbox. Child processes inherit
        // them too, which the command line test relies on.
        qputenv("XDG_CONFIG_HOME", Sandbox("config").toUtf8());
        qputenv("XDG_CACHE_HOME", Sandbox("cache").toUtf8());
        qputenv("HOME", sandbox.path().toUtf8());
        ErrorBox::SetHandler([](const QString& text) { ShowError(text); });
        // Windows then start with an empty untitled project. Without this, a project opened by one
        // test could come back in the window of the next.
        SetSetting(QStringLiteral("LoadLastProject"), 0);

        images = Sandbox("images");
        QVERIFY(QDir().mkpath(images));
        WriteImage(images + "/first.png", 1);
        // A byte-for-byte copy, so the pair is found by the similarity scan at 100 percent. The
        // picture from seed 2 must stay out of the group.
        QVERIFY(QFile::copy(images + "/first.png", images + "/second.png"));
        WriteImage(images + "/other.png", 2);
        // The file begins with the PNG signature but has no picture after it. It is picked up as
        // an image and then cannot be decoded, so it appears in the scan report as a broken file.
        QFile broken(images + "/broken.png");
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("\x89PNG\r\n\x1a\n this is not a picture");
        broken.close();

        // Large enough that a scan of them lasts several animation frames, also with decoder workers that
        // an earlier scan has started.
        manyImages = Sandbox("many");
        // Makes 30 folders of 6 pictures, 180 in all. The seed is 100 + folder * 10 + i with i at
        // most 5, so folder 0 uses 100 to 105, folder 1 uses 110 to 115 and the last one 390 to
        // 395. No seed repeats, so these pictures add no group of their own to a scan.
        for (int folder = 0; folder < 30; ++folder) {
            const QString path = manyImages + QStringLiteral("/f%1").arg(folder);
            QVERIFY(QDir().mkpath(path));
            for (int i = 0; i < 6; ++i)
                WriteImage(path + QStringLiteral("/i%1.png").arg(i), quint32(100 + folder * 10 + i), 768);
        }
        // Kept in a folder of its own, so that only the pause and stop test, which adds this
        // folder, has to deal with it.
        hangingImage = Sandbox("hanging");
        QVERIFY(QDir().mkpath(hangingImage));
        QVERIFY(WriteEndlessScansJpeg(hangingImage + "/endless.jpg"));
    }

    void scanWithoutFoldersIsRefused()
    {
        TMainForm form;
        form.show();
        TModalAnswers answers;
        // Queued before the click, because the error window can hold the click until it is
        // answered.
        answers.Button(QMessageBox::Ok);
        StartScan(form);
        QTRY_VERIFY(answers.Done());
        QCOMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen[0].caption, QStringLiteral("Error"));
        QCOMPARE(answers.seen[0].text, QStringLiteral("Please add at least one folder to scan."));
        QVERIFY(!form.IsScanning());
    }

    void scanFindsTheCopies()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The last argument says whether the project has unsaved changes. A new untitled project
        // counts as changed from the start.
        QCOMPARE(form.windowTitle(), TWindowCaption::Project(Base(), "untitled.pelrx", true));

        // The folder and a file inside it are dropped together, and then the folder again with a
        // trailing slash. All of it must end as one entry, stored with the slash.
        DropUrls(form, {QUrl::fromLocalFile(images), QUrl::fromLocalFile(images + "/first.png")});
        DropUrls(form, {QUrl::fromLocalFile(images + "/")});
        QCOMPARE(form.Finder().Folders.size(), size_t(1));
        QCOMPARE(form.Finder().Folders[0].Path, images + "/");

        TModalAnswers answers;
        // Meant for the "Scan Finished" window, which opens by itself when the scan ends.
        answers.Accept();
        StartScan(form);
        QVERIFY(form.IsScanning());
        QCOMPARE(Child<QPushButton>(form, "ScanButton")->text(), QStringLiteral("Stop Scan"));
        QTRY_VERIFY_WITH_TIMEOUT(!form.IsScanning(), 60000);

        QCOMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen[0].caption, QStringLiteral("Scan Finished"));
        // The expected text comes from the same report builder the window uses. The test therefore
        // checks the figures and the list of broken files, and leaves the wording to the builder.
        const QStringList expected =
            TScanReport::Lines(1, 2, {images + "/broken.png"}, {});
        QCOMPARE(answers.seen[0].text, expected.join(QLatin1Char('\n')));

        QStringList names = RowNames(form);
        // Two identical copies may come in either order, so the names are sorted before they are
        // compared.
        names.sort();
        QCOMPARE(names, QStringList({"first.png", "second.png"}));
        QAbstractItemModel* model = Child<QTableView>(form, "DupGrid")->model();
        QCOMPARE(model->index(0, 2).data().toString(), images + "/");
        QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("64x64"));
        QCOMPARE(model->index(1, 6).data().toString(), QStringLiteral("100"));
        QCOMPARE(model->index(1, 7).data().toString(), QStringLiteral("1"));
        QCOMPARE(model->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(224, 224, 224));
        QCOMPARE(form.windowTitle(), TWindowCaption::Project(Base(), "untitled.pelrx", true));
        QCOMPARE(Child<QLabel>(form, "StatusText")->text(), QStringLiteral("Scan finished."));
        QCOMPARE(Child<QPushButton>(form, "ScanButton")->text(), QStringLiteral("Start Scan"));
        QVERIFY(Child<QLabel>(form, "DupListPanel")->text().contains(QStringLiteral("Duplicated files: 2")));

        // A second scan asks before it clears these results; No keeps them.
        answers.Button(QMessageBox::No);
        StartScan(form);
        QTRY_VERIFY(answers.Done());
        // The first record is still the scan report, so the question is read from the end of the
        // list.
        QCOMPARE(answers.seen.last().text,
                 QStringLiteral("Starting a new scan will clear the current results.\r\nDo you want to continue?"));
        QVERIFY(!form.IsScanning());
        QCOMPARE(RowNames(form).size(), 2);
    }

    void pauseAndStopMidScan()
    {
        TMainForm form;
        form.show();
        // The Esc key below works as a shortcut, and Qt delivers shortcuts only to an active
        // window. Waiting for the window to be merely exposed would not be enough.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The endless decode keeps the scan from ending on its own however fast the other files go.
        DropUrls(form, {QUrl::fromLocalFile(manyImages), QUrl::fromLocalFile(hangingImage)});
        TModalAnswers answers;
        auto* pause = Child<QToolButton>(form, "PauseToolButton");
        QVERIFY(!pause->isEnabled());

        auto* trayAnimation = form.findChild<TTrayAnimation*>(QStringLiteral("TrayAnimation"));
        QVERIFY(!trayAnimation->IsRunning());
        StartScan(form);
        QVERIFY(pause->isEnabled());
        QVERIFY(trayAnimation->IsRunning());
        // A running timer alone would not show that the animation moves, so the test waits until
        // the frame number has left 0.
        QTRY_VERIFY(trayAnimation->CurrentFrame() > 0);
        // The commands that mark the groups wait for the scan to end.
        QVERIFY(!Child<QToolButton>(form, "AutoCheckToolButton")->isEnabled());
        QVERIFY(!Child<QToolButton>(form, "QuickCheckToolButton")->isEnabled());
        QVERIFY(!Child<QPushButton>(form, "AutoCheckButton")->isEnabled());
        QVERIFY(!Child<QPushButton>(form, "ClearButton")->isEnabled());
        pause->click();
        QCOMPARE(pause->text(), QStringLiteral("Resume"));
        QVERIFY(form.IsScanning());
        QVERIFY(!trayAnimation->IsRunning());
        // Files already in a decoder when the gate closed still finish; after them nothing moves.
        QTest::qWait(1000);
        // Both counters are atomic, so they can be read here while the scan's threads work on
        // them. They are sampled after the wait of one second and again 300 ms later, and any
        // difference means that files still got through the closed gate.
        const int position = form.Finder().Position.load();
        const int total = form.Finder().Total.load();
        QTest::qWait(300);
        QCOMPARE(form.Finder().Position.load(), position);
        QCOMPARE(form.Finder().Total.load(), total);

        pause->click();
        QCOMPARE(pause->text(), QStringLiteral("Pause"));
        QVERIFY(trayAnimation->IsRunning());
        // Paused a second time so that the stop below is tried from the paused state, where
        // waiting workers have to be released for the scan to end.
        pause->click();
        QCOMPARE(pause->text(), QStringLiteral("Resume"));

        // Esc stops, also while paused; the scan ends without results or report.
        answers.Button(QMessageBox::Yes);
        QTest::keyClick(&form, Qt::Key_Escape);
        // The endless JPEG is part of this scan, so it can end within the limit only if stopping
        // does not wait for that decode to complete.
        QTRY_VERIFY_WITH_TIMEOUT(!form.IsScanning(), 60000);
        QCOMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen[0].caption, QStringLiteral("Confirm"));
        QCOMPARE(answers.seen[0].text, QStringLiteral("Do you want to stop the current operation?"));
        QCOMPARE(Child<QLabel>(form, "StatusText")->text(), QStringLiteral("Aborted by user."));
        QCOMPARE(RowNames(form).size(), 0);
        // The scan was stopped while the button read "Resume", so its text has to be reset along
        // with its enabled state.
        QCOMPARE(pause->text(), QStringLiteral("Pause"));
        QVERIFY(!pause->isEnabled());
        QVERIFY(!trayAnimation->IsRunning());
        for (const char* control : {"SimilaritySpinEdit", "DBComboBox", "DeleteCacheButton", "ScanButton"})
            QVERIFY2(Child<QWidget>(form, control)->isEnabled(), control);
        QCOMPARE(form.windowTitle(), TWindowCaption::Project(Base(), "untitled.pelrx", true));

        // Esc while idle does nothing.
        QTest::keyClick(&form, Qt::Key_Escape);
        // Gives the 10 ms poll several chances to record a window that should not have opened.
        QTest::qWait(50);
        QCOMPARE(answers.seen.size(), 1);
    }

    void newCacheNamesAreChecked()
    {
        const QString characters =
            QStringLiteral("Cache name cannot contain any of the following characters: \n\r / \\ : * ? \" < > | ");
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        DropUrls(form, {QUrl::fromLocalFile(images)});
        // Entry 1 is the one that makes the scan ask for a new cache name. Existing caches are
        // listed from entry 2 on.
        Child<QComboBox>(form, "DBComboBox")->setCurrentIndex(1);
        const QString cacheFolder = form.Settings().CacheFolder;
        QVERIFY(QDir().mkpath(cacheFolder));
        // An index file is named after the cache, an underscore and the precision level. This
        // empty one is enough to make the name "Old" count as taken.
        QFile existing(cacheFolder + "Old_" + QString::number(form.Settings().PrecisionLevel) + ".idx");
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();

        const struct
        {
            QString name;
            QString message;
        } refused[] = {{QStringLiteral("a:b"), characters},
                       {QStringLiteral("   "), QStringLiteral("Cache name cannot be empty string.")},
                       {QStringLiteral("Old"), QStringLiteral("Cache file Old already exists!\r\nDo you want to "
                                                              "overwrite it?")}};
        for (const auto& c : refused) {
            // A new object for each case, so that its records start at index 0 again: first the
            // name prompt, then the refusal.
            TModalAnswers answers;
            answers.Text(c.name);
            // The taken name brings a Yes or No question, and No must leave the old cache alone.
            // The other two cases bring an error with only an acknowledgement.
            answers.Button(c.name == QLatin1String("Old") ? QMessageBox::No : QMessageBox::Ok);
            StartScan(form);
            QTRY_VERIFY(answers.Done());
            QCOMPARE(answers.seen.size(), 2);
            QCOMPARE(answers.seen[0].caption, QStringLiteral("Enter Cache Name"));
            QCOMPARE(answers.seen[0].text, QStringLiteral("Cache Name"));
            // Wide enough for its whole title in a title bar's larger bold font beside its buttons.
            QFont titleFont = form.font();
            titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
            titleFont.setBold(true);
            const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(answers.seen[0].caption);
            QVERIFY2(answers.seen[0].width >= titleWidth + 140,
                     qPrintable(QStringLiteral("%1 for %2").arg(answers.seen[0].width).arg(titleWidth)));
            QCOMPARE(answers.seen[1].text, c.message);
            QVERIFY(!form.IsScanning());
            // The refused name leaves the box on the same entry, so the next scan asks for a name
            // again.
            QCOMPARE(Child<QComboBox>(form, "DBComboBox")->currentIndex(), 1);
        }
        QVERIFY(existing.exists());
    }

    void projectGivenAtStartOpens()
    {
        const QString fileName = Sandbox("given.pelrx");
        SaveCopiesProject(fileName, 2);
        {
            TMainForm form;
            form.SetStartProject(fileName);
            form.show();
            QTRY_COMPARE(RowNames(form), QStringList({"first.png", "second.png"}));
            // Nothing has changed since it was saved.
            QCOMPARE(form.windowTitle(), TWindowCaption::Project(Base(), fileName, false));
            QCOMPARE(Child<QTableView>(form, "DupGrid")->model()->index(1, 6).data().toString(),
                     QStringLiteral("97"));
            QAbstractItemModel* folders = Child<QTableView>(form, "FoldersGrid")->model();
            QCOMPARE(folders->rowCount(), 1);
            QCOMPARE(folders->index(0, 3).data().toString(), images + "/");
            // The project was saved with folder flags 2. Bit 1 belongs to column 1 and bit 0 to
            // column 0, so the first box is clear and the second one checked.
            QCOMPARE(folders->index(0, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
            QCOMPARE(folders->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

            // A new project empties the lists and goes straight to the folder picker.
            TModalAnswers answers;
            answers.Button(QMessageBox::Cancel);
            ActionNamed(form, QStringLiteral("New Project"))->trigger();
            QTRY_VERIFY(answers.Done());
            QCOMPARE(answers.seen[0].caption, QStringLiteral("Browse For Folders"));
            QCOMPARE(RowNames(form).size(), 0);
            QCOMPARE(folders->rowCount(), 0);
            QCOMPARE(Child<QLabel>(form, "DupListPanel")->text(), QStringLiteral("Duplicates"));
            QCOMPARE(form.windowTitle(), TWindowCaption::Project(Base(), "untitled.pelrx", true));
            form.close();
        }
        // The project opened last comes back at start-up when the setting asks for it.
        SetSetting(QStringLiteral("LoadLastProject"), 1);
        {
            TMainForm form;
            form.show();
            // The earlier window was closed on a new untitled project, yet this one opens the
            // saved file. The project opened last is what is remembered, not the one shown at
            // closing.
            QTRY_COMPARE(RowNames(form).size(), 2);
            QCOMPARE(form.windowTitle(), TWindowCaption::Project(Base(), fileName, false));
            form.close();
        }
        // Put back so that the windows of the following tests start without a project.
        SetSetting(QStringLiteral("LoadLastProject"), 0);
    }

    void autoCheckAndManualChecks()
    {
        const QString fileName = Sandbox("autocheck.pelrx");
        SaveCopiesProject(fileName, 0);
        TMainForm form;
        form.SetStartProject(fileName);
        form.show();
        QTRY_COMPARE(RowNames(form).size(), 2);
        auto* grid = Child<QTableView>(form, "DupGrid");
        // Collects the marks in the finder's image order, first.png and then second.png. The value
        // 0 means unchecked, 1 checked by auto-check and 2 checked by hand; the warnings below
        // depend on the difference between 1 and 2.
        const auto states = [&form]() {
            QList<int> result;
            for (const auto& image : form.Finder().Images)
                result << image->CheckState;
            return result;
        };
        QCOMPARE(states(), QList<int>({0, 0}));
        QCOMPARE(Child<QPushButton>(form, "AutoAdvanced")->text(), QStringLiteral("Exclude is OFF"));
        QVERIFY(!Child<QPushButton>(form, "AutoAdvanced")->isChecked());

        // "Longer file names" keeps first.png.
        auto* rules = Child<QComboBox>(form, "AutoCheckCombo");
        QCOMPARE(rules->count(), 13);
        rules->setCurrentIndex(8);
        QCOMPARE(form.Settings().AutoCheckType, 8);
        QCOMPARE(rules->toolTip(), QStringLiteral("Longer file names"));
        Child<QPushButton>(form, "AutoCheckButton")->click();
        // "second.png" has 10 characters and "first.png" has 9, so the longer name is marked and
        // the shorter one stays.
        QCOMPARE(states(), QList<int>({0, 1}));
        QCOMPARE(grid->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

        Child<QPushButton>(form, "ClearButton")->click();
        QCOMPARE(states(), QList<int>({0, 0}));

        // A check by hand, then auto-check asks first; No keeps the marks.
        grid->selectRow(0);
        ActionNamed(form, QStringLiteral("Selected"))->trigger();
        // Only the selected row changes, and it gets 2 because the check was made by hand.
        QCOMPARE(states(), QList<int>({2, 0}));
        TModalAnswers answers;
        answers.Button(QMessageBox::No);
        Child<QPushButton>(form, "AutoCheckButton")->click();
        QTRY_VERIFY(answers.Done());
        QCOMPARE(answers.seen[0].text, QStringLiteral("You have checked some images manually.\r\nThis operation may "
                                                      "uncheck some of them.\r\n\r\nDo you want to use auto check?"));
        QCOMPARE(states(), QList<int>({2, 0}));
        answers.Button(QMessageBox::Yes);
        Child<QPushButton>(form, "AutoCheckButton")->click();
        QTRY_VERIFY(answers.Done());
        // Yes lets the rule start over: the manual 2 on first.png is dropped and second.png is
        // marked with 1.
        QCOMPARE(states(), QList<int>({0, 1}));

        // The rebuilt rows keep the row that was current; Invert asks only when a selected image was checked
        // by hand.
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
        ActionNamed(form, QStringLiteral("Invert Selected"))->trigger();
        // Only row 0 is selected. It goes from 0 to 2, and the automatic 1 on the other row stays
        // as it is. The selected image was unchecked before, so no question was needed.
        QCOMPARE(states(), QList<int>({2, 1}));

        // Row 0 now carries a manual check, so this time the command asks. After Yes only that row
        // is cleared.
        answers.Button(QMessageBox::Yes);
        ActionNamed(form, QStringLiteral("Uncheck Selected"))->trigger();
        QTRY_VERIFY(answers.Done());
        QCOMPARE(answers.seen.last().text, QStringLiteral("You have checked some images manually.\r\nThis operation "
                                                          "may uncheck some of them.\r\n\r\nAre you sure you want to "
                                                          "uncheck the selected images?"));
        QCOMPARE(states(), QList<int>({0, 1}));

        // Every folder excluded: the button refuses.
        QAbstractItemModel* folders = Child<QTableView>(form, "FoldersGrid")->model();
        // Column 0 of the folders grid takes a folder out of auto-check. The project has a single
        // folder, so nothing is left for the rule to mark.
        QVERIFY(folders->setData(folders->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        answers.Button(QMessageBox::Ok);
        Child<QPushButton>(form, "AutoCheckButton")->click();
        QTRY_VERIFY(answers.Done());
        QCOMPARE(answers.seen.last().text, QStringLiteral("There is nothing to select - you have disabled auto-check "
                                                          "for all folders in the folders list."));

        // Size rules do not apply to the identical-files method.
        Child<QComboBox>(form, "CompareMethod")->setCurrentIndex(1);
        // Rule 8 goes by file names, so it also fits the identical-files method and survives the
        // switch.
        QCOMPARE(rules->currentIndex(), 8);
        answers.Button(QMessageBox::Ok);
        rules->setCurrentIndex(5);
        QTRY_VERIFY(answers.Done());
        QCOMPARE(answers.seen.last().text,
                 QStringLiteral("The selected auto-check action is not applicable in equal files scan mode."));
        // The refused choice falls back to the rule that was set before, both in the box and in
        // the settings.
        QCOMPARE(rules->currentIndex(), 8);
        QCOMPARE(form.Settings().AutoCheckType, 8);
        Child<QComboBox>(form, "CompareMethod")->setCurrentIndex(0);
        // Closing a project with unsaved changes asks whether to save it. Discard lets close()
        // succeed, so the QVERIFY also shows that the question was answered.
        answers.Button(QMessageBox::Discard);
        QVERIFY(form.close());
    }

    // The rule keeps by the preset saved last, and every row of the group says what decided it.
    void keepTheBestCopyChecksByTheSavedPreset()
    {
        TKeepPresets presets;
        presets.Load();
        TKeepBestList notSecond;
        QString error;
        QVERIFY(notSecond.ParseSteps(QStringLiteral("name"), error));
        notSecond.NamePatterns = {QStringLiteral("second")};
        presets.Put(QStringLiteral("Not second"), notSecond);
        // The preset has to be current and saved before the window is created, because the window
        // works with the preset it finds in the settings.
        presets.SetCurrent(QStringLiteral("Not second"));
        presets.Save();
        const QString fileName = Sandbox("keepbest.pelrx");
        SaveCopiesProject(fileName, 0);
        TMainForm form;
        form.SetStartProject(fileName);
        form.show();
        QTRY_COMPARE(RowNames(form).size(), 2);
        QVERIFY(Child<QPushButton>(form, "KeepBestButton")->isVisible());
        auto* rules = Child<QComboBox>(form, "AutoCheckCombo");
        rules->setCurrentIndex(acKeepBest);
        QCOMPARE(rules->toolTip(), QStringLiteral("Keep the best copy"));
        Child<QPushButton>(form, "AutoCheckButton")->click();
        QList<int> states;
        // Puts the file and its mark into one number: 10 for second.png plus the check state. The
        // right result is 0 for first.png and 11 for second.png. Marking the wrong copy would give
        // 1 and 10. After sorting, the order of the images does not matter.
        for (const auto& image : form.Finder().Images)
            states << (image->FileName == QStringLiteral("second.png") ? 10 : 0) + image->CheckState;
        std::sort(states.begin(), states.end());
        QCOMPARE(states, QList<int>({0, 11}));
        const QAbstractItemModel* model = Child<QTableView>(form, "DupGrid")->model();
        // The kept row is checked as well as the marked one, since both must name the step that
        // decided.
        for (int row = 0; row < 2; ++row)
            QVERIFY(model->index(row, 1).data(Qt::ToolTipRole).toString().contains(
                QStringLiteral("kept: name without copy marks; others: name with \"second\"")));
        // The keep-best rule and the preset are dropped before the window closes, because later
        // tests share the same settings store.
        rules->setCurrentIndex(acSmallerDimensionsOrSizes);
        presets.Remove(QStringLiteral("Not second"));
        presets.Save();
        TModalAnswers answers;
        answers.Button(QMessageBox::Discard);
        QVERIFY(form.close());
    }

    // The window and pelorix-cli mark the same copies of one photo, and both keep the original.
    void keepTheBestCopyMarksAsTheCommandLineDoes()
    {
        const QString folder = Sandbox("photos") + "/";
        QVERIFY(QDir().mkpath(folder));
        const QString original = folder + "photo.jpg";
        // Needs ImageMagick's convert at this path. QProcess::execute returns the exit code, or a
        // negative value when the program cannot be started or crashes, so a missing tool fails
        // the test at the first picture.
        const auto convert = [](const QStringList& arguments) {
            return QProcess::execute(QStringLiteral("/usr/bin/convert"), arguments) == 0;
        };
        // The fixed seed keeps the pattern the same on each run. The circle has its centre at
        // 120,120 in a picture 480 wide, well left of the middle, so the mirrored copy really
        // differs from the original.
        QVERIFY(convert({"-size", "480x360", "-seed", "7", "plasma:", "-fill", "navy", "-draw",
                         "circle 120,120 120,60", "-quality", "92", original}));
        QVERIFY(convert({original, "-bordercolor", "white", "-border", "24", "-quality", "92", folder + "bordered.jpg"}));
        QVERIFY(convert({original, "-flop", "-quality", "92", folder + "mirrored.jpg"}));
        QVERIFY(convert({original, folder + "converted.bmp"}));
        QVERIFY(convert({original, "-quality", "70", folder + "recompressed.jpg"}));
        // The mirrored copy is found only with the flip variant on; both read it from the same settings.
        SetSetting(QStringLiteral("FlipHorizontal"), 1);
        TKeepPresets presets;
        presets.Load();
        presets.SetCurrent(TKeepPresets::OriginalsFirst);
        presets.Save();

        QProcess cli;
        cli.start(QStringLiteral(PELORIX_CLI_BINARY),
                  {"--json", "--auto-check", "best", "--keep", TKeepPresets::OriginalsFirst, Sandbox("photos")});
        // start() returns at once, so the output is read only after the process has ended. The
        // program inherits this process's environment and therefore reads the settings written
        // just above.
        QVERIFY(cli.waitForFinished(120000));
        QCOMPARE(cli.exitCode(), 0);
        const QJsonArray groups = QJsonDocument::fromJson(cli.readAllStandardOutput()).object()["groups"].toArray();
        QCOMPARE(groups.size(), 1);
        QStringList byCli;
        // Any check state other than 0 counts as marked. Indexing group 0 is possible because the
        // size was compared with 1 first.
        for (const QJsonValue& member : groups[0]["members"].toArray()) {
            if (member["checkState"].toInt() != 0)
                byCli << member["path"].toString();
        }

        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        DropUrls(form, {QUrl::fromLocalFile(folder)});
        TModalAnswers answers;
        answers.Accept();
        StartScan(form);
        QTRY_VERIFY_WITH_TIMEOUT(!form.IsScanning(), 120000);
        QTRY_VERIFY(answers.Done());
        Child<QComboBox>(form, "AutoCheckCombo")->setCurrentIndex(acKeepBest);
        Child<QPushButton>(form, "AutoCheckButton")->click();
        const QAbstractItemModel* model = Child<QTableView>(form, "DupGrid")->model();
        QCOMPARE(model->rowCount(), 5);
        QStringList byWindow;
        for (int row = 0; row < model->rowCount(); ++row) {
            // Column 2 is the folder with its trailing slash and column 1 the file name. Joined,
            // they give a full path that can be compared with the one the command line prints.
            if (model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                byWindow << model->index(row, 2).data().toString() + model->index(row, 1).data().toString();
        }
        byCli.sort();
        byWindow.sort();
        QCOMPARE(byWindow, byCli);
        // Agreement alone would not be enough, as both could mark the wrong file. The explicit
        // list has the four derived copies and leaves out photo.jpg, the fifth row.
        QCOMPARE(byWindow, QStringList({folder + "bordered.jpg", folder + "converted.bmp", folder + "mirrored.jpg",
                                        folder + "recompressed.jpg"}));
        answers.Button(QMessageBox::Discard);
        QVERIFY(form.close());
        // One window for the scan report and one for the question about unsaved changes.
        QCOMPARE(answers.seen.size(), 2);
        SetSetting(QStringLiteral("FlipHorizontal"), 0);
    }

    void excludeButtonShowsWhetherRulesAreOn()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* button = Child<QPushButton>(form, "AutoAdvanced");
        QCOMPARE(button->text(), QStringLiteral("Exclude is OFF"));
        // Switches the bigger-size rule in the open exclusion dialog and cancels it.
        const auto toggleRuleAndCancel = [&form, button]() {
            // The click below stays inside the exclusion dialog's event loop, and this timer fires
            // in that loop to work the dialog. Checking the object name keeps it from touching any
            // other modal window.
            QTimer poll;
            poll.setInterval(10);
            connect(&poll, &QTimer::timeout, &poll, [&poll]() {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr || dialog->objectName() != QStringLiteral("ExcludeForm"))
                    return;
                poll.stop();
                dialog->findChild<QCheckBox*>(QStringLiteral("DoNotMarkBiggerFileSize"))->click();
                dialog->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
            });
            poll.start();
            button->click();
            // The timer stops only after it has found the dialog, so an active timer here means
            // that the dialog did not open.
            QVERIFY(!poll.isActive());
        };
        // A rule switched on counts even when cancelled and even with a size of 0.
        toggleRuleAndCancel();
        QCOMPARE(button->text(), QStringLiteral("Exclude is ON"));
        QVERIFY(button->isChecked());
        QVERIFY(form.Settings().DoNotMarkBiggerFileSize);
        // The second switch starts from the state the first one left behind in the settings, so it
        // turns the same rule off.
        toggleRuleAndCancel();
        QCOMPARE(button->text(), QStringLiteral("Exclude is OFF"));
        QVERIFY(!button->isChecked());
        form.close();
    }

    void savedProjectsJoinTheReopenList()
    {
        const QString fileName = Sandbox("saved.pelrx");
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        DropUrls(form, {QUrl::fromLocalFile(images)});
        TModalAnswers answers;
        // The file dialog opens inside trigger(), so the name to type is queued first.
        answers.File(fileName);
        // Saving a project that was never saved asks for its name.
        ActionNamed(form, QStringLiteral("Save Project"))->trigger();
        QTRY_VERIFY(answers.Done());
        QVERIFY(QFileInfo(fileName).isFile());
        QCOMPARE(form.windowTitle(), TWindowCaption::Project(Base(), fileName, false));
        auto* reopen = form.findChild<QMenu*>(QStringLiteral("ReopenMenu"));
        QVERIFY(reopen->isEnabled());
        // Entries begin with their number as a mnemonic, and the project saved last comes first.
        QCOMPARE(reopen->actions().first()->text(), QStringLiteral("&1  ") + fileName);

        // An entry whose file has gone says so and leaves the list.
        QVERIFY(QFile::remove(fileName));
        answers.Button(QMessageBox::Ok);
        reopen->actions().first()->trigger();
        QTRY_VERIFY(answers.Done());
        QCOMPARE(answers.seen.last().text, QStringLiteral("File ") + fileName + QStringLiteral(" doesn't exist!"));
        // The number in front of an entry can change when another one leaves, so only the end of
        // the text is compared.
        for (const QAction* entry : reopen->actions())
            QVERIFY(!entry->text().endsWith(fileName));
    }

    void afterScanSaveWritesTheAutoSaveProject()
    {
        SetSetting(QStringLiteral("AfterScan"), 1);
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        DropUrls(form, {QUrl::fromLocalFile(images)});
        TModalAnswers answers;
        answers.Accept();
        StartScan(form);
        QTRY_VERIFY_WITH_TIMEOUT(!form.IsScanning(), 60000);
        QCOMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen[0].caption, QStringLiteral("Scan Finished"));
        // homePath() follows the HOME variable set in initTestCase, so the Documents folder lies
        // inside the sandbox.
        const QString autoSave = QDir::homePath() + QStringLiteral("/Documents/AutoSave.pelrx");
        QVERIFY(QFileInfo(autoSave).isFile());
        // The project takes the name of the automatic save but still counts as changed. That is
        // why closing it below brings the save question, which is answered with Discard.
        QCOMPARE(form.windowTitle(), TWindowCaption::Project(Base(), autoSave, true));
        auto* reopen = form.findChild<QMenu*>(QStringLiteral("ReopenMenu"));
        QCOMPARE(reopen->actions().first()->text(), QStringLiteral("&1  ") + autoSave);
        answers.Button(QMessageBox::Discard);
        QVERIFY(form.close());
        SetSetting(QStringLiteral("AfterScan"), 0);
    }

    void deletingTheLastCache()
    {
        // This window serves only to read the cache folder and the precision level, from which the
        // file names are formed.
        TMainForm probe;
        const QString folder = probe.Settings().CacheFolder;
        const QString level = QString::number(probe.Settings().PrecisionLevel);
        // Makes two caches, Default and Trips, each with an index and a data file. They must exist
        // before the second window is created, so that its list contains them.
        for (const QString& name : {QStringLiteral("Default_"), QStringLiteral("Trips_")}) {
            for (const char* extension : {".idx", ".dat"}) {
                QFile file(folder + name + level + QLatin1String(extension));
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        TMainForm form;
        auto* box = Child<QComboBox>(form, "DBComboBox");
        // Two fixed entries followed by Default and Trips, which puts Trips at index 3.
        QCOMPARE(box->count(), 4);
        QCOMPARE(box->itemText(3), QStringLiteral("Trips"));
        box->setCurrentIndex(3);
        QCOMPARE(form.Settings().CacheName, QStringLiteral("Trips"));

        TModalAnswers answers;
        answers.Button(QMessageBox::Yes);
        Child<QToolButton>(form, "DeleteCacheButton")->click();
        QTRY_VERIFY(answers.Done());
        QCOMPARE(answers.seen[0].text, QStringLiteral("Do you want to delete cache Trips?"));
        QVERIFY(!QFile::exists(folder + "Trips_" + level + ".idx"));
        QVERIFY(!QFile::exists(folder + "Trips_" + level + ".dat"));
        QCOMPARE(box->count(), 3);
        // After a cache is deleted the box moves to one that remains.
        QCOMPARE(box->currentText(), QStringLiteral("Default"));

        answers.Button(QMessageBox::Yes);
        Child<QToolButton>(form, "DeleteCacheButton")->click();
        QTRY_VERIFY(answers.Done());
        QCOMPARE(box->count(), 2);
        // With the last cache gone only the two fixed entries are left, and the box goes to the
        // second, which asks for a new name at the next scan.
        QCOMPARE(box->currentIndex(), 1);
    }

    void headerClickTogglesAFlagOnEveryFolder()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        DropUrls(form, {QUrl::fromLocalFile(images), QUrl::fromLocalFile(manyImages)});
        auto* grid = Child<QTableView>(form, "FoldersGrid");
        QAbstractItemModel* model = grid->model();
        // The test starts from a mixed state with folder 0 flagged and folder 1 not. The first
        // header click must then set the flag everywhere, giving 1 and 1, and only the next click
        // clears it to 0 and 0. Switching each folder separately would have given 0 and 1.
        QVERIFY(model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QHeaderView* header = grid->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2));
        QCOMPARE(form.Finder().Folders[0].Flags, 1u);
        QCOMPARE(form.Finder().Folders[1].Flags, 1u);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2));
        QCOMPARE(form.Finder().Folders[0].Flags, 0u);
        QCOMPARE(form.Finder().Folders[1].Flags, 0u);

        grid->selectRow(1);
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(form.Finder().Folders.size(), size_t(1));
        // When the last row is deleted, the selection moves to the row that remains, so a repeated
        // Delete has a target.
        QCOMPARE(grid->selectionModel()->selectedRows().first().row(), 0);
    }

    void compareMethodShapesTheScanPanel()
    {
        // Starts from a size rule, so that switching to the identical-files method further down
        // has to replace it.
        SetSetting(QStringLiteral("AutoCheckType"), 2);
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* method = Child<QComboBox>(form, "CompareMethod");
        auto* spin = Child<QDoubleSpinBox>(form, "SimilaritySpinEdit");
        auto* cache = Child<QComboBox>(form, "DBComboBox");
        auto* tags = Child<QComboBox>(form, "TagNames");
        QAbstractItemModel* rows = Child<QTableView>(form, "DupGrid")->model();
        QCOMPARE(method->count(), 5);
        QCOMPARE(method->itemText(1), QStringLiteral("100% Identical Files (Fast)"));

        method->setCurrentIndex(3);
        QCOMPARE(form.Settings().FindMode, 3);
        // The same spin box serves two settings. With this method it edits the duration, in whole
        // numbers up to 60, and with the first method the similarity, starting at 50.
        QCOMPARE(spin->maximum(), 60.0);
        QCOMPARE(spin->decimals(), 0);
        QCOMPARE(spin->value(), double(form.Settings().Duration));
        QVERIFY(spin->isVisible());
        QVERIFY(cache->isHidden());
        QVERIFY(tags->isHidden());
        QCOMPARE(rows->headerData(5, Qt::Horizontal).toString(), QStringLiteral("EXIF Date/Time"));
        spin->setValue(7);
        QCOMPARE(form.Settings().Duration, 7);
        // Changing the duration to 7 must not reach the similarity, although both come from one
        // control. The reverse is checked at the end, where setting 97.3 leaves the duration at 7.
        QCOMPARE(form.Settings().Similarity, 95.0);

        method->setCurrentIndex(4);
        QVERIFY(tags->isVisible());
        tags->setCurrentIndex(tags->findText(QStringLiteral("Camera Model")));
        QCOMPARE(tags->itemData(tags->currentIndex()).toInt(), form.Settings().EXIFTagIndex);
        QCOMPARE(form.Settings().EXIFTagIndex, tags->currentData().toInt());

        method->setCurrentIndex(1);
        QVERIFY(spin->isHidden());
        // Rule 2 does not fit identical files, so the method change itself moves the setting to
        // rule 6. A rule that fits, such as 8, is kept.
        QCOMPARE(form.Settings().AutoCheckType, 6);

        method->setCurrentIndex(0);
        QVERIFY(cache->isVisible());
        QCOMPARE(spin->value(), 95.0);
        QCOMPARE(spin->minimum(), 50.0);
        QCOMPARE(Child<QLabel>(form, "SimLabel")->text(), QStringLiteral("Similarity:"));
        QCOMPARE(rows->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Date/Time"));
        spin->setValue(97.3);
        QCOMPARE(form.Settings().Similarity, 97.3);
        QCOMPARE(form.Settings().Duration, 7);
    }

    void closingDuringAScanAsksFirst()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        DropUrls(form, {QUrl::fromLocalFile(manyImages)});
        TModalAnswers answers;
        StartScan(form);
        // A paused scan cannot finish on its own, so the question below certainly meets a running
        // scan.
        Child<QToolButton>(form, "PauseToolButton")->click();
        answers.Button(QMessageBox::No);
        // close() returns false when the window refuses the close event, as it does after No.
        QVERIFY(!form.close());
        QTRY_VERIFY(answers.Done());
        QCOMPARE(answers.seen[0].text, QStringLiteral("Do you want to stop the current operation?"));
        QVERIFY(form.IsScanning());
        answers.Button(QMessageBox::Yes);
        QVERIFY(form.close());
        // No wait is needed here: the scan has ended by the time close() returns.
        QVERIFY(!form.IsScanning());
        QCOMPARE(answers.seen.size(), 2);
        for (const char* control : {"SimilaritySpinEdit", "DBComboBox", "DeleteCacheButton"})
            QVERIFY2(Child<QWidget>(form, control)->isEnabled(), control);
    }

    // A scan that ends while the stop question is open closes the question before "Scan Finished" shows; a
    // minimised window comes back for the report.
    void scanEndingMeanwhileClosesTheStopQuestionAndRestoresTheWindow()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Enough pictures that the scan outlasts the answers' polling: a question that opened and closed
        // between two polls would leave the script a step behind.
        DropUrls(form, {QUrl::fromLocalFile(images), QUrl::fromLocalFile(manyImages)});
        form.showMinimized();
        QTRY_VERIFY(form.isMinimized());
        // Both flags start at the failing value, so the checks at the end pass only if the second
        // answer really ran and saw the right state.
        bool stopQuestionShown = true;
        bool minimizedAtReport = true;
        TModalAnswers answers;
        // The stop question is left for the scan to end meanwhile.
        answers.Then([](QWidget*) {});
        answers.Then([&](QWidget* modal) {
            stopQuestionShown = false;
            // Looks for any message box of the window that is still visible while the report is
            // up. The report itself is a different class and does not count.
            for (QMessageBox* box : form.findChildren<QMessageBox*>())
                stopQuestionShown = stopQuestionShown || box->isVisible();
            minimizedAtReport = form.isMinimized();
            static_cast<QDialog*>(modal)->accept();
        });
        // Whatever the window does, the stop question does not outlive the test.
        QTimer::singleShot(20000, &form, [&form]() {
            for (QMessageBox* box : form.findChildren<QMessageBox*>())
                box->reject();
        });
        StartScan(form);
        QTest::keyClick(&form, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!form.IsScanning(), 60000);
        QCOMPARE(answers.seen.size(), 2);
        QCOMPARE(answers.seen[0].text, QStringLiteral("Do you want to stop the current operation?"));
        QCOMPARE(answers.seen[1].caption, QStringLiteral("Scan Finished"));
        QVERIFY(!stopQuestionShown);
        QVERIFY(!minimizedAtReport);
        QCOMPARE(RowNames(form).size(), 2);
    }

    // Tab leaves the grids for the window's next part; every toolbar command is in a menu as well.
    void keyboardReachesEveryCommand()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        for (const char* name : {"DupGrid", "FoldersGrid", "InfoGrid"}) {
            auto* grid = Child<QTableView>(form, name);
            // With tab key navigation on, Tab would step from cell to cell and the focus could not
            // leave the grid by keyboard.
            QVERIFY2(!grid->tabKeyNavigation(), name);
        }
        auto* grid = Child<QTableView>(form, "DupGrid");
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(!grid->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(grid->hasFocus());

        QList<QAction*> inMenus;
        // A std::function, because the lambda has to call itself for submenus. It is captured by
        // reference and used only while this variable exists.
        std::function<void(QMenu*)> collect = [&](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                inMenus << action;
                if (action->menu() != nullptr)
                    collect(action->menu());
            }
        };
        for (QAction* top : form.menuBar()->actions())
            collect(top->menu());
        auto* toolBar = Child<QToolBar>(form, "ToolBar");
        for (QToolButton* button : toolBar->findChildren<QToolButton*>()) {
            // Leaves out the overflow button that Qt adds to a toolbar, and buttons without a
            // default action, since neither stands for a command of its own.
            if (button->defaultAction() != nullptr && button->objectName() != QLatin1String("qt_toolbar_ext_button"))
                QVERIFY2(inMenus.contains(button->defaultAction()), qPrintable(button->defaultAction()->text()));
        }
        QVERIFY(inMenus.contains(ActionNamed(form, QStringLiteral("Stop Scan"))));
        QCOMPARE(ActionNamed(form, QStringLiteral("Stop Scan"))->shortcut(), QKeySequence(Qt::Key_Escape));
    }

    // "Pause" and "Autocheck" are parted by a separator, and the hint of "Autocheck" says what it does.
    void toolbarGroupsAndHints()
    {
        TMainForm form;
        auto* toolBar = Child<QToolBar>(form, "ToolBar");
        const QList<QAction*> actions = toolBar->actions();
        const int pause = actions.indexOf(ActionNamed(form, QStringLiteral("Pause")));
        const int autoCheck = actions.indexOf(ActionNamed(form, QStringLiteral("Autocheck")));
        // A distance of two leaves room for exactly one action between them, which must be the
        // separator.
        QCOMPARE(autoCheck, pause + 2);
        QVERIFY(actions[pause + 1]->isSeparator());
        QCOMPARE(Child<QToolButton>(form, "AutoCheckToolButton")->toolTip(), QStringLiteral("Auto Check Duplicates"));
    }

    void placementComesBack()
    {
        QRect placed;
        {
            TMainForm form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QTest::qWait(50);
            // The geometry is then given to a window in its normal state, neither maximised nor
            // minimised.
            form.showNormal();
            form.setGeometry(40, 50, 1100, 760);
            // Window systems may apply a geometry later than the call, so the test waits for it
            // before it takes the value to compare.
            QTRY_COMPARE(form.geometry(), QRect(40, 50, 1100, 760));
            placed = form.geometry();
            form.close();
        }
        QVERIFY(TWindowPlacement::Load(QStringLiteral("MainForm"), QStringLiteral("MainForm")).has_value());
        TMainForm form;
        form.show();
        QTRY_COMPARE(form.geometry(), placed);
    }

    // The previews take what a larger window gives them, and the height the bottom pages were left at
    // comes back with the window.
    void previewPanesGrowAndResultsSplitterComesBack()
    {
        int pagesHeight = 0;
        {
            TMainForm form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QTest::qWait(50);
            form.showNormal();
            form.setGeometry(40, 50, 1100, 760);
            QTRY_COMPARE(form.geometry(), QRect(40, 50, 1100, 760));
            auto* pages = Child<QTabWidget>(form, "BottomPageControl");
            pages->setCurrentWidget(Child<QWidget>(form, "PreviewTabSheet"));
            auto* pane = Child<QWidget>(form, "PreviewPanel1");
            QTRY_VERIFY(pane->height() > 0);
            const QSize before = pane->size();
            form.resize(1500, 1000);
            QTRY_VERIFY(pane->width() > before.width() + 100);
            // The window gained 240 pixels of height; the previews take a fair share of them.
            QVERIFY(pane->height() > before.height() + 60);
            auto* splitter = Child<QSplitter>(form, "ResultsSplitter");
            const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
            // The difference between the preview's height and that of its tab pages is what tabs
            // and margins take, so it is negative. If the pages are 400 high and the preview 340,
            // it is -60, and pages of 500 must give a preview of 440.
            const int grown = pane->height() - pages->height();
            // The two sizes add up to the old total, so the splitter can take them as they are and
            // does not have to scale them.
            splitter->setSizes({total - 500, 500});
            QTRY_COMPARE(pane->height(), grown + 500);
            pagesHeight = splitter->sizes().value(1);
            QCOMPARE(pagesHeight, 500);
            form.close();
        }
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(form.size(), QSize(1500, 1000));
        QTRY_COMPARE(Child<QSplitter>(form, "ResultsSplitter")->sizes().value(1), pagesHeight);
    }

    void optionsReachTheGridAndTheCacheListAndExportFollowsTheColumns()
    {
        const QString projectFile = Sandbox("export.pelrx");
        SaveCopiesProject(projectFile, 0);
        const QString caches = Sandbox("option caches/");
        QVERIFY(QDir().mkpath(caches));
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Both files are created before the options dialog names this folder, so the cache has to
        // show up when the list is read again.
        for (const QString& file : {TStorage::NamedCacheFiles(caches, "Trips", form.Settings().PrecisionLevel).Index,
                                    TStorage::NamedCacheFiles(caches, "Trips", form.Settings().PrecisionLevel).Data}) {
            QFile cacheFile(file);
            QVERIFY(cacheFile.open(QIODevice::WriteOnly));
        }
        QVERIFY(form.OpenProjectFile(projectFile));
        auto* grid = Child<QTableView>(form, "DupGrid");
        QVERIFY(!grid->isColumnHidden(3));

        // The dialog is answered from the event loop its exec runs.
        QTimer poll;
        bool answered = false;
        connect(&poll, &QTimer::timeout, this, [&]() {
            auto* options = qobject_cast<TOptionsForm*>(QApplication::activeModalWidget());
            // The timer keeps running while the dialog closes. The flag makes sure the boxes are
            // clicked only once, since a second click would switch the columns on again.
            if (options == nullptr || answered)
                return;
            answered = true;
            Child<QLineEdit>(*options, "CacheFolder")->setText(caches);
            for (const char* column : {"ColDimensions", "ColFileSize", "ColDateTime"})
                Child<QCheckBox>(*options, column)->click();
            Child<QPushButton>(*options, "OKButton")->click();
        });
        poll.start(10);
        Child<QToolButton>(form, "OptionsToolButton")->click();
        // Shows that the dialog really opened. Without it, a button that does nothing would only
        // fail later at the hidden columns.
        QVERIFY(answered);
        for (const int column : {3, 4, 5})
            QVERIFY(grid->isColumnHidden(column));
        QVERIFY(!grid->isColumnHidden(2));
        QCOMPARE(form.Settings().CacheFolder, caches);
        // The first two entries are fixed, so a found cache has an index of 2 or more. A missing
        // one gives -1.
        QVERIFY(Child<QComboBox>(form, "DBComboBox")->findText(QStringLiteral("Trips")) >= 2);

        TModalAnswers answers;
        const QString csv = Sandbox("export.csv");
        answers.File(csv);
        ActionNamed(form, QStringLiteral("Export..."))->trigger();
        QTRY_VERIFY(answers.Done());
        QFile written(csv);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray folder = (images + "/").toUtf8();
        // The three hidden columns are left out of the header and of the rows. Lines end with CR
        // and LF, and the stored similarities 1 and 0.97 are written as 100 and 97.
        QCOMPARE(written.readAll(), "Group,File name,Folder,Similarity\r\n1,first.png," + folder + ",100\r\n" +
                                        "1,second.png," + folder + ",97\r\n");
    }

    void helpCommandsOpenTheirPages()
    {
        // While a handler is set, QDesktopServices::openUrl calls this object's OpenUrl slot for
        // the scheme and does not start a browser. The slot is found by its name at run time.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "OpenUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "OpenUrl");
        qApp->setProperty("helpLocation", QStringLiteral("/opt/pelorix/help/index.html"));
        openedUrls.clear();
        TMainForm form;
        for (const char* command : {"Help", "Go To Homepage", "Support", "FAQ (Frequently Asked Questions)"})
            ActionNamed(form, QLatin1String(command))->trigger();
        Child<QToolButton>(form, "FoldersHelpButton")->click();
        // The handlers are global to the program. They have to go before the next test, which
        // needs opening a page to fail.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // The list follows the order of the commands above. The last address shows that a topic
        // page is looked up in the folder of the help start page.
        QCOMPARE(openedUrls, QList<QUrl>({QUrl("file:///opt/pelorix/help/index.html"),
                                          QUrl("https://quarnel.com/pelorix/"),
                                          QUrl("https://quarnel.com/pelorix/support/"),
                                          QUrl("https://quarnel.com/pelorix/faq/"),
                                          QUrl("file:///opt/pelorix/help/scanning.html#folders")}));
    }

    void pagesWithoutABrowserSayWhereTheyAre()
    {
        qApp->setProperty("helpLocation", QStringLiteral("/opt/pelorix/help/index.html"));
        TMainForm form;
        TModalAnswers answers;
        // Two answers, because each of the two commands reports its failure in a window of its
        // own.
        answers.Button(QMessageBox::Ok);
        answers.Button(QMessageBox::Ok);
        ActionNamed(form, QStringLiteral("Help"))->trigger();
        ActionNamed(form, QStringLiteral("Support"))->trigger();
        QTRY_VERIFY(answers.Done());
        QCOMPARE(answers.seen.size(), 2);
        QCOMPARE(answers.seen[0].caption, QStringLiteral("Error"));
        QVERIFY(answers.seen[0].text.contains(QStringLiteral("/opt/pelorix/help/index.html")));
        QVERIFY(answers.seen[1].text.contains(QStringLiteral("https://quarnel.com/pelorix/support/")));
    }

    // The offscreen screen is 800 x 600, smaller than the designed 1085 x 750.
    void minimumSizeFitsTheScreen()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Read from the screen the window is on, so the check does not depend on a fixed screen
        // size.
        const QSize area = form.screen()->availableGeometry().size();
        QTRY_VERIFY(form.minimumWidth() <= area.width() && form.minimumHeight() <= area.height());
        // Having no minimum at all would also pass the check above, so it must still be positive.
        QVERIFY(form.minimumWidth() > 0 && form.minimumHeight() > 0);
    }

    void ruleTextsAreShownWholeAt1280()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.showNormal();
        form.resize(1280, 800);
        QTest::qWait(50);
        auto* rules = Child<QComboBox>(form, "AutoCheckCombo");
        int longest = 0;
        for (int item = 0; item < rules->count(); ++item)
            longest = std::max(longest, rules->fontMetrics().horizontalAdvance(rules->itemText(item)));
        // The 20 pixels on top of the longest text leave room for the box's frame and arrow.
        QVERIFY2(rules->width() >= longest + 20,
                 qPrintable(QStringLiteral("%1 for %2").arg(rules->width()).arg(longest)));
    }

    void unreadableProjectShowsTheError()
    {
        const QString fileName = Sandbox("broken.pelrx");
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a project");
        file.close();
        // Set up before the window is shown, because the error appears during start-up without any
        // action by the test.
        TModalAnswers answers;
        answers.Button(QMessageBox::Ok);
        TMainForm form;
        form.SetStartProject(fileName);
        form.show();
        QTRY_VERIFY(answers.Done());
        QCOMPARE(answers.seen[0].caption, QStringLiteral("Error"));
        QVERIFY(!answers.seen[0].text.isEmpty());
        QCOMPARE(RowNames(form).size(), 0);
        // After the failed load the window stays usable with an empty untitled project and does
        // not take the name of the unreadable file.
        QCOMPARE(form.windowTitle(), TWindowCaption::Project(Base(), "untitled.pelrx", true));
    }
};

// Supplies main() with an application object and runs the slots of the class. The class is
// declared in a source file and uses Q_OBJECT, so the code moc generates for it is included after
// it.
QTEST_MAIN(MainFormTest)
#include "mainform_test.moc"
