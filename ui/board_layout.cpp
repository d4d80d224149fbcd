#include "ui/board_layout.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <variant>

#include "core/game_state.h"
#include "core/game_texts.h"
#include "ui/fonts.h"
#include "ui/twips.h"

namespace orvane {

namespace {

// Where a control is held; its type says what kind of control it is.
using Handle = std::variant<QLabel * BoardControls::*, QGroupBox * BoardControls::*,
                            QPushButton * BoardControls::*, QPlainTextEdit * BoardControls::*>;

// The window's controls as designed, in twips; controls in the frame are
// placed relative to it. Earlier rows lie beneath later ones, and the cells
// come last, so the Start Game button and the top row of cells cover the status line.
struct ControlDesign {
    const char* name;
    Handle handle;
    const char* text;
    int left, top, width, height;
    double points;  // "MS Sans Serif" bold; 0 keeps the window's own font
    bool shown;
    bool inFrame;
};

using C = BoardControls;
const ControlDesign kControls[] = {
    {"statusLine", &C::statusLine, "", 3480, 1320, 5175, 975, 18, true, false},
    {"scoreBoard", &C::scoreBoard, QT_TRANSLATE_NOOP("orvane::BoardWindow", "Score Board"), 8880,
     2640, 2055, 1815, 12, true, false},
    {"whiteCaption", &C::whiteCaption, kWhiteColumnCaption, 120, 360, 855, 255, 9.75, true, true},
    {"yellowCaption", &C::yellowCaption, QT_TRANSLATE_NOOP("orvane::BoardWindow", "Yellow"), 1200,
     360, 735, 255, 9.75, true, true},
    {"whiteTally", &C::whiteTally, "0", 240, 720, 495, 375, 9.75, true, true},
    {"yellowTally", &C::yellowTally, "0", 1200, 720, 615, 255, 9.75, true, true},
    {"whiteWinButton", &C::whiteWinButton, QT_TRANSLATE_NOOP("orvane::BoardWindow", "Win"), 240,
     1080, 615, 375, 8.25, true, true},
    {"yellowWinButton", &C::yellowWinButton, QT_TRANSLATE_NOOP("orvane::BoardWindow", "Win"), 1200,
     1080, 615, 375, 8.25, true, true},
    {"startGameButton", &C::startGameButton, QT_TRANSLATE_NOOP("orvane::BoardWindow", "Start Game"),
     4440, 1080, 1815, 615, 9.75, true, false},
    {"cancelLastMoveButton", &C::cancelLastMoveButton,
     QT_TRANSLATE_NOOP("orvane::BoardWindow", "Cancel Last Move"), 1440, 3600, 1815, 615, 9.75,
     true, false},
    {"resetCounterButton", &C::resetCounterButton,
     QT_TRANSLATE_NOOP("orvane::BoardWindow", "Reset Counter"), 9120, 4800, 1815, 615, 9.75, true,
     false},
    {"matrixButton", &C::matrixButton, "Matrix", 9720, 360, 1215, 495, 0, false, false},
    {"journalButton", &C::journalButton, "file", 3000, 360, 1215, 495, 0, false, false},
    {"moveTrace", &C::moveTrace, kMoveTraceInitialText, 360, 120, 2535, 5775, 0, false, false},
    {"dropTrace", &C::dropTrace, kDropTraceInitialText, 6840, 0, 2535, 975, 0, false, false},
};

constexpr int kCellSize = 495;
constexpr int kHiddenRowTop = 6720;
constexpr int kHiddenCellLefts[kPictureCells - kBoardCells] = {
    3240, 2760, 4200, 3720, 8160, 7680, 7200, 6720, 5640, 5160,
};

QPushButton* make(QPushButton*, const QString& text, QWidget* parent)
{
    return new QPushButton(text, parent);
}

QLabel* make(QLabel*, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // The status line shows what the game's core sends: text, never markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QGroupBox* make(QGroupBox*, const QString& text, QWidget* parent)
{
    // The caption sits on the frame's top border, as the board was designed,
    // rather than above it as some styles draw it.
    auto* frame = new QGroupBox(text, parent);
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); margin-top: 0.55em; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
    return frame;
}

QPlainTextEdit* make(QPlainTextEdit*, const QString& text, QWidget* parent)
{
    auto* box = new QPlainTextEdit(text, parent);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

// The control of one row, made and held where its handle says.
QWidget* makeControl(const ControlDesign& design, QWidget* parent, BoardControls& controls)
{
    QWidget* control = std::visit(
        [&](auto member) -> QWidget* {
            // The texts are the window's: translated in its context, where they
            // have a translation ("Text1" and the other hidden ones have none).
            auto* made =
                make(controls.*member,
                     QCoreApplication::translate("orvane::BoardWindow", design.text), parent);
            controls.*member = made;
            return made;
        },
        design.handle);
    control->setObjectName(QString::fromLatin1(design.name));
    control->setGeometry(TwipsRect(design.left, design.top, design.width, design.height));
    if (design.points > 0)
        control->setFont(designFont(QStringLiteral("MS Sans Serif"), design.points, true));
    control->setVisible(design.shown);
    return control;
}

}  // namespace

BoardControls buildBoardControls(QWidget* window)
{
    BoardControls controls;
    for (const ControlDesign& design : kControls)
        makeControl(design, design.inFrame ? controls.scoreBoard : window, controls);
    return controls;
}

QRect boardCellRect(int n)
{
    if (n < kBoardCells)
        return TwipsRect(3720 + 480 * columnOf(n), 5640 - 480 * rowOf(n), kCellSize, kCellSize);
    return TwipsRect(kHiddenCellLefts[n - kBoardCells], kHiddenRowTop, kCellSize, kCellSize);
}

}  // namespace orvane
