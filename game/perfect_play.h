// Perfect play in the window: the hint and the analysis row.
//
// The user can ask what perfect play makes of their position: the hint (the
// best column and what it leads to) and the analysis row (the exact outcome
// of each column). The answers come from an exact solver that works on a
// thread of its own; TPerfectPlay decides what to ask, drops answers that no
// longer fit the position and tells the window what to show. It runs on the
// GUI thread, next to TGame, and reaches the window and the solver only
// through the two interfaces below, so the tests drive it with fakes.
//
// Values are counted as the exact solver counts them, in the moves of the
// line from the side to move, whose next move is move 1:
//   0    a draw
//   +k   the side to move completes four with move k (k odd), that is with
//        its own move (k + 1) / 2
//   -k   the opponent completes four with move k (k even), its own move k / 2
//
// The hint and the row are given only on the user's turn: the game in play,
// the computer's turn not running, and the user's colour to move. Any change
// of the position or of whose turn it is abandons the solver's work and
// forgets every answer.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/position.h"
#include "game/game_text.h"

class GameView;
class TGame;

// One job for the solver: everything it is to work out about one position.
struct TPerfectPlayJob {
    std::uint64_t ticket = 0;  // names the job; every answer carries it
    TPosition position{};      // valid, in play, no four standing
    bool hint = false;         // the position's value and hint column first
    std::uint8_t columns = 0;  // bit c: the value of dropping into column c
};

struct TPerfectPlayAnswer {
    enum class Kind {
        Hint,         // value and bestColumns of the job's position
        Column,       // value of dropping into `column`
        Done,         // the job is finished; nothing more comes for it
        Unavailable,  // the solver could not be set up (no memory); job over
    };
    std::uint64_t ticket = 0;
    Kind kind = Kind::Done;
    int column = -1;  // 0..6 for Column
    int value = 0;    // as above, for the job position's side to move
    // Bit c set for columns c that keep the value: at least the one nearest
    // the centre (the solver looks for no other), never one that does not.
    std::uint8_t bestColumns = 0;
};

// The solver as TPerfectPlay sees it. Both calls return at once: the work is
// done elsewhere, and each answer reaches TPerfectPlay::Deliver later on the
// GUI thread, in the order hint, columns (in any order), Done.
class PerfectPlaySolver {
  public:
    virtual ~PerfectPlaySolver() = default;
    // Abandons any earlier job and starts on `job`.
    virtual void Start(const TPerfectPlayJob& job) = 0;
    // Abandons the current job, if any; its answers may still arrive.
    virtual void Stop() = 0;
};

// What the analysis row shows over one column.
struct TColumnOutcome {
    enum class Kind {
        Blank,    // nothing: a full column, or not the user's turn
        Pending,  // being worked out
        Known,    // `value` is exact
    };
    Kind kind = Kind::Blank;
    int value = 0;  // for the side to move, if it drops its stone here
};
using TAnalysisRow = std::array<TColumnOutcome, kColumns>;

// The window as perfect play sees it.
class PerfectPlayView {
  public:
    virtual ~PerfectPlayView() = default;
    // Shows `text` as the hint's one line at the end of the think memo,
    // replacing the line shown before if it is still there.
    virtual void ShowHintLine(const std::string& text) = 0;
    // Takes the hint's line out of the memo if it is still there.
    virtual void RemoveHintLine() = 0;
    // Puts the keyboard's column marker over `column` and shows it.
    virtual void MarkColumn(int column) = 0;
    // Shows the analysis row with these contents, or hides it.
    virtual void ShowAnalysisRow(const TAnalysisRow& row) = 0;
    virtual void HideAnalysisRow() = 0;
};

// The hint's texts. Each fits the think memo's width on one line.
inline constexpr const char* kHintWorkingText = GAME_TEXT("Game", "Finding the best move...");
inline constexpr const char* kHintUnavailableText = "No hint: out of memory";
// "This move wins", "Your 4th move wins", "Best play: a draw",
// "Computer's next move wins", "Computer's 6th move wins".
std::string HintText(int value);

// "1st", "2nd", "3rd", "4th", ..., "11th", ..., "21st".
std::string Ordinal(int n);

// Whether value a is better than value b for the side to move: a sooner win,
// then a draw, then a later loss.
bool BetterValue(int a, int b);

// The column of `columns` (a non-empty mask) nearest the centre; of two at
// the same distance the left one.
int ColumnNearestCentre(std::uint8_t columns);

class TPerfectPlay {
  public:
    // Keeps all four references; they must outlive this object. Calls
    // nothing on them until the first operation below.
    TPerfectPlay(const TGame& game, const GameView& gameView, PerfectPlayView& view,
                 PerfectPlaySolver& solver);
    TPerfectPlay(const TPerfectPlay&) = delete;
    TPerfectPlay& operator=(const TPerfectPlay&) = delete;

    // H: on the user's turn, marks the best column and writes what perfect
    // play gives; until the answer is known the line says it is being worked
    // out. Ignored when it is not the user's turn.
    void Hint();

    // A: shows or hides the analysis row. It starts hidden.
    void ToggleAnalysis();
    bool AnalysisShown() const { return analysis_; }

    // To be called after anything that may have changed the position or
    // whose turn it is (every repaint of the board, every user action).
    // Does nothing when neither changed; otherwise abandons the solver's
    // work, forgets the answers, takes the hint's line out and starts again
    // for the new position if the row is shown and it is the user's turn.
    void Follow();

    // An answer from the solver. Answers for an abandoned job are dropped.
    void Deliver(const TPerfectPlayAnswer& answer);

    // True while a job is with the solver.
    bool Working() const { return working_; }
    const TAnalysisRow& Row() const { return row_; }

  private:
    bool UsersTurn() const;
    void Restart();
    void StartJob();
    void StopJob();
    void ResetRow();
    void ShowRow();
    void ShowHint();
    bool HintKnown();

    const TGame& game_;
    const GameView& gameView_;
    PerfectPlayView& view_;
    PerfectPlaySolver& solver_;

    // What the answers below belong to.
    TPosition position_{};
    bool usersTurn_ = false;

    bool analysis_ = false;
    bool hintWanted_ = false;  // H was pressed for this position
    bool hintShown_ = false;   // the hint's line is in the memo
    bool hintKnown_ = false;
    int hintValue_ = 0;
    std::uint8_t hintBest_ = 0;
    TAnalysisRow row_{};

    std::uint64_t ticket_ = 0;
    bool working_ = false;
    bool jobHasHint_ = false;
};
