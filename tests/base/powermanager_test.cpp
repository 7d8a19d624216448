#include "base/powermanager.h"
#include "fakelogind.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

class PowerManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TFakeLogind::Instance().SetRunning(true);
        TFakeLogind::Instance().SetAllAnswers(u"yes"_s);
    }
};

TEST_F(PowerManagerTest, YesAndChallengeAllowTheAction)
{
    struct TCase
    {
        QString Answer;
        bool Allowed;
    };
    for (const TCase& c :
         {TCase{u"yes"_s, true}, TCase{u"challenge"_s, true}, TCase{u"no"_s, false}, TCase{u"na"_s, false}}) {
        SCOPED_TRACE(c.Answer.toStdString());
        TFakeLogind::Instance().SetAllAnswers(c.Answer);
        EXPECT_EQ(TPowerManager::CanPowerOff(), c.Allowed);
        EXPECT_EQ(TPowerManager::CanSuspend(), c.Allowed);
        EXPECT_EQ(TPowerManager::CanHibernate(), c.Allowed);
        EXPECT_TRUE(TPowerManager::Reachable());
    }
}

TEST_F(PowerManagerTest, EachQuestionGoesToItsOwnMethod)
{
    TFakeLogind::Instance().SetAnswer(u"CanSuspend"_s, u"no"_s);
    EXPECT_TRUE(TPowerManager::CanPowerOff());
    EXPECT_FALSE(TPowerManager::CanSuspend());
    EXPECT_TRUE(TPowerManager::CanHibernate());
}

TEST_F(PowerManagerTest, WithoutLogindNothingIsPossible)
{
    TFakeLogind::Instance().SetRunning(false);
    EXPECT_FALSE(TPowerManager::Reachable());
    EXPECT_FALSE(TPowerManager::CanPowerOff());
    EXPECT_FALSE(TPowerManager::CanSuspend());
    EXPECT_FALSE(TPowerManager::CanHibernate());
}
