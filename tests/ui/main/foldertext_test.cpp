#include "ui/main/foldertext.h"

#include <gtest/gtest.h>

namespace {

// Every character ten pixels wide.
int TenEach(const QString& text)
{
    return int(text.size()) * 10;
}

} // namespace

TEST(FolderTextTest, SharedStartStopsAboveEveryFolderName)
{
    const struct
    {
        QStringList folders;
        QString expected;
    } cases[] = {
        {{"/home/ann/Pictures/2019/trip/", "/home/ann/Pictures/2020/", "/home/ann/Pictures/2019/"},
         "/home/ann/Pictures/"},
        // One folder alone, or all rows in one folder: its name stays.
        {{"/home/ann/Pictures/2019/"}, "/home/ann/Pictures/"},
        {{"/home/ann/Pictures/a/", "/home/ann/Pictures/a/"}, "/home/ann/Pictures/"},
        // A folder that holds another: both keep their names.
        {{"/p/q/", "/p/q/sub/"}, "/p/"},
        // Names that start alike are not cut in the middle.
        {{"/data/photos1/", "/data/photos2/"}, "/data/"},
        {{"/a/x/", "/b/y/"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFolderText::SharedStart(c.folders), c.expected) << c.folders.join(' ').toStdString();
}

TEST(FolderTextTest, ShownKeepsThePartThatDiffers)
{
    const QString shared = "/home/ann/Pictures/";
    const QString folder = "/home/ann/Pictures/2019/summer trip/";
    const struct
    {
        int width;
        QString expected;
    } cases[] = {
        {1000, folder},
        {250, ".../2019/summer trip/"},
        {150, ".../2019/sum..."},
        {30, "..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFolderText::Shown(folder, shared, c.width, TenEach), c.expected) << c.width;
    // Without a shared start the end gives way.
    EXPECT_EQ(TFolderText::Shown("/a/b/c/", QString(), 60, TenEach), "/a/...");
}
