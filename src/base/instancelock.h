#pragma once

#include <QString>

// A lock file in the runtime folder, held for the life of the process; it marks a running instance.
// Nothing refuses to start when another instance holds it.
class TInstanceLock
{
public:
    explicit TInstanceLock(const QString& name);
    ~TInstanceLock();
    TInstanceLock(const TInstanceLock&) = delete;
    TInstanceLock& operator=(const TInstanceLock&) = delete;

    // Whether this process owns the lock (false when another instance already held it).
    bool Owned() const { return owned; }
    QString FilePath() const { return path; }

private:
    QString path;
    int fd = -1;
    bool owned = false;
};
