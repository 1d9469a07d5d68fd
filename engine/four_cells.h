// The cells where one more stone completes four, for either board layout
// of the engine: the level search's (a byte per column) and the exact
// solver's (seven bits per column).
#pragma once

#include <initializer_list>

namespace four_cells {

// The cells where one more stone of `stones` would complete four, whether
// empty or not and whether playable now or not, for a board whose column c
// holds row r at bit c * kColumnStride + r. Each column must have at least
// one spare bit above its top row that never holds a stone: every line
// that a shift carries past the top or the bottom of a column then meets
// that empty bit instead of the next column's cells. Cells outside the
// board (spare bits) may be set too; callers mask them.
//
// Each direction pairs two shifted copies into the two neighbours on one
// side and then adds the third stone on either side of the gap. `Word` is
// one board or a vector of boards, worked on side by side. Always inlined,
// for the reason given at byte_lanes::ByteFlags.
template <int kColumnStride, typename Word>
[[gnu::always_inline]] constexpr Word FourCompletingCells(Word stones) {
    // Vertical: a four can only be completed on top of three.
    Word cells = (stones << 1) & (stones << 2) & (stones << 3);
    // Horizontal, rising diagonal and falling diagonal.
    for (const int step : {kColumnStride, kColumnStride + 1, kColumnStride - 1}) {
        const Word below = (stones << step) & (stones << (2 * step));
        cells |= below & (stones << (3 * step));
        cells |= below & (stones >> step);
        const Word above = (stones >> step) & (stones >> (2 * step));
        cells |= above & (stones << step);
        cells |= above & (stones >> (3 * step));
    }
    return cells;
}

}  // namespace four_cells
