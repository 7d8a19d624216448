#pragma once

#include <QString>

// Remembers the trash info files this run created, so that a run killed between creating an info file and
// moving its file into the trash leaves that orphan only until the next run. Each run writes the names to a
// journal of its own, locked while the run lives; a journal whose lock is free belongs to a run that ended,
// and its info files with no file beside them in the trash are removed when the next journal opens.
class TTrashJournal
{
public:
    TTrashJournal();
    ~TTrashJournal();
    TTrashJournal(const TTrashJournal&) = delete;
    TTrashJournal& operator=(const TTrashJournal&) = delete;

    // Notes an info file just created (its trash folder holds it as info/NAME.trashinfo).
    void Claimed(const QString& infoPath);

    // Where the journals live: below $XDG_DATA_HOME (or ~/.local/share).
    static QString Folder();

private:
    static void CleanEnded(const QString& folder);
    static void RemoveOrphan(const QByteArray& infoPath);

    int fd = -1;
    QString path;
};
