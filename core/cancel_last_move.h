#pragma once

namespace orvane {

struct GameState;
class BoardView;
class FileSystem;

// Takes back the last move, or both drops of the last capture, from the
// journal. Refuses with a message when the journal holds no move or is damaged.
void cancelLastMove(GameState& state, BoardView& view, FileSystem& files);

}  // namespace orvane
