/*
 * Builds folder trees in a temporary sandbox, walks them with TFindFile and compares what it
 * finds. A test creates files, folders and links, sets the search folders and options, calls
 * Execute, and then checks the finder's Files or what its event handlers gathered. Several tests
 * run the same finder more than once, which relies on each Execute starting with a fresh list. The
 * later tests use raw system calls and byte strings for names, permissions and path lengths that
 * Qt's text paths cannot produce.
 */
#include "base/direntry.h"
#include "base/filetime.h"
#include "store/filter.h"
#include "discovery/findfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Gives each test its own sandbox and finder. Only the folder named root inside the sandbox is
// meant to be walked by default, so a test can place other folders beside it as link targets or
// further search folders.
class FindFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        // The closing slash matters: Found cuts root's length off each path, so root/a.jpg becomes
        // a.jpg without a leading slash. The folder itself comes into being only when a test makes
        // something in it.
        root = sandbox.path() + u"/root/"_s;
        // This mask lets every name through, even one without a dot such as README, so tests that
        // are not about masks need not set any.
        finder.SetFilters({u"*.*"_s});
    }

    // QTemporaryDir cannot remove names that are no text; the standard library works on bytes.
    void TearDown() override { std::filesystem::remove_all(QFile::encodeName(sandbox.path()).toStdString()); }

    // Creates the file (and its folders) below the sandbox with size bytes.
    QString MakeFile(const QString& relativePath, int size = 3)
    {
        // The path is relative to the sandbox, not to root, so files meant for the walk are named
        // root/... by the caller.
        const QString path = sandbox.path() + u'/' + relativePath;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // The ASSERT macros return without a value, so a helper that returns a path has to use
        // EXPECT.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
        return path;
    }

    QString MakeFolder(const QString& relativePath)
    {
        const QString path = sandbox.path() + u'/' + relativePath + u'/';
        QDir().mkpath(path);
        return path;
    }

    // A symbolic link at linkPath (below the sandbox) to the sandbox's target.
    void MakeLink(const QString& target, const QString& linkPath)
    {
        // Only the link's own folder is created. The target may be absent, which is how a test
        // gets a dangling link.
        QDir().mkpath(QFileInfo(sandbox.path() + u'/' + linkPath).path());
        ASSERT_TRUE(QFile::link(sandbox.path() + u'/' + target, sandbox.path() + u'/' + linkPath));
    }

    // Files found below root, relative to it, in the order found.
    QStringList Found() const
    {
        // The cut is right only for paths that start with root; tests that search other folders
        // read finder.Files directly.
        QStringList found;
        for (const QString& path : finder.Files)
            found.append(path.mid(root.size()));
        return found;
    }

    QTemporaryDir sandbox;
    QString root;
    TFindFile finder;
};

} // namespace

TEST_F(FindFileTest, AnEmptyMaskListReportsNothing)
{
    MakeFile(u"root/a.jpg"_s);
    MakeFile(u"root/README"_s);
    finder.SetFilters({});
    finder.Directory = root;
    int reported = 0;
    // The handler counts whatever is reported, so the test does not depend on the Files list.
    finder.OnNewFileEvent = [&reported](const QString&, const TDirEntry&) { ++reported; };
    finder.Execute();
    EXPECT_EQ(reported, 0);
}

TEST_F(FindFileTest, MasksMatchTheLowerCasedExtension)
{
    for (const char* name : {"Photo.JPG", "README", "b.jpeg", ".hidden.jpg", "x.tar.GZ", "dot."})
        MakeFile(u"root/"_s + QString::fromLatin1(name));
    // A folder whose name matches the mask must not be listed as a file.
    MakeFolder(u"root/folder.jpg"_s);
    struct TCase
    {
        QStringList Masks;
        QStringList Expected;
    };
    // Photo.JPG fits both *.JPG and *.jpg in the second case but is listed once. A mask ending in
    // a dot takes names with an empty extension (dot.), and a bare star takes names with no dot at
    // all (README), while *.* takes everything whatever stands beside it.
    const TCase cases[] = {
        {{u"*.jpg"_s}, {u".hidden.jpg"_s, u"Photo.JPG"_s}},
        {{u"*.JPG"_s, u"*.gz"_s, u"*.jpg"_s}, {u".hidden.jpg"_s, u"Photo.JPG"_s, u"x.tar.GZ"_s}},
        {{u"*."_s}, {u"dot."_s}},
        {{u"*"_s}, {u"README"_s}},
        {{u"*.png"_s, u"*.*"_s},
         {u".hidden.jpg"_s, u"Photo.JPG"_s, u"README"_s, u"b.jpeg"_s, u"dot."_s, u"x.tar.GZ"_s}},
    };
    finder.Directory = root;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Masks.join(u' ').toStdString());
        finder.SetFilters(c.Masks);
        finder.Execute();
        QStringList found = Found();
        // The file system gives entries in no fixed order, so both sides are compared sorted. The
        // sort goes by character code, which puts the dot first and capitals before small letters.
        found.sort();
        EXPECT_EQ(found, c.Expected);
    }
}

TEST_F(FindFileTest, HiddenFilesFollowTheAttributes)
{
    MakeFile(u"root/.hidden.jpg"_s);
    MakeFile(u"root/.folder/a.jpg"_s);
    finder.Directory = root;
    finder.Recurse = true;
    finder.Execute();
    QStringList found = Found();
    found.sort();
    EXPECT_EQ(found, QStringList({u".folder/a.jpg"_s, u".hidden.jpg"_s}));

    // Without ffHidden hidden files are left out, but hidden folders are still walked.
    finder.Attributes.reset(ffHidden).reset(ffSystem);
    finder.Execute();
    // The file a.jpg has no leading dot itself, so it stays in although its folder is hidden.
    EXPECT_EQ(Found(), QStringList({u".folder/a.jpg"_s}));
}

TEST_F(FindFileTest, RecurseReadsLevelByLevel)
{
    for (const char* path : {"root/r1.jpg", "root/r2.jpg", "root/a/a1.jpg", "root/b/b1.jpg", "root/c/c1.jpg",
                             "root/a/aa/aa1.jpg", "root/b/bb/bb1.jpg", "root/a/aa/aaa/aaa1.jpg"})
        MakeFile(QString::fromLatin1(path));
    finder.Directory = root;

    // Without Recurse only the files directly in root are found.
    finder.Execute();
    QStringList found = Found();
    found.sort();
    EXPECT_EQ(found, QStringList({u"r1.jpg"_s, u"r2.jpg"_s}));

    finder.Recurse = true;
    QStringList folders;
    finder.OnNewPath = [&folders](TFindFile&, const QString& folder, qsizetype, bool&) {
        folders.append(folder);
    };
    finder.Execute();
    found = Found();
    ASSERT_EQ(found.size(), 8);
    // The level of a file is the number of slashes in its relative path: r1.jpg has 0 and
    // a/aa/aa1.jpg has 2. It may never fall along the list; the order within a level is left open.
    int lastLevel = 0;
    for (const QString& path : found) {
        const int level = int(path.count(u'/'));
        EXPECT_GE(level, lastLevel) << path.toStdString();
        lastLevel = level;
    }
    // The seven are root, a, b, c, a/aa, b/bb and a/aa/aaa, each announced once.
    ASSERT_EQ(folders.size(), 7);
    EXPECT_EQ(folders.first(), root);
    for (qsizetype i = 1; i < folders.size(); ++i)
        EXPECT_GE(folders[i].count(u'/'), folders[i - 1].count(u'/')) << folders[i].toStdString();
}

TEST_F(FindFileTest, TheFileEventGetsTheFolderAndTheEntry)
{
    const QString path = MakeFile(u"root/sub/a.jpg"_s, 7);
    // The access time is set a day later than the write time, so an entry with the two swapped
    // would fail.
    const QDateTime written(QDate(2021, 3, 4), QTime(5, 6, 7, 890), Qt::UTC);
    {
        QFile file(path);
        // ReadWrite keeps the seven bytes, whereas WriteOnly alone would truncate the file and
        // spoil the size check.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
        ASSERT_TRUE(file.setFileTime(written.addDays(1), QFileDevice::FileAccessTime));
    }
    // The permission goes last, because a read-only file could not be opened for writing to set
    // its times.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    finder.Directory = root;
    finder.Recurse = true;
    QStringList folders;
    std::vector<TDirEntry> entries;
    finder.OnNewFileEvent = [&](const QString& folder, const TDirEntry& entry) {
        folders.append(folder);
        entries.push_back(entry);
    };
    finder.Execute();

    // With a file event set, files go to the handler and are not added to Files.
    EXPECT_TRUE(finder.Files.isEmpty());
    // This has to be fatal, since front() and first() below need an element.
    ASSERT_EQ(entries.size(), 1u);
    // The folder comes with its closing slash and the entry holds the bare name, so joining the
    // two gives the full path.
    EXPECT_EQ(folders.first(), root + u"sub/"_s);
    const TDirEntry& entry = entries.front();
    EXPECT_EQ(entry.Name, u"a.jpg"_s);
    EXPECT_EQ(entry.Size, 7);
    EXPECT_EQ(entry.WriteTime, QDateTimeToFileTime(written));
    EXPECT_EQ(entry.AccessTime, QDateTimeToFileTime(written.addDays(1)));
    EXPECT_FALSE(entry.Hidden);
    // Root may write any file.
    if (::geteuid() != 0) {
        EXPECT_TRUE(entry.ReadOnly);
    }
}

TEST_F(FindFileTest, SkipEmptyFilesLeavesOutZeroBytes)
{
    MakeFile(u"root/a.jpg"_s, 0);
    // One byte is the smallest size that must survive the option.
    MakeFile(u"root/b.jpg"_s, 1);
    finder.Directory = root;
    finder.Execute();
    EXPECT_EQ(finder.Files.size(), 2);
    finder.SkipEmptyFiles = true;
    finder.Execute();
    EXPECT_EQ(Found(), QStringList({u"b.jpg"_s}));
}

TEST_F(FindFileTest, TheScanFilterDecidesInItsMode)
{
    MakeFile(u"root/a.jpg"_s);
    MakeFile(u"root/b.png"_s);
    MakeFile(u"root/keep/c.jpg"_s);
    TFilter filter;
    filter.SetExcludeExt(u"*.png"_s);
    // The finder holds a pointer, so the changes made to the filter below take effect at the next
    // Execute without setting it again.
    finder.Filter = &filter;
    finder.Directory = root;
    finder.Recurse = true;

    // A filter that is off is not asked.
    finder.Execute();
    EXPECT_EQ(finder.Files.size(), 3);

    filter.Enabled = true;
    finder.Execute();
    QStringList found = Found();
    found.sort();
    EXPECT_EQ(found, QStringList({u"a.jpg"_s, u"keep/c.jpg"_s}));

    // The extension rule is cleared so that the folder rule alone decides. In this mode a match
    // keeps a file instead of dropping it, yet root is still walked, or keep would never be
    // reached.
    filter.SetExcludeExt(QString());
    filter.Folders = {root + u"keep/"_s};
    filter.Mode = TFilter::IncludeOnlyMatches;
    finder.Execute();
    EXPECT_EQ(Found(), QStringList({u"keep/c.jpg"_s}));
}

TEST_F(FindFileTest, AbortInNewPathStopsBeforeThatFoldersFiles)
{
    MakeFile(u"root/r.jpg"_s);
    for (const char* path : {"root/a/a.jpg", "root/b/b.jpg", "root/c/c.jpg", "root/d/d.jpg"})
        MakeFile(QString::fromLatin1(path));
    finder.Directory = root;
    finder.Recurse = true;
    QStringList folders;
    QList<qsizetype> counts;
    // The count is the number of files found before the folder is entered: 0 at root, 1 after
    // r.jpg, 2 after the file of the first subfolder.
    finder.OnNewPath = [&](TFindFile&, const QString& folder, qsizetype count, bool& abort) {
        folders.append(folder);
        counts.append(count);
        // The flag goes up at the third folder, before any of its files are listed.
        abort = folders.size() == 3;
    };
    finder.Execute();

    ASSERT_EQ(folders.size(), 3);
    EXPECT_EQ(counts, QList<qsizetype>({0, 1, 2}));
    ASSERT_EQ(finder.Files.size(), 2);
    // Which subfolder comes second is up to the file system, so the checks use the recorded
    // folders instead of fixed names.
    EXPECT_TRUE(finder.Files[1].startsWith(folders[1]));
    EXPECT_FALSE(finder.Files.join(u'|').contains(folders[2]));
}

TEST_F(FindFileTest, FoldersAreWalkedInOrderAndAMissingOneIsPassedOver)
{
    MakeFile(u"one/1.jpg"_s);
    MakeFile(u"two/2.jpg"_s);
    // The first folder is named without a closing slash and must still give two/2.jpg. The files
    // come out in the order of this list, two before one, not by name.
    finder.Folders = {sandbox.path() + u"/two"_s, sandbox.path() + u"/missing/"_s,
                      sandbox.path() + u"/one/"_s};
    finder.Directory = root;
    QStringList folders;
    finder.OnNewPath = [&folders](TFindFile&, const QString& folder, qsizetype, bool&) {
        folders.append(folder);
    };
    finder.Execute();
    EXPECT_EQ(finder.Files,
              QStringList({sandbox.path() + u"/two/2.jpg"_s, sandbox.path() + u"/one/1.jpg"_s}));
    EXPECT_EQ(folders.size(), 3);
}

TEST_F(FindFileTest, LinksIntoTheWalkAreNotFollowedLinksOutsideAre)
{
    MakeFile(u"root/r.jpg"_s);
    MakeFile(u"root/a/a.jpg"_s);
    MakeFile(u"outside/o.jpg"_s);
    MakeFile(u"other/x.jpg"_s);
    MakeFile(u"lone.jpg"_s);
    MakeLink(u"root"_s, u"root/a/back"_s);       // to an ancestor
    MakeLink(u"root/a"_s, u"root/inner"_s);      // into the folder being listed
    MakeLink(u"other"_s, u"root/to-other"_s);    // into another search folder
    MakeLink(u"outside"_s, u"root/out"_s);       // outside every search folder
    MakeLink(u"lone.jpg"_s, u"root/link.jpg"_s); // a link to a file is no file
    MakeLink(u"nowhere"_s, u"root/dangling"_s);
    finder.Folders = {root, sandbox.path() + u"/other/"_s};
    finder.Recurse = true;
    finder.Execute();
    // The four are r.jpg, a/a.jpg, out/o.jpg and other/x.jpg. The last is found under its own
    // search folder and not through root/to-other; following any of the inner links would raise
    // the count.
    EXPECT_EQ(finder.Files.size(), 4);
    EXPECT_TRUE(finder.Files.contains(root + u"out/o.jpg"_s));
    EXPECT_TRUE(finder.Files.contains(root + u"a/a.jpg"_s));
    EXPECT_TRUE(finder.Files.contains(sandbox.path() + u"/other/x.jpg"_s));
}

TEST_F(FindFileTest, AFolderReachedTwiceIsWalkedOnce)
{
    MakeFile(u"outside/o.jpg"_s);
    MakeFile(u"outside/deep/d.jpg"_s);
    MakeLink(u"outside"_s, u"root/first"_s);
    MakeLink(u"outside"_s, u"root/second"_s);
    MakeLink(u"outside/deep"_s, u"root/third"_s);
    // The same search folder named twice, once through a link.
    MakeLink(u"root"_s, u"alias"_s);
    finder.Folders = {root, sandbox.path() + u"/alias/"_s};
    finder.Recurse = true;
    finder.Execute();
    // Only file names are compared, because o.jpg may turn up under first or second and d.jpg
    // under deep or third, depending on which link is read first.
    QStringList names;
    for (const QString& path : finder.Files)
        names.append(QFileInfo(path).fileName());
    names.sort();
    EXPECT_EQ(names, QStringList({u"d.jpg"_s, u"o.jpg"_s}));
}

TEST_F(FindFileTest, ALinkLoopEnds)
{
    MakeFile(u"outside/a/a.jpg"_s);
    MakeFile(u"outside/b/b.jpg"_s);
    MakeLink(u"outside/b"_s, u"outside/a/to-b"_s);
    MakeLink(u"outside/a"_s, u"outside/b/to-a"_s);
    MakeLink(u"outside"_s, u"outside/a/up"_s);
    MakeLink(u"outside/a"_s, u"root/in"_s);
    // The walk starts from a path that is itself a link, so no prefix test sees the loops.
    MakeLink(u"root"_s, u"start"_s);
    finder.Directory = sandbox.path() + u"/start"_s;
    finder.Recurse = true;
    finder.Execute();
    // Each file must appear once although a and b link to each other and up leads back to their
    // parent. Without a record of visited folders the walk would go round these links again and
    // again.
    QStringList names;
    for (const QString& path : finder.Files)
        names.append(QFileInfo(path).fileName());
    names.sort();
    EXPECT_EQ(names, QStringList({u"a.jpg"_s, u"b.jpg"_s}));
}

// Qt holds names as UTF-8 text; a name in another encoding is reported by its escaped bytes instead of
// being found under a name that opens nothing, or walked under a name that lists nothing.
TEST_F(FindFileTest, NamesThatAreNoTextAreReportedNotLost)
{
    // The folder is kept as bytes with its closing slash, so a raw name can be appended without
    // passing through Qt's text conversion.
    const QByteArray folder = QFile::encodeName(MakeFolder(u"root"_s));
    const auto makeFile = [&folder](const QByteArray& name) {
        const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "x", 1), 1);
        ::close(fd);
    };
    // The lone byte E9 is not valid UTF-8, while the pair C3 A9 below is the UTF-8 form of the
    // same letter; the two therefore are different files.
    makeFile("caf\xE9.jpg");
    makeFile("caf\xE9.txt"); // not an image by its mask: not reported at all
    makeFile("caf\xC3\xA9.jpg");
    ASSERT_EQ(::mkdir((folder + "\xE9t\xE9").constData(), 0755), 0);
    makeFile("\xE9t\xE9/inside.jpg");
    finder.SetFilters({u"*.jpg"_s});
    finder.Directory = root;
    QStringList unreadable;
    finder.OnUnreadable = [&unreadable](const QString& path, bool isFolder, const QString&) {
        unreadable.append(path + (isFolder ? u" folder"_s : u" file"_s));
    };

    finder.Execute();
    EXPECT_EQ(Found(), QStringList({u"caf\u00E9.jpg"_s}));
    // The folder with the unreadable name is not reported here, since without Recurse it would not
    // be walked anyway.
    EXPECT_EQ(unreadable, QStringList({root + u"caf\\xE9.jpg file"_s}));

    unreadable.clear();
    finder.Recurse = true;
    finder.Execute();
    EXPECT_EQ(Found(), QStringList({u"caf\u00E9.jpg"_s}));
    // The folder is reported as a whole, with a closing slash and ahead of the file; inside.jpg
    // gets no line of its own.
    EXPECT_EQ(unreadable, QStringList({root + u"\\xE9t\\xE9/ folder"_s, root + u"caf\\xE9.jpg file"_s}));
}

namespace {

// Root lists every folder; a thread that gives up the two capabilities that let it is held to the
// permission bits (capabilities belong to a thread, so the rest of the test process keeps them).
void WithoutReadOverride(const std::function<void()>& work)
{
    // The work runs on its own thread and is joined before return, so the references it captured
    // stay valid and its results are complete for the caller.
    std::thread([&work] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        // Version 3 of this interface splits the capabilities over two 32-bit blocks, hence the
        // array of two. Both bits cleared below lie in the first block, and only the effective set
        // changes. A process ID of 0 means the calling thread.
        __user_cap_data_struct data[2]{};
        ::syscall(SYS_capget, &header, data);
        data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        ::syscall(SYS_capset, &header, data);
        work();
    }).join();
}

// A chain of folders named by `side` characters each, made and removed through their descriptors, since
// its deepest paths are longer than any system call takes.
class TDeepChain
{
public:
    TDeepChain(const QString& base, int depth, int side) : name(side, 'd')
    {
        int fd = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY);
        // Each folder is made and opened relative to its parent's descriptor, so a call only ever
        // takes one name, however deep the chain. Afterwards fds[0] is the base and fds[n] the
        // folder n levels down: a depth of 20 gives 21 descriptors.
        for (int level = 0; level < depth && fd >= 0; ++level) {
            ::mkdirat(fd, name.constData(), 0755);
            const int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY);
            fds.push_back(fd);
            fd = next;
        }
        fds.push_back(fd);
    }
    ~TDeepChain()
    {
        // Removal goes from the deepest level up, because a folder can be removed only when it is
        // empty. Both file names are tried at every level, and a name that is not there is simply
        // passed over. As a local of the test body, the chain is gone before TearDown clears the
        // sandbox.
        for (size_t level = fds.size() - 1; level > 0; --level) {
            ::unlinkat(fds[level], "inside.jpg", 0);
            ::unlinkat(fds[level], Long().constData(), 0);
            ::close(fds[level]);
            ::unlinkat(fds[level - 1], name.constData(), AT_REMOVEDIR);
        }
        ::close(fds[0]);
    }
    // A file name long enough to pass the limit at the deepest level but one.
    static QByteArray Long() { return QByteArray(200, 'f') + ".jpg"; }

    // Level 0 is the base folder, and the file gets three bytes so that it does not count as
    // empty.
    void AddFile(int level, const QByteArray& file) const
    {
        const int fd = ::openat(fds[size_t(level)], file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_EQ(::write(fd, "xyz", 3), 3);
        ::close(fd);
    }
    QString PathTo(int level) const
    {
        // The path is relative to the base and ends in a slash. With names of 203 characters each
        // level adds 204 bytes, and level 0 gives an empty string.
        QString path;
        for (int i = 0; i < level; ++i)
            path += QString::fromLatin1(name) + u'/';
        return path;
    }

private:
    QByteArray name;
    std::vector<int> fds;
};

} // namespace

// A folder that cannot be read and a path longer than the system takes are named with the reason, not
// passed over in silence.
TEST_F(FindFileTest, FoldersThatCannotBeReadAndOverlongPathsAreReported)
{
    MakeFile(u"root/open/a.jpg"_s);
    MakeFile(u"root/locked/b.jpg"_s);
    // The bits are put back after the walk, so that TearDown can open and empty the folder.
    ASSERT_EQ(::chmod(QFile::encodeName(root + u"locked"_s).constData(), 0), 0);
    // With root's 30 bytes or so, 19 levels of 204 bytes stay below 4,095, a 204-byte name there does not,
    // and the 20th level is too long itself.
    const TDeepChain chain(root, 20, 203);
    chain.AddFile(19, "inside.jpg");
    chain.AddFile(19, TDeepChain::Long());
    // These two checks guard the arithmetic in case the sandbox path is unusually long or short.
    // With 30 bytes for root, 19 levels come to 30 + 3,876 = 3,906; inside.jpg adds 10 and stays
    // below the limit, while the long name adds 204 and reaches 4,110.
    ASSERT_LT(QFile::encodeName(root + chain.PathTo(19)).size() + 10, TFindFile::MaxPathBytes);
    ASSERT_GT(QFile::encodeName(root + chain.PathTo(19)).size() + 204, TFindFile::MaxPathBytes);

    QStringList unreadable;
    finder.OnUnreadable = [&unreadable](const QString& path, bool isFolder, const QString& reason) {
        unreadable.append(path + (isFolder ? u" folder: "_s : u" file: "_s) +
                          reason);
    };
    finder.Directory = root;
    finder.Recurse = true;
    // Without giving up the override, a run as root would read the locked folder and report
    // nothing for it.
    WithoutReadOverride([this] { finder.Execute(); });
    ::chmod(QFile::encodeName(root + u"locked"_s).constData(), 0755);

    EXPECT_EQ(Found(), QStringList({u"open/a.jpg"_s, chain.PathTo(19) + u"inside.jpg"_s}));
    const QString tooLong = u"path is longer than the system limit of 4095 bytes"_s;
    // The order is that of the walk: the locked folder at the first level, then the long file name
    // at level 19, then the folder at level 20. Folders add that their files were not scanned; a
    // file gives the reason alone.
    EXPECT_EQ(unreadable,
              QStringList({root + u"locked/ folder: folder cannot be read: Permission denied, its files were not "
                                  "scanned"_s,
                           root + chain.PathTo(19) + QString::fromLatin1(TDeepChain::Long()) + u" file: "_s + tooLong,
                           root + chain.PathTo(20) + u" folder: "_s + tooLong + u", its files were not scanned"_s}));
}
