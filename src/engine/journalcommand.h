#pragma once

#include "engine/actionjournal.h"

#include <QByteArray>

// pelorix-cli's --journal and --undo: the journal as text or JSON, and the undo of the command line's own
// last trash or move.
class TJournalCommand
{
public:
    explicit TJournalCommand(TActionJournal& journal) : journal(journal) {}

    // Every action, newest first, each with its files.
    QByteArray List(bool json) const;
    // Undoes the last trash or move that pelorix-cli did; output receives one line per file (or the JSON).
    // False with message when there is none; true with problems set when some file could not go back.
    bool Undo(bool json, QByteArray& output, QString& message, bool& problems) const;

private:
    TActionJournal& journal;
};
