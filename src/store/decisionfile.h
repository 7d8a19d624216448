#pragma once

#include "store/decisionstore.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The file "not a duplicate" decisions are exported to and imported from: UTF-8 text, lines ending in LF,
// fields separated by one TAB:
//
//   Pelorix decisions 1
//   decision <TAB> made, UTC, e.g. 2026-12-31T02:12:32.000Z
//   picture <TAB> content key <TAB> width <TAB> height <TAB> path last seen
//   picture ...
//
// A decision line is followed by the picture lines of that decision. In a path, "\" is written "\\" and
// TAB, LF and CR are written "\t", "\n" and "\r". The content key is the file size in bytes, the CRC-32C
// of all its bytes and a MurmurHash3 over its chunks' MurmurHash3 values, as "size-crc-murmur" in decimal
// and lower-case hexadecimal (8 digits each).
class TDecisionFile
{
public:
    static QByteArray Write(const std::vector<TDecision>& decisions);
    // The decisions of a file in that format. False with a message when it is not such a file; a decision
    // with a line that does not read is left out and counted in skipped.
    static bool Read(const QByteArray& bytes, std::vector<TDecision>& decisions, int& skipped,
                     QString& error);

    // The same through a file; false with a message the user can read.
    static bool Save(const QString& fileName, const std::vector<TDecision>& decisions, QString& error);
    static bool Load(const QString& fileName, std::vector<TDecision>& decisions, int& skipped,
                     QString& error);

    static const QByteArray Header;
};
