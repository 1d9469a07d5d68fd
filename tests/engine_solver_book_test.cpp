// The opening book: its maker against fresh solves, the file format and its
// checks, the analyzer's handling of a missing or damaged book, and the book
// kept in the repository.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/solver.h"
#include "engine_test_support.h"
#include "tools/analyze/analyzer.h"
#include "tools/book/book_builder.h"

namespace {

using engine_test::FromColumns;

constexpr std::size_t kTestTable = std::size_t{4} << 20;

std::uint64_t CanonicalKey(const TPosition& p) {
    return ::CanonicalKey(TBitBoard::FromPosition(p));
}

// Calls `visit` for `root` and every position reachable from it by moves
// that complete no four, up to `stones` stones.
void ForEachPosition(const TPosition& root, int stones,
                     const std::function<void(const TPosition&)>& visit) {
    visit(root);
    if (root.MoveCount >= stones) return;
    const TBitBoard board = TBitBoard::FromPosition(root);
    for (int c = 0; c < kColumns; ++c) {
        if (root.NextBit[c] == kFullColumn) continue;
        if ((board.MyWinningCells() & solver_bits::ColumnCells(c) & board.Playable()) != 0)
            continue;
        TPosition child = root;
        DropStone(child, c);
        ForEachPosition(child, stones, visit);
    }
}

// A small book: every position within three moves of a middle game.
struct SmallBook {
    TPosition root = FromColumns("7226526741243217432563");
    int stones = 25;
    TOpeningBook book;
    SmallBook() {
        TBookBuildOptions options;
        options.stones = stones;
        options.threads = 2;
        options.tableBytes = kTestTable;
        book.Assign(BuildBookEntries(root, options), stones);
    }
};

const SmallBook& Small() {
    static const SmallBook small;
    return small;
}

TEST(BookMaker, EntriesAreFreshSolvesAndTheBookChangesNoAnswer) {
    const SmallBook& small = Small();
    TSolver plain(kTestTable);
    TSolver booked(kTestTable);
    booked.SetBook(&small.book);
    std::set<std::uint64_t> stored;
    ForEachPosition(small.root, small.stones, [&](const TPosition& p) {
        const TSolveResult fresh = plain.Solve(p);
        ASSERT_TRUE(fresh.complete);
        const TBitBoard board = TBitBoard::FromPosition(p);
        int score = 0;
        const bool found = small.book.Find(CanonicalKey(p), p.MoveCount, score);
        // Only positions with a four to complete at once are left out.
        EXPECT_EQ(found, !board.CanWinNow());
        if (found) {
            EXPECT_EQ(score, ValueToScore(fresh.value, board.Empty()));
            stored.insert(CanonicalKey(p));
        }
        const TSolveResult withBook = booked.Solve(p);
        EXPECT_EQ(withBook.value, fresh.value);
        EXPECT_EQ(withBook.bestColumns, fresh.bestColumns);
        const TColumnValues columns = plain.SolveColumns(p);
        const TColumnValues bookColumns = booked.SolveColumns(p);
        EXPECT_EQ(bookColumns.playable, columns.playable);
        for (int c = 0; c < kColumns; ++c)
            if ((columns.playable >> c) & 1) {
                EXPECT_EQ(bookColumns.value[c], columns.value[c]);
            }
    });
    EXPECT_EQ(stored.size(), small.book.Size());
    EXPECT_GT(stored.size(), 100u);
}

// A position one stone deeper than the book starts from the bound its
// booked parents give, and one two stones deeper, and every such position
// inside a search, from the bound of its booked grandparents; a wrong bound
// (the parent's score unturned, a grandparent whose move was not a best one,
// a position that is not a parent) changes answers here.
TEST(BookMaker, PositionsOneOrTwoPastTheBookKeepTheirAnswersWithFewerPositions) {
    const SmallBook& small = Small();
    TSolver plain(kTestTable);
    TSolver booked(kTestTable);
    booked.SetBook(&small.book);
    for (const int beyond : {1, 2}) {
        std::uint64_t plainPositions = 0;
        std::uint64_t bookedPositions = 0;
        int past = 0;
        ForEachPosition(small.root, small.stones + beyond, [&](const TPosition& p) {
            if (p.MoveCount != small.stones + beyond || TBitBoard::FromPosition(p).CanWinNow())
                return;
            ++past;
            const TSolveResult fresh = plain.Solve(p);
            const TSolveResult withBook = booked.Solve(p);
            ASSERT_TRUE(fresh.complete && withBook.complete);
            EXPECT_EQ(withBook.value, fresh.value) << beyond;
            EXPECT_EQ(withBook.bestColumns, fresh.bestColumns) << beyond;
            plainPositions += fresh.positions;
            bookedPositions += withBook.positions;
        });
        EXPECT_GT(past, 100) << beyond;
        // Two stones past, the bound reorders the probes of a small search as
        // often as it spares one; on the real book it spares a tenth.
        if (beyond == 1) {
            EXPECT_LT(bookedPositions, plainPositions);
        }
    }
}

// A book of one stone fewer, as `make book` finds when it goes a stone
// deeper, bounds the deepest level; the book made is the same, and a seed
// that disagrees with what is worked out again is refused.
TEST(BookMaker, ASeedOfFewerStonesGivesTheSameBookAndMustAgreeWithIt) {
    const SmallBook& small = Small();
    TBookBuildOptions options;
    options.stones = small.stones - 1;
    options.threads = 2;
    options.tableBytes = kTestTable;
    std::vector<TOpeningBook::TEntry> entries = BuildBookEntries(small.root, options);
    TOpeningBook seed;
    seed.Assign(entries, options.stones);
    // The same seed cut from the deeper book, as remaking it would.
    EXPECT_EQ(SeedFrom(small.book, small.stones).Packed(), seed.Packed());
    EXPECT_EQ(SeedFrom(small.book, small.stones).Stones(), small.stones - 1);
    options.stones = small.stones;
    options.seed = &seed;
    TOpeningBook seeded;
    seeded.Assign(BuildBookEntries(small.root, options), small.stones);
    EXPECT_EQ(seeded.Packed(), small.book.Packed());

    for (TOpeningBook::TEntry& entry : entries)
        if (entry.key == CanonicalKey(small.root)) entry.score = entry.score == 0 ? 1 : 0;
    TOpeningBook wrong;
    wrong.Assign(entries, small.stones - 1);
    options.seed = &wrong;
    EXPECT_THROW(BuildBookEntries(small.root, options), std::runtime_error);
}

TEST(BookMaker, AStoppedRunsJournalIsTakenUpAndItsTornLastRecordCut) {
    const SmallBook& small = Small();
    const std::string journal = testing::TempDir() + "fourfall_book_test.journal";
    std::remove(journal.c_str());
    TBookBuildOptions options;
    options.stones = small.stones;
    options.threads = 2;
    options.tableBytes = kTestTable;
    options.journal = journal;
    const auto build = [&] {
        TOpeningBook book;
        book.Assign(BuildBookEntries(small.root, options), small.stones);
        return book.Packed();
    };
    // Every solved score goes to the journal.
    EXPECT_EQ(build(), small.book.Packed());
    const auto records = [&] { return std::filesystem::file_size(journal) / 8; };
    EXPECT_EQ(records(), small.book.Size());

    // A stopped run: half the records, the first with another score so
    // that taking it shows, and a torn one.
    std::vector<char> bytes(small.book.Size() / 2 * 8);
    std::ifstream(journal, std::ios::binary)
        .read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::uint64_t first = 0;
    for (int i = 7; i >= 0; --i)
        first = first << 8 | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    TOpeningBook::TEntry record{};
    ASSERT_TRUE(TOpeningBook::Unpack(first, record));
    const std::uint64_t key = record.key;
    const int other = record.score == 0 ? 1 : 0;
    bytes[7] = static_cast<char>(other + TOpeningBook::kScoreBias);
    {
        std::ofstream out(journal, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.write("torn", 3);
    }
    TOpeningBook resumed;
    resumed.Assign(BuildBookEntries(small.root, options), small.stones);
    EXPECT_EQ(resumed.Size(), small.book.Size());
    int found = 0;
    ASSERT_TRUE(resumed.Find(key, 0, found));
    EXPECT_EQ(found, other);
    EXPECT_EQ(records(), small.book.Size());
    std::remove(journal.c_str());
}

std::string Reason(const std::vector<unsigned char>& bytes) {
    TOpeningBook book;
    std::string error;
    if (book.Parse(bytes, error)) return "accepted";
    EXPECT_TRUE(book.Empty());
    return error;
}

TEST(OpeningBookFile, ReadsBackWhatItWrote) {
    const TOpeningBook& book = Small().book;
    const std::vector<unsigned char> bytes = book.Serialize();
    ASSERT_EQ(bytes.size(), TOpeningBook::kHeaderBytes + 8 * book.Size());
    TOpeningBook read;
    std::string error;
    ASSERT_TRUE(read.Parse(bytes, error)) << error;
    EXPECT_EQ(read.Stones(), book.Stones());
    EXPECT_EQ(read.Packed(), book.Packed());
    // The header spelt out, little-endian.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "FFBOOK\r\n");
    EXPECT_EQ(bytes[8], 2);
    EXPECT_EQ(bytes[12], 25);
    EXPECT_EQ(bytes[16] | bytes[17] << 8 | bytes[18] << 16, static_cast<int>(book.Size()));
}

TEST(OpeningBookFile, RefusesDamage) {
    const std::vector<unsigned char> good = Small().book.Serialize();
    const auto changed = [&](std::size_t at, unsigned char value) {
        std::vector<unsigned char> bytes = good;
        bytes[at] = value;
        return bytes;
    };
    struct Row {
        std::vector<unsigned char> bytes;
        std::string reason;
    } rows[] = {
        {{}, "too short for a header"},
        {std::vector<unsigned char>(good.begin(), good.begin() + 20), "too short for a header"},
        {std::vector<unsigned char>(good.begin(), good.end() - 1),
         "truncated: " + std::to_string(good.size() - 1) + " bytes where the header promises " +
             std::to_string(good.size())},
        {changed(0, 'G'), "not an opening book"},
        // A book of the first version, which had no best columns.
        {changed(8, 1), "format version 1, this program reads version 2"},
        {changed(12, 50), "damaged header"},
        {changed(19, 0x80), "damaged header"},
        {changed(40, good[40] ^ 4), "checksum mismatch"},
        {changed(good.size() - 1, good.back() ^ 1), "checksum mismatch"},
        {changed(25, good[25] ^ 0x10), "checksum mismatch"},
    };
    for (const Row& r : rows) EXPECT_EQ(Reason(r.bytes), r.reason);
    // A position that is in the book has a best move.
    TOpeningBook noBest;
    noBest.Assign({{0x1000, 1, 0x08}, {0x2000, 0, 0}}, 1);
    EXPECT_EQ(Reason(noBest.Serialize()), "damaged entry 1");
    std::vector<unsigned char> longer = good;
    longer.push_back(0);
    EXPECT_EQ(Reason(longer).substr(0, 9), "too long:");
    // Any single byte changed anywhere is caught.
    for (std::size_t i = 0; i < good.size(); ++i)
        ASSERT_NE(Reason(changed(i, static_cast<unsigned char>(good[i] ^ 0x01))), "accepted") << i;
}

struct Outcome {
    int status;
    std::string out, err;
};

Outcome Analyze(const std::vector<std::string>& args, const std::string& input,
                const std::vector<std::string>& defaultBooks = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunAnalyzer(args, in, out, err, defaultBooks);
    return {status, out.str(), err.str()};
}

// Each answer line without its last two fields, the counts.
std::string WithoutCounts(const std::string& out) {
    std::istringstream lines(out);
    std::string line, result;
    while (std::getline(lines, line)) {
        line.erase(line.rfind(' '));
        line.erase(line.rfind(' '));
        result += line + '\n';
    }
    return result;
}

class BookInAnalyzer : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = ::testing::TempDir() + "fourfall_test_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".book";
        bytes_ = Small().book.Serialize();
    }
    void TearDown() override { std::remove(path_.c_str()); }
    void Write(const std::vector<unsigned char>& bytes) const {
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    std::string path_;
    std::vector<unsigned char> bytes_;
    // Positions the small book holds, and their children.
    const std::string input_ =
        "7226526741243217432563\n72265267412432174325634\n722652674124321743256344\n";
};

TEST_F(BookInAnalyzer, AGoodBookGivesTheSameAnswersWithFewerPositions) {
    Write(bytes_);
    for (const char* mode : {"", "--columns"}) {
        std::vector<std::string> args{"--solve", "--table", "4"};
        if (*mode != '\0') args.emplace_back(mode);
        const Outcome without = Analyze(
            [&] {
                auto a = args;
                a.emplace_back("--no-book");
                return a;
            }(),
            input_, {path_});
        args.emplace_back("--book=" + path_);
        const Outcome with = Analyze(args, input_);
        EXPECT_EQ(with.status, 0);
        EXPECT_EQ(with.err, "");
        EXPECT_EQ(without.err, "");
        EXPECT_EQ(WithoutCounts(with.out), WithoutCounts(without.out));
        // The positions visited, second to last field of the first line.
        const auto visited = [](const std::string& out) {
            const std::string line = out.substr(0, out.find('\n'));
            const std::string head = line.substr(0, line.rfind(' '));
            return std::stoull(head.substr(head.rfind(' ') + 1));
        };
        EXPECT_LT(visited(with.out), visited(without.out) / 10) << mode;
    }
}

TEST_F(BookInAnalyzer, AMissingOrDamagedBookIsReportedAndTheAnswersStayExact) {
    const Outcome plain = Analyze({"--solve", "--table", "4", "--no-book"}, input_);
    std::vector<unsigned char> flipped = bytes_;
    flipped[100] ^= 0x20;
    struct Row {
        std::vector<unsigned char> bytes;
        std::string reason;
    } rows[] = {
        {std::vector<unsigned char>(bytes_.begin(), bytes_.end() - 8),
         "truncated: " + std::to_string(bytes_.size() - 8) + " bytes where the header promises " +
             std::to_string(bytes_.size())},
        {flipped, "checksum mismatch"},
    };
    for (const Row& r : rows) {
        Write(r.bytes);
        for (const bool given : {true, false}) {
            const Outcome run =
                given ? Analyze({"--solve", "--table", "4", "--book", path_}, input_)
                      : Analyze({"--solve", "--table", "4"}, input_, {path_ + ".none", path_});
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.err, "fourfall-analyze: opening book not used: " + path_ + ": " +
                                   r.reason + "; solving without it\n");
            EXPECT_EQ(run.out.empty(), false);
            EXPECT_EQ(WithoutCounts(run.out), WithoutCounts(plain.out));
        }
    }
    std::remove(path_.c_str());
    const Outcome missing = Analyze({"--solve", "--table", "4"}, input_, {path_});
    EXPECT_EQ(missing.err, "fourfall-analyze: no opening book found (looked for " + path_ +
                               "); solving without it\n");
    EXPECT_EQ(WithoutCounts(missing.out), WithoutCounts(plain.out));
    const Outcome named = Analyze({"--solve", "--table", "4", "--book", path_}, input_);
    EXPECT_EQ(named.err, "fourfall-analyze: opening book not used: cannot open " + path_ +
                             "; solving without it\n");
    EXPECT_EQ(WithoutCounts(named.out), WithoutCounts(plain.out));
}

TEST(BookOptions, NeedSolveAndExcludeEachOther) {
    struct Row {
        std::vector<std::string> args;
        const char* message;
    } rows[] = {
        {{"--columns"}, "--columns needs --solve"},
        {{"--no-book"}, "--no-book needs --solve"},
        {{"--book", "x"}, "--book needs --solve"},
        {{"--solve", "--book"}, "--book needs a value"},
        {{"--solve", "--book="}, "--book needs a file name"},
        {{"--solve", "--book", "x", "--no-book"}, "--book and --no-book cannot be combined"},
        {{"--solve", "--columns=1"}, "--columns takes no value"},
    };
    for (const Row& r : rows) {
        const Outcome run = Analyze(r.args, "3344\n");
        EXPECT_EQ(run.status, 2) << r.message;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
                  std::string("fourfall-analyze: ") + r.message);
    }
}

// The book in the repository: it loads, and every position short of its
// deepest holds the best of its children's scores and the columns that lead
// to it, so one wrong entry would have to be matched by wrong entries all
// the way up to the empty board.
TEST(RepositoryBook, LoadsAndAgreesWithItself) {
    TOpeningBook book;
    std::string error;
    ASSERT_TRUE(book.Load(FOURFALL_SOURCE_DIR "/tools/book/fourfall.book", error)) << error;
    ASSERT_GE(book.Stones(), 1);
    std::size_t checked = 0;
    TPosition empty;
    ClearPosition(empty);
    // Each position once: the move orders that reach it are many more.
    std::set<std::uint64_t> seen;
    ForEachPosition(empty, book.Stones() - 1, [&](const TPosition& p) {
        const TBitBoard board = TBitBoard::FromPosition(p);
        if (board.CanWinNow() || !seen.insert(CanonicalKey(p)).second) return;
        const int empties = board.Empty();
        int best = -100;
        int scores[kColumns];
        for (int c = 0; c < kColumns; ++c) {
            scores[c] = -100;
            if (p.NextBit[c] == kFullColumn) continue;
            TPosition child = p;
            DropStone(child, c);
            int score = 0;
            if (TBitBoard::FromPosition(child).CanWinNow()) {
                score = -(empties / 2);
            } else {
                ASSERT_TRUE(book.Find(CanonicalKey(child), child.MoveCount, score));
                score = -score;
            }
            scores[c] = score;
            best = std::max(best, score);
        }
        std::uint8_t bestColumns = 0;
        for (int c = 0; c < kColumns; ++c)
            if (scores[c] == best) bestColumns = static_cast<std::uint8_t>(bestColumns | 1u << c);
        int stored = 0;
        std::uint8_t storedColumns = 0;
        ASSERT_TRUE(book.Find(CanonicalKey(p), p.MoveCount, stored, storedColumns));
        EXPECT_EQ(stored, best);
        EXPECT_EQ(ColumnsSeenFrom(board, CanonicalKey(p), storedColumns), bestColumns);
        ++checked;
    });
    EXPECT_GT(checked, 0u);
    // The empty board: the first player completes four with its last stone.
    int score = 0;
    ASSERT_TRUE(book.Find(CanonicalKey(empty), 0, score));
    EXPECT_EQ(ScoreToValue(score, kCells), 41);
}

// A position the book holds has its value and best columns from a lookup,
// and short of the book's deepest stones every column's value too: the
// root and at most one position per column, forced replies included.
TEST(RepositoryBook, AnswersWhatItHoldsWithLookups) {
    TOpeningBook book;
    std::string error;
    ASSERT_TRUE(book.Load(FOURFALL_SOURCE_DIR "/tools/book/fourfall.book", error)) << error;
    TSolver solver(std::size_t{16} << 20);
    solver.SetBook(&book);
    TPosition empty;
    ClearPosition(empty);
    std::size_t checked = 0;
    std::set<std::uint64_t> seen;
    ForEachPosition(empty, book.Stones(), [&](const TPosition& p) {
        if (TBitBoard::FromPosition(p).CanWinNow() ||
            !seen.insert(TBitBoard::FromPosition(p).Key()).second)
            return;
        const TSolveResult whole = solver.Solve(p);
        const TSolveResult hint = solver.SolveNearestBest(p);
        ASSERT_TRUE(whole.complete && hint.complete);
        EXPECT_EQ(whole.positions, 1u) << checked;
        EXPECT_EQ(hint.positions, 1u) << checked;
        // The hint is the best column nearest the centre.
        const int nearest = std::countr_zero(hint.bestColumns);
        EXPECT_EQ(hint.bestColumns, 1u << nearest);
        EXPECT_NE(whole.bestColumns & hint.bestColumns, 0);
        for (int c = 0; c < kColumns; ++c) {
            if ((whole.bestColumns >> c & 1) != 0) {
                EXPECT_LE(std::abs(nearest - 3), std::abs(c - 3)) << checked;
            }
        }
        if (p.MoveCount < book.Stones()) {
            const TColumnValues columns = solver.SolveColumns(p);
            ASSERT_TRUE(columns.complete);
            EXPECT_LE(columns.positions, 1u + kColumns) << checked;
        }
        ++checked;
    });
    EXPECT_GT(checked, 100u);
}

}  // namespace
