#pragma once

namespace orvane {

struct GameState;
class BoardView;
class FileSystem;

// The board window's load step: the starting position goes into the square
// table and every board cell is hidden.
void loadBoard(GameState& state, BoardView& view);

// Start Game: a new journal with its two seed records, then the starting
// position in the table and on screen. When the journal cannot be replaced the
// view is told why and the board, the table and the old journal stay as they
// were; the result is then false.
bool startGame(GameState& state, BoardView& view, FileSystem& files);

}  // namespace orvane
