#include "discovery/findfile.h"

#include "base/pathutils.h"
#include "store/filter.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString AnyName = u"*.*"_s;

const QString NotScanned = u", its files were not scanned"_s;

QString TooLongReason(bool isFolder)
{
    return u"path is longer than the system limit of %1 bytes"_s.arg(TFindFile::MaxPathBytes) +
           (isFolder ? NotScanned : QString());
}

QString FolderErrorReason(int error)
{
    if (error == ENAMETOOLONG)
        return TooLongReason(true);
    return u"folder cannot be read: "_s + QString::fromLocal8Bit(std::strerror(error)) + NotScanned;
}

// "*" and the lower-cased extension of the name with its dot; "*" when the name has none.
QString MaskOf(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? u"*"_s : u'*' + name.mid(dot).toLower();
}

} // namespace

TAttributes TFindFile::DefaultAttributes()
{
    TAttributes attributes;
    attributes.set(ffReadOnly).set(ffHidden).set(ffSystem).set(ffArchive);
    return attributes;
}

void TFindFile::SetFilters(const QStringList& masks)
{
    filters.clear();
    for (const QString& mask : masks)
        filters.append(mask.toLower());
    filters.sort();
    filters.removeDuplicates();
    acceptsAll = std::binary_search(filters.begin(), filters.end(), AnyName);
}

void TFindFile::Execute()
{
    Files.clear();
    Abort = false;
    readFolders.clear();
    roots.clear();
    if (!Folders.isEmpty()) {
        for (const QString& folder : Folders)
            roots.append(WithTrailingDelimiter(folder));
    } else if (!Directory.isEmpty()) {
        roots.append(WithTrailingDelimiter(Directory));
    }
    for (const QString& root : roots) {
        if (Recurse)
            WalkTree(root);
        else
            ReadFolder(root, nullptr);
        if (Abort)
            break;
    }
}

// Breadth first: the queue holds the folders of one level, then those of the next.
void TFindFile::WalkTree(const QString& root)
{
    std::deque<QString> queue{root};
    while (!queue.empty() && !Abort) {
        const QString folder = queue.front();
        queue.pop_front();
        ReadFolder(folder, &queue);
    }
}

void TFindFile::ReadFolder(const QString& folder, std::deque<QString>* queue)
{
    TDirectoryReader reader(folder);
    // A folder reached before through another path (a link, a bind mount) is not read again.
    if (reader.IsOpen() && !readFolders.insert(reader.Id()).second)
        return;

    // One pass over the entries queues the subfolders and keeps the files whose names pass the masks; the
    // files are stat'ed only after OnNewPath has had its say.
    std::vector<TCandidate> candidates;
    std::vector<QByteArray> unreadableFolders;
    TDirectoryReader::TEntry entry;
    while (reader.Next(entry)) {
        if (entry.Kind == TDirectoryReader::TKind::File) {
            QString name = QFile::decodeName(entry.Name);
            if (AcceptsName(name))
                candidates.push_back({entry, std::move(name), IsTextName(entry.Name)});
        } else if (queue != nullptr &&
                   (entry.Kind == TDirectoryReader::TKind::Folder ||
                    (entry.Kind == TDirectoryReader::TKind::Link && reader.LeadsToFolder(entry)))) {
            if (IsTextName(entry.Name))
                QueueSubfolder(folder, QFile::decodeName(entry.Name),
                               entry.Kind == TDirectoryReader::TKind::Link, *queue);
            else
                unreadableFolders.push_back(entry.Name);
        }
    }

    if (OnNewPath)
        OnNewPath(*this, folder, Files.size(), Abort);
    if (Abort)
        return;
    // A folder gone since it was listed is no loss; one that is there but cannot be read is.
    if (!reader.IsOpen() && reader.Error() != ENOENT && reader.Error() != ENOTDIR)
        ReportUnreadable(folder, true, FolderErrorReason(reader.Error()));

    for (const QByteArray& name : unreadableFolders)
        ReportUnreadableName(folder, name, true);
    const qsizetype folderBytes = QFile::encodeName(folder).size();
    TDirEntry file;
    for (const TCandidate& candidate : candidates) {
        if (!reader.ReadFile(candidate.Entry, file))
            continue;
        if (SkipEmptyFiles && file.Size == 0)
            continue;
        file.Name = candidate.Name;
        if (!PassesFilter(folder, file))
            continue;
        if (!candidate.IsText)
            ReportUnreadableName(folder, candidate.Entry.Name, false);
        else if (folderBytes + candidate.Entry.Name.size() > MaxPathBytes)
            ReportUnreadable(folder + candidate.Name, false, TooLongReason(false));
        else
            Report(folder, file);
    }
}

bool TFindFile::AcceptsListedFile(const QString& path, TDirEntry& entry)
{
    const qsizetype slash = path.lastIndexOf(PathDelimiter);
    const QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    if (slash < 0 || !AcceptsName(name) || QFile::encodeName(path).size() > MaxPathBytes)
        return false;
    if (!listedFolder || folder != listedFolderPath) {
        listedFolder = std::make_unique<TDirectoryReader>(folder);
        listedFolderPath = folder;
    }
    const TDirectoryReader::TEntry listed{QFile::encodeName(name), TDirectoryReader::TKind::File, std::nullopt};
    if (!listedFolder->ReadFile(listed, entry))
        return false;
    entry.Name = name;
    return !(SkipEmptyFiles && entry.Size == 0) && PassesFilter(folder, entry);
}

void TFindFile::EndListedFiles()
{
    listedFolder.reset();
    listedFolderPath.clear();
}

// Hidden folders are walked whatever Attributes says. A link is followed only where it leads somewhere the
// walk would not reach anyway.
void TFindFile::QueueSubfolder(const QString& folder, const QString& name, bool isLink,
                               std::deque<QString>& queue) const
{
    const QString path = folder + name;
    if (isLink && !FollowsLink(folder, path, ResolveLink(path)))
        return;
    queue.push_back(path + PathDelimiter);
}

// Not followed: a link to one of its own ancestors, to a place inside the folder being listed, or into a
// folder of this run. A target that cannot be resolved is followed (its folder then cannot be read).
bool TFindFile::FollowsLink(const QString& folder, const QString& path, const QString& target) const
{
    if (target.isEmpty())
        return true;
    if (PathStartsWith(path, target) || PathStartsWith(target, folder))
        return false;
    return std::none_of(roots.begin(), roots.end(),
                        [&target](const QString& root) { return PathStartsWith(target, root); });
}

bool TFindFile::AcceptsName(const QString& name) const
{
    if (filters.isEmpty())
        return false;
    if (!Attributes.test(ffHidden) && name.startsWith(u'.'))
        return false;
    return acceptsAll || std::binary_search(filters.begin(), filters.end(), MaskOf(name));
}

bool TFindFile::PassesFilter(const QString& folder, const TDirEntry& entry) const
{
    if (Filter == nullptr || !Filter->Enabled)
        return true;
    const bool matches = Filter->Matches(folder, entry);
    return Filter->Mode == TFilter::IncludeOnlyMatches ? matches : !matches;
}

void TFindFile::Report(const QString& folder, const TDirEntry& entry)
{
    if (OnNewFileEvent)
        OnNewFileEvent(folder, entry);
    else
        Files.append(folder + entry.Name);
}

void TFindFile::ReportUnreadableName(const QString& folder, const QByteArray& name, bool isFolder)
{
    ReportUnreadable(folder + EscapedName(name) + (isFolder ? QString(PathDelimiter) : QString()), isFolder,
                     isFolder ? u"folder name is not valid UTF-8"_s + NotScanned : u"file name is not valid UTF-8"_s);
}

void TFindFile::ReportUnreadable(const QString& path, bool isFolder, const QString& reason)
{
    if (OnUnreadable)
        OnUnreadable(path, isFolder, reason);
}
