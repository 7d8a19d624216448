#pragma once

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class TDImage;

// One duplicate group: members in order (the first opened the group), not owned.
// Also the bucket type of the finder's size index, where it has no number.
class TDGroup
{
public:
    std::vector<TDImage*> Members;
    int32_t GroupNumber = 0;

    int Count() const { return static_cast<int>(Members.size()); }
    TDImage* First() const { return Members.empty() ? nullptr : Members.front(); }
    void Append(TDImage* image) { Members.push_back(image); }
    bool Remove(TDImage* image);

    // Which members match each other directly, not only through other members: known after a visual compare
    // (each pair once, in either order), unknown for groups made otherwise or read from a project.
    bool MatchesKnown = false;
    std::vector<std::pair<const TDImage*, const TDImage*>> Matches;
    bool Match(const TDImage* a, const TDImage* b) const;

    // Why "Keep the best copy" kept the file it kept ("kept: no border; others: border 5 %", a line per
    // criterion that set files aside) and the name of the deciding criterion; empty after the other rules.
    QString KeepReason;
    QString KeepDecidedBy;

    // Holds two files the user said are not duplicates, back together because another file matches them.
    bool Returned = false;
};
