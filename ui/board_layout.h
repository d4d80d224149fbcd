#pragma once

#include <QRect>

class QWidget;

namespace orvane {

// Builds the board window's controls as the board was designed, from one
// table of names, kinds, captions, places and fonts: the status line, the
// score board with its captions, tallies and Win buttons, Start Game, Cancel
// Last Move, Reset Counter, and the hidden diagnostic parts (the Matrix and
// file buttons, the two trace boxes). Each control is a child of `window`, or
// of the score board for those inside it, and is found by its object name.
void buildBoardControls(QWidget* window);

// Where cell n (0..73) lies in the window: the 64 board cells from the bottom
// left, row by row, and the ten spare cells in a row below the board.
QRect boardCellRect(int n);

}  // namespace orvane
