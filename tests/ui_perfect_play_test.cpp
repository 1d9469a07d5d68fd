// The hint and the analysis row in the main window on the offscreen
// platform, with the real solver on its own thread: what H and A show, where,
// and that a move or closing the window leaves the solver at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "current_dir.h"
#include "game/solver_thread.h"
#include "game_test_support.h"
#include "platform/paint_box.h"
#include "platform/skin/sui_controls.h"
#include "ui/MainUnit.h"
#include "ui/analysis_row.h"
#include "ui/board_geometry.h"
#include "ui/column_marker.h"

namespace {

namespace fs = std::filesystem;
using game_test::ScriptedClock;
using game_test::ScriptedRandom;
using Cell = TColumnOutcome::Kind;

// Handles events until `done` holds or `limit` milliseconds have passed;
// returns the milliseconds it took, or -1 on time-out.
qint64 WaitFor(const std::function<bool()>& done, int limit) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limit) return -1;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qWait(1);
    }
    return timer.elapsed();
}

class PerfectPlayWindowTest : public ::testing::Test {
  protected:
    ScriptedClock clock;
    ScriptedRandom random;
    std::unique_ptr<TfrmFourfall> window;
    std::vector<int> computerColumns;
    // Runs inside each search, standing in for what the user does meanwhile.
    std::function<void()> duringSearch;

    ~PerfectPlayWindowTest() override { window.reset(); }

    // The window at `width` x `height`; the computer plays the columns of
    // computerColumns in turn, then searches at level 1.
    void Open(int width = 646, int height = 566) {
        CurrentDir here(FOURFALL_SOURCE_DIR);
        window = std::make_unique<TfrmFourfall>(TGameServices{&clock, &random});
        frmFourfall = window.get();
        window->Timer1->stop();
        window->Game.Search = [this](TPosition& position, int level) {
            if (duringSearch) duringSearch();
            if (!computerColumns.empty()) {
                const int column = computerColumns.front();
                computerColumns.erase(computerColumns.begin());
                EXPECT_EQ(MakeMove(position, column), 1);
                return 0;
            }
            return SearchRoot(position, level);
        };
        window->resize(width, height);
        window->show();
        QApplication::processEvents();
    }

    // Keys of the window, typed on the level box, which has the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window->cboxLevel, key, modifiers);
    }

    QString LastMemoLine() const {
        const QStringList lines = window->memoThink->Lines();
        return lines.isEmpty() ? QString() : lines.back();
    }
    bool RowComplete() const {
        for (const TColumnOutcome& cell : window->AnalysisRow()->Row())
            if (cell.kind == Cell::Pending) return false;
        return true;
    }
    bool SolverBusy() const { return window->SolverThread()->Busy(); }

    // Red 3, Blue 3, Red 4, Blue 4 (columns 2 and 3): Red wins with its 2nd
    // move by dropping into column 1 or 4, the latter nearer the centre.
    void PlayThreeFourOpening() {
        computerColumns = {2, 3};
        Key(Qt::Key_3);
        Key(Qt::Key_4);
        ASSERT_EQ(window->Game.Position.MoveCount, 4);
    }

    // Red three times in column 4, Blue three times in column 3: both sides
    // have three on top of each other, and Red, to move, wins at once in
    // column 4 (index 3); anywhere but column 3 Blue wins next move.
    void PlayTwoThrees() {
        computerColumns = {2, 2, 2};
        for (int i = 0; i < 3; ++i) Key(Qt::Key_4);
        ASSERT_EQ(window->Game.Position.MoveCount, 6);
    }
};

TEST_F(PerfectPlayWindowTest, HintMarksTheBestColumnAndSaysWhatPerfectPlayGives) {
    Open();
    PlayThreeFourOpening();
    const int linesBefore = static_cast<int>(window->memoThink->Lines().size());
    Key(Qt::Key_H);
    EXPECT_EQ(LastMemoLine(), kHintWorkingText);
    ASSERT_GE(WaitFor([&] { return LastMemoLine() == "Your 2nd move wins"; }, 10000), 0);
    EXPECT_EQ(static_cast<int>(window->memoThink->Lines().size()), linesBefore + 1);
    EXPECT_EQ(window->ChosenColumn(), 4);
    EXPECT_TRUE(window->ColumnMarker()->isVisible());

    // Ctrl+H asks again; the line is replaced, not repeated.
    Key(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(static_cast<int>(window->memoThink->Lines().size()), linesBefore + 1);

    // The user's move takes the line away with the position it was about.
    Key(Qt::Key_5);
    EXPECT_EQ(static_cast<int>(window->memoThink->Lines().size()), linesBefore);
}

TEST_F(PerfectPlayWindowTest, TheAnalysisRowShowsEachColumnAboveTheBoardNotOnIt) {
    Open();
    PlayTwoThrees();
    EXPECT_FALSE(window->AnalysisRow()->isVisible());
    const QImage board = window->Bitmaps.bmpBoard->Image();
    Key(Qt::Key_A);
    TAnalysisRowView* row = window->AnalysisRow();
    ASSERT_TRUE(row->isVisible());
    ASSERT_GE(WaitFor([&] { return RowComplete(); }, 20000), 0);
    const TAnalysisRow& cells = row->Row();
    EXPECT_EQ(cells[3].value, 1);
    EXPECT_EQ(TAnalysisRowView::CellText(cells[3]), "W1");
    for (int c : {0, 1, 4, 5, 6}) {
        EXPECT_EQ(cells[static_cast<std::size_t>(c)].value, -2);
        EXPECT_EQ(TAnalysisRowView::CellText(cells[static_cast<std::size_t>(c)]), "L1");
    }

    // Above the marker's place, which is above the board; as wide as the
    // board; the board bitmap is untouched.
    const int W = window->Bitmaps.bmpBoard->Width();
    const int boardTop =
        BoardOffset(window->pboxMain->Height(), window->Bitmaps.bmpBoard->Height());
    EXPECT_LT(row->geometry().bottom() + CellTileSize(W) / 4, boardTop);
    EXPECT_EQ(row->width(), W);
    EXPECT_EQ(window->Bitmaps.bmpBoard->Image(), board);

    // Read back from the picture: each column's badge in its colour.
    const QImage shot = window->pboxMain->grab().toImage();
    for (int c = 0; c < kColumns; ++c) {
        const TColumnOutcome& cell = cells[static_cast<std::size_t>(c)];
        const QColor expected = cell.value > 0   ? QColor(34, 139, 34)
                                : cell.value < 0 ? QColor(200, 40, 40)
                                                 : QColor(205, 205, 205);
        const QPoint at = row->geometry().topLeft() + QPoint(CellLeft(W, c) + 3, row->height() / 2);
        EXPECT_EQ(shot.pixelColor(at), expected) << "column " << c;
    }

    // A toggles it off again.
    Key(Qt::Key_A);
    EXPECT_FALSE(row->isVisible());
}

TEST_F(PerfectPlayWindowTest, TheRowFitsTheSmallestWindowAndAFullColumnIsBlank) {
    Open(300, 300);
    // Column 0 filled: Red 1, Blue 1, three times.
    computerColumns = {0, 0, 0};
    for (int i = 0; i < 3; ++i) Key(Qt::Key_1);
    Key(Qt::Key_A);
    TAnalysisRowView* row = window->AnalysisRow();
    ASSERT_TRUE(row->isVisible());
    EXPECT_EQ(row->Row()[0].kind, Cell::Blank);
    EXPECT_EQ(row->Row()[3].kind, Cell::Pending);
    // In the margin above the board, which is wide at this size.
    EXPECT_GE(row->geometry().top(), 0);
    EXPECT_LT(row->geometry().bottom(),
              BoardOffset(window->pboxMain->Height(), window->Bitmaps.bmpBoard->Height()));
    EXPECT_EQ(row->width(), window->Bitmaps.bmpBoard->Width());
}

TEST_F(PerfectPlayWindowTest, AMoveWhileTheSolverWorksAbandonsItsWork) {
    Open();
    // The empty board keeps the solver busy for longer than any test.
    Key(Qt::Key_H);
    ASSERT_GE(WaitFor([&] { return SolverBusy(); }, 5000), 0);
    QElapsedTimer timer;
    timer.start();
    computerColumns = {3};
    Key(Qt::Key_4);
    const qint64 stopped = WaitFor([&] { return !SolverBusy(); }, 5000);
    ASSERT_GE(stopped, 0);
    // The few milliseconds the solver takes to notice, on a busy machine.
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_NE(LastMemoLine(), kHintWorkingText);
    EXPECT_FALSE(window->PerfectPlay.Working());
}

TEST_F(PerfectPlayWindowTest, InAnEmptyMemoTheHintsLineComesUnderAnEmptyOne) {
    Open();
    window->cboxThinkOutput->setCurrentIndex(1);
    window->suitempcboxThinkOutputChange();
    ASSERT_TRUE(window->memoThink->Lines().isEmpty());
    Key(Qt::Key_H);
    EXPECT_EQ(window->memoThink->Lines(), QStringList({"", kHintWorkingText}));
    // A move takes both away; the search info follows as usual.
    computerColumns = {3};
    Key(Qt::Key_4);
    EXPECT_EQ(window->memoThink->Lines().size(), 4);
    EXPECT_EQ(window->memoThink->Lines().front(), "");
}

TEST_F(PerfectPlayWindowTest, TheNewKeysActFromEveryControlButNotInAMenuOrDuringTheSearch) {
    Open();
    const std::vector<QWidget*> controls = {
        window->cboxLevel,       window->BitBtn1,  window->cboxColour, window->BitBtn2,
        window->cboxThinkOutput, window->pboxMain, window->memoThink};
    bool shown = false;
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->metaObject()->className());
        control->setFocus();
        QTest::keyClick(control, Qt::Key_A);
        shown = !shown;
        EXPECT_EQ(window->PerfectPlay.AnalysisShown(), shown);
    }
    window->PerfectPlay.ToggleAnalysis();
    ASSERT_FALSE(window->PerfectPlay.AnalysisShown());

    // Typed while the computer searches, they are dropped after it.
    duringSearch = [this] {
        duringSearch = nullptr;
        QMetaObject::invokeMethod(
            window.get(),
            [this] {
                QTest::keyClick(window->cboxLevel, Qt::Key_H);
                QTest::keyClick(window->cboxLevel, Qt::Key_A);
            },
            Qt::QueuedConnection);
    };
    computerColumns = {3};
    Key(Qt::Key_4);
    QApplication::processEvents();
    EXPECT_EQ(window->Game.Position.MoveCount, 2);
    EXPECT_FALSE(window->PerfectPlay.AnalysisShown());
    EXPECT_NE(LastMemoLine(), kHintWorkingText);
    EXPECT_FALSE(window->PerfectPlay.Working());

    // With the File menu open, H and A go to the menu.
    bool open = false;
    QTimer::singleShot(0, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        open = popup != nullptr;
        QTest::keyClick(window->cboxLevel, Qt::Key_H);
        QTest::keyClick(window->cboxLevel, Qt::Key_A);
        if (popup != nullptr) popup->close();
    });
    window->File1->exec(window->mapToGlobal(QPoint(10, 30)));
    EXPECT_TRUE(open);
    EXPECT_FALSE(window->PerfectPlay.AnalysisShown());
    EXPECT_NE(LastMemoLine(), kHintWorkingText);
}

TEST_F(PerfectPlayWindowTest, NothingWhileTheGameIsOver) {
    Open();
    window->Game.GameState = Red;
    Key(Qt::Key_H);
    Key(Qt::Key_A);
    EXPECT_NE(LastMemoLine(), kHintWorkingText);
    EXPECT_FALSE(window->PerfectPlay.Working());
    for (const TColumnOutcome& cell : window->AnalysisRow()->Row())
        EXPECT_EQ(cell.kind, Cell::Blank);
}

TEST_F(PerfectPlayWindowTest, ClosingTheWindowWhileTheSolverWorksEndsAtOnce) {
    Open();
    Key(Qt::Key_A);
    ASSERT_GE(WaitFor([&] { return SolverBusy(); }, 5000), 0);
    QElapsedTimer timer;
    timer.start();
    window->close();
    window.reset();
    EXPECT_LT(timer.elapsed(), 1000);
}

}  // namespace
