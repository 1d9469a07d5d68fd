// The search's word vectors pass through small helpers (byte_lanes.h,
// four_cells.h) that are always inlined into each copy of the search. GCC
// notes that such a helper, compiled outside the x86-64-v3 copy's
// instruction set (or on a 32-bit processor), would take its vector in
// other registers than a caller of that copy passes it; as no such call is
// ever made, the note does not apply. Clang reads the pragma too.
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

#include "engine/search.h"

#include <bit>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <type_traits>

#include "engine/byte_lanes.h"
#include "engine/engine_isa.h"
#include "engine/four_cells.h"
#include "engine/search_lanes.h"

RandomSource FirstMoveRandom = &std::rand;

// The tree for every processor, in plain C++.
namespace {
namespace portable {
#include "engine/search_tree.h"
using Kernel = Tree<PortableLanes>;
}  // namespace portable
}  // namespace

// The same tree compiled for x86-64-v2 and for x86-64-v3, whatever the
// build's baseline. Each copy lives in its own namespace, so nothing of one
// is shared with another or with the rest of the program, and only a
// processor that has been checked runs it.
#if defined(FOURFALL_X86_KERNELS)
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("arch=x86-64-v2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("arch=x86-64-v2")
#endif
namespace {
namespace x86_64_v2 {
#include "engine/search_tree.h"  // NOLINT(readability-duplicate-include)
using Kernel = Tree<SseLanes>;
}  // namespace x86_64_v2
}  // namespace
#if defined(__clang__)
#pragma clang attribute pop
#pragma clang attribute push(__attribute__((target("arch=x86-64-v3"))), apply_to = function)
#else
#pragma GCC pop_options
#pragma GCC push_options
#pragma GCC target("arch=x86-64-v3")
#endif
namespace {
namespace x86_64_v3 {
#include "engine/search_tree.h"  // NOLINT(readability-duplicate-include)
using Kernel = Tree<AvxLanes>;
}  // namespace x86_64_v3
}  // namespace
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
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

namespace {

// One compiled copy of the search: the node search and the root.
struct KernelEntry {
    int (*value)(const TPosition&, int, int, int, int, std::int32_t&);
    SearchResult (*search)(const TPosition&, int, std::int32_t&);
};

template <typename Tree>
constexpr KernelEntry EntryOf() {
    return {&TreeValue<Tree>, &TreeSearch<Tree>};
}

// Asks the processor once which copies it runs.
SearchKernel DetectFastest() {
#if defined(FOURFALL_X86_KERNELS)
    __builtin_cpu_init();
#if defined(__clang__)
    const bool v2 = __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("sse4.2") &&
                    __builtin_cpu_supports("ssse3");
    const bool v3 = v2 && __builtin_cpu_supports("avx") && __builtin_cpu_supports("avx2") &&
                    __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
                    __builtin_cpu_supports("fma");
#else
    const bool v2 = __builtin_cpu_supports("x86-64-v2");
    const bool v3 = __builtin_cpu_supports("x86-64-v3");
#endif
    if (v3) return SearchKernel::X86_64_V3;
    if (v2) return SearchKernel::X86_64_V2;
#endif
    return SearchKernel::Portable;
}

const KernelEntry& EntryFor(SearchKernel kernel) {
    static constexpr KernelEntry kPortable = EntryOf<portable::Kernel>();
#if defined(FOURFALL_X86_KERNELS)
    static constexpr KernelEntry kV2 = EntryOf<x86_64_v2::Kernel>();
    static constexpr KernelEntry kV3 = EntryOf<x86_64_v3::Kernel>();
#endif
    if (kernel == SearchKernel::Fastest) kernel = FastestSearchKernel();
    assert(SearchKernelAvailable(kernel));
    switch (kernel) {
#if defined(FOURFALL_X86_KERNELS)
        case SearchKernel::X86_64_V2:
            return kV2;
        case SearchKernel::X86_64_V3:
            return kV3;
#endif
        default:
            return kPortable;
    }
}

}  // namespace

SearchKernel FastestSearchKernel() {
    static const SearchKernel fastest = DetectFastest();
    return fastest;
}

bool SearchKernelAvailable(SearchKernel kernel) {
    switch (kernel) {
        case SearchKernel::Fastest:
        case SearchKernel::Portable:
            return true;
        case SearchKernel::X86_64_V2:
            return FastestSearchKernel() == SearchKernel::X86_64_V2 ||
                   FastestSearchKernel() == SearchKernel::X86_64_V3;
        case SearchKernel::X86_64_V3:
            return FastestSearchKernel() == SearchKernel::X86_64_V3;
    }
    return false;
}

const char* SearchKernelName(SearchKernel kernel) {
    if (kernel == SearchKernel::Fastest) kernel = FastestSearchKernel();
    switch (kernel) {
        case SearchKernel::X86_64_V2:
            return "x86-64-v2";
        case SearchKernel::X86_64_V3:
            return "x86-64-v3";
        default:
            return "portable";
    }
}

int Searcher::Negamax(const TPosition& position, int alpha, int beta, int depth, int ply) {
    assert(IsValidPosition(position));
    assert(alpha < beta);
    assert(depth >= 1 && depth <= kCells && ply >= 1 && ply <= kCells);
    return EntryFor(kernel_).value(position, alpha, beta, depth, ply, moves_);
}

SearchResult Searcher::Search(const TPosition& position, int level) {
    assert(IsValidPosition(position));
    assert(level <= kCells);
    moves_ = 0;
    if (position.MoveCount < 2) {
        moves_ = 1;
        return {FirstMoveColumn(level, random_()), 0, moves_};
    }
    return EntryFor(kernel_).search(position, level, moves_);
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
