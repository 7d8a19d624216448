#pragma once

#include "base/datetime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class TRegistry;

// Value forms shared by the settings and the scan filter, which keep their values in the same registry key.
namespace SettingsValues {

// A packed DOS date and time: high word the date (bits 9-15 year - 1980, 5-8 month, 0-4 day), low word
// the time (bits 11-15 hour, 5-10 minute, 0-4 seconds / 2). Nothing for an impossible date or time.
std::optional<TDateTime> DosDateTimeToDateTime(uint32_t dosDateTime);

// Reads the date-time value; an older program stored it as a DOS date under legacyName: a non-zero valid
// one replaces the date-time, and the old value is deleted in any case.
TDateTime ReadDateTime(TRegistry& registry, const QString& key, const QString& name,
                       const QString& legacyName, TDateTime defaultValue);

// A list kept as the values "0", "1", ... of its own key, read until the first missing or empty value.
enum class TListEntries { Folders, Files, Any };
// Only the entries that still exist as a folder or as a file, as the kind says; Any keeps every entry.
QStringList ReadList(const TRegistry& registry, const QString& key, TListEntries kind);
// Replaces all values of the key by the entries.
void WriteList(TRegistry& registry, const QString& key, const QStringList& entries);

// Splits a word or extension text at "|" only, so that words may hold blanks; empty items are dropped.
QStringList SplitWords(const QString& text);

} // namespace SettingsValues
