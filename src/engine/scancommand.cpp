/*
 * Turns the command line of pelorix-cli into a TScanCommand, lays it over the stored settings,
 * acts on the files a scan checked, and renders the results as JSON or text. Parse reads the
 * arguments one by one and then checks how they go together; ApplyTo has to come before
 * SettingsError, which judges the merged settings. PerformCommandAction carries out or plans the
 * file action on the finder's checked images, and AddActionOutcomes writes its results into the
 * group JSON, matching them by path. Errors travel as text: an empty string means that nothing is
 * wrong.
 */
#include "engine/scancommand.h"

#include "base/pathutils.h"
#include "base/systeminfo.h"
#include "base/textutils.h"
#include "engine/actionjournal.h"
#include "engine/actionscript.h"
#include "engine/autocheck.h"
#include "engine/dfinder.h"
#include "engine/exiftags.h"
#include "store/keeppresets.h"
#include "store/settings.h"
#include "store/storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {

// The --method names and the numbers stored in TSettings::FindMode. The numbers carry meaning
// outside this table: SettingsError tests for 1 to recognise the identical mode, so an entry can't
// be renumbered on its own.
const struct
{
    const char* name;
    int findMode;
} Methods[] = {{"visual", 0}, {"identical", 1}, {"size", 2}, {"exif-date", 3}, {"exif-tag", 4}};

// Compares the exact text, so "Visual" is refused. findMode is written only on a match.
bool ParseMethod(const QString& text, int& findMode)
{
    for (const auto& method : Methods) {
        if (text == QLatin1String(method.name)) {
            findMode = method.findMode;
            return true;
        }
    }
    return false;
}

// A tag index, or a tag's display name in any letter case (the first entry of that name).
bool ParseExifTag(const QString& text, int& index)
{
    // A number is judged by its range alone and isn't tried as a name afterwards: "-1" parses,
    // falls below 0 and is refused. For other text toInt leaves 0 in index, which the loop below
    // overwrites. After a failed search index equals ExifTagCount, so a caller may use it only
    // when the result is true.
    bool isNumber = false;
    index = text.toInt(&isNumber);
    if (isNumber)
        return index >= 0 && index < ExifTagCount;
    for (index = 0; index < ExifTagCount; ++index) {
        if (ExifTagName(index).compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// "--rotate90" / "--no-rotate90" style switches.
bool ParseSwitch(const QString& argument, TScanCommand& command)
{
    // The fields are optional so that a switch that was not given differs from one that was turned
    // off. "--no-recurse" stores false and overrides the settings, while an empty Recurse lets
    // ApplyTo keep the value found there. When both forms are given, the later one wins.
    const struct {
        const char* name;
        std::optional<bool> TScanCommand::*field;
    } switches[] = {{"recurse", &TScanCommand::Recurse},       {"rotate90", &TScanCommand::Rotate90},
                    {"rotate180", &TScanCommand::Rotate180},   {"rotate270", &TScanCommand::Rotate270},
                    {"flip-horizontal", &TScanCommand::FlipHorizontal},
                    {"flip-vertical", &TScanCommand::FlipVertical}, {"auto-crop", &TScanCommand::AutoCrop},
                    {"confirm", &TScanCommand::Confirm}};
    for (const auto& entry : switches) {
        const QString name = QLatin1String(entry.name);
        if (argument == QStringLiteral("--") + name) {
            command.*entry.field = true;
            return true;
        }
        if (argument == QStringLiteral("--no-") + name) {
            command.*entry.field = false;
            return true;
        }
    }
    return false;
}

// --action, --to and --yes. Returns false when the argument is none of them; error is set when its value is bad.
bool ParseActionOption(const QStringList& arguments, qsizetype& i, TScanCommand& command, QString& error)
{
    // The order must follow the TFileAction enumerators, because the position found is cast
    // straight to the enum: "move" stands at index 2 and becomes TFileAction(2). The loop below
    // runs up to and including TFileAction::Link, so that enumerator's value also has to stay
    // within this array.
    static const char* const actions[] = {"trash", "delete", "move", "copy", "hardlink"};
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--yes")) {
        command.ActionConfirmed = true;
        return true;
    }
    // The names are tested before anything is consumed, so for a foreign option i stays where it
    // is and Parse can go on to its other branches.
    if (argument != QLatin1String("--action") && argument != QLatin1String("--to") &&
        argument != QLatin1String("--protect"))
        return false;
    // True here means that the option was recognised, not that it was good. Parse tells the two
    // apart by looking at error after the call.
    if (i + 1 >= arguments.size()) {
        error = argument + QStringLiteral(" needs a value");
        return true;
    }
    // Moves the caller's index onto the value, so the loop in Parse doesn't read it again as an
    // argument. argument is a reference to the list element, not to the position, and still names
    // the option afterwards.
    const QString value = arguments[++i];
    if (argument == QLatin1String("--to")) {
        command.ActionFolder = value;
        return true;
    }
    if (argument == QLatin1String("--protect")) {
        command.ProtectFolders << value;
        return true;
    }
    // A symbolic link has no TFileAction of its own: it is Link with this flag set. The flag is
    // assigned for any --action value, so in "--action symlink --action hardlink" the second
    // option clears what the first one set.
    command.SymbolicLinks = value == QLatin1String("symlink");
    if (command.SymbolicLinks) {
        command.Action = TFileAction::Link;
        return true;
    }
    for (int index = 0; index <= int(TFileAction::Link); ++index) {
        if (value == QLatin1String(actions[index])) {
            command.Action = TFileAction(index);
            return true;
        }
    }
    error = QStringLiteral("unknown action: ") + value;
    return true;
}

// Returns the message for the first conflict among the action options, or an empty string. It runs
// once all arguments are read, so "--to X --action move" is as good as the reverse order.
QString CheckActionOptions(const TScanCommand& command)
{
    if (!command.Action && (command.ActionConfirmed || !command.ActionFolder.isEmpty()))
        return QStringLiteral("--to and --yes need --action");
    // Action is optional, and an empty optional equals no enumerator, so placesFiles is false
    // without --action. A destination without any action has already been turned away above; the
    // last check therefore meets only actions such as trash or link that take no destination.
    const bool placesFiles = command.Action == TFileAction::Move || command.Action == TFileAction::Copy;
    if (placesFiles && command.ActionFolder.isEmpty())
        return QStringLiteral("--action move and copy need --to FOLDER");
    if (!placesFiles && !command.ActionFolder.isEmpty())
        return QStringLiteral("--to belongs to --action move or copy");
    return QString();
}

} // namespace

// The names, ranges and defaults in this text are written by hand and nothing derives them from
// the code. A change to the method table, the switch, flag or action tables, a range check in
// Parse or the number of EXIF tags has to be repeated here.
QString TScanCommand::Usage()
{
    return QStringLiteral(
        "Usage: pelorix-cli [options] [--] PATH...\n"
        "       pelorix-cli [options] --stdin [-0] [PATH...]\n"
        "       pelorix-cli [options] --catalog FILE [PATH...]\n"
        "Scans the folders and files for duplicate and similar images with your Pelorix settings and prints\n"
        "the groups. Options override the settings for this run only. Files that could not be read or\n"
        "decoded are summed up on standard error.\n"
        "\n"
        "  --method METHOD        compare method: visual, identical (byte-identical files), size (equal\n"
        "                         file sizes), exif-date (EXIF original dates within --duration seconds),\n"
        "                         exif-tag (similar values of the --exif-tag tag)\n"
        "  --similarity PERCENT   minimum similarity, 0 to 100 (default from settings, normally 95)\n"
        "  --duration SECONDS     exif-date: largest difference of two dates that still match\n"
        "  --exif-tag INDEX|NAME  exif-tag: the tag to compare, 0 to 71 or its name (\"Camera Model\")\n"
        "  --precision LEVEL      0 low, 1 normal, 2 high, 3 ultra\n"
        "  --cache NAME           signature cache to use (a file name in the cache folder)\n"
        "  --no-cache             use no signature cache\n"
        "  --no-recurse           do not scan subfolders (--recurse to force)\n"
        "  --[no-]rotate90, --[no-]rotate180, --[no-]rotate270\n"
        "  --[no-]flip-horizontal, --[no-]flip-vertical, --[no-]auto-crop\n"
        "                         compare rotated, mirrored and border-cropped copies too\n"
        "  --no-confirm           report every pair that correlates, without confirming it by\n"
        "                         colour, contrast and detail (--confirm to force)\n"
        "  --sample FILE          image search: find images similar to FILE (repeatable)\n"
        "  --catalog FILE         also scan the files listed in a photo catalog (.lrcat)\n"
        "  --stdin                also scan the folders and files named on standard input, one a line\n"
        "  -0, --null             paths on standard input are separated by NUL, and so are the lines\n"
        "                         of the text output (names then stay as they are)\n"
        "  --auto-check RULE      after the scan mark in every group the files to act on, keeping one;\n"
        "                         RULE is a number or its text: 0 \"Do not autocheck any images\",\n"
        "                         1 \"Smaller dimensions\",\n"
        "                         2 \"Smaller file sizes if dimensions are equal\", 3 \"Smaller dimensions or\n"
        "                         smaller file sizes if dimensions are equal\", 4 \"Smaller file sizes\n"
        "                         regardless of dimensions\", 5 \"Larger file sizes regardless of dimensions\",\n"
        "                         6 \"Older dates\", 7 \"Newer dates\", 8 \"Longer file names\",\n"
        "                         9 \"Shorter file names\", 10 \"Shorter paths\", 11 \"Longer paths\",\n"
        "                         12 or best \"Keep the best copy\" (see --keep);\n"
        "                         your exclusion settings protect files as in the program, and a file\n"
        "                         that no unchecked file of its group matches stays unchecked. Text output\n"
        "                         then starts each line with [x] (checked) or [ ]; JSON has checkState\n"
        "                         and keptUnmatched.\n"
        "                         Rules 4 and 5 do not go with --method identical\n"
        "  --keep PRESET|LIST     --auto-check best: keep by a preset (\"Originals first\", \"Smallest\n"
        "                         files\", \"Largest pictures\" or one saved in the program) or by a list\n"
        "                         of criteria, the first that tells the files apart deciding:\n"
        "                         no-border, orientation, camera-format, quality, exif, pixels, format,\n"
        "                         name, folder, date-taken, file-date, bytes-per-pixel, size; \":asc\" or\n"
        "                         \":desc\" after pixels, dates, bytes-per-pixel and size (\"size:asc\"\n"
        "                         keeps the smallest file). Default: the preset the program uses.\n"
        "                         JSON gives each group's \"keep\": the deciding criterion and why\n"
        "  --save-project FILE    save the results as a project the program can open\n"
        "  --json                 print the groups, the files that failed and the run as JSON\n"
        "  --ignore-decisions     report the pairs you marked \"Not a Duplicate\" in the program too;\n"
        "                         without it they stay away, and JSON marks a group \"returned\": true\n"
        "                         when a new file brings such pictures together again\n"
        "  --action ACTION        after the scan, act on the checked files (those --auto-check checked):\n"
        "                         trash (to the desktop trash), delete (for good), move, copy;\n"
        "                         with --method identical also hardlink or symlink: replace each file\n"
        "                         by a link to the file of its group that stays unchecked, only while\n"
        "                         their bytes are still equal (hard links on one file system only)\n"
        "  --protect FOLDER       never trash, delete, move or link a file in FOLDER or below it\n"
        "                         (repeatable); folders protected in the program are protected too\n"
        "  --to FOLDER            move and copy: the destination folder; a taken name gets\n"
        "                         \"name (1).ext\", nothing is ever overwritten\n"
        "  --yes                  really act; without it nothing changes and the plan is printed.\n"
        "                         Files changed since the scan are skipped; the last file of a group\n"
        "                         is never trashed, deleted or moved. Your settings say whether files\n"
        "                         keep their folders below the scan folder, emptied folders are removed\n"
        "                         and sidecar files go along. One line per file tells what happened (on\n"
        "                         standard error with --json)\n"
        "  --project FILE         act on the results of a project saved by the program (its check marks,\n"
        "                         hand-made ones included) instead of scanning; each file is acted on\n"
        "                         only while it has the size and time the project recorded, and the\n"
        "                         last file of a group stays. With --json every member tells what\n"
        "                         happened to it: \"action\" and \"to\", or \"skipped\" or \"failed\"\n"
        "  --undo                 put back what pelorix-cli's last trash or move did: files come back\n"
        "                         from the trash or the destination to their old places, only while\n"
        "                         they are the files put there, never over another file. Deletions\n"
        "                         cannot be undone; copies are left alone\n"
        "  --journal              list the file actions done (by the program and by pelorix-cli), newest\n"
        "                         first, with what happened to each file\n"
        "  --script FILE          write the plan as a shell script to review and run later (sh FILE);\n"
        "                         nothing changes now. The script acts on a file only while it has the\n"
        "                         size and modification time the scan saw and the file kept from its\n"
        "                         group is still there; it trashes with gio trash\n"
        "  -q, --quiet            print nothing on standard error but errors\n"
        "  -v, --verbose          tell each phase of the scan and every file that failed\n"
        "  --version              show the version (with --verbose, the libraries' too)\n"
        "  -h, --help             show this text\n"
        "  --                     every argument after it is a path, even one that starts with -\n"
        "\n"
        "Paths in the text output have backslashes and control characters escaped as in JSON (\\n, \\t,\n"
        "\\\\, \\u001b); with -0 they are printed as they are.\n"
        "\n"
        "Exit codes: 0 done, 1 done but the project or the script could not be written, 2 bad usage,\n"
        "3 the scan could not start (the project did not load, --undo found nothing to undo), 4 the\n"
        "action skipped or failed on some files (--undo could not put some back), 130 stopped by\n"
        "Ctrl+C (SIGINT), 143 stopped by SIGTERM. A stopped scan prints what it found so far (the\n"
        "JSON says \"aborted\": true) and acts on no file; the cache keeps what was computed.\n");
}

namespace {

// The options that take no value and set a flag.
bool ParseFlag(const QString& argument, TScanCommand& command)
{
    // These fields are plain bools with no "--no-" form, so repeating a flag changes nothing and
    // no later argument takes it back. A shortName of nullptr marks a flag without a short form
    // and is tested before it is compared.
    const struct {
        const char* name;
        const char* shortName;
        bool TScanCommand::*field;
    } flags[] = {{"--help", "-h", &TScanCommand::Help},       {"--json", nullptr, &TScanCommand::Json},
                 {"--stdin", nullptr, &TScanCommand::ReadStdin}, {"--null", "-0", &TScanCommand::NullSeparated},
                 {"--quiet", "-q", &TScanCommand::Quiet},     {"--verbose", "-v", &TScanCommand::Verbose},
                 {"--version", nullptr, &TScanCommand::Version}, {"--undo", nullptr, &TScanCommand::Undo},
                 {"--journal", nullptr, &TScanCommand::ShowJournal},
                 {"--ignore-decisions", nullptr, &TScanCommand::IgnoreDecisions}};
    for (const auto& flag : flags) {
        if (argument == QLatin1String(flag.name) || (flag.shortName && argument == QLatin1String(flag.shortName))) {
            command.*flag.field = true;
            return true;
        }
    }
    return false;
}

// --project, --undo and --journal take the place of a scan.
QString CheckScanlessCommand(const TScanCommand& command)
{
    // Anything that names input for a scan counts, image-search samples included.
    const bool scans = !command.Paths.isEmpty() || command.ReadStdin || !command.CatalogFile.isEmpty() ||
                       !command.Samples.isEmpty();
    if (command.Undo && command.ShowJournal)
        return QStringLiteral("--undo and --journal do not go together");
    // The pair of --undo and --journal has been refused just before, so exactly one of them is set
    // here and the message can name it by looking at Undo alone.
    if ((command.Undo || command.ShowJournal) && (scans || command.Action || !command.Project.isEmpty()))
        return QStringLiteral("%1 goes with no scan, project or action").arg(command.Undo ? "--undo" : "--journal");
    // An action may accompany --project, since the saved check marks are what it acts on; only
    // scan input is refused.
    if (!command.Project.isEmpty() && scans)
        return QStringLiteral("--project acts on the saved results; it takes no folder to scan");
    return QString();
}

// Checks the finished command as a whole and returns the first conflict found, or an empty string.
// These checks also run with --help and --version, so "--help --quiet --verbose" is still an
// error.
QString CheckCommand(const TScanCommand& command)
{
    if (command.Quiet && command.Verbose)
        return QStringLiteral("--quiet and --verbose do not go together");
    const QString scanless = CheckScanlessCommand(command);
    if (!scanless.isEmpty())
        return scanless;
    // One source of work is enough: a path, the catalog, standard input, a project, or a command
    // that needs no scan. A sample doesn't count, because it says what to look for and not where:
    // "--sample a.jpg" alone ends here.
    if (command.Paths.isEmpty() && !command.Undo && !command.ShowJournal && command.Project.isEmpty() && command.CatalogFile.isEmpty() && !command.ReadStdin && !command.Help &&
        !command.Version)
        return QStringLiteral("no folder to scan");
    // The three script checks together ensure that a script is written only for a planned action.
    // As --yes is refused, PerformCommandAction runs with DryRun set whenever there is a script to
    // write.
    if (!command.ScriptFile.isEmpty() && !command.Action)
        return QStringLiteral("--script needs --action");
    if (!command.ScriptFile.isEmpty() && command.Action == TFileAction::Link)
        return QStringLiteral("--script does not write links; --action hardlink and symlink act with --yes");
    if (!command.ScriptFile.isEmpty() && command.ActionConfirmed)
        return QStringLiteral("--script writes the plan to run later; it does not go with --yes");
    // Without --auto-check the rule is an empty optional, which differs from acKeepBest, so --keep
    // on its own is refused too.
    if (!command.KeepList.isEmpty() && command.AutoCheckRule != acKeepBest)
        return QStringLiteral("--keep belongs to --auto-check best");
    return CheckActionOptions(command);
}

} // namespace

// Fills command in place and returns false with the reason in error. error must be empty on entry:
// the action branch takes any text in it for a failure and ParseActionOption doesn't clear it.
// After a failure command holds whatever was read up to that point and should not be run.
bool TScanCommand::Parse(const QStringList& arguments, TScanCommand& command, QString& error)
{
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Takes the argument after the current option and steps over it. It fails only at the end
        // of the list; the text itself isn't examined, so "--sample -x.jpg" takes "-x.jpg" as the
        // file although it starts with a dash.
        const auto value = [&](QString& out) {
            if (i + 1 >= arguments.size()) {
                error = argument + QStringLiteral(" needs a value");
                return false;
            }
            out = arguments[++i];
            return true;
        };
        QString text;
        bool ok = false;
        // A lone "-" and an empty argument are taken as paths, as is everything after "--", even a
        // second "--". This test comes first so that no option branch can claim such an argument.
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(QLatin1Char('-'))) {
            command.Paths << argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (ParseFlag(argument, command)) {
        } else if (argument == QLatin1String("--no-cache")) {
            // Stores an empty name in the optional, which isn't the same as leaving it unset:
            // ApplyTo then replaces the cache name of the settings instead of keeping it. Of
            // --cache and --no-cache the later one wins.
            command.CacheName = QString();
        } else if (ParseSwitch(argument, command)) {
        } else if (ParseActionOption(arguments, i, command, error)) {
            // The branch was entered because the option is known; a missing or bad value shows
            // only in error.
            if (!error.isEmpty())
                return false;
        } else if (argument == QLatin1String("--method")) {
            int findMode = 0;
            if (!value(text))
                return false;
            if (!ParseMethod(text, findMode)) {
                error = QStringLiteral("unknown compare method: ") + text;
                return false;
            }
            command.FindMode = findMode;
        } else if (argument == QLatin1String("--similarity")) {
            if (!value(text))
                return false;
            // Fractions such as "97.5" are accepted, and so are both ends, 0 and 100. A percent
            // sign is not: "95%" fails to convert and ok turns false.
            const float percent = text.toFloat(&ok);
            if (!ok || percent < 0 || percent > 100) {
                error = QStringLiteral("--similarity takes a percent from 0 to 100");
                return false;
            }
            command.Similarity = percent;
        } else if (argument == QLatin1String("--duration")) {
            if (!value(text))
                return false;
            // toInt refuses fractions, so "1.5" is an error and isn't rounded. Zero is allowed and
            // asks for equal dates.
            const int seconds = text.toInt(&ok);
            if (!ok || seconds < 0) {
                error = QStringLiteral("--duration takes a whole number of seconds, 0 or more");
                return false;
            }
            command.Duration = seconds;
        } else if (argument == QLatin1String("--exif-tag")) {
            int index = 0;
            if (!value(text))
                return false;
            if (!ParseExifTag(text, index)) {
                error = QStringLiteral("unknown EXIF tag: ") + text;
                return false;
            }
            command.ExifTagIndex = index;
        } else if (argument == QLatin1String("--precision")) {
            if (!value(text))
                return false;
            const int level = text.toInt(&ok);
            if (!ok || level < 0 || level > 3) {
                error = QStringLiteral("--precision takes 0, 1, 2 or 3");
                return false;
            }
            command.PrecisionLevel = level;
        } else if (argument == QLatin1String("--cache")) {
            if (!value(text))
                return false;
            // An empty name would have the same effect as --no-cache, so it is refused to keep the
            // two options distinct.
            if (text.isEmpty()) {
                error = QStringLiteral("--cache needs a name (use --no-cache for none)");
                return false;
            }
            // The name is checked before any scan starts. simplified() folds line breaks and runs
            // of spaces in the storage's message into single spaces, so the error stays on one
            // line. Both texts go into one arg() call, which keeps a "%2" inside the given name
            // from being replaced.
            const QString nameError = TStorage::CacheNameError(text);
            if (!nameError.isEmpty()) {
                error = QStringLiteral("--cache \"%1\" is not a cache name: %2")
                            .arg(text, nameError.simplified());
                return false;
            }
            command.CacheName = text;
        } else if (argument == QLatin1String("--sample")) {
            if (!value(text))
                return false;
            // Samples add up when the option is repeated, unlike options with a single value,
            // where the last one given replaces the earlier.
            command.Samples << text;
        } else if (argument == QLatin1String("--catalog")) {
            if (!value(command.CatalogFile))
                return false;
        } else if (argument == QLatin1String("--auto-check")) {
            if (!value(text))
                return false;
            const int rule = TAutoCheck::RuleFromText(text);
            // A negative number is how RuleFromText reports a text it doesn't know; valid rules
            // start at 0, which checks nothing.
            if (rule < 0) {
                error = QStringLiteral("unknown auto-check rule: ") + text;
                return false;
            }
            command.AutoCheckRule = rule;
        } else if (argument == QLatin1String("--keep")) {
            if (!value(command.KeepList))
                return false;
            // Only a blank text is caught here. Whether it names a preset or a valid list is
            // decided in ResolveKeepList, which loads the presets first. There an empty KeepList
            // stands for an option that was not given, so it can't be let through as a value.
            if (command.KeepList.trimmed().isEmpty()) {
                error = QStringLiteral("--keep needs a preset or a criteria list");
                return false;
            }
        } else if (argument == QLatin1String("--save-project")) {
            if (!value(command.SaveProject))
                return false;
        } else if (argument == QLatin1String("--project")) {
            if (!value(command.Project))
                return false;
        } else if (argument == QLatin1String("--script")) {
            if (!value(command.ScriptFile))
                return false;
        } else {
            // Reached by any argument that starts with a dash and matches no branch above. A file
            // of such a name has to come after "--" or be written as "./-name".
            error = QStringLiteral("unknown option: ") + argument;
            return false;
        }
    }
    // Runs after the loop because the checks compare options that may come in any order. It
    // replaces error, so the result depends on this check alone once all arguments have been read.
    error = CheckCommand(command);
    return error.isEmpty();
}

// Copies only the options that were given, as an empty optional falls back to the value already in
// settings. With Recurse true in the settings, no switch leaves it true and --no-recurse makes it
// false. Options without a counterpart here, such as the action, the samples and the keep list,
// stay in the command and are read from there.
void TScanCommand::ApplyTo(TSettings& settings) const
{
    settings.FindMode = FindMode.value_or(settings.FindMode);
    if (Similarity)
        settings.Similarity = *Similarity;
    settings.Duration = Duration.value_or(settings.Duration);
    settings.EXIFTagIndex = ExifTagIndex.value_or(settings.EXIFTagIndex);
    settings.PrecisionLevel = PrecisionLevel.value_or(settings.PrecisionLevel);
    settings.CacheName = CacheName.value_or(settings.CacheName);
    settings.Recurse = Recurse.value_or(settings.Recurse);
    settings.Rotate90 = Rotate90.value_or(settings.Rotate90);
    settings.Rotate180 = Rotate180.value_or(settings.Rotate180);
    settings.Rotate270 = Rotate270.value_or(settings.Rotate270);
    settings.FlipHorizontal = FlipHorizontal.value_or(settings.FlipHorizontal);
    settings.FlipVertical = FlipVertical.value_or(settings.FlipVertical);
    settings.AutoCrop = AutoCrop.value_or(settings.AutoCrop);
    settings.ConfirmMatches = Confirm.value_or(settings.ConfirmMatches);
}

// Holds the checks that Parse can't make, because the compare method may come from the stored
// settings and not from the command line. Call it with settings that ApplyTo has already changed;
// otherwise "--method identical --action hardlink" would be judged by the stored method. Returns
// an empty string when all is well.
QString TScanCommand::SettingsError(const TSettings& settings) const
{
    if (AutoCheckRule && settings.FindMode == 1 && !TAutoCheck::AllowedForIdenticalFiles(*AutoCheckRule))
        return QStringLiteral("The selected auto-check action is not applicable in equal files scan mode.");
    if (Action == TFileAction::Link && settings.FindMode != 1)
        return QStringLiteral("--action hardlink and symlink need --method identical");
    return QString();
}

// Replaces the finder's list with the folders of the command followed by those of the settings.
// Relative names are resolved against the current directory and cleaned: from "/data",
// "pics/../keep" becomes "/data/keep/". The trailing delimiter keeps the entry from being a prefix
// of a neighbour such as "/data/keep2/a.jpg".
void TScanCommand::ProtectFoldersOf(TDFinder& finder, const TSettings& settings) const
{
    finder.ProtectedFolders.clear();
    for (const QString& folder : ProtectFolders + settings.ProtectedFolders)
        finder.ProtectedFolders << WithTrailingDelimiter(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
}

// Without --keep the list is the preset currently chosen in the program, and error is left alone.
// Otherwise Resolve decides what the text means and reports failure through error.
bool TScanCommand::ResolveKeepList(TKeepBestList& list, QString& error) const
{
    TKeepPresets presets;
    presets.Load();
    if (KeepList.isEmpty()) {
        list = presets.CurrentList();
        return true;
    }
    return presets.Resolve(KeepList, list, error);
}

// Returns true only when the run had no problems, wasn't stopped and any requested script was
// written. Only the script writer is handed error, so a false result with an empty error points to
// the files or to a stop. results may be null when the caller doesn't need the single outcomes.
bool PerformCommandAction(TDFinder& finder, const TScanCommand& command, const TSettings& settings,
                          QStringList& report, QString& error, const std::atomic<bool>* stop,
                          TActionJournal* journal, std::vector<TFileActionResult>* results)
{
    TFileActionOptions options;
    // command.Action must be set: reading an empty optional this way is undefined behaviour.
    options.Action = *command.Action;
    options.KeepFolderStructure = settings.KeepFolderStructure;
    options.DeleteEmptyFolders = settings.DeleteEmptyFolders;
    // The extensions are stored as one text separated by "|". Empty pieces are dropped, so
    // "xmp||thm|" gives two entries. With sidecars turned off the list keeps its default.
    if (settings.EnableSidecars)
        options.SidecarExts = settings.SidecarExts().split(QLatin1Char('|'), Qt::SkipEmptyParts);
    options.Destination = command.ActionFolder.isEmpty() ? QString() : QFileInfo(command.ActionFolder).absoluteFilePath();
    // Without --yes the same run is made as a plan, and its results describe what would happen.
    options.DryRun = !command.ActionConfirmed;
    // No command-line option gives this consent, so it is the same for all runs from here.
    options.WholeGroupConfirmed = false;
    options.SymbolicLinks = command.SymbolicLinks;
    options.Journal = journal;
    options.Source = TJournalSource::Cli;
    TFileActions actions(finder, options);
    const std::vector<TDImage*> checked = TFileActions::CheckedImages(finder);
    // Having nothing to do is reported but doesn't end the function: Run is still called with the
    // empty list, and a requested script is still written.
    if (checked.empty())
        report << QStringLiteral("no checked files to act on (--auto-check checks them)");
    TActionScript script(finder, options.Action);
    // Pairs the results with the checked images by position. This holds only while Run reports
    // once per image and in the order of the list, which is why the count also advances for
    // skipped and failed files. With the outcomes done, skipped, done the script receives
    // checked[0] and checked[2].
    size_t index = 0;
    actions.Run(checked, stop, [&](const TFileActionResult& result) {
        report << result.Text(options.Action, options.DryRun);
        if (result.Outcome == TFileActionResult::Done)
            script.Add(*checked[index], result.Target);
        ++index;
    });
    if (actions.Stopped())
        report << QStringLiteral("stopped before the remaining files");
    // Copied before the script is written, so the caller has the outcomes even when writing fails
    // and the function returns early.
    if (results)
        *results = actions.Results();
    // Entries were gathered during the run whether or not a script was asked for; this is where
    // they reach a file. A stopped run writes none, since its plan would cover only part of the
    // files.
    if (!command.ScriptFile.isEmpty() && !actions.Stopped() &&
        !script.Write(QFileInfo(command.ScriptFile).absoluteFilePath(), error))
        return false;
    return actions.ProblemCount() == 0 && !actions.Stopped();
}

// For results as the finder holds them. When action outcomes are to appear, build the groups with
// ResultGroupsJson, pass them through AddActionOutcomes and use the overload that takes the array.
QByteArray ScanResultJson(const TDFinder& finder, const TScanOutcome& outcome)
{
    return ScanResultJson(ResultGroupsJson(finder), outcome);
}

// The "path" written here is the key by which AddActionOutcomes later finds a member's result, so
// both must keep the same spelling of the full name. The numeric casts pick a type that QJsonValue
// has, as it knows no float or small integers of its own.
QJsonArray ResultGroupsJson(const TDFinder& finder)
{
    QJsonArray groups;
    for (const auto& group : finder.Groups) {
        QJsonArray members;
        for (const TDImage* member : group->Members) {
            members.append(QJsonObject{{QStringLiteral("path"), member->FullName()},
                                       {QStringLiteral("size"), qint64(member->FileSize)},
                                       {QStringLiteral("width"), member->Width},
                                       {QStringLiteral("height"), member->Height},
                                       {QStringLiteral("similarity"), double(member->Similarity)},
                                       {QStringLiteral("checkState"), int(member->CheckState)},
                                       {QStringLiteral("keptUnmatched"), member->KeptUnmatched},
                                       {QStringLiteral("series"), member->InSeries}});
        }
        QJsonObject entry{{QStringLiteral("number"), group->GroupNumber}, {QStringLiteral("members"), members}};
        // "returned" and "keep" are left out when they don't apply, so a reader of the JSON must
        // take a missing key as false or as no reason given.
        if (group->Returned)
            entry.insert(QStringLiteral("returned"), true);
        if (!group->KeepReason.isEmpty())
            entry.insert(QStringLiteral("keep"),
                         QJsonObject{{QStringLiteral("decidedBy"), group->KeepDecidedBy},
                                     {QStringLiteral("reason"), group->KeepReason}});
        groups.append(entry);
    }
    return groups;
}

// Expects groups as ResultGroupsJson makes them and adds to each member what became of it. A
// member without a result was not acted on and is marked "kept"; a skipped or failed one gets the
// message under that key instead of an "action".
void AddActionOutcomes(QJsonArray& groups, const std::vector<TFileActionResult>& results, TFileAction action,
                       bool dryRun)
{
    // Holds pointers into results, which therefore must not change while this runs. Should two
    // results share a path, the later one replaces the earlier.
    QHash<QString, const TFileActionResult*> byPath;
    for (const TFileActionResult& result : results)
        byPath.insert(result.Path, &result);
    const QString done = TFileActionResult::Verb(action, dryRun);
    for (qsizetype g = 0; g < groups.size(); ++g) {
        // toObject and toArray return copies, so changes have to be written back from the inside
        // out: the member into members, members into group, group into groups. Leaving out one of
        // these steps would silently lose the outcomes.
        QJsonObject group = groups[g].toObject();
        QJsonArray members = group[QStringLiteral("members")].toArray();
        for (qsizetype m = 0; m < members.size(); ++m) {
            QJsonObject member = members[m].toObject();
            const TFileActionResult* result = byPath.value(member[QStringLiteral("path")].toString());
            if (!result)
                member.insert(QStringLiteral("action"), QStringLiteral("kept"));
            else if (result->Outcome == TFileActionResult::Skipped)
                member.insert(QStringLiteral("skipped"), result->Message);
            else if (result->Outcome == TFileActionResult::Failed)
                member.insert(QStringLiteral("failed"), result->Message);
            else
                member.insert(QStringLiteral("action"), done);
            // The target is added whatever the outcome, so a skipped or failed member can carry a
            // "to" as well.
            if (result && !result->Target.isEmpty())
                member.insert(QStringLiteral("to"), result->Target);
            members[m] = member;
        }
        group.insert(QStringLiteral("members"), members);
        groups[g] = group;
    }
}

// QJsonObject sorts its keys, so the output starts with "aborted" and doesn't follow the order
// written here. The lists of failed files are given in full and unescaped, as the JSON writer does
// the escaping itself.
QByteArray ScanResultJson(const QJsonArray& groups, const TScanOutcome& outcome)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("program"), QStringLiteral("pelorix-cli")},
                                     {QStringLiteral("version"), VersionText()},
                                     {QStringLiteral("commandLine"), QJsonArray::fromStringList(outcome.CommandLine)},
                                     {QStringLiteral("aborted"), outcome.Aborted},
                                     {QStringLiteral("groups"), groups},
                                     {QStringLiteral("corrupt"), QJsonArray::fromStringList(outcome.Corrupt)},
                                     {QStringLiteral("unreadable"), QJsonArray::fromStringList(outcome.Unreadable)}})
        .toJson(QJsonDocument::Indented);
}

// Returns an empty text when both lists are empty, so the caller can tell that there is nothing to
// print. With seven undecodable files and allPaths false it gives the line "7 files could not be
// decoded:", five paths and "... and 2 more".
QString ScanProblemSummary(const QStringList& corrupt, const QStringList& unreadable, bool allPaths)
{
    // The largest value stands for no limit: qMin below then yields the list's own size, and the
    // "more" line can't appear.
    const qsizetype shownPaths = allPaths ? std::numeric_limits<qsizetype>::max() : 5;
    QString text;
    const auto list = [&text, shownPaths](const QStringList& paths, const char* what) {
        if (paths.isEmpty())
            return;
        text += QStringLiteral("%1 %2 %3:\n")
                    .arg(paths.size())
                    .arg(paths.size() == 1 ? QStringLiteral("file") : QStringLiteral("files"),
                         QLatin1String(what));
        // first() may not be asked for more entries than there are, hence the qMin. Escaping keeps
        // a name that contains a line break on its own single line.
        for (const QString& path : paths.first(qMin(shownPaths, paths.size())))
            text += QStringLiteral("  ") + EscapeControlCharacters(path) + QLatin1Char('\n');
        if (paths.size() > shownPaths)
            text +=
                QStringLiteral("  ... and %1 more (--json lists them all)\n").arg(paths.size() - shownPaths);
    };
    list(corrupt, "could not be decoded");
    list(unreadable, "could not be read");
    return text;
}

// Ends every line with the separator, the last one included. A path can't contain NUL, so in that
// mode the text goes out unchanged; with line breaks as separators it is escaped, or a name with a
// line break in it would read as two lines.
QByteArray OutputLines(const QStringList& lines, bool nullSeparated)
{
    QByteArray output;
    for (const QString& line : lines) {
        if (nullSeparated)
            output += line.toUtf8() + '\0';
        else
            output += EscapeControlCharacters(line).toUtf8() + '\n';
    }
    return output;
}

// Empty entries are dropped, so the separator at the end adds no path: "a\nb\n" splits into "a",
// "b" and an empty piece and gives two. Spaces around a name are kept as part of it, and escapes
// such as those OutputLines writes are not undone.
QStringList SplitPathList(const QByteArray& input, bool nullSeparated)
{
    QStringList paths;
    for (const QByteArray& entry : input.split(nullSeparated ? '\0' : '\n')) {
        // decodeName turns the raw bytes into a name by the rules Qt uses for the file system,
        // which is why the input is split as bytes first.
        if (!entry.isEmpty())
            paths << QFile::decodeName(entry);
    }
    return paths;
}
