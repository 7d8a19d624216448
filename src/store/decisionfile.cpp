/*
 * Converts decisions to tab-separated text and back. Write and Read work on bytes in memory, while
 * Save and Load wrap them with file access and messages. Read keeps the decision being built as
 * the last element of the output and adds picture lines to it until the next decision line or the
 * end of the text closes it. A wrong header fails the whole read, but a bad line costs only the
 * decision it belongs to.
 */
#include "store/decisionfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QSaveFile>

const QByteArray TDecisionFile::Header = QByteArrayLiteral("Pelorix decisions 1");

namespace {

QString NotOurs()
{
    return QCoreApplication::translate("TDecisionFile", "This is not a file of exported decisions.");
}

// Escaping byte by byte is sound because every byte of a multi-byte UTF-8 character is 0x80 or
// above and so cannot equal one of the four escaped characters.
QByteArray EscapedPath(const QString& path)
{
    QByteArray out;
    for (const char c : path.toUtf8()) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Reverses EscapedPath, taking both bytes of an escape in one step, so that an escaped backslash
// followed by the letter t does not turn into a TAB. An unknown escape or an empty path makes the
// line unreadable.
bool UnescapedPath(const QByteArray& field, QString& path)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        // A backslash at the very end has no partner; this test must come before field[i] is read
        // again.
        if (++i == field.size())
            return false;
        switch (field[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return false;
        }
    }
    path = QString::fromUtf8(out);
    return !path.isEmpty();
}

bool ReadPicture(const QList<QByteArray>& fields, TDecidedPicture& picture)
{
    // The five fields are the word "picture", which the caller has checked, then key, width,
    // height and path. The count can be exact because a TAB inside a path is written escaped.
    if (fields.size() != 5 || fields[1].isEmpty())
        return false;
    bool widthOk = false;
    bool heightOk = false;
    picture.Key = QString::fromLatin1(fields[1]);
    picture.Width = fields[2].toInt(&widthOk);
    picture.Height = fields[3].toInt(&heightOk);
    return widthOk && heightOk && UnescapedPath(fields[4], picture.Path);
}

} // namespace

QByteArray TDecisionFile::Write(const std::vector<TDecision>& decisions)
{
    QByteArray out = Header + '\n';
    for (const TDecision& decision : decisions) {
        // Milliseconds are written so that Made survives a round trip: 0 becomes
        // 1970-01-01T00:00:00.000Z.
        out += "decision\t" +
               QDateTime::fromMSecsSinceEpoch(decision.Made, Qt::UTC).toString(Qt::ISODateWithMs).toLatin1() +
               '\n';
        for (const TDecidedPicture& picture : decision.Pictures)
            out += "picture\t" + picture.Key.toLatin1() + '\t' + QByteArray::number(picture.Width) + '\t' +
                   QByteArray::number(picture.Height) + '\t' + EscapedPath(picture.Path) + '\n';
    }
    return out;
}

bool TDecisionFile::Read(const QByteArray& bytes, std::vector<TDecision>& decisions, int& skipped,
                         QString& error)
{
    // Reset before the header check, so a rejected text leaves no decisions and a count of 0.
    decisions.clear();
    skipped = 0;
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.front() != Header) {
        error = NotOurs();
        return false;
    }
    // The LF that ends the last line yields one empty piece after it. Only that one is removed; a
    // further blank line counts as unreadable and breaks its decision.
    if (lines.back().isEmpty())
        lines.removeLast();
    bool broken = false;
    // Closes the last decision, dropping it when a line was bad or it has no pictures. It counts
    // once however many of its lines were bad.
    const auto endDecision = [&]() {
        if (decisions.empty())
            return;
        if (broken || decisions.back().Pictures.empty()) {
            decisions.pop_back();
            ++skipped;
        }
        broken = false;
    };
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        if (fields.front() == "decision") {
            endDecision();
            const QDateTime made =
                fields.size() == 2 ? QDateTime::fromString(QString::fromLatin1(fields[1]), Qt::ISODateWithMs)
                                   : QDateTime();
            // Added even when the time is unreadable, so that the picture lines that follow are
            // dropped with it instead of joining the decision before. The Id stays 0, since the
            // file holds none.
            decisions.push_back({0, made.isValid() ? made.toMSecsSinceEpoch() : 0, {}});
            broken = !made.isValid();
            continue;
        }
        TDecidedPicture picture;
        if (decisions.empty()) {
            // Before the first decision line each stray line counts by itself: two of them and
            // then a decision without pictures give skipped = 3.
            ++skipped;
        } else if (fields.front() != "picture" || !ReadPicture(fields, picture)) {
            broken = true;
        } else {
            decisions.back().Pictures.push_back(picture);
        }
    }
    endDecision();
    return true;
}

bool TDecisionFile::Save(const QString& fileName, const std::vector<TDecision>& decisions, QString& error)
{
    QSaveFile file(fileName);
    // QSaveFile replaces the target only in commit, so a failed save leaves an earlier file as it
    // was.
    if (file.open(QIODevice::WriteOnly) && file.write(Write(decisions)) >= 0 && file.commit())
        return true;
    error = QCoreApplication::translate("TDecisionFile", "Cannot write %1").arg(fileName) +
            QStringLiteral("\r\n") + file.errorString();
    return false;
}

bool TDecisionFile::Load(const QString& fileName, std::vector<TDecision>& decisions, int& skipped,
                         QString& error)
{
    // Far more than any user's decisions; a larger file is not one of ours.
    constexpr qint64 MostBytes = qint64(256) << 20;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("TDecisionFile", "Cannot read %1").arg(fileName) +
                QStringLiteral("\r\n") + file.errorString();
        return false;
    }
    // The read is capped as well, so a file that grows after the size check still gives at most
    // MostBytes. Read's own message is replaced by one that names the file.
    if (file.size() > MostBytes || !Read(file.read(MostBytes), decisions, skipped, error)) {
        error = fileName + QStringLiteral("\r\n") + NotOurs();
        return false;
    }
    return true;
}
