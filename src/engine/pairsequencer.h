#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

class TDFinder;
class TDImage;

// Hands the pairs that parallel comparers find to the finder's AddPair in the order one comparer loop
// would report them: turn by turn in the order the turns were created, each turn's pairs in the order they
// were found. AddPair's outcome depends on that order (groups are never merged), so this is what makes the
// same files give the same groups whatever the number of threads and their timing.
//
// The turn whose predecessors are all applied applies its pairs at once; the others keep theirs until
// then. Memory stays bounded: creating a turn waits while `window` earlier turns are not yet applied, and a
// turn that has kept `bufferLimit` pairs waits until it is next.
class TPairSequencer
{
public:
    static constexpr size_t DefaultBufferLimit = 1024;

    // Pairs are recorded for the finder's current compare stage, in shared or exclusive mode.
    TPairSequencer(TDFinder& finder, bool shared, int window, size_t bufferLimit = DefaultBufferLimit);

    struct TFound
    {
        TDImage* Other;
        float Similarity;
    };

    // The pairs of one image's comparer. Turns are numbered as they are created, on one producer thread;
    // a turn is complete when destroyed, also when its comparer ended early or never ran.
    class TTurn
    {
    public:
        TTurn(TPairSequencer& sequencer, TDImage& image);
        ~TTurn();
        TTurn(const TTurn&) = delete;
        TTurn& operator=(const TTurn&) = delete;

        // The turn's image matches `other`.
        void Add(TDImage& other, float similarity);
        // Whether a pair was added: once the turn is applied, its image is in a group.
        bool Matched() const { return matched; }

    private:
        void ApplyKept();

        TPairSequencer& sequencer;
        TDImage& image;
        const uint64_t number;
        std::vector<TFound> kept;
        // All earlier turns are applied: pairs go straight to the finder.
        bool isNext = false;
        bool matched = false;
    };

    // Waits until every turn created so far is applied. Comparers do no I/O, so a slow one ends in time; the
    // turns after it must not be dropped when its stage ends.
    void WaitUntilAllApplied();

private:
    struct TSlot
    {
        bool Done = false;
        TDImage* Image = nullptr;
        std::vector<TFound> Pairs;
    };

    uint64_t Take();
    bool IsNext(uint64_t number) const { return next.load() == number; }
    void WaitUntilNext(uint64_t number);
    void Apply(TDImage& image, const std::vector<TFound>& pairs);
    void Complete(uint64_t number, TDImage& image, std::vector<TFound> pairs);

    TDFinder& finder;
    const bool shared;
    const uint64_t stage;
    const size_t bufferLimit;
    std::mutex lock;
    std::condition_variable advanced;
    uint64_t taken = 0;
    // The first turn not yet applied.
    std::atomic<uint64_t> next{0};
    // A thread is applying completed turns.
    bool draining = false;
    // slots[number % size]: a completed turn waiting for the ones before it.
    std::vector<TSlot> slots;
};
