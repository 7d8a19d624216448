#include "base/instancelock.h"
#include "engine/startup.h"

#include <gtest/gtest.h>

TEST(Startup, TitleCarriesVersionAndBitness)
{
    EXPECT_EQ(Startup::ApplicationTitle(QStringLiteral("1.2.3.4"), true), QStringLiteral("Pelorix 1.2.3.4 (64-bit)"));
    EXPECT_EQ(Startup::ApplicationTitle(QStringLiteral("1.0.0.0"), false), QStringLiteral("Pelorix 1.0.0.0"));
    EXPECT_TRUE(Startup::ApplicationTitle().endsWith(QStringLiteral(" (64-bit)")));
}

TEST(Startup, TwoOrMoreArgumentsTakeTheBatchRoad)
{
    EXPECT_FALSE(Startup::TakesBatchRoad({QStringLiteral("pelorix")}));
    EXPECT_FALSE(Startup::TakesBatchRoad({QStringLiteral("pelorix"), QStringLiteral("project.pelrx")}));
    EXPECT_TRUE(Startup::TakesBatchRoad({QStringLiteral("pelorix"), QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(Startup, HelpLivesBesideTheProgram)
{
    EXPECT_EQ(Startup::HelpLocation(QStringLiteral("/opt/pelorix")), QStringLiteral("/opt/pelorix/help/index.html"));
}

TEST(InstanceLock, SecondHolderDoesNotOwnIt)
{
    TInstanceLock first(QStringLiteral("PELRXMutexTest"));
    ASSERT_TRUE(first.Owned());
    TInstanceLock second(QStringLiteral("PELRXMutexTest"));
    EXPECT_FALSE(second.Owned());
}
