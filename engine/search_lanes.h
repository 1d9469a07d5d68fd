// The lane operations the level search is built on, one set per instruction
// set: the reply grid, the largest of a word's bytes, and how many words a
// stone plan works out its gains at three heights in at once: all three in
// one four-word vector, two in a pair and the third alone, or one at a
// time. PortableLanes is plain C++ for every processor and the reference
// the others must agree with; the x86-64 sets are compiled for their
// instruction set whatever the build's baseline, so only a search that has
// checked the processor uses them.
#pragma once

#include <cstdint>

#include "engine/byte_lanes.h"
#include "engine/engine_isa.h"
#include "engine/evaluate.h"
#include "engine/reply_grid.h"

#if defined(FOURFALL_X86_KERNELS)
#include <immintrin.h>
#endif

struct PortableLanes {
    using Grid = reply_grid::SwarGrid<board_bits::MaxStoneGain()>;
    // The processors whose baseline counts bits in one instruction.
#if defined(__aarch64__) || defined(__powerpc64__) || defined(__POPCNT__)
    using Count = byte_lanes::BuiltinCount;
#else
    using Count = byte_lanes::SwarCount;
#endif
    // Gains one word at a time: a pair's halves would hold the same masks,
    // and SSE2's two-operand instructions spend more on copies than the
    // second half saves (callgrind, x86-64).
    static constexpr int kGainWords = 1;
    static int LargestByte(std::uint64_t word) { return byte_lanes::LargestByte(word); }
};

#if defined(FOURFALL_X86_KERNELS)
// The largest byte of `word`, whose bytes all lie below 128, in three
// unsigned byte maxima.
[[gnu::target("sse2")]] inline int LargestByteSse2(std::uint64_t word) {
    __m128i v = _mm_cvtsi64_si128(static_cast<long long>(word));
    v = _mm_max_epu8(v, _mm_srli_si128(v, 4));
    v = _mm_max_epu8(v, _mm_srli_si128(v, 2));
    v = _mm_max_epu8(v, _mm_srli_si128(v, 1));
    return _mm_cvtsi128_si32(v) & 0xFF;
}

// x86-64-v2: SSSE3 works on two children per register.
struct SseLanes {
    using Grid = reply_grid::SseGrid;
    using Count = byte_lanes::BuiltinCount;
    static constexpr int kGainWords = 2;
    static int LargestByte(std::uint64_t word) { return LargestByteSse2(word); }
};

// x86-64-v3: AVX2 works on four children, or four words, per register.
struct AvxLanes {
    using Grid = reply_grid::WideGrid;
    using Count = byte_lanes::BuiltinCount;
    // Clang 14 refuses to pass a 32-byte vector to the shared helpers
    // (byte_lanes.h, four_cells.h), which are compiled outside this copy's
    // instruction set, even where they are always inlined; so under clang
    // the gains go two words at a time.
#if defined(__clang__)
    static constexpr int kGainWords = 2;
#else
    static constexpr int kGainWords = 4;
#endif
    static int LargestByte(std::uint64_t word) { return LargestByteSse2(word); }
};
#endif
