#include "tools/book/book_builder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <ostream>
#include <thread>
#include <unordered_set>

#include "engine/solver.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

std::uint64_t CanonicalKey(const TBitBoard& board) {
    const std::uint64_t key = board.Key();
    return std::min(key, MirroredKey(key));
}

// The positions of each stone count, one per mirror pair, in the order first
// met, walking from `root`.
std::vector<std::vector<TPosition>> Positions(const TPosition& root, int stones) {
    std::vector<std::vector<TPosition>> levels(kCells + 1);
    std::vector<TPosition> frontier{root};
    levels[root.MoveCount].push_back(root);
    for (std::size_t count = root.MoveCount; count < static_cast<std::size_t>(stones); ++count) {
        std::unordered_set<std::uint64_t> seen;
        std::vector<TPosition> next;
        for (const TPosition& p : frontier) {
            const TBitBoard board = TBitBoard::FromPosition(p);
            const std::uint64_t completing = board.MyWinningCells();
            for (int c = 0; c < kColumns; ++c) {
                if (p.NextBit[c] == kFullColumn) continue;
                if ((completing & board.Playable() & solver_bits::ColumnCells(c)) != 0) continue;
                TPosition child = p;
                DropStone(child, c);
                if (seen.insert(CanonicalKey(TBitBoard::FromPosition(child))).second)
                    next.push_back(child);
            }
        }
        levels[count + 1] = next;
        frontier = std::move(next);
    }
    return levels;
}

}  // namespace

std::vector<TOpeningBook::TEntry> BuildBookEntries(const TPosition& root,
                                                   const TBookBuildOptions& options) {
    const int stones = std::min(options.stones, kCells);
    const auto levels = Positions(root, stones);
    const auto threads = static_cast<std::size_t>(std::max(options.threads, 1));
    std::vector<TSolver> solvers;
    solvers.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t) solvers.emplace_back(options.tableBytes);

    std::vector<TOpeningBook::TEntry> entries;
    TOpeningBook deeper;
    for (std::size_t count = static_cast<std::size_t>(stones) + 1; count-- > root.MoveCount;) {
        // Positions where the side to move completes four at once are left
        // out: the solver never asks the book about them.
        std::vector<TPosition> todo;
        for (const TPosition& p : levels[count])
            if (!TBitBoard::FromPosition(p).CanWinNow()) todo.push_back(p);
        std::vector<TOpeningBook::TEntry> found(todo.size());
        std::atomic<std::size_t> next{0};
        std::atomic<std::size_t> finished{0};
        std::mutex logMutex;
        const auto start = Clock::now();
        const auto work = [&](TSolver& solver) {
            solver.SetBook(&deeper);
            // Neighbouring positions share most of their subtrees, so each
            // solve starts from what the thread's earlier solves found.
            solver.SetKeepTable(true);
            for (std::size_t i = next++; i < todo.size(); i = next++) {
                const TSolveResult result = solver.Solve(todo[i], false);
                const TBitBoard board = TBitBoard::FromPosition(todo[i]);
                found[i] = {CanonicalKey(board), ValueToScore(result.value, board.Empty())};
                const std::size_t done = ++finished;
                if (options.log != nullptr && done % 10 == 0) {
                    const std::lock_guard<std::mutex> lock(logMutex);
                    *options.log << "  " << count << " stones: " << done << " of " << todo.size()
                                 << ", " << Seconds(start) << " s" << std::endl;
                }
            }
        };
        std::vector<std::thread> pool;
        for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work, std::ref(solvers[t]));
        work(solvers[0]);
        for (std::thread& t : pool) t.join();
        if (options.log != nullptr) {
            *options.log << count << " stones: " << todo.size() << " positions in "
                         << Seconds(start) << " s" << std::endl;
        }
        entries.insert(entries.end(), found.begin(), found.end());
        deeper.Assign(entries, stones);
    }
    return entries;
}
