// The hint and the analysis row against a solver that answers only when the
// test says so: what is asked, what is shown, and which answers are dropped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/perfect_play.h"
#include "game_test_support.h"

namespace {

using game_test::GameFixture;
using Kind = TPerfectPlayAnswer::Kind;
using Cell = TColumnOutcome::Kind;

// Keeps the jobs it is given; answers nothing by itself.
class FakeSolver : public PerfectPlaySolver {
  public:
    std::vector<TPerfectPlayJob> jobs;
    int stops = 0;
    bool working = false;

    void Start(const TPerfectPlayJob& job) override {
        jobs.push_back(job);
        working = true;
    }
    void Stop() override {
        ++stops;
        working = false;
    }
};

// Records what the window would show.
class FakePerfectPlayView : public PerfectPlayView {
  public:
    std::vector<std::string> memo;  // the hint's line only
    int marked = -1;
    bool rowShown = false;
    TAnalysisRow row{};
    int rowUpdates = 0;

    void ShowHintLine(const std::string& text) override { memo = {text}; }
    void RemoveHintLine() override { memo.clear(); }
    void MarkColumn(int column) override { marked = column; }
    void ShowAnalysisRow(const TAnalysisRow& shown) override {
        rowShown = true;
        row = shown;
        ++rowUpdates;
    }
    void HideAnalysisRow() override { rowShown = false; }
};

struct PerfectPlayTest : GameFixture {
    FakeSolver solver;
    FakePerfectPlayView ppView;
    TPerfectPlay play{game, view, ppView, solver};
    // Whether the solver was still working when the computer's search began.
    std::vector<bool> solverBusyAtSearch;

    PerfectPlayTest() {
        game.NewGame();
        // The window follows the game at every repaint.
        view.repaint_hook = [this] { play.Follow(); };
    }

    // The computer answers with these columns, noting the solver's state.
    void Computer(std::vector<int> columns) {
        ScriptComputer(columns);
        auto scripted = game.Search;
        game.Search = [this, scripted](TPosition& p, int level) {
            solverBusyAtSearch.push_back(solver.working);
            return scripted(p, level);
        };
    }

    const TPerfectPlayJob& Job() const { return solver.jobs.back(); }
    void Answer(Kind kind, int column, int value, std::uint8_t best = 0) {
        play.Deliver({Job().ticket, kind, column, value, best});
    }
};

TEST(PerfectPlayTextTest, HintLinesAndOrdinals) {
    const struct {
        int value;
        const char* text;
    } rows[] = {
        {1, "This move wins"},
        {3, "Your 2nd move wins"},
        {7, "Your 4th move wins"},
        {41, "Your 21st move wins"},
        {0, "Best play: a draw"},
        {-2, "Computer's next move wins"},
        {-6, "Computer's 3rd move wins"},
        {-22, "Computer's 11th move wins"},
        {-24, "Computer's 12th move wins"},
    };
    for (const auto& row : rows) EXPECT_EQ(HintText(row.value), row.text) << row.value;
    EXPECT_EQ(Ordinal(1), "1st");
    EXPECT_EQ(Ordinal(13), "13th");
    EXPECT_EQ(Ordinal(22), "22nd");
}

TEST(PerfectPlayTextTest, BestColumnIsNearestTheCentreAndValuesRankWinDrawLoss) {
    EXPECT_EQ(ColumnNearestCentre(0b1000001), 0);
    EXPECT_EQ(ColumnNearestCentre(0b0010010), 4);
    EXPECT_EQ(ColumnNearestCentre(0b0010100), 2);  // equally near: the left one
    EXPECT_EQ(ColumnNearestCentre(0b0001000), 3);
    EXPECT_TRUE(BetterValue(3, 5));
    EXPECT_TRUE(BetterValue(41, 0));
    EXPECT_TRUE(BetterValue(0, -40));
    EXPECT_TRUE(BetterValue(-8, -2));
    EXPECT_FALSE(BetterValue(-2, -2));
}

TEST_F(PerfectPlayTest, HintSaysItIsWorkingThenMarksTheBestColumnAndSaysWhatItGives) {
    play.Hint();
    ASSERT_EQ(solver.jobs.size(), 1u);
    EXPECT_TRUE(Job().hint);
    EXPECT_EQ(Job().columns, 0);
    EXPECT_EQ(ppView.memo, std::vector<std::string>{kHintWorkingText});
    EXPECT_EQ(ppView.marked, -1);

    Answer(Kind::Hint, -1, 7, 0b0010010);
    EXPECT_EQ(ppView.marked, 4);
    EXPECT_EQ(ppView.memo, std::vector<std::string>{"Your 4th move wins"});
    Answer(Kind::Done, -1, 0);
    EXPECT_FALSE(play.Working());

    // Asked again for the same position, the answer is known.
    ppView.marked = -1;
    play.Hint();
    EXPECT_EQ(solver.jobs.size(), 1u);
    EXPECT_EQ(ppView.marked, 4);
}

TEST_F(PerfectPlayTest, NothingIsAskedWhileTheGameIsOverOrItIsTheComputersTurn) {
    game.GameState = Red;
    play.Hint();
    play.ToggleAnalysis();
    EXPECT_TRUE(solver.jobs.empty());
    EXPECT_TRUE(ppView.memo.empty());
    // The row shows, but blank.
    ASSERT_TRUE(ppView.rowShown);
    for (const TColumnOutcome& cell : ppView.row) EXPECT_EQ(cell.kind, Cell::Blank);

    // In play, but the user plays the side that is not to move.
    game.GameState = kInPlay;
    view.colour = Blue;
    play.Hint();
    play.Follow();
    EXPECT_TRUE(solver.jobs.empty());

    // Inside the computer's turn, keys handled before its search.
    view.colour = Red;
    play.ToggleAnalysis();  // off, so the next step asks for nothing old
    solver.jobs.clear();
    Computer({3});
    view.pending_events = [this] { play.Hint(); };
    view.colour = Blue;
    game.ColourPicked();
    EXPECT_TRUE(solver.jobs.empty());
    EXPECT_TRUE(ppView.memo.empty());
}

TEST_F(PerfectPlayTest, AMoveAbandonsTheWorkBeforeTheComputerSearchesAndDropsItsAnswers) {
    play.ToggleAnalysis();
    play.Hint();
    ASSERT_TRUE(solver.working);
    const std::uint64_t oldTicket = Job().ticket;
    const std::size_t jobsBefore = solver.jobs.size();

    Computer({3});
    Click(3);
    EXPECT_EQ(solverBusyAtSearch, std::vector<bool>{false});
    // The hint's line went with the position it was about.
    EXPECT_TRUE(ppView.memo.empty());
    EXPECT_EQ(solver.jobs.size(), jobsBefore);
    // After the computer's reply, once the window follows at the end of the
    // click's handler, it is the user's turn again: new work.
    play.Follow();
    ASSERT_EQ(solver.jobs.size(), jobsBefore + 1);
    EXPECT_NE(Job().ticket, oldTicket);
    EXPECT_FALSE(Job().hint);
    EXPECT_EQ(Job().columns, 0x7F);

    // A late answer for the old position is dropped.
    play.Deliver({oldTicket, Kind::Hint, -1, 1, 0b1});
    play.Deliver({oldTicket, Kind::Column, 0, 1});
    EXPECT_EQ(ppView.marked, -1);
    EXPECT_TRUE(ppView.memo.empty());
    EXPECT_EQ(play.Row()[0].kind, Cell::Pending);
}

TEST_F(PerfectPlayTest, TheRowFillsColumnByColumnAndFollowsTakeBackNewGameAndColour) {
    // Column 0 full, one stone in column 3.
    for (int i = 0; i < 6; ++i) MakeMove(game.Position, 0);
    MakeMove(game.Position, 3);
    MakeMove(game.Position, 3);
    play.ToggleAnalysis();
    ASSERT_EQ(solver.jobs.size(), 1u);
    EXPECT_EQ(Job().columns, 0b1111110);
    EXPECT_EQ(ppView.row[0].kind, Cell::Blank);
    EXPECT_EQ(ppView.row[3].kind, Cell::Pending);

    Answer(Kind::Column, 3, 5);
    EXPECT_EQ(ppView.row[3].kind, Cell::Known);
    EXPECT_EQ(ppView.row[3].value, 5);
    EXPECT_EQ(ppView.row[2].kind, Cell::Pending);
    for (int c : {1, 2, 4, 5, 6}) Answer(Kind::Column, c, c == 4 ? 5 : -4);
    Answer(Kind::Done, -1, 0);

    // A complete row answers the hint without the solver; ties go to the
    // column nearer the centre.
    play.Hint();
    EXPECT_EQ(solver.jobs.size(), 1u);
    EXPECT_EQ(ppView.marked, 3);
    EXPECT_EQ(ppView.memo, std::vector<std::string>{"Your 3rd move wins"});

    // Hiding and showing again keeps what is known for this position.
    play.ToggleAnalysis();
    EXPECT_FALSE(ppView.rowShown);
    play.ToggleAnalysis();
    EXPECT_EQ(ppView.row[4].kind, Cell::Known);
    EXPECT_EQ(solver.jobs.size(), 1u);

    // Take Back: a new position, a new row.
    game.History[0] = game_test::Played({});
    game.HistoryCount = 1;
    game.TakeBack();
    EXPECT_EQ(solver.jobs.size(), 2u);
    EXPECT_EQ(Job().columns, 0x7F);
    EXPECT_EQ(ppView.row[4].kind, Cell::Pending);

    // New Game on the empty board changes nothing and asks nothing anew.
    game.StartNewGame();
    EXPECT_EQ(solver.jobs.size(), 2u);

    // The other colour: the computer takes the side to move, and the solver
    // stops before it searches; afterwards the user is to move again.
    Computer({2});
    const int stops = solver.stops;
    view.colour = Blue;
    // The window follows the pick before and after its handler.
    play.Follow();
    game.ColourPicked();
    EXPECT_EQ(solverBusyAtSearch, std::vector<bool>{false});
    EXPECT_GT(solver.stops, stops);
    play.Follow();
    EXPECT_EQ(solver.jobs.size(), 3u);
    EXPECT_EQ(Job().position.MoveCount, 1);
}

TEST_F(PerfectPlayTest, AHintAskedDuringTheRowGoesFirstAndFillsTheBestColumns) {
    play.ToggleAnalysis();
    Answer(Kind::Column, 3, 0);
    play.Hint();
    ASSERT_EQ(solver.jobs.size(), 2u);
    EXPECT_TRUE(Job().hint);
    // Column 3 is known already; the others are asked again.
    EXPECT_EQ(Job().columns, 0b1110111);
    Answer(Kind::Hint, -1, 0, 0b0011100);
    EXPECT_EQ(ppView.marked, 3);
    EXPECT_EQ(ppView.memo, std::vector<std::string>{"Best play: a draw"});
    EXPECT_EQ(ppView.row[2].kind, Cell::Known);
    EXPECT_EQ(ppView.row[4].value, 0);
    EXPECT_EQ(ppView.row[1].kind, Cell::Pending);
}

TEST_F(PerfectPlayTest, ASolverWithoutMemorySaysSoInsteadOfWorkingForever) {
    play.Hint();
    Answer(Kind::Unavailable, -1, 0);
    EXPECT_FALSE(play.Working());
    EXPECT_EQ(ppView.memo, std::vector<std::string>{kHintUnavailableText});
}

}  // namespace
