#include "engine/getfileparams.h"

#include "base/filetime.h"
#include "engine/dfinder.h"
#include "engine/exiftags.h"
#include "engine/scanstate.h"
#include "imaging/decodecancel.h"
#include "imaging/exifparams.h"
#include "imaging/workerdecode.h"

#include <mutex>

TGetFileParams::TGetFileParams(TDFinder& finder, std::shared_ptr<TDImage> image, int findMode, int exifTagIndex,
                               bool countsProgress)
    : finder(finder), Image(std::move(image)), findMode(findMode), exifTagIndex(exifTagIndex),
      countsProgress(countsProgress), stage(finder.CompareStage())
{
}

void TGetFileParams::Execute(void* task)
{
    std::unique_ptr<TGetFileParams> owned(static_cast<TGetFileParams*>(task));
    try {
        owned->Run();
    } catch (...) {
        // A file that cannot be read simply takes no part in the compare.
    }
}

void TGetFileParams::Run()
{
    TExifParams params;
    {
        const TDecodeCancelScope cancel(ScanState().Aborted);
        params = DecodeExifParams(Image->FullName());
    }
    // A stopped scan may have cut the read short: the record stays as if its task never ran.
    if (ScanState().Aborted.load())
        return;
    const uint8_t checkState = static_cast<uint8_t>(finder.FolderHasFlag(Image->Path, ffSelfScanDisabled));
    const int folderIndex = finder.FolderIndexOf(Image->FullName());
    {
        // Under the pair lock, which the scan thread takes to end the stage: a task it gave up on can
        // no longer write into records that are being compared.
        const std::lock_guard<std::mutex> lock(finder.PairLock);
        if (stage != finder.CompareStage())
            return;
        TDImage& image = *Image;
        image.CheckState = checkState;
        image.FolderIndex = folderIndex;
        image.Width = params.Width;
        image.Height = params.Height;
        if (params.HasExif && findMode == 3)
            SetExifDate(image, params);
        else if (params.HasExif && findMode == 4)
            SetExifTag(image, params, exifTagIndex);
    }
    if (countsProgress)
        finder.Position.fetch_add(1);
}

namespace {

// The date the EXIF-date method groups by: the original date-time, else the date-time.
bool ReadExifDate(const TExifParams& params, QString& text, TDateTime& written, TFileTime& fileTime)
{
    text = params.DateTimeOriginal.trimmed();
    if (text.isEmpty())
        text = params.DateTime.trimmed();
    QDateTime value;
    if (text.isEmpty() || !ParseExifDateTime(text, value))
        return false;
    written = QDateTimeToDateTime(value);
    fileTime = DateTimeToFileTime(written);
    return fileTime != 0;
}

} // namespace

int64_t TGetFileParams::ExifDateFileTime(const QString& path)
{
    const TExifParams params = DecodeExifParams(path);
    QString text;
    TDateTime written = 0;
    TFileTime fileTime = 0;
    return params.HasExif && ReadExifDate(params, text, written, fileTime) ? fileTime : 0;
}

void TGetFileParams::SetExifDate(TDImage& image, const TExifParams& params)
{
    QString text;
    TDateTime written = 0;
    TFileTime fileTime = 0;
    if (!ReadExifDate(params, text, written, fileTime))
        return;
    image.FileTime = fileTime;
    // The clock as the camera wrote it: a trip through the local zone would turn the hour skipped in spring
    // into no date at all and fold the hour repeated in autumn onto the hour before it.
    image.ExifDate = written;
    image.ExifValue = text;
}

void TGetFileParams::SetExifTag(TDImage& image, const TExifParams& params, int exifTagIndex)
{
    const QString value = FormatExifTag(params, exifTagIndex).trimmed();
    if (!value.isEmpty())
        image.ExifValue = value;
}
