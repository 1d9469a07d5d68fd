#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "engine/reply_grid.h"

namespace {

using reply_grid::AnyFlags;
using reply_grid::ColumnSet;
using reply_grid::Margins;
using reply_grid::ScalarMargins;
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

TEST(ReplyGrid, MarginsAgreeWithThePlainStatementForEveryThreshold) {
    std::mt19937_64 random(11);
    // The ends of the range as well as random gains.
    const std::uint64_t extremes[] = {0, 0x007F'7F7F'7F7F'7F7Full};
    for (int round = 0; round < 2000; ++round) {
        const std::uint64_t low = round < 8 ? extremes[round & 1] : RandomGains(random);
        const std::uint64_t raised = round < 8 ? extremes[(round >> 1) & 1] : RandomGains(random);
        const std::uint64_t own = round < 8 ? extremes[(round >> 2) & 1] : RandomGains(random);
        const Margins fast(low, raised, own);
        const ScalarMargins plain(low, raised, own);
        for (const int need :
             {-100000, -300, -128, -127, -126, -1, 0, 1, 5, 126, 127, 128, 300, 100000}) {
            ASSERT_EQ(fast.AtLeast(need) & kGridBits, plain.AtLeast(need) & kGridBits)
                << std::hex << low << " " << raised << " " << own << std::dec << " need " << need;
        }
        const int need = static_cast<int>(random() % 300) - 150;
        ASSERT_EQ(fast.AtLeast(need) & kGridBits, plain.AtLeast(need) & kGridBits) << need;
    }
}

TEST(ReplyGrid, WideMarginsAgreeWithThePlainStatement) {
#if defined(__x86_64__)
    if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "this processor has no AVX2";
    std::mt19937_64 random(12);
    for (int round = 0; round < 2000; ++round) {
        const std::uint64_t low = RandomGains(random), raised = RandomGains(random),
                            own = RandomGains(random);
        const reply_grid::WideMargins wide(low, raised, own);
        const ScalarMargins plain(low, raised, own);
        for (int need = -140; need <= 140; need += 7) {
            ASSERT_EQ(wide.AtLeast(need) & kGridBits, plain.AtLeast(need) & kGridBits)
                << std::hex << low << " " << raised << " " << own << std::dec << " need " << need;
        }
    }
#else
    GTEST_SKIP() << "AVX2 margins exist on x86-64 only";
#endif
}

TEST(ReplyGrid, PlainMarginsAreTheGainsLessTheOwnStones) {
    // Child 2 replying in column 2 uses the raised gain; in column 4 the
    // lowest: 9 - 7 = 2 and 20 - 7 = 13.
    const std::uint64_t low = std::uint64_t{20} << 32 | std::uint64_t{50} << 16;
    const std::uint64_t raised = std::uint64_t{9} << 16;
    const std::uint64_t own = std::uint64_t{7} << 16;
    const ScalarMargins plain(low, raised, own);
    const std::uint64_t child2 = (plain.AtLeast(2) >> 16) & 0x7F;
    EXPECT_EQ(child2 & 0b10100u, 0b10100u);
    EXPECT_EQ((plain.AtLeast(3) >> 16) & 0b10100u, 0b10000u);
    EXPECT_EQ((plain.AtLeast(14) >> 16) & 0b10100u, 0u);
}

}  // namespace
