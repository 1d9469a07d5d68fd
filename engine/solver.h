// The exact value of a position under perfect play, and the moves that keep it.
//
// Perfect play means that the winner completes four as early as it can and
// the loser puts it off as long as it can. The value is given in the moves
// of the line from the side to move, whose next move is move 1, as the
// search info counts them:
//
//   0    a draw (also a full board)
//   +k   the side to move completes four with move k (k odd)
//   -k   the opponent completes four with move k (k even)
//
// Inside the solver a position's score is the winner's stones still in hand
// when it completes four, plus one: positive when the side to move wins,
// negative when it loses, 0 for a draw, so that a higher score is always
// better for the side to move and scores lie in -21..21. The solver is a
// negamax search with alpha-beta pruning on that score, run with null
// windows that narrow the value down, over bitboards, with two
// transposition tables of fixed size: a large one for positions with many
// empty cells and a small one, which stays in the processor's cache, for
// those near the end; bounds from answering every move on top of it
// (TBitBoard::ClaimEvenUpper) end many searches before they start. It uses
// one core and allocates only its tables, unless asked for a helper thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/position.h"
#include "engine/solver_board.h"
#include "engine/solver_book.h"
#include "engine/solver_table.h"

// The score of a position with `empty` empty cells whose value is `value`,
// and back. Both assume the pair is possible on a board of that size.
int ValueToScore(int value, int empty);
int ScoreToValue(int score, int empty);

struct TSolveResult {
    bool complete = false;  // false when stopped before the answer was known
    int value = 0;          // see above; meaningful only when complete
    // Bit c is set for each column c whose move keeps the value; 0 on a full
    // board.
    std::uint8_t bestColumns = 0;
    std::uint64_t positions = 0;  // positions visited, the root included
};

// The value of each column for the side to move, as if it dropped its stone
// there: +1 when that completes four, otherwise what the opponent's value
// after the move is worth in the same numbering.
struct TColumnValues {
    bool complete = false;  // false when stopped before every value was known
    // Bit c is set for each column c that is not full; value[c] is
    // meaningful only there.
    std::uint8_t playable = 0;
    int value[kColumns] = {};
    std::uint64_t positions = 0;  // positions visited, the root and its children included
};

// What a long solve knows so far: the value lies between `worst` and `best`
// (in the move numbering above, worst for the side to move first). While
// SolveColumns works on column `column` (0..6), the range is that column's
// value; otherwise `column` is -1 and the range is the position's.
struct TSolveProgress {
    std::uint64_t positions;
    int worst;
    int best;
    int column = -1;
};
using SolveProgressFn = void (*)(void* context, const TSolveProgress& progress);

static_assert(std::atomic<int>::is_always_lock_free, "the stop flag is set from a signal handler");

class TSolver {
  public:
    static constexpr std::size_t kDefaultTableBytes = std::size_t{256} << 20;
    // Positions with at most kNearEmpty empty cells are kept apart, in a
    // table of kNearTableBytes of each thread's own.
    static constexpr int kNearEmpty = 20;
    static constexpr std::size_t kNearTableBytes = std::size_t{4} << 20;

    // Allocates the tables once (the near table besides `tableBytes`);
    // throws std::bad_alloc when that fails.
    explicit TSolver(std::size_t tableBytes = kDefaultTableBytes);
    TSolver(TSolver&&) noexcept;
    TSolver& operator=(TSolver&&) noexcept;
    ~TSolver();

    // The solve stops soon after *stop becomes non-zero (it may be set from
    // a signal handler) and returns an incomplete result. An int, because
    // that is lock-free on every processor (a bool is not on riscv64).
    void SetStopFlag(const std::atomic<int>* stop) { stop_ = stop; }

    // Called every few milliseconds of a solve, from the solving thread.
    void SetProgress(SolveProgressFn progress, void* context) {
        progress_ = progress;
        progressContext_ = context;
    }

    // Positions the book holds are answered from it; null (the default)
    // searches every position. The book must outlive its use here.
    void SetBook(const TOpeningBook* book) { book_ = book; }

    // Solves `position`, which must be valid with no four standing. Every
    // solve starts from an empty table (unless SetKeepTable), so its result and its count of
    // positions do not depend on earlier solves. Without `findBestColumns`
    // only the value is solved and bestColumns stays 0.
    TSolveResult Solve(const TPosition& position, bool findBestColumns = true);

    // As Solve, but bestColumns holds only the best column nearest the
    // centre (of two as near, the left one): what a hint shows, found by
    // trying the columns from the centre out and stopping at the first that
    // keeps the value, which spares the searches of the others.
    TSolveResult SolveNearestBest(const TPosition& position);

    // The exact value of every column of `position` (valid, no four
    // standing). The columns with the best value are Solve's best columns.
    // Starts from an empty table as Solve does; allocates nothing.
    TColumnValues SolveColumns(const TPosition& position);

    // With `keep`, a solve starts from what earlier solves left in the table
    // instead of an empty one: its bounds hold whatever the root was, so the
    // answers are the same and only the positions visited fall. For running
    // many solves of related positions, as the book does.
    void SetKeepTable(bool keep) { keepTable_ = keep; }

    // With `on`, every solve also runs on a second thread, started for the
    // solve and ended with it, which searches the same position with a few
    // moves in another order and shares the table: each thread then finds
    // settled what the other has searched, and on a second core the answer
    // comes sooner. The answers stay exactly those of one thread; the
    // positions counted are both threads' and vary from run to run. The
    // table is emptied and keeps its whole size from then on. Where no
    // thread can be started, or on a 32-bit processor, whose threads cannot
    // share the table cheaply (TTranspositionTable::kSharable), a solve runs
    // alone. Not while a solve runs.
    void SetHelperThread(bool on);

    // Makes this solver's large table a view of `other`'s, which is used
    // whole from then on: for solvers on threads of their own that solve
    // neighbouring positions side by side, as the book's builder does, so
    // that each finds settled what the other has searched. Both must keep
    // their tables (SetKeepTable), since a clear by either would part the
    // views. Where threads cannot share a table (kSharable), each keeps
    // its own. Not while a solve runs.
    void ShareTableOf(TSolver& other);

    std::size_t TableEntries() const { return table_.Entries(); }

  private:
    enum class TBestColumns { None, All, NearestCentre };
    struct THelper;

    TSolveResult Solve(const TPosition& position, TBestColumns bestColumns);
    // The solves themselves, from the table as it is.
    TSolveResult SolveFromTable(const TPosition& position, TBestColumns bestColumns);
    // The answer when the book holds `board`: true with `result` filled in.
    bool FromBook(const TBitBoard& board, TBestColumns bestColumns, TSolveResult& result) const;
    TColumnValues ColumnsFromTable(const TPosition& position);
    // Runs `solve` (a TSolveResult or TColumnValues of a TSolver&) here and,
    // with a helper, on the helper's thread too; the helper's positions are
    // added to this one's answer.
    template <typename Work>
    auto WithHelper(const Work& solve);

    // The score of `board`, whose side to move cannot complete four at once,
    // against the window (alpha, beta) with alpha < beta:
    //   true score <= alpha        returns r with true score <= r <= alpha
    //   alpha < true score < beta  returns the true score
    //   true score >= beta         returns r with beta <= r <= true score
    // `theirFourCells` is FourCompletingCells of the opponent's stones and
    // `tableKey` the smaller of the board's key and its mirror image's,
    // which the parent works out anyway for its move ordering.
    int Negamax(const TBitBoard& board, int alpha, int beta, std::uint64_t theirFourCells,
                std::uint64_t tableKey);
    int Negamax(const TBitBoard& board, int alpha, int beta) {
        return Negamax(board, alpha, beta, solver_bits::FourCompletingCells(board.Theirs()),
                       CanonicalKey(board));
    }

    // The exact score of `board` under the same assumption, by null windows.
    int RootScore(const TBitBoard& board);

    void Poll();
    // Empties the tables a solve uses: the large one, which a helper
    // shares, and this thread's and the helper's near tables.
    void ClearTables();

    // The table for a position with `empty` empty cells. Positions near the
    // leaves are most of those visited but cheap to search again; their own
    // small table stays in the processor's cache, where the large one's
    // slots are read from memory at every visit.
    TTranspositionTable& TableFor(int empty) { return empty > kNearEmpty ? table_ : nearTable_; }

    TTranspositionTable table_;
    TTranspositionTable nearTable_;
    const TOpeningBook* book_ = nullptr;
    const std::atomic<int>* stop_ = nullptr;
    SolveProgressFn progress_ = nullptr;
    void* progressContext_ = nullptr;
    std::uint64_t nodes_ = 0;
    bool stopped_ = false;
    bool keepTable_ = false;
    int rootEmpty_ = 0;
    int rootLower_ = 0;
    int rootUpper_ = 0;
    // The column SolveColumns is solving, whose value is the negated score of
    // the root of RootScore; -1 when the root is the position itself.
    int rootColumn_ = -1;
    // This solver is a helper: it takes some moves in another order
    // (perturb_, while it does) and some columns too.
    bool variant_ = false;
    bool perturb_ = false;
    std::unique_ptr<THelper> helper_;
};
