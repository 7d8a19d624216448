#include "base/trashjournal.h"

#include "base/trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString JournalPrefix = QStringLiteral("journal-");
const QByteArray InfoSuffix = QByteArrayLiteral(".trashinfo");

} // namespace

TTrashJournal::TTrashJournal()
{
    const QString folder = Folder();
    if (!QDir().mkpath(folder))
        return;
    CleanEnded(folder);
    // Created under a name the cleaning passes over and renamed only once locked, so that no other run
    // takes a fresh journal for an ended one.
    QByteArray name = QFile::encodeName(folder + QStringLiteral(".new-XXXXXX"));
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return;
    path = folder + JournalPrefix + QFileInfo(QFile::decodeName(name)).fileName().mid(5);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(name.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(name.constData());
        ::close(fd);
        fd = -1;
    }
}

TTrashJournal::~TTrashJournal()
{
    if (fd < 0)
        return;
    ::unlink(QFile::encodeName(path).constData());
    ::close(fd);
}

void TTrashJournal::Claimed(const QString& infoPath)
{
    if (fd < 0)
        return;
    // One write per name: a run killed at any moment leaves whole lines, or a last line cut short that names
    // no info file.
    const QByteArray line = QUrl::toPercentEncoding(QFile::encodeName(infoPath), "/") + '\n';
    [[maybe_unused]] const ssize_t written = ::write(fd, line.constData(), size_t(line.size()));
}

QString TTrashJournal::Folder()
{
    return QFileInfo(TTrash::HomeTrashFolder()).path() + QStringLiteral("/Quarnel/PELRX/trash-journal/");
}

void TTrashJournal::CleanEnded(const QString& folder)
{
    const QStringList journals = QDir(folder).entryList({JournalPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QString& name : journals) {
        const QByteArray journalPath = QFile::encodeName(folder + name);
        const int journal = ::open(journalPath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (journal < 0)
            continue;
        if (::flock(journal, LOCK_EX | LOCK_NB) == 0) {
            QFile file;
            if (file.open(journal, QIODevice::ReadOnly)) {
                for (const QByteArray& line : file.readAll().split('\n'))
                    RemoveOrphan(QByteArray::fromPercentEncoding(line));
            }
            ::unlink(journalPath.constData());
        }
        ::close(journal);
    }
}

// An info file whose trashed file never arrived: info/NAME.trashinfo without files/NAME beside it.
void TTrashJournal::RemoveOrphan(const QByteArray& infoPath)
{
    const qsizetype slash = infoPath.lastIndexOf('/');
    if (!infoPath.endsWith(InfoSuffix) || slash < 0 || !infoPath.left(slash).endsWith("/info"))
        return;
    const QByteArray trash = infoPath.left(slash - 4);
    const QByteArray name = infoPath.mid(slash + 1).chopped(InfoSuffix.size());
    struct stat status;
    if (::lstat((trash + "files/" + name).constData(), &status) != 0 && errno == ENOENT)
        ::unlink(infoPath.constData());
}
