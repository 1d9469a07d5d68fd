// The real solver behind the hint: the values of each column agree with the
// position's own value and best columns, and the solver's thread answers in
// order, gives up abandoned work and ends promptly.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/evaluate.h"
#include "game/perfect_play.h"
#include "game/solver_adapter.h"
#include "game/solver_thread.h"
#include "game_test_support.h"

namespace {

using game_test::Played;
using Kind = TPerfectPlayAnswer::Kind;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kSmallTable = std::size_t{16} << 20;

// Each column's value for the side to move, solved one by one; a full
// column keeps kNone.
constexpr int kNone = 99;
std::vector<int> ColumnValues(TSolverAdapter& adapter, const TPosition& p) {
    std::vector<int> values(kColumns, kNone);
    for (int c = 0; c < kColumns; ++c) {
        if (p.NextBit[c] == kFullColumn) continue;
        EXPECT_TRUE(adapter.SolveColumn(p, c, values[static_cast<std::size_t>(c)]));
    }
    return values;
}

// The best of the column values must be the position's value, and the
// hint's column the one nearest the centre of the columns that reach it.
void ExpectColumnsAgreeWithPosition(TSolverAdapter& adapter, const TPosition& p) {
    int value = 0;
    std::uint8_t best = 0;
    ASSERT_TRUE(adapter.SolvePosition(p, value, best));
    const std::vector<int> values = ColumnValues(adapter, p);
    std::uint8_t reached = 0;
    for (int c = 0; c < kColumns; ++c) {
        const int v = values[static_cast<std::size_t>(c)];
        if (v == kNone) continue;
        EXPECT_FALSE(BetterValue(v, value)) << "column " << c;
        if (v == value) reached = static_cast<std::uint8_t>(reached | 1u << c);
    }
    ASSERT_NE(reached, 0);
    EXPECT_EQ(best, 1u << ColumnNearestCentre(reached)) << int{reached};
}

TEST(SolverAdapterTest, EachColumnsValueAgreesWithThePositionsValue) {
    TSolverAdapter adapter(kSmallTable);
    // Three in the middle of the bottom row for Red, Blue on top: Red wins
    // with its 2nd move by dropping beside them.
    const TPosition threes = Played({2, 2, 3, 3});
    for (int c : {1, 4}) {
        int columnValue = 0;
        EXPECT_TRUE(adapter.SolveColumn(threes, c, columnValue));
        EXPECT_EQ(columnValue, 3);
    }

    // A drop that completes four wins with move 1.
    const TPosition three = Played({0, 6, 1, 6, 2, 5});
    int value = 0;
    EXPECT_TRUE(adapter.SolveColumn(three, 3, value));
    EXPECT_EQ(value, 1);

    // Seeded random middle games.
    std::mt19937 random(20);
    int checked = 0;
    while (checked < 12) {
        TPosition p = Played({});
        const int stones = 20 + static_cast<int>(random() % 14);
        bool over = false;
        for (int i = 0; i < stones && !over; ++i) {
            int c = static_cast<int>(random() % kColumns);
            while (p.NextBit[c] == kFullColumn) c = (c + 1) % kColumns;
            DropStone(p, c);
            over = HasFour(p, 1 - p.SideToMove) != 0 || p.MoveCount == kCells;
        }
        if (over) continue;
        SCOPED_TRACE(checked);
        ExpectColumnsAgreeWithPosition(adapter, p);
        ++checked;
    }
}

// What a block of code writes to standard error.
class StderrCapture {
  public:
    StderrCapture() : saved_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~StderrCapture() { std::cerr.rdbuf(saved_); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    std::string Text() const { return text_.str(); }

  private:
    std::ostringstream text_;
    std::streambuf* saved_;
};

TEST(SolverAdapterTest, TheBookAnswersTheOpeningAndABadOrMissingOneIsSaidAndLeftAlone) {
    const std::string book = FOURFALL_SOURCE_DIR "/tools/book/fourfall.book";
    {
        // The first path that exists is the book; the repository's holds
        // the empty board's children, whose solves would take minutes.
        StderrCapture err;
        TSolverAdapter adapter(kSmallTable, {"/nonexistent/fourfall.book", book});
        EXPECT_TRUE(adapter.HasBook());
        EXPECT_EQ(ColumnValues(adapter, Played({})),
                  (std::vector<int>{-40, -42, 0, 41, 0, -42, -40}));
        int value = 0;
        std::uint8_t best = 0;
        ASSERT_TRUE(adapter.SolvePosition(Played({}), value, best));
        EXPECT_EQ(value, 41);
        EXPECT_EQ(best, 1u << 3);
        EXPECT_EQ(err.Text(), "");
    }

    const std::string damaged = testing::TempDir() + "fourfall_damaged.book";
    std::ofstream(damaged, std::ios::binary) << "FFBOOK\r\n but nothing after";
    const TPosition middle = Played({3, 3, 3, 2, 4, 4, 2, 5, 1, 1, 5, 6, 6, 0});
    TSolverAdapter plain(kSmallTable);
    const std::vector<int> exact = ColumnValues(plain, middle);
    const struct {
        std::vector<std::string> paths;
        const char* said;
    } cases[] = {
        {{damaged}, "not used"},
        {{"/nonexistent/fourfall.book", "/nonexistent/too.book"}, "no opening book found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paths.front());
        StderrCapture err;
        TSolverAdapter adapter(kSmallTable, c.paths);
        EXPECT_FALSE(adapter.HasBook());
        EXPECT_NE(err.Text().find(c.said), std::string::npos) << err.Text();
        EXPECT_EQ(err.Text().find('\n'), err.Text().size() - 1) << "one line";
        EXPECT_EQ(ColumnValues(adapter, middle), exact);
    }
    std::remove(damaged.c_str());
}

// Collects the answers the thread delivers, for the test's thread to wait on.
class Answers {
  public:
    void Add(const TPerfectPlayAnswer& answer) {
        {
            const std::lock_guard lock(mutex_);
            answers_.push_back(answer);
        }
        changed_.notify_all();
    }
    // Waits until the job `ticket` is done or `limit` has passed.
    bool WaitForDone(std::uint64_t ticket, std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] {
            for (const auto& a : answers_)
                if (a.ticket == ticket && a.kind == Kind::Done) return true;
            return false;
        });
    }
    std::vector<TPerfectPlayAnswer> For(std::uint64_t ticket) {
        const std::lock_guard lock(mutex_);
        std::vector<TPerfectPlayAnswer> found;
        for (const auto& a : answers_)
            if (a.ticket == ticket) found.push_back(a);
        return found;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<TPerfectPlayAnswer> answers_;
};

// The empty board takes the solver far longer than any test waits.
TPerfectPlayJob LongJob(std::uint64_t ticket) { return {ticket, Played({}), true, 0x7F}; }

TEST(SolverThreadTest, AnswersTheHintThenEachOpenColumnThenDone) {
    Answers answers;
    TSolverThread thread([&](const TPerfectPlayAnswer& a) { answers.Add(a); }, kSmallTable);
    // Column 2 is full.
    TPosition p = Played({2, 2, 2, 2, 2, 2, 3, 3, 4});
    thread.Start({7, p, true, 0x7F});
    ASSERT_TRUE(answers.WaitForDone(7, std::chrono::seconds(60)));
    const std::vector<TPerfectPlayAnswer> got = answers.For(7);
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got.front().kind, Kind::Hint);
    EXPECT_NE(got.front().bestColumns, 0);
    std::uint8_t columns = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        EXPECT_EQ(got[i].kind, Kind::Column);
        columns = static_cast<std::uint8_t>(columns | 1u << got[i].column);
    }
    EXPECT_EQ(columns, 0b1111011);
    EXPECT_EQ(got.back().kind, Kind::Done);
}

TEST(SolverThreadTest, ANewJobAbandonsTheOneInHand) {
    Answers answers;
    TSolverThread thread([&](const TPerfectPlayAnswer& a) { answers.Add(a); }, kSmallTable);
    thread.Start(LongJob(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    thread.Start({2, Played({2, 2, 3, 3}), true, 0});
    // Generous for a busy machine: the long job would take minutes.
    ASSERT_TRUE(answers.WaitForDone(2, std::chrono::seconds(20)));
    EXPECT_TRUE(answers.For(1).empty());
    const std::vector<TPerfectPlayAnswer> got = answers.For(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].value, 3);
    // Columns 2 and 5 both win; 5 is nearer the centre.
    EXPECT_EQ(got[0].bestColumns, 0b0010000);
}

TEST(SolverThreadTest, StopAndDestructionEndALongSolveAtOnce) {
    Answers answers;
    auto thread = std::make_unique<TSolverThread>(
        [&](const TPerfectPlayAnswer& a) { answers.Add(a); }, kSmallTable);
    thread->Start(LongJob(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    thread->Stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    thread->Start(LongJob(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const Clock::time_point before = Clock::now();
    thread.reset();
    // Well above the few milliseconds it takes, for a loaded machine, and far
    // below the minutes the solve would take.
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(2));
    EXPECT_TRUE(answers.For(1).empty());
    EXPECT_TRUE(answers.For(2).empty());
}

TEST(SolverThreadTest, NoThreadAndNoTableUntilTheFirstJob) {
    // Destroying a thread object that never had a job must not wait for
    // anything.
    const TSolverThread thread([](const TPerfectPlayAnswer&) {});
}

}  // namespace
