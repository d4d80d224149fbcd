#include "moves/drop_handling.h"

#include "board/board_view.h"
#include "board/square_table.h"
#include "moves/crowning.h"
#include "moves/move_rules.h"

namespace orvane {

void HandleDrop(Module1& state, BoardView& view, int targetCell, int draggedCell)
{
    if (targetCell < 0 || targetCell >= kBoardCells || draggedCell < 0 ||
        draggedCell >= kBoardCells)
        return;  // only board cells take part in a drag

    state.FromSquare = CellValue::Number(draggedCell);
    view.SetText1("");
    state.ToSquare = CellValue::Number(targetCell);

    const SquareTable& t = state.Table;
    const auto sourceCode = static_cast<int>(t.PieceCode[draggedCell].NumberOrZero());
    const auto sourceColor = static_cast<int>(t.SquareColor[draggedCell].NumberOrZero());
    const auto targetCode = static_cast<int>(t.PieceCode[targetCell].NumberOrZero());
    const auto targetColor = static_cast<int>(t.SquareColor[targetCell].NumberOrZero());

    view.SetText2(SignedText(draggedCell) + "    " + SignedText(targetCell) + "   " +
                  SignedText(sourceColor) + "   " + SignedText(targetColor));

    const int branchColor = sourceColor == kColorR ? kColorR : kColorB;
    if (CrownWaitingMan(state, view, branchColor))
        return;  // the crowning is the whole of this drop
    if (const MoveRule* rule = FindMoveRule(branchColor, sourceCode, targetCode, targetColor))
        ApplyMoveRule(state, view, *rule);
}

}  // namespace orvane
