#include "ui/main/uilanguage.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A build folder keeps the translations beside the program; an installed program finds them in its
// prefix's data folder; with neither, the program's own folder is named (and nothing loads).
TEST(UiLanguage, FolderIsBesideTheProgramOrInTheDataFolder)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString installed = prefix.filePath(QStringLiteral("share/pelorix/translations"));
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_EQ(TUiLanguage::Folder(bin), bin + QStringLiteral("/translations"));
    ASSERT_TRUE(QDir().mkpath(installed));
    EXPECT_EQ(TUiLanguage::Folder(bin), installed);
    ASSERT_TRUE(QDir().mkpath(bin + QStringLiteral("/translations")));
    EXPECT_EQ(TUiLanguage::Folder(bin), bin + QStringLiteral("/translations"));
}
