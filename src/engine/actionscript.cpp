/*
 * Turns a planned file action into the text of a POSIX shell script and writes it out, without
 * touching a picture itself. Entries are gathered first; Text then puts the fixed shell functions
 * ahead of one call per entry and ends with the check of the problem count. A call that acts on a
 * file carries the size and whole-second modification time from the scan, which the shell compares
 * with stat when it runs. For trash, delete and move it also names a group member the plan leaves
 * alone.
 */
#include "engine/actionscript.h"

#include "base/systeminfo.h"
#include "base/textutils.h"
#include "engine/dfinder.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace {

// The script's functions. A file is acted on only while "unchanged" holds for it and for the file kept from
// its group; "stat -c" is in GNU coreutils and BusyBox alike.
const char* const Functions = R"sh(set -u
problems=0

# unchanged SIZE MTIME PATH: PATH is still the regular file the scan saw.
unchanged() {
    [ -f "$3" ] && [ ! -L "$3" ] && [ "$(stat -c '%s %Y' -- "$3" 2>/dev/null)" = "$1 $2" ]
}

problem() {
    printf '%s\n' "$*" >&2
    problems=$((problems + 1))
}

# may_go SIZE MTIME PATH KEPT_SIZE KEPT_MTIME KEPT
may_go() {
    if ! unchanged "$1" "$2" "$3"; then
        problem "skipped: $3: it was changed or is gone since the scan"
        return 1
    fi
    if ! unchanged "$4" "$5" "$6"; then
        problem "skipped: $3: the file kept from its group was changed or is gone: $6"
        return 1
    fi
}

# place mv|cp PATH TARGET VERB: never over a file that is there.
place() {
    if [ -e "$3" ] || [ -L "$3" ]; then
        problem "skipped: $2: the destination is taken: $3"
        return 0
    fi
    if mkdir -p -- "${3%/*}" && "$1" -- "$2" "$3"; then
        printf '%s: %s -> %s\n' "$4" "$2" "$3"
    else
        problem "failed: $2"
    fi
}

trash_file() {
    may_go "$@" || return 0
    if ! command -v gio >/dev/null 2>&1; then
        problem "skipped: $3: gio is not there to move it to the trash"
    elif gio trash -- "$3"; then
        printf 'trashed: %s\n' "$3"
    else
        problem "failed: $3"
    fi
}

delete_file() {
    may_go "$@" || return 0
    if rm -f -- "$3"; then
        printf 'deleted: %s\n' "$3"
    else
        problem "failed: $3"
    fi
}

# move_file SIZE MTIME PATH KEPT_SIZE KEPT_MTIME KEPT TARGET
move_file() {
    may_go "$1" "$2" "$3" "$4" "$5" "$6" || return 0
    place mv "$3" "$7" moved
}

# copy_file SIZE MTIME PATH TARGET
copy_file() {
    if unchanged "$1" "$2" "$3"; then
        place cp "$3" "$4" copied
    else
        problem "skipped: $3: it was changed or is gone since the scan"
    fi
}

# no_kept_file PATH: nothing of its group would stay.
no_kept_file() {
    problem "skipped: $1: it is the last remaining file of its group"
}

)sh";

// The functions that act on files count a problem and return 0, so one refused file does not stop
// the rest; the count becomes exit status 1 only here, after the last call.
const char* const Ending = R"sh(
if [ "$problems" -gt 0 ]; then
    printf '%s file(s) skipped or failed\n' "$problems" >&2
    exit 1
fi
)sh";

// Whole seconds since 1970 of a file time, as "stat -c %Y" prints them (rounded down).
int64_t UnixSeconds(int64_t fileTime)
{
    constexpr int64_t TicksPerSecond = 10000000;
    constexpr int64_t UnixEpochTicks = 116444736000000000;
    const int64_t ticks = fileTime - UnixEpochTicks;
    // C++ division rounds toward zero, so a time before 1970 with a fraction needs one second
    // less: -1 tick gives 0 - 1 = -1, while -10000000 ticks leaves no remainder and stays -1.
    return ticks / TicksPerSecond - (ticks % TicksPerSecond < 0 ? 1 : 0);
}

bool HoldsControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0);
    });
}

// Two unquoted shell words and a closing space, so the path can follow directly: 2048 bytes at
// second 5 gives "2048 5 ". The shell's unchanged joins them again to match what stat prints.
QString SizeAndTime(const TDImage& image)
{
    return QStringLiteral("%1 %2 ").arg(image.FileSize).arg(UnixSeconds(image.WriteTime));
}

// Indexed by the enum's value, so the order must follow TFileAction. Line appends "_file" to the
// word to call a shell function, so a changed word needs the same change in Functions.
QString ActionWords(TFileAction action)
{
    static const char* const words[] = {"trash", "delete", "move", "copy"};
    return QLatin1String(words[int(action)]);
}

} // namespace

TActionScript::TActionScript(const TDFinder& finder, TFileAction action) : finder(finder), action(action)
{
}

void TActionScript::Add(const TDImage& image, const QString& target)
{
    // Only the image's address is kept: the image must outlive this object, and Text reads its
    // name, size and time when it is called.
    entries.push_back({&image, target});
}

QString TActionScript::ShellQuoted(const QString& text)
{
    QString quoted = text;
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The first member of the image's first group that the plan leaves alone.
const TDImage* TActionScript::KeptFrom(const TDImage& image, const std::unordered_set<const TDImage*>& planned) const
{
    for (const auto& group : finder.Groups) {
        if (std::find(group->Members.begin(), group->Members.end(), &image) == group->Members.end())
            continue;
        for (const TDImage* member : group->Members) {
            if (planned.count(member) == 0)
                return member;
        }
        // The whole group is planned, so nothing of it would stay; later groups are not searched,
        // and Line writes a no_kept_file call for the null.
        return nullptr;
    }
    return nullptr;
}

QString TActionScript::Line(const TEntry& entry, const std::unordered_set<const TDImage*>& planned) const
{
    const TDImage& image = *entry.Image;
    const QString path = ShellQuoted(image.FullName());
    QString line;
    // A name with a line break or another control character is hard to read in quotes: the comment shows it
    // escaped.
    if (HoldsControlCharacter(image.FullName()))
        line += QStringLiteral("# ") + EscapeControlCharacters(image.FullName()) + QLatin1Char('\n');
    if (action == TFileAction::Copy)
        return line + QStringLiteral("copy_file ") + SizeAndTime(image) + path + QLatin1Char(' ') +
               ShellQuoted(entry.Target) + QLatin1Char('\n');
    const TDImage* kept = KeptFrom(image, planned);
    if (!kept)
        return line + QStringLiteral("no_kept_file ") + path + QLatin1Char('\n');
    // The arguments stand in the order may_go reads them: size, time and path of the file, then
    // the same three for the kept one. A move adds its target as the seventh.
    line += ActionWords(action) + QStringLiteral("_file ") + SizeAndTime(image) + path + QLatin1Char(' ') +
            SizeAndTime(*kept) + ShellQuoted(kept->FullName());
    if (action == TFileAction::Move)
        line += QLatin1Char(' ') + ShellQuoted(entry.Target);
    return line + QLatin1Char('\n');
}

QByteArray TActionScript::Text() const
{
    QString text = QStringLiteral("#!/bin/sh\n# Written by pelorix-cli %1: the plan to %2 %3 file(s). Nothing is done yet:\n"
                                  "# review the lines at the end, then run this script with sh.\n")
                       .arg(VersionText(), ActionWords(action))
                       .arg(entries.size());
    text += QLatin1String(Functions);
    std::unordered_set<const TDImage*> planned;
    // The set must be complete before the first line is made: with A and B of one group both
    // planned, A's line must not name B as kept although B's own line comes later.
    for (const TEntry& entry : entries)
        planned.insert(entry.Image);
    for (const TEntry& entry : entries)
        text += Line(entry, planned);
    text += QLatin1String(Ending);
    return text.toUtf8();
}

bool TActionScript::Write(const QString& path, QString& error) const
{
    QSaveFile file(path);
    const QByteArray text = Text();
    // The chain stops at the first failure, so a short write is not committed and a script already
    // at path stays as it was. Permissions come last because path names the new file only after
    // the commit.
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit() &&
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther))
        return true;
    error = QStringLiteral("cannot write the script %1: %2").arg(path, file.errorString());
    return false;
}
