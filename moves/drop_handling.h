#pragma once

namespace orvane {

struct Module1;
class BoardView;

// A board cell was dragged onto another (or onto itself). Crowns a waiting man
// or makes the move the rules allow; any other drop is ignored without a word.
void HandleDrop(Module1& state, BoardView& view, int targetCell, int draggedCell);

}  // namespace orvane
