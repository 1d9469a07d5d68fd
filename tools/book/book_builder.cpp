#include "tools/book/book_builder.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/solver.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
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

// Consecutive positions of a level are mostly siblings and cousins, whose
// subtrees overlap; a thread takes them in runs of this many, so that its
// table already holds much of each next subtree.
constexpr std::size_t kRun = 16;

// The entries a journal holds, by key. Words that are not a record (a
// damaged file) are skipped.
std::unordered_map<std::uint64_t, TOpeningBook::TEntry> ReadJournal(const std::string& path) {
    std::unordered_map<std::uint64_t, TOpeningBook::TEntry> entries;
    std::ifstream in(path, std::ios::binary);
    unsigned char bytes[8];
    while (in.read(reinterpret_cast<char*>(bytes), sizeof bytes)) {
        std::uint64_t word = 0;
        for (int i = 7; i >= 0; --i) word = word << 8 | bytes[i];
        TOpeningBook::TEntry entry;
        // A record without best columns is from an older run: solved again.
        if (TOpeningBook::Unpack(word, entry) && entry.bestColumns != 0) entries[entry.key] = entry;
    }
    return entries;
}

// Appends entries to the journal, flushed at once, from any thread.
class TJournal {
  public:
    explicit TJournal(const std::string& path) {
        if (path.empty()) return;
        // A record torn by a stop would put every later one out of step.
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (!error && size % 8 != 0) std::filesystem::resize_file(path, size - size % 8, error);
        out_.open(path, std::ios::binary | std::ios::app);
        if (!out_) throw std::runtime_error("cannot write the journal " + path);
    }
    void Add(const TOpeningBook::TEntry& entry) {
        if (!out_.is_open()) return;
        unsigned char bytes[8];
        const std::uint64_t word = TOpeningBook::Pack(entry);
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(word >> (8 * i));
        const std::lock_guard<std::mutex> lock(mutex_);
        out_.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
        out_.flush();
        if (!out_) failed_ = true;
    }
    // Whether a write failed; asked between levels, on the calling thread.
    bool Failed() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return failed_;
    }

  private:
    std::mutex mutex_;
    std::ofstream out_;
    bool failed_ = false;  // guarded by mutex_
};

// The stones of the position with key `key` (TBitBoard::Key): a column of
// height h holds 2^h - 1 plus the side to move's stones there, which lies
// from 2^h - 1 to 2^(h+1) - 2.
int StonesOf(std::uint64_t key) {
    int stones = 0;
    for (int c = 0; c < kColumns; ++c) {
        const std::uint64_t column = (key >> (c * solver_bits::kColumnBits)) &
                                     ((std::uint64_t{1} << solver_bits::kColumnBits) - 1);
        stones += static_cast<int>(std::bit_width(column + 1)) - 1;
    }
    return stones;
}

}  // namespace

TOpeningBook SeedFrom(const TOpeningBook& book, int stones) {
    std::vector<TOpeningBook::TEntry> entries;
    for (const std::uint64_t word : book.Packed()) {
        TOpeningBook::TEntry entry;
        if (TOpeningBook::Unpack(word, entry) && StonesOf(entry.key) < stones)
            entries.push_back(entry);
    }
    TOpeningBook seed;
    seed.Assign(std::move(entries), std::min(book.Stones(), stones - 1));
    return seed;
}

std::vector<TOpeningBook::TEntry> BuildBookEntries(const TPosition& root,
                                                   const TBookBuildOptions& options) {
    const int stones = std::min(options.stones, kCells);
    const auto levels = Positions(root, stones);
    const auto threads = static_cast<std::size_t>(std::max(options.threads, 1));
    std::vector<TSolver> solvers;
    solvers.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t) solvers.emplace_back(options.tableBytes);
    // The threads solve neighbouring runs of positions at the same time, so
    // one table serves them better than one each: remaking the seven-stone
    // book on two threads took 22 minutes instead of 34.
    for (std::size_t t = 1; t < threads; ++t) solvers[t].ShareTableOf(solvers[0]);

    const std::unordered_map<std::uint64_t, TOpeningBook::TEntry> journaled =
        options.journal.empty() ? std::unordered_map<std::uint64_t, TOpeningBook::TEntry>{}
                                : ReadJournal(options.journal);
    TJournal journal(options.journal);
    if (options.log != nullptr && !journaled.empty())
        *options.log << journaled.size() << " scores taken from " << options.journal << std::endl;

    std::vector<TOpeningBook::TEntry> entries;
    TOpeningBook deeper;
    for (std::size_t count = static_cast<std::size_t>(stones) + 1; count-- > root.MoveCount;) {
        // Positions where the side to move completes four at once are left
        // out: the solver never asks the book about them.
        std::vector<TPosition> todo;
        std::vector<TOpeningBook::TEntry> found;
        for (const TPosition& p : levels[count]) {
            const TBitBoard board = TBitBoard::FromPosition(p);
            if (board.CanWinNow()) continue;
            const auto known = journaled.find(CanonicalKey(board));
            if (known != journaled.end())
                entries.push_back(known->second);
            else
                todo.push_back(p);
        }
        found.resize(todo.size());
        std::atomic<std::size_t> next{0};
        std::atomic<std::size_t> finished{0};
        std::mutex logMutex;
        const auto start = Clock::now();
        // The deepest level has nothing deeper to look up; a seed of fewer
        // stones bounds its positions from before instead.
        const bool seeded = options.seed != nullptr && count == static_cast<std::size_t>(stones) &&
                            options.seed->Stones() < stones;
        const auto work = [&](TSolver& solver) {
            solver.SetBook(seeded ? options.seed : &deeper);
            // Neighbouring positions share most of their subtrees, so each
            // solve starts from what the thread's earlier solves found.
            solver.SetKeepTable(true);
            for (std::size_t run = next.fetch_add(kRun); run < todo.size();
                 run = next.fetch_add(kRun)) {
                for (std::size_t i = run; i < std::min(run + kRun, todo.size()); ++i) {
                    // The best columns cost little more than the value: the
                    // search for the value has filled the table with most of
                    // what they need, and shallower positions find them as
                    // lookups.
                    const TSolveResult result = solver.Solve(todo[i]);
                    const TBitBoard board = TBitBoard::FromPosition(todo[i]);
                    const std::uint64_t key = CanonicalKey(board);
                    found[i] = {key, ValueToScore(result.value, board.Empty()),
                                ColumnsSeenFrom(board, key, result.bestColumns)};
                    journal.Add(found[i]);
                    const std::size_t done = ++finished;
                    if (options.log != nullptr && done % 10 == 0) {
                        const std::lock_guard<std::mutex> lock(logMutex);
                        *options.log << "  " << count << " stones: " << done << " of "
                                     << todo.size() << ", " << Seconds(start) << " s" << std::endl;
                    }
                }
            }
        };
        std::vector<std::thread> pool;
        for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work, std::ref(solvers[t]));
        work(solvers[0]);
        for (std::thread& t : pool) t.join();
        if (journal.Failed())
            throw std::runtime_error("cannot write the journal " + options.journal);
        if (options.log != nullptr) {
            *options.log << count << " stones: " << todo.size() << " positions in "
                         << Seconds(start) << " s" << std::endl;
        }
        for (const TOpeningBook::TEntry& entry : found) {
            int score = 0;
            std::uint8_t best = 0;
            if (options.seed != nullptr &&
                options.seed->Find(entry.key, static_cast<int>(count), score, best) &&
                (score != entry.score || best != entry.bestColumns))
                throw std::runtime_error("a position of " + std::to_string(count) +
                                         " stones differs from the old book's");
        }
        entries.insert(entries.end(), found.begin(), found.end());
        deeper.Assign(entries, stones);
    }
    return entries;
}
