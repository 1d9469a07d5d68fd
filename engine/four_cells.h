// The cells where one more stone completes four, for either board layout
// of the engine: the level search's (a byte per column) and the exact
// solver's (seven bits per column).
#pragma once

#include <initializer_list>

namespace four_cells {

// The two steps every direction takes, for callers that have the pieces
// already. Along a line of `step` bits, with `below` the cells that have a
// stone one and two steps below them ((stones << step) & (stones << 2 *
// step)) and `above` those with a stone one and two steps above: the cells
// that complete four with a third stone on either side of the pair.
template <typename Word>
[[gnu::always_inline]] constexpr Word LineFours(Word stones, Word below, Word above, int step) {
    return (below & ((stones << (3 * step)) | (stones >> step))) |
           (above & ((stones << step) | (stones >> (3 * step))));
}

// In a column a four can only be completed on top of three: `pairs` marks
// the cells with a stone one and two rows below ((stones << 1) & (stones << 2)).
template <typename Word>
[[gnu::always_inline]] constexpr Word VerticalFours(Word stones, Word pairs) {
    return pairs & (stones << 3);
}

// The cells where one more stone of `stones` would complete four, whether
// empty or not and whether playable now or not, for a board whose column c
// holds row r at bit c * kColumnStride + r. Each column must have at least
// one spare bit above its top row that never holds a stone: every line
// that a shift carries past the top or the bottom of a column then meets
// that empty bit instead of the next column's cells. Cells outside the
// board (spare bits) may be set too; callers mask them. The horizontal,
// rising and falling lines step kColumnStride, one more and one less.
//
// `Word` is one board or a vector of boards, worked on side by side. The
// helpers here are always inlined, for the reason given at
// byte_lanes::ByteFlags.
template <int kColumnStride, typename Word>
[[gnu::always_inline]] constexpr Word FourCompletingCells(Word stones) {
    Word cells = VerticalFours(stones, (stones << 1) & (stones << 2));
    for (const int step : {kColumnStride, kColumnStride + 1, kColumnStride - 1}) {
        cells |= LineFours(stones, (stones << step) & (stones << (2 * step)),
                           (stones >> step) & (stones >> (2 * step)), step);
    }
    return cells;
}

}  // namespace four_cells
