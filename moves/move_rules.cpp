#include "moves/move_rules.h"

#include "board/board_view.h"
#include "board/image_files.h"
#include "board/square_table.h"
#include "journal/move_journal.h"

namespace orvane {

namespace {

// On each colour each of the four pieces may move onto an empty square or onto
// either opposing piece. Only a man taking a man leaves a trace.
constexpr MoveRule kRules[] = {
    {"R1", kColorR, kYellowKingR, kEmpty, false},
    {"R2", kColorR, kYellowKingR, kWhiteManR, false},
    {"R3", kColorR, kYellowKingR, kWhiteKingR, false},
    {"R4", kColorR, kWhiteKingR, kEmpty, false},
    {"R5", kColorR, kWhiteKingR, kYellowManR, false},
    {"R6", kColorR, kWhiteKingR, kYellowKingR, false},
    {"R7", kColorR, kYellowManR, kEmpty, false},
    {"R8", kColorR, kYellowManR, kWhiteManR, true},
    {"R9", kColorR, kYellowManR, kWhiteKingR, false},
    {"R10", kColorR, kWhiteManR, kEmpty, false},
    {"R11", kColorR, kWhiteManR, kYellowManR, true},
    {"R12", kColorR, kWhiteManR, kYellowKingR, false},
    {"B1", kColorB, kYellowKingB, kEmpty, false},
    {"B2", kColorB, kYellowKingB, kWhiteManB, false},
    {"B3", kColorB, kYellowKingB, kWhiteKingB, false},
    {"B4", kColorB, kWhiteKingB, kEmpty, false},
    {"B5", kColorB, kWhiteKingB, kYellowManB, false},
    {"B6", kColorB, kWhiteKingB, kYellowKingB, false},
    {"B7", kColorB, kYellowManB, kEmpty, false},
    {"B8", kColorB, kYellowManB, kWhiteManB, true},
    {"B9", kColorB, kYellowManB, kWhiteKingB, false},
    {"B10", kColorB, kWhiteManB, kEmpty, false},
    {"B11", kColorB, kWhiteManB, kYellowManB, true},
    {"B12", kColorB, kWhiteManB, kYellowKingB, false},
};

}  // namespace

std::span<const MoveRule> MoveRules()
{
    return kRules;
}

const MoveRule* FindMoveRule(int branchColor, int sourceCode, int targetCode, int targetColor)
{
    if (targetColor != branchColor)
        return nullptr;
    for (const MoveRule& rule : kRules)
        if (rule.Color == branchColor && rule.MoverCode == sourceCode &&
            rule.TargetCode == targetCode)
            return &rule;
    return nullptr;
}

bool ApplyMoveRule(Module1& state, BoardView& view, const MoveRule& rule)
{
    // The record describes both cells as they were, so it goes first; a move
    // that cannot be recorded could not be taken back and is not made.
    if (auto error = SaveLastMove(state)) {
        view.MessageBox(*error + " The move was not made.");
        return false;
    }
    const int from = CellIndexOf(state.FromSquare);
    const int to = CellIndexOf(state.ToSquare);
    const std::string emptyImage = EmptySquareImage(rule.Color);
    const std::string moverImage = PieceImage(rule.MoverCode);

    SquareTable& t = state.Table;
    t.ImageName[from] = CellValue::Text(emptyImage);
    t.PieceCode[from] = CellValue::Number(kEmpty);
    t.ImageName[to] = CellValue::Text(moverImage);
    t.PieceCode[to] = CellValue::Number(rule.MoverCode);

    if (rule.Trace)
        view.SetText1(emptyImage + "    " + moverImage);
    view.LoadCellPicture(from, emptyImage);
    view.LoadCellPicture(to, moverImage);
    return true;
}

}  // namespace orvane
