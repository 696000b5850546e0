// Many analyses on several threads: the one pool that the host's batch and
// the Python package's run_many share. Each run is independent (its own run
// state), so the threads share nothing but the index of the next run.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace ravok {

// How often the calling thread asks whether to go on while the runs go:
// soon enough for a person pressing Ctrl-C, rare enough to cost nothing.
inline constexpr std::chrono::milliseconds kPoolCheckInterval{50};

// Whether the build has threads. A build without them (the WebAssembly
// build, compiled with RAVOK_NO_THREADS) runs one analysis at a time, on
// the calling thread.
#if defined(RAVOK_NO_THREADS)
inline constexpr bool kPoolHasThreads = false;
#else
inline constexpr bool kPoolHasThreads = true;
#endif

// Calls job(j) for j = 0 .. count - 1 on min(jobs, count) threads (at least
// one), each thread taking the next j that no thread has taken. The calling
// thread waits meanwhile and calls keep_going() every kPoolCheckInterval;
// once it returns false no further job starts and the jobs under way
// finish. Returns when every thread has ended. Without threads the
// calling thread runs the jobs in turn and asks keep_going() before each.
template <class Job, class KeepGoing>
void Run_On_Threads(std::size_t count, int jobs, Job&& job, KeepGoing&& keep_going) {
  if constexpr (!kPoolHasThreads) {
    for (std::size_t j = 0; j < count && keep_going(); ++j) job(j);
    return;
  }
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable all_done;
  const std::size_t threads =
      std::min(static_cast<std::size_t>(std::max(jobs, 1)), std::max<std::size_t>(count, 1));
  std::size_t running = threads;  // under `mutex`
  auto worker = [&]() {
    for (std::size_t j = next++; j < count && !stop; j = next++) job(j);
    const std::lock_guard<std::mutex> lock(mutex);
    if (--running == 0) all_done.notify_one();
  };
  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (std::size_t t = 0; t < threads; ++t) pool.emplace_back(worker);
  std::unique_lock<std::mutex> lock(mutex);
  while (!all_done.wait_for(lock, kPoolCheckInterval, [&] { return running == 0; })) {
    lock.unlock();
    if (!stop && !keep_going()) stop = true;
    lock.lock();
  }
  lock.unlock();
  for (std::thread& thread : pool) thread.join();
}

}  // namespace ravok
