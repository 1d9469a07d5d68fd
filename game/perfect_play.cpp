#include "game/perfect_play.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "game/game_flow.h"
#include "game/game_text.h"
#include "game/game_view.h"

namespace {

constexpr int kCentre = kColumns / 2;

std::size_t Index(int column) { return static_cast<std::size_t>(column); }

bool SamePosition(const TPosition& a, const TPosition& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Rank of a value for the side to move: wins above draws above losses, a
// sooner win and a later loss ranking higher. Values lie in -42..42.
int Rank(int value) {
    if (value > 0) return 100 - value;
    if (value < 0) return -100 - value;
    return 0;
}

std::string_view OrdinalSuffix(int n) {
    const int lastTwo = n % 100;
    if (lastTwo >= 11 && lastTwo <= 13) return "th";
    switch (n % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

}  // namespace

std::string Ordinal(int n) { return std::to_string(n) + std::string(OrdinalSuffix(n)); }

std::string HintText(int value) {
    if (value == 0) return GAME_TEXT("Game", "Best play: a draw");
    if (value == 1) return GAME_TEXT("Game", "This move wins");
    if (value == -2) return GAME_TEXT("Game", "Computer's next move wins");
    // One template per English ordinal ending, so that a translation finds
    // the line again from its number and says it in its own way.
    const int n = value > 0 ? (value + 1) / 2 : -value / 2;
    const std::string_view ending = OrdinalSuffix(n);
    if (value > 0) {
        if (ending == "st") return WithNumber(GAME_TEXT("Game", "Your %1st move wins"), n);
        if (ending == "nd") return WithNumber(GAME_TEXT("Game", "Your %1nd move wins"), n);
        if (ending == "rd") return WithNumber(GAME_TEXT("Game", "Your %1rd move wins"), n);
        return WithNumber(GAME_TEXT("Game", "Your %1th move wins"), n);
    }
    if (ending == "st") return WithNumber(GAME_TEXT("Game", "Computer's %1st move wins"), n);
    if (ending == "nd") return WithNumber(GAME_TEXT("Game", "Computer's %1nd move wins"), n);
    if (ending == "rd") return WithNumber(GAME_TEXT("Game", "Computer's %1rd move wins"), n);
    return WithNumber(GAME_TEXT("Game", "Computer's %1th move wins"), n);
}

bool BetterValue(int a, int b) { return Rank(a) > Rank(b); }

int ColumnNearestCentre(std::uint8_t columns) {
    int best = -1;
    for (int c = 0; c < kColumns; ++c) {
        if ((columns & (1u << c)) == 0) continue;
        if (best < 0 || std::abs(c - kCentre) < std::abs(best - kCentre)) best = c;
    }
    return best;
}

TPerfectPlay::TPerfectPlay(const TGame& game, const GameView& gameView, PerfectPlayView& view,
                           PerfectPlaySolver& solver)
    : game_(game), gameView_(gameView), view_(view), solver_(solver) {
    // The view may not be ready to be asked yet; the first Follow finds out
    // whose turn it is.
    position_ = game.Position;
    ResetRow();
}

bool TPerfectPlay::UsersTurn() const {
    return game_.GameState == kInPlay && !game_.ComputerMoveRunning() &&
           game_.Position.SideToMove == gameView_.ColourIndex();
}

void TPerfectPlay::Follow() {
    const bool usersTurn = UsersTurn();
    if (usersTurn == usersTurn_ && SamePosition(game_.Position, position_)) return;
    // Abandon first: the computer's turn may be about to start, and the
    // solver's thread must leave the processor to it.
    StopJob();
    position_ = game_.Position;
    usersTurn_ = usersTurn;
    hintWanted_ = false;
    hintKnown_ = false;
    if (hintShown_) {
        view_.RemoveHintLine();
        hintShown_ = false;
    }
    ResetRow();
    if (analysis_) {
        ShowRow();
        StartJob();
    }
}

void TPerfectPlay::Hint() {
    Follow();
    if (!usersTurn_) return;
    hintWanted_ = true;
    if (HintKnown()) {
        ShowHint();
        return;
    }
    view_.ShowHintLine(kHintWorkingText);
    hintShown_ = true;
    if (working_ && jobHasHint_) return;
    // The hint goes first; the columns still unknown follow it.
    StopJob();
    StartJob();
}

void TPerfectPlay::ToggleAnalysis() {
    Follow();
    analysis_ = !analysis_;
    if (!analysis_) {
        view_.HideAnalysisRow();
        if (!(hintWanted_ && !hintKnown_)) StopJob();
        return;
    }
    ShowRow();
    StopJob();
    StartJob();
}

void TPerfectPlay::Deliver(const TPerfectPlayAnswer& answer) {
    if (!working_ || answer.ticket != ticket_) return;
    switch (answer.kind) {
        case TPerfectPlayAnswer::Kind::Hint:
            hintKnown_ = true;
            hintValue_ = answer.value;
            hintBest_ = answer.bestColumns;
            // The best columns share the position's value, so the row
            // learns them for free.
            for (int c = 0; c < kColumns; ++c) {
                if ((hintBest_ & (1u << c)) != 0 &&
                    row_[Index(c)].kind == TColumnOutcome::Kind::Pending) {
                    row_[Index(c)] = {TColumnOutcome::Kind::Known, hintValue_};
                }
            }
            if (hintWanted_) ShowHint();
            if (analysis_) ShowRow();
            break;
        case TPerfectPlayAnswer::Kind::Column:
            if (answer.column < 0 || answer.column >= kColumns) break;
            if (row_[Index(answer.column)].kind != TColumnOutcome::Kind::Pending) break;
            row_[Index(answer.column)] = {TColumnOutcome::Kind::Known, answer.value};
            if (analysis_) ShowRow();
            if (hintWanted_ && !hintKnown_ && HintKnown()) ShowHint();
            break;
        case TPerfectPlayAnswer::Kind::Done:
            working_ = false;
            break;
        case TPerfectPlayAnswer::Kind::Unavailable:
            working_ = false;
            if (hintWanted_ && !hintKnown_) {
                view_.ShowHintLine(kHintUnavailableText);
                hintShown_ = true;
            }
            break;
    }
}

bool TPerfectPlay::HintKnown() {
    if (hintKnown_) return true;
    // A complete row holds the hint as well: the best value and the columns
    // that reach it.
    bool any = false;
    int best = 0;
    std::uint8_t columns = 0;
    for (int c = 0; c < kColumns; ++c) {
        const TColumnOutcome& cell = row_[Index(c)];
        if (cell.kind == TColumnOutcome::Kind::Pending) return false;
        if (cell.kind != TColumnOutcome::Kind::Known) continue;
        if (!any || BetterValue(cell.value, best)) {
            best = cell.value;
            columns = 0;
        }
        if (!any || cell.value == best) columns = static_cast<std::uint8_t>(columns | 1u << c);
        any = true;
    }
    if (!any) return false;
    hintKnown_ = true;
    hintValue_ = best;
    hintBest_ = columns;
    return true;
}

void TPerfectPlay::ShowHint() {
    view_.MarkColumn(ColumnNearestCentre(hintBest_));
    view_.ShowHintLine(HintText(hintValue_));
    hintShown_ = true;
}

void TPerfectPlay::ResetRow() {
    for (int c = 0; c < kColumns; ++c) {
        const bool open = usersTurn_ && position_.NextBit[c] != kFullColumn;
        row_[Index(c)] = {open ? TColumnOutcome::Kind::Pending : TColumnOutcome::Kind::Blank, 0};
    }
}

void TPerfectPlay::ShowRow() { view_.ShowAnalysisRow(row_); }

void TPerfectPlay::StartJob() {
    if (!usersTurn_) return;
    TPerfectPlayJob job;
    job.position = position_;
    job.hint = hintWanted_ && !hintKnown_;
    if (analysis_) {
        for (int c = 0; c < kColumns; ++c) {
            if (row_[Index(c)].kind == TColumnOutcome::Kind::Pending)
                job.columns = static_cast<std::uint8_t>(job.columns | 1u << c);
        }
    }
    if (!job.hint && job.columns == 0) return;
    job.ticket = ++ticket_;
    working_ = true;
    jobHasHint_ = job.hint;
    solver_.Start(job);
}

void TPerfectPlay::StopJob() {
    if (!working_) return;
    solver_.Stop();
    // Whatever is still on its way for the abandoned job is dropped.
    ++ticket_;
    working_ = false;
}
