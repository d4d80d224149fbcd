#pragma once

namespace orvane {

struct GameState;
class BoardView;
class FileSystem;

// A board cell was dragged onto another (or onto itself). Crowns a waiting man
// or makes the move the rules allow; any other drop is ignored without a word.
// Returns whether the board changed: a man crowned or a move made.
bool handleDrop(GameState& state, BoardView& view, FileSystem& files, int targetCell,
                int draggedCell);

}  // namespace orvane
