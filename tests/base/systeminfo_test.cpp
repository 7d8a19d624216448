/*
 * Tests the lines of a system description: memory size, processor and memory load. The line
 * builders take a byte count or the text of a kernel file as an argument, so fixed input gives
 * exact results. The full description depends on the machine, so only its shape is checked.
 */
#include "base/systeminfo.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(SystemInfo, MemoryLineAddsOneMegabyteAndRounds)
{
    // 16 GiB are 16384 MB, plus the one that is added.
    EXPECT_EQ(MemoryLine(16ULL << 30), QStringLiteral("16385 MB of RAM"));
    EXPECT_EQ(MemoryLine(0), QStringLiteral("1 MB of RAM"));
    // A little less than 8 GiB, as the kernel reports after its reservations.
    EXPECT_EQ(MemoryLine((8ULL << 30) - 400 * 1024), QStringLiteral("8193 MB of RAM"));
    // 600 kB less leaves about 8191.4 MB, which rounds down to 8191 and gives 8192 with the added
    // one; 400 kB less still rounds up to 8192.
    EXPECT_EQ(MemoryLine((8ULL << 30) - 600 * 1024), QStringLiteral("8192 MB of RAM"));
}

TEST(SystemInfo, ProcessorLineFromCpuInfo)
{
    // The first processor's values count, the later ones are ignored. The line "model" must not be
    // taken for "model name", and 2449.6 rounds to 2450.
    const QString cpuInfo = QStringLiteral("processor\t: 0\n"
                                           "vendor_id\t: AuthenticAMD\n"
                                           "model\t\t: 1\n"
                                           "model name\t: AMD EPYC 7B13 64-Core Processor\n"
                                           "cpu MHz\t\t: 2449.6\n"
                                           "\n"
                                           "processor\t: 1\n"
                                           "model name\t: other\n"
                                           "cpu MHz\t\t: 1000.000\n");
    EXPECT_EQ(ProcessorLine(cpuInfo), QStringLiteral("AMD EPYC 7B13 64-Core Processor, 2450Mhz"));
    EXPECT_EQ(ProcessorLine(QString()), QStringLiteral(", 0Mhz"));
}

TEST(SystemInfo, MemoryLoadLineFromMemInfo)
{
    // The load comes from the available memory, not the free one: 100 - 25.4 = 74.6, rounded to
    // 75. Free memory would give 90.
    const QString memInfo = QStringLiteral("MemTotal:        1000000 kB\n"
                                           "MemFree:          100000 kB\n"
                                           "MemAvailable:     254000 kB\n");
    EXPECT_EQ(MemoryLoadLine(memInfo), QStringLiteral("75% memory in use"));
    EXPECT_EQ(MemoryLoadLine(QString()), QStringLiteral("0% memory in use"));
}

TEST(SystemInfo, DescriptionHasFiveLinesEachEndingWithCrLf)
{
    const QString description = SystemDescription();
    ASSERT_TRUE(description.endsWith(QStringLiteral("\r\n")));
    const QStringList lines = description.split(QStringLiteral("\r\n"));
    // Five lines each ending in a line break split into six parts, the last one empty. The check
    // is fatal because the parts are indexed below.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("Application Directory: ") + QCoreApplication::applicationDirPath() +
                            QLatin1Char('/'));
    EXPECT_FALSE(lines[1].isEmpty());
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("Mhz")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(" MB of RAM")));
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("% memory in use")));
    EXPECT_TRUE(lines[5].isEmpty());
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            << qPrintable(line);
}
