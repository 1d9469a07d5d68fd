/*
 * Command-line front end of the analyzer. It parses the options, then prints help, runs the
 * benchmark, hands off to the solve mode, or seeds the C random generator and answers one position
 * per input line with the engine's search. Guarded wraps each stage so that a failed write on
 * `out`, an allocation failure or a system error from the stream buffers becomes one message and
 * one exit status. AnalyzeEachLine pulls bytes one at a time from the input's stream buffer into a
 * SequenceScanner and acts when a line ends. RunAnalyzer seeds std::rand before the searches that
 * draw their random first moves from it.
 */
#include "tools/analyze/analyzer.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <ios>
#include <istream>
#include <new>
#include <ostream>
#include <system_error>

#include "engine/search.h"
#include "tools/analyze/bench_suite.h"
#include "tools/analyze/sequence.h"
#include "tools/analyze/solve_mode.h"

namespace {

// Printed to `err` after a bad option, and at the top of the help text.
constexpr const char* kUsage =
    "usage: fourfall-analyze [--level N] [--seed S]\n"
    "       fourfall-analyze --solve [--columns | --nearest] [--table MIB] [--threads N]\n"
    "                        [--book FILE | --no-book]\n"
    "       fourfall-analyze --bench\n"
    "       fourfall-analyze --help\n";

// The ranges stated here for --level (1 to 10) and --threads (1 or 2) are the ones ParseOptions
// enforces.
constexpr const char* kHelp =
    "Plays the Fourfall computer's move for positions read from standard input.\n"
    "\n"
    "Each input line is one position, written as the columns of its moves from\n"
    "the empty board, digits 1 to 7, Red first (\"4453\"). A line \"-\" or an empty\n"
    "line is the empty board. Spaces around the sequence and a trailing CR are\n"
    "ignored.\n"
    "\n"
    "For each line one output line is printed, five fields separated by spaces:\n"
    "  the sequence as given (\"-\" for the empty board),\n"
    "  the column played, 1 to 7 (0 when the board is full),\n"
    "  the score from the side to move (30001-k: four with its k-th move from now;\n"
    "  -(30001-k): the opponent forces four with move k; otherwise the evaluation),\n"
    "  the moves the search counted,\n"
    "  the microseconds the search took.\n"
    "With fewer than two stones on the board the move is random, as in the game.\n"
    "\n"
    "A line that is not a playable position (a character other than 1 to 7, a\n"
    "move into a full column, more than 42 moves, or a four already standing)\n"
    "is reported on standard error as \"line N: reason\" and skipped; the exit\n"
    "status is then 1.\n"
    "\n"
    "Options:\n"
    "  --level N   search depth in plies, 1 to 10 (default 4)\n"
    "  --seed S    seed for the random first moves (default: the clock)\n"
    "  --bench     play a fixed suite of self-play games at levels 10 and 8 and\n"
    "              print the moves counted, seconds searching, million moves per\n"
    "              second and the slowest single search\n"
    "  --solve     print the exact value under perfect play and the best moves\n"
    "              instead (see below)\n"
    "  --table MIB the solver's table in MiB, 1 to 65536, rounded down to a power\n"
    "              of two (default 256)\n"
    "  --columns   with --solve, print the value of every column instead of the\n"
    "              best ones (see below)\n"
    "  --nearest   with --solve, print only the best column nearest the centre\n"
    "              (of two as near, the left one): the column the game's hint\n"
    "              shows, found without searching the others\n"
    "  --book FILE with --solve, read the opening book from FILE\n"
    "  --no-book   with --solve, search every position, book or not\n"
    "  --threads N with --solve, 1 or 2 (default 1): with 2, on a 64-bit\n"
    "              processor, a second thread searches beside the first and\n"
    "              long solves end sooner; the values and columns are the\n"
    "              same, the positions counted are both threads' and vary\n"
    "              from run to run\n"
    "  --help      show this text\n"
    "\n"
    "With --solve, the five fields of each output line are:\n"
    "  the sequence as given,\n"
    "  the value from the side to move: 0 a draw, +k it completes four with\n"
    "  move k of perfect play (its next move is move 1), -k the opponent does,\n"
    "  every column that keeps that value, ascending (\"345\"; 0 on a full board),\n"
    "  or with --nearest the one of them nearest the centre,\n"
    "  the positions the solver visited,\n"
    "  the microseconds it took.\n"
    "With --solve --columns, each output line is the sequence, then seven\n"
    "fields: the value for the side to move of dropping its stone into column\n"
    "1 to 7, in the same notation, or x for a full column; then the positions\n"
    "visited and the microseconds. The best columns of --solve are those with\n"
    "the best value.\n"
    "The solver answers the positions with the fewest stones from its opening\n"
    "book, fourfall.book, found beside the program or in its data folder; a\n"
    "book that is missing or damaged is reported on standard error once, and\n"
    "the solver then searches those positions too, with the same answers.\n"
    "A long solve shows its progress when standard error is a terminal;\n"
    "Ctrl+C stops it.\n"
    "\n"
    "Exit status:\n"
    "  0   every line was analysed\n"
    "  1   some line was not a position and was skipped\n"
    "  2   bad option or value; nothing was read\n"
    "  3   the input could not be read or the output could not be written\n"
    "      (also when the reader of a pipe has gone away)\n"
    "  4   out of memory (also when the solver's table cannot be had)\n"
    "  130 a solve was interrupted by Ctrl+C\n"
    "Statuses 3, 4 and 130 stop the program at once, with one message on\n"
    "standard error.\n";

// Ties the "default 256" in the help text to the solver's constant (256 << 20 = 268435456 bytes),
// so the build fails if the two drift apart.
static_assert(TSolver::kDefaultTableBytes == std::size_t{256} << 20,
              "the help text states the solver's default table size");

// A command-line value as it can be shown in a one-line message: in single
// quotes, with quotes, backslashes and bytes that are not printable ASCII
// written as \xNN.
std::string Quoted(const std::string& value) {
    // Example: "a'b" becomes 'a\x27b', because the quote is byte 0x27, giving kHex[0x27 >> 4] =
    // '2' and kHex[0x27 & 15] = '7'. Escaping quotes and backslashes keeps the quoted text from
    // being misread as part of the message.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string quoted = "'";
    for (const char ch : value) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7F && ch != '\'' && ch != '\\') {
            quoted += ch;
        } else {
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 15];
        }
    }
    return quoted + "'";
}

// Runs `body` with write errors on `out` thrown, and turns every failure of
// reading, writing or allocating into one message and its exit status.
template <typename Body>
int Guarded(std::ostream& out, std::ostream& err, Body body) {
    // The caller's exception mask is saved so it can be put back afterwards.
    const std::ios::iostate thrown = out.exceptions();
    int status = kExitOk;
    try {
        // Only badbit throws. A stream buffer's own exception then reaches the handlers below
        // unchanged.
        out.exceptions(std::ios::badbit);
        status = body();
        // Flushing inside the try makes a write error on still-buffered output surface here rather
        // than after the status is chosen.
        out.flush();
    } catch (const std::bad_alloc&) {
        err << "fourfall-analyze: out of memory" << std::endl;
        status = kExitNoMemory;
    } catch (const std::ios_base::failure&) {
        err << "fourfall-analyze: cannot write the output" << std::endl;
        status = kExitIoError;
    } catch (const std::system_error& error) {
        err << "fourfall-analyze: " << error.what() << std::endl;
        status = kExitIoError;
    }
    // After a write failure badbit is still set in out's state, and exceptions() throws at once
    // when the new mask overlaps the current state. The mask is therefore restored without badbit,
    // so that this call, outside the try, cannot throw.
    out.exceptions(thrown & ~std::ios::badbit);
    return status;
}

// The whole text must be a number. from_chars accepts no sign '+', no spaces and, for unsigned
// types, no '-'. "12x" stops at 'x' and fails, and "4294967296" for a 32-bit unsigned fails as out
// of range.
template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && !text.empty();
}

}  // namespace

// Flags are only ever set, and a repeated option with a value keeps its last value. The checks
// that combine options come after the loop, so argument order does not matter for them.
bool ParseOptions(const std::vector<std::string>& args, AnalyzerOptions& options,
                  std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        // Only an argument that starts with "--" is split at its first '=': "--level=7" gives name
        // "--level" and value "7", while "-h=1" stays whole and is reported as unknown.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        // The option's value: after its '=', or else the next argument.
        const auto takeValue = [&] {
            // Without '=', the next argument is taken whatever it is, so "--level --bench" fails
            // with "not '--bench'".
            if (hasValue) return true;
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--bench") {
            options.bench = true;
        } else if (name == "--solve") {
            options.solve = true;
        } else if (name == "--columns") {
            options.columns = true;
        } else if (name == "--nearest") {
            options.nearest = true;
        } else if (name == "--no-book") {
            options.noBook = true;
        } else if (name == "--book") {
            if (!takeValue()) return false;
            if (value.empty()) {
                error = "--book needs a file name";
                return false;
            }
            options.book = value;
        } else if (name == "--table") {
            if (!takeValue()) return false;
            if (!ParseNumber(value, options.tableMiB) || options.tableMiB < 1 ||
                options.tableMiB > kMaxTableMiB) {
                error = "table must be a number of MiB from 1 to " + std::to_string(kMaxTableMiB) +
                        ", not " + Quoted(value);
                return false;
            }
        } else if (name == "--threads") {
            if (!takeValue()) return false;
            if (!ParseNumber(value, options.threads) || options.threads < 1 ||
                options.threads > 2) {
                error = "threads must be 1 or 2, not " + Quoted(value);
                return false;
            }
        } else if (name == "--level" || name == "--seed") {
            if (!takeValue()) return false;
            if (name == "--level") {
                if (!ParseNumber(value, options.level) || options.level < 1 || options.level > 10) {
                    error = "level must be a number from 1 to 10, not " + Quoted(value);
                    return false;
                }
            } else {
                if (!ParseNumber(value, options.seed)) {
                    error = "seed must be a number from 0 to 4294967295, not " + Quoted(value);
                    return false;
                }
                options.seedGiven = true;
            }
        } else {
            // The whole argument is quoted, so "--foo=1" is reported with its '=' part.
            error = "unknown argument " + Quoted(args[i]);
            return false;
        }
        // This check runs after the option has been handled, so "--bench=1" sets bench and then
        // fails here with "--bench takes no value".
        if (hasValue && name != "--level" && name != "--seed" && name != "--table" &&
            name != "--book" && name != "--threads") {
            error = name + " takes no value";
            return false;
        }
    }
    if (options.solve && options.bench) {
        error = "--solve and --bench cannot be combined";
        return false;
    }
    if (!options.solve && (options.columns || options.nearest || options.noBook ||
                           !options.book.empty() || options.threads != 1)) {
        // When several solve-only options are given without --solve, only the first of them in
        // this fixed order is named. "--threads 1" passes because 1 is the default.
        error = std::string(options.columns         ? "--columns"
                            : options.nearest       ? "--nearest"
                            : options.noBook        ? "--no-book"
                            : !options.book.empty() ? "--book"
                                                    : "--threads") +
                " needs --solve";
        return false;
    }
    if (options.columns && options.nearest) {
        error = "--columns and --nearest cannot be combined";
        return false;
    }
    if (options.noBook && !options.book.empty()) {
        error = "--book and --no-book cannot be combined";
        return false;
    }
    return true;
}

namespace {

// Returns kExitOk, or kExitBadLine once any line failed. Read and write errors and allocation
// failures leave as exceptions for Guarded.
int AnalyzeEachLine(std::istream& in, std::ostream& out, std::ostream& err, int level,
                    TSolveMode* solve) {
    using Clock = std::chrono::steady_clock;
    using Traits = std::istream::traits_type;
    // Reading the buffer directly bypasses the istream's state and sentry, so an exception from
    // the buffer is not turned into a flag.
    std::streambuf* const source = in.rdbuf();
    // A stream with no buffer counts as empty input: status 0, nothing printed.
    if (source == nullptr) return kExitOk;
    int status = kExitOk;
    long long lineNumber = 0;
    SequenceScanner scanner;
    // Distinguishes a last line with no newline from the end just after a newline. For "44",
    // end-of-input arrives with a line started, so that line is answered. For "44\n", the second
    // end arrives with none started and the loop stops. Empty input gives no lines.
    bool lineStarted = false;
    for (;;) {
        // The bytes go straight into the scanner: a line is never stored.
        const Traits::int_type next = source->sbumpc();
        const bool end = Traits::eq_int_type(next, Traits::eof());
        if (end && !lineStarted) break;
        if (!end && next != '\n') {
            scanner.Feed(Traits::to_char_type(next));
            lineStarted = true;
            continue;
        }
        lineStarted = false;
        ++lineNumber;
        SequenceResult parsed = scanner.Finish();
        if (!parsed.ok) {
            err << "line " << lineNumber << ": " << parsed.error << std::endl;
            // The status stays kExitBadLine even if later lines are good.
            status = kExitBadLine;
        } else if (solve != nullptr) {
            // When the solver's Answer returns false, reading stops at once and the status so far
            // is returned.
            if (!solve->Answer(parsed, out)) break;
        } else {
            // The C runtime generator, seeded by RunAnalyzer, as in the game.
            Searcher searcher(&std::rand);
            // Only the search is timed, not the parsing or the output.
            const auto start = Clock::now();
            const SearchResult result = searcher.Search(parsed.position, level);
            const auto took =
                std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
            // column + 1 maps the 0-based column to 1..7. A column of -1, for no move, prints as
            // the 0 the help promises for a full board. std::endl flushes each line, so with a
            // descriptor buffer a write error is raised at this line.
            out << parsed.text << ' ' << result.column + 1 << ' ' << result.score << ' '
                << result.moves << ' ' << took.count() << std::endl;
        }
        // A last line without a newline has now been answered, and there is nothing more to read.
        if (end) break;
    }
    return status;
}

}  // namespace

int AnalyzeLines(std::istream& in, std::ostream& out, std::ostream& err, int level,
                 TSolveMode* solve) {
    // Every read and write failure inside the loop becomes one message and status here.
    return Guarded(out, err, [&] { return AnalyzeEachLine(in, out, err, level, solve); });
}

int RunAnalyzer(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err, const std::vector<std::string>& defaultBooks) {
    AnalyzerOptions options;
    std::string error;
    // Parsing and the usage message run under Guarded, so running out of memory while building a
    // message gives status 4 rather than an uncaught exception.
    const int optionStatus = Guarded(out, err, [&] {
        if (ParseOptions(args, options, error)) return kExitOk;
        err << "fourfall-analyze: " << error << '\n' << kUsage;
        return kExitUsage;
    });
    // A usage error returns before any input is read.
    if (optionStatus != kExitOk) return optionStatus;
    if (options.help) {
        return Guarded(out, err, [&] {
            out << kUsage << '\n' << kHelp;
            return kExitOk;
        });
    }
    // Called after the help and usage exits and before every mode that runs the engine or solver.
    InitBitCount();
    if (options.bench) {
        return Guarded(out, err, [&] {
            RunBenchSuite(out);
            return kExitOk;
        });
    }
    // The solve mode does its own error handling and its own reading of the input, so it gets
    // neither Guarded nor srand here.
    if (options.solve) return RunSolveMode(options, defaultBooks, in, out, err);
    // Without --seed, the clock's seconds, cast to unsigned, seed std::rand.
    std::srand(options.seedGiven ? options.seed : static_cast<unsigned>(std::time(nullptr)));
    return AnalyzeLines(in, out, err, options.level);
}
