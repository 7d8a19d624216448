/*
 * Splits a list file into lines and strips the quotes from a single line, without checking that a
 * line names a usable file.
 */
#include "engine/batchlist.h"

#include <QFile>
#include <QStringDecoder>

namespace BatchList {

QStringList Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(marked.value_or(QStringConverter::Utf8));
    QString text = decoder.decode(bytes);
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The split leaves an empty last piece after a final line end, and for an empty file; only
    // that one goes. "a\nb\n" gives "a", "b", while blank lines further up stay.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString Unquote(const QString& line)
{
    const QChar quote = QLatin1Char('"');
    if (line.size() < 2 || !line.startsWith(quote) || !line.endsWith(quote))
        return line;
    QString inner = line.mid(1, line.size() - 2);
    inner.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return inner;
}

} // namespace BatchList
