// The opening book: exact scores of every position up to a number of stones,
// computed beforehand by the solver itself (tools/book), so that the early
// positions, whose subtrees are the largest, cost a lookup.
//
// A position is stored under its table key (TBitBoard::Key) or that of its
// mirror image, whichever is smaller, with its score as the solver counts it
// (solver.h) and the columns whose move keeps that score, so that the best
// move of a booked position, and the value of a position one move past it
// along a best move, cost a lookup too. Positions where the side to move
// completes four at once are left out: the solver answers them before it
// would look.
//
// The file, every number little-endian whatever the machine:
//
//   offset  size  field
//        0     8  magic "FFBOOK\r\n"
//        8     4  format version, kVersion
//       12     4  stones: every position with at most this many is stored
//       16     4  entries N, at most kMaxEntries
//       20     4  zero
//       24     8  FNV-1a 64 of bytes 0..23 and of every entry byte
//       32   8*N  entries, ascending by key, no key twice:
//                   bits 0..48  the key
//                   bits 49..55 the best columns, bit 49 + c for column c
//                               in the key's orientation, at least one
//                   bits 56..63 the score + kScoreBias (1..43)
//
// Anything else (a short or long file, another magic or version, a checksum
// that does not match, keys out of order, a score out of range, no best
// column) is refused as a whole with a one-line reason, and the solver then
// works without it. Version 1 had no best columns (bits 49..55 zero).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TOpeningBook {
  public:
    static constexpr std::uint32_t kVersion = 2;
    static constexpr std::size_t kHeaderBytes = 32;
    // 4 MiB of entries at most; a larger file is not a book of ours.
    static constexpr std::uint32_t kMaxEntries = (std::uint32_t{4} << 20) / 8;
    static constexpr int kScoreBias = 22;
    static constexpr int kKeyBits = 49;

    struct TEntry {
        std::uint64_t key;  // the smaller of the key and its mirror's
        int score;          // -21..21
        // Bit c for each column c whose move keeps the score, in the
        // orientation of `key`; never 0 in a book.
        std::uint8_t bestColumns = 0;
    };

    TOpeningBook() = default;

    // An entry as one 64-bit word of the file (layout above), and back.
    // Unpack is false for a word that is no entry: a score out of range.
    static std::uint64_t Pack(const TEntry& entry);
    static bool Unpack(std::uint64_t word, TEntry& entry);

    // Replaces the contents with `entries`, which need not be sorted, for
    // positions of at most `stones` stones. Keys must be distinct.
    void Assign(std::vector<TEntry> entries, int stones);

    // Reads a book file. On failure returns false with a one-line reason in
    // `error` and leaves the book empty.
    bool Load(const std::string& path, std::string& error);
    // The same for the bytes of a file already read.
    bool Parse(const std::vector<unsigned char>& bytes, std::string& error);

    // The bytes of the file that Load reads back to this book.
    std::vector<unsigned char> Serialize() const;

    // The score of the position with `stones` stones and canonical key
    // `key`, when the book holds it.
    bool Find(std::uint64_t key, int stones, int& score) const {
        std::uint8_t bestColumns = 0;
        return Find(key, stones, score, bestColumns);
    }
    // The same with its best columns, in the orientation of `key`.
    bool Find(std::uint64_t key, int stones, int& score, std::uint8_t& bestColumns) const {
        if (stones > stones_ || entries_.empty()) return false;
        return Lookup(key, score, bestColumns);
    }

    bool Empty() const { return entries_.empty(); }
    int Stones() const { return stones_; }
    std::size_t Size() const { return entries_.size(); }
    // Entries packed as in the file (layout above), ascending by key.
    const std::vector<std::uint64_t>& Packed() const { return entries_; }

  private:
    bool Lookup(std::uint64_t key, int& score, std::uint8_t& bestColumns) const;

    std::vector<std::uint64_t> entries_;
    int stones_ = -1;  // below every position while empty
};
