// fourfall-analyze --solve: the exact value and the best moves of each
// position read, through the same line loop as the level mode.
//
// Each answer line is "<sequence> <value> <columns> <positions>
// <microseconds>": the value as TSolver gives it ("0", "+3", "-12"), the
// columns that keep it as digits 1..7 ascending ("0" on a full board).
// With --columns it is "<sequence> <v1> ... <v7> <positions> <microseconds>",
// each vN the value of dropping into column N, "x" for a full column; with
// --nearest the columns are only the one nearest the centre.
#pragma once

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/solver.h"
#include "tools/analyze/analyzer.h"
#include "tools/analyze/sequence.h"

// The largest table --table accepts, in MiB.
constexpr int kMaxTableMiB = 65536;

// What an answer line gives after the value: every best column, only the
// best column nearest the centre (--nearest, the game's hint), or instead
// every column's value (--columns).
enum class TSolveOutput { BestColumns, NearestColumn, ColumnValues };

class TSolveMode {
  public:
    // `progress` receives the updating progress line of long solves; null
    // shows none. The solve stops when *stop becomes true. `book`, which may
    // be null, must outlive the mode. Throws std::bad_alloc when the table
    // cannot be had.
    TSolveMode(std::size_t tableBytes, const std::atomic<int>* stop, std::ostream* progress,
               const TOpeningBook* book = nullptr, TSolveOutput output = TSolveOutput::BestColumns,
               int threads = 1);

    // Solves one parsed position and writes its answer line to `out`.
    // Returns false, writing nothing, when the solve was stopped.
    bool Answer(const SequenceResult& parsed, std::ostream& out);

  private:
    bool AnswerColumns(const SequenceResult& parsed, std::ostream& out);
    static void ShowProgress(void* self, const TSolveProgress& progress);
    // Blanks the progress line; `afterInterrupt` when Ctrl+C ended the solve.
    void ClearProgress(bool afterInterrupt);

    TSolver solver_;
    TSolveOutput output_;
    std::ostream* progress_;
    const SequenceResult* current_ = nullptr;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastShown_;
    std::size_t shownWidth_ = 0;
};

// The --solve program: the book, the table, Ctrl+C, progress on a terminal,
// then the line loop. The book comes from --book, else from the first of
// `defaultBooks` that exists; one that cannot be read is reported on `err`
// and the solve goes on without it. Returns the exit status: that of the
// loop, 4 when the table cannot be allocated, 130 when interrupted.
int RunSolveMode(const AnalyzerOptions& options, const std::vector<std::string>& defaultBooks,
                 std::istream& in, std::ostream& out, std::ostream& err);
