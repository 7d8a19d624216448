/*
 * Runs the command line helpers over one fixed argument list whose first entry is the program's
 * path, which the lookups must skip. The list repeats one switch in another letter case and ends
 * with a switch that has no value after it, so first match and missing value can both be checked.
 * The digit test stands apart and uses its own table.
 */
#include "base/commandline.h"

#include <gtest/gtest.h>

namespace {

const QStringList Arguments = {
    QStringLiteral("/usr/bin/pelorix"), QStringLiteral("-Source"), QStringLiteral("list.txt"),
    QStringLiteral("-similarity"),      QStringLiteral("90"),      QStringLiteral("-source"),
    QStringLiteral("second.txt"),       QStringLiteral("-output")};

} // namespace

TEST(CommandLine, GetParamValueFindsFirstMatchIgnoringCase)
{
    // Starts with old text so that a lookup which leaves the value untouched is noticed.
    QString value = QStringLiteral("stale");
    EXPECT_TRUE(GetParamValue(Arguments, QStringLiteral("-SOURCE"), value));
    EXPECT_EQ(value, QStringLiteral("list.txt"));
    EXPECT_TRUE(GetParamValue(Arguments, QStringLiteral("-Similarity"), value));
    EXPECT_EQ(value, QStringLiteral("90"));
}

// A switch at the end counts as found although nothing follows it; the result, not the empty
// value, tells it from a missing one.
TEST(CommandLine, GetParamValueOfLastArgumentIsFoundAndEmpty)
{
    QString value = QStringLiteral("stale");
    EXPECT_TRUE(GetParamValue(Arguments, QStringLiteral("-output"), value));
    EXPECT_TRUE(value.isEmpty());
}

TEST(CommandLine, GetParamValueMissingClearsValue)
{
    QString value = QStringLiteral("stale");
    EXPECT_FALSE(GetParamValue(Arguments, QStringLiteral("-target"), value));
    EXPECT_TRUE(value.isEmpty());
    // The program itself is not an argument.
    EXPECT_FALSE(GetParamValue(Arguments, QStringLiteral("/usr/bin/pelorix"), value));
    EXPECT_FALSE(GetParamValue(QStringList(), QStringLiteral("-source"), value));
}

TEST(CommandLine, HasSwitchIgnoresCaseAndTheProgram)
{
    EXPECT_TRUE(HasSwitch(Arguments, QStringLiteral("-OUTPUT")));
    // Any argument after the program matches, even one that is the value of another switch.
    EXPECT_TRUE(HasSwitch(Arguments, QStringLiteral("list.txt")));
    EXPECT_FALSE(HasSwitch(Arguments, QStringLiteral("-nolog")));
    EXPECT_FALSE(HasSwitch(Arguments, QStringLiteral("/usr/bin/pelorix")));
    EXPECT_FALSE(HasSwitch(QStringList(), QStringLiteral("-nolog")));
}

TEST(CommandLine, IsAllDigits)
{
    const struct
    {
        const char* text;
        bool expected;
    } cases[] = {{"95", true},  {"0", true},   {"", false},   {"9.5", false},
                 {"-5", false}, {" 5", false}, {"5a", false}, {"\xd9\xa5", false} /* Arabic-Indic five */};
    // Decoding as UTF-8 turns the last case's two bytes into one character, a digit in Unicode but
    // not one of 0 to 9.
    for (const auto& c : cases)
        EXPECT_EQ(IsAllDigits(QString::fromUtf8(c.text)), c.expected) << c.text;
}
