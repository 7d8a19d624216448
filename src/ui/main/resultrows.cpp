/*
 * Turns the finder's groups into a flat list of rows and answers the grid's questions about it:
 * cell texts, row colours and moves between groups. Build fills the list with plain pointers to
 * images and groups that the finder holds, so it has to run again when those change by another
 * route. The removing methods update rows and finder together, so that no row is left pointing at
 * something freed. After a sort the rows of a group may lie apart, which is why navigation and
 * renumbering work on runs of neighbouring rows.
 */
#include "ui/main/resultrows.h"

#include "base/filetime.h"
#include "base/textutils.h"
#include "engine/dfinder.h"
#include "engine/stableorder.h"
#include "ui/main/cellcolors.h"
#include "ui/main/foldertext.h"
#include "ui/main/roworder.h"

#include <algorithm>
#include <limits>
#include <cstdlib>
#include <unordered_set>

namespace {

// Two values of findMode change cell texts: 3 turns dates into offsets from the group's first
// image, 0 lets the Similarity column show the measured value.
constexpr int ExifDateMethod = 3;
constexpr int VisualMethod = 0;
constexpr int64_t TicksPerSecond = 10000000;

} // namespace

void TResultRows::Build(const TDFinder& finder, int findMode)
{
    this->findMode = findMode;
    rows.clear();
    // The clamp matters because a negative count cast to size_t would ask for an enormous
    // reservation.
    rows.reserve(size_t(std::max<int64_t>(0, finder.GroupedFileCount())));
    int groupIndex = 0;
    for (const auto& group : finder.Groups) {
        if (group->Members.empty())
            continue;
        for (TDImage* image : group->Members)
            rows.push_back({image, group.get(), groupIndex});
        // Advances for non-empty groups only, so a skipped group leaves no gap in the sequence of
        // row colours.
        ++groupIndex;
    }
    QStringList folders;
    for (const TRow& row : rows)
        folders << row.Image->Path;
    // Worked out here alone: sorting and removing rows leave it as it is, and it still holds for
    // the rows that remain.
    sharedFolderStart = TFolderText::SharedStart(folders);
}

int TResultRows::DropSingleFileGroups(TDFinder& finder)
{
    std::unordered_set<const TDGroup*> dropped;
    size_t kept = 0;
    for (const TRow& row : rows) {
        if (row.Group->Count() == 1 && row.Group->First() == row.Image) {
            row.Group->Remove(row.Image);
            row.Image->Group = nullptr;
            dropped.insert(row.Group);
            continue;
        }
        // kept never runs ahead of the row being read, so compacting in place overwrites nothing
        // still needed.
        rows[kept++] = row;
    }
    rows.resize(kept);
    if (dropped.empty())
        return 0;
    // The groups are destroyed here, after the rows that pointed at them are gone.
    std::erase_if(finder.Groups, [&dropped](const std::unique_ptr<TDGroup>& group) {
        return dropped.count(group.get()) > 0;
    });
    RenumberGroups();
    return int(dropped.size());
}

std::vector<int> TResultRows::Sort(int column, bool descending)
{
    const std::vector<uint32_t> positions = TRowOrder(column).StableOrder(rows, descending);
    std::vector<int> moved(rows.size());
    // positions[i] is the old index of the row that now stands at i, and moved is its inverse:
    // positions {2, 0, 1} gives moved {1, 2, 0}.
    for (size_t i = 0; i < positions.size(); ++i)
        moved[positions[i]] = int(i);
    Reorder(rows, positions);
    return moved;
}

void TResultRows::RemoveImages(const std::vector<int>& indexes, TDFinder& finder)
{
    EraseRows(indexes, finder);
}

void TResultRows::RemoveGroups(const std::vector<int>& indexes, TDFinder& finder)
{
    std::unordered_set<const TDGroup*> groups;
    for (int index : indexes)
        groups.insert(Row(index).Group);
    // Collects rows from the whole list, since after a sort the members of a group need not be
    // neighbours.
    std::vector<int> members;
    for (int index = 0; index < Count(); ++index) {
        if (groups.count(Row(index).Group) > 0)
            members.push_back(index);
    }
    EraseRows(members, finder);
}

void TResultRows::EraseRows(const std::vector<int>& indexes, TDFinder& finder)
{
    // One flag per row makes repeated indexes harmless, so an image is never taken out twice.
    std::vector<bool> erased(rows.size());
    for (int index : indexes)
        erased[size_t(index)] = true;
    std::unordered_set<TDGroup*> touched;
    std::vector<TDImage*> images;
    for (size_t i = rows.size(); i-- > 0;) {
        if (!erased[i])
            continue;
        const TRow& row = rows[i];
        // Both links between image and group are cut before the finder frees the image.
        row.Group->Remove(row.Image);
        row.Image->Group = nullptr;
        touched.insert(row.Group);
        images.push_back(row.Image);
    }
    finder.RemoveImages(images);
    // The erased rows now hold dangling image pointers; this pass goes by the flags alone and does
    // not follow them.
    size_t kept = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!erased[i])
            rows[kept++] = rows[i];
    }
    rows.resize(kept);
    // Groups that were empty before this call stay, because only those that lost an image here are
    // in touched.
    std::erase_if(finder.Groups, [&touched](const std::unique_ptr<TDGroup>& group) {
        return group->Members.empty() && touched.count(group.get()) > 0;
    });
}

int TResultRows::RunStart(int index) const
{
    while (index > 0 && Row(index - 1).Group == Row(index).Group)
        --index;
    return index;
}

int TResultRows::PreviousGroupRow(int index) const
{
    // With groups A A B B B C, row 4 has its run start at 2 and goes to RunStart(1) = 0. From row
    // 1 the run already starts at 0, so the result is 0.
    const int start = RunStart(index);
    return start == 0 ? 0 : RunStart(start - 1);
}

int TResultRows::NextGroupRow(int index) const
{
    const int last = Count() - 1;
    while (index < last && Row(index + 1).Group == Row(index).Group)
        ++index;
    return index < last ? index + 1 : last;
}

int TResultRows::IndexOf(const TDImage* image) const
{
    const auto it = std::find_if(rows.begin(), rows.end(), [image](const TRow& row) { return row.Image == image; });
    return it == rows.end() ? -1 : int(it - rows.begin());
}

void TResultRows::RenumberGroups()
{
    // Numbers runs, not groups: rows of groups A A B A get 0 0 1 2, so neighbouring runs always
    // differ.
    int groupIndex = -1;
    const TDGroup* previous = nullptr;
    for (TRow& row : rows) {
        if (row.Group != previous) {
            ++groupIndex;
            previous = row.Group;
        }
        row.GroupIndex = groupIndex;
    }
}

QString TResultRows::Text(int index, int column) const
{
    const TRow& row = Row(index);
    const TDImage& image = *row.Image;
    switch (column) {
    case colFileName: return image.FileName;
    case colFolder: return image.Path;
    case colDimensions: return QStringLiteral("%1x%2").arg(image.Width).arg(image.Height);
    case colFileSize: return FormatByteSize(image.FileSize);
    case colDateTime: return DateText(row);
    case colSimilarity: return SimilarityText(image);
    case colGroup:
        return row.Group->Returned ? tr("%1 (back)").arg(row.Group->GroupNumber)
                                   : QString::number(row.Group->GroupNumber);
    default: return QString();
    }
}

QString TResultRows::DateText(const TRow& row) const
{
    const TDImage& image = *row.Image;
    if (findMode != ExifDateMethod)
        return FileTimeToLocalText(image.FileTime);
    // The EXIF date is a clock reading held as if it were UTC: shown as it is, with no zone change.
    if (image.FileTime == 0)
        return QString();
    const TDImage* first = row.Group->First();
    if (first == &image || first == nullptr)
        return LocaleDateTimeText(FileTimeToQDateTime(image.FileTime));
    // A distance without sign, in whole seconds: 25,000,000 ticks either way give 2. Less than a
    // second gives 0 and drops the plus sign.
    const int64_t seconds = std::llabs(image.FileTime - first->FileTime) / TicksPerSecond;
    // The plural count of tr is an int, so longer distances are capped instead of wrapping round.
    const int shown = int(std::min<int64_t>(seconds, std::numeric_limits<int>::max()));
    return seconds > 0 ? tr("+%Ln secs", nullptr, shown) : tr("%Ln secs", nullptr, shown);

}

QString TResultRows::SimilarityText(const TDImage& image) const
{
    if (findMode != VisualMethod || image.Similarity == 0)
        return QStringLiteral("100");
    // The fraction is cut off, not rounded: 0.956 shows as 95, so 100 is not reached by rounding
    // up.
    return QString::number(static_cast<int>(double(image.Similarity) * 100.0));
}

QColor TResultRows::Background(int index, const TCellColors& colours) const
{
    return colours.Group(Row(index).GroupIndex);
}

QString TResultRows::Header(int column, int findMode)
{
    switch (column) {
    case colFileName: return tr("File name");
    case colFolder: return tr("Folder");
    case colDimensions: return tr("Dimensions");
    case colFileSize: return tr("File size");
    case colDateTime:
        return findMode == ExifDateMethod ? tr("EXIF Date/Time") : tr("Date/Time");
    case colSimilarity: return tr("Similarity");
    case colGroup: return tr("Group");
    default: return QString();
    }
}
