// Words of one byte per column: the lane helpers every part of the engine
// shares, written once in plain 64-bit arithmetic (SWAR) so that they mean
// the same on every processor and byte order.
//
// A column word keeps column c in byte c (c = 0..6) and leaves byte 7 zero.
// Most of the words the engine builds hold at most bits 0..5 in a byte (a
// column's six rows), which leaves bits 6 and 7 free for the flags below.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "engine/position.h"

namespace byte_lanes {

// 0x01 and 0x80 in each of the seven column bytes.
constexpr std::uint64_t kByteOnes = 0x0001'0101'0101'0101ull;
constexpr std::uint64_t kByteHighBits = 0x0080'8080'8080'8080ull;
// The seven column bytes; bits 0..5 and bit 6 of all eight bytes.
constexpr std::uint64_t kSevenColumns = 0x00FF'FFFF'FFFF'FFFFull;
constexpr std::uint64_t kLowSixBits = 0x3F3F'3F3F'3F3F'3F3Full;
constexpr std::uint64_t kBitSix = 0x4040'4040'4040'4040ull;

constexpr std::uint64_t ColumnByte(int c) { return 0xFFull << (8 * c); }

constexpr int ByteAt(std::uint64_t word, int c) {
    return static_cast<int>((word >> (8 * c)) & 0xFF);
}

// Bit 6 of every non-zero byte of `word`, whose bytes hold bits 0..5 only:
// adding 0x3F carries into bit 6 exactly where a byte is not zero. `Word`
// is one 64-bit word or a vector of them. Always inlined: a vector helper
// compiled for the baseline and called from the search's x86-64-v3 copy
// would take its vector in other registers than that caller passes it.
template <typename Word>
[[gnu::always_inline]] constexpr Word ByteFlags(Word word) {
    return (word + kLowSixBits) & kBitSix;
}

// The number of bytes flagged in a word of ByteFlags: one multiplication
// sums the seven flags into the top byte, cheaper than a population count
// on processors without one.
constexpr int CountByteFlags(std::uint64_t flags) {
    return static_cast<int>(((flags >> 6) * kByteOnes) >> 56);
}

// Counting set bits, two ways with one interface. Flags() takes a word of
// ByteFlags (bit 6 of bytes 0..6 at most), FlagPairs() one with bits 5 and
// 6 of bytes 0..6 at most, Bits() any word.
//
// BuiltinCount leaves it to the compiler, which has one instruction for it
// on most processors (x86-64-v2 and later, arm64, POWER8).
//
// kSumsBytes tells the evaluation (evaluate.h) whether to add its terms up
// in the bytes of one word rather than count each of them.
struct BuiltinCount {
    static constexpr bool kSumsBytes = false;
    static int Bits(std::uint64_t word) { return std::popcount(word); }
    static int Flags(std::uint64_t flags) { return std::popcount(flags); }
    static int FlagPairs(std::uint64_t flags) { return std::popcount(flags); }
};

// SwarCount adds bytes in a word instead, for processors without such an
// instruction, where std::popcount becomes a library call: a flag word
// takes one multiplication that sums its bytes into the top byte.
struct SwarCount {
    static constexpr bool kSumsBytes = true;
    static constexpr std::uint64_t kAllOnes = 0x0101'0101'0101'0101ull;
    static constexpr int SumOfBytes(std::uint64_t word) {
        return static_cast<int>((word * kAllOnes) >> 56);
    }
    static constexpr int Bits(std::uint64_t word) {
        word -= (word >> 1) & 0x5555'5555'5555'5555ull;
        word = (word & 0x3333'3333'3333'3333ull) + ((word >> 2) & 0x3333'3333'3333'3333ull);
        return SumOfBytes((word + (word >> 4)) & 0x0F0F'0F0F'0F0F'0F0Full);
    }
    static constexpr int Flags(std::uint64_t flags) { return SumOfBytes(flags >> 6); }
    static constexpr int FlagPairs(std::uint64_t flags) {
        return SumOfBytes(((flags >> 5) & kAllOnes) + ((flags >> 6) & kAllOnes));
    }
};

// The eight bytes at `bytes` as one word, byte c from bytes[c] on either
// byte order (a big-endian processor reverses them after the load).
inline std::uint64_t LoadBytes(const std::uint8_t* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

// The largest byte of `word`, whose bytes all lie below 128: three rounds
// of a per-byte maximum, each comparing the word with itself moved down
// (setting bit 7 keeps each subtraction inside its byte, and the bit 7
// that survives, less itself moved down to bit 0, selects a whole byte).
constexpr int LargestByteSwar(std::uint64_t word) {
    constexpr std::uint64_t kHighBits = 0x8080'8080'8080'8080ull;
    for (const int shift : {32, 16, 8}) {
        const std::uint64_t other = word >> shift;
        const std::uint64_t larger = ((word | kHighBits) - other) & kHighBits;
        word = other ^ ((word ^ other) & (larger - (larger >> 7)));
    }
    return static_cast<int>(word & 0xFF);
}

// Processors with byte vectors in their baseline: x86-64 (SSE2), arm64
// (NEON), POWER (AltiVec) and s390x built for its vector facility.
#if defined(__SSE2__) || defined(__ARM_NEON) || defined(__ALTIVEC__) || defined(__VX__)
#define FOURFALL_BYTE_VECTORS 1
#endif

// The same in one vector register where the processor has byte maxima: the
// rounds move the word down as a 64-bit number and take the maximum byte by
// byte, which gives the same on either byte order.
inline int LargestByte(std::uint64_t word) {
#if defined(FOURFALL_BYTE_VECTORS)
    using Words = std::uint64_t __attribute__((vector_size(16)));
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    const auto larger = [](Words a, Words b) {
        const Bytes x = std::bit_cast<Bytes>(a), y = std::bit_cast<Bytes>(b);
        return std::bit_cast<Words>(x > y ? x : y);
    };
    Words w = {word, 0};
    w = larger(w, w >> 32);
    w = larger(w, w >> 16);
    w = larger(w, w >> 8);
    return static_cast<int>(w[0] & 0xFF);
#else
    return LargestByteSwar(word);
#endif
}

}  // namespace byte_lanes
