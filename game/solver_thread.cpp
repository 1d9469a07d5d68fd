/*
 * Runs perfect-play jobs on a worker thread that the first Start creates, holding at most one
 * pending job in next_ under mutex_. Start and Stop replace or drop that job and set stop_ so the
 * job in hand is abandoned. Run waits on wake_, takes the job, clears stop_ and marks busy_ while
 * it works. Work delivers an optional hint and then each requested column's answer through
 * deliver_, and Run adds Done only if nothing stopped it. The destructor sets quit_, wakes the
 * thread and joins it.
 */
#include "game/solver_thread.h"

#include <memory>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// The most interesting columns come first.
constexpr int kColumnOrder[kColumns] = {3, 2, 4, 1, 5, 0, 6};

// Lets the computer's search, which runs on the window's thread, have the
// processor first when the two meet on a busy machine.
void LowerThisThreadsPriority() {
#if defined(__linux__)
    // On Linux a nice value belongs to the thread; failing leaves it as it was.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}

}  // namespace

TSolverThread::TSolverThread(DeliverFn deliver, std::size_t tableBytes,
                             std::vector<std::string> bookPaths)
    : deliver_(std::move(deliver)), tableBytes_(tableBytes), bookPaths_(std::move(bookPaths)) {}

TSolverThread::~TSolverThread() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        next_.reset();
        // Setting stop_ makes a job in hand return soon, so the join below does not wait for a
        // whole solve.
        stop_.Set();
    }
    wake_.notify_one();
    // Not joinable when Start was never called, because no thread was created.
    if (thread_.joinable()) thread_.join();
}

void TSolverThread::Start(const TPerfectPlayJob& job) {
    {
        const std::lock_guard lock(mutex_);
        // A newer job replaces one the thread has not taken yet, so only the latest is ever
        // solved.
        next_ = job;
        // Run clears stop_ under this same lock when it takes next_, so the new job does not start
        // already stopped.
        stop_.Set();
        if (!thread_.joinable()) thread_ = std::thread(&TSolverThread::Run, this);
    }
    wake_.notify_one();
}

void TSolverThread::Stop() {
    const std::lock_guard lock(mutex_);
    // No notify is needed: with next_ empty the waiting thread has nothing to wake for.
    next_.reset();
    stop_.Set();
}

void TSolverThread::Run() {
    LowerThisThreadsPriority();
    std::unique_ptr<TSolverAdapter> adapter;
    bool unavailable = false;
    for (;;) {
        TPerfectPlayJob job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || next_.has_value(); });
            // quit_ is checked first, so a job still pending at destruction is dropped.
            if (quit_) return;
            job = *next_;
            next_.reset();
            stop_.Clear();
            busy_.store(true);
        }
        // Resets busy_ on every path out of this iteration, including the continue below.
        struct Idle {
            std::atomic<bool>& busy;
            ~Idle() { busy.store(false); }
        } idle{busy_};
        // The adapter is built once, on this thread; after a failed allocation it is not tried
        // again, and every later job is answered Unavailable.
        if (adapter == nullptr && !unavailable) {
            try {
                adapter = std::make_unique<TSolverAdapter>(tableBytes_, bookPaths_);
                adapter->SetStopFlag(&stop_);
            } catch (const std::bad_alloc&) {
                unavailable = true;
            }
        }
        if (unavailable) {
            deliver_({job.ticket, TPerfectPlayAnswer::Kind::Unavailable});
            continue;
        }
        if (Work(*adapter, job)) deliver_({job.ticket, TPerfectPlayAnswer::Kind::Done});
    }
}

bool TSolverThread::Work(TSolverAdapter& adapter, const TPerfectPlayJob& job) {
    if (job.hint) {
        TPerfectPlayAnswer answer{job.ticket, TPerfectPlayAnswer::Kind::Hint};
        // A false result means the job was abandoned, so nothing more is delivered for it.
        if (!adapter.SolvePosition(job.position, answer.value, answer.bestColumns)) return false;
        deliver_(answer);
    }
    for (const int column : kColumnOrder) {
        // columns is a bit mask; for example, 8 selects column 3 alone.
        if ((job.columns & (1u << column)) == 0) continue;
        if (job.position.NextBit[column] == kFullColumn) continue;
        TPerfectPlayAnswer answer{job.ticket, TPerfectPlayAnswer::Kind::Column, column};
        if (!adapter.SolveColumn(job.position, column, answer.value)) return false;
        deliver_(answer);
    }
    // A stop that arrives after the last column is solved still withholds Done.
    return !stop_.IsSet();
}
