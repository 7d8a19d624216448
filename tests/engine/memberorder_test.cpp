#include "base/filetime.h"
#include "engine/dfinder.h"
#include "engine/memberorder.h"
#include "engine/stableorder.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>

// The date order must be the calendar comparison of the file times, whatever shortcut it takes: every
// ordered pair sorts as CompareFileTimes says, equal pairs keeping their order.
TEST(MemberOrder, FileTimesOrderAsTheirCalendarFields)
{
    constexpr int64_t NewYear2020 = 132223104000000000;
    const int64_t times[] = {
        std::numeric_limits<int64_t>::min(),
        -5,
        -1,
        0,
        9999,
        10000,
        NewYear2020 - 1,
        NewYear2020,
        NewYear2020 + 9999,
        NewYear2020 + 10000,
        NewYear2020 + 10000000,
        std::numeric_limits<int64_t>::max() - 1,
        std::numeric_limits<int64_t>::max(),
    };
    TDImage a(QStringLiteral("/p/a.jpg"), 64, 1, 1);
    TDImage b(QStringLiteral("/p/b.jpg"), 64, 1, 1);
    const TMemberOrder order(skFileTime);
    for (int64_t first : times) {
        for (int64_t second : times) {
            a.FileTime = first;
            b.FileTime = second;
            const std::vector<uint32_t> expected = CompareFileTimes(first, second) > 0
                                                       ? std::vector<uint32_t>{1, 0}
                                                       : std::vector<uint32_t>{0, 1};
            EXPECT_EQ(order.StableOrder({&a, &b}, false), expected) << first << " " << second;
        }
    }
}

// Many images are sorted by their folder's rank among the distinct folders: the order must be the one the
// collator gives the folder texts, with folders that differ only in case equal (keeping their order), and a
// null image equal to all.
TEST(MemberOrder, FoldersOrderAsTheirTexts)
{
    const QString folders[] = {
        QStringLiteral("/photos/b/"), QStringLiteral("/Photos/B/"), QStringLiteral("/photos/a/"),
        QStringLiteral("/photos/a/x/"), QStringLiteral("/photos/b/"), QStringLiteral("/photos/é/"),
        QStringLiteral("/photos/e/"), QStringLiteral("/photos/a/"), QStringLiteral("/"),
        QStringLiteral("/photos/A/"),
    };
    std::vector<std::unique_ptr<TDImage>> owned;
    std::vector<TDImage*> images;
    for (int copy = 0; copy < 40; ++copy) {
        for (const QString& folder : folders) {
            owned.push_back(std::make_unique<TDImage>(folder + QStringLiteral("f.jpg"), 64, 1, 1));
            images.push_back(owned.back().get());
        }
    }
    images.insert(images.begin() + 4, nullptr);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::optional<QString>> texts;
    for (const TDImage* image : images)
        texts.push_back(image ? std::optional<QString>(image->Path) : std::nullopt);
    const auto compareTexts = [&collator](const std::optional<QString>& a, const std::optional<QString>& b) {
        return a && b ? collator.compare(*a, *b) : 0;
    };
    const TMemberOrder order(skFolder);
    for (const bool descending : {false, true})
        EXPECT_EQ(order.StableOrder(images, descending), StableOrder(texts, compareTexts, descending)) << descending;
}
