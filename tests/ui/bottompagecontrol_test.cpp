/*
 * Tests the bottom pages together with the real finder, results model, grid and row helper, over
 * fixture pictures on disk. init builds that chain afresh before each test and cleanup takes it
 * down from the pages back to the finder. Most tests move the grid's current row through
 * SelectAndWait and then look at the panes, the thumbnail strip or the signals. Panes and captions
 * fill in with a delay, so their values are polled with the QTRY macros, while values that must
 * already be right are compared directly.
 */
#include "base/textutils.h"
#include "engine/dfinder.h"
#include "model/dimage.h"
#include "imaging/exifparams.h"
#include "store/settings.h"
#include "ui/dialogs/previewimage.h"
#include "ui/main/bottompagecontrol.h"
#include "ui/main/exifinfomodel.h"
#include "ui/main/gridrows.h"
#include "ui/main/pathlabel.h"
#include "ui/main/resultsmodel.h"
#include "ui/main/thumbnailmodel.h"

#include <QFileInfo>
#include <QListView>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The folder comes from a macro joined in at compile time, so the fixtures are found whatever the
// working directory is.
QString Fixture(const char* name)
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/imaging/") + QLatin1String(name);
}

} // namespace

// The bottom pages over a results grid of two groups: {quad.png, quad_exif.jpg, quad.gif} and {quad.bmp, quad.tga}.
class BottomPageControlTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir config;
    // cleanup leaves the settings alone; the next init replaces them, when the pages built on them
    // are already gone.
    std::unique_ptr<TSettings> settings;
    std::unique_ptr<TDFinder> finder;
    std::unique_ptr<TResultsModel> model;
    std::unique_ptr<QTableView> grid;
    std::unique_ptr<TGridRows> rows;
    std::unique_ptr<TBottomPageControl> pages;
    // Counts the calls of OnCheckChanged. The test object lives through all tests, so init sets it
    // back to 0.
    int checkChanges = 0;

    void AddGroup(std::initializer_list<const char*> names)
    {
        TDGroup* group = finder->NewGroup();
        for (const char* name : names) {
            // The finder's list owns the image, and the group and the tests hold plain pointers to
            // it. Those stay good when the list grows, because only the shared pointers move, but
            // not beyond the finder's end.
            finder->Images.push_back(std::make_shared<TDImage>(Fixture(name), 64));
            TDImage* image = finder->Images.back().get();
            group->Append(image);
            image->Group = group;
        }
    }
    TDImage* ImageOfRow(int row) const { return model->ImageAt(row); }
    QModelIndex Thumbnail(int row) const { return pages->Thumbnails().index(row); }
    // Selects a grid row and waits until the strip and both panes follow it.
    void SelectAndWait(int row)
    {
        rows->SelectRow(row);
        QTRY_COMPARE(pages->SelectedInGroupPane().Tag, ImageOfRow(row));
        QCOMPARE(pages->ThumbnailView().currentIndex().row(), pages->Thumbnails().RowOf(ImageOfRow(row)));
        // Both panes are waited for, as a row in another group gives the first pane a new picture
        // too: going from row 1 to row 4 moves it from row 0 to row 3.
        QTRY_VERIFY(pages->FirstInGroupPane().IsIdle() && pages->SelectedInGroupPane().IsIdle());
    }

private Q_SLOTS:
    // QSignalSpy keeps signal arguments as variants, so the pointer type has to be known to the
    // meta-type system before OpenPreview is recorded.
    void initTestCase() { qRegisterMetaType<TDImage*>(); }
    void init()
    {
        // Set before the settings are built, so that configuration paths taken from this variable
        // lead into the temporary folder.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        settings = std::make_unique<TSettings>();
        finder = std::make_unique<TDFinder>();
        AddGroup({"quad.png", "quad_exif.jpg", "quad.gif"});
        AddGroup({"quad.bmp", "quad.tga"});
        model = std::make_unique<TResultsModel>();
        // Both groups have to be in the finder by now. The tests count on the row numbers that
        // result: 0 to 2 are the first group, with quad_exif.jpg at 1, and 3 and 4 are the second.
        model->Rebuild(*finder, 0, false);
        grid = std::make_unique<QTableView>();
        grid->setModel(model.get());
        rows = std::make_unique<TGridRows>(*grid, *model);
        checkChanges = 0;
        rows->OnCheckChanged = [this]() { ++checkChanges; };
        pages = std::make_unique<TBottomPageControl>(*settings, *rows);
        pages->resize(600, 250);
        pages->show();
    }
    void cleanup()
    {
        // Users go before what they were built on: the pages take the rows, the rows take the grid
        // and the model, and the model was filled from the finder's images.
        pages.reset();
        rows.reset();
        grid.reset();
        model.reset();
        finder.reset();
    }

    // Goes through both groups, so that the strip has to be refilled and not just move its current
    // item.
    void PanesAndStripFollowTheGridsCurrentRow()
    {
        SelectAndWait(1);
        QCOMPARE(pages->SelectedInGroupPane().Tag, ImageOfRow(1));
        QCOMPARE(pages->FirstInGroupPane().Tag, ImageOfRow(0));
        QCOMPARE(pages->SelectedInGroupLabel().Path(), Fixture("quad_exif.jpg"));
        QCOMPARE(pages->Thumbnails().rowCount(), 3);
        QTRY_COMPARE(pages->SelectedInGroupPane().ShownPath(), Fixture("quad_exif.jpg"));
        QVERIFY(!pages->SelectedInGroupPane().Picture().isNull());
        // Each pane tells its file's dimensions, size and format, the values that differ from the other's
        // marked; the strip's captions carry dimensions and size under the name.
        QTRY_VERIFY(pages->FactsLabel(1).accessibleDescription().contains(QStringLiteral("JPEG (differs)")));
        // FactsLabel 0 belongs to the first pane and 1 to the selected one. A mark stands right
        // after its value, so the comma directly behind 48x32 shows that the dimensions are
        // unmarked.
        QVERIFY(pages->FactsLabel(1).accessibleDescription().startsWith(QStringLiteral("48x32, ")));
        QTRY_VERIFY(pages->FactsLabel(0).accessibleDescription().contains(QStringLiteral("PNG (differs)")));
        QTRY_VERIFY(pages->Thumbnails().data(Thumbnail(1), Qt::DisplayRole).toString().startsWith(
            QStringLiteral("quad_exif.jpg\n48x32, ")));

        SelectAndWait(4);
        QCOMPARE(pages->Thumbnails().rowCount(), 2);
        QCOMPARE(pages->FirstInGroupPane().Tag, ImageOfRow(3));
        // Thumbnails count from the start of their group: row 4 is the second image of the group
        // that begins at row 3, hence 1.
        QCOMPARE(pages->ThumbnailView().currentIndex().row(), 1);
    }

    // Checks go both ways: Space on a thumbnail checks the image and its grid row; a check changed in the
    // grid shows on the thumbnail.
    void ThumbnailChecksFollowTheGridAndBack()
    {
        SelectAndWait(0);
        QListView& view = pages->ThumbnailView();
        view.setFocus();
        // Making a thumbnail current also moves the grid, which the check of the grid's row 2
        // below relies on.
        view.setCurrentIndex(Thumbnail(2));
        QTest::keyClick(&view, Qt::Key_Space);
        QCOMPARE(int(ImageOfRow(2)->CheckState), 2);
        QCOMPARE(model->data(model->index(2, TResultRows::colCheck), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // Exactly one report for one key press: the check passing between strip and grid must not
        // be reported a second time.
        QCOMPARE(checkChanges, 1);
        QCOMPARE(grid->currentIndex().row(), 2);

        pages->ThumbnailView().model()->setData(Thumbnail(2), Qt::Unchecked, Qt::CheckStateRole);
        QCOMPARE(int(ImageOfRow(2)->CheckState), 0);

        // Written straight into the image, so nothing shows until the model is told to refresh.
        // State 1 appears as checked on the thumbnail, just like the 2 that Space sets.
        ImageOfRow(1)->CheckState = 1;
        model->RefreshChecks();
        QCOMPARE(pages->Thumbnails().data(Thumbnail(1), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        ImageOfRow(1)->CheckState = 0;
        // The other way to bring a thumbnail up to date: for this one image, without a refresh of
        // the whole model.
        pages->SyncThumbnailCheck(ImageOfRow(1));
        QCOMPARE(pages->Thumbnails().data(Thumbnail(1), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    }

    // Row 3 is selected first and the second thumbnail is double-clicked, so the signal must carry
    // the image of row 4 and not the one selected before.
    void DoubleClickOnAThumbnailOpensThePreview()
    {
        SelectAndWait(3);
        QSignalSpy open(pages.get(), &TBottomPageControl::OpenPreview);
        QListView& view = pages->ThumbnailView();
        pages->setCurrentWidget(&view);
        // The click needs the item's place in the view, which is there only once the strip is laid
        // out.
        QTRY_VERIFY(view.visualRect(Thumbnail(1)).isValid());
        const QPoint centre = view.visualRect(Thumbnail(1)).center();
        // A double click follows the click that selected the item.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE(open.count(), 1);
        QCOMPARE(open.at(0).at(0).value<TDImage*>(), ImageOfRow(4));
    }

    // The "Selected in Group" pane fills the EXIF grid with the file's tags, sorted by name.
    void SelectedPaneShowsTheExifOfItsFile()
    {
        // The spy has to exist before the row is selected, or it could miss the signal.
        QSignalSpy exif(pages.get(), &TBottomPageControl::ExifShown);
        SelectAndWait(1);
        QTRY_VERIFY(!exif.isEmpty());
        TExifInfoModel info;
        info.Fill(exif.last().at(0).toString(), exif.last().at(1).value<TExifParams>());
        QStringList names;
        for (int row = 0; row < info.rowCount(); ++row)
            names << info.data(info.index(row, 0), Qt::DisplayRole).toString();
        QVERIFY(names.contains(QStringLiteral("Camera Make")));
        QStringList sorted = names;
        // The same locale-aware order is applied to a copy, so the test holds in any locale.
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
        QCOMPARE(names, sorted);
        const int make = int(names.indexOf(QStringLiteral("Camera Make")));
        QCOMPARE(info.data(info.index(make, 1), Qt::DisplayRole).toString(), QStringLiteral("Quarnel"));
        const int model = int(names.indexOf(QStringLiteral("Camera Model")));
        // Names were collected row by row, so their positions serve as row numbers. The longer
        // label gets one space less, which puts both values in the same column, and no line break
        // follows the last row.
        QCOMPARE(info.CopyText({make, model}),
                 QStringLiteral("Camera Make:                       Quarnel\nCamera Model:                      Test Cam"));

        // Filling with an empty path must also remove the rows of the file before.
        info.Fill(QString(), TExifParams{});
        QCOMPARE(info.rowCount(), 0);
    }

    // A file without EXIF shows its own facts instead of an empty grid.
    void FileWithoutExifShowsItsFacts()
    {
        QTemporaryDir folder;
        const QString path = folder.path() + QStringLiteral("/plain.png");
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        QVERIFY(picture.save(path));
        // Only width and height are filled in, so there are no tags to list.
        TExifParams params;
        params.Width = 40;
        params.Height = 30;
        TExifInfoModel info;
        info.Fill(path, params);
        // Keyed by label, so the checks don't depend on the order of the rows.
        QMap<QString, QString> facts;
        for (int row = 0; row < info.rowCount(); ++row)
            facts[info.data(info.index(row, 0), Qt::DisplayRole).toString()] =
                info.data(info.index(row, 1), Qt::DisplayRole).toString();
        QCOMPARE(facts.value(QStringLiteral("Dimensions")), QStringLiteral("40x30"));
        QCOMPARE(facts.value(QStringLiteral("File Size")), FormatByteSize(QFileInfo(path).size()));
        QVERIFY(facts.value(QStringLiteral("Format")).contains(QStringLiteral("PNG")));
        QVERIFY(!facts.value(QStringLiteral("Date Modified")).isEmpty());
        // A file that is gone shows nothing.
        info.Fill(folder.path() + QStringLiteral("/gone.png"), params);
        QCOMPARE(info.rowCount(), 0);
    }

    void PreviewKeysActOnlyWhileThePreviewPageShows()
    {
        pages->activateWindow();
        // Shortcuts reach only an active window, so the key presses below would do nothing without
        // this.
        QVERIFY(QTest::qWaitForWindowActive(pages.get()));
        SelectAndWait(0);
        // The keys toggle, so both settings must start on for the presses below to turn them off.
        QVERIFY(settings->AutoShrink && settings->AutoStretch);
        pages->setCurrentIndex(0);
        // A button's key presses it at once and lets go a moment later, which is its click.
        QTest::keyClick(pages.get(), Qt::Key_Q);
        QTRY_VERIFY(!settings->AutoShrink);
        QTest::keyClick(pages.get(), Qt::Key_W);
        QTRY_VERIFY(!settings->AutoStretch);
        QCOMPARE(pages->SelectedInGroupPane().Zoom(), 100.0);
        pages->setCurrentIndex(1);
        QTest::keyClick(pages.get(), Qt::Key_Q);
        // Nothing should happen here, so there is no condition to poll for. The wait gives a
        // delayed click time to land; if Q still worked, it would switch AutoShrink on again.
        QTest::qWait(300);
        QVERIFY(!settings->AutoShrink);
    }

    // Widths are measured with the label's own font metrics, so the expected steps hold for any
    // font.
    void PathLabelsDropLeadingFoldersFirst()
    {
        const QFontMetrics metrics(pages->font());
        const QString path = QStringLiteral("/home/user/Pictures/holiday/2021/IMG_0001.jpg");
        QCOMPARE(TPathLabel::ShortenPath(path, metrics, 10000), path);
        const QString tail = QStringLiteral("/.../2021/IMG_0001.jpg");
        // The available width is exactly that of the expected text, so a text that just fits must
        // be taken. The next step below loses 2021 as well, and the file name stays.
        QCOMPARE(TPathLabel::ShortenPath(path, metrics, metrics.horizontalAdvance(tail)), tail);
        const QString least = QStringLiteral("/.../IMG_0001.jpg");
        QCOMPARE(TPathLabel::ShortenPath(path, metrics, metrics.horizontalAdvance(least)), least);
    }
};

// QTEST_MAIN sets up the application object that widgets need. The moc file is included because
// the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(BottomPageControlTest)
#include "bottompagecontrol_test.moc"
