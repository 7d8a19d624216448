/*
 * Covers the choices made at program start: the title text, whether the arguments select the batch
 * road, which help page is used, and whether this instance holds the named lock. The help test
 * builds real folders; the others need only values in memory or the lock itself.
 */
#include "base/instancelock.h"
#include "engine/startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Startup, TitleCarriesVersionAndBitness)
{
    EXPECT_EQ(Startup::ApplicationTitle(QStringLiteral("1.2.3.4"), true), QStringLiteral("Pelorix 1.2.3.4 (64-bit)"));
    EXPECT_EQ(Startup::ApplicationTitle(QStringLiteral("1.0.0.0"), false), QStringLiteral("Pelorix 1.0.0.0"));
    // The default title depends on the build, so the expected suffix is derived from the pointer
    // size.
    EXPECT_EQ(Startup::ApplicationTitle().endsWith(QStringLiteral(" (64-bit)")), sizeof(void*) == 8);
}

TEST(Startup, TwoOrMoreArgumentsTakeTheBatchRoad)
{
    EXPECT_FALSE(Startup::TakesBatchRoad({QStringLiteral("pelorix")}));
    EXPECT_FALSE(Startup::TakesBatchRoad({QStringLiteral("pelorix"), QStringLiteral("project.pelrx")}));
    // The list starts with the program name, so three entries mean two arguments.
    EXPECT_TRUE(Startup::TakesBatchRoad({QStringLiteral("pelorix"), QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(Startup, HelpIsFoundBesideTheProgramOrInTheInstalledPrefix)
{
    struct Case
    {
        const char* name;
        QStringList files;
        QString expected;
    };
    const QString besideHelp = QStringLiteral("bin/help/index.html");
    const QString installedHelp = QStringLiteral("share/pelorix/help/index.html");
    const Case cases[] = {
        {"build folder", {besideHelp}, besideHelp},
        {"installed prefix", {installedHelp}, installedHelp},
        {"both: the copy beside the program wins", {besideHelp, installedHelp}, besideHelp},
        {"neither: the place beside the program", {}, besideHelp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps one case's help page from being found by the next.
        QTemporaryDir prefix;
        ASSERT_TRUE(prefix.isValid());
        const QDir root(prefix.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
        for (const QString& file : c.files) {
            ASSERT_TRUE(root.mkpath(QFileInfo(root.filePath(file)).path()));
            QFile page(root.filePath(file));
            // Opening for writing creates an empty file, which is enough: the lookup must not
            // depend on the page's content.
            ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        }
        // With no page in either place, the path beside the program is still returned, although
        // nothing exists there.
        EXPECT_EQ(Startup::HelpLocation(root.filePath(QStringLiteral("bin"))), root.filePath(c.expected));
    }
}

TEST(InstanceLock, SecondHolderDoesNotOwnIt)
{
    // `first` lives until the end of the test, so the name is still taken when `second` asks for
    // it.
    TInstanceLock first(QStringLiteral("PELRXMutexTest"));
    ASSERT_TRUE(first.Owned());
    TInstanceLock second(QStringLiteral("PELRXMutexTest"));
    EXPECT_FALSE(second.Owned());
}
