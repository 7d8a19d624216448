// Scans set up by the image search, compare folders and catalog dialogs, run through the main window on
// generated pictures.
#include "base/registry.h"
#include "engine/dfinder.h"
#include "modalscript.h"
#include "store/settings.h"
#include "ui/dialogs/comparefoldersform.h"
#include "ui/dialogs/searchform.h"
#include "ui/main/mainform.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <sqlite3.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Coarse random blocks: every seed gives a picture unlike the others.
void WriteImage(const QString& path, quint32 seed)
{
    // The side of 96 divides evenly by 8, so the loops fill 8 rows of 8 blocks, 12 pixels each,
    // and leave no unpainted strip. A size that isn't a multiple of 8 would need a different loop.
    constexpr int Size = 96;
    QImage image(Size, Size, QImage::Format_RGB32);
    // The generator is seeded with a fixed number, so one seed gives the same picture on every run
    // and the expected groups don't depend on chance.
    QRandomGenerator random(seed);
    QPainter painter(&image);
    for (int y = 0; y < Size; y += Size / 8) {
        for (int x = 0; x < Size; x += Size / 8)
            painter.fillRect(x, y, Size / 8, Size / 8, QColor::fromRgb(random.generate() | 0xFF000000u));
    }
    // Painting is finished before the image is read for saving.
    painter.end();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(image.save(path, "PNG"));
}

// Makes a look-alike by copying the bytes of a file. QFile::copy doesn't overwrite, so a target
// name must still be free in the sandbox, which the tests share; that is why they work in folders
// of their own.
void CopyFile(const QString& from, const QString& to)
{
    QVERIFY(QDir().mkpath(QFileInfo(to).path()));
    QVERIFY(QFile::copy(from, to));
}

// The groups as sorted lists of sorted paths.
QList<QStringList> Groups(const TDFinder& finder)
{
    // Members are sorted within each group first, then the groups by their members. The expected
    // lists must be written in that same order, but the order in which the finder meets files and
    // builds groups can't change the outcome.
    QList<QStringList> groups;
    for (const auto& group : finder.Groups) {
        QStringList members;
        for (const TDImage* image : group->Members)
            members << image->FullName();
        members.sort();
        groups << members;
    }
    std::sort(groups.begin(), groups.end());
    return groups;
}

// A catalog that lists the given files.
void WriteCatalog(const QString& path, const QStringList& files)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    // All statements are gathered in one string and run by a single sqlite3_exec call, the tables
    // first so that the inserts find them.
    QString sql =
        u"CREATE TABLE AgLibraryRootFolder(id_local INTEGER PRIMARY KEY, absolutePath TEXT);"
        "CREATE TABLE AgLibraryFolder(id_local INTEGER PRIMARY KEY, pathFromRoot TEXT, rootFolder INTEGER);"
        "CREATE TABLE AgLibraryFile(id_local INTEGER PRIMARY KEY, baseName TEXT, extension TEXT, folder "
        "INTEGER);"
        "CREATE TABLE Adobe_images(id_local INTEGER PRIMARY KEY, rootFile INTEGER, touchCount REAL);"_s;
    // Each file gets its own row in all four tables under the same id. For .../cat/p.png as the
    // first file, id 1 gives the root '.../cat/', an empty path below it, base name 'p' and
    // extension 'png', and an image whose rootFile is 1.
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QFileInfo file(files[i]);
        // The first arg() puts the id into every %1. The second takes three strings at once and
        // fills %2 to %4 in a single pass, so a percent sign within a path isn't taken for another
        // marker.
        sql += u"INSERT INTO AgLibraryRootFolder VALUES(%1, '%2/');"
               "INSERT INTO AgLibraryFolder VALUES(%1, '', %1);"
               "INSERT INTO AgLibraryFile VALUES(%1, '%3', '%4', %1);"
               "INSERT INTO Adobe_images VALUES(%1, %1, 0);"_s.arg(i + 1)
                   .arg(file.path(), file.completeBaseName(), file.suffix());
    }
    QCOMPARE(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Finds an action by its exact text, the first one if several share it. QVERIFY can't be used in a
// function that returns a value, so a missing action ends the program through qFatal and callers
// need no null check.
QAction* ActionNamed(QWidget& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    qFatal("no action %s", qPrintable(text));
}

} // namespace

// The tests build a new TMainForm each but share one sandbox, which holds the pictures as well as
// the settings and is deleted with this object.
class SearchScansTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir sandbox;

    QString Path(const QString& name) const { return sandbox.filePath(name); }

    // Waits for the scan to start before waiting for its end. With the second wait alone, a window
    // that hasn't begun scanning yet would pass at once and the results would be read too early.
    static void WaitForScan(TMainForm& form)
    {
        QTRY_VERIFY_WITH_TIMEOUT(form.IsScanning(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!form.IsScanning(), 120000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(sandbox.isValid());
        // The environment is redirected before the registry object and the first window are
        // created, so that settings are looked up below the sandbox and not in the user's home.
        qputenv("XDG_CONFIG_HOME", Path(u"config"_s).toUtf8());
        qputenv("XDG_CACHE_HOME", Path(u"cache"_s).toUtf8());
        qputenv("HOME", sandbox.path().toUtf8());
        TRegistry registry;
        // Saved before the first window is built. The tests count on a new window with an empty
        // folder list: one checks for exactly 1 folder after one drop, the others for an empty
        // list.
        registry.WriteInteger(TSettings::SettingsKey(), u"LoadLastProject"_s, 0);
        QVERIFY(registry.Save());
    }

    void imageSearchGroupsEachSampleWithItsLookAlikes()
    {
        // Pictures a and b each have a copy in the library, while c has none. Of the samples,
        // sample.png is a copy of a and alone.png resembles nothing, so c.png and alone.png must
        // stay out of every expected group.
        WriteImage(Path(u"lib/a.png"_s), 21);
        CopyFile(Path(u"lib/a.png"_s), Path(u"lib/sub/a_copy.png"_s));
        WriteImage(Path(u"lib/b.png"_s), 22);
        CopyFile(Path(u"lib/b.png"_s), Path(u"lib/b_copy.png"_s));
        WriteImage(Path(u"lib/c.png"_s), 23);
        CopyFile(Path(u"lib/a.png"_s), Path(u"samples/sample.png"_s));
        WriteImage(Path(u"samples/alone.png"_s), 24);

        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Steps are queued in the order in which the modal windows will appear, and before the
        // click that brings up the first one. Done() is then polled to see that the queue was used
        // up, and seen keeps a text for each window met.
        TModalScript script;
        // No folders yet: the search is refused by the window and starts nothing.
        script.Then([&](QWidget* modal) {
            auto* dialog = qobject_cast<TSearchForm*>(modal);
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->windowTitle(), u"Search For Images"_s);
            dialog->AddFiles({Path(u"samples/sample.png"_s), Path(u"samples/alone.png"_s)});
            dialog->findChild<QPushButton*>(u"SearchButton"_s)->click();
        });
        // Answers the error box that follows the search dialog.
        script.Accept();
        form.findChild<QToolButton*>(u"SearchToolButton"_s)->click();
        QTRY_VERIFY(script.Done());
        QCOMPARE(script.seen.last(), u"QMessageBox: Error: Please add at least one folder to scan."_s);
        QVERIFY(!form.IsScanning());
        // The samples are kept although the search was refused; the second search further down
        // relies on them.
        QCOMPARE(form.Finder().SampleFiles,
                 QStringList({Path(u"samples/sample.png"_s), Path(u"samples/alone.png"_s)}));

        // Both events only point to this object, so it has to live until they have been delivered.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(Path(u"lib"_s))});
        QDropEvent drop(QPointF(form.width() / 2.0, form.height() / 2.0), Qt::CopyAction, &mime,
                        Qt::LeftButton, Qt::NoModifier);
        QDragEnterEvent enter(drop.position().toPoint(), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        // The enter event must come first: Qt picks the widget that receives a drop while handling
        // the enter, and ignores a drop without such a target. Sending both to the window handle
        // lets Qt find that widget from the position, here the middle of the window.
        QApplication::sendEvent(form.windowHandle(), &enter);
        QApplication::sendEvent(form.windowHandle(), &drop);
        QCOMPARE(form.Finder().Folders.size(), size_t(1));

        // The refused search leaves Start Scan an ordinary scan, comparing the folder's images with each
        // other.
        script.Accept(); // the scan report
        form.findChild<QPushButton*>(u"ScanButton"_s)->click();
        WaitForScan(form);
        QTRY_VERIFY(script.Done());
        // Two pairs and nothing else: c.png has no partner, and sample.png is missing although it
        // equals a.png, because the stored samples take no part in this scan.
        QCOMPARE(Groups(form.Finder()),
                 QList<QStringList>({{Path(u"lib/a.png"_s), Path(u"lib/sub/a_copy.png"_s)},
                                     {Path(u"lib/b.png"_s), Path(u"lib/b_copy.png"_s)}}));

        // The samples stored by the last close come back; this time the search runs, once the old results
        // may go.
        script.Then([&](QWidget* modal) {
            auto* dialog = qobject_cast<TSearchForm*>(modal);
            QVERIFY(dialog != nullptr);
            // The list is polled until both samples are in it, so the button isn't clicked on a
            // dialog that is still filling.
            QTRY_COMPARE(dialog->Files().size(), 2);
            dialog->findChild<QPushButton*>(u"SearchButton"_s)->click();
        });
        // The second window in the queue is the question about the existing results. Without a Yes
        // here the new scan wouldn't go ahead.
        script.Then([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            box->button(QMessageBox::Yes)->click();
        });
        script.Accept(); // the scan report
        form.findChild<QToolButton*>(u"SearchToolButton"_s)->click();
        WaitForScan(form);
        QTRY_VERIFY(script.Done());
        QVERIFY2(script.seen.last().contains(u"Scan Finished"_s), qPrintable(script.seen.join(u'\n')));

        // Only the group around sample.png is left. The pair of b files, found by the scan before,
        // is gone because no sample looks like it, and alone.png forms no group of its own.
        QCOMPARE(Groups(form.Finder()),
                 QList<QStringList>(
                     {{Path(u"lib/a.png"_s), Path(u"lib/sub/a_copy.png"_s), Path(u"samples/sample.png"_s)}}));
        // The grid has one row for each of the three group members, with no extra row for the
        // group.
        QCOMPARE(form.findChild<QTableView*>(u"DupGrid"_s)->model()->rowCount(), 3);
    }

    void folderComparisonMatchesTheSourceAgainstTheTargets()
    {
        // The files cover each kind of pair: x lies in source and target, w twice in the source, z
        // twice in the target with one copy in a subfolder, and v twice in a folder that is
        // removed before the scan. The picture u matches nothing.
        WriteImage(Path(u"cmp/src/x.png"_s), 31);
        WriteImage(Path(u"cmp/src/w.png"_s), 32);
        CopyFile(Path(u"cmp/src/w.png"_s), Path(u"cmp/src/w_copy.png"_s));
        CopyFile(Path(u"cmp/src/x.png"_s), Path(u"cmp/tgt/x.png"_s));
        WriteImage(Path(u"cmp/tgt/z.png"_s), 33);
        CopyFile(Path(u"cmp/tgt/z.png"_s), Path(u"cmp/tgt/more/z_copy.png"_s));
        WriteImage(Path(u"cmp/tgt/u.png"_s), 34);
        WriteImage(Path(u"cmp/other/v.png"_s), 35);
        CopyFile(Path(u"cmp/other/v.png"_s), Path(u"cmp/other/v_copy.png"_s));

        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TModalScript script;
        // Kept outside the steps because the second opening compares its window with this pointer.
        // The dialog object therefore has to outlive its first closing.
        TCompareFoldersForm* first = nullptr;
        script.Then([&](QWidget* modal) {
            first = qobject_cast<TCompareFoldersForm*>(modal);
            QVERIFY(first != nullptr);
            first->findChild<QLineEdit*>(u"SourceFolder"_s)->setText(Path(u"cmp/src"_s));
            first->AddTargets({Path(u"cmp/tgt"_s), Path(u"cmp/other"_s)});
            // The window arrives as a plain QWidget, which has no reject(), hence the cast.
            static_cast<QDialog*>(modal)->reject();
        });
        ActionNamed(form, u"Compare Folders..."_s)->trigger();
        QTRY_VERIFY(script.Done());
        // Cancelling must not pass the entered folders on to the finder, even though the dialog
        // itself remembers them.
        QVERIFY(form.Finder().Folders.empty());
        QVERIFY(!form.IsScanning());

        // The same window opens again with what was entered; one target is dropped before OK.
        script.Then([&](QWidget* modal) {
            QCOMPARE(modal, first);
            auto* dialog = static_cast<TCompareFoldersForm*>(modal);
            // The targets were added without a closing slash and come back with one: cmp/tgt is
            // now cmp/tgt/.
            QCOMPARE(dialog->Targets(), QStringList({Path(u"cmp/tgt/"_s), Path(u"cmp/other/"_s)}));
            auto* list = dialog->findChild<QListWidget*>(u"TargetFolders"_s);
            // Row 1 is cmp/other, so only cmp/tgt is left and the pair of v files must not be
            // found.
            list->setCurrentRow(1);
            dialog->findChild<QPushButton*>(u"RemoveButton"_s)->click();
            dialog->findChild<QPushButton*>(u"OKButton"_s)->click();
        });
        script.Accept(); // the scan report
        form.findChild<QToolButton*>(u"CompareFoldersToolButton"_s)->click();
        WaitForScan(form);
        QTRY_VERIFY(script.Done());
        QVERIFY2(script.seen.last().contains(u"Scan Finished"_s), qPrintable(script.seen.join(u'\n')));

        // The source is first in the list, followed by the remaining target, and the two are told
        // apart by their Flags.
        const auto& folders = form.Finder().Folders;
        QCOMPARE(folders.size(), size_t(2));
        QCOMPARE(folders[0].Path, Path(u"cmp/src/"_s));
        QCOMPARE(folders[0].Flags, 3U);
        QCOMPARE(folders[1].Path, Path(u"cmp/tgt/"_s));
        QCOMPARE(folders[1].Flags, 0U);
        QCOMPARE(form.findChild<QTableView*>(u"FoldersGrid"_s)->model()->rowCount(), 2);
        // The source's own pair is never compared; the targets' pair is.
        QCOMPARE(Groups(form.Finder()),
                 QList<QStringList>({{Path(u"cmp/src/x.png"_s), Path(u"cmp/tgt/x.png"_s)},
                                     {Path(u"cmp/tgt/more/z_copy.png"_s), Path(u"cmp/tgt/z.png"_s)}}));
    }

    void catalogScanTakesTheCatalogsFiles()
    {
        // All four pictures lie in one folder, but q_copy.png is left out of the catalog below. A
        // scan that read the folder instead of the catalog would find a second pair.
        WriteImage(Path(u"cat/p.png"_s), 41);
        CopyFile(Path(u"cat/p.png"_s), Path(u"cat/p_copy.png"_s));
        WriteImage(Path(u"cat/q.png"_s), 42);
        CopyFile(Path(u"cat/q.png"_s), Path(u"cat/q_copy.png"_s));
        const QString single = Path(u"cat/Single.lrcat"_s);
        // One file is below the minimum of two, so this catalog opens properly and is still
        // refused.
        WriteCatalog(single, {Path(u"cat/p.png"_s)});
        const QString catalog = Path(u"cat/Photos.lrcat"_s);
        WriteCatalog(catalog, {Path(u"cat/p.png"_s), Path(u"cat/p_copy.png"_s), Path(u"cat/q.png"_s)});
        const QString notADatabase = Path(u"cat/Broken.lrcat"_s);
        // A PNG under a catalog's name: the file exists, which satisfies the dialog, and the
        // failure comes only when it is read as a database.
        CopyFile(Path(u"cat/q.png"_s), notADatabase);

        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TModalScript script;
        // Queues one pass through the dialog. The file name is captured by value because the step
        // runs after this helper has returned.
        auto choose = [&script](const QString& file) {
            script.Then([file](QWidget* modal) {
                QCOMPARE(modal->windowTitle(), u"Scan Lightroom Catalog"_s);
                modal->findChild<QLineEdit*>(u"CatalogFileName"_s)->setText(file);
                modal->findChild<QPushButton*>(u"ScanButton"_s)->click();
            });
        };
        QToolButton* button = form.findChild<QToolButton*>(u"ScanLightroomToolButton"_s);
        choose(single);
        script.Accept();
        button->click();
        QTRY_VERIFY(script.Done());
        QCOMPARE(script.seen.last(), u"QMessageBox: Error: The catalog contains less than 2 files."_s);

        choose(notADatabase);
        script.Accept();
        button->click();
        QTRY_VERIFY(script.Done());
        QCOMPARE(script.seen.last(),
                 u"QMessageBox: Error: Error opening database.\r\nThe database is in use - "
                 "locked. Stop Lightroom and retry."_s);
        // A failed attempt leaves no files behind in the finder, so nothing of it can slip into
        // the next scan.
        QVERIFY(form.Finder().CatalogFiles().isEmpty());
        // The remembered list holds just the latest choice, even one that couldn't be opened; the
        // earlier Single.lrcat has been replaced.
        QCOMPARE(form.Settings().LightroomCatalogs, QStringList({notADatabase}));

        // The catalog is scanned with an empty folder list; the dialog shows the last catalog again.
        script.Then([&](QWidget* modal) {
            QCOMPARE(modal->findChild<QLineEdit*>(u"CatalogFileName"_s)->text(), notADatabase);
            modal->findChild<QLineEdit*>(u"CatalogFileName"_s)->setText(catalog);
            modal->findChild<QPushButton*>(u"ScanButton"_s)->click();
        });
        script.Accept(); // the reminder to synchronise the catalog
        script.Accept(); // the scan report
        button->click();
        WaitForScan(form);
        QTRY_VERIFY(script.Done());
        QVERIFY(form.Finder().Folders.empty());
        // The p files pair up. The picture q.png is scanned too, but its copy isn't listed and so
        // it has no partner.
        QCOMPARE(Groups(form.Finder()),
                 QList<QStringList>({{Path(u"cat/p.png"_s), Path(u"cat/p_copy.png"_s)}}));
    }
};

QTEST_MAIN(SearchScansTest)
#include "searchscans_test.moc"
