/*
 * Builds the record of one image file, either from a directory entry or from a path, and answers
 * which of its signatures can be used. Both constructors set the names before IsRaw, because the
 * raw test reads the extension that SetNames derives. Signature lookups run through SignatureSlot;
 * SignatureOf narrows them to built signatures, and IsComparable rests on that.
 */
#include "model/dimage.h"

#include "base/direntry.h"
#include "base/filetime.h"
#include "base/pathutils.h"
#include "base/stringhash.h"
#include "model/signature.h"

#include <QDateTime>
#include <QDir>

namespace {

const TStringHash& RawExtensions()
{
    // Filled once, on the first call; C++ guards this initialisation against concurrent callers,
    // and later calls just read the set.
    static const TStringHash set = [] {
        static const char* const extensions[] = {
            ".crw", ".cr2", ".nef", ".raw", ".pef", ".raf", ".x3f", ".bay", ".orf", ".srf",
            ".mrw", ".dcr", ".sr2", ".dng", ".erf", ".mef", ".arw", ".rw2", ".kdc", ".srw",
            ".3fr", ".k25", ".cam", ".nrw", ".mos", ".dc2", ".rw1", ".rwl", ".ari", ".iiq",
            ".cr3", ".fff", ".cap", ".eip", ".dcs", ".drf", ".ptx", ".pxn", ".mdc", ".obm"};
        TStringHash hash(44, false);
        for (const char* ext : extensions)
            hash.Add(QString::fromLatin1(ext), 1);
        return hash;
    }();
    return set;
}

QString LowerExtension(const QString& fileName)
{
    // Only the last dot counts: "a.b.JPG" gives ".jpg", and a name without a dot gives an empty
    // string.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot).toLower();
}

} // namespace

TDImage::TDImage(const QString& folder, const TDirEntry& entry, int resampleSize)
    : FileSize(entry.Size), FileTime(entry.WriteTime), WriteTime(entry.WriteTime), CreationTime(entry.CreationTime),
      AccessTime(entry.AccessTime), FileId(entry.Id), Signature(std::make_unique<TSignature>(resampleSize))
{
    SetNames(folder, entry.Name);
    IsRaw = IsRawExtension(Ext);
}

TDImage::TDImage(const QString& fullPath, int resampleSize, int64_t size, int64_t fileTime)
    : Signature(std::make_unique<TSignature>(resampleSize))
{
    // A relative path names a file of the working folder; the record must name the same file wherever it
    // is read later (decoding, the cache key, results).
    const QString path = QDir::isRelativePath(fullPath)
                             ? QDir::cleanPath(QDir::current().absoluteFilePath(fullPath))
                             : fullPath;
    SetFullName(path);
    IsRaw = IsRawExtension(Ext);
    FileTime = fileTime;
    if (FileTime == 0) {
        const std::optional<TFileTimes> times = FileTimesOf(path);
        FileTime = times ? times->LastWrite : QDateTimeToFileTime(QDateTime::currentDateTimeUtc());
    }
    // Both times start equal here, as in the listing constructor.
    WriteTime = FileTime;
    FileSize = size > 0 ? size : FileSize64(path);
}

TDImage::~TDImage() = default;

void TDImage::SetFullName(const QString& fullPath)
{
    // The slash stays with the folder: "/p/a.jpg" splits into "/p/" and "a.jpg".
    const qsizetype slash = fullPath.lastIndexOf(QLatin1Char('/'));
    SetNames(fullPath.left(slash + 1), fullPath.mid(slash + 1));
}

void TDImage::SetNames(const QString& folder, const QString& fileName)
{
    FileName = fileName;
    Path = folder;
    // FullName joins Path and FileName with nothing between them, so the slash must be in Path.
    // PathLength is taken afterwards and counts it: "/p" becomes "/p/", length 3.
    if (!Path.endsWith(QLatin1Char('/')))
        Path += QLatin1Char('/');
    Ext = LowerExtension(FileName);
    NameLength = static_cast<int16_t>(FileName.size());
    PathLength = static_cast<int16_t>(Path.size());
}

std::unique_ptr<TSignature>* TDImage::SignatureSlot(int variant)
{
    // Returns the address of the owning pointer, so a caller can fill an empty slot as well as
    // read it.
    switch (variant) {
    case vtMain: return &Signature;
    case vtRotate90: return &Signature90;
    case vtRotate180: return &Signature180;
    case vtRotate270: return &Signature270;
    case vtFlipH: return &SignatureFlipH;
    case vtFlipV: return &SignatureFlipV;
    case vtAutoCrop: return &SignatureAutoCrop;
    default: return nullptr;
    }
}

const TSignature* TDImage::SignatureOf(int variant) const
{
    // The cast only lets a const method share the lookup; nothing is modified, and the result is
    // const again.
    auto* slot = const_cast<TDImage*>(this)->SignatureSlot(variant);
    return slot && *slot && (*slot)->IsBuilt() ? slot->get() : nullptr;
}

bool TDImage::IsComparable() const
{
    // The main signature exists from construction on, so its presence proves nothing; SignatureOf
    // also asks whether it was built.
    return Width != 0 && Height != 0 && SignatureOf(vtMain);
}

bool TDImage::IsRawExtension(const QString& ext)
{
    return !ext.isEmpty() && RawExtensions().Find(ext) != 0;
}
