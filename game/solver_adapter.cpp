#include "game/solver_adapter.h"

#include <fstream>
#include <iostream>
#include <thread>

#include "engine/evaluate.h"

TSolverAdapter::TSolverAdapter(std::size_t tableBytes, const std::vector<std::string>& bookPaths)
    : solver_(tableBytes) {
    solver_.SetKeepTable(true);
    // 0 when the system cannot tell: then one thread, as on one core.
    solver_.SetHelperThread(std::thread::hardware_concurrency() > 1);
    if (bookPaths.empty()) return;
    for (const std::string& path : bookPaths) {
        if (!std::ifstream(path, std::ios::binary)) continue;
        std::string error;
        if (book_.Load(path, error))
            solver_.SetBook(&book_);
        else
            std::cerr << "fourfall: opening book " << path << " not used: " << error
                      << "; hints take longer without it" << std::endl;
        return;
    }
    std::cerr << "fourfall: no opening book found (looked for " << bookPaths.front()
              << "); hints take longer without it" << std::endl;
}

void TSolverAdapter::SetStopFlag(const TSolveStop* stop) {
    stop_ = stop;
    solver_.SetStopFlag(stop != nullptr ? &stop->value : nullptr);
}

bool TSolverAdapter::SolvePosition(const TPosition& position, int& value,
                                   std::uint8_t& bestColumns) {
    if (Stopped()) return false;
    const TSolveResult result = solver_.SolveNearestBest(position);
    if (!result.complete) return false;
    value = result.value;
    bestColumns = result.bestColumns;
    return true;
}

bool TSolverAdapter::SolveColumn(const TPosition& position, int column, int& value) {
    if (Stopped()) return false;
    TPosition child = position;
    // DropStone, not MakeMove: the move counter belongs to the computer's
    // search on the window's thread.
    DropStone(child, column);
    if (HasFour(child, position.SideToMove) != 0) {
        value = 1;
        return true;
    }
    if (child.MoveCount == kCells) {
        value = 0;
        return true;
    }
    // The child's value alone: its best columns would be a search of every
    // grandchild, which the column's value does not need.
    const TSolveResult result = solver_.Solve(child, false);
    if (!result.complete) return false;
    // The child's value counts from the opponent, whose move is move 2 of
    // the line that starts with this drop.
    if (result.value > 0) value = -(result.value + 1);
    if (result.value < 0) value = -result.value + 1;
    if (result.value == 0) value = 0;
    return true;
}
