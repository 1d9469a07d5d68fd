#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

#include "engine/byte_lanes.h"
#include "engine/engine_isa.h"
#include "engine/evaluate.h"
#include "engine/reply_grid.h"

namespace {

using reply_grid::AnyFlags;
using reply_grid::ColumnSet;
using reply_grid::ReplyRows;
using reply_grid::ScalarGrid;
using reply_grid::Spread;
using reply_grid::UpToFirst;

// Bit 6 of byte j for every column j in `set`.
std::uint64_t FlagsOf(unsigned set) {
    std::uint64_t flags = 0;
    for (int j = 0; j < 7; ++j)
        if (set & (1u << j)) flags |= std::uint64_t{0x40} << (8 * j);
    return flags;
}

// The seven children's bytes, seven reply bits in each.
constexpr std::uint64_t kGridBits = 0x007F'7F7F'7F7F'7F7Full;

TEST(ReplyGrid, ColumnSetGathersEveryFlagWord) {
    for (unsigned set = 0; set < 128; ++set) {
        EXPECT_EQ(ColumnSet(FlagsOf(set)), set) << set;
        // Other bits of the bytes must not leak into the set.
        EXPECT_EQ(ColumnSet(FlagsOf(set) | 0x3F3F'3F3F'3F3F'3F3Full), set) << set;
    }
}

TEST(ReplyGrid, SpreadGivesEachChildTheRaisedCellInItsOwnColumn) {
    // Lowest cells open in columns 0, 2 and 6; one higher open in 0 and 3.
    const std::uint64_t grid = Spread(FlagsOf(0b1000101), FlagsOf(0b0001001));
    for (int c = 0; c < 7; ++c) {
        unsigned expected = 0b1000101u & ~(1u << c);
        if (0b0001001u & (1u << c)) expected |= 1u << c;
        EXPECT_EQ((grid >> (8 * c)) & 0xFF, expected) << "child " << c;
    }
    EXPECT_EQ(grid >> 56, 0u);
}

TEST(ReplyGrid, UpToFirstAndAnyFlagsWorkPerByte) {
    struct Case {
        unsigned byte, upToFirst;
    };
    const Case cases[] = {{0x00, 0x7F}, {0x01, 0x01}, {0x40, 0x7F},
                          {0x14, 0x07}, {0x7F, 0x01}, {0x60, 0x3F}};
    // Every case in every child's byte, beside neighbours that must not
    // disturb it.
    for (const Case& k : cases) {
        for (int c = 0; c < 7; ++c) {
            const std::uint64_t grid =
                (std::uint64_t{k.byte} << (8 * c)) |
                (kGridBits & ~(std::uint64_t{0xFF} << (8 * c)) & 0x0101'0101'0101'0101ull);
            EXPECT_EQ((UpToFirst(grid) >> (8 * c)) & 0xFF, k.upToFirst) << k.byte << " child " << c;
            EXPECT_EQ((AnyFlags(grid) >> (8 * c)) & 0xFF, k.byte != 0 ? 0x40u : 0u)
                << k.byte << " child " << c;
        }
    }
}

// Random gains as the search makes them: below 128 in the seven columns.
std::uint64_t RandomGains(std::mt19937_64& random) {
    std::uint64_t gains = 0;
    for (int c = 0; c < 7; ++c) gains |= (random() % 128) << (8 * c);
    return gains;
}

// Random rows of a board: each column full, with one empty cell left, or
// with more; some cells complete four. The gains are those the search can
// make (at most 92), or anything below 128 when `anyGain`.
ReplyRows RandomRows(std::mt19937_64& random, bool anyGain) {
    ReplyRows rows{};
    for (int c = 0; c < 7; ++c) {
        const int free = static_cast<int>(random() % 7);  // empty cells, 0..6
        if (free == 0) continue;
        const std::uint64_t low = std::uint64_t{1} << (6 - free);
        rows.lowCells |= low << (8 * c);
        if (free > 1) rows.raisedCells |= (low << 1) << (8 * c);
        rows.fourCells |= (random() % 64 & random() % 64) << (8 * c);
    }
    const auto gains = [&] {
        if (anyGain) return RandomGains(random);
        std::uint64_t word = 0;
        for (int c = 0; c < 7; ++c) word |= (random() % 93) << (8 * c);
        return word;
    };
    rows.lowGain = gains();
    rows.raisedGain = gains();
    rows.ownGain = gains();
    return rows;
}

// Every grid against the plain one, for boards of every shape and needs
// across the whole range and at its edges.
template <typename FastGrid>
void ExpectSameAsPlain(std::uint64_t seed, bool anyGain) {
    std::mt19937_64 random(seed);
    for (int round = 0; round < 3000; ++round) {
        const ReplyRows rows = RandomRows(random, anyGain);
        // A grid may prepare itself on its first need, so one is asked
        // from the lowest need up and one from the highest down.
        FastGrid fast(rows), fromAbove(rows);
        const ScalarGrid plain(rows);
        ASSERT_EQ(fast.Open() & kGridBits, plain.Open() & kGridBits) << round;
        const int needs[] = {-100000, -300, -128, -127, -126, -93, -92, -1,  0,
                             1,       5,    92,   93,   126,  127, 128, 300, 100000};
        for (const int need : needs) {
            ASSERT_EQ(fast.Decided(need) & kGridBits, plain.Decided(need) & kGridBits)
                << "round " << round << " need " << need;
        }
        for (int i = std::size(needs) - 1; i >= 0; --i) {
            ASSERT_EQ(fromAbove.Decided(needs[i]) & kGridBits, plain.Decided(needs[i]) & kGridBits)
                << "round " << round << " need " << needs[i];
        }
        const int need = static_cast<int>(random() % 300) - 150;
        ASSERT_EQ(fast.Decided(need) & kGridBits, plain.Decided(need) & kGridBits) << need;
    }
}

TEST(ReplyGrid, SwarGridAgreesWithThePlainStatement) {
    ExpectSameAsPlain<reply_grid::SwarGrid<>>(11, true);
    ExpectSameAsPlain<reply_grid::SwarGrid<>>(13, false);
    // As the search builds it, for the gains it makes.
    ExpectSameAsPlain<reply_grid::SwarGrid<board_bits::MaxStoneGain()>>(13, false);
}

TEST(ReplyGrid, SseGridAgreesWithThePlainStatement) {
#if defined(FOURFALL_X86_KERNELS)
    if (!SearchKernelAvailable(SearchKernel::X86_64_V2)) GTEST_SKIP() << "no x86-64-v2 here";
    ExpectSameAsPlain<reply_grid::SseGrid>(11, true);
    ExpectSameAsPlain<reply_grid::SseGrid>(13, false);
#else
    GTEST_SKIP() << "this build has no x86-64 copies of the search";
#endif
}

TEST(ReplyGrid, WideGridAgreesWithThePlainStatementForTheSearchsGains) {
#if defined(FOURFALL_X86_KERNELS)
    if (!SearchKernelAvailable(SearchKernel::X86_64_V3)) GTEST_SKIP() << "no x86-64-v3 here";
    // It reserves the margin 127 for a four, so only the gains the search
    // makes apply.
    ExpectSameAsPlain<reply_grid::WideGrid>(12, false);
#else
    GTEST_SKIP() << "this build has no x86-64 copies of the search";
#endif
}

// Both ways of finding the largest byte (the build uses one of them), for
// random words and for the largest value in every byte.
TEST(ByteLanes, LargestByteFindsTheLargestOfSevenBytes) {
    std::mt19937_64 random(17);
    std::vector<std::uint64_t> words;
    for (int round = 0; round < 2000; ++round) words.push_back(RandomGains(random));
    for (int c = 0; c < 7; ++c) {
        words.push_back(std::uint64_t{127} << (8 * c));
        words.push_back((std::uint64_t{0x7E} << (8 * c)) | 0x0001'0101'0101'0101ull);
    }
    words.push_back(0);
    for (const std::uint64_t word : words) {
        int largest = 0;
        for (int c = 0; c < 7; ++c)
            largest = std::max(largest, static_cast<int>((word >> (8 * c)) & 0xFF));
        EXPECT_EQ(byte_lanes::LargestByte(word), largest) << std::hex << word;
        EXPECT_EQ(byte_lanes::LargestByteSwar(word), largest) << std::hex << word;
    }
}

TEST(ReplyGrid, PlainGridReadsTheRaisedCellInTheChildsOwnColumn) {
    ReplyRows rows{};
    // Column 2: lowest empty cell row 1, the one above row 2; column 4:
    // lowest empty row 5, nothing above. Child 2's reply in column 2 takes
    // the raised cell, which completes four; child 4 has no reply there.
    rows.lowCells = std::uint64_t{0x02} << 16 | std::uint64_t{0x20} << 32;
    rows.raisedCells = std::uint64_t{0x04} << 16;
    rows.fourCells = std::uint64_t{0x04} << 16;
    rows.lowGain = std::uint64_t{50} << 16 | std::uint64_t{20} << 32;
    rows.raisedGain = std::uint64_t{9} << 16;
    rows.ownGain = std::uint64_t{7} << 16;
    const ScalarGrid plain(rows);
    const auto child = [](std::uint64_t grid, int c) { return (grid >> (8 * c)) & 0x7F; };
    EXPECT_EQ(child(plain.Open(), 2), 0b10100u);
    EXPECT_EQ(child(plain.Open(), 4), 0b00100u);
    // Child 2: the four decides whatever the need; column 4's margin is
    // 20 - 7 = 13.
    EXPECT_EQ(child(plain.Decided(1000), 2), 0b00100u);
    EXPECT_EQ(child(plain.Decided(13), 2), 0b10100u);
    EXPECT_EQ(child(plain.Decided(14), 2), 0b00100u);
    // Child 4 replies in column 2 at the lowest cell: no four, margin 50.
    EXPECT_EQ(child(plain.Decided(50), 4), 0b00100u);
    EXPECT_EQ(child(plain.Decided(51), 4), 0u);
}

}  // namespace
