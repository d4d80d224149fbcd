#include "board/board_setup.h"

#include "board/board_view.h"
#include "board/image_files.h"
#include "board/square_table.h"
#include "journal/move_journal.h"

namespace orvane {

namespace {

// Yellow's men fill rows 0 and 1, White's rows 6 and 7, on squares of both colours.
int StartingCode(int cell)
{
    const int row = RowOf(cell);
    const bool b = ColorOf(cell) == kColorB;
    if (row <= 1)
        return b ? kYellowManB : kYellowManR;
    if (row >= 6)
        return b ? kWhiteManB : kWhiteManR;
    return kEmpty;
}

std::string StartingImage(int cell)
{
    const int code = StartingCode(cell);
    return code == kEmpty ? EmptySquareImage(ColorOf(cell)) : PieceImage(code);
}

}  // namespace

void LoadBoard(Module1& state, BoardView& view)
{
    SquareTable& t = state.Table;
    for (int n = 0; n < kBoardCells; ++n) {
        t.SquareNo[n] = CellValue::Number(n);
        view.SetCellVisible(n, false);
        t.PieceCode[n] = CellValue::Number(kEmpty);
    }
    for (int n = 0; n < kBoardCells; ++n) {
        t.SquareColor[n] = CellValue::Number(ColorOf(n));
        t.PieceCode[n] = CellValue::Number(StartingCode(n));
        view.LoadCellPicture(n, StartingImage(n));
    }
}

bool StartGame(Module1& state, BoardView& view)
{
    // The seed records describe the board as it stands, so the journal is
    // replaced before anything here changes.
    if (auto error = ResetJournal(state)) {
        view.MessageBox(*error + " The board is left as it was.");
        return false;
    }
    state.LastCancelCount.reset();
    view.SetLabel5("");

    SquareTable& t = state.Table;
    for (int n = 0; n < kBoardCells; ++n) {
        view.SetCellVisible(n, true);
        view.ClearCellPicture(n);
        t.SquareNo[n] = CellValue::Number(n);
        t.PieceCode[n] = CellValue::Number(kEmpty);
    }
    for (int n = 0; n < kBoardCells; ++n) {
        t.SquareColor[n] = CellValue::Number(ColorOf(n));
        t.PieceCode[n] = CellValue::Number(StartingCode(n));
        t.ImageName[n] = CellValue::Text(StartingImage(n));
        view.LoadCellPicture(n, t.ImageName[n].AsText());
    }
    // The spare entries hold their colours as numbers and their piece codes as
    // texts; the journal and the diagnostics show the difference.
    for (int e = kBoardCells; e <= kSeedCell; ++e) {
        t.PieceCode[e] = CellValue::Text("5");
        t.SquareColor[e] = CellValue::Number(kColorB);
    }
    t.PieceCode[66] = CellValue::Text("10");
    t.SquareColor[66] = CellValue::Number(kColorR);
    return true;
}

}  // namespace orvane
