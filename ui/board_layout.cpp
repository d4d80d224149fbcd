#include "ui/board_layout.h"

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

enum class Kind { Button, Label, Frame, TextBox };

// The window's controls as designed, in twips; controls in the frame are
// placed relative to it. Earlier rows lie beneath later ones, and the cells
// come last, so the Start Game button and the top row of cells cover the status line.
struct ControlDesign {
    const char* name;
    Kind type;
    const char* text;
    int left, top, width, height;
    double points;  // "MS Sans Serif" bold; 0 keeps the window's own font
    bool shown;
    bool inFrame;
};

constexpr ControlDesign kControls[] = {
    {"statusLine", Kind::Label, "", 3480, 1320, 5175, 975, 18, true, false},
    {"scoreBoard", Kind::Frame, "Score Board", 8880, 2640, 2055, 1815, 12, true, false},
    {"whiteCaption", Kind::Label, kWhiteColumnCaption, 120, 360, 855, 255, 9.75, true, true},
    {"yellowCaption", Kind::Label, "Yellow", 1200, 360, 735, 255, 9.75, true, true},
    {"whiteTally", Kind::Label, "0", 240, 720, 495, 375, 9.75, true, true},
    {"yellowTally", Kind::Label, "0", 1200, 720, 615, 255, 9.75, true, true},
    {"whiteWinButton", Kind::Button, "Win", 240, 1080, 615, 375, 8.25, true, true},
    {"yellowWinButton", Kind::Button, "Win", 1200, 1080, 615, 375, 8.25, true, true},
    {"startGameButton", Kind::Button, "Start Game", 4440, 1080, 1815, 615, 9.75, true, false},
    {"cancelLastMoveButton", Kind::Button, "Cancel Last Move", 1440, 3600, 1815, 615, 9.75, true,
     false},
    {"resetCounterButton", Kind::Button, "Reset Counter", 9120, 4800, 1815, 615, 9.75, true, false},
    {"matrixButton", Kind::Button, "Matrix", 9720, 360, 1215, 495, 0, false, false},
    {"journalButton", Kind::Button, "file", 3000, 360, 1215, 495, 0, false, false},
    {"moveTrace", Kind::TextBox, kMoveTraceInitialText, 360, 120, 2535, 5775, 0, false, false},
    {"dropTrace", Kind::TextBox, kDropTraceInitialText, 6840, 0, 2535, 975, 0, false, false},
};

constexpr int kCellSize = 495;
constexpr int kHiddenRowTop = 6720;
constexpr int kHiddenCellLefts[kPictureCells - kBoardCells] = {
    3240, 2760, 4200, 3720, 8160, 7680, 7200, 6720, 5640, 5160,
};

QWidget* makeControl(const ControlDesign& design, QWidget* parent)
{
    const QString text = QString::fromLatin1(design.text);
    QWidget* control = nullptr;
    switch (design.type) {
        case Kind::Button:
            control = new QPushButton(text, parent);
            break;
        case Kind::Label: {
            auto* label = new QLabel(text, parent);
            // The status line shows what the game's core sends: text, never markup.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            control = label;
            break;
        }
        case Kind::Frame: {
            // The caption sits on the frame's top border, as the board was
            // designed, rather than above it as some styles draw it.
            auto* frame = new QGroupBox(text, parent);
            frame->setStyleSheet(QStringLiteral(
                "QGroupBox { border: 1px solid palette(mid); margin-top: 0.55em; }"
                "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
            control = frame;
            break;
        }
        case Kind::TextBox: {
            auto* box = new QPlainTextEdit(text, parent);
            box->setLineWrapMode(QPlainTextEdit::NoWrap);
            box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            control = box;
            break;
        }
    }
    control->setObjectName(QString::fromLatin1(design.name));
    control->setGeometry(TwipsRect(design.left, design.top, design.width, design.height));
    if (design.points > 0)
        control->setFont(designFont(QStringLiteral("MS Sans Serif"), design.points, true));
    control->setVisible(design.shown);
    return control;
}

}  // namespace

void buildBoardControls(QWidget* window)
{
    QWidget* frame = nullptr;
    for (const ControlDesign& design : kControls) {
        QWidget* control = makeControl(design, design.inFrame ? frame : window);
        if (design.type == Kind::Frame)
            frame = control;
    }
}

QRect boardCellRect(int n)
{
    if (n < kBoardCells)
        return TwipsRect(3720 + 480 * columnOf(n), 5640 - 480 * rowOf(n), kCellSize, kCellSize);
    return TwipsRect(kHiddenCellLefts[n - kBoardCells], kHiddenRowTop, kCellSize, kCellSize);
}

}  // namespace orvane
