// The last-ply replies to every move of a node two plies from the end, laid
// out so that one pass decides them for all its children at once.
//
// A grid word holds one byte per child and one bit per reply in it:
//
//   byte c (c = 0..6)   the child that plays its stone into column c
//   bit j of that byte  the reply into column j after that stone
//
// Bit 7 of every byte and the whole top byte stay zero. The replies of all
// children are the same except in the child's own column, where the reply
// lies one cell higher; the grid is built from the two rows of cells.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/byte_lanes.h"
#include "engine/engine_isa.h"

#if defined(FOURFALL_X86_KERNELS)
#include <immintrin.h>
#endif

namespace reply_grid {

using byte_lanes::kByteHighBits;
using byte_lanes::kByteOnes;
constexpr std::uint64_t kDiagonal = 0x0040'2010'0804'0201ull;  // bit c of byte c

// Bit j for every byte j of `flags` that has bit 6 set: the set of columns
// a word of per-column flags stands for. The product moves bit 8j to bit
// 56 + j; every other partial product lands below bit 56, and they are
// too few to carry into it.
constexpr std::uint64_t ColumnSet(std::uint64_t flags) {
    return (((flags >> 6) & kByteOnes) * 0x0102'0408'1020'4000ull) >> 56;
}

// The grid of a property of the replies, from its per-column flags (bit 6
// of byte j) for the lowest empty cells and for the cells one higher:
// every child sees the lowest cells except in its own column.
constexpr std::uint64_t Spread(std::uint64_t lowFlags, std::uint64_t raisedFlags) {
    const std::uint64_t raisedBytes = ((raisedFlags >> 6) & kByteOnes) * 0xFF;
    return ((ColumnSet(lowFlags) * kByteOnes) & ~kDiagonal) | (raisedBytes & kDiagonal);
}

// Per child byte, the replies up to and including its first one in `grid`,
// or all seven when it has none.
constexpr std::uint64_t UpToFirst(std::uint64_t grid) {
    // Setting bit 7 keeps the subtraction inside each byte.
    return (grid ^ ((grid | kByteHighBits) - kByteOnes)) & ~kByteHighBits & (kByteOnes * 0xFF);
}

// Bit 6 of every byte of `grid` that holds any reply.
constexpr std::uint64_t AnyFlags(std::uint64_t grid) {
    return ((grid + 0x7F * kByteOnes) & kByteHighBits) >> 1;
}

// The grid of the cells that are open, from the cells themselves (bits
// 0..5 of each column byte).
constexpr std::uint64_t SpreadCells(std::uint64_t lowCells, std::uint64_t raisedCells) {
    return Spread(byte_lanes::ByteFlags(lowCells), byte_lanes::ByteFlags(raisedCells));
}

// For the vector grids, which keep one child per eight-byte lane: the
// shuffle control that copies byte c of a lane into all eight of its bytes,
// and the byte of the child's own column (none for the eighth lane).
constexpr long long CopyOfByte(int c) {
    const std::uint64_t index = 0x0101'0101'0101'0101ull * static_cast<unsigned>(c);
    return static_cast<long long>(index);
}

constexpr long long OwnColumn(int c) {
    return c < 7 ? static_cast<long long>(0xFFull << (8 * c)) : 0;
}

// What a node two plies from the end knows of the replies, per column byte:
// the cells a reply may take (0 for a full column), the cells where it would
// complete four, and what each reply and each child's own stone gain their
// players (each below 128).
struct ReplyRows {
    std::uint64_t lowCells;     // the lowest empty cell of each column
    std::uint64_t raisedCells;  // the cell above it
    std::uint64_t fourCells;    // cells where the reply side completes four
    std::uint64_t lowGain;      // gain of a reply into the lowest empty cell
    std::uint64_t raisedGain;   // into the cell above it
    std::uint64_t ownGain;      // gain of the child's own stone
};

// The replies of every child, with what decides them. A reply's margin is
// what it gains its player less what the child's own stone gained the other
// player, -127..127: its score, seen from its player, is the margin plus a
// part common to the whole node. Open() is the grid of legal replies;
// Decided(need) those that complete four or whose margin is at least
// `need`. Both may hold stray bits outside the seven children's bytes,
// which callers mask.
//
// ScalarGrid is the plain statement of it, kept as the reference the others
// are tested against. SwarGrid is the fast one for every processor, in
// plain 64-bit words; on x86-64, SseGrid works on 16 bytes at a time and
// WideGrid on 32, each compiled for its instruction set whatever the
// build's baseline, so only code that has checked the processor may use it.
class ScalarGrid {
  public:
    explicit ScalarGrid(const ReplyRows& rows) {
        for (int c = 0; c < 8; ++c) {
            const int own = ByteOf(rows.ownGain, c);
            for (int j = 0; j < 8; ++j) {
                const bool raised = j == c;
                const int cell = ByteOf(raised ? rows.raisedCells : rows.lowCells, j);
                const int gain = ByteOf(raised ? rows.raisedGain : rows.lowGain, j);
                const std::uint64_t bit = std::uint64_t{1} << (8 * c + j);
                if (cell != 0) open_ |= bit;
                if ((cell & ByteOf(rows.fourCells, j)) != 0) fours_ |= bit;
                margin_[8 * c + j] = static_cast<std::int8_t>(gain - own);
            }
        }
    }

    std::uint64_t Open() const { return open_; }

    std::uint64_t Decided(int need) const {
        std::uint64_t grid = fours_;
        for (int i = 0; i < 64; ++i)
            if (margin_[i] >= need) grid |= open_ & (std::uint64_t{1} << i);
        return grid;
    }

  private:
    static int ByteOf(std::uint64_t word, int c) {
        return static_cast<int>((word >> (8 * c)) & 0xFF);
    }

    std::uint64_t open_ = 0, fours_ = 0;
    std::int8_t margin_[64];  // child c's reply j at 8c + j
};

// A reply's margin reaches the need when the child's own gain plus the need
// is at most the reply's gain. SwarGrid keeps the gains of the replies into
// the lowest cells, reply column j in every byte of one word; Decided works
// out each child's own gain plus the need once, held to 0..128 per byte,
// and then one subtraction per reply column compares all children with it,
// the answer landing in bit 7 of each child's byte, a shift away from bit j
// of the grid. The child in column j itself replies one cell higher, which
// one more subtraction settles for all seven at once.
//
// The reply columns go in pairs, j and j + 4, through GCC's generic
// vectors: two words per instruction where the processor has 16-byte
// registers (SSE2, NEON), plain 64-bit arithmetic elsewhere. Both words of
// a pair shift by the same amount, so the pair's second word gathers its
// columns four bits low and is moved up once at the end.
//
// No gain exceeds kGainBound (at most 127). As a child's own gain is never
// below 0, no margin does either: a need above it leaves only the fours,
// which the search asks for often (a cut far above every margin).
template <int kGainBound = 127>
class SwarGrid {
  public:
    static_assert(kGainBound >= 0 && kGainBound < 128, "gains must fit in seven bits");

    using WordPair = std::uint64_t __attribute__((vector_size(16)));

    explicit SwarGrid(const ReplyRows& rows)
        : open_(SpreadCells(rows.lowCells, rows.raisedCells)),
          fours_(SpreadCells(rows.lowCells & rows.fourCells, rows.raisedCells & rows.fourCells)),
          ownGain_(rows.ownGain),
          raisedGain_(rows.raisedGain | kByteHighBits) {
#if defined(FOURFALL_BYTE_VECTORS)
        // Two interleaves copy each gain into a whole word: every byte
        // doubled, then each doubled byte four times into each half. The
        // pair's second word for k = 3 stands for a column 7 that no child
        // reads (Open() never holds bit 7).
        const Bytes bytes = std::bit_cast<Bytes>(WordPair{rows.lowGain, 0});
        const Halves doubled = std::bit_cast<Halves>(
            __builtin_shufflevector(bytes, bytes, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7));
        const WordPair high = {kByteHighBits, kByteHighBits};
        lowGain_[0] = Copies<0>(doubled) | high;
        lowGain_[1] = Copies<1>(doubled) | high;
        lowGain_[2] = Copies<2>(doubled) | high;
        lowGain_[3] = Copies<3>(doubled) | high;
#else
        for (int k = 0; k < 4; ++k) {
            const std::uint64_t second = k < 3 ? EveryByte(rows.lowGain, k + 4) : kByteHighBits;
            lowGain_[k] = WordPair{EveryByte(rows.lowGain, k), second};
        }
#endif
    }

    std::uint64_t Open() const { return open_; }

    std::uint64_t Decided(int need) const {
        if (need > kGainBound) return fours_;
        // Gains lie in 0..127, so a bar of 128 stops every reply and a bar
        // of 0 lets every one through; no byte borrows from the next.
        std::uint64_t bar;
        if (need >= 0) {
            // own + need, at most 255 per byte, with anything above 128
            // held at 128.
            const std::uint64_t sum =
                ownGain_ + static_cast<std::uint64_t>(need < 128 ? need : 128) * kByteOnes;
            bar = sum & ~(((sum & kByteHighBits) >> 7) * 0x7F);
        } else {
            // own - |need|, or 0 where that is below 0.
            const std::uint64_t less =
                static_cast<std::uint64_t>(need > -128 ? -need : 128) * kByteOnes;
            const std::uint64_t difference = (ownGain_ | kByteHighBits) - less;
            bar = difference & ~kByteHighBits & (((difference & kByteHighBits) >> 7) * 0xFF);
        }
        const WordPair bars = {bar, bar};
        const WordPair high = {kByteHighBits, kByteHighBits};
        WordPair grids = ((lowGain_[0] - bars) & high) >> 7;
        for (int k = 1; k < 4; ++k) grids |= ((lowGain_[k] - bars) & high) >> (7 - k);
        std::uint64_t grid = grids[0] | (grids[1] << 4);
        const std::uint64_t raised = ((raisedGain_ - bar) & kByteHighBits) >> 7;
        grid = (grid & ~kDiagonal) | ((raised * 0xFF) & kDiagonal);
        return (grid & open_) | fours_;
    }

  private:
#if defined(FOURFALL_BYTE_VECTORS)
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    using Halves = std::uint16_t __attribute__((vector_size(16)));

    // Half c of `doubled` (the byte of column c twice) in every half of the
    // pair's first word, and half c + 4 in its second. The word's bytes
    // count from its low end on a little-endian processor and from its high
    // end on a big-endian one.
    template <int k>
    static WordPair Copies(Halves doubled) {
        constexpr bool kLittle = std::endian::native == std::endian::little;
        constexpr int a = kLittle ? k : 7 - k, b = kLittle ? k + 4 : 3 - k;
        return std::bit_cast<WordPair>(
            __builtin_shufflevector(doubled, doubled, a, a, a, a, b, b, b, b));
    }
#endif

    // Byte j of `gains` in every byte, with bit 7 set.
    static std::uint64_t EveryByte(std::uint64_t gains, int j) {
        return static_cast<std::uint64_t>(byte_lanes::ByteAt(gains, j)) * kByteOnes | kByteHighBits;
    }

    std::uint64_t open_, fours_;
    std::uint64_t ownGain_;
    std::uint64_t raisedGain_;  // with bit 7 of each byte set
    WordPair lowGain_[4];       // reply columns k and k + 4 (gain 0 for 7)
};

#if defined(FOURFALL_X86_KERNELS)
class SseGrid {
  public:
    [[gnu::target("ssse3")]] explicit SseGrid(const ReplyRows& rows)
        : open_(SpreadCells(rows.lowCells, rows.raisedCells)),
          fours_(SpreadCells(rows.lowCells & rows.fourCells, rows.raisedCells & rows.fourCells)) {
        const __m128i low = _mm_set1_epi64x(static_cast<long long>(rows.lowGain));
        const __m128i change =
            _mm_set1_epi64x(static_cast<long long>(rows.lowGain ^ rows.raisedGain));
        const __m128i own = _mm_cvtsi64_si128(static_cast<long long>(rows.ownGain));
        for (int k = 0; k < 4; ++k) {
            // Children 2k and 2k + 1: their own column raised, and their
            // own stone's gain copied into all eight bytes.
            const __m128i ownColumns = _mm_set_epi64x(OwnColumn(2 * k + 1), OwnColumn(2 * k));
            const __m128i copy = _mm_set_epi64x(CopyOfByte(2 * k + 1), CopyOfByte(2 * k));
            const __m128i gains = _mm_xor_si128(low, _mm_and_si128(change, ownColumns));
            lanes_[k] = _mm_sub_epi8(gains, _mm_shuffle_epi8(own, copy));
        }
    }

    std::uint64_t Open() const { return open_; }

    [[gnu::target("ssse3")]] std::uint64_t Decided(int need) const {
        // margin >= need is margin > need - 1, and every margin lies in
        // -127..127, so clamping that to a byte changes no answer.
        int below = need - 1;
        below = below < -128 ? -128 : (below > 127 ? 127 : below);
        const __m128i threshold = _mm_set1_epi8(static_cast<char>(below));
        std::uint64_t grid = 0;
        for (int k = 0; k < 4; ++k) {
            const auto mask =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpgt_epi8(lanes_[k], threshold)));
            grid |= static_cast<std::uint64_t>(mask) << (16 * k);
        }
        return (grid & open_) | fours_;
    }

  private:
    std::uint64_t open_, fours_;
    __m128i lanes_[4];  // children 2k and 2k + 1, eight bytes each
};

// The grid in two 32-byte registers, for processors with AVX2. Here the margins themselves carry
// what else decides: a full column's reply gets -128, which no need reaches, and a reply that
// completes four gets 127, which every need reaches once it is held below 127. Real margins lie
// well inside, so Decided is one compare per register.
class WideGrid {
  public:
    [[gnu::target("avx2")]] explicit WideGrid(const ReplyRows& rows) {
        const __m256i lowCells = Splat(rows.lowCells);
        const __m256i cellChange = Splat(rows.lowCells ^ rows.raisedCells);
        const __m256i fourCells = Splat(rows.fourCells);
        const __m256i lowGain = Splat(rows.lowGain);
        const __m256i gainChange = Splat(rows.lowGain ^ rows.raisedGain);
        // Each 16-byte half holds the own gains twice, so a byte index
        // below 8 reaches every column from either half.
        const __m256i own = Splat(rows.ownGain);
        const __m256i zero = _mm256_setzero_si256();
        std::uint64_t open = 0;
        for (int k = 0; k < 2; ++k) {
            // Children 4k to 4k + 3.
            const int c = 4 * k;
            const __m256i ownColumns = _mm256_set_epi64x(OwnColumn(c + 3), OwnColumn(c + 2),
                                                         OwnColumn(c + 1), OwnColumn(c));
            const __m256i copy = _mm256_set_epi64x(CopyOfByte(c + 3), CopyOfByte(c + 2),
                                                   CopyOfByte(c + 1), CopyOfByte(c));
            const __m256i cells =
                _mm256_xor_si256(lowCells, _mm256_and_si256(cellChange, ownColumns));
            const __m256i gains =
                _mm256_xor_si256(lowGain, _mm256_and_si256(gainChange, ownColumns));
            const __m256i closed = _mm256_cmpeq_epi8(cells, zero);
            const __m256i noFour = _mm256_cmpeq_epi8(_mm256_and_si256(cells, fourCells), zero);
            __m256i margin = _mm256_sub_epi8(gains, _mm256_shuffle_epi8(own, copy));
            margin = _mm256_blendv_epi8(_mm256_set1_epi8(127), margin, noFour);
            lanes_[k] = _mm256_blendv_epi8(margin, _mm256_set1_epi8(-128), closed);
            const auto closedMask = static_cast<unsigned>(_mm256_movemask_epi8(closed));
            open |= static_cast<std::uint64_t>(~closedMask) << (32 * k);
        }
        open_ = open;
    }

    std::uint64_t Open() const { return open_; }

    [[gnu::target("avx2")]] std::uint64_t Decided(int need) const {
        // margin >= need is margin > need - 1; held to -128..126, every
        // real margin answers the same and a four still counts.
        int below = need - 1;
        below = below < -128 ? -128 : (below > 126 ? 126 : below);
        const __m256i threshold = _mm256_set1_epi8(static_cast<char>(below));
        const auto low =
            static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(lanes_[0], threshold)));
        const auto high =
            static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(lanes_[1], threshold)));
        return (static_cast<std::uint64_t>(high) << 32) | low;
    }

  private:
    [[gnu::target("avx2")]] static __m256i Splat(std::uint64_t word) {
        return _mm256_set1_epi64x(static_cast<long long>(word));
    }

    std::uint64_t open_;
    __m256i lanes_[2];  // children 4k to 4k + 3, eight bytes each
};
#endif

}  // namespace reply_grid
