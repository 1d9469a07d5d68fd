// The search below the root, included by search.cpp once per instruction
// set it is compiled for, each time inside a namespace of its own and with
// the compiler set for that instruction set, so that every copy's code is
// its own. What differs between the copies comes in as the template
// parameter `Lanes` of StonePlan and Tree (see search_lanes.h).
//
// Everything this file uses is included by search.cpp before it; it has no
// include guard because it is meant to be read more than once.

using board_bits::FindThrees;
using board_bits::HasFourFromThrees;
using board_bits::PlayerBits;
using board_bits::Threes;
using board_bits::ThreesScore;
using board_bits::WeightScore;

// Below the root a node needs only three words: the stones of the side to
// move, the stones of the other side, and NextBit of every column packed the
// same way (byte c, so 0x40 in a byte marks a full column). A trial move is
// then one OR, and passing the turn swaps the two stone words; nothing is
// copied back because nothing is changed in place.
constexpr std::uint64_t kFullBits = 0x0040'4040'4040'4040ull;
using byte_lanes::ByteAt;
using byte_lanes::ByteFlags;
using byte_lanes::ColumnByte;
using byte_lanes::kByteHighBits;
using byte_lanes::kByteOnes;

// The eight-byte read stays inside the record: NextBit is followed by
// MoveCount, which the mask drops.
inline std::uint64_t NextBits(const TPosition& position) {
    return byte_lanes::LoadBytes(position.NextBit) & byte_lanes::kSevenColumns;
}

// Two words side by side in one vector register; the operators work on
// both at once.
using WordPair = std::uint64_t __attribute__((vector_size(16)));
// Four words, for the gains of a stone's cells at three heights at once.
using WordQuad = std::uint64_t __attribute__((vector_size(32)));

// `factor` times `word` by shifts and adds, for words whose bytes stay
// below 256 after the product, so no byte carries into the next.
template <int factor, typename Word>
constexpr Word Times(Word word) {
    Word product = word & 0;
    for (int b = 0; (factor >> b) != 0; ++b)
        if ((factor >> b) & 1) product += word << b;
    return product;
}

// The most one stone can add to its player's evaluation.
constexpr int kMaxGain = board_bits::MaxStoneGain();
// Gains live one per byte and are compared against a threshold by
// subtracting it with the byte's top bit set, so they must stay below 128.
static_assert(kMaxGain < 128, "a stone's gain must fit in seven bits");
// The reply grid marks a four with the margin 127, above any real one.
static_assert(kMaxGain < 127, "a margin of 127 must stay free for a four");

// What a player's next stone would add to their evaluation, worked out once
// for every column and shared by all the nodes in which that player moves
// with the same stones: only the candidate cell on top of one column differs
// between them.
//
// For a set of candidate cells, at most one per column, `Gain` gives per
// column byte what dropping a stone into that column's candidate cell adds
// to the player's evaluation: the column's weight, the vertical three it
// closes, and the horizontal or diagonal weight for each three-column window
// that holds no three of its direction yet and gets one through the new
// stone. A window holds at most one three through a given cell and
// direction, so each window adds once, as the evaluation counts it.
//
// `Word` is one 64-bit word, or a WordPair holding the same player's masks
// in both halves, which works out two sets of cells at once.
template <typename Word>
struct GainPlan {
    // Each three-in-a-line term: cells that would complete a three, with the
    // new stone first, middle or last in its window, left out where that
    // window already holds a three of its direction (it scores once).
    Word vertical;
    Word first[3], middle[3], last[3];
    // Cells that would complete four.
    Word fours;
    // The player's own evaluation before the move.
    int evaluation;

    // From the player's stones `stones`, their threes and their evaluation.
    GainPlan(std::uint64_t stones, const Threes& threes, int ownEvaluation) {
        constexpr int kStep[3] = {8, 9, 7};  // horizontal, rising, falling
        const Word s = Splat(stones);
        const Word held3[3] = {Splat(threes.horizontal), Splat(threes.rising),
                               Splat(threes.falling)};
        vertical = (s << 1) & (s << 2);
        fours = four_cells::VerticalFours(s, vertical);
        for (int d = 0; d < 3; ++d) {
            const int k = kStep[d];
            const Word after1 = s >> k, after2 = s >> (2 * k);
            const Word before1 = s << k, before2 = s << (2 * k);
            first[d] = after1 & after2;
            middle[d] = before1 & after1;
            last[d] = before1 & before2;
            fours |= four_cells::LineFours(s, last[d], first[d], k);
            // The windows holding a three, as whole bytes at their first
            // column (a flag 0x40 less itself shifted down is 0x3F), moved
            // to the middle and last column of the window.
            const Word heldFlags = ByteFlags(held3[d]);
            const Word held = heldFlags - (heldFlags >> 6);
            first[d] &= ~held;
            middle[d] &= ~(held << 8);
            last[d] &= ~(held << 16);
        }
        evaluation = ownEvaluation;
    }

    explicit GainPlan(std::uint64_t s) : GainPlan(s, FindThrees(s), board_bits::EvaluateBits(s)) {}

    static Word Splat(std::uint64_t word) {
        if constexpr (std::is_same_v<Word, std::uint64_t>) {
            return word;
        } else if constexpr (std::is_same_v<Word, WordPair>) {
            return Word{word, word};
        } else {
            return Word{word, word, word, word};
        }
    }

    // Per column byte, the evaluation gained by a stone on `cells` (bits 0..5
    // of a byte only, at most one per column).
    Word Gain(Word cells) const {
        Word windows[3];
        for (int d = 0; d < 3; ++d) {
            // The window starting at the new stone's column, one column
            // before it, and two before it.
            windows[d] = (ByteFlags(cells & first[d]) + ByteFlags(cells & middle[d]) +
                          ByteFlags(cells & last[d])) >>
                         6;
        }
        const Word verticals = ByteFlags(cells & vertical) >> 6;
        const Word lines = board_bits::ColumnWeightBytes() +
                           Times<kEvaluation.verticalThree>(verticals) +
                           Times<kEvaluation.horizontalThree>(windows[0]);
        // Equal diagonal weights take one product for both diagonals.
        if constexpr (kEvaluation.risingThree == kEvaluation.fallingThree) {
            return lines + Times<kEvaluation.risingThree>(windows[1] + windows[2]);
        } else {
            return lines + Times<kEvaluation.risingThree>(windows[1]) +
                   Times<kEvaluation.fallingThree>(windows[2]);
        }
    }
};

// Per column byte, a value at three heights above the lowest empty cells,
// kept as the lowest and the two steps up, which is how the moves after some
// columns were raised read them.
struct ThreeHeights {
    std::uint64_t lowest, firstStep, secondStep;

    ThreeHeights() = default;
    explicit ThreeHeights(const std::uint64_t (&rows)[3])
        : lowest(rows[0]), firstStep(rows[0] ^ rows[1]), secondStep(rows[1] ^ rows[2]) {}

    // The row the moves start from once the columns in `raised` (whole
    // bytes) stand one higher, and how the row above it differs.
    std::uint64_t Low(std::uint64_t raised) const { return lowest ^ (firstStep & raised); }
    std::uint64_t Change(std::uint64_t raised) const {
        return (firstStep & ~raised) | (secondStep & raised);
    }
};

// A player's next move as its parent plans it: per column, the candidate
// cell (0 for a full column), whether it completes four, and what it adds to
// the player's evaluation.
struct PlannedMoves {
    std::uint64_t cells;
    std::uint64_t fours;
    std::uint64_t gain;
};

// The same for the lowest empty cells and, kept as the difference from
// them, for the cells on top of those, so that a grandchild can mix in the
// one column its parent raised.
struct RaisedMoves {
    PlannedMoves low, raisedChange;
    std::uint64_t fours;  // every cell that would complete four

    RaisedMoves() = default;
    RaisedMoves(const GainPlan<WordPair>& plan, std::uint64_t next) {
        const std::uint64_t lowCells = next & byte_lanes::kLowSixBits;
        const std::uint64_t raisedCells = (next << 1) & byte_lanes::kLowSixBits;
        const WordPair gains = plan.Gain(WordPair{lowCells, raisedCells});
        fours = plan.fours[0];
        low = {lowCells, fours & lowCells, gains[0]};
        raisedChange = {lowCells ^ raisedCells, 0, gains[0] ^ gains[1]};
    }

    // From cells and gains worked out for the columns at three heights: the
    // columns in `raised` stand one cell higher than the lowest row.
    RaisedMoves(const ThreeHeights& cells, const ThreeHeights& gains, std::uint64_t allFours,
                std::uint64_t raised) {
        const std::uint64_t lowCells = cells.Low(raised);
        fours = allFours;
        low = {lowCells, fours & lowCells, gains.Low(raised)};
        raisedChange = {cells.Change(raised), 0, gains.Change(raised)};
    }

    // The moves after a stone in `column` raised it by one cell.
    PlannedMoves After(int column) const {
        const std::uint64_t mask = ColumnByte(column);
        const std::uint64_t cells = low.cells ^ (raisedChange.cells & mask);
        return {cells, fours & cells, low.gain ^ (raisedChange.gain & mask)};
    }
};

// Per column byte, the lowest empty cells of `next` and the cells one and
// two above them (0 where that is above the top row).
inline void CellsAtThreeHeights(std::uint64_t next, std::uint64_t (&cells)[3]) {
    cells[0] = next & byte_lanes::kLowSixBits;
    cells[1] = (next & (0x1F * kByteOnes)) << 1;
    cells[2] = (next & (0x0F * kByteOnes)) << 2;
}

// One more stone for a player: the player's stones with it, their threes,
// and whether it completes four.
struct PlacedStone {
    std::uint64_t stones;
    Threes threes;
    bool four;

    PlacedStone(std::uint64_t own, std::uint64_t cell)
        : stones(own | cell), threes(FindThrees(stones)), four(HasFourFromThrees(stones, threes)) {}

    // The player's evaluation with the stone, from their weight term before it.
    template <typename Count>
    int Evaluation(int ownWeight, int column) const {
        return ownWeight + kEvaluation.column[column] + ThreesScore<Count>(threes);
    }
};

// One stone of the side that moves three plies from the end, and what its
// last-ply moves are then worth. The gain of a cell depends only on the
// player's stones and that cell, so the gains are worked out once for the
// cells at three heights above the empty cells of `base`: the moves in
// between only raise columns, and the last ply mixes in the heights it
// needs. Siblings three plies from the end share one of these per column.
template <typename Lanes>
struct StonePlan {
    bool four;            // the new stone completes four; nothing else is set then
    int evaluation;       // the player's evaluation with the new stone
    std::uint64_t fours;  // cells that would then complete four
    ThreeHeights gains;

    // Plans the stone `cell` (in `column`) on top of the player's stones
    // `own`, whose weight term is `ownWeight`, for the cells at three
    // heights `cells`. Kept out of line: building a plan is the rarer path,
    // and inlined into the search loops it crowds their registers.
    [[gnu::noinline]] void Place(std::uint64_t own, std::uint64_t cell, int column, int ownWeight,
                                 const std::uint64_t (&cells)[3]) {
        const PlacedStone placed(own, cell);
        four = placed.four;
        if (four) return;
        evaluation = placed.template Evaluation<typename Lanes::Count>(ownWeight, column);
        if constexpr (Lanes::kGainWords == 4) {
            const GainPlan<WordQuad> plan(placed.stones, placed.threes, evaluation);
            fours = plan.fours[0];
            const WordQuad all = plan.Gain(WordQuad{cells[0], cells[1], cells[2], 0});
            gains = ThreeHeights({all[0], all[1], all[2]});
        } else if constexpr (Lanes::kGainWords == 2) {
            const GainPlan<WordPair> plan(placed.stones, placed.threes, evaluation);
            fours = plan.fours[0];
            const WordPair low = plan.Gain(WordPair{cells[0], cells[1]});
            gains = ThreeHeights({low[0], low[1], plan.Gain(WordPair{cells[2], cells[2]})[0]});
        } else {
            const GainPlan<std::uint64_t> plan(placed.stones, placed.threes, evaluation);
            fours = plan.fours;
            gains = ThreeHeights({plan.Gain(cells[0]), plan.Gain(cells[1]), plan.Gain(cells[2])});
        }
    }
};

// The stones dropped in one search, and the nodes below the root. Each node
// returns as Searcher::Negamax promises; the stone words are those of the
// side to move (`own`) and of the other side (`other`), with `next` packed
// like them.
template <typename Lanes>
struct Tree {
    std::int32_t moves = 0;

    // The last ply, all of whose moves are planned: `moves` are the side to
    // move's, and `base` is the rest of each move's score, the same for all.
    // Trying the columns in order, the first that completes four or whose
    // score reaches the cut decides; every open column up to it is counted.
    // All columns are weighed at once, so the last ply costs the same
    // whether it stops at column 0 or tries all seven.
    //
    // The nodes of the last three plies count into a local `counted`, which
    // stays in a register, and hand it to `moves` once per node three plies
    // from the end.
    //
    // A move cuts when its score beats alpha and reaches beta, that is when
    // it reaches `cut`: beta itself for a proper window, alpha + 1 for an
    // empty or inverted one, which only the public entry can be given.
    [[gnu::always_inline]] static inline int Leaf(const PlannedMoves& planned, int base, int alpha,
                                                  int cut, int ply, std::int32_t& counted) {
        const std::uint64_t open = ByteFlags(planned.cells);
        int need = cut - base;
        // Clamped to 0..128, every gain (below 128) reaches 0 and none 128.
        need = need < 0 ? 0 : (need > 128 ? 128 : need);
        const std::uint64_t reached =
            ((planned.gain | kByteHighBits) - static_cast<std::uint64_t>(need) * kByteOnes) &
            kByteHighBits;
        const std::uint64_t cuts = (reached >> 1) & open;
        const std::uint64_t fours = ByteFlags(planned.fours);
        const std::uint64_t decisive = cuts | fours;
        if (decisive != 0) {
            const std::uint64_t first = decisive & (~decisive + 1);
            counted += Lanes::Count::Flags(open & (2 * first - 1));
            if (fours & first) return MateAdjust(WinScore, ply);
            return base + ByteAt(planned.gain, std::countr_zero(first) / 8);
        }
        return Undecided(planned, base, alpha, counted);
    }

    // The rest of Leaf when no move decides: all open columns are tried and
    // the best score is returned, or alpha if none beats it (0 without any).
    [[gnu::always_inline]] static inline int Undecided(const PlannedMoves& planned, int base,
                                                       int alpha, std::int32_t& counted) {
        const std::uint64_t open = ByteFlags(planned.cells);
        if (open == 0) return 0;
        counted += Lanes::Count::Flags(open);
        const int best = base + Lanes::LargestByte(planned.gain & ((open >> 6) * 0xFF));
        return best > alpha ? best : alpha;
    }

    // Two plies left. The side to move's moves come planned from the
    // grandparent (`ownMoves`, on top of `ownEvaluation`); the other side's
    // last-ply moves (`replies`, on top of `otherEvaluation`) are planned by
    // the caller once for all children, from the other side's stones.
    //
    // Most children are decided by their first reply that completes four or
    // reaches the cut. Such a child returns at or above the cut, so it leaves
    // alpha where it was and only adds the moves it tried; the replies of
    // all children are therefore weighed at once for the present alpha, and
    // only a child that raises alpha (no reply decides it) is searched on
    // its own, after which the rest are weighed again.
    [[gnu::always_inline]] static inline int Frontier(const PlannedMoves& ownMoves,
                                                      int ownEvaluation, const RaisedMoves& replies,
                                                      int otherEvaluation, int alpha, int beta,
                                                      int ply, std::int32_t& counted) {
        assert(alpha < beta);
        const std::uint64_t open = ByteFlags(ownMoves.cells);
        if (open == 0) return 0;
        // The open columns before the first that completes four are searched;
        // that one, if no cut comes first, ends the node.
        const std::uint64_t fours = ByteFlags(ownMoves.fours);
        const std::uint64_t firstFour = fours & (~fours + 1);
        std::uint64_t rest = open & (firstFour - 1);
        // A reply's score, seen from the other side, is `common` plus its
        // margin over the child's own stone.
        const int common = otherEvaluation - ownEvaluation;
        // Where a reply cuts (see Leaf): -alpha, unless the window is empty
        // or inverted. Once alpha rises it stays below beta, so then -alpha.
        int cut = -alpha > 1 - beta ? -alpha : 1 - beta;
        if ((rest & (rest - 1)) == 0) {
            // One child or none: nothing to share.
            if (rest != 0) {
                const int c = std::countr_zero(rest) / 8;
                ++counted;
                const int s = -Leaf(replies.After(c), common - ByteAt(ownMoves.gain, c), -beta, cut,
                                    ply + 1, counted);
                if (s > alpha) {
                    alpha = s;
                    if (s >= beta) return s;
                }
            }
        } else {
            const std::uint64_t raisedCells = replies.low.cells ^ replies.raisedChange.cells;
            const typename Lanes::Grid grid(
                {replies.low.cells, raisedCells, replies.fours, replies.low.gain,
                 replies.low.gain ^ replies.raisedChange.gain, ownMoves.gain});
            const std::uint64_t replyOpen = grid.Open();
            // A four for the other side scores below every alpha but the
            // lowest: while alpha lies below it, that reply would raise
            // alpha, so every child is searched on its own.
            const int losing = -MateAdjust(WinScore, ply + 1);
            do {
                std::uint64_t next = rest & (~rest + 1);
                if (alpha >= losing) {
                    const std::uint64_t decided = grid.Decided(cut - common);
                    const std::uint64_t alone = rest & ~reply_grid::AnyFlags(decided);
                    next = alone & (~alone + 1);
                    // The children before it: their own move (its flag moved
                    // up to bit 7, which the grid leaves free) and the
                    // replies up to the first that decides, in one count.
                    const std::uint64_t batch = rest & (next - 1);
                    counted += Lanes::Count::Bits(
                        (batch << 1) |
                        (replyOpen & reply_grid::UpToFirst(decided) & ((batch >> 6) * 0xFF)));
                    if (next == 0) break;
                }
                const int c = std::countr_zero(next) / 8;
                rest &= ~(2 * next - 1);
                ++counted;
                const PlannedMoves childReplies = replies.After(c);
                const int base = common - ByteAt(ownMoves.gain, c);
                // No reply decides this child unless a four may count.
                const int s = alpha < losing
                                  ? -Leaf(childReplies, base, -beta, cut, ply + 1, counted)
                                  : -Undecided(childReplies, base, -beta, counted);
                if (s > alpha) {
                    alpha = s;
                    if (s >= beta) return s;
                    cut = -alpha;
                }
            } while (rest != 0);
        }
        if (firstFour != 0) {
            ++counted;
            return MateAdjust(WinScore, ply);
        }
        return alpha;
    }

    // One side's stones, planned per column on first use and shared by
    // sibling subtrees: between the parent that sets them up and the
    // children that play them only the other side's one stone differs, and
    // it only raises a column.
    struct SharedStonePlans {
        std::uint64_t own, base;
        int ownWeight;
        unsigned ready = 0;
        std::uint64_t cells[3];
        ThreeHeights cellSteps;
        StonePlan<Lanes> plans[kColumns];

        SharedStonePlans(std::uint64_t ownStones, std::uint64_t next, int weight)
            : own(ownStones), base(next), ownWeight(weight) {
            CellsAtThreeHeights(next, cells);
            cellSteps = ThreeHeights(cells);
        }

        const StonePlan<Lanes>& For(int column) {
            if (!(ready & (1u << column))) {
                plans[column].Place(own, base & ColumnByte(column), column, ownWeight, cells);
                ready |= 1u << column;
            }
            return plans[column];
        }

        // Plays a stone into column `c` (whose byte is `column`) of a board
        // whose empty cells are `next`, the other side having raised the
        // column `raised` (a byte, or 0) since the base. False when the
        // stone completes four; otherwise the side's evaluation with it, and
        // its moves after the other side's next stone.
        [[gnu::always_inline]] bool Play(int c, std::uint64_t column, std::uint64_t raised,
                                         std::uint64_t next, RaisedMoves& nextMoves,
                                         int& evaluation) {
            if (column != raised) {
                const StonePlan<Lanes>& plan = For(c);
                if (plan.four) return false;
                nextMoves = RaisedMoves(cellSteps, plan.gains, plan.fours, raised | column);
                evaluation = plan.evaluation;
                return true;
            }
            // The other side's stone went into this very column, so this one
            // lies a cell higher than the shared plan's; nobody else needs
            // it, so only the heights it needs are worked out.
            const std::uint64_t bit = next & column;
            const PlacedStone placed(own, bit);
            if (placed.four) return false;
            evaluation = placed.template Evaluation<typename Lanes::Count>(ownWeight, c);
            nextMoves = RaisedMoves(GainPlan<WordPair>(placed.stones, placed.threes, evaluation),
                                    next + bit);
            return true;
        }
    };

    // Three plies left: the side to move's stones are `mine`, raised as for
    // SharedStonePlans::Play; the other side's frontier moves are planned by
    // the caller (`otherMoves`, on top of `otherEvaluation`), the same
    // whichever column is played here.
    int BeforeFrontier(SharedStonePlans& mine, const RaisedMoves& otherMoves, int otherEvaluation,
                       std::uint64_t next, std::uint64_t raised, int alpha, int beta, int ply) {
        std::int32_t counted = 0;
        const int value = BeforeFrontier(mine, otherMoves, otherEvaluation, next, raised, alpha,
                                         beta, ply, counted);
        moves += counted;
        return value;
    }

    [[gnu::always_inline]] static inline int BeforeFrontier(SharedStonePlans& mine,
                                                            const RaisedMoves& otherMoves,
                                                            int otherEvaluation, std::uint64_t next,
                                                            std::uint64_t raised, int alpha,
                                                            int beta, int ply,
                                                            std::int32_t& counted) {
        assert(alpha < beta);
        const std::uint64_t open = ~next & kFullBits;
        if (open == 0) return 0;
        for (std::uint64_t rest = open; rest != 0; rest &= rest - 1) {
            const int c = std::countr_zero(rest) / 8;
            ++counted;
            RaisedMoves replies;
            int movedEvaluation;
            if (!mine.Play(c, ColumnByte(c), raised, next, replies, movedEvaluation))
                return MateAdjust(WinScore, ply);
            const int s = -Frontier(otherMoves.After(c), otherEvaluation, replies, movedEvaluation,
                                    -beta, -alpha, ply + 1, counted);
            if (s > alpha) {
                alpha = s;
                if (s >= beta) return s;
            }
        }
        return alpha;
    }

    // Four plies left: the side to move's stones are `mine`, raised as for
    // SharedStonePlans::Play. The other side moves three plies from the end
    // with the same stones in every child, so those are shared here.
    int FourLeft(SharedStonePlans& mine, std::uint64_t other, int otherWeight, std::uint64_t next,
                 std::uint64_t raised, int alpha, int beta, int ply) {
        assert(alpha < beta);
        SharedStonePlans theirs(other, next, otherWeight);
        int legal = 0;
        for (int c = 0; c < kColumns; ++c) {
            const std::uint64_t column = ColumnByte(c);
            const std::uint64_t bit = next & column;
            if (bit & kFullBits) continue;
            ++moves;
            ++legal;
            RaisedMoves ownMoves;
            int movedEvaluation;
            if (!mine.Play(c, column, raised, next, ownMoves, movedEvaluation))
                return MateAdjust(WinScore, ply);
            const int s = -BeforeFrontier(theirs, ownMoves, movedEvaluation, next + bit, column,
                                          -beta, -alpha, ply + 1);
            if (s > alpha) {
                alpha = s;
                if (s >= beta) return s;
            }
        }
        return legal == 0 ? 0 : alpha;
    }

    // Five or more plies left. The weight terms of both sides are carried
    // down the tree (a move adds its column's weight), so the nodes near the
    // end get them without counting stones.
    int Node(std::uint64_t own, std::uint64_t other, std::uint64_t next, int ownWeight,
             int otherWeight, int alpha, int beta, int depth, int ply) {
        assert(alpha < beta);
        assert(depth >= 5 && ply >= 1);
        assert((own & other) == 0);
        int legal = 0;
        // Five plies left: the other side plays four plies from the end with
        // these same stones in every child.
        std::optional<SharedStonePlans> theirs;
        if (depth == 5) theirs.emplace(other, next, otherWeight);
        for (int c = 0; c < kColumns; ++c) {
            const std::uint64_t bit = next & ColumnByte(c);
            if (bit & kFullBits) continue;
            ++moves;
            ++legal;
            const std::uint64_t moved = own | bit;
            // Only the four matters here: the deeper nodes score the line.
            if (board_bits::HasFourBits(moved)) return MateAdjust(WinScore, ply);
            // Adding the bit to itself moves the column's empty row up by one.
            const std::uint64_t raised = next + bit;
            const int movedWeight = ownWeight + kEvaluation.column[c];
            const int s = depth > 5 ? -Node(other, moved, raised, otherWeight, movedWeight, -beta,
                                            -alpha, depth - 1, ply + 1)
                                    : -FourLeft(*theirs, moved, movedWeight, raised, ColumnByte(c),
                                                -beta, -alpha, ply + 1);
            if (s > alpha) {
                alpha = s;
                if (s >= beta) return s;
            }
        }
        return legal == 0 ? 0 : alpha;
    }

    // Any depth from a position record.
    int Value(const TPosition& position, int alpha, int beta, int depth, int ply) {
        const int side = position.SideToMove;
        const std::uint64_t own = PlayerBits(position, side);
        const std::uint64_t other = PlayerBits(position, side ^ 1);
        const std::uint64_t next = NextBits(position);
        if (depth <= 1) {
            const GainPlan<std::uint64_t> plan(own);
            const std::uint64_t cells = next & byte_lanes::kLowSixBits;
            return Leaf({cells, plan.fours & cells, plan.Gain(cells)},
                        plan.evaluation - board_bits::EvaluateBits(other), alpha,
                        alpha + 1 > beta ? alpha + 1 : beta, ply, moves);
        }
        if (depth == 2) {
            const GainPlan<std::uint64_t> plan(own);
            const std::uint64_t cells = next & byte_lanes::kLowSixBits;
            const GainPlan<WordPair> otherPlan(other);
            return Frontier({cells, plan.fours & cells, plan.Gain(cells)}, plan.evaluation,
                            RaisedMoves(otherPlan, next), otherPlan.evaluation, alpha, beta, ply,
                            moves);
        }
        if (depth == 3) {
            SharedStonePlans mine(own, next, WeightScore(own));
            const GainPlan<WordPair> otherPlan(other);
            return BeforeFrontier(mine, RaisedMoves(otherPlan, next), otherPlan.evaluation, next, 0,
                                  alpha, beta, ply);
        }
        if (depth == 4) {
            SharedStonePlans mine(own, next, WeightScore(own));
            return FourLeft(mine, other, WeightScore(other), next, 0, alpha, beta, ply);
        }
        return Node(own, other, next, WeightScore(own), WeightScore(other), alpha, beta, depth,
                    ply);
    }
};
