#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// The recently saved or opened project files, most recent first, kept in the registry as the string values
// "MRU1" (most recent) to "MRU<MaxFiles>" of the key RegPath. The window shows Captions() as numbered menu
// entries, rebuilds them whenever OnChanged fires, and passes a chosen entry to ChooseEntry. Main thread
// only.
class TMostRecentFiles
{
public:
    // Marks the menu items that show the list, so that a rebuild finds its own items.
    static constexpr int32_t MenuTag = 0xBAD1DEA;
    static constexpr unsigned DefaultMaxFiles = 4;
    static constexpr unsigned MaxMaxFiles = 8;

    using TFileEvent = std::function<void(const QString& fileName)>;

    TMostRecentFiles() = default;
    // Saves the list when RegPath is set.
    ~TMostRecentFiles();
    TMostRecentFiles(const TMostRecentFiles&) = delete;
    TMostRecentFiles& operator=(const TMostRecentFiles&) = delete;

    unsigned MaxFiles() const { return maxFiles; }
    // 0 becomes 1 and anything above MaxMaxFiles becomes MaxMaxFiles.
    void SetMaxFiles(unsigned value);

    const QString& RegPath() const { return regPath; }
    // Takes the registry key and loads the list from it.
    void SetRegPath(const QString& key);

    const QStringList& FileList() const { return fileList; }

    // Captions show the full path, else the file name only.
    bool ShowFullPath = false;
    // Load drops the entries whose file is missing.
    bool RemoveMissingFiles = true;
    // A chosen entry whose file exists.
    TFileEvent OnMenuClick;
    // A chosen entry whose file is missing; the entry is removed after the call.
    TFileEvent OnFileNotExist;
    // The list changed: the menu entries are to be rebuilt from Captions().
    std::function<void()> OnChanged;

    // Puts the file first: an existing copy moves up, entries beyond MaxFiles drop off the end. Nothing
    // happens when the file is already first.
    void Add(const QString& fileName);
    // Reads the list from RegPath: "MRU1" on, up to MaxFiles, stopping at the first missing value and
    // skipping blank values (and missing files when RemoveMissingFiles is on).
    void Load();
    // Writes "MRU1" to "MRU<MaxFiles>", an empty string for each position beyond the list.
    void Save() const;

    // Opening a project is bracketed by these two, so that a project that failed, was refused or never
    // finished opening (the program was killed while it loaded) is not opened again at the next start:
    // Opening records the file in the registry at once, Opened clears that record and puts a loaded file
    // first or takes a failed one out of the list.
    void Opening(const QString& fileName);
    void Opened(const QString& fileName, bool loaded);
    // The project to open at start: the first entry when it is a file and its last opening ended.
    QString StartFile() const;

    // "&<position>  <path or file name>" per entry, position 1 first.
    QStringList Captions() const;
    // The entry at position (1 = first) was chosen in the menu. Ignored when OnMenuClick is not set or the
    // position is outside the list. An existing file moves to position 1 and goes to OnMenuClick; a missing
    // one goes to OnFileNotExist and leaves the list.
    void ChooseEntry(int position);

private:
    static QString ValueName(unsigned position);
    void Changed() const;

    unsigned maxFiles = DefaultMaxFiles;
    QString regPath;
    QStringList fileList;
    // The file whose opening had not ended when the list was loaded.
    QString unfinished;
};
