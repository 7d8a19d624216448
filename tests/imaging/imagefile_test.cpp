/*
 * Checks how much of a file ReadImageFile reads before it decides. Files full of zeros stand for
 * wrong content: a name whose format has a signature is given up within the first block, while a
 * format without one is read whole, as are real images. The last test follows the refusal up into
 * LoadImageFile.
 */
#include "imaging/imagefile.h"
#include "imaging/imagereader.h"

#include "imagingtestdata.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// 20 GiB; the cast comes before the shift because 20 << 30 does not fit an int.
constexpr qint64 Huge = qint64(20) << 30; // sparse: costs no disk space

// Growing an empty file leaves a hole, which reads back as zeros.
QString SparseFile(const QTemporaryDir& dir, const char* name, qint64 size)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size));
    return path;
}

TEST(ReadImageFile, ANamedFormatWithoutItsSignatureStopsAfterTheFirstBlock)
{
    QTemporaryDir dir;
    for (const char* name : {"zeros.png", "zeros.jpg", "zeros.bmp", "zeros.heic"}) {
        QFile file(SparseFile(dir, name, Huge));
        // Unbuffered keeps QFile from reading ahead, so the position tells what ReadImageFile
        // asked for.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        QString message;
        EXPECT_EQ(ReadImageFile(file, file.fileName(), nullptr, message), TImageFileRead::NotAnImage) << name;
        EXPECT_LE(file.pos(), ImageFileBlock) << name;
        EXPECT_FALSE(message.isEmpty());
    }
}

TEST(ReadImageFile, FormatsWithoutASignatureAndRealImagesAreReadToTheEnd)
{
    QTemporaryDir dir;
    // Three full blocks and a rest of 5 bytes, so that a lost partial block shows in the size.
    const qint64 size = 3 * ImageFileBlock + 5;
    const QString cases[] = {SparseFile(dir, "zeros.tga", size), SparseFile(dir, "zeros.nef", size),
                             SparseFile(dir, "zeros.wbmp", size), ImagingFixture("quad.png"),
                             ImagingFixture("quad.jpg")};
    for (const QString& path : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray data;
        QString message;
        EXPECT_EQ(ReadImageFile(file, path, &data, message), TImageFileRead::Ok) << qPrintable(path);
        EXPECT_EQ(data.size(), file.size()) << qPrintable(path);
    }
}

TEST(ReadImageFile, TheReaderCallsAFileThatIsNoImageCorruptNotUnreadable)
{
    QTemporaryDir dir;
    TBitmap bitmap;
    const TLoadResult result = LoadImageFile(SparseFile(dir, "zeros.png", 100 << 20), TLoadOptions{}, bitmap);
    EXPECT_EQ(result.Status, TLoadStatus::Corrupt);
    EXPECT_TRUE(result.Message.startsWith(QLatin1String("not an image")));
}

} // namespace
