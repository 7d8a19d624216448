#include "engine/scancommand.h"
#include "store/settings.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ScanCommand, BadUsage)
{
    const struct {
        QStringList arguments;
        const char* error;
    } cases[] = {{{}, "no folder to scan"},
                 {{"--json"}, "no folder to scan"},
                 {{"--method", "fuzzy", "/p"}, "unknown compare method: fuzzy"},
                 {{"--similarity", "101", "/p"}, "--similarity takes a percent from 0 to 100"},
                 {{"--precision", "4", "/p"}, "--precision takes 0, 1, 2 or 3"},
                 {{"/p", "--cache"}, "--cache needs a value"},
                 {{"--frobnicate", "/p"}, "unknown option: --frobnicate"}};
    for (const auto& c : cases) {
        TScanCommand command;
        QString error;
        EXPECT_FALSE(TScanCommand::Parse(c.arguments, command, error)) << c.error;
        EXPECT_EQ(error, QString::fromLatin1(c.error));
    }
}

TEST(ScanCommand, OverridesOnlyWhatIsGiven)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    TScanCommand command;
    QString error;
    ASSERT_TRUE(TScanCommand::Parse({"--similarity", "90", "--precision", "3", "--no-cache", "--no-recurse",
                                     "--flip-horizontal", "--no-rotate180", "--sample", "/s.jpg", "/a", "/b"},
                                    command, error));
    EXPECT_EQ(command.Folders, QStringList({"/a", "/b"}));
    EXPECT_EQ(command.Samples, QStringList({"/s.jpg"}));
    TSettings settings;
    command.ApplyTo(settings);
    EXPECT_EQ(settings.Similarity, 90);
    EXPECT_EQ(settings.PrecisionLevel, 3);
    EXPECT_TRUE(settings.CacheName.isEmpty());
    EXPECT_FALSE(settings.Recurse);
    EXPECT_TRUE(settings.FlipHorizontal);
    EXPECT_FALSE(settings.Rotate180);
    EXPECT_TRUE(settings.Rotate90);
    EXPECT_TRUE(settings.AutoCrop);
    EXPECT_EQ(settings.FindMode, 0);
}

TEST(ScanCommand, CliPrintsGroupsAsJson)
{
    QTemporaryDir sandbox;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", sandbox.filePath("config"));
    environment.insert("XDG_CACHE_HOME", sandbox.filePath("cache"));
    process.setProcessEnvironment(environment);
    const QString fixtures = QStringLiteral(PELORIX_TEST_DATA "/nearduplicates");
    process.start(QStringLiteral(PELORIX_CLI_BINARY), {"--json", fixtures});
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0);
    const QJsonArray groups = QJsonDocument::fromJson(process.readAllStandardOutput()).object()["groups"].toArray();
    ASSERT_FALSE(groups.isEmpty());
    int members = 0;
    for (const auto& group : groups) {
        for (const auto& member : group.toObject()["members"].toArray()) {
            const QJsonObject image = member.toObject();
            EXPECT_TRUE(image["path"].toString().startsWith(fixtures));
            EXPECT_GT(image["width"].toInt(), 0);
            EXPECT_GT(image["height"].toInt(), 0);
            EXPECT_GE(image["similarity"].toDouble(), 0.95);
            ++members;
        }
    }
    EXPECT_GE(members, 26);
    EXPECT_TRUE(QDir(sandbox.filePath("cache/Quarnel/PELRX")).exists("Default_1.idx"));

    process.start(QStringLiteral(PELORIX_CLI_BINARY), {sandbox.filePath("missing")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 3);
}
