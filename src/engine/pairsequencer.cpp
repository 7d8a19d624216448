/*
 * Restores creation order among turns that finish on different threads, using a ring of slots and
 * two counters. Take hands out a number, Add passes pairs straight to the finder or keeps them,
 * and the destructor gives the rest to Complete, which applies finished turns and advances next.
 * Apply runs without the mutex, because only the turn that is next or the one draining thread gets
 * there.
 */
#include "engine/pairsequencer.h"

#include "engine/dfinder.h"

#include <algorithm>
#include <utility>

TPairSequencer::TPairSequencer(TDFinder& finder, bool shared, int window, size_t bufferLimit)
    : finder(finder), shared(shared), stage(finder.CompareStage()),
      bufferLimit(std::max<size_t>(1, bufferLimit)), slots(static_cast<size_t>(std::max(1, window)))
{
}

uint64_t TPairSequencer::Take()
{
    std::unique_lock<std::mutex> guard(lock);
    // With a window of 4 and next at 3, numbers up to 6 are handed out and 7 waits, so two open
    // turns cannot share a slot.
    advanced.wait(guard, [this] { return taken - next.load() < slots.size(); });
    return taken++;
}

void TPairSequencer::WaitUntilNext(uint64_t number)
{
    std::unique_lock<std::mutex> guard(lock);
    advanced.wait(guard, [&] { return IsNext(number); });
}

void TPairSequencer::WaitUntilAllApplied()
{
    std::unique_lock<std::mutex> guard(lock);
    advanced.wait(guard, [this] { return next.load() == taken; });
}

void TPairSequencer::Apply(TDImage& image, const std::vector<TFound>& pairs)
{
    for (const TFound& pair : pairs)
        finder.AddPair(pair.Similarity, &image, pair.Other, shared, stage);
}

// The thread that completes the next turn applies it and every completed turn after it; a turn completed
// out of order is left in its slot for that thread.
void TPairSequencer::Complete(uint64_t number, TDImage& image, std::vector<TFound> pairs)
{
    std::unique_lock<std::mutex> guard(lock);
    slots[number % slots.size()] = TSlot{true, &image, std::move(pairs)};
    if (draining || !IsNext(number))
        return;
    draining = true;
    for (;;) {
        TSlot& slot = slots[next.load() % slots.size()];
        if (!slot.Done)
            break;
        // Emptying the slot before unlocking frees it for the number one window later.
        const TSlot done = std::exchange(slot, TSlot{});
        guard.unlock();
        try {
            Apply(*done.Image, done.Pairs);
        } catch (...) {
            // Out of memory for a group loses this turn's remaining pairs, never the stage.
        }
        guard.lock();
        // Advancing only after Apply lets the following turn, which reads next without the mutex,
        // go straight to the finder.
        next.fetch_add(1);
        advanced.notify_all();
    }
    draining = false;
}

TPairSequencer::TTurn::TTurn(TPairSequencer& sequencer, TDImage& image)
    : sequencer(sequencer), image(image), number(sequencer.Take())
{
}

TPairSequencer::TTurn::~TTurn()
{
    sequencer.Complete(number, image, std::move(kept));
}

void TPairSequencer::TTurn::Add(TDImage& other, float similarity)
{
    matched = true;
    kept.push_back({&other, similarity});
    if (isNext || sequencer.IsNext(number)) {
        ApplyKept();
    } else if (kept.size() >= sequencer.bufferLimit) {
        sequencer.WaitUntilNext(number);
        ApplyKept();
    }
}

void TPairSequencer::TTurn::ApplyKept()
{
    isNext = true;
    sequencer.Apply(image, kept);
    kept.clear();
}
