#include "base/filetime.h"
#include "engine/dfinder.h"
#include "engine/memberorder.h"

#include <gtest/gtest.h>

#include <limits>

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
