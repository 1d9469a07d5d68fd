#include "tools/analyze/solve_mode.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <new>
#include <ostream>
#include <string>

#include "tools/analyze/fd_stream.h"

namespace {

using Clock = std::chrono::steady_clock;

// Solves shorter than this show no progress at all, so that a run over many
// easy positions does not flicker.
constexpr auto kQuietTime = std::chrono::milliseconds(500);
constexpr auto kRefreshTime = std::chrono::milliseconds(200);

// Non-zero after Ctrl+C. An int: a bool is not lock-free on every processor.
std::atomic<int> interrupted{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

extern "C" void OnInterrupt(int) { interrupted.store(1, std::memory_order_relaxed); }

// Catches Ctrl+C for as long as it lives, unless SIGINT was ignored when the
// program started (a background job of a shell without job control), which
// is then left as it was. Without SA_RESTART, a read waiting for input
// returns at once, so the line loop ends there too.
class TInterruptGuard {
  public:
    TInterruptGuard() {
        interrupted.store(0);
        struct sigaction action {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        if (sigaction(SIGINT, nullptr, &previous_) != 0 || previous_.sa_handler == SIG_IGN) return;
        installed_ = sigaction(SIGINT, &action, nullptr) == 0;
    }
    ~TInterruptGuard() {
        if (installed_) sigaction(SIGINT, &previous_, nullptr);
    }
    TInterruptGuard(const TInterruptGuard&) = delete;
    TInterruptGuard& operator=(const TInterruptGuard&) = delete;

  private:
    struct sigaction previous_ {};
    bool installed_ = false;
};

std::string SignedValue(int value) {
    std::string text = std::to_string(value);
    if (value > 0) text.insert(text.begin(), '+');
    return text;
}

std::string Columns(std::uint8_t bestColumns) {
    std::string digits;
    for (int c = 0; c < kColumns; ++c)
        if ((bestColumns >> c) & 1) digits += static_cast<char>('1' + c);
    return digits.empty() ? "0" : digits;
}

// Reads the book named by the options or the first default that exists.
// Tells `err` when a book was wanted and cannot be used; the book is then
// left empty.
void LoadBook(const AnalyzerOptions& options, const std::vector<std::string>& defaultBooks,
              TOpeningBook& book, std::ostream& err) {
    if (options.noBook) return;
    std::string path = options.book;
    if (path.empty()) {
        for (const std::string& candidate : defaultBooks) {
            if (std::ifstream(candidate, std::ios::binary)) {
                path = candidate;
                break;
            }
        }
        if (path.empty()) {
            if (!defaultBooks.empty())
                err << "fourfall-analyze: no opening book found (looked for "
                    << defaultBooks.front() << "); solving without it" << std::endl;
            return;
        }
    }
    std::string error;
    if (!book.Load(path, error))
        err << "fourfall-analyze: opening book not used: " << error << "; solving without it"
            << std::endl;
}

}  // namespace

TSolveMode::TSolveMode(std::size_t tableBytes, const std::atomic<int>* stop, std::ostream* progress,
                       const TOpeningBook* book, TSolveOutput output, int threads)
    : solver_(tableBytes), output_(output), progress_(progress) {
    solver_.SetHelperThread(threads > 1);
    solver_.SetStopFlag(stop);
    solver_.SetBook(book);
    if (progress_ != nullptr) solver_.SetProgress(&TSolveMode::ShowProgress, this);
}

void TSolveMode::ShowProgress(void* self, const TSolveProgress& progress) {
    auto& mode = *static_cast<TSolveMode*>(self);
    const auto now = Clock::now();
    if (now - mode.start_ < kQuietTime || now - mode.lastShown_ < kRefreshTime) return;
    mode.lastShown_ = now;
    const double seconds = std::chrono::duration<double>(now - mode.start_).count();
    char figures[96];
    std::snprintf(figures, sizeof figures, ": %.1f M positions, %.1f s, value ",
                  static_cast<double>(progress.positions) / 1e6, seconds);
    std::string line = mode.current_->text + figures;
    if (progress.column >= 0) line += "of column " + std::to_string(progress.column + 1) + " ";
    if (progress.worst == progress.best)
        line += SignedValue(progress.best);
    else
        // Values do not order as numbers do (+41 is worse than +3, and -2 worse
        // than -40), so the two ends are named rather than put in a range.
        line +=
            "at worst " + SignedValue(progress.worst) + ", at best " + SignedValue(progress.best);
    // Pad with blanks over whatever the previous, longer line left behind.
    const std::size_t width = line.size();
    if (width < mode.shownWidth_) line.append(mode.shownWidth_ - width, ' ');
    mode.shownWidth_ = width;
    *mode.progress_ << '\r' << line << std::flush;
}

void TSolveMode::ClearProgress(bool afterInterrupt) {
    if (shownWidth_ == 0) return;
    // Ctrl+C makes the terminal echo "^C" after the line; blank that too, or
    // it stays behind at the end of the message that follows.
    const std::size_t width = shownWidth_ + (afterInterrupt ? 2 : 0);
    *progress_ << '\r' << std::string(width, ' ') << '\r' << std::flush;
    shownWidth_ = 0;
}

bool TSolveMode::Answer(const SequenceResult& parsed, std::ostream& out) {
    current_ = &parsed;
    start_ = Clock::now();
    lastShown_ = start_;
    if (output_ == TSolveOutput::ColumnValues) return AnswerColumns(parsed, out);
    const TSolveResult result = output_ == TSolveOutput::NearestColumn
                                    ? solver_.SolveNearestBest(parsed.position)
                                    : solver_.Solve(parsed.position);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_);
    if (progress_ != nullptr) ClearProgress(!result.complete);
    current_ = nullptr;
    if (!result.complete) return false;
    out << parsed.text << ' ' << SignedValue(result.value) << ' ' << Columns(result.bestColumns)
        << ' ' << result.positions << ' ' << took.count() << std::endl;
    return true;
}

bool TSolveMode::AnswerColumns(const SequenceResult& parsed, std::ostream& out) {
    const TColumnValues result = solver_.SolveColumns(parsed.position);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_);
    if (progress_ != nullptr) ClearProgress(!result.complete);
    current_ = nullptr;
    if (!result.complete) return false;
    out << parsed.text;
    for (int c = 0; c < kColumns; ++c) {
        if ((result.playable >> c) & 1)
            out << ' ' << SignedValue(result.value[c]);
        else
            out << " x";
    }
    out << ' ' << result.positions << ' ' << took.count() << std::endl;
    return true;
}

int RunSolveMode(const AnalyzerOptions& options, const std::vector<std::string>& defaultBooks,
                 std::istream& in, std::ostream& out, std::ostream& err) {
    // In 64 bits: a 32-bit size_t would wrap round at 4096 MiB.
    const std::uint64_t wanted = options.tableMiB > 0
                                     ? std::uint64_t{static_cast<unsigned>(options.tableMiB)} << 20
                                     : TSolver::kDefaultTableBytes;
    if (wanted > static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max())) {
        err << "fourfall-analyze: a table of " << (wanted >> 20)
            << " MiB is more than this system can address\n";
        return kExitNoMemory;
    }
    const auto bytes = static_cast<std::size_t>(wanted);
    // Progress only for a person watching: standard error on a terminal.
    std::ostream* progress = &err == &std::cerr && isatty(STDERR_FILENO) ? &err : nullptr;
    TInterruptGuard guard;
    // Ctrl+C while we wait for the next line ends the input there.
    auto* const reader = dynamic_cast<FdInBuf*>(in.rdbuf());
    if (reader != nullptr) reader->EndOnInterrupt(&interrupted);
    TOpeningBook book;
    LoadBook(options, defaultBooks, book, err);
    int status = kExitOk;
    try {
        const TSolveOutput output = options.columns   ? TSolveOutput::ColumnValues
                                    : options.nearest ? TSolveOutput::NearestColumn
                                                      : TSolveOutput::BestColumns;
        TSolveMode mode(bytes, &interrupted, progress, &book, output, options.threads);
        status = AnalyzeLines(in, out, err, options.level, &mode);
    } catch (const std::bad_alloc&) {
        err << "fourfall-analyze: cannot allocate a table of " << (bytes >> 20) << " MiB\n";
        if (reader != nullptr) reader->EndOnInterrupt(nullptr);
        return kExitNoMemory;
    }
    if (reader != nullptr) reader->EndOnInterrupt(nullptr);
    // A failure that has already been reported keeps its own status.
    if (interrupted.load() != 0 && status != kExitIoError && status != kExitNoMemory) {
        err << "fourfall-analyze: interrupted" << std::endl;
        return 130;
    }
    return status;
}
