#pragma once

namespace orvane {

struct Module1;
class BoardView;

// Takes back the last move, or both drops of the last capture, from the
// journal. Refuses with a message when the journal holds no move or is damaged.
void CancelLastMove(Module1& state, BoardView& view);

}  // namespace orvane
