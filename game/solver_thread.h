// The exact solver on a thread of its own, for the window's hint and
// analysis row.
//
// The window's thread hands it a job and goes on at once; the answers come
// back through `deliver`, which is called on the solver's thread and must
// pass them on to the window's thread (the window posts them to its event
// loop). A new job or Stop abandons the job in hand within a few
// milliseconds: the solver reads the stop flag between batches of
// positions. Neither call waits for the solver, only for a lock that the
// solver's thread holds while it takes a job off the queue.
//
// The thread and the solver's table are made at the first job, so a player
// who never asks pays nothing. Destruction stops the solver and joins the
// thread, which takes no longer than abandoning a job.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/perfect_play.h"
#include "game/solver_adapter.h"

class TSolverThread final : public PerfectPlaySolver {
  public:
    using DeliverFn = std::function<void(const TPerfectPlayAnswer&)>;

    // `bookPaths`: where the opening book may be, read at the first job.
    explicit TSolverThread(DeliverFn deliver, std::size_t tableBytes = TSolverAdapter::kTableBytes,
                           std::vector<std::string> bookPaths = {});
    ~TSolverThread() override;
    TSolverThread(const TSolverThread&) = delete;
    TSolverThread& operator=(const TSolverThread&) = delete;

    void Start(const TPerfectPlayJob& job) override;
    void Stop() override;

    // True while the solver's thread works on a job, from any thread.
    bool Busy() const { return busy_.load(); }

  private:
    void Run();
    // Works the job through; false when it was abandoned.
    bool Work(TSolverAdapter& adapter, const TPerfectPlayJob& job);

    const DeliverFn deliver_;
    const std::size_t tableBytes_;
    const std::vector<std::string> bookPaths_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<TPerfectPlayJob> next_;  // guarded by mutex_
    bool quit_ = false;                    // guarded by mutex_
    // Set: abandon the job in hand. Set by the window's thread, cleared by
    // the solver's thread when it takes the next job (both under mutex_).
    TSolveStop stop_;
    std::atomic<bool> busy_{false};
    std::thread thread_;  // started by the first Start
};
