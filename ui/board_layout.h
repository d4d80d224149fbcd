#pragma once

#include <QRect>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace orvane {

// The board window's controls, held where they are built: the status line,
// the score board with its captions, tallies and Win buttons, Start Game,
// Cancel Last Move, Reset Counter, and the hidden diagnostic parts (the
// Matrix and file buttons, the two trace boxes). Each also carries its role
// as its object name, for tests and tools that look at the window.
struct BoardControls {
    QLabel* statusLine = nullptr;
    QGroupBox* scoreBoard = nullptr;
    QLabel* whiteCaption = nullptr;
    QLabel* yellowCaption = nullptr;
    QLabel* whiteTally = nullptr;
    QLabel* yellowTally = nullptr;
    QPushButton* whiteWinButton = nullptr;
    QPushButton* yellowWinButton = nullptr;
    QPushButton* startGameButton = nullptr;
    QPushButton* cancelLastMoveButton = nullptr;
    QPushButton* resetCounterButton = nullptr;
    QPushButton* matrixButton = nullptr;
    QPushButton* journalButton = nullptr;
    QPlainTextEdit* moveTrace = nullptr;
    QPlainTextEdit* dropTrace = nullptr;
};

// Builds the board window's controls as the board was designed, one after
// another with their roles, places, captions and fonts. Each control is a
// child of `window`, or of the score board for those inside it.
BoardControls buildBoardControls(QWidget* window);

// Where cell n (0..73) lies in the window: the 64 board cells from the bottom
// left, row by row, and the ten spare cells in a row below the board.
QRect boardCellRect(int n);

}  // namespace orvane
