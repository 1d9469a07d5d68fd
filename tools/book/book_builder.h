// Making the opening book: every position within reach of a root, up to a
// number of stones, solved exactly.
//
// The positions with the most stones are solved first, each by a full
// search; every shallower position then finds its children in the book made
// so far, so its solve is a handful of lookups. The entries do not depend on
// the number of threads or the order in which they finish.
//
// A book of fewer stones made before (a seed) speeds up the deepest level:
// a position one or two stones past it is bounded, often exactly, by the
// positions before it. The seed is not copied: every shallower level is
// worked out again from the deeper ones and must agree with the seed where
// both hold a position.
//
// A run can keep a journal: every score is appended to it as soon as it is
// known, and a later run with the same journal takes the scores it holds
// instead of solving those positions again, so a stopped run loses at most
// the solves in hand. The journal is a sequence of 8-byte little-endian
// words packed as the book's entries (solver_book.h); a short record at its
// end, left by a run stopped while writing, is ignored.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/position.h"
#include "engine/solver_book.h"

struct TBookBuildOptions {
    int stones = 0;  // the largest number of stones of a stored position
    int threads = 1;
    // One table for all threads, or one each where they cannot share it
    // (TTranspositionTable::kSharable).
    std::size_t tableBytes = std::size_t{64} << 20;
    std::ostream* log = nullptr;         // a line per level and now and then
    std::string journal;                 // none when empty
    const TOpeningBook* seed = nullptr;  // none when null
};

// Every position reachable from `root` (valid, no four standing) by moves
// that complete no four, with at most options.stones stones, except those
// where the side to move completes four at once; each once, under the smaller
// of its key and its mirror's, with its exact score. Throws std::bad_alloc
// when a solver's table cannot be had, std::runtime_error when the journal
// cannot be written or an entry differs from the seed's.
std::vector<TOpeningBook::TEntry> BuildBookEntries(const TPosition& root,
                                                   const TBookBuildOptions& options);

// The positions of `book` with fewer than `stones` stones, as a book of
// stones - 1: the seed for a run of `stones` when the old book goes as deep
// or deeper, so that remaking a book of the same depth is bounded too.
TOpeningBook SeedFrom(const TOpeningBook& book, int stones);
