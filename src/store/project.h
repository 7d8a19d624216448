#pragma once

#include <QString>

#include <QStringList>

#include <climits>
#include <functional>

class TFinderData;

// The current project: the results of a scan kept in a file so that they can be reopened without scanning.
//
// File layout (little-endian): a signed 32-bit byte count N, then N bytes of UTF-8 text. The text is the
// marker ScrambleMarker followed by the project's XML text with every UTF-16 code unit XOR-ed with
// ScrambleKeyOdd (1st, 3rd, 5th ... unit) or ScrambleKeyEven (2nd, 4th ...). The keys are below 128, so
// only the low seven bits of a unit change: every unit stays in its UTF-8 length class and surrogates stay
// surrogates.
//
// The XML text is one line:
//   <?xml version="1.0" encoding="UTF-8"?><Project><CacheName>name</CacheName>
//   <G ID="1"><I FS="size" W="w" H="h" FN="path" C="check" S="percent" CFD64="t" FD64="t" AFD64="t" />...</G>
//   <Folders><Folder V="flags">path</Folder>...</Folders><SearchImages><SearchImage>path</SearchImage>...
//   </SearchImages><CatalogImages><CatalogImage>path</CatalogImage>...</CatalogImages></Project>
// CatalogImages, written only after a catalog scan, names the members the catalog listed (an older reader
// skips it).
// Times are file times as two signed 32-bit halves, low first, joined by ","; the similarity is a percent
// with up to 15 significant digits. The cache name and paths escape "&", "<", ">" and the double quote;
// tab, line feed and carriage return are written as character references, which keeps them exact. XML
// cannot carry the other control characters nor U+FFFE and U+FFFF at all, so a project holding one is not
// saved.
class TProject
{
public:
    static constexpr const char* UntitledName = "untitled.pelrx";
    static constexpr const char* ScrambleMarker = "PLRXS";
    static constexpr char16_t ScrambleKeyOdd = 0x2B;
    static constexpr char16_t ScrambleKeyEven = 0x5D;
    // While a large project is written, the message pump runs after every this many images.
    static constexpr int PumpInterval = 10000;

    // The longest path a project may name: the system's limit in bytes (UTF-8), without the closing zero.
    static constexpr qsizetype MaxPathBytes = PATH_MAX - 1;
    // No element of the format has more than nine attributes; this leaves room for those a later version
    // adds, while an element with thousands (which the XML reader takes quadratic time over) is refused.
    static constexpr int MaxAttributes = 64;
    // How many left-out members DroppedText names.
    static constexpr int DroppedShown = 10;

    // Lets the user interface process its pending messages while a large project is written.
    using TMessagePump = std::function<void()>;
    // Called now and then while a project is read, with how much of it has been read, in percent.
    using TLoadProgress = std::function<void(int percent)>;

    bool Modified = true;
    QString FileName = QString::fromLatin1(UntitledName);
    QString CacheName;
    // The members the last Load left out, each as "path: reason".
    QStringList Dropped;
    // The message that tells the user which members the last Load left out; empty when none was.
    QString DroppedText() const;

    // Writes the finder's groups, folders and sample images to FileName. The file is replaced only once
    // the whole project is written, so a failure leaves the previous file as it was. On failure returns
    // false with errorText "Error while saving " + FileName + "\r\n" + the reason.
    bool Save(const TFinderData& finder, QString& errorText, const TMessagePump& pump = {}) const;
    // Takes fileName as the project's file name (kept even when saving fails), then saves.
    bool SaveAs(const QString& fileName, const TFinderData& finder, QString& errorText,
                const TMessagePump& pump = {});

    // Reads a project file into the finder: its folders, sample images and groups, one image record per
    // saved image (main signatures of resampleSize). On success the finder is cleared and refilled, the cache
    // name and file name are taken and Modified becomes false. A file that is not a project, or holds a
    // similarity outside 0 to 100 percent, an empty or relative folder, a path longer than MaxPathBytes or
    // an element of more than MaxAttributes attributes, leaves the project and the finder untouched and
    // returns false with errorText saying why. Time and memory grow with the file's size alone.
    //
    // A project file may come from anyone, and its members are what file actions act on, so paths are made
    // canonical (".", ".." and doubled "/" resolved) and a member is left out, and listed in Dropped, when
    // its path is relative, it is not of a file type the program reads, or it is neither under one of the
    // project's folders nor one of its sample images or catalog images. Groups left without members are
    // left out and folders gain their trailing "/".
    bool Load(const QString& fileName, TFinderData& finder, int resampleSize, QString& errorText,
              const TLoadProgress& progress = {});
};
