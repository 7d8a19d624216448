/*
 * Holds the ordered criteria list that picks the best copy and turns it into text and back. A
 * static table gives every criterion its name, caption and default direction, and the constructor,
 * the parser and the writers all work from it. ParseSteps and StepsText handle the criteria alone;
 * ToText and FromText wrap them with the other fields as lines of text. Parsing keeps each
 * criterion in the list exactly once, switched off when the text leaves it out.
 */
#include "store/keepbestlist.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// One row of the criteria table. Name is what the stored text holds, so after a rename a criteria
// line with the old name no longer parses. Ascending is the default direction and is also set
// where HasDirection is false, so that steps from the constructor and from the parser compare
// equal.
struct TCriterionInfo
{
    TKeepCriterion Criterion;
    const char* Name;
    const char* Caption;
    bool HasDirection;
    bool Ascending;
};

// In the "Originals first" order.
const TCriterionInfo Criteria[] = {
    {TKeepCriterion::NoBorder, "no-border", QT_TRANSLATE_NOOP("TKeepBestList", "No border added"), false, true},
    {TKeepCriterion::Orientation, "orientation", QT_TRANSLATE_NOOP("TKeepBestList", "Not turned or mirrored against the others"), false, true},
    {TKeepCriterion::CameraFormat, "camera-format", QT_TRANSLATE_NOOP("TKeepBestList", "Camera format, not a conversion of it"), false, false},
    {TKeepCriterion::Quality, "quality", QT_TRANSLATE_NOOP("TKeepBestList", "Not a lossy re-encode (JPEG quality)"), false, false},
    {TKeepCriterion::Exif, "exif", QT_TRANSLATE_NOOP("TKeepBestList", "EXIF completeness (date taken, camera, GPS)"), false, false},
    {TKeepCriterion::Pixels, "pixels", QT_TRANSLATE_NOOP("TKeepBestList", "Pixels"), true, false},
    {TKeepCriterion::Format, "format", QT_TRANSLATE_NOOP("TKeepBestList", "Format order"), false, true},
    {TKeepCriterion::Name, "name", QT_TRANSLATE_NOOP("TKeepBestList", "Name without copy marks"), false, false},
    {TKeepCriterion::Folder, "folder", QT_TRANSLATE_NOOP("TKeepBestList", "Preferred folders, not folders to empty"), false, false},
    {TKeepCriterion::DateTaken, "date-taken", QT_TRANSLATE_NOOP("TKeepBestList", "Date taken"), true, true},
    {TKeepCriterion::FileDate, "file-date", QT_TRANSLATE_NOOP("TKeepBestList", "File date"), true, true},
    {TKeepCriterion::BytesPerPixel, "bytes-per-pixel", QT_TRANSLATE_NOOP("TKeepBestList", "Bytes per pixel within one format"), true, false},
    {TKeepCriterion::FileSize, "size", QT_TRANSLATE_NOOP("TKeepBestList", "File size"), true, false},
};

// The search result is dereferenced without a check, so every value of TKeepCriterion needs a row
// in the table.
const TCriterionInfo& Info(TKeepCriterion criterion)
{
    return *std::find_if(std::begin(Criteria), std::end(Criteria),
                         [criterion](const TCriterionInfo& info) { return info.Criterion == criterion; });
}

// Null for an unknown name. The comparison is case-sensitive and the table's names are lower case,
// so the caller lowers the text first.
const TCriterionInfo* InfoByName(const QString& name)
{
    const auto found = std::find_if(std::begin(Criteria), std::end(Criteria),
                                    [&name](const TCriterionInfo& info) { return name == QLatin1String(info.Name); });
    return found == std::end(Criteria) ? nullptr : found;
}

// Kept as typed: a name mark such as " (1)" starts with a blank.
QStringList SplitList(const QString& text)
{
    return text.split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// One item of the steps text; false with a message when it names nothing known.
bool ParseStep(QString item, TKeepBestList::TStep& step, QString& error)
{
    // Blanks are cut around the item, after the "!" and around the colon, so " ! Size : ASC" reads
    // as the criterion "size", switched off, ascending.
    item = item.trimmed();
    step.Enabled = !item.startsWith(QLatin1Char('!'));
    if (!step.Enabled)
        item = item.mid(1).trimmed();
    const qsizetype colon = item.indexOf(QLatin1Char(':'));
    const QString name = (colon < 0 ? item : item.left(colon)).trimmed().toLower();
    const QString direction = colon < 0 ? QString() : item.mid(colon + 1).trimmed().toLower();
    const TCriterionInfo* info = InfoByName(name);
    if (!info) {
        error = QStringLiteral("unknown keep criterion: ") + name;
        return false;
    }
    step.Criterion = info->Criterion;
    // The default direction goes in first and stays when none is given; "size" and "size:" both
    // end up descending.
    step.Ascending = info->Ascending;
    if (direction.isEmpty())
        return true;
    // A direction is refused both when the criterion has none, as in "name:asc", and when the word
    // is neither asc nor desc, as in "size:up".
    if (!info->HasDirection || (direction != QLatin1String("asc") && direction != QLatin1String("desc"))) {
        error = QStringLiteral("%1 takes no direction \"%2\"").arg(name, direction);
        return false;
    }
    step.Ascending = direction == QLatin1String("asc");
    return true;
}

} // namespace

// A new list has every criterion switched on in table order, so the order of the rows is itself
// the default ranking.
TKeepBestList::TKeepBestList() : Formats(DefaultFormats()), NamePatterns(DefaultNamePatterns())
{
    for (const TCriterionInfo& info : Criteria)
        Steps.push_back({info.Criterion, info.Ascending, true});
}

const QStringList& TKeepBestList::DefaultFormats()
{
    static const QStringList formats = {
        QStringLiteral("RAW/DNG"), QStringLiteral("HEIC"), QStringLiteral("AVIF"), QStringLiteral("JPEG XL"),
        QStringLiteral("JPEG"),    QStringLiteral("WebP"), QStringLiteral("PNG"),  QStringLiteral("TIFF"),
        QStringLiteral("BMP")};
    return formats;
}

const QStringList& TKeepBestList::DefaultNamePatterns()
{
    static const QStringList patterns = {QStringLiteral(" (1)"), QStringLiteral(" (2)"), QStringLiteral("copy"),
                                         QStringLiteral("-edited")};
    return patterns;
}

QString TKeepBestList::Name(TKeepCriterion criterion)
{
    return QLatin1String(Info(criterion).Name);
}

QString TKeepBestList::Caption(TKeepCriterion criterion)
{
    return QCoreApplication::translate("TKeepBestList", Info(criterion).Caption);
}

bool TKeepBestList::HasDirection(TKeepCriterion criterion)
{
    return Info(criterion).HasDirection;
}

bool TKeepBestList::DefaultAscending(TKeepCriterion criterion)
{
    return Info(criterion).Ascending;
}

const std::vector<TKeepCriterion>& TKeepBestList::AllCriteria()
{
    static const std::vector<TKeepCriterion> all = [] {
        std::vector<TKeepCriterion> criteria;
        for (const TCriterionInfo& info : Criteria)
            criteria.push_back(info.Criterion);
        return criteria;
    }();
    return all;
}

// The steps are built in a local list and only replace Steps at the end, which is why a failure at
// any item leaves the object as it was.
bool TKeepBestList::ParseSteps(const QString& text, QString& error)
{
    std::vector<TStep> steps;
    for (const QString& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (item.trimmed().isEmpty())
            continue;
        TStep step{};
        if (!ParseStep(item, step, error))
            return false;
        // A criterion may stand in the list only once, even if one of the two is switched off:
        // "size,!size" is refused.
        if (std::any_of(steps.begin(), steps.end(), [&](const TStep& s) { return s.Criterion == step.Criterion; })) {
            error = QStringLiteral("keep criterion named twice: ") + Name(step.Criterion);
            return false;
        }
        steps.push_back(step);
    }
    // Text of only blanks and commas is an error; otherwise the loop below would produce a list
    // with every criterion switched off.
    if (steps.empty()) {
        error = QStringLiteral("no keep criterion given");
        return false;
    }
    // The criteria not named follow in table order, switched off. "size:asc,!name" gives those two
    // steps first and then the other eleven of the thirteen.
    for (const TCriterionInfo& info : Criteria) {
        if (std::none_of(steps.begin(), steps.end(), [&](const TStep& s) { return s.Criterion == info.Criterion; }))
            steps.push_back({info.Criterion, info.Ascending, false});
    }
    Steps = std::move(steps);
    return true;
}

QString TKeepBestList::StepsText() const
{
    QStringList items;
    for (const TStep& step : Steps) {
        QString item = (step.Enabled ? QString() : QStringLiteral("!")) + Name(step.Criterion);
        // The direction is written only where the criterion has one, because ParseStep refuses a
        // direction on the others and the text could not be read back.
        if (HasDirection(step.Criterion))
            item += step.Ascending ? QStringLiteral(":asc") : QStringLiteral(":desc");
        items << item;
    }
    return items.join(QLatin1Char(','));
}

// The keys written here must match those FromText compares with. Lists are joined with "|", the
// separator SplitList cuts at.
QString TKeepBestList::ToText() const
{
    return QStringLiteral("criteria=%1\nformats=%2\npreferred=%3\nempty=%4\nnames=%5\nmargin=%6\n")
        .arg(StepsText(), Formats.join(QLatin1Char('|')), PreferredFolders.join(QLatin1Char('|')),
             FoldersToEmpty.join(QLatin1Char('|')), NamePatterns.join(QLatin1Char('|')))
        .arg(Margin);
}

// Starts from the default list and overwrites what the text names. A key with an empty value still
// counts: "formats=" gives an empty list, not the default formats. A margin that is no number
// becomes 0, and 150 is cut to 100.
TKeepBestList TKeepBestList::FromText(const QString& text)
{
    TKeepBestList list;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Only the first "=" separates key and value, so a folder name may contain the sign
        // itself.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1);
        // The message is dropped. Criteria that do not parse leave the default steps in place, and
        // the remaining lines are still read.
        QString error;
        if (key == QLatin1String("criteria"))
            list.ParseSteps(value, error);
        else if (key == QLatin1String("formats"))
            list.Formats = SplitList(value);
        else if (key == QLatin1String("preferred"))
            list.PreferredFolders = SplitList(value);
        else if (key == QLatin1String("empty"))
            list.FoldersToEmpty = SplitList(value);
        else if (key == QLatin1String("names"))
            list.NamePatterns = SplitList(value);
        else if (key == QLatin1String("margin"))
            list.Margin = std::clamp(value.toInt(), 0, 100);
    }
    return list;
}

bool TKeepBestList::MoveUp(int index)
{
    // Index 0 has nothing above it; this and an index outside the list change nothing.
    if (index <= 0 || index >= int(Steps.size()))
        return false;
    std::swap(Steps[size_t(index)], Steps[size_t(index - 1)]);
    return true;
}

bool TKeepBestList::MoveDown(int index)
{
    if (index < 0 || index + 1 >= int(Steps.size()))
        return false;
    std::swap(Steps[size_t(index)], Steps[size_t(index + 1)]);
    return true;
}
