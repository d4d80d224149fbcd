#pragma once

namespace orvane {

struct GameState;
class BoardView;

// Crowns the first man of the branch colour (5 or 10) found waiting on its far
// row: Yellow men on cells 56..63 before White men on cells 0..7. Returns true
// when a man was crowned; the drop then does nothing else.
bool crownWaitingMan(GameState& state, BoardView& view, int branchColor);

}  // namespace orvane
