#pragma once

#include "engine/fileactions.h"

#include <QByteArray>
#include <QString>

#include <unordered_set>
#include <vector>

class TDFinder;
class TDImage;

// A file action planned now and carried out later: a POSIX shell script that a person reviews and runs. Every
// line acts on one file, and only while it is still the regular file the scan saw (its size and modification
// time, to the second) and, for trash, delete and move, while the file kept from its group is still there
// unchanged, so that running the script late, twice or after other changes never costs a picture. Trash goes
// through "gio trash"; where gio is missing those files stay. Move and copy never overwrite.
class TActionScript
{
public:
    TActionScript(const TDFinder& finder, TFileAction action);

    // A file the plan acts on; target is where it goes (move and copy).
    void Add(const TDImage& image, const QString& target);

    QByteArray Text() const;
    // Writes the script (executable) at once; false with the reason when it cannot.
    bool Write(const QString& path, QString& error) const;

    // text in single quotes as the shell reads it back unchanged, whatever it holds.
    static QString ShellQuoted(const QString& text);

private:
    struct TEntry
    {
        const TDImage* Image;
        QString Target;
    };

    const TDImage* KeptFrom(const TDImage& image, const std::unordered_set<const TDImage*>& planned) const;
    QString Line(const TEntry& entry, const std::unordered_set<const TDImage*>& planned) const;

    const TDFinder& finder;
    TFileAction action;
    std::vector<TEntry> entries;
};
