/*
 * Holds an opening book as a vector of packed 64-bit entry words sorted by key, and turns it into
 * and back from a little-endian file image with a 32-byte header. Assign sorts and packs caller
 * entries, and Lookup binary-searches the words by their key bits. Serialize writes the header
 * with a zeroed checksum, appends the entries, then patches the checksum in. Parse checks the
 * header, the exact length, the checksum and then every entry before replacing anything. Load
 * reads a bounded byte count and hands it to Parse, and both empty the book first, so any failure
 * leaves it empty.
 */
#include "engine/solver_book.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

constexpr unsigned char kMagic[8] = {'F', 'F', 'B', 'O', 'O', 'K', '\r', '\n'};
// Selects bits 0..48, where a packed word keeps its key.
constexpr std::uint64_t kKeyMask = (std::uint64_t{1} << TOpeningBook::kKeyBits) - 1;
constexpr int kScoreShift = 56;
constexpr std::uint64_t kFnvOffset = 0xCBF2'9CE4'8422'2325ull;
constexpr std::uint64_t kFnvPrime = 0x0000'0100'0000'01B3ull;

// Multi-byte numbers are read and written one byte at a time, least
// significant first, so the file is the same on every machine.
std::uint64_t ReadLittle(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    // Works from the last byte down, so bytes[0] ends lowest: {0x01, 0x02} with count 2 gives
    // 0x0201.
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

void WriteLittle(std::vector<unsigned char>& out, std::uint64_t value, int count) {
    // Bytes of value above count are dropped, so callers pass values that fit in count bytes.
    for (int i = 0; i < count; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

std::uint64_t Fnv(std::uint64_t hash, const unsigned char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
    return hash;
}

// The checksum covers the header before it and every entry; a change of any
// single byte changes it, since each step of FNV-1a is one-to-one.
std::uint64_t Checksum(const std::vector<unsigned char>& bytes) {
    // Hashes the 24 header bytes, then continues over the entries from that state, skipping the
    // checksum field at 24..31 so the stored sum never feeds its own hash; callers guarantee at
    // least kHeaderBytes bytes.
    const std::uint64_t head = Fnv(kFnvOffset, bytes.data(), 24);
    return Fnv(head, bytes.data() + TOpeningBook::kHeaderBytes,
               bytes.size() - TOpeningBook::kHeaderBytes);
}

}  // namespace

void TOpeningBook::Assign(std::vector<TEntry> entries, int stones) {
    // Sorted keys let Lookup binary-search; duplicates are not removed here.
    std::sort(entries.begin(), entries.end(),
              [](const TEntry& a, const TEntry& b) { return a.key < b.key; });
    entries_.clear();
    entries_.reserve(entries.size());
    for (const TEntry& e : entries) entries_.push_back(Pack(e));
    // With stones -1, Find's stones > stones_ test refuses every position of an empty book.
    stones_ = entries_.empty() ? -1 : stones;
}

std::uint64_t TOpeningBook::Pack(const TEntry& entry) {
    // The biased score fills the top byte: score -21 is stored as 1 and score 21 as 43.
    return entry.key | std::uint64_t{entry.bestColumns} << kKeyBits |
           static_cast<std::uint64_t>(entry.score + kScoreBias) << kScoreShift;
}

bool TOpeningBook::Unpack(std::uint64_t word, TEntry& entry) {
    const std::uint64_t score = word >> kScoreShift;
    // Only 1..43 are valid stored scores, so a word with a zero top byte, such as an all-zero
    // word, is refused.
    if (score < 1 || score > 2 * kScoreBias - 1) return false;
    entry = {word & kKeyMask, static_cast<int>(score) - kScoreBias,
             static_cast<std::uint8_t>(word >> kKeyBits & 0x7F)};
    return true;
}

bool TOpeningBook::Lookup(std::uint64_t key, int& score, std::uint8_t& bestColumns) const {
    // Compares only the key bits, since the best columns and score above them would otherwise
    // change the order.
    const auto found = std::lower_bound(
        entries_.begin(), entries_.end(), key,
        [](std::uint64_t entry, std::uint64_t k) { return (entry & kKeyMask) < k; });
    TEntry entry;
    // lower_bound may stop at a larger key, which means the key is absent.
    if (found == entries_.end() || (*found & kKeyMask) != key || !Unpack(*found, entry))
        return false;
    score = entry.score;
    bestColumns = entry.bestColumns;
    return true;
}

std::vector<unsigned char> TOpeningBook::Serialize() const {
    std::vector<unsigned char> out(std::begin(kMagic), std::end(kMagic));
    WriteLittle(out, kVersion, 4);
    // An empty book's -1 is written as 0; Parse gives an empty book -1 again.
    WriteLittle(out, static_cast<std::uint32_t>(std::max(stones_, 0)), 4);
    WriteLittle(out, entries_.size(), 4);
    // The reserved field at offset 20, which Parse requires to be zero.
    WriteLittle(out, 0, 4);
    WriteLittle(out, 0, 8);  // the checksum, filled in below
    for (const std::uint64_t e : entries_) WriteLittle(out, e, 8);
    const std::uint64_t sum = Checksum(out);
    // The sum goes into bytes 24..31, lowest byte first, after hashing, which skipped them.
    for (std::size_t i = 0; i < 8; ++i) out[24 + i] = static_cast<unsigned char>(sum >> (8 * i));
    return out;
}

bool TOpeningBook::Parse(const std::vector<unsigned char>& bytes, std::string& error) {
    entries_.clear();
    stones_ = -1;
    if (bytes.size() < kHeaderBytes) {
        error = "too short for a header";
        return false;
    }
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        error = "not an opening book";
        return false;
    }
    const std::uint64_t version = ReadLittle(bytes.data() + 8, 4);
    if (version != kVersion) {
        error = "format version " + std::to_string(version) + ", this program reads version " +
                std::to_string(kVersion);
        return false;
    }
    const std::uint64_t stones = ReadLittle(bytes.data() + 12, 4);
    const std::uint64_t count = ReadLittle(bytes.data() + 16, 4);
    if (count > kMaxEntries || stones > 42 || ReadLittle(bytes.data() + 20, 4) != 0) {
        error = "damaged header";
        return false;
    }
    // 64-bit arithmetic: the count is at most kMaxEntries, so this cannot wrap.
    const std::uint64_t expected = kHeaderBytes + count * 8;
    // For example, a count of 3 requires exactly 32 + 3 * 8 = 56 bytes.
    if (bytes.size() != expected) {
        error = (bytes.size() < expected ? "truncated: " : "too long: ") +
                std::to_string(bytes.size()) + " bytes where the header promises " +
                std::to_string(expected);
        return false;
    }
    // Runs only after the length check, so Checksum sees exactly the header and N entries.
    if (ReadLittle(bytes.data() + 24, 8) != Checksum(bytes)) {
        error = "checksum mismatch";
        return false;
    }
    std::vector<std::uint64_t> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t e = ReadLittle(bytes.data() + kHeaderBytes + 8 * i, 8);
        TEntry entry;
        // Requiring keys strictly above the previous one refuses both disorder and duplicates.
        if (!Unpack(e, entry) || entry.bestColumns == 0 ||
            (!entries.empty() && (entries.back() & kKeyMask) >= (e & kKeyMask))) {
            error = "damaged entry " + std::to_string(i);
            return false;
        }
        entries.push_back(e);
    }
    // The book is replaced only once every entry has passed.
    entries_ = std::move(entries);
    stones_ = entries_.empty() ? -1 : static_cast<int>(stones);
    return true;
}

bool TOpeningBook::Load(const std::string& path, std::string& error) {
    entries_.clear();
    stones_ = -1;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    // Read at most one byte past the largest valid book, so that a huge file
    // costs no more than that.
    constexpr std::size_t kLimit = kHeaderBytes + std::size_t{kMaxEntries} * 8 + 1;
    // One byte past the largest valid book lets Parse refuse an oversized file as too long instead
    // of accepting its prefix.
    std::vector<unsigned char> bytes(kLimit);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(kLimit));
    if (file.bad()) {
        error = "cannot read " + path;
        return false;
    }
    // A file shorter than kLimit only sets eof and fail, not bad, so gcount is the real size.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (!Parse(bytes, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}
