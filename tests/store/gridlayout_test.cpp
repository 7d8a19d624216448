/*
 * Tests how a grid's column order, widths and sorting are written to the registry store and read
 * back. The fixture points the store at a temporary directory, so a test can save a layout,
 * inspect the JSON on disk and load it again without touching the user's settings. Loading is all
 * or nothing: a layout that does not fit the grid gives no value at all.
 */
#include "store/gridlayout.h"

#include "base/registry.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class GridLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        // Has to happen before a test creates its first TRegistry, since the store's location
        // follows from this variable.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }

    QJsonObject StoredKey() const
    {
        // The whole registry path is one flat key of the top-level object, not a chain of nested
        // objects. An unreadable file gives an empty object, which fails the comparison.
        QFile file(config.path() + u"/Quarnel/Pelorix.json"_s);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object().value(u"Software/Quarnel/Pelorix/Grid"_s).toObject();
    }

    QTemporaryDir config;
};

} // namespace

TEST_F(GridLayoutTest, StoresEachColumnAndTheSortAsIntegers)
{
    const TGridLayout layout{{0, 2, 1}, {40, 300, 124}, 2, true};
    {
        TRegistry registry;
        layout.Save(registry, u"Grid"_s);
        ASSERT_TRUE(registry.Save());
    }
    const QJsonObject expected{{u"Position0"_s, u"dword:0"_s}, {u"Position1"_s, u"dword:2"_s},
                               {u"Position2"_s, u"dword:1"_s}, {u"Width0"_s, u"dword:40"_s},
                               {u"Width1"_s, u"dword:300"_s}, {u"Width2"_s, u"dword:124"_s},
                               {u"SortColumn"_s, u"dword:2"_s}, {u"SortDescending"_s, u"dword:1"_s}};
    EXPECT_EQ(StoredKey(), expected);

    // Loads through a new registry object, so the layout does not depend on the one that saved it.
    const TRegistry registry;
    const std::optional<TGridLayout> loaded = TGridLayout::Load(registry, u"Grid"_s, 3);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Positions, layout.Positions);
    EXPECT_EQ(loaded->Widths, layout.Widths);
    EXPECT_EQ(loaded->SortColumn, 2);
    EXPECT_TRUE(loaded->SortDescending);
}

TEST_F(GridLayoutTest, DamagedLayoutsLoadNothing)
{
    const struct
    {
        const char* what;
        TGridLayout layout;
        int columns;
    } cases[] = {
        {"a position twice", {{0, 1, 1}, {10, 10, 10}, -1, false}, 3},
        {"a position out of range", {{0, 1, 3}, {10, 10, 10}, -1, false}, 3},
        {"a sorted column that does not exist", {{0, 1, 2}, {10, 10, 10}, 3, false}, 3},
        {"fewer columns than the grid has", {{0, 1}, {10, 10}, -1, false}, 3},
    };
    TRegistry registry;
    for (const auto& c : cases) {
        // Clears the previous case first. Otherwise Position2 and Width2 of the third case could
        // stay behind and complete the two-column layout of the fourth, which would then load for
        // three columns.
        registry.DeleteAllValues(u"/Software/Quarnel/Pelorix/Grid"_s);
        c.layout.Save(registry, u"Grid"_s);
        EXPECT_FALSE(TGridLayout::Load(registry, u"Grid"_s, c.columns).has_value()) << c.what;
    }
    // The last layout is whole for a grid of two columns.
    EXPECT_TRUE(TGridLayout::Load(registry, u"Grid"_s, 2).has_value());
}
