// The exact solver as the window's hint and analysis row use it.
//
// The one place that knows the engine's solver: the position's value and
// the hint's column come from one solve, and the value of each column from a
// solve of the position after that drop, its value turned round to the side
// that dropped the stone. The solves keep one table between them, whose
// bounds hold whatever position they were found under, so each column's
// solve starts from what the hint's solve and the other columns' learnt,
// and the next position's from what this one's did. The opening book, when
// there is one, answers the early positions outright. On a 64-bit machine
// with more than one core a second thread helps each solve, sharing the
// table: the answers are the same, and the long solves of early positions
// take 40 to 70 percent of the time.
//
// Values are counted as in game/perfect_play.h: the moves of the line from
// the side to move, its next move being move 1.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/position.h"
#include "engine/solver.h"

// The flag that abandons a solve: nonzero means stop. The solver reads it
// itself, so that it sees a stop at its next check.
struct TSolveStop {
    std::atomic<int> value{0};

    void Set() { value.store(1); }
    void Clear() { value.store(0); }
    bool IsSet() const { return value.load() != 0; }
};

class TSolverAdapter {
  public:
    // 64 MiB: a quarter of the command-line tool's table, which a desktop
    // that also runs the game spares easily. The positions the window asks
    // about are ones a player meets, solved one at a time, and their solves
    // stay far smaller than the solves of early openings the tool's table is
    // sized for; pages are taken only as the solver writes them. Both
    // threads share it, and each has a 4 MiB one of its own besides for
    // positions near the end (TSolver::kNearTableBytes).
    static constexpr std::size_t kTableBytes = std::size_t{64} << 20;

    // Allocates the table; throws std::bad_alloc when that fails. Reads the
    // first of `bookPaths` that exists as the opening book; a damaged one,
    // or none at all when some were named, is said once on standard error
    // and the solver then works on without it (more slowly, never wrongly).
    explicit TSolverAdapter(std::size_t tableBytes = kTableBytes,
                            const std::vector<std::string>& bookPaths = {});

    bool HasBook() const { return book_.Size() > 0; }

    // Every solve returns soon after `stop` is set (it is read from the
    // solving thread while another thread sets it) and then reports that it
    // was stopped. The solver checks every few milliseconds of its work.
    void SetStopFlag(const TSolveStop* stop);

    // The value of `position` (valid, no four standing, not full) for its
    // side to move and, as a one-bit mask, the column a hint shows: of the
    // columns that keep the value, the one nearest the centre. Only that
    // column is looked for, which spares the searches of the others. False
    // when stopped.
    bool SolvePosition(const TPosition& position, int& value, std::uint8_t& bestColumns);

    // The value for `position`'s side to move of dropping its stone into
    // `column`, which must not be full. False when stopped.
    bool SolveColumn(const TPosition& position, int column, int& value);

  private:
    bool Stopped() const { return stop_ != nullptr && stop_->IsSet(); }

    TOpeningBook book_;
    TSolver solver_;
    const TSolveStop* stop_ = nullptr;
};
