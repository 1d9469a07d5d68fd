// The exact solver against a plain game-tree walk on near-full boards and
// against the level search's own win and loss claims, and the --solve mode
// of fourfall-analyze around it.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/search.h"
#include "engine/solver.h"
#include "engine_test_support.h"
#include "tools/analyze/analyzer.h"

namespace {

using engine_test::FromColumns;

// Small tables keep the tests light under the sanitizers; what they check
// does not depend on the size.
constexpr std::size_t kTestTable = std::size_t{4} << 20;

// A random game of `stones` moves in which no move completes four, and the
// columns it played ("1".."7").
std::string RandomGame(std::mt19937& random, int stones) {
    for (;;) {
        TPosition p;
        ClearPosition(p);
        std::string moves;
        while (static_cast<int>(moves.size()) < stones) {
            std::vector<int> choices;
            for (int c = 0; c < kColumns; ++c) {
                TPosition next = p;
                if (MakeMove(next, c) && !HasFour(next, p.SideToMove)) choices.push_back(c);
            }
            if (choices.empty()) break;
            const int c = choices[random() % choices.size()];
            MakeMove(p, c);
            moves += static_cast<char>('1' + c);
        }
        if (static_cast<int>(moves.size()) == stones) return moves;
    }
}

// Values compared by what they are worth to the side to move: an earlier win
// is better, a later loss is better, a draw lies between.
int Worth(int value) {
    if (value > 0) return 100 - value;
    if (value < 0) return -100 - value;
    return 0;
}

struct Reference {
    int value;
    std::uint8_t columns;
};

// Every line of play to the end, one column at a time: a move that completes
// four wins with move 1, otherwise the opponent's value passed back one move
// later. Only for boards with few empty cells.
Reference Walk(const TPosition& p) {
    Reference best{0, 0};
    int bestWorth = -1000;
    for (int c = 0; c < kColumns; ++c) {
        TPosition next = p;
        if (!MakeMove(next, c)) continue;
        int value = 1;
        if (!HasFour(next, p.SideToMove)) {
            const int theirs = Walk(next).value;
            value = theirs == 0 ? 0 : theirs > 0 ? -(theirs + 1) : -theirs + 1;
        }
        if (Worth(value) > bestWorth) {
            bestWorth = Worth(value);
            best = {value, 0};
        }
        if (Worth(value) == bestWorth)
            best.columns = static_cast<std::uint8_t>(best.columns | 1 << c);
    }
    return best;
}

TPosition Mirrored(const TPosition& p) {
    TPosition m = p;
    for (int c = 0; c < kColumns; ++c) {
        m.Stones[Red][c] = p.Stones[Red][kColumns - 1 - c];
        m.Stones[Blue][c] = p.Stones[Blue][kColumns - 1 - c];
        m.NextBit[c] = p.NextBit[kColumns - 1 - c];
    }
    return m;
}

std::uint8_t MirroredColumns(std::uint8_t columns) {
    std::uint8_t m = 0;
    for (int c = 0; c < kColumns; ++c)
        if ((columns >> c) & 1) m = static_cast<std::uint8_t>(m | 1 << (kColumns - 1 - c));
    return m;
}

class Solver : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { InitBitCount(); }
    TSolver solver{kTestTable};
};

TEST_F(Solver, KnownPositions) {
    struct Row {
        const char* moves;
        int value;
        std::uint8_t columns;  // bit c for column c, 0-based
    } rows[] = {
        // An open three on the bottom row, with column 2 or 5, wins with move 3.
        {"3344", 3, 0b0010010},
        // Either end of three on the bottom row wins at once.
        {"223344", 1, 0b0010001},
        // Blue holds three on the bottom row with both ends open: whatever
        // Red plays, Blue completes four with move 2.
        {"627364", -2, 0b1111111},
        // A drawn game's last stone, and the full board it leaves.
        {"44276122537725234254556347417537166663131", 0, 0b0000001},
        {"442761225377252342545563474175371666631311", 0, 0},
    };
    for (const Row& r : rows) {
        const TSolveResult result = solver.Solve(FromColumns(r.moves));
        ASSERT_TRUE(result.complete) << r.moves;
        EXPECT_EQ(result.value, r.value) << r.moves;
        EXPECT_EQ(result.bestColumns, r.columns) << r.moves;
        EXPECT_GE(result.positions, 1u) << r.moves;
    }
}

// Of the best columns, the hint's: the one nearest the centre, the left one
// of two as near.
std::uint8_t NearestCentre(std::uint8_t columns) {
    for (const int c : {3, 2, 4, 1, 5, 0, 6})
        if ((columns >> c) & 1) return static_cast<std::uint8_t>(1u << c);
    return 0;
}

TEST_F(Solver, AgreesWithAFullWalkOnNearFullBoards) {
    std::mt19937 random(12);
    int wins = 0, losses = 0, draws = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string moves = RandomGame(random, kCells - 4 - i % 5);
        const TPosition p = FromColumns(moves);
        const Reference expected = Walk(p);
        const TSolveResult result = solver.Solve(p);
        ASSERT_TRUE(result.complete);
        EXPECT_EQ(result.value, expected.value) << moves;
        EXPECT_EQ(result.bestColumns, expected.columns) << moves;
        const TSolveResult nearest = solver.SolveNearestBest(p);
        EXPECT_EQ(nearest.value, expected.value) << moves;
        EXPECT_EQ(nearest.bestColumns, NearestCentre(expected.columns)) << moves;
        // The same position seen in a mirror: the same value, mirrored moves.
        const TSolveResult mirror = solver.Solve(Mirrored(p));
        EXPECT_EQ(mirror.value, expected.value) << moves;
        EXPECT_EQ(mirror.bestColumns, MirroredColumns(expected.columns)) << moves;
        (expected.value > 0 ? wins : expected.value < 0 ? losses : draws)++;
    }
    // The random boards must exercise every kind of outcome.
    EXPECT_GT(wins, 10);
    EXPECT_GT(losses, 10);
    EXPECT_GT(draws, 10);
}

// Each column's value is what the walk gives the position after the move,
// passed back one move; a column that completes four is worth +1.
TEST_F(Solver, ColumnValuesAgreeWithAFullWalkOnNearFullBoards) {
    std::mt19937 random(31);
    for (int i = 0; i < 150; ++i) {
        const std::string moves = RandomGame(random, kCells - 3 - i % 5);
        const TPosition p = FromColumns(moves);
        const TColumnValues result = solver.SolveColumns(p);
        ASSERT_TRUE(result.complete);
        for (int c = 0; c < kColumns; ++c) {
            TPosition next = p;
            if (!MakeMove(next, c)) {
                EXPECT_EQ((result.playable >> c) & 1, 0) << moves << " column " << c + 1;
                continue;
            }
            ASSERT_EQ((result.playable >> c) & 1, 1) << moves << " column " << c + 1;
            int expected = 1;
            if (!HasFour(next, p.SideToMove)) {
                const int theirs = Walk(next).value;
                expected = theirs == 0 ? 0 : theirs > 0 ? -(theirs + 1) : -theirs + 1;
            }
            EXPECT_EQ(result.value[c], expected) << moves << " column " << c + 1;
        }
    }
}

// The bounds from answering every move on top of it hold against the walk
// wherever the columns' parities let them apply, and they apply often
// enough, in both directions and with a four for the answering side, to
// be tested at all.
TEST_F(Solver, ClaimEvenBoundsHoldAgainstAFullWalk) {
    std::mt19937 random(21);
    int uppers = 0, lowers = 0, losses = 0, wins = 0, earlyLosses = 0, earlyWins = 0;
    for (int i = 0; i < 20000 && (uppers < 60 || lowers < 60 || earlyLosses < 5 || earlyWins < 5);
         ++i) {
        const std::string moves = RandomGame(random, kCells - 6 - i % 5);
        const TPosition p = FromColumns(moves);
        const TBitBoard board = TBitBoard::FromPosition(p);
        if (board.CanWinNow()) continue;
        const int upper = board.ClaimEvenUpper();
        const int lower = board.ClaimEvenLower();
        if (upper == TBitBoard::kNoBound && lower == -TBitBoard::kNoBound) continue;
        const int score = ValueToScore(Walk(p).value, board.Empty());
        if (upper != TBitBoard::kNoBound) {
            EXPECT_LE(score, upper) << moves;
            ++uppers;
            losses += upper < 0 ? 1 : 0;
            earlyLosses += upper < -1 ? 1 : 0;
        }
        if (lower != -TBitBoard::kNoBound) {
            EXPECT_GE(score, lower) << moves;
            ++lowers;
            wins += lower > 0 ? 1 : 0;
            earlyWins += lower > 1 ? 1 : 0;
        }
    }
    EXPECT_GE(uppers, 60);
    EXPECT_GE(lowers, 60);
    EXPECT_GT(losses, 5);
    EXPECT_GT(wins, 5);
    // A four low enough to bound how late it comes, on both sides.
    EXPECT_GE(earlyLosses, 5);
    EXPECT_GE(earlyWins, 5);
}

// The best of the column values is the value, and the columns that have it
// are the best columns, on positions too large for a walk.
TEST_F(Solver, ColumnValuesAgreeWithTheSolve) {
    std::mt19937 random(8);
    for (int i = 0; i < 40; ++i) {
        const std::string moves = RandomGame(random, 16 + i % 16);
        const TPosition p = FromColumns(moves);
        const TSolveResult whole = solver.Solve(p);
        const TColumnValues columns = solver.SolveColumns(p);
        ASSERT_TRUE(whole.complete && columns.complete);
        int best = -1000;
        std::uint8_t bestColumns = 0;
        for (int c = 0; c < kColumns; ++c) {
            if (((columns.playable >> c) & 1) == 0) continue;
            const int worth = Worth(columns.value[c]);
            if (worth > best) bestColumns = 0;
            if (worth >= best) {
                best = worth;
                bestColumns = static_cast<std::uint8_t>(bestColumns | 1u << c);
            }
        }
        EXPECT_EQ(best, Worth(whole.value)) << moves;
        EXPECT_EQ(bestColumns, whole.bestColumns) << moves;
    }
}

// The level search sees a four up to move L of its lines, exactly; so where
// it claims a four with move k the solver must give that value, and where
// the solver's four comes with move L or sooner the search must claim it.
TEST_F(Solver, AgreesWithTheLevelSearchOnFoursWithinItsDepth) {
    std::mt19937 random(4);
    int claims = 0, longClaims = 0;
    for (int i = 0; i < 100; ++i) {
        const std::string moves = RandomGame(random, 12 + i % 20);
        const TPosition p = FromColumns(moves);
        const TSolveResult result = solver.Solve(p);
        ASSERT_TRUE(result.complete);
        // Most random games leave a four to complete at once, which every
        // level sees; such positions would crowd out the ones where the
        // search must look deep, so they are drawn again.
        if (result.value == 1) {
            --i;
            continue;
        }
        const int k = result.value > 0 ? result.value : -result.value;
        for (int level = 1; level <= 10; ++level) {
            TPosition searched = p;
            const int score = SearchRoot(searched, level);
            if (k != 0 && k <= level) {
                EXPECT_EQ(score, result.value > 0 ? 30001 - k : -(30001 - k))
                    << moves << " at level " << level << ": solver value " << result.value;
                ++claims;
                if (k >= 5) ++longClaims;
            } else {
                EXPECT_LE(score < 0 ? -score : score, 348)
                    << moves << " at level " << level << ": solver value " << result.value;
            }
        }
    }
    EXPECT_GT(claims, 100);
    EXPECT_GT(longClaims, 30);
}

TEST_F(Solver, EverySolveStartsAfresh) {
    const TPosition larger = FromColumns("442761225377252342");
    const TPosition small = FromColumns("4427612253772");
    TSolver fresh(kTestTable);
    const std::uint64_t alone = fresh.Solve(small).positions;
    // Many solves in between, past the point where the table's generations
    // run out and it is wiped.
    for (int i = 0; i < 300; ++i)
        solver.Solve(i % 50 ? FromColumns("4427612253772523425455634") : larger);
    const TSolveResult again = solver.Solve(small);
    EXPECT_EQ(again.positions, alone);
}

// A helper thread shares the table and searches in another order; whichever
// thread finishes first gives the answer, so every answer must be exactly a
// lone solver's, whichever won the race, through the wiping of the table
// between solves and its keeping, and a stop must end both threads.
TEST_F(Solver, AHelperThreadChangesNoAnswer) {
    TSolver helped(kTestTable);
    helped.SetHelperThread(true);
    std::mt19937 random(19);
    for (int i = 0; i < 36; ++i) {
        const std::string moves = RandomGame(random, 12 + i % 18);
        const TPosition p = FromColumns(moves);
        helped.SetKeepTable(i % 2 == 1);
        const TSolveResult alone = solver.Solve(p);
        const TSolveResult both = helped.Solve(p);
        ASSERT_TRUE(both.complete) << moves;
        EXPECT_EQ(both.value, alone.value) << moves;
        EXPECT_EQ(both.bestColumns, alone.bestColumns) << moves;
        EXPECT_EQ(helped.SolveNearestBest(p).bestColumns, solver.SolveNearestBest(p).bestColumns)
            << moves;
        const TColumnValues columns = solver.SolveColumns(p);
        const TColumnValues bothColumns = helped.SolveColumns(p);
        ASSERT_TRUE(bothColumns.complete) << moves;
        EXPECT_EQ(bothColumns.playable, columns.playable) << moves;
        for (int c = 0; c < kColumns; ++c) {
            if ((columns.playable >> c) & 1) {
                EXPECT_EQ(bothColumns.value[c], columns.value[c]) << moves << " column " << c;
            }
        }
    }

    std::atomic<int> stop{0};
    helped.SetStopFlag(&stop);
    helped.SetProgress(
        [](void* context, const TSolveProgress&) {
            static_cast<std::atomic<int>*>(context)->store(1);
        },
        &stop);
    EXPECT_FALSE(helped.Solve(FromColumns("")).complete);
    EXPECT_FALSE(helped.SolveColumns(FromColumns("")).complete);

    // A stop from another thread ends both threads whatever they are at.
    // Afterwards the solver answers as before. Only where there is a helper
    // (a 64-bit processor): under Debian 12's qemu-i386 a dynamically linked
    // program never gets past starting a thread (the same program linked
    // statically, or run natively, does), so the stopper would never stop.
    if (!TTranspositionTable::kSharable) return;
    helped.SetProgress(nullptr, nullptr);
    const TPosition hard = FromColumns("44444");
    for (const int ms : {1, 10, 40, 120}) {
        for (int kind = 0; kind < 3; ++kind) {
            stop.store(0);
            std::thread stopper([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                stop.store(1);
            });
            const bool complete = kind == 0   ? helped.Solve(hard).complete
                                  : kind == 1 ? helped.SolveNearestBest(hard).complete
                                              : helped.SolveColumns(hard).complete;
            stopper.join();
            EXPECT_FALSE(complete) << ms << " ms, kind " << kind;
        }
    }
    stop.store(0);
    // Late in a game, so that the check costs milliseconds even where the
    // tests run under an emulator.
    const std::string moves = RandomGame(random, 30);
    const TPosition p = FromColumns(moves);
    EXPECT_EQ(helped.Solve(p).bestColumns, solver.Solve(p).bestColumns) << moves;
    EXPECT_EQ(helped.SolveColumns(p).value[3], solver.SolveColumns(p).value[3]) << moves;
}

// A bound on a large subtree must outlive any number of small positions
// stored after it, even in the smallest table, where they share its bucket
// many times over; and the newest small position is still there to be found.
TEST(SolverTable, KeepsTheLargestSubtreeAndTheNewestEntry) {
    TTranspositionTable table(std::size_t{1} << 20);
    const std::uint64_t deep = 0x1234'5678'9ABCull;
    table.StoreLower(deep, 30, 5, 3);
    for (std::uint64_t key = 1; key <= 4 * table.Entries(); ++key) {
        table.StoreUpper(deep + key, 2, -1, -1);
        ASSERT_TRUE(table.Probe(deep + key).found) << key;
    }
    const TTableEntry kept = table.Probe(deep);
    ASSERT_TRUE(kept.found);
    EXPECT_EQ(kept.lower, 5);
    EXPECT_EQ(kept.move, 3);
    // A bound added later to the same position keeps the one it had.
    table.StoreUpper(deep, 30, 9, -1);
    EXPECT_EQ(table.Probe(deep).lower, 5);
    EXPECT_EQ(table.Probe(deep).upper, 9);
    table.Clear();
    EXPECT_FALSE(table.Probe(deep).found);
}

// A solve starts on a small part of the table and doubles it as it fills;
// every entry known before a doubling is known after it, and the part in use
// starts small again after Clear.
TEST(SolverTable, GrowingKeepsEveryEntry) {
    TTranspositionTable table(std::size_t{16} << 20);
    const std::size_t start = table.ActiveEntries();
    ASSERT_LT(start, table.Entries());
    std::mt19937_64 random(5);
    std::vector<std::uint64_t> keys(start);
    for (std::uint64_t& key : keys) {
        key = random() & ((std::uint64_t{1} << 49) - 1);
        const int empty = static_cast<int>(key % 40) + 1;
        table.StoreLower(key, empty, static_cast<int>(key % 21) - 10, static_cast<int>(key % 7));
        if (key % 3 == 0) table.StoreUpper(key, empty, 15, -1);
    }
    std::vector<TTableEntry> before;
    for (const std::uint64_t key : keys) before.push_back(table.Probe(key));
    table.GrowIfCrowded();
    ASSERT_EQ(table.ActiveEntries(), 2 * start);
    std::size_t found = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const TTableEntry after = table.Probe(keys[i]);
        ASSERT_EQ(after.found, before[i].found) << i;
        EXPECT_EQ(after.lower, before[i].lower) << i;
        EXPECT_EQ(after.upper, before[i].upper) << i;
        EXPECT_EQ(after.move, before[i].move) << i;
        found += after.found ? 1 : 0;
    }
    // Collisions in a full table push some out, but most stay.
    EXPECT_GT(found, keys.size() / 2);
    EXPECT_FALSE(table.Probe(keys[0] ^ 1).found);
    table.Clear();
    EXPECT_EQ(table.ActiveEntries(), start);
    EXPECT_FALSE(table.Probe(keys[0]).found);
}

// The table's memory is taken only where solves write, also after the 255
// solves that wipe it: a table sized for the longest solve must not become
// resident in full, or cost seconds, because many short ones came first.
TEST(SolverTable, WipingTakesNoMemory) {
    const auto resident = [] {
        std::ifstream statm("/proc/self/statm");
        std::size_t size = 0, pages = 0;
        statm >> size >> pages;
        return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    };
    TTranspositionTable table(std::size_t{128} << 20);
    table.StoreLower(12345, 20, 3, 2);
    const std::size_t before = resident();
    for (int i = 0; i < 255; ++i) table.Clear();
    EXPECT_LT(resident(), before + (std::size_t{16} << 20));
    EXPECT_FALSE(table.Probe(12345).found);
    table.StoreUpper(12345, 20, 4, -1);
    EXPECT_EQ(table.Probe(12345).upper, 4);
}

TEST_F(Solver, StopsWhenAskedAndReportsProgress) {
    std::atomic<int> stop{0};
    struct Seen {
        std::atomic<int>* stop;
        int calls = 0;
        TSolveProgress last{};
    } seen{&stop};
    solver.SetStopFlag(&stop);
    solver.SetProgress(
        [](void* context, const TSolveProgress& progress) {
            auto& s = *static_cast<Seen*>(context);
            s.last = progress;
            if (++s.calls == 3) s.stop->store(1);
        },
        &seen);
    const TSolveResult result = solver.Solve(FromColumns(""));
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(seen.calls, 3);
    EXPECT_GT(seen.last.positions, 0u);
    // The empty board is a win for Red, at the latest with its 21st stone.
    EXPECT_LE(Worth(seen.last.worst), Worth(41));
    EXPECT_GE(Worth(seen.last.best), Worth(41));
}

// What the progress line shows must stay true: the range only narrows, always
// holds the value found at the end, and once the value is known (while the
// best columns are still being searched, which takes this position a good
// part of its solve) it is that value.
TEST_F(Solver, ProgressNarrowsToTheValue) {
    std::vector<TSolveProgress> seen;
    solver.SetProgress(
        [](void* context, const TSolveProgress& progress) {
            static_cast<std::vector<TSolveProgress>*>(context)->push_back(progress);
        },
        &seen);
    const TSolveResult result = solver.Solve(FromColumns("644634633162"));
    ASSERT_TRUE(result.complete);
    ASSERT_EQ(result.value, 23);
    ASSERT_GE(seen.size(), 2u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_LE(Worth(seen[i].worst), Worth(result.value)) << i;
        EXPECT_GE(Worth(seen[i].best), Worth(result.value)) << i;
        if (i > 0) {
            EXPECT_GE(Worth(seen[i].worst), Worth(seen[i - 1].worst)) << i;
            EXPECT_LE(Worth(seen[i].best), Worth(seen[i - 1].best)) << i;
        }
    }
    EXPECT_EQ(seen.back().worst, result.value);
    EXPECT_EQ(seen.back().best, result.value);
}

struct Outcome {
    int status;
    std::string out, err;
};

Outcome Analyze(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunAnalyzer(args, in, out, err);
    return {status, out.str(), err.str()};
}

// The output with the last two fields of each line, the counts, checked to
// be numbers and dropped.
std::string WithoutCounts(const std::string& out) {
    std::istringstream lines(out);
    std::string line, result;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string text, value, columns;
        unsigned long long positions = 0, micros = 0;
        if (!(fields >> text >> value >> columns >> positions >> micros)) return "? " + line;
        result += text + ' ' + value + ' ' + columns + '\n';
    }
    return result;
}

TEST(SolveMode, PrintsValueAndBestColumns) {
    const Outcome run = Analyze({"--solve", "--table", "4"},
                                "3344\n 223344 \r\n627364\n"
                                "442761225377252342545563474175371666631311\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(WithoutCounts(run.out).substr(0, 10), "3344 +3 25");
    EXPECT_EQ(WithoutCounts(run.out),
              "3344 +3 25\n223344 +1 15\n627364 -2 1234567\n"
              "442761225377252342545563474175371666631311 0 0\n");
    const Outcome threads =
        Analyze({"--solve", "--table", "4", "--threads", "2"}, "3344\n 223344 \r\n627364\n");
    EXPECT_EQ(threads.status, 0) << threads.err;
    EXPECT_EQ(WithoutCounts(threads.out), "3344 +3 25\n223344 +1 15\n627364 -2 1234567\n");
    // Of 2 and 5, and of every column, the one nearest the centre.
    const Outcome nearest = Analyze({"--solve", "--table", "4", "--nearest"},
                                    "3344\n627364\n442761225377252342545563474175371666631311\n");
    EXPECT_EQ(nearest.status, 0) << nearest.err;
    EXPECT_EQ(WithoutCounts(nearest.out),
              "3344 +3 5\n627364 -2 4\n442761225377252342545563474175371666631311 0 0\n");
}

TEST(SolveMode, BadLinesAndOptionsAsInTheLevelMode) {
    const Outcome lines = Analyze({"--solve", "--table=4"}, "12x\n1111111\n3344\n1212121\n");
    EXPECT_EQ(lines.status, 1);
    EXPECT_EQ(WithoutCounts(lines.out), "3344 +3 25\n");
    EXPECT_EQ(lines.err,
              "line 1: 'x' at position 3 is not a column 1 to 7\n"
              "line 2: column 1 is full at move 7\n"
              "line 4: four in a row already stands after move 7\n");

    struct Row {
        std::vector<std::string> args;
        const char* message;
    } rows[] = {
        {{"--solve", "--table", "0"}, "table must be a number of MiB from 1 to 65536, not '0'"},
        {{"--solve", "--table=65537"},
         "table must be a number of MiB from 1 to 65536, not '65537'"},
        {{"--solve", "--table", "1M"}, "table must be a number of MiB from 1 to 65536, not '1M'"},
        {{"--solve", "--table"}, "--table needs a value"},
        {{"--solve=1"}, "--solve takes no value"},
        {{"--solve", "--bench"}, "--solve and --bench cannot be combined"},
        {{"--solve", "--threads", "3"}, "threads must be 1 or 2, not '3'"},
        {{"--solve", "--threads=0"}, "threads must be 1 or 2, not '0'"},
        {{"--threads", "2"}, "--threads needs --solve"},
        {{"--nearest"}, "--nearest needs --solve"},
        {{"--solve", "--nearest", "--columns"}, "--columns and --nearest cannot be combined"},
    };
    for (const Row& r : rows) {
        const Outcome run = Analyze(r.args, "3344\n");
        EXPECT_EQ(run.status, 2) << r.message;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
                  std::string("fourfall-analyze: ") + r.message);
    }
}

TEST(SolveMode, CtrlCStopsTheSolveAndTheInput) {
    // A shell starts a background job with SIGINT ignored, and the wait
    // below would take that for the solve's own handler; Ctrl+C must start
    // out as the system's, as in a terminal.
    struct sigaction inherited {};
    struct sigaction system {};
    system.sa_handler = SIG_DFL;
    sigaction(SIGINT, &system, &inherited);
    // Waits until the solve mode has taken over SIGINT, then presses Ctrl+C.
    // The key's signal goes to the process; with it blocked here the system
    // hands it to the solving thread, as it would to a program of one thread.
    std::thread user([] {
        sigset_t interrupt;
        sigemptyset(&interrupt);
        sigaddset(&interrupt, SIGINT);
        pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);
        for (int i = 0; i < 2000; ++i) {
            struct sigaction current {};
            sigaction(SIGINT, nullptr, &current);
            if (current.sa_handler != SIG_DFL) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        kill(getpid(), SIGINT);
    });
    const auto start = std::chrono::steady_clock::now();
    const Outcome run = Analyze({"--solve", "--table", "16"}, "-\n3344\n");
    user.join();
    EXPECT_EQ(run.status, 130);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "fourfall-analyze: interrupted\n");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // Ctrl+C is the system's again afterwards.
    struct sigaction after {};
    sigaction(SIGINT, &inherited, &after);
    EXPECT_EQ(after.sa_handler, SIG_DFL);
}

}  // namespace
