/*
 * Keeps a list of recently used files, newest first, stored as numbered registry values. It also
 * guards against a project that never finishes opening: Opening stores the file's name before the
 * load and Opened deletes it afterwards. A name still there at the next Load means the opening did
 * not end, and StartFile then does not offer that file. The owner has to call the two as a pair
 * around each load.
 */
#include "store/mostrecentfiles.h"

#include "base/pathutils.h"
#include "base/registry.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The registry value that holds a project file while it opens.
const QString OpeningValue = u"OpeningProject"_s;

bool FileExists(const QString& fileName)
{
    return QFileInfo(fileName).isFile();
}

} // namespace

TMostRecentFiles::~TMostRecentFiles()
{
    if (!regPath.trimmed().isEmpty())
        Save();
}

// Zero becomes 1. The present list is not cut here; the next Add or Load applies the new limit.
void TMostRecentFiles::SetMaxFiles(unsigned value)
{
    maxFiles = std::clamp(value, 1u, MaxMaxFiles);
}

// Loads at once, so the maximum and RemoveMissingFiles must be set before this call to count for
// it.
void TMostRecentFiles::SetRegPath(const QString& key)
{
    regPath = key;
    Load();
}

void TMostRecentFiles::Add(const QString& fileName)
{
    // A file already in front changes nothing, so no change is reported.
    if (!fileList.isEmpty() && PathsEqual(fileList.first(), fileName))
        return;
    fileList.removeIf([&fileName](const QString& entry) { return PathsEqual(entry, fileName); });
    fileList.prepend(fileName);
    while (fileList.size() > qsizetype(maxFiles))
        fileList.removeLast();
    Changed();
}

void TMostRecentFiles::Load()
{
    fileList.clear();
    const TRegistry registry;
    unfinished = registry.ReadString(regPath, OpeningValue, QString());
    for (unsigned position = 1; position <= maxFiles; ++position) {
        const QString name = ValueName(position);
        // The first missing number ends the list, while a blank entry is only skipped.
        if (!registry.ValueExists(regPath, name))
            break;
        const QString fileName = registry.ReadString(regPath, name, QString());
        if (fileName.trimmed().isEmpty() || (RemoveMissingFiles && !FileExists(fileName)))
            continue;
        fileList << fileName;
    }
    Changed();
}

void TMostRecentFiles::Save() const
{
    TRegistry registry;
    // Every position up to the maximum is written. Those beyond the list get an empty string,
    // which overwrites entries of a longer list stored earlier.
    for (unsigned position = 1; position <= maxFiles; ++position)
        registry.WriteString(regPath, ValueName(position), fileList.value(position - 1));
    registry.Save();
}

void TMostRecentFiles::Opening(const QString& fileName)
{
    TRegistry registry;
    registry.WriteString(regPath, OpeningValue, fileName);
    // Saved before the load begins, so that the mark is still there if the program ends during it.
    registry.Save();
}

void TMostRecentFiles::Opened(const QString& fileName, bool loaded)
{
    TRegistry registry;
    registry.DeleteValue(regPath, OpeningValue);
    registry.Save();
    if (PathsEqual(unfinished, fileName))
        unfinished.clear();
    if (loaded) {
        // A loaded file moves to the front; one that failed to load is dropped from the list, and
        // that is saved at once.
        Add(fileName);
    } else if (fileList.removeIf([&fileName](const QString& entry) { return PathsEqual(entry, fileName); }) > 0) {
        Save();
        Changed();
    }
}

QString TMostRecentFiles::StartFile() const
{
    if (fileList.isEmpty() || !FileExists(fileList.first()) || PathsEqual(fileList.first(), unfinished))
        return QString();
    return fileList.first();
}

QStringList TMostRecentFiles::Captions() const
{
    QStringList captions;
    for (qsizetype i = 0; i < fileList.size(); ++i) {
        const QString shown = ShowFullPath ? fileList[i] : QFileInfo(fileList[i]).fileName();
        captions << u"&"_s + QString::number(i + 1) + u"  "_s + shown;
    }
    return captions;
}

void TMostRecentFiles::ChooseEntry(int position)
{
    if (!OnMenuClick || position < 1 || position > fileList.size())
        return;
    // The name is taken before the list is reordered, since the position then points to another
    // entry.
    const QString fileName = fileList[position - 1];
    if (FileExists(fileName)) {
        if (position != 1) {
            fileList.move(position - 1, 0);
            Changed();
        }
        OnMenuClick(fileName);
        return;
    }
    if (OnFileNotExist)
        OnFileNotExist(fileName);
    fileList.removeAt(position - 1);
    Changed();
}

QString TMostRecentFiles::ValueName(unsigned position)
{
    return u"MRU"_s + QString::number(position);
}

void TMostRecentFiles::Changed() const
{
    if (OnChanged)
        OnChanged();
}
