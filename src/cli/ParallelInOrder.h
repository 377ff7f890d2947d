// Independent work items, read as they come, run on several threads, their results
// handed on in item order.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

// Takes items from next(item) (false: no more) on the calling thread, calls work(item)
// for each on `threads` threads (at least one), and emit(item, result) on the calling
// thread in the order of the items, each as soon as it and every earlier item are done:
// a long run writes its results as it goes, and the same items give the same output
// whatever the number of threads. At most `window` items (at least one per thread) are
// read and not yet emitted, so memory does not grow with the number of items. When emit
// returns false no further item is read; those already read are still emitted. work runs
// concurrently with itself and must only share what it reads.
template <typename Item, typename Next, typename Work, typename Emit>
void RunInOrder(unsigned threads, std::size_t window, Next next, Work work, Emit emit)
{
    using Result = decltype(work(std::declval<const Item&>()));
    struct Slot {
        Item item;
        std::optional<Result> result;
    };
    threads = threads > 0 ? threads : 1;
    window = window > threads ? window : threads;
    std::deque<Slot> slots;          // read and not yet emitted, in item order
    std::deque<Slot*> waiting;       // read and not yet taken by a worker
    std::mutex mutex;
    std::condition_variable changed;
    bool closing = false;
    auto worker = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return closing || !waiting.empty(); });
            if (waiting.empty())
                return;
            Slot* slot = waiting.front();
            waiting.pop_front();
            lock.unlock();
            Result result = work(slot->item);
            lock.lock();
            slot->result = std::move(result);
            changed.notify_all();
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    // Emits what is done at the head of the line; waits for the head when asked to.
    auto emitDone = [&](bool wait) {
        bool more = true;
        std::unique_lock<std::mutex> lock(mutex);
        while (!slots.empty()) {
            if (wait)
                changed.wait(lock, [&] { return slots.front().result.has_value(); });
            if (!slots.front().result)
                break;
            Slot slot = std::move(slots.front());
            slots.pop_front();
            lock.unlock();
            more = emit(slot.item, std::move(*slot.result)) && more;
            lock.lock();
            wait = false;
        }
        return more;
    };
    bool reading = true;
    for (;;) {
        reading = emitDone(false) && reading;
        Item item{};
        if (reading && slots.size() < window && (reading = next(item))) {
            const std::lock_guard<std::mutex> lock(mutex);
            slots.push_back({std::move(item), std::nullopt});
            waiting.push_back(&slots.back());
            changed.notify_all();
            continue;
        }
        if (slots.empty())
            break;
        reading = emitDone(true) && reading;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        closing = true;
    }
    changed.notify_all();
    for (std::thread& thread : pool)
        thread.join();
}
