#include "core/move_rules.h"

#include "core/board_view.h"
#include "core/game_journal.h"
#include "core/game_state.h"
#include "core/pieces.h"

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

const MoveRule* findMoveRule(int branchColor, int sourceCode, int targetCode, int targetColor)
{
    if (targetColor != branchColor)
        return nullptr;
    for (const MoveRule& rule : kRules)
        if (rule.color == branchColor && rule.moverCode == sourceCode &&
            rule.targetCode == targetCode)
            return &rule;
    return nullptr;
}

bool applyMoveRule(GameState& state, BoardView& view, FileSystem& files, const MoveRule& rule)
{
    // The record describes both cells as they were, so it goes first; a move
    // that cannot be recorded could not be taken back and is not made. One
    // that is recorded but perhaps not durable is made, and the player told.
    const Result<> saved = saveLastMove(state, files);
    if (!saved) {
        view.reportFailure(PlayerAction::MakeMove, saved.failure());
        return false;
    }
    const int from = cellIndexOf(state.fromSquare);
    const int to = cellIndexOf(state.toSquare);
    const std::string emptyImage = emptySquareImage(rule.color);
    const std::string moverImage = pieceImage(rule.moverCode);

    SquareTable& t = state.table;
    t.imageName[from] = CellValue::fromText(emptyImage);
    t.pieceCode[from] = CellValue::fromNumber(kEmpty);
    t.imageName[to] = CellValue::fromText(moverImage);
    t.pieceCode[to] = CellValue::fromNumber(rule.moverCode);

    if (rule.trace)
        view.setMoveTrace(emptyImage + "    " + moverImage);
    view.loadCellPicture(from, emptyImage);
    view.loadCellPicture(to, moverImage);
    if (saved.notDurable())
        view.reportNotDurable(PlayerAction::MakeMove, *saved.notDurable());
    return true;
}

}  // namespace orvane
