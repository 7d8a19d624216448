#include "engine/dfinder.h"
#include "engine/pairsequencer.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

class PairSequencerTest : public ::testing::Test
{
protected:
    TDImage* Image(const QString& name)
    {
        finder.Images.push_back(std::make_shared<TDImage>("/p/" + name, 64, 10, 1));
        return finder.Images.back().get();
    }

    std::vector<TDImage*> MembersOf(size_t group) const { return finder.Groups[group]->Members; }

    TDFinder finder;
};

} // namespace

// Q matches P and R, S matches only R. In turn order S joins Q's group through R; applied in the order
// the turns ended, S and R would open a group first and Q's pair with R would be dropped.
TEST_F(PairSequencerTest, TurnsEndedOutOfOrderAreAppliedInTurnOrder)
{
    TDImage* p = Image("p.jpg");
    TDImage* q = Image("q.jpg");
    TDImage* r = Image("r.jpg");
    TDImage* s = Image("s.jpg");
    TPairSequencer sequencer(finder, false, 8);
    auto first = std::make_unique<TPairSequencer::TTurn>(sequencer, *q);
    auto second = std::make_unique<TPairSequencer::TTurn>(sequencer, *s);

    second->Add(*r, 0.96f);
    second.reset();
    EXPECT_TRUE(finder.Groups.empty());

    // The first turn is next: its pairs go straight in.
    first->Add(*p, 0.97f);
    ASSERT_EQ(finder.Groups.size(), 1u);
    EXPECT_EQ(MembersOf(0), std::vector<TDImage*>({q, p}));
    first->Add(*r, 0.95f);
    first.reset();

    ASSERT_EQ(finder.Groups.size(), 1u);
    EXPECT_EQ(MembersOf(0), std::vector<TDImage*>({q, p, r, s}));
    EXPECT_FLOAT_EQ(s->Similarity, 0.96f);
    EXPECT_FLOAT_EQ(r->Similarity, 0.95f);
}

// Memory stays bounded: a new turn waits while the window is full of unapplied turns, and a turn whose
// buffer is full waits until it is next.
TEST_F(PairSequencerTest, WindowAndBufferWaitForEarlierTurns)
{
    TDImage* a = Image("a.jpg");
    TDImage* b = Image("b.jpg");
    TDImage* c = Image("c.jpg");
    TDImage* d = Image("d.jpg");
    TPairSequencer sequencer(finder, false, 2, 2);
    auto first = std::make_unique<TPairSequencer::TTurn>(sequencer, *a);
    auto second = std::make_unique<TPairSequencer::TTurn>(sequencer, *b);

    std::atomic<bool> thirdCreated{false};
    std::atomic<bool> secondDone{false};
    std::thread producer([&] {
        TPairSequencer::TTurn third(sequencer, *d);
        thirdCreated = true;
    });
    std::thread comparer([&] {
        second->Add(*c, 0.99f);
        second->Add(*d, 0.98f);
        secondDone = true;
        second.reset();
    });
    QThread::msleep(100);
    EXPECT_FALSE(thirdCreated.load());
    EXPECT_FALSE(secondDone.load());
    EXPECT_TRUE(finder.Groups.empty());

    first.reset();
    comparer.join();
    producer.join();
    EXPECT_TRUE(thirdCreated.load());
    ASSERT_EQ(finder.Groups.size(), 1u);
    EXPECT_EQ(MembersOf(0), std::vector<TDImage*>({b, c, d}));
}
