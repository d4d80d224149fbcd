#pragma once

namespace orvane {

struct GameState;
class BoardView;
class FileSystem;

// One row of the move table: a piece with `moverCode` may be dropped on a cell
// holding `targetCode` when both squares have colour `color`.
struct MoveRule {
    const char* name;  // "R1".."R12", "B1".."B12"
    int color;
    int moverCode;
    int targetCode;
    bool trace;  // a man taking a man writes the move into moveTrace
};

// The rule for this drop, or null when the drop is no move.
const MoveRule* findMoveRule(int branchColor, int sourceCode, int targetCode, int targetColor);

// Carries the move from fromSquare to toSquare out: the journal record first,
// then the table, the trace and both pictures. When the record cannot be
// written the view is told why, nothing else changes, and the result is false.
bool applyMoveRule(GameState& state, BoardView& view, FileSystem& files, const MoveRule& rule);

}  // namespace orvane
