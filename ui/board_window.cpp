#include "ui/board_window.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <string_view>

#include "core/board_setup.h"
#include "core/cancel_last_move.h"
#include "core/diagnostics.h"
#include "core/drop_handling.h"
#include "core/game_texts.h"
#include "core/messages.h"
#include "core/pieces.h"
#include "ui/board_cell.h"
#include "ui/fonts.h"
#include "ui/keyboard_play.h"
#include "ui/message_sink.h"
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

QRect cellRect(int n)
{
    if (n < kBoardCells)
        return TwipsRect(3720 + 480 * columnOf(n), 5640 - 480 * rowOf(n), kCellSize, kCellSize);
    return TwipsRect(kHiddenCellLefts[n - kBoardCells], kHiddenRowTop, kCellSize, kCellSize);
}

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

// A tally is written in its shortest form.
QString tallyText(double wins)
{
    return QString::number(wins, 'f', QLocale::FloatingPointShortest);
}

// What a screen reader says for a board cell: its number and what stands on it.
QString cellName(int n, std::string_view imageName)
{
    const std::string what = pieceDescription(imageName);
    if (what.empty())
        return QStringLiteral("Cell %1").arg(n);
    return QStringLiteral("Cell %1: %2").arg(n).arg(QString::fromStdString(what));
}

}  // namespace

BoardWindow::BoardWindow(const AppContext& context, Navigator& navigator, QWidget* parent)
    : ChildWindow(parent),
      m_context(context),
      m_navigator(navigator),
      m_images(context.programFolder)
{
    setObjectName(QStringLiteral("boardWindow"));
    setWindowTitle(QStringLiteral("Playing Board"));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    resize(twipsToPixels(11355), twipsToPixels(8190));
    buildControls();
    buildCells();
    buildMenus();
}

void BoardWindow::buildControls()
{
    QWidget* frame = nullptr;
    for (const ControlDesign& design : kControls) {
        QWidget* control = makeControl(design, design.inFrame ? frame : this);
        if (design.type == Kind::Frame)
            frame = control;
    }
    m_whiteTally = findChild<QLabel*>(QStringLiteral("whiteTally"));
    m_yellowTally = findChild<QLabel*>(QStringLiteral("yellowTally"));
    m_statusLine = findChild<QLabel*>(QStringLiteral("statusLine"));
    m_moveTraceBox = findChild<QPlainTextEdit*>(QStringLiteral("moveTrace"));
    m_dropTraceBox = findChild<QPlainTextEdit*>(QStringLiteral("dropTrace"));
    m_moveTraceBox->installEventFilter(this);
    m_dropTraceBox->installEventFilter(this);
    nameScoreBoard();

    using Handler = void (BoardWindow::*)();
    const std::pair<const char*, Handler> clicks[] = {
        {"startGameButton", &BoardWindow::onStartGame},
        {"whiteWinButton", &BoardWindow::onWhiteWin},
        {"yellowWinButton", &BoardWindow::onYellowWin},
        {"resetCounterButton", &BoardWindow::onResetCounter},
        {"journalButton", &BoardWindow::onShowJournal},
        {"cancelLastMoveButton", &BoardWindow::onCancelLastMove},
        {"matrixButton", &BoardWindow::onShowMatrix},
    };
    for (const auto& [name, handler] : clicks) {
        auto* button = findChild<QPushButton*>(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, handler);
    }
}

void BoardWindow::buildCells()
{
    for (int n = 0; n < kPictureCells; ++n) {
        auto* cell = new BoardCell(n, this);
        cell->setGeometry(cellRect(n));
        cell->setVisible(n < kBoardCells);
        if (n < kBoardCells)
            cell->setAccessibleName(cellName(n, {}));
        connect(cell, &BoardCell::dropped, this, &BoardWindow::dropOnCell);
        m_cells[n] = cell;
    }

    // The keyboard makes the same drops as the mouse, through dropOnCell.
    m_keyboard = new KeyboardPlay(
        m_cells, [this](int target, int source) { return dropOnCell(target, source); }, this);

    // Tab visits Start Game, Cancel Last Move, the board (its cursor cell,
    // the only cell that takes the focus), the two Win buttons and Reset
    // Counter.
    QList<QWidget*> order{findChild<QPushButton*>(QStringLiteral("startGameButton")),
                          findChild<QPushButton*>(QStringLiteral("cancelLastMoveButton"))};
    for (int n = 0; n < kBoardCells; ++n)
        order << m_cells[n];
    order << findChild<QPushButton*>(QStringLiteral("whiteWinButton"))
          << findChild<QPushButton*>(QStringLiteral("yellowWinButton"))
          << findChild<QPushButton*>(QStringLiteral("resetCounterButton"));
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The window opens with the keyboard on Start Game, not on a Win button a
    // stray Space would count.
    order.front()->setFocus(Qt::OtherFocusReason);
}

void BoardWindow::buildMenus()
{
    m_directionsAction = new QAction(QStringLiteral("Directions"), this);
    m_directionsAction->setObjectName(QStringLiteral("directionsAction"));
    connect(m_directionsAction, &QAction::triggered, this, &BoardWindow::onDirections);
    m_exitAction = new QAction(QStringLiteral("Exit"), this);
    m_exitAction->setObjectName(QStringLiteral("exitAction"));
    connect(m_exitAction, &QAction::triggered, this, &BoardWindow::onExit);
}

QList<QAction*> BoardWindow::menuActions() const
{
    return {m_directionsAction, m_exitAction};
}

void BoardWindow::runLoadStep()
{
    loadBoard(state(), *this);
    showPictureFailures();
}

bool BoardWindow::dropOnCell(int target, int source)
{
    const bool changed = handleDrop(state(), *this, files(), target, source);
    showPictureFailures();
    return changed;
}

void BoardWindow::inspectCell(int n)
{
    if (const auto text = inspectorText(state().table, n))
        messageBox(*text);
    showPictureFailures();
}

void BoardWindow::onStartGame()
{
    startGame(state(), *this, files());
    showPictureFailures();
}

// The score board's captions say little when read out alone: "While" over
// a bare number, two buttons both called "Win". Screen readers get names that
// say whose is which.
void BoardWindow::nameScoreBoard()
{
    findChild<QLabel*>(QStringLiteral("whiteCaption"))->setAccessibleName(QStringLiteral("White"));
    findChild<QPushButton*>(QStringLiteral("whiteWinButton"))
        ->setAccessibleName(QStringLiteral("Win for White"));
    findChild<QPushButton*>(QStringLiteral("yellowWinButton"))
        ->setAccessibleName(QStringLiteral("Win for Yellow"));
    showTallies();
}

void BoardWindow::showTallies()
{
    const std::pair<QLabel*, Side> tallies[] = {{m_whiteTally, Side::White},
                                                {m_yellowTally, Side::Yellow}};
    for (const auto& [tally, side] : tallies) {
        const QString count = tallyText(m_session.wins(side));
        tally->setText(count);
        const QString name =
            side == Side::White ? QStringLiteral("White") : QStringLiteral("Yellow");
        tally->setAccessibleName(QStringLiteral("%1 wins: %2").arg(name, count));
    }
}

void BoardWindow::onWhiteWin()
{
    m_session.addWin(Side::White);
    showTallies();
}

void BoardWindow::onYellowWin()
{
    m_session.addWin(Side::Yellow);
    showTallies();
}

void BoardWindow::onResetCounter()
{
    m_session.resetCounter();
    showTallies();
}

void BoardWindow::onShowJournal()
{
    const JournalDump dump = journalDumpText(files(), state().journalPath);
    setMoveTrace(dump.text);
    if (dump.error)
        messageBox(messageFor(PlayerAction::ShowJournal, *dump.error));
    showPictureFailures();
}

void BoardWindow::onCancelLastMove()
{
    cancelLastMove(state(), *this, files());
    showPictureFailures();
}

void BoardWindow::onShowMatrix()
{
    setMoveTrace(matrixText(
        state().table, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString()));
    showPictureFailures();
}

void BoardWindow::onDirections()
{
    m_navigator.loadWindow(WindowId::DirectionsScreen);
}

void BoardWindow::onExit()
{
    m_navigator.unloadWindow(WindowId::BoardWindow);
}

bool BoardWindow::loadCellPicture(int n, const std::string& name)
{
    if (n < 0 || n >= kPictureCells)
        return false;
    const ImageLoad load = m_images.load(name);
    m_cells[n]->setPicture(load.picture);
    if (n < kBoardCells)
        m_cells[n]->setAccessibleName(cellName(n, name));
    if (load.loaded())
        return true;
    const QString failure =
        QStringLiteral("The picture file %1 could not be shown: %2.")
            .arg(QString::fromStdString(name), QString::fromStdString(load.failure->reason));
    if (!m_pictureFailures.contains(failure))
        m_pictureFailures << failure;
    return false;
}

void BoardWindow::clearCellPicture(int n)
{
    if (n < 0 || n >= kPictureCells)
        return;
    m_cells[n]->clearPicture();
    if (n < kBoardCells)
        m_cells[n]->setAccessibleName(cellName(n, {}));
}

void BoardWindow::setCellVisible(int n, bool shown)
{
    // The cells below the board are never shown.
    if (n >= 0 && n < kPictureCells)
        m_cells[n]->setVisible(shown && n < kBoardCells);
}

// Laying out a box's text costs more than all the rest of a drop, and the
// trace boxes are never shown: a box takes its text when it is shown.
void BoardWindow::setMoveTrace(const std::string& text)
{
    m_session.setMoveTrace(text);
    if (m_moveTraceBox->isVisible())
        m_moveTraceBox->setPlainText(QString::fromStdString(text));
}

void BoardWindow::setDropTrace(const std::string& text)
{
    m_session.setDropTrace(text);
    if (m_dropTraceBox->isVisible())
        m_dropTraceBox->setPlainText(QString::fromStdString(text));
}

bool BoardWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (watched == m_moveTraceBox)
            m_moveTraceBox->setPlainText(QString::fromStdString(m_session.moveTrace()));
        else if (watched == m_dropTraceBox)
            m_dropTraceBox->setPlainText(QString::fromStdString(m_session.dropTrace()));
    }
    return ChildWindow::eventFilter(watched, event);
}

void BoardWindow::setStatusLine(const std::string& text)
{
    m_statusLine->setText(QString::fromStdString(text));
}

void BoardWindow::beep()
{
    m_context.messages->beep();
}

void BoardWindow::messageBox(const std::string& text)
{
    m_context.messages->showMessage(this, QString::fromStdString(text));
}

// One box for everything that could not be shown during the event, so a
// missing picture on many cells does not bring up a box per cell.
void BoardWindow::showPictureFailures()
{
    if (m_pictureFailures.isEmpty())
        return;
    const QString text = m_pictureFailures.join(QLatin1Char('\n'));
    m_pictureFailures.clear();
    m_context.messages->showMessage(this, text);
}

}  // namespace orvane
