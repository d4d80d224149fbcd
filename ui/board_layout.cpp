#include "ui/board_layout.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/game_state.h"
#include "core/game_texts.h"
#include "ui/fonts.h"
#include "ui/twips.h"

namespace orvane {

namespace {

constexpr int kCellSize = 495;
constexpr int kHiddenRowTop = 6720;
constexpr int kHiddenCellLefts[kPictureCells - kBoardCells] = {
    3240, 2760, 4200, 3720, 8160, 7680, 7200, 6720, 5640, 5160,
};

// The board's texts are the window's, translated in its context.
QString boardText(const char* text)
{
    return QCoreApplication::translate("orvane::BoardWindow", text);
}

QLabel* newLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // The status line shows what the game's core sends: text, never markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QGroupBox* newFrame(const QString& text, QWidget* parent)
{
    // The caption sits on the frame's top border, as the board was designed,
    // rather than above it as some styles draw it.
    auto* frame = new QGroupBox(text, parent);
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); margin-top: 0.55em; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
    return frame;
}

QPlainTextEdit* newTraceBox(const QString& text, QWidget* parent)
{
    auto* box = new QPlainTextEdit(text, parent);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

// Places a control as designed, in twips (inside the score board, relative
// to it), in "MS Sans Serif" bold of `points`, or the window's own font at 0.
void place(QWidget* control, const char* name, QRect twips, double points, bool shown = true)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    if (points > 0)
        control->setFont(designFont(QStringLiteral("MS Sans Serif"), points, true));
    control->setVisible(shown);
}

}  // namespace

// Controls built earlier lie beneath later ones, and the cells come last, so
// the Start Game button and the top row of cells cover the status line.
BoardControls buildBoardControls(QWidget* window)
{
    BoardControls c;

    c.statusLine = newLabel(QString(), window);
    place(c.statusLine, "statusLine", {3480, 1320, 5175, 975}, 18);

    c.scoreBoard =
        newFrame(boardText(QT_TRANSLATE_NOOP("orvane::BoardWindow", "Score Board")), window);
    place(c.scoreBoard, "scoreBoard", {8880, 2640, 2055, 1815}, 12);

    c.whiteCaption = newLabel(boardText(kWhiteColumnCaption), c.scoreBoard);
    place(c.whiteCaption, "whiteCaption", {120, 360, 855, 255}, 9.75);

    c.yellowCaption =
        newLabel(boardText(QT_TRANSLATE_NOOP("orvane::BoardWindow", "Yellow")), c.scoreBoard);
    place(c.yellowCaption, "yellowCaption", {1200, 360, 735, 255}, 9.75);

    c.whiteTally = newLabel(QStringLiteral("0"), c.scoreBoard);
    place(c.whiteTally, "whiteTally", {240, 720, 495, 375}, 9.75);

    c.yellowTally = newLabel(QStringLiteral("0"), c.scoreBoard);
    place(c.yellowTally, "yellowTally", {1200, 720, 615, 255}, 9.75);

    const QString win = boardText(QT_TRANSLATE_NOOP("orvane::BoardWindow", "Win"));
    c.whiteWinButton = new QPushButton(win, c.scoreBoard);
    place(c.whiteWinButton, "whiteWinButton", {240, 1080, 615, 375}, 8.25);

    c.yellowWinButton = new QPushButton(win, c.scoreBoard);
    place(c.yellowWinButton, "yellowWinButton", {1200, 1080, 615, 375}, 8.25);

    c.startGameButton =
        new QPushButton(boardText(QT_TRANSLATE_NOOP("orvane::BoardWindow", "Start Game")), window);
    place(c.startGameButton, "startGameButton", {4440, 1080, 1815, 615}, 9.75);

    c.cancelLastMoveButton = new QPushButton(
        boardText(QT_TRANSLATE_NOOP("orvane::BoardWindow", "Cancel Last Move")), window);
    place(c.cancelLastMoveButton, "cancelLastMoveButton", {1440, 3600, 1815, 615}, 9.75);

    c.resetCounterButton = new QPushButton(
        boardText(QT_TRANSLATE_NOOP("orvane::BoardWindow", "Reset Counter")), window);
    place(c.resetCounterButton, "resetCounterButton", {9120, 4800, 1815, 615}, 9.75);

    // The diagnostic parts, hidden, with no translation.
    c.matrixButton = new QPushButton(QStringLiteral("Matrix"), window);
    place(c.matrixButton, "matrixButton", {9720, 360, 1215, 495}, 0, false);

    c.journalButton = new QPushButton(QStringLiteral("file"), window);
    place(c.journalButton, "journalButton", {3000, 360, 1215, 495}, 0, false);

    c.moveTrace = newTraceBox(QString::fromLatin1(kMoveTraceInitialText), window);
    place(c.moveTrace, "moveTrace", {360, 120, 2535, 5775}, 0, false);

    c.dropTrace = newTraceBox(QString::fromLatin1(kDropTraceInitialText), window);
    place(c.dropTrace, "dropTrace", {6840, 0, 2535, 975}, 0, false);

    return c;
}

QRect boardCellRect(int n)
{
    if (n < kBoardCells)
        return twipsRect(3720 + 480 * columnOf(n), 5640 - 480 * rowOf(n), kCellSize, kCellSize);
    return twipsRect(kHiddenCellLefts[n - kBoardCells], kHiddenRowTop, kCellSize, kCellSize);
}

}  // namespace orvane
