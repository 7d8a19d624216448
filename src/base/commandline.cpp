/*
 * Answers each question about the arguments with one linear scan and no stored state; a name
 * lookup stops at the first match.
 */
#include "base/commandline.h"

#include <algorithm>

bool GetParamValue(const QStringList& arguments, const QString& name, QString& value)
{
    value.clear();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i].compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // Taken as it stands, even if it is another option.
        if (i + 1 < arguments.size())
            value = arguments[i + 1];
        return true;
    }
    return false;
}

bool HasSwitch(const QStringList& arguments, const QString& name)
{
    // The min keeps the start from passing the end of an empty list.
    return std::any_of(
        arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
        [&name](const QString& argument) { return argument.compare(name, Qt::CaseInsensitive) == 0; });
}

bool IsAllDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}
