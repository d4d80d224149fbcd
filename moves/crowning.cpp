#include "moves/crowning.h"

#include "board/board_view.h"
#include "board/square_table.h"

namespace orvane {

namespace {

struct CrownLine {
    int Color;
    int FirstCell;  // the side's far row: cells FirstCell..FirstCell + 7
    int ManCode;
    int KingCode;
    const char* Picture;
    const char* StoredName;
    bool Beeps;
};

// Yellow's lines come first, so a waiting Yellow man is crowned before a White
// one. A White king on an R square is stored under the lower-case k name and
// crowned silently, as the game always did.
constexpr CrownLine kCrownLines[] = {
    {kColorB, 56, kYellowManB, kYellowKingB, "YellowBK.bmp", "YellowBK.bmp", true},
    {kColorB, 0, kWhiteManB, kWhiteKingB, "WhiteBk.bmp", "WhiteBk.bmp", true},
    {kColorR, 56, kYellowManR, kYellowKingR, "YellowRK.bmp", "YellowRK.bmp", true},
    {kColorR, 0, kWhiteManR, kWhiteKingR, "WhiteRK.bmp", "WhiteRk.bmp", false},
};

}  // namespace

bool CrownWaitingMan(Module1& state, BoardView& view, int branchColor)
{
    SquareTable& t = state.Table;
    for (const CrownLine& line : kCrownLines) {
        if (line.Color != branchColor)
            continue;
        for (int cell = line.FirstCell; cell < line.FirstCell + 8; ++cell) {
            if (t.PieceCode[cell].NumberOrZero() != line.ManCode)
                continue;
            t.PieceCode[cell] = CellValue::Number(line.KingCode);
            view.LoadCellPicture(cell, line.Picture);
            t.ImageName[cell] = CellValue::Text(line.StoredName);
            if (line.Beeps)
                view.Beep();
            return true;
        }
    }
    return false;
}

}  // namespace orvane
