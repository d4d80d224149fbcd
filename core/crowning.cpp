#include "core/crowning.h"

#include "core/board_view.h"
#include "core/game_state.h"
#include "core/pieces.h"

namespace orvane {

namespace {

// A side's far row on one colour of squares: a man of that side waiting there
// is crowned the king of the same side and colour.
struct CrownLine {
    int color;
    int firstCell;  // the side's far row: cells firstCell..firstCell + 7
    int manCode;
    bool beeps;
};

// Yellow's lines come first, so a waiting Yellow man is crowned before a White
// one. The White king on an R square is crowned silently, as the game always did.
constexpr CrownLine kCrownLines[] = {
    {kColorB, 56, kYellowManB, true},
    {kColorB, 0, kWhiteManB, true},
    {kColorR, 56, kYellowManR, true},
    {kColorR, 0, kWhiteManR, false},
};

const Picture& kingOf(int manCode)
{
    const Picture* man = pictureOfPiece(manCode);
    for (const Picture& picture : kPictures)
        if (picture.king && picture.side == man->side && picture.squareColor == man->squareColor)
            return picture;
    return *man;
}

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
            const Picture& king = kingOf(line.manCode);
            t.pieceCode[cell] = CellValue::fromNumber(king.pieceCode);
            view.loadCellPicture(cell, std::string(king.file));
            t.imageName[cell] = CellValue::fromText(std::string(king.crownedName));
            if (line.beeps)
                view.beep();
            return true;
        }
    }
    return false;
}

}  // namespace orvane
