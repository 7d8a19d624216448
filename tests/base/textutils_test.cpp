/*
 * Checks the text helpers and the 32-bit set helpers with tables of inputs and expected results,
 * mainly at their edges: empty text, no match, bit numbers out of range and control characters.
 * The size test sets the default locale for its own duration. The escape test also compares its
 * results with Qt's JSON writer.
 */
#include "base/bitops.h"
#include "base/textutils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <gtest/gtest.h>

// Letter case is ignored. An empty prefix matches nothing, not even empty text, unlike
// QString::startsWith.
TEST(TextUtils, StartsWithText)
{
    const struct
    {
        const char* text;
        const char* prefix;
        bool expected;
    } cases[] = {{"/Photos/Trip/", "/photos/", true},
                 {"jpeg", "JP", true},
                 {"abc", "", false},
                 {"", "", false},
                 {"ab", "abc", false},
                 {"abc", "b", false}};
    for (const auto& c : cases)
        EXPECT_EQ(StartsWithText(QString::fromUtf8(c.text), QString::fromUtf8(c.prefix)), c.expected)
            << c.text << " / " << c.prefix;
}

TEST(TextUtils, LastPosIsOneBased)
{
    // The last dot has index 3, so its one-based position is 4. That leaves 0 free to mean "not
    // found", which an empty search text gives too.
    EXPECT_EQ(LastPos(QStringLiteral("."), QStringLiteral("a.b.jpg")), 4);
    EXPECT_EQ(LastPos(QStringLiteral("a"), QStringLiteral("a")), 1);
    EXPECT_EQ(LastPos(QStringLiteral("ab"), QStringLiteral("abab")), 3);
    EXPECT_EQ(LastPos(QStringLiteral("x"), QStringLiteral("abc")), 0);
    EXPECT_EQ(LastPos(QString(), QStringLiteral("abc")), 0);
}

TEST(TextUtils, FormatByteSizeShowsNumberAndUnit)
{
    // The number is written in the default locale, so the C locale fixes the decimal point. 1240 /
    // 1024 is 1.2109, shown as 1.21.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(FormatByteSize(532), QStringLiteral("532 bytes"));
    EXPECT_EQ(FormatByteSize(1240), QStringLiteral("1.21 kB"));
    EXPECT_EQ(FormatByteSize(3LL << 30), QStringLiteral("3.00 GB"));
    QLocale::setDefault(QLocale::system());
}

TEST(BitOps, SetClearAndTestEveryBit)
{
    for (int bit = 0; bit < 32; ++bit) {
        const std::uint32_t set = SetBit(0, bit);
        EXPECT_EQ(set, 1u << bit);
        EXPECT_TRUE(IsBitSet(set, bit));
        // In ~set every other bit is on, so this fails if the test looks at more than the one bit.
        EXPECT_FALSE(IsBitSet(~set, bit));
        EXPECT_EQ(ClearBit(0xFFFFFFFFu, bit), ~(1u << bit));
    }
}

TEST(BitOps, BitNumbersOutsideTheSetChangeNothing)
{
    // Shifting a 32-bit value by these amounts is undefined in C++, so the helpers have to catch
    // them before they shift.
    for (int bit : {-1, 32, 33}) {
        EXPECT_FALSE(IsBitSet(0xFFFFFFFFu, bit));
        EXPECT_EQ(SetBit(0x5u, bit), 0x5u);
        EXPECT_EQ(ClearBit(0x5u, bit), 0x5u);
    }
}

// The escapes match what the JSON output writes for the same names, so a name reads the same in both.
TEST(TextUtils, EscapeControlCharactersAsJsonDoes)
{
    // A \x escape takes in every hex digit that follows it, so the character after each one must
    // not be a hex digit.
    const struct
    {
        const char16_t* text;
        const char* expected;
    } cases[] = {{u"/p/plain name.jpg", "/p/plain name.jpg"},
                 {u"/p/two\nlines.jpg", "/p/two\\nlines.jpg"},
                 {u"/p/tab\there\r.jpg", "/p/tab\\there\\r.jpg"},
                 {u"/p/back\\slash.jpg", "/p/back\\\\slash.jpg"},
                 {u"/p/\x1b[31mred.jpg", "/p/\\u001b[31mred.jpg"},
                 {u"/p/del\x7f.jpg", "/p/del\\u007f.jpg"},
                 {u"/p/csi\x9b.jpg", "/p/csi\\u009b.jpg"},
                 {u"/p/caf\u00e9.jpg", "/p/caf\u00e9.jpg"}};
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(EscapeControlCharacters(text), QString::fromUtf8(c.expected)) << c.expected;
    }
    // These names use only control characters below U+0020, which JSON requires to be escaped.
    // U+007F and U+009B, escaped in the table above, are not covered by that rule.
    for (const QString& name : {QStringLiteral("a\nb"), QStringLiteral("c\\d\te"), QStringLiteral("\x01")}) {
        const QByteArray json = QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact);
        EXPECT_EQ(json, "[\"" + EscapeControlCharacters(name).toUtf8() + "\"]");
    }
}
