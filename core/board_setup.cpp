#include "core/board_setup.h"

#include "core/board_view.h"
#include "core/game_journal.h"
#include "core/game_state.h"
#include "core/pieces.h"
#include "journal/journal_format.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"

namespace orvane {

namespace {

// Yellow's men fill rows 0 and 1, White's rows 6 and 7, on squares of both colours.
int startingCode(int cell)
{
    const int row = rowOf(cell);
    const bool b = colorOf(cell) == kColorB;
    if (row <= 1)
        return b ? kYellowManB : kYellowManR;
    if (row >= 6)
        return b ? kWhiteManB : kWhiteManR;
    return kEmpty;
}

std::string startingImage(int cell)
{
    const int code = startingCode(cell);
    return code == kEmpty ? emptySquareImage(colorOf(cell)) : pieceImage(code);
}

// The load step leaves the cells hidden and the image names as they were;
// Start Game shows the cells, cleared, and names each one's image in the
// table before loading it.
enum class SetupStep { Load, StartGame };

// Both steps' two passes: every board cell numbered and emptied, then the
// starting position in the table and in the cells.
void layOutStartingPosition(SquareTable& t, BoardView& view, SetupStep step)
{
    const bool starting = step == SetupStep::StartGame;
    for (int n = 0; n < kBoardCells; ++n) {
        view.setCellVisible(n, starting);
        if (starting)
            view.clearCellPicture(n);
        t.squareNo[n] = CellValue::fromNumber(n);
        t.pieceCode[n] = CellValue::fromNumber(kEmpty);
    }
    for (int n = 0; n < kBoardCells; ++n) {
        t.squareColor[n] = CellValue::fromNumber(colorOf(n));
        t.pieceCode[n] = CellValue::fromNumber(startingCode(n));
        const std::string image = startingImage(n);
        if (starting)
            t.imageName[n] = CellValue::fromText(image);
        view.loadCellPicture(n, image);
    }
}

}  // namespace

void loadBoard(GameState& state, BoardView& view)
{
    layOutStartingPosition(state.table, view, SetupStep::Load);
}

bool startGame(GameState& state, BoardView& view, FileSystem& files)
{
    // The seed records describe the board as it stands, so the journal is
    // replaced before anything here changes. Once the new journal is in
    // place the new game has begun, even if the disk could not make it
    // durable: the board follows, and the player is told.
    const Result<> reset = resetJournal(state, files);
    if (!reset) {
        view.reportFailure(PlayerAction::StartGame, reset.failure());
        return false;
    }
    state.cancelMemory = {};
    view.setStatusLine("");

    layOutStartingPosition(state.table, view, SetupStep::StartGame);
    SquareTable& t = state.table;
    // The spare entries hold their colours as numbers and their piece codes as
    // texts; the journal and the diagnostics show the difference.
    for (int e = kBoardCells; e <= kSeedCell; ++e) {
        t.pieceCode[e] = CellValue::fromText("5");
        t.squareColor[e] = CellValue::fromNumber(kColorB);
    }
    t.pieceCode[66] = CellValue::fromText("10");
    t.squareColor[66] = CellValue::fromNumber(kColorR);
    if (reset.notDurable())
        view.reportNotDurable(PlayerAction::StartGame, *reset.notDurable());
    return true;
}

}  // namespace orvane
