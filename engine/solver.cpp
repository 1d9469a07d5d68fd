// Two moves are scored side by side in one GCC vector (MovePair below).
// The helpers that take and return it are inlined here, so GCC's note that
// a 32-bit processor would pass such a vector differently between files
// does not apply.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

#include "engine/solver.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <system_error>
#include <thread>

namespace {

// How many positions pass between two looks at the stop flag and progress.
constexpr std::uint64_t kPollMask = (1u << 16) - 1;

// Columns from the centre outwards: central stones take part in more lines,
// so among equally promising moves the central ones are tried first.
constexpr int kCentreFirst[kColumns] = {3, 2, 4, 1, 5, 0, 6};

// Up to seven moves, kept sorted by falling score; a move added with the same
// score as earlier ones goes after them.
// Each move comes with the table key of the position it leads to and the
// cells where the mover then completes four.
struct TMoveList {
    std::uint64_t move[kColumns];
    std::uint64_t key[kColumns];
    std::uint64_t fourCells[kColumns];
    int column[kColumns];
    int score[kColumns];
    int size = 0;

    void Add(std::uint64_t m, std::uint64_t k, std::uint64_t f, int c, int s) {
        int i = size++;
        for (; i > 0 && score[i - 1] < s; --i) {
            move[i] = move[i - 1];
            key[i] = key[i - 1];
            fourCells[i] = fourCells[i - 1];
            column[i] = column[i - 1];
            score[i] = score[i - 1];
        }
        move[i] = m;
        key[i] = k;
        fourCells[i] = f;
        column[i] = c;
        score[i] = s;
    }
};

// Above this many empty cells a position's subtree is large enough that
// looking up all its children in the table first pays for the lookups.
constexpr int kChildLookupEmpty = 16;

// When the board fills up column by column, the side that moved first gets
// the cells of rows 1, 3 and 5 counted from the bottom, the other side those
// of rows 2, 4 and 6; a threat on one's own kind of row is the one that
// tends to decide the game, so it counts half as much again.
constexpr std::uint64_t kFirstMoverRows = solver_bits::kBottomRow * 0b010101;
constexpr std::uint64_t kSecondMoverRows = solver_bits::kBottomRow * 0b101010;
// Above any count of threats, so the table's move always goes first.
constexpr int kTableMoveBonus = 128;
// A helper thread takes its own way above this many empty cells, where the
// subtrees are large enough to be worth searching side by side. Measured
// on hints of 8 to 10 stones: 24 searched more positions than it spared,
// and 32 left the slowest proofs to one thread.
constexpr int kHelperPartsEmpty = 28;

using MovePair = std::uint64_t __attribute__((vector_size(16)));

// The highest stone of column `c` among `stones`; 0 when there is none.
std::uint64_t TopStone(std::uint64_t stones, int c) {
    const std::uint64_t column = stones & solver_bits::ColumnCells(c);
    return column == 0 ? 0 : std::uint64_t{1} << (63 - std::countl_zero(column));
}

// Whether the book holds `before`, a position a stone or two back from the
// one the caller bounds; if so `score` is its score and `best` says whether
// its move into column `c` (as `before` sees its columns) is one of its best.
bool FindBefore(const TOpeningBook& book, const TBitBoard& before, int c, int& score, bool& best) {
    const std::uint64_t key = CanonicalKey(before);
    std::uint8_t columns = 0;
    if (!book.Find(key, before.stones, score, columns)) return false;
    best = (ColumnsSeenFrom(before, key, columns) >> c & 1) != 0;
    return true;
}

// What the book says of `board`, one stone past the book's depth, from the
// positions before its last stone: each of them scores at least minus this
// one's, of which it is a child, and exactly that when its last stone was
// one of that parent's best moves, more otherwise. Returns a lower bound
// on the score, below every score when the book holds no parent, and sets
// `exact` when the bound is the score.
int ParentsLowerBound(const TOpeningBook& book, const TBitBoard& board, bool& exact) {
    int lower = -kCells;
    exact = false;
    if (board.stones != book.Stones() + 1) return lower;
    const std::uint64_t theirs = board.Theirs();
    for (int c = 0; c < kColumns; ++c) {
        // Only a column topped by the side that moved last can have taken
        // the last stone.
        const std::uint64_t top = TopStone(board.all, c);
        if ((top & theirs) == 0) continue;
        TBitBoard parent;
        parent.all = board.all ^ top;
        parent.mine = theirs ^ top;
        parent.stones = board.stones - 1;
        int score = 0;
        bool best = false;
        if (!FindBefore(book, parent, c, score, best)) continue;
        if (best) {
            exact = true;
            return -score;
        }
        lower = std::max(lower, -score + 1);
    }
    return lower;
}

// What the book says of `board`, two stones past the book's depth, from the
// positions before its last two stones. Where the earlier of the two was one
// of such a position's best moves, the reply after it could have been any,
// this one included; so the side to move here, who was to move there too,
// scores at least what it scored there. Returns that lower bound, below
// every score when the book holds no such position.
int GrandparentsLowerBound(const TOpeningBook& book, const TBitBoard& board) {
    int lower = -kCells;
    if (board.stones != book.Stones() + 2) return lower;
    for (int c = 0; c < kColumns; ++c) {
        const std::uint64_t reply = TopStone(board.all, c);
        if ((reply & board.Theirs()) == 0) continue;
        for (int d = 0; d < kColumns; ++d) {
            const std::uint64_t move = TopStone(board.all ^ reply, d);
            if ((move & board.mine) == 0) continue;
            TBitBoard grandparent;
            grandparent.all = board.all ^ reply ^ move;
            grandparent.mine = board.mine ^ move;
            grandparent.stones = board.stones - 2;
            int score = 0;
            bool best = false;
            if (FindBefore(book, grandparent, d, score, best) && best)
                lower = std::max(lower, score);
        }
    }
    return lower;
}

}  // namespace

int ValueToScore(int value, int empty) {
    if (value > 0) return (empty + 1) / 2 - (value + 1) / 2 + 1;
    if (value < 0) return -(empty / 2 - (-value) / 2 + 1);
    return 0;
}

int ScoreToValue(int score, int empty) {
    if (score > 0) return 2 * ((empty + 1) / 2 - (score - 1)) - 1;
    if (score < 0) return -2 * (empty / 2 - (-score - 1));
    return 0;
}

// The helper's own table is the smallest there is and never used: its
// slots are replaced by the main solver's before each solve.
// Both threads make the same probes of the value. A helper that probed the
// window next to the main thread's, each thread giving up a probe that the
// other's answer had made moot, came within 5 % of this either way on sets
// of seven- and eight-stone hints: the slowest hints are one long probe, or
// a column test, which that does not split.
struct TSolver::THelper {
    TSolver solver{0};
    std::atomic<int> stop{0};
    std::atomic<int> done{0};
};

TSolver::TSolver(std::size_t tableBytes) : table_(tableBytes), nearTable_(kNearTableBytes) {}
TSolver::TSolver(TSolver&&) noexcept = default;
TSolver& TSolver::operator=(TSolver&&) noexcept = default;
TSolver::~TSolver() = default;

void TSolver::SetHelperThread(bool on) {
    if (!on || !TTranspositionTable::kSharable) {
        helper_.reset();
        return;
    }
    if (helper_ != nullptr) return;
    table_.UseWholeTable();
    helper_ = std::make_unique<THelper>();
    helper_->solver.variant_ = true;
    helper_->solver.SetKeepTable(true);
    helper_->solver.SetStopFlag(&helper_->stop);
}

void TSolver::ShareTableOf(TSolver& other) {
    if (!TTranspositionTable::kSharable || &other == this) return;
    if (!other.table_.UsesWholeTable()) other.table_.UseWholeTable();
    table_.ShareSlotsOf(other.table_);
}

template <typename Work>
auto TSolver::WithHelper(const Work& solve) {
    if (helper_ == nullptr) return solve(*this);
    THelper& helper = *helper_;
    // The near table stays the helper's own: its slots are read and
    // written at nearly every position, and shared they would pass between
    // the two processors' caches all the time (tried: a set of seven-stone
    // hints took as long as with no near table at all).
    helper.solver.table_.ShareSlotsOf(table_);
    helper.solver.book_ = book_;
    helper.stop.store(0);
    helper.done.store(0);
    decltype(solve(*this)) theirs;
    std::thread thread;
    try {
        thread = std::thread([&] {
            theirs = solve(helper.solver);
            helper.done.store(1);
        });
    } catch (const std::system_error&) {
        // No thread to be had: the solve runs alone.
    }
    auto ours = solve(*this);
    if (!thread.joinable()) return ours;
    helper.stop.store(1);
    thread.join();
    // Both answers are exact; whichever thread finished first stopped the
    // other, and its answer is the one.
    const std::uint64_t positions = nodes_ + helper.solver.nodes_;
    auto& answer = ours.complete ? ours : theirs;
    answer.positions = positions;
    return answer;
}

void TSolver::ClearTables() {
    table_.Clear();
    nearTable_.Clear();
    if (helper_ != nullptr) helper_->solver.nearTable_.Clear();
}

void TSolver::Poll() {
    table_.GrowIfCrowded();
    nearTable_.GrowIfCrowded();
    if (stop_ != nullptr && stop_->load(std::memory_order_relaxed) != 0) stopped_ = true;
    // The helper has the answer: searching on would only repeat it.
    if (helper_ != nullptr && helper_->done.load(std::memory_order_relaxed) != 0) stopped_ = true;
    if (progress_ != nullptr && !stopped_) {
        TSolveProgress progress{nodes_, ScoreToValue(rootLower_, rootEmpty_),
                                ScoreToValue(rootUpper_, rootEmpty_)};
        if (rootColumn_ >= 0) {
            // The parent's score for the column is the child's negated, one
            // empty cell more.
            progress = {nodes_, ScoreToValue(-rootUpper_, rootEmpty_ + 1),
                        ScoreToValue(-rootLower_, rootEmpty_ + 1), rootColumn_};
        }
        progress_(progressContext_, progress);
    }
}

int TSolver::Negamax(const TBitBoard& board, int alpha, int beta, std::uint64_t theirFourCells,
                     std::uint64_t tableKey) {
    assert(alpha < beta);
    assert(!board.CanWinNow());
    if ((++nodes_ & kPollMask) == 0) Poll();
    if (stopped_) return 0;

    // Every move that does not hand the opponent four at once; with none,
    // the opponent completes four with its next move, move 2.
    assert(theirFourCells == solver_bits::FourCompletingCells(board.Theirs()));
    const std::uint64_t safe = board.SafeMoves(theirFourCells);
    const int empty = board.Empty();
    if (safe == 0) return -(empty / 2);
    // With two cells left and neither side able to complete four on the
    // next move, the board fills without a four.
    if (empty <= 2) return 0;

    // Nobody completes four within the next two moves, so the opponent's
    // earliest four is move 4 and ours is move 3.
    const int lowest = -((empty - 2) / 2);
    if (alpha < lowest) {
        alpha = lowest;
        if (alpha >= beta) return alpha;
    }
    const int highest = (empty - 1) / 2;
    if (beta > highest) {
        beta = highest;
        if (alpha >= beta) return beta;
    }

    // Counting the fewest stones each side still needs for a four, in lines
    // free of the other's stones, sharpens these two bounds; it spared 2 %
    // of the positions of the slowest hints and none of their time.

    // What the side to move or its opponent gets by always playing on top
    // of the other's move.
    if (const int claimed = board.ClaimEvenUpper(); claimed < beta) {
        beta = claimed;
        if (alpha >= beta) return beta;
    }
    if (const int claimed = board.ClaimEvenLower(); claimed > alpha) {
        alpha = claimed;
        if (alpha >= beta) return alpha;
    }

    // The book before anything that searches: a forced move would otherwise
    // lead a position the book holds into a search one stone deeper.
    assert(tableKey == CanonicalKey(board));
    int booked = 0;
    if (book_ != nullptr && book_->Find(tableKey, board.stones, booked)) return booked;
    // Two stones past the book: a search of seven stones meets these as its
    // root's children, where a bound on their score is one on the root's.
    if (book_ != nullptr && board.stones == book_->Stones() + 2) {
        if (const int known = GrandparentsLowerBound(*book_, board); known > alpha) {
            alpha = known;
            if (alpha >= beta) return alpha;
        }
    }

    // A forced move's score is exactly the child's, which the child looks up
    // and stores itself; an entry of our own would only cost a memory access.
    if ((safe & (safe - 1)) == 0) {
        TBitBoard child = board;
        child.Play(safe);
        return -Negamax(child, -beta, -alpha);
    }

    // Mirror images share one entry; the entry's move is then mirrored too.
    const bool flip = tableKey != board.Key();
    TTranspositionTable& table = TableFor(empty);
    TTranspositionTable& childTable = TableFor(empty - 1);
    const TTableEntry known = table.Probe(tableKey);
    int tableMove = -1;
    if (known.found) {
        if (known.lower > alpha) {
            alpha = known.lower;
            if (alpha >= beta) return alpha;
        }
        if (known.upper < beta) {
            beta = known.upper;
            if (alpha >= beta) return beta;
        }
        if (known.move >= 0) tableMove = flip ? kColumns - 1 - known.move : known.move;
    }

    // The move that worked before first, then the moves that leave the most
    // cells where we would complete four, those on our own kind of row and
    // those just above the opponent's next cells counting more.
    TMoveList moves;
    std::uint64_t candidates[kColumns];
    int candidateColumns[kColumns];
    int count = 0;
    for (const int c : kCentreFirst) {
        const std::uint64_t move = safe & solver_bits::ColumnCells(c);
        if (move == 0) continue;
        candidates[count] = move;
        candidateColumns[count] = c;
        ++count;
    }
    const std::uint64_t goodRows = (board.stones & 1) == 0 ? kFirstMoverRows : kSecondMoverRows;
    // Two moves at a time, side by side in one vector: their threats and
    // their children's table keys take the instructions of one.
    for (int i = 0; i < count; i += 2) {
        const MovePair move = {candidates[i], candidates[i + 1 < count ? i + 1 : i]};
        // Where the mover completes four after the move: the child's
        // opponent's cells, handed on; the empty ones are its threats.
        const MovePair fourCells = solver_bits::FourCompletingCellsOf(board.mine | move);
        const MovePair threats = fourCells & ~(board.all | move);
        // A threat just above a cell the opponent can play next turns that
        // cell into a move it cannot make: one point more.
        const MovePair playableNext =
            ((board.all | move) + solver_bits::kBottomRow) & solver_bits::kBoardCells;
        const MovePair threatScores = 2 * solver_bits::CountOf(threats) +
                                      solver_bits::CountOf(threats & goodRows) +
                                      solver_bits::CountOf(threats & (playableNext << 1));
        const MovePair childKey = (board.all ^ board.mine) + (board.all | move);
        const MovePair childMirrored = MirroredKeyOf(childKey);
        const MovePair childTableKey = childKey < childMirrored ? childKey : childMirrored;
        for (int j = i; j < count && j < i + 2; ++j) {
            int score = static_cast<int>(threatScores[j - i]);
            if (candidateColumns[j] == tableMove) score += kTableMoveBonus;
            // The child's table slot is almost never cached; ask for it now,
            // so the reads for all children overlap.
            childTable.Prefetch(childTableKey[j - i]);
            moves.Add(candidates[j], childTableKey[j - i], fourCells[j - i], candidateColumns[j],
                      score);
        }
    }

    // A child where the answer on top of every move does not let the
    // opponent win cuts at once too.
    if ((board.stones & 1) != 0 && beta <= 1) {
        for (int i = 0; i < moves.size; ++i) {
            TBitBoard child = board;
            child.Play(moves.move[i]);
            const int claimed = child.ClaimEvenUpper();
            if (-claimed >= beta) return -claimed;
        }
    }
    // A child already known to be bad enough for the opponent cuts at once.
    for (int i = 0; empty > kChildLookupEmpty && i < moves.size; ++i) {
        const TTableEntry childKnown = childTable.Probe(moves.key[i]);
        if (childKnown.found && -childKnown.upper >= beta) return -childKnown.upper;
    }

    // A helper parts ways with the main search after the first move: when
    // that does not cut, every other move must be refuted too, and the
    // helper takes them from the last while the main search goes from the
    // second, so that each finds settled in the table what the other has
    // searched. The first move stays first, since it is the one that cuts
    // wherever one does. (Swapping the first two moves instead, as the
    // helper did before, left the slowest known hint at 2.4 s; this takes
    // it to 0.5 to 1.2 s.)
    const bool fromLast = perturb_ && empty > kHelperPartsEmpty;
    int bestColumn = -1;
    for (int k = 0; k < moves.size; ++k) {
        const int i = fromLast && k > 0 ? moves.size - k : k;
        TBitBoard child = board;
        child.Play(moves.move[i]);
        const int score = -Negamax(child, -beta, -alpha, moves.fourCells[i], moves.key[i]);
        if (stopped_) return 0;
        const int storedColumn = flip ? kColumns - 1 - moves.column[i] : moves.column[i];
        if (score >= beta) {
            table.StoreLower(tableKey, empty, score, storedColumn);
            return score;
        }
        if (score > alpha) {
            alpha = score;
            bestColumn = storedColumn;
        }
    }
    table.StoreUpper(tableKey, empty, alpha, bestColumn);
    return alpha;
}

int TSolver::RootScore(const TBitBoard& board) {
    const int empty = board.Empty();
    int lower = -(empty / 2);
    int upper = (empty - 1) / 2;
    rootEmpty_ = empty;
    if (book_ != nullptr) {
        int booked = 0;
        if (book_->Find(CanonicalKey(board), board.stones, booked)) return booked;
        bool exact = false;
        const int parents = ParentsLowerBound(*book_, board, exact);
        if (exact) return parents;
        lower = std::max(lower, parents);
        lower = std::max(lower, GrandparentsLowerBound(*book_, board));
    }
    // The sign first: most positions are near a draw, and a window at 0 is
    // the cheapest to settle there. Then the range narrows from the end
    // nearest a draw, one step, then two, four, ...: the winner of an early
    // position completes four late and the loser holds out almost to the
    // end, so the value is usually within a step or two of that end, where
    // probes far from the value would be wasted; once a probe overshoots,
    // the range left halves.
    int step = 1;
    bool bisecting = false;
    while (lower < upper) {
        rootLower_ = lower;
        rootUpper_ = upper;
        const bool sign = lower < 0 && upper > 0;
        const bool up = lower > 0;  // a win: does it come any earlier than lower says?
        int probe = lower + (upper - lower) / 2;
        if (sign)
            probe = 0;
        else if (!bisecting)
            probe = up ? std::min(lower + step - 1, upper - 1) : std::max(upper - step, lower);
        const int r = Negamax(board, probe, probe + 1);
        if (stopped_) return 0;
        const bool high = r > probe;
        if (high)
            lower = r;
        else
            upper = r;
        if (!sign) {
            // A probe past the value ends the steps; the range left halves.
            if (high != up) bisecting = true;
            step *= 2;
        }
    }
    return lower;
}

TSolveResult TSolver::Solve(const TPosition& position, bool findBestColumns) {
    return Solve(position, findBestColumns ? TBestColumns::All : TBestColumns::None);
}

TSolveResult TSolver::SolveNearestBest(const TPosition& position) {
    return Solve(position, TBestColumns::NearestCentre);
}

TSolveResult TSolver::Solve(const TPosition& position, TBestColumns bestColumns) {
    assert(IsValidPosition(position));
    TSolveResult booked;
    if (FromBook(TBitBoard::FromPosition(position), bestColumns, booked)) return booked;
    if (!keepTable_) ClearTables();
    return WithHelper(
        [&](TSolver& solver) { return solver.SolveFromTable(position, bestColumns); });
}

// Before the table is cleared or a helper started: a lookup needs neither.
bool TSolver::FromBook(const TBitBoard& board, TBestColumns bestColumns,
                       TSolveResult& result) const {
    const int empty = board.Empty();
    const std::uint64_t key = CanonicalKey(board);
    int score = 0;
    std::uint8_t best = 0;
    if (book_ == nullptr || empty == 0 || board.CanWinNow() ||
        !book_->Find(key, board.stones, score, best))
        return false;
    best = ColumnsSeenFrom(board, key, best);
    result = {};
    if (bestColumns == TBestColumns::All) result.bestColumns = best;
    for (int i = 0; i < kColumns && bestColumns == TBestColumns::NearestCentre; ++i) {
        if ((best >> kCentreFirst[i] & 1) != 0) {
            result.bestColumns = static_cast<std::uint8_t>(1u << kCentreFirst[i]);
            break;
        }
    }
    result.complete = true;
    result.value = ScoreToValue(score, empty);
    result.positions = 1;
    return true;
}

TSolveResult TSolver::SolveFromTable(const TPosition& position, TBestColumns bestColumns) {
    perturb_ = variant_;
    nodes_ = 1;
    stopped_ = false;
    rootColumn_ = -1;
    TSolveResult result;
    const TBitBoard board = TBitBoard::FromPosition(position);
    const int empty = board.Empty();
    const std::uint64_t playable = board.Playable();
    const std::uint64_t winning = board.MyWinningCells() & playable;

    int score = 0;
    if (empty == 0)
        score = 0;
    else if (winning != 0)
        score = (empty + 1) / 2;
    else
        score = RootScore(board);
    if (stopped_) {
        result.positions = nodes_;
        return result;
    }
    // The value is known now; the progress of the search for the best
    // columns that follows must say so, not the range before the last probe.
    rootEmpty_ = empty;
    rootLower_ = score;
    rootUpper_ = score;

    // For all best columns a helper takes the columns from the other end,
    // so that the two threads share them out, and keeps the usual order
    // within each: a column that does not keep the value is refuted move by
    // move, and a second move tried first there only makes the refutation
    // longer (tried on the empty board: 48 s instead of 26).
    const bool fromRight = variant_ && bestColumns == TBestColumns::All;
    if (fromRight) perturb_ = false;

    // A column keeps the value when the opponent's score after it is at
    // most -score; a null window just above -score tells exactly that.
    for (int i = 0; i < kColumns && bestColumns != TBestColumns::None; ++i) {
        const int c =
            bestColumns == TBestColumns::All ? (fromRight ? kColumns - 1 - i : i) : kCentreFirst[i];
        const std::uint64_t move = playable & solver_bits::ColumnCells(c);
        if (move == 0) continue;
        bool keeps = false;
        if ((winning & move) != 0) {
            keeps = score == (empty + 1) / 2;
        } else if (winning == 0) {
            TBitBoard child = board;
            child.Play(move);
            if (child.CanWinNow()) {
                ++nodes_;
                keeps = score == -(empty / 2);
            } else {
                keeps = Negamax(child, -score, -score + 1) <= -score;
            }
            if (stopped_) {
                result.positions = nodes_;
                return result;
            }
        }
        if (keeps) {
            result.bestColumns = static_cast<std::uint8_t>(result.bestColumns | 1u << c);
            if (bestColumns == TBestColumns::NearestCentre) break;
        }
    }

    result.complete = true;
    result.value = ScoreToValue(score, empty);
    result.positions = nodes_;
    return result;
}

TColumnValues TSolver::SolveColumns(const TPosition& position) {
    assert(IsValidPosition(position));
    if (!keepTable_) ClearTables();
    return WithHelper([&](TSolver& solver) { return solver.ColumnsFromTable(position); });
}

TColumnValues TSolver::ColumnsFromTable(const TPosition& position) {
    perturb_ = variant_;
    nodes_ = 1;
    stopped_ = false;
    TColumnValues result;
    const TBitBoard board = TBitBoard::FromPosition(position);
    const int empty = board.Empty();
    const std::uint64_t playable = board.Playable();
    const std::uint64_t winning = board.MyWinningCells() & playable;
    // The children share the table, which holds bounds that are true
    // whichever root they were found under, so what one child's search
    // learnt about common positions serves the next. A helper starts from
    // the edge, so that the two threads meet in the middle.
    for (int i = 0; i < kColumns; ++i) {
        const int c = kCentreFirst[variant_ ? kColumns - 1 - i : i];
        const std::uint64_t move = playable & solver_bits::ColumnCells(c);
        if (move == 0) continue;
        result.playable = static_cast<std::uint8_t>(result.playable | 1u << c);
        int score = 0;
        if ((winning & move) != 0) {
            score = (empty + 1) / 2;
        } else {
            TBitBoard child = board;
            child.Play(move);
            if (child.CanWinNow() || child.Empty() == 0) {
                // A four at once, or a full board: no search.
                ++nodes_;
                score = child.Empty() == 0 ? 0 : -(empty / 2);
            } else {
                rootColumn_ = c;
                score = -RootScore(child);
                rootColumn_ = -1;
                if (stopped_) {
                    result.positions = nodes_;
                    return result;
                }
            }
        }
        result.value[c] = ScoreToValue(score, empty);
    }
    result.complete = true;
    result.positions = nodes_;
    return result;
}
