#include "base/log.h"
#include "engine/dfinder.h"
#include "engine/enginetestdata.h"
#include "engine/resampler.h"
#include "engine/scanstate.h"
#include "model/signature.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

// The signature job on its own, run on the test's thread: each road it can take, and what a job that the
// pool gave up may still change.
namespace {

QString Fixture(const char* name)
{
    return QStringLiteral(PELORIX_TEST_DATA "/imaging/") + QString::fromLatin1(name);
}

constexpr uint16_t MainOnly = vmMain;

class ResamplerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        ScanState().ClearErrorLists();
        ScanState().Aborted = false;
        finder.Folders = {{sandbox.path() + "/", 1u << ffSelfScanDisabled}};
    }

    QString Copy(const char* fixture, const QString& name)
    {
        const QString path = sandbox.filePath(name);
        EXPECT_TRUE(QFile::copy(Fixture(fixture), path));
        return path;
    }

    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = sandbox.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The first `bytes` bytes of a fixture: a file cut short.
    QString CutShort(const char* fixture, const QString& name, qsizetype bytes)
    {
        QFile file(Fixture(fixture));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return Write(name, file.read(bytes));
    }

    std::shared_ptr<TDImage> Run(const QString& path, uint16_t variants = MainOnly, const TResampleOptions& options = {})
    {
        auto image = std::make_shared<TDImage>(path, options.Size);
        TResampler::Execute(new TResampler(finder, image, variants, options));
        return image;
    }

    static void ExpectUntouched(const TDImage& image)
    {
        EXPECT_EQ(image.Width, 0);
        EXPECT_EQ(image.Height, 0);
        EXPECT_FALSE(image.IsComparable());
        for (const int variant : {vtMain, vtRotate90, vtFlipH, vtAutoCrop})
            EXPECT_EQ(image.SignatureOf(variant), nullptr) << "variant " << variant;
        for (const TQuickHash& hash : image.QuickHash)
            EXPECT_FALSE(hash.IsKnown());
        EXPECT_EQ(image.CheckState, 0);
        EXPECT_EQ(image.FolderIndex, -1);
    }

    QTemporaryDir sandbox;
    TDFinder finder;
};

// A dark page with four light bands, turned by `degrees` as a scanner may deliver it. Dark, so that the
// corners a turn leaves behind look like the page.
bool WritePage(const QString& path, double degrees)
{
    const double radians = degrees * 3.14159265358979 / 180;
    return WriteGreyPpm(path, 240, 320, [radians](int x, int y) {
        const double dx = x - 120.0;
        const double dy = y - 160.0;
        const double u = 120 + dx * std::cos(radians) + dy * std::sin(radians);
        const double v = 160 - dx * std::sin(radians) + dy * std::cos(radians);
        const bool inLine = u >= 30 && u < 210 && v >= 40 && v < 290 && int(v - 40) % 80 < 30;
        return inLine ? 255 : 0;
    });
}

} // namespace

TEST_F(ResamplerTest, DecodedImageGetsDimensionsSignaturesAndFolderFields)
{
    const auto image = Run(Copy("quad.png", "quad.png"), vmMain | vmRotate90 | vmFlipH | vmAutoCrop);
    EXPECT_EQ(image->Width, 48);
    EXPECT_EQ(image->Height, 32);
    for (const int variant : {vtMain, vtRotate90, vtFlipH, vtAutoCrop}) {
        EXPECT_NE(image->SignatureOf(variant), nullptr) << "variant " << variant;
        EXPECT_TRUE(image->QuickHash[size_t(variant)].IsKnown()) << "variant " << variant;
    }
    EXPECT_EQ(image->SignatureOf(vtRotate180), nullptr);
    EXPECT_EQ(image->CheckState, 1);
    EXPECT_EQ(image->FolderIndex, 0);
    EXPECT_EQ(finder.Position.load(), 1);
    EXPECT_TRUE(ScanState().CorruptImages.isEmpty());
}

TEST_F(ResamplerTest, FileThatCannotBeOpenedIsListedAndNotDecoded)
{
    const QString path = Copy("quad.png", "gone.png");
    auto image = std::make_shared<TDImage>(path, 64);
    QFile::remove(path);
    TResampler::Execute(new TResampler(finder, image, MainOnly, {}));
    EXPECT_EQ(ScanState().AccessDenied, QStringList{path});
    EXPECT_TRUE(ScanState().CorruptImages.isEmpty());
    EXPECT_EQ(finder.Position.load(), 0);
    ExpectUntouched(*image);
}

// A file that fails to decode never takes part in a compare: no dimensions, no signature, and it is
// listed as corrupt. With QuickLoad a cut-short raw passes the identify step, which reports its dimensions.
TEST_F(ResamplerTest, ImageThatFailsToDecodeIsListedAsCorruptWithoutDimensions)
{
    struct TCase
    {
        const char* Name;
        std::function<QString()> Make;
        bool QuickLoad;
    };
    const TCase cases[] = {
        {"junk.jpg", [this] { return Write("junk.jpg", QByteArray(5000, 'j')); }, false},
        {"cut.png", [this] { return CutShort("quad.png", "cut.png", 60); }, false},
        {"cut.dng quick", [this] { return CutShort("quad.dng", "cut_quick.dng", 3000); }, true},
        {"cut.dng full", [this] { return CutShort("quad.dng", "cut_full.dng", 3000); }, false},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        ScanState().ClearErrorLists();
        TResampleOptions options;
        options.QuickLoad = test.QuickLoad;
        const QString path = test.Make();
        const auto image = Run(path, vmMain | vmRotate90, options);
        EXPECT_EQ(ScanState().CorruptImages, QStringList{path});
        ExpectUntouched(*image);
    }
}

TEST_F(ResamplerTest, RawRoads)
{
    struct TCase
    {
        const char* Fixture;
        bool QuickLoad;
    };
    // With QuickLoad the embedded preview, or a full decode when the file has none; without it a full decode.
    for (const TCase& test : {TCase{"quad_preview.dng", true}, TCase{"quad.dng", true}, TCase{"quad.dng", false}}) {
        SCOPED_TRACE(std::string(test.Fixture) + (test.QuickLoad ? " quick" : " full"));
        TResampleOptions options;
        options.QuickLoad = test.QuickLoad;
        const auto image = Run(Copy(test.Fixture, QString::fromLatin1(test.Fixture)), MainOnly, options);
        EXPECT_EQ(image->Width, 48);
        EXPECT_EQ(image->Height, 32);
        EXPECT_NE(image->SignatureOf(vtMain), nullptr);
        QFile::remove(sandbox.filePath(QString::fromLatin1(test.Fixture)));
    }
    EXPECT_TRUE(ScanState().CorruptImages.isEmpty());
}

// The skew road (detect, turn, Lanczos) gives the file's dimensions and a signature of its own, close to
// the plain road's for a page that needs no turn.
TEST_F(ResamplerTest, SkewRoadBuildsTheSignatureOfTheStraightenedPage)
{
    ASSERT_TRUE(WritePage(sandbox.filePath("turned.ppm"), 4));
    ASSERT_TRUE(WritePage(sandbox.filePath("straight.ppm"), 0));
    TResampleOptions skew;
    skew.AutoSkew = true;
    for (const char* name : {"turned.ppm", "straight.ppm"}) {
        SCOPED_TRACE(name);
        const auto straightened = Run(sandbox.filePath(name), MainOnly, skew);
        const auto plain = Run(sandbox.filePath(name));
        EXPECT_EQ(straightened->Width, 240);
        EXPECT_EQ(straightened->Height, 320);
        ASSERT_TRUE(straightened->IsComparable());
        ASSERT_TRUE(straightened->QuickHash[vtMain].IsKnown());
        const float similarity = straightened->Signature->Correlate(*plain->Signature);
        EXPECT_LT(similarity, 1.0f);
        if (QString::fromLatin1(name) == "straight.ppm") {
            EXPECT_GT(similarity, 0.9f);
        }
    }
}

// A job that runs after its stage has ended (the pool gave it up and the scan moved on) changes nothing
// the scan, a later scan or the results can see: records, progress, error lists and log.
TEST_F(ResamplerTest, JobRunAfterItsStageEndedChangesNothing)
{
    const QString logName = sandbox.filePath("log.txt");
    TLog log;
    log.MessageMode = lmmSimple;
    log.SetFileName(logName);
    TLog::SetCurrent(&log);
    const QString valid = Copy("quad.png", "quad.png");
    const QString corrupt = Write("junk.jpg", QByteArray(5000, 'j'));
    for (const QString& path : {valid, corrupt}) {
        SCOPED_TRACE(qPrintable(path));
        auto image = std::make_shared<TDImage>(path, 64);
        image->QuickHash = {};
        auto* job = new TResampler(finder, image, vmMain | vmRotate90 | vmAutoCrop, {});
        ScanState().EndStage();
        TResampler::Execute(job);
        ExpectUntouched(*image);
    }
    EXPECT_EQ(finder.Position.load(), 0);
    EXPECT_TRUE(ScanState().CorruptImages.isEmpty());
    TLog::SetCurrent(nullptr);
    QFile written(logName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray());
}
