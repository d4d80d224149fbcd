#include "core/drop_handling.h"

#include "core/board_view.h"
#include "core/crowning.h"
#include "core/game_state.h"
#include "core/move_rules.h"

namespace orvane {

bool handleDrop(GameState& state, BoardView& view, FileSystem& files, int targetCell,
                int draggedCell)
{
    if (targetCell < 0 || targetCell >= kBoardCells || draggedCell < 0 ||
        draggedCell >= kBoardCells)
        return false;  // only board cells take part in a drag

    state.fromSquare = CellValue::fromNumber(draggedCell);
    view.setMoveTrace("");
    state.toSquare = CellValue::fromNumber(targetCell);

    const SquareTable& t = state.table;
    const auto sourceCode = static_cast<int>(t.pieceCode[draggedCell].numberOrZero());
    const auto sourceColor = static_cast<int>(t.squareColor[draggedCell].numberOrZero());
    const auto targetCode = static_cast<int>(t.pieceCode[targetCell].numberOrZero());
    const auto targetColor = static_cast<int>(t.squareColor[targetCell].numberOrZero());

    view.setDropTrace(signedText(draggedCell) + "    " + signedText(targetCell) + "   " +
                      signedText(sourceColor) + "   " + signedText(targetColor));

    const int branchColor = sourceColor == kColorR ? kColorR : kColorB;
    if (crownWaitingMan(state, view, branchColor))
        return true;  // the crowning is the whole of this drop
    const MoveRule* rule = findMoveRule(branchColor, sourceCode, targetCode, targetColor);
    return rule != nullptr && applyMoveRule(state, view, files, *rule);
}

}  // namespace orvane
