/*
 * Stateless helpers for matching, formatting and escaping text. EscapeControlCharacters uses
 * NeedsEscape twice: to return unaffected text unchanged, and to pick the characters that have no
 * short escape.
 */
#include "base/textutils.h"

#include <QLocale>

#include <algorithm>

bool StartsWithText(const QString& text, const QString& prefix)
{
    return !prefix.isEmpty() && text.startsWith(prefix, Qt::CaseInsensitive);
}

qsizetype LastPos(const QString& sub, const QString& text)
{
    // lastIndexOf finds an empty sub at the end of the text, which would look like a match.
    if (sub.isEmpty())
        return 0;
    return text.lastIndexOf(sub) + 1;
}

QString FormatByteSize(std::int64_t bytes)
{
    // Units of 1024 named KB, MB, ... as file managers traditionally show them.
    return QLocale().formattedDataSize(bytes, 2, QLocale::DataSizeTraditionalFormat);
}

namespace {

bool NeedsEscape(char16_t c)
{
    // The backslash counts too; otherwise a name holding a backslash and an "n" would look the
    // same as one holding a line feed.
    return c == u'\\' || c < 0x20 || (c >= 0x7F && c < 0xA0);
}

} // namespace

QString EscapeControlCharacters(const QString& text)
{
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return NeedsEscape(c.unicode()); }))
        return text;
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': escaped += QStringLiteral("\\\\"); break;
        case u'\b': escaped += QStringLiteral("\\b"); break;
        case u'\f': escaped += QStringLiteral("\\f"); break;
        case u'\n': escaped += QStringLiteral("\\n"); break;
        case u'\r': escaped += QStringLiteral("\\r"); break;
        case u'\t': escaped += QStringLiteral("\\t"); break;
        default:
            if (NeedsEscape(c.unicode()))
                escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                escaped += c;
        }
    }
    return escaped;
}
