#include "engine/solver_table.h"

#include <sys/mman.h>

#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace {

// A solve touches the table at random, one slot per position visited, so a
// miss in the address translation costs as much as the read itself. Huge
// pages cover the table with few translations.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t MappedBytes(std::size_t tableBytes) {
    return (tableBytes + 2 * kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

void TTranspositionTable::Unmap::operator()(std::uint64_t*) const { munmap(mapping, bytes); }

void TTranspositionTable::SetActiveBits(int activeBits) {
    activeBits_ = activeBits;
    // One bit fewer chooses a bucket of two slots, so one more is kept.
    checkBits_ = kKeyBits - activeBits_ + 1;
    checkMask_ = (1ull << checkBits_) - 1;
    stored_ = 0;
}

TTranspositionTable::TTranspositionTable(std::size_t bytes) : bits_(kMinBits) {
    // In 64 bits: on a 32-bit processor the doubled size would overflow.
    while (bits_ < kKeyBits - 1 &&
           (std::uint64_t{2} << bits_) * sizeof(std::uint64_t) <= std::uint64_t{bytes})
        ++bits_;
    SetActiveBits(bits_ < kStartBits ? bits_ : kStartBits);

    // Anonymous pages start zeroed and are taken from the system only as they
    // are written, so a large table costs memory only where a solve goes.
    const std::size_t tableBytes = Entries() * sizeof(std::uint64_t);
    // The spare huge pages must fit the address space too.
    if (tableBytes > std::numeric_limits<std::size_t>::max() - 2 * kHugePage)
        throw std::bad_alloc();
    const std::size_t mapped = MappedBytes(tableBytes);
    void* mapping =
        mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc();
    // Start the table on a huge-page boundary inside the mapping, which has
    // a huge page to spare for that.
    void* start = mapping;
    std::size_t space = mapped;
    auto* slots = static_cast<std::uint64_t*>(std::align(kHugePage, tableBytes, start, space));
    // Only a hint: without huge pages the table works the same, more slowly.
    madvise(slots, tableBytes, MADV_HUGEPAGE);
    slots_ = std::shared_ptr<std::uint64_t>(slots, Unmap{mapping, mapped});
}

void TTranspositionTable::UseWholeTable() {
    whole_ = true;
    Clear();
}

void TTranspositionTable::ShareSlotsOf(const TTranspositionTable& other) {
    bits_ = other.bits_;
    SetActiveBits(other.activeBits_);
    generation_ = other.generation_;
    whole_ = true;
    slots_ = other.slots_;
}

void TTranspositionTable::Grow() {
    // Bucket i's entries go to bucket 2i or 2i + 1, as the highest kept key
    // bit says. Working down from the last bucket, the slots written
    // (4i..4i+3) never hold a bucket not yet read.
    const std::uint64_t splitBit = std::uint64_t{1} << (checkBits_ - 1);
    const std::size_t oldSlots = ActiveEntries();
    for (std::size_t i = oldSlots / 2; i-- > 0;) {
        std::uint64_t* const from = slots_.get() + 2 * i;
        const std::uint64_t words[2] = {from[0], from[1]};
        std::uint64_t moved[4] = {0, 0, 0, 0};
        // The first slot's entry first, so that it stays first if both
        // entries share their new bucket.
        for (const std::uint64_t word : words) {
            if ((word >> kGenerationShift) != generation_) continue;
            const std::size_t bucket = (word & splitBit) != 0 ? 2 : 0;
            moved[moved[bucket] == 0 ? bucket : bucket + 1] = word & ~splitBit;
        }
        // Slots in the half in use until now may hold entries already moved
        // and are rewritten whole. The new half holds only earlier
        // generations' entries, which read as empty: only what moves there
        // is written, so its pages are taken only as entries arrive.
        std::uint64_t* const to = slots_.get() + 4 * i;
        for (std::size_t k = 0; k < 4; ++k)
            if (4 * i < oldSlots || moved[k] != 0) to[k] = moved[k];
    }
    SetActiveBits(activeBits_ + 1);
}

void TTranspositionTable::Clear() {
    SetActiveBits(whole_ || bits_ < kStartBits ? bits_ : kStartBits);
    if (++generation_ <= 0xFF) return;
    // Give the pages back rather than write zeros over them: they read as
    // zeros again and are taken anew only where the next solves go, whereas
    // a memset would take the whole table at once, however large, and spend
    // seconds on it when it is large.
    const std::size_t bytes = Entries() * sizeof(std::uint64_t);
    if (madvise(slots_.get(), bytes, MADV_DONTNEED) != 0) std::memset(slots_.get(), 0, bytes);
    generation_ = 1;
}
