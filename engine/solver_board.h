// The exact solver's view of a position: two 64-bit boards.
//
// Seven bits per column, column 0 in the lowest bits. Within a column bits
// 0..5 are rows 0..5 from the bottom and bit 6 is a spare row that never
// holds a stone, so that a line shifted past the top or the bottom of a
// column lands on an empty bit instead of the next column's cells.
//
//   row 6 (spare)  6 13 20 27 34 41 48
//   row 5          5 12 19 26 33 40 47
//   row 4          4 11 18 25 32 39 46
//   row 3          3 10 17 24 31 38 45
//   row 2          2  9 16 23 30 37 44
//   row 1          1  8 15 22 29 36 43
//   row 0          0  7 14 21 28 35 42
//         column   0  1  2  3  4  5  6
//
// `mine` holds the stones of the side to move and `all` every stone. Both
// have only cell bits (rows 0..5) set, mine is a subset of all, every column
// of all is filled from the bottom without gaps, and `stones` is the number
// of bits in all. A move is the single bit of the cell it fills.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/four_cells.h"
#include "engine/position.h"

namespace solver_bits {

constexpr int kColumnBits = kRows + 1;

constexpr std::uint64_t BottomCell(int column) { return 1ull << (column * kColumnBits); }
constexpr std::uint64_t ColumnCells(int column) {
    return ((1ull << kRows) - 1) << (column * kColumnBits);
}

constexpr std::uint64_t AllBottomCells() {
    std::uint64_t bits = 0;
    for (int c = 0; c < kColumns; ++c) bits |= BottomCell(c);
    return bits;
}

constexpr std::uint64_t kBottomRow = AllBottomCells();
constexpr std::uint64_t kBoardCells = kBottomRow * ((1ull << kRows) - 1);

static_assert(kColumns * kColumnBits <= 64, "the board with its spare row fits one word");
static_assert(std::popcount(kBoardCells) == kCells);

// The cells where one more stone of `stones` would complete four, whether
// empty or not and whether playable now or not. `Word` is one board or a
// vector of boards, worked on side by side.
template <typename Word>
constexpr Word FourCompletingCellsOf(Word stones) {
    return four_cells::FourCompletingCells<kColumnBits>(stones) & kBoardCells;
}

constexpr std::uint64_t FourCompletingCells(std::uint64_t stones) {
    return FourCompletingCellsOf(stones);
}

// Whether `stones` hold four in a row (they must lie on board cells).
constexpr bool HasFour(std::uint64_t stones) {
    for (const int step : {1, kColumnBits - 1, kColumnBits, kColumnBits + 1}) {
        const std::uint64_t pairs = stones & (stones >> step);
        if ((pairs & (pairs >> (2 * step))) != 0) return true;
    }
    return false;
}

// The number of stones in each word, counted in its own bits: plain x86-64
// has no instruction for it, and std::popcount would be a library call.
template <typename Word>
constexpr Word CountOf(Word stones) {
    stones -= (stones >> 1) & 0x5555'5555'5555'5555ull;
    stones = (stones & 0x3333'3333'3333'3333ull) + ((stones >> 2) & 0x3333'3333'3333'3333ull);
    stones = (stones + (stones >> 4)) & 0x0F0F'0F0F'0F0F'0F0Full;
    stones += stones >> 8;
    stones += stones >> 16;
    stones += stones >> 32;
    return stones & 0x7F;
}

// Rows 0, 2 and 4 from the bottom, and rows 1, 3 and 5.
constexpr std::uint64_t kEvenRows = kBottomRow * 0b010101;
constexpr std::uint64_t kOddRows = kBottomRow * 0b101010;

}  // namespace solver_bits

struct TBitBoard {
    std::uint64_t mine = 0;
    std::uint64_t all = 0;
    int stones = 0;

    static TBitBoard FromPosition(const TPosition& position) {
        TBitBoard board;
        for (int c = 0; c < kColumns; ++c) {
            const int shift = c * solver_bits::kColumnBits;
            board.mine |= std::uint64_t{position.Stones[position.SideToMove][c]} << shift;
            board.all |= std::uint64_t{static_cast<std::uint8_t>(position.NextBit[c] - 1)} << shift;
        }
        board.stones = position.MoveCount;
        return board;
    }

    int Empty() const { return kCells - stones; }
    std::uint64_t Theirs() const { return all ^ mine; }

    // The cells that can take a stone now, one per column that is not full.
    std::uint64_t Playable() const {
        return (all + solver_bits::kBottomRow) & solver_bits::kBoardCells;
    }

    // Empty cells where the side to move, or its opponent, would complete four.
    std::uint64_t MyWinningCells() const { return solver_bits::FourCompletingCells(mine) & ~all; }
    std::uint64_t TheirWinningCells() const {
        return solver_bits::FourCompletingCells(Theirs()) & ~all;
    }

    bool CanWinNow() const { return (MyWinningCells() & Playable()) != 0; }

    // The moves after which the opponent cannot complete four at once,
    // assuming the side to move cannot complete four itself. When the
    // opponent has a playable winning cell, only blocking it can be among
    // them, and with two such cells there are none. A cell just below an
    // opponent's winning cell is never among them either.
    std::uint64_t SafeMoves() const {
        return SafeMoves(solver_bits::FourCompletingCells(Theirs()));
    }
    // The same, given the cells where the opponent's stones would complete
    // four (FourCompletingCells of them), which a parent may know already.
    std::uint64_t SafeMoves(std::uint64_t theirFourCells) const {
        std::uint64_t moves = Playable();
        const std::uint64_t threats = theirFourCells & ~all;
        const std::uint64_t forced = moves & threats;
        if (forced != 0) {
            if ((forced & (forced - 1)) != 0) return 0;
            moves = forced;
        }
        return moves & ~(threats >> 1);
    }

    // Bounds on the score (see solver.h) from one way of answering. When
    // every column holds an even number of stones and one side answers
    // every move by playing on top of it, the side to move gets exactly the
    // empty cells of rows 0, 2 and 4 and the other side those of rows 1, 3
    // and 5, whatever it plays. Columns with an odd number of stones are
    // taken in pairs: a move into one is answered in another, after which
    // both are even; of their lowest empty cells the side to move gets at
    // most all, the other side at least none. With an even number of
    // stones the side to move faces that answer: if it cannot complete four
    // on its cells, it cannot win (score at most 0), and if the other side
    // can on its own, it loses, at the latest with the last cell (score at
    // most -1). With an odd number it can play into a column with an odd
    // number of stones itself and then answer so, which gives the same
    // bounds from below. How late the four comes is bounded too: an empty
    // cell in row r is filled, whatever the order of moves, by the time
    // only the 5 - r cells above it are left, so a four whose empty cells
    // all lie in rows 0..3 (or 0..1) comes at least two (four) moves before
    // the last cell, which is worth one (two) more. kNoBound when there is
    // none.
    static constexpr int kNoBound = 64;
    int ClaimEvenUpper() const {
        if ((stones & 1) != 0) return kNoBound;
        const std::uint64_t lowestOdd = Playable() & solver_bits::kOddRows;
        const std::uint64_t free = ~all & solver_bits::kBoardCells;
        if (solver_bits::HasFour(mine | (free & solver_bits::kEvenRows) | lowestOdd))
            return kNoBound;
        const std::uint64_t theirs = free & solver_bits::kOddRows & ~lowestOdd;
        if (!solver_bits::HasFour(Theirs() | theirs)) return 0;
        return -1 - FourDelay(Theirs(), theirs);
    }
    int ClaimEvenLower() const {
        if ((stones & 1) == 0) return -kNoBound;
        const std::uint64_t lowestOdd = Playable() & solver_bits::kOddRows;
        const std::uint64_t free = ~all & solver_bits::kBoardCells;
        const std::uint64_t theirs = Theirs() | (free & solver_bits::kEvenRows);
        const std::uint64_t oursFree = free & solver_bits::kOddRows & ~lowestOdd;
        const std::uint64_t ours = mine | oursFree;
        // Mostly the opponent completes four even without any of the lowest
        // cells, or with all of them; one look settles those.
        if (solver_bits::HasFour(theirs)) return -kNoBound;
        const bool anyMove = !solver_bits::HasFour(theirs | lowestOdd);
        int bound = -kNoBound;
        for (std::uint64_t rest = lowestOdd; rest != 0 && bound < 3; rest &= rest - 1) {
            const std::uint64_t move = rest & (0 - rest);
            if (!anyMove && solver_bits::HasFour(theirs | (lowestOdd ^ move))) continue;
            // The move is played first, so only the other cells can delay the four.
            const int moveBound =
                solver_bits::HasFour(ours | move) ? 1 + FourDelay(mine | move, oursFree) : 0;
            bound = moveBound > bound ? moveBound : bound;
        }
        return bound;
    }

    // Given that `stones` and the empty cells `cells` (odd rows only) hold
    // a four, how much earlier than with the last cell it certainly comes,
    // in scores of two moves each: 2 when one four needs no cell above row
    // 1, 1 when one needs none above row 3, else 0.
    static int FourDelay(std::uint64_t stones, std::uint64_t cells) {
        constexpr std::uint64_t kRowsUpTo1 = solver_bits::kBottomRow * 0b000011;
        constexpr std::uint64_t kRowsUpTo3 = solver_bits::kBottomRow * 0b001111;
        if (solver_bits::HasFour(stones | (cells & kRowsUpTo1))) return 2;
        return solver_bits::HasFour(stones | (cells & kRowsUpTo3)) ? 1 : 0;
    }

    // Plays `move`, one playable cell, for the side to move and passes the turn.
    void Play(std::uint64_t move) {
        mine ^= all;
        all |= move;
        ++stones;
    }

    // A number that identifies the position: per column, the stones of the
    // side to move plus a bit pattern of the height (all), which sets the
    // bit above the top stone. Heights 0..6 give disjoint ranges per column,
    // so no two positions share a key, and no column carries into the next.
    std::uint64_t Key() const { return mine + all; }
};

// The key of the position seen in a mirror; equal positions in a mirror have
// the same value and their best moves mirror too.
template <typename Word>
constexpr Word MirroredKeyOf(Word key) {
    // Columns c and 6 - c trade places, each pair moving by one distance in
    // opposite directions; the middle column stays.
    constexpr int kBits = solver_bits::kColumnBits;
    constexpr std::uint64_t kColumnMask = (1ull << kBits) - 1;
    Word mirrored = key & (kColumnMask << (kColumns / 2 * kBits));
    for (int c = 0; c < kColumns / 2; ++c) {
        const int distance = (kColumns - 1 - 2 * c) * kBits;
        const std::uint64_t low = kColumnMask << (c * kBits);
        mirrored |= ((key & low) << distance) | ((key >> distance) & low);
    }
    return mirrored;
}

constexpr std::uint64_t MirroredKey(std::uint64_t key) { return MirroredKeyOf(key); }

// A set of columns (bit c for column c) seen in a mirror.
constexpr std::uint8_t MirroredColumns(std::uint8_t columns) {
    std::uint8_t mirrored = 0;
    for (int c = 0; c < kColumns; ++c)
        if ((columns >> c & 1) != 0)
            mirrored |= static_cast<std::uint8_t>(1u << (kColumns - 1 - c));
    return mirrored;
}

// The key the table and the book keep a position under: the smaller of its
// own and its mirror image's, so that the two share one entry.
inline std::uint64_t CanonicalKey(const TBitBoard& board) {
    const std::uint64_t key = board.Key();
    return std::min(key, MirroredKey(key));
}

// Columns of `board` in the orientation of `key` (its CanonicalKey) as
// `board` sees them, and back: mirrored when the key is its mirror image's.
inline std::uint8_t ColumnsSeenFrom(const TBitBoard& board, std::uint64_t key,
                                    std::uint8_t columns) {
    return key == board.Key() ? columns : MirroredColumns(columns);
}
