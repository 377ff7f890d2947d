// Independent work items run on several threads, their results handed on in item order.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Calls work(i) for every i below count on `threads` threads (at least one), and
// emit(i, result) on the calling thread in the order of i, each as soon as it and every
// earlier item are done: a long run writes its results as it goes, and the same items
// give the same output whatever the number of threads. work runs concurrently with itself
// and must only share what it reads.
template <typename Work, typename Emit>
void RunInOrder(std::size_t count, unsigned threads, Work work, Emit emit)
{
    using Result = decltype(work(std::size_t()));
    std::vector<std::optional<Result>> done(count);
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            Result result = work(i);
            const std::lock_guard<std::mutex> lock(mutex);
            done[i] = std::move(result);
            finished.notify_one();
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < (threads > 0 ? threads : 1) && t < count; ++t)
        pool.emplace_back(worker);
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_lock<std::mutex> lock(mutex);
        finished.wait(lock, [&] { return done[i].has_value(); });
        Result result = std::move(*done[i]);
        done[i].reset();
        lock.unlock();
        emit(i, std::move(result));
    }
    for (std::thread& thread : pool)
        thread.join();
}
