#include "engine/search.h"

#include <bit>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <type_traits>

#include "engine/reply_grid.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

RandomSource FirstMoveRandom = &std::rand;

namespace {

// The tree for every processor the program runs on.
namespace baseline {
constexpr bool kQuadGains = false;
using LaneGrid = reply_grid::Grid;
#include "engine/search_tree.h"
}  // namespace baseline

}  // namespace

// The same tree compiled for x86-64-v3, whose AVX2 holds four words in a
// register. Only GCC reads the pragma; other compilers (clang-tidy among
// them) see the baseline tree alone.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define FOURFALL_WIDE_TREE 1
#pragma GCC push_options
#pragma GCC target("arch=x86-64-v3")
namespace {
namespace wide {
constexpr bool kQuadGains = true;
using LaneGrid = reply_grid::WideGrid;
#include "engine/search_tree.h"
}  // namespace wide
}  // namespace
#pragma GCC pop_options
#endif

namespace {

// Random opening column from a draw: the stronger the level, the closer to
// the centre.
int FirstMoveColumn(int level, int draw) {
    // The generator promises non-negative numbers; reading them unsigned
    // keeps a replacement that breaks the promise from picking column -1.
    const unsigned r = static_cast<unsigned>(draw);
    if (level <= 3) return static_cast<int>(r % 7);
    if (level <= 6) return static_cast<int>(r % 5 + 1);
    return static_cast<int>(r % 3 + 2);
}

template <typename Tree>
int TreeValue(const TPosition& position, int alpha, int beta, int depth, int ply,
              std::int32_t& moves) {
    Tree tree;
    const int value = tree.Value(position, alpha, beta, depth, ply);
    moves = tree.moves;
    return value;
}

// The root: every column in order, each searched below by `Tree`.
template <typename Tree>
SearchResult TreeRoot(const TPosition& position, int level) {
    Tree tree;
    int best = -InfiniteScore;
    int bestColumn = -1;
    for (int c = 0; c < kColumns; ++c) {
        if (position.NextBit[c] == kFullColumn) continue;
        TPosition after = position;
        DropStone(after, c);
        ++tree.moves;
        int s = ScoreMove(after);
        // The winning stone is the move; nothing more is tried.
        if (s == WinScore) return {c, WinScore, tree.moves};
        if (level > 1) s = -tree.Value(after, -InfiniteScore, -best, level - 1, 1);
        if (s > best) {
            best = s;
            bestColumn = c;
        }
    }
    if (bestColumn < 0) return {-1, 0, 0};
    // The chosen stone is dropped once more on the real board.
    return {bestColumn, best, tree.moves + 1};
}

// TreeRoot, with the stones counted also left in `moves`.
template <typename Tree>
SearchResult TreeSearch(const TPosition& position, int level, std::int32_t& moves) {
    const SearchResult result = TreeRoot<Tree>(position, level);
    moves = result.moves;
    return result;
}

}  // namespace

bool WideSearchAvailable() {
#if defined(FOURFALL_WIDE_TREE)
    return __builtin_cpu_supports("x86-64-v3") != 0;
#else
    return false;
#endif
}

bool Searcher::Wide() const { return kernel_ == SearchKernel::Fastest && WideSearchAvailable(); }

int Searcher::Negamax(const TPosition& position, int alpha, int beta, int depth, int ply) {
    assert(IsValidPosition(position));
    assert(alpha < beta);
    assert(depth >= 1 && depth <= kCells && ply >= 1 && ply <= kCells);
#if defined(FOURFALL_WIDE_TREE)
    if (Wide()) return TreeValue<wide::Tree>(position, alpha, beta, depth, ply, moves_);
#endif
    return TreeValue<baseline::Tree>(position, alpha, beta, depth, ply, moves_);
}

SearchResult Searcher::Search(const TPosition& position, int level) {
    assert(IsValidPosition(position));
    assert(level <= kCells);
    moves_ = 0;
    if (position.MoveCount < 2) {
        moves_ = 1;
        return {FirstMoveColumn(level, random_()), 0, moves_};
    }
#if defined(FOURFALL_WIDE_TREE)
    if (Wide()) return TreeSearch<wide::Tree>(position, level, moves_);
#endif
    return TreeSearch<baseline::Tree>(position, level, moves_);
}

int SearchRoot(TPosition& position, int level) {
    Searcher searcher(FirstMoveRandom);
    const SearchResult result = searcher.Search(position, level);
    TotalMoves += result.moves;
    if (result.column >= 0) DropStone(position, result.column);
    return result.score;
}

int Negamax(TPosition& position, int alpha, int beta, int depth, int ply) {
    Searcher searcher(FirstMoveRandom);
    const int value = searcher.Negamax(position, alpha, beta, depth, ply);
    TotalMoves += searcher.Moves();
    return value;
}
