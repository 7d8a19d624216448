#include "store/userdatabase.h"

#include "store/sqlstatement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(UserDatabaseTest, KeepsBoundValuesAcrossReopening)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"data/Quarnel/PELRX/pelorix.sqlite"_s);
    const QString awkward = u"it's \"quoted\"; DROP TABLE t; -- ü"_s;
    {
        TUserDatabase database(path);
        ASSERT_TRUE(database.IsOpen()) << database.Error().toStdString();
        ASSERT_TRUE(database.Execute("CREATE TABLE IF NOT EXISTS t (n INTEGER, s TEXT, b BLOB)"));
        ASSERT_TRUE(database.Begin());
        TSqlStatement insert(database.Handle(), "INSERT INTO t VALUES (?, ?, ?)");
        EXPECT_TRUE(insert.Bind(1, int64_t(1) << 40).Bind(2, awkward).Bind(3, QByteArray("\0\1\2", 3)).Run());
        ASSERT_TRUE(database.Commit());
    }
    TUserDatabase database(path);
    TSqlStatement select(database.Handle(), "SELECT n, s, b FROM t");
    ASSERT_TRUE(select.Next());
    EXPECT_EQ(select.Int64(0), int64_t(1) << 40);
    EXPECT_EQ(select.Text(1), awkward);
    EXPECT_EQ(select.Blob(2), QByteArray("\0\1\2", 3));
    EXPECT_FALSE(select.Next());
    EXPECT_TRUE(select.Done());
}

TEST(UserDatabaseTest, MovesADamagedFileAsideAndStartsAgain)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"pelorix.sqlite"_s);
    const QByteArray garbage(4096, 'x');
    WriteFile(path, garbage);

    TUserDatabase database(path);
    ASSERT_TRUE(database.IsOpen()) << database.Error().toStdString();
    ASSERT_FALSE(database.MovedAside().isEmpty());
    QFile aside(database.MovedAside());
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), garbage);
    EXPECT_TRUE(database.Execute("CREATE TABLE t (n INTEGER)"));
}

TEST(UserDatabaseTest, ReportsAFolderItCannotMake)
{
    QTemporaryDir folder;
    WriteFile(folder.filePath(u"file"_s), "x");
    TUserDatabase database(folder.filePath(u"file/pelorix.sqlite"_s));
    EXPECT_FALSE(database.IsOpen());
    EXPECT_FALSE(database.Error().isEmpty());
    EXPECT_FALSE(database.Execute("SELECT 1"));
}

} // namespace
