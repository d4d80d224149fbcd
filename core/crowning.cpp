#include "core/crowning.h"

#include "core/board_view.h"
#include "core/game_state.h"

namespace orvane {

namespace {

struct CrownLine {
    int color;
    int firstCell;  // the side's far row: cells firstCell..firstCell + 7
    int manCode;
    int kingCode;
    const char* picture;
    const char* storedName;
    bool beeps;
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

bool crownWaitingMan(GameState& state, BoardView& view, int branchColor)
{
    SquareTable& t = state.table;
    for (const CrownLine& line : kCrownLines) {
        if (line.color != branchColor)
            continue;
        for (int cell = line.firstCell; cell < line.firstCell + 8; ++cell) {
            if (t.pieceCode[cell].numberOrZero() != line.manCode)
                continue;
            t.pieceCode[cell] = CellValue::fromNumber(line.kingCode);
            view.loadCellPicture(cell, line.picture);
            t.imageName[cell] = CellValue::fromText(line.storedName);
            if (line.beeps)
                view.beep();
            return true;
        }
    }
    return false;
}

}  // namespace orvane
