#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What "Keep the best copy" can tell a group's files apart by.
enum class TKeepCriterion {
    NoBorder,      // no border added: the smaller border (none when the auto-crop view is the picture)
    Orientation,   // not turned or mirrored against the group's majority
    CameraFormat,  // a camera format rather than a conversion of one
    Quality,       // not a lossy re-encode: the higher estimated JPEG quality
    Exif,          // the more of date taken, camera and GPS present
    Pixels,        // width times height
    Format,        // the earlier place in the format order
    BytesPerPixel, // file bytes per pixel, among files of one format
    FileSize,
    DateTaken,
    FileDate,
    Folder,        // inside a preferred folder, not inside a folder to empty
    Name,          // a name without the copy marks of the pattern list
};

// An ordered list of criteria with what some of them need (the format order, folder lists, name patterns)
// and a guard: the first criterion that tells a group's files apart decides which stays, ties fall to the
// next. The text form is what the presets store and what the command line takes.
class TKeepBestList
{
public:
    struct TStep
    {
        TKeepCriterion Criterion;
        bool Ascending;    // the smaller value wins (the older date); only where the criterion has a direction
        bool Enabled = true;
        bool operator==(const TStep&) const = default;
    };

    // Every criterion once, in the "Originals first" order.
    TKeepBestList();

    static const QStringList& DefaultFormats();
    static const QStringList& DefaultNamePatterns();

    // A criterion's name in the text form ("no-border") and the text the window shows.
    static QString Name(TKeepCriterion criterion);
    static QString Caption(TKeepCriterion criterion);
    // Whether the criterion can be ascending or descending, and which it is unless told.
    static bool HasDirection(TKeepCriterion criterion);
    static bool DefaultAscending(TKeepCriterion criterion);
    static const std::vector<TKeepCriterion>& AllCriteria();

    // "name[:asc|:desc]" items separated by commas, "!" before a switched-off one. The criteria left out
    // follow switched off, so that an edited list always holds them all. False (the list unchanged) with a
    // message for an unknown name or direction, or a name given twice.
    bool ParseSteps(const QString& text, QString& error);
    QString StepsText() const;

    // Every field as "key=value" lines; unknown or bad lines are skipped, missing ones keep their defaults.
    QString ToText() const;
    static TKeepBestList FromText(const QString& text);

    // Moves a step one place up or down; false at the end of the list.
    bool MoveUp(int index);
    bool MoveDown(int index);

    std::vector<TStep> Steps;
    // Format names ("RAW/DNG", "JPEG", ...), best first; formats not listed come after them.
    QStringList Formats;
    QStringList PreferredFolders;
    QStringList FoldersToEmpty;
    // Parts of a file name (without its extension) that mark a copy, compared ignoring case.
    QStringList NamePatterns;
    // In percent: act on a group only when its best file wins the deciding criterion by more than this.
    int Margin = 0;

    bool operator==(const TKeepBestList&) const = default;
};
