// fourfall-book: writes the solver's opening book.
//
//   fourfall-book STONES FILE [THREADS]
//
// Solves every position of up to STONES stones from the empty board and
// writes the book to FILE (through a temporary file, so a stopped run leaves
// the old book as it was). Each score is kept in FILE.journal as soon as it
// is known, so that running the same command again after a stop goes on
// where the stopped run was; the journal is removed once the book is
// written. The positions of a book already at FILE with fewer stones than
// STONES bound the new deepest level's positions, which makes that level
// faster, and the shallower levels worked out again must agree with them.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>

#include "tools/book/book_builder.h"

namespace {

bool ParseInt(const char* text, int low, int high, int& value) {
    const std::string s(text);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size() && value >= low && value <= high;
}

}  // namespace

int main(int argc, char** argv) {
    int stones = 0;
    int threads = 1;
    if (argc < 3 || argc > 4 || !ParseInt(argv[1], 0, kCells, stones) ||
        (argc == 4 && !ParseInt(argv[3], 1, 64, threads))) {
        std::cerr << "usage: fourfall-book STONES(0-42) FILE [THREADS(1-64)]\n";
        return 2;
    }
    const std::string path = argv[2];
    try {
        TPosition empty;
        ClearPosition(empty);
        TBookBuildOptions options;
        options.stones = stones;
        options.threads = threads;
        options.tableBytes = std::size_t{256} << 20;
        options.log = &std::cerr;
        options.journal = path + ".journal";
        // The book already at FILE, up to a stone short of the new one,
        // speeds up the new deepest level and checks the shallower ones.
        TOpeningBook old;
        std::string oldError;
        TOpeningBook seed;
        if (stones > 0 && old.Load(path, oldError)) {
            seed = SeedFrom(old, stones);
            options.seed = &seed;
            std::cerr << "bounds from " << path << ", " << seed.Size() << " positions of up to "
                      << seed.Stones() << " stones\n";
        }
        TOpeningBook book;
        book.Assign(BuildBookEntries(empty, options), stones);
        if (book.Size() > TOpeningBook::kMaxEntries) {
            std::cerr << "fourfall-book: " << book.Size() << " entries, more than a book holds\n";
            return 1;
        }
        const auto bytes = book.Serialize();
        const std::string temporary = path + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            out.close();
            if (!out) {
                std::cerr << "fourfall-book: cannot write " << temporary << '\n';
                return 1;
            }
        }
        if (std::rename(temporary.c_str(), path.c_str()) != 0) {
            std::cerr << "fourfall-book: cannot replace " << path << '\n';
            return 1;
        }
        std::remove(options.journal.c_str());
        std::cerr << path << ": " << book.Size() << " positions of up to " << stones << " stones, "
                  << bytes.size() << " bytes\n";
    } catch (const std::bad_alloc&) {
        std::cerr << "fourfall-book: out of memory\n";
        return 4;
    } catch (const std::runtime_error& error) {
        std::cerr << "fourfall-book: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
