#pragma once

#include <span>

namespace orvane {

struct Module1;
class BoardView;

// One row of the move table: a piece with `MoverCode` may be dropped on a cell
// holding `TargetCode` when both squares have colour `Color`.
struct MoveRule {
    const char* Name;  // "R1".."R12", "B1".."B12"
    int Color;
    int MoverCode;
    int TargetCode;
    bool Trace;  // a man taking a man writes the move into Text1
};

std::span<const MoveRule> MoveRules();

// The rule for this drop, or null when the drop is no move.
const MoveRule* FindMoveRule(int branchColor, int sourceCode, int targetCode, int targetColor);

// Carries the move from FromSquare to ToSquare out: the journal record first,
// then the table, the trace and both pictures. When the record cannot be
// written the view is told why, nothing else changes, and the result is false.
bool ApplyMoveRule(Module1& state, BoardView& view, const MoveRule& rule);

}  // namespace orvane
