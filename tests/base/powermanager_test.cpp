/*
 * Tests the power manager against a fake logind that gives scripted answers and records the calls
 * it receives. The fake is a single instance shared by all tests, so the fixture resets it before
 * each one. The tests cover how answers turn into permissions, which call each action sends, and
 * what happens when logind is not running.
 */
#include "base/powermanager.h"
#include "fakelogind.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

class PowerManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Some tests stop the fake or change an answer and leave it so; without this reset the
        // next test would start from that state.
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
    // Just one answer differs, so a question sent to the wrong method would change one of the
    // three results.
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

TEST_F(PowerManagerTest, EachActionReachesItsLogindCall)
{
    struct TCase
    {
        const char* Name;
        bool (*Action)();
        QString Call;
    };
    const TCase cases[] = {{"log off", &TPowerManager::LogOff, u"/org/freedesktop/login1/session/auto Terminate"_s},
                           {"power off", &TPowerManager::PowerOff, u"PowerOff true"_s},
                           {"suspend", &TPowerManager::Suspend, u"Suspend true"_s},
                           {"hibernate", &TPowerManager::Hibernate, u"Hibernate true"_s}};
    // Drops whatever was recorded earlier, so the first case sees its own call alone.
    TFakeLogind::Instance().TakeCalls();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(c.Action());
        // Taking the calls also empties the record, hence the list must hold exactly one entry on
        // each turn.
        EXPECT_EQ(TFakeLogind::Instance().TakeCalls(), QStringList{c.Call});
    }
    TFakeLogind::Instance().SetRunning(false);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(c.Action());
    }
    // The last successful case already emptied the record, so an entry here could only come from
    // an action tried while logind was stopped.
    EXPECT_TRUE(TFakeLogind::Instance().TakeCalls().isEmpty());
}
