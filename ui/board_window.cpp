#include "ui/board_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <utility>

#include "core/board_setup.h"
#include "core/cancel_last_move.h"
#include "core/drop_handling.h"
#include "core/messages.h"
#include "core/pieces.h"
#include "ui/board_cell.h"
#include "ui/board_diagnostics.h"
#include "ui/board_layout.h"
#include "ui/fonts.h"
#include "ui/keyboard_play.h"
#include "ui/message_sink.h"
#include "ui/screen_parts.h"
#include "ui/spoken_names.h"
#include "ui/twips.h"
#include "ui/wording.h"

namespace orvane {

namespace {

// A tally is written in its shortest form.
QString tallyText(double wins)
{
    return QString::number(wins, 'f', QLocale::FloatingPointShortest);
}

}  // namespace

// The wait cursor, not the busy one (an arrow with a clock): while the write
// blocks, the window takes no input at all. Clicks and keys wait in the queue
// and are handled, in order, once the record is on the disk.
BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

BoardWindow::BoardWindow(const AppContext& context, Navigator& navigator, QWidget* parent)
    : ChildWindow(parent),
      m_context(context),
      m_navigator(navigator),
      m_images(*context.files, context.programFolder)
{
    setObjectName(QStringLiteral("boardWindow"));
    setWindowTitle(tr("Playing Board"));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    resize(twipsToPixels(11355), twipsToPixels(8190));
    m_controls = buildBoardControls(this);
    m_diagnostics = new BoardDiagnostics(m_controls, this, m_context, m_session, *this);
    nameScoreBoard(m_controls);
    showTallies();
    connectButtons();
    buildCells();
    buildMenus();
}

// Every event that can put pictures on the cells ends here: one box for
// everything that could not be shown during it, so a missing picture on many
// cells does not bring up a box per cell.
void BoardWindow::reportPictureFailures()
{
    endBusy();
    if (m_pictureFailures.isEmpty())
        return;
    const QString text = m_pictureFailures.join(QLatin1Char('\n'));
    m_pictureFailures.clear();
    m_context.messages->showMessage(this, text);
}

void BoardWindow::connectButtons()
{
    const std::pair<QPushButton*, void (BoardWindow::*)()> clicks[] = {
        {m_controls.startGameButton, &BoardWindow::onStartGame},
        {m_controls.cancelLastMoveButton, &BoardWindow::onCancelLastMove},
        {m_controls.resetCounterButton, &BoardWindow::onResetCounter},
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &QPushButton::clicked, this, handler);
    const std::pair<QPushButton*, Side> wins[] = {{m_controls.whiteWinButton, Side::White},
                                                  {m_controls.yellowWinButton, Side::Yellow}};
    for (const auto& [button, side] : wins)
        connect(button, &QPushButton::clicked, this, [this, side] { onWin(side); });
}

void BoardWindow::buildCells()
{
    for (int n = 0; n < kPictureCells; ++n) {
        auto* cell = new BoardCell(n, this);
        cell->setGeometry(boardCellRect(n));
        cell->setVisible(n < kBoardCells);
        if (n < kBoardCells)
            cell->setAccessibleName(spokenCellName(n));
        connect(cell, &BoardCell::dropped, this, &BoardWindow::dropOnCell);
        m_cells[n] = cell;
    }

    // The keyboard makes the same drops as the mouse, through dropOnCell.
    m_keyboard = new KeyboardPlay(
        m_cells, [this](int target, int source) { return dropOnCell(target, source); }, this);

    // Tab visits Start Game, Cancel Last Move, the board (its cursor cell,
    // the only cell that takes the focus), the two Win buttons and Reset
    // Counter.
    QList<QWidget*> order{m_controls.startGameButton, m_controls.cancelLastMoveButton};
    for (int n = 0; n < kBoardCells; ++n)
        order << m_cells[n];
    order << m_controls.whiteWinButton << m_controls.yellowWinButton
          << m_controls.resetCounterButton;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The window opens with the keyboard on Start Game, not on a Win button a
    // stray Space would count.
    order.front()->setFocus(Qt::OtherFocusReason);
}

void BoardWindow::buildMenus()
{
    m_directionsAction = new QAction(tr("Directions"), this);
    m_directionsAction->setObjectName(QStringLiteral("directionsAction"));
    connect(m_directionsAction, &QAction::triggered, this, &BoardWindow::onDirections);
    m_exitAction = addExitAction(this, tr("Exit"), &BoardWindow::onExit);
}

QList<QAction*> BoardWindow::menuActions() const
{
    return {m_directionsAction, m_exitAction};
}

void BoardWindow::prepareToShow()
{
    loadBoard(state(), *this);
    reportPictureFailures();
}

bool BoardWindow::dropOnCell(int target, int source)
{
    // A drop that moves a piece writes its record first.
    showBusy();
    const bool moved = handleDrop(state(), *this, files(), target, source);
    reportPictureFailures();
    return moved;
}

void BoardWindow::inspectCell(int n)
{
    m_diagnostics->inspectCell(n);
}

void BoardWindow::onStartGame()
{
    showBusy();  // a new journal is written and synced
    startGame(state(), *this, files());
    reportPictureFailures();
}

// Cancel Last Move only reads the journal: no wait cursor.
void BoardWindow::onCancelLastMove()
{
    cancelLastMove(state(), *this, files());
    reportPictureFailures();
}

void BoardWindow::showTallies()
{
    const std::pair<QLabel*, Side> tallies[] = {{m_controls.whiteTally, Side::White},
                                                {m_controls.yellowTally, Side::Yellow}};
    for (const auto& [tally, side] : tallies) {
        const QString count = tallyText(m_session.wins(side));
        tally->setText(count);
        tally->setAccessibleName(spokenTallyName(side, count));
    }
}

void BoardWindow::onWin(Side side)
{
    m_session.addWin(side);
    showTallies();
}

void BoardWindow::onResetCounter()
{
    m_session.resetCounter();
    showTallies();
}

void BoardWindow::onDirections()
{
    m_navigator.loadWindow(WindowId::DirectionsScreen);
}

void BoardWindow::onExit()
{
    m_navigator.unloadWindow(WindowId::BoardWindow);
}

void BoardWindow::loadCellPicture(int n, const std::string& name)
{
    if (n < 0 || n >= kPictureCells)
        return;
    const Result<QPixmap> picture = m_images.load(name);
    if (picture)
        m_cells[n]->setPicture(picture.value(), [images = &m_images, name](qreal ratio) {
            return images->loadDrawnFor(name, ratio);
        });
    else
        m_cells[n]->clearPicture();
    if (n < kBoardCells)
        m_cells[n]->setAccessibleName(spokenCellName(n, name));
    if (picture)
        return;
    const QString failure =
        QString::fromStdString(pictureMessage(name, picture.failure(), playersWording));
    if (!m_pictureFailures.contains(failure))
        m_pictureFailures << failure;
}

void BoardWindow::clearCellPicture(int n)
{
    if (n < 0 || n >= kPictureCells)
        return;
    m_cells[n]->clearPicture();
    if (n < kBoardCells)
        m_cells[n]->setAccessibleName(spokenCellName(n));
}

void BoardWindow::setCellVisible(int n, bool shown)
{
    // The cells below the board are never shown.
    if (n >= 0 && n < kPictureCells)
        m_cells[n]->setVisible(shown && n < kBoardCells);
}

void BoardWindow::setMoveTrace(const std::string& text)
{
    m_diagnostics->setMoveTrace(text);
}

void BoardWindow::setDropTrace(const std::string& text)
{
    m_diagnostics->setDropTrace(text);
}

void BoardWindow::setStatusLine(const std::string& text)
{
    m_controls.statusLine->setText(QString::fromStdString(text));
}

void BoardWindow::beep()
{
    m_context.messages->beep();
}

// Every failure the board reports is worded here, through the one table of
// the game's messages.
void BoardWindow::reportFailure(PlayerAction action, const Failure& failure)
{
    showBox(QString::fromStdString(messageFor(action, failure, playersWording)));
}

void BoardWindow::reportNotDurable(PlayerAction action, const Failure& why)
{
    showBox(QString::fromStdString(notDurableMessage(action, why, playersWording)));
}

// Every event that may write shows the busy cursor from its start, however
// short the write: nothing can tell beforehand whether the disk will keep it
// waiting, and nothing can run while it blocks to show the cursor late. A
// quick event lifts it before the screen shows another frame.
void BoardWindow::showBusy()
{
    if (!m_busy)
        m_busy.emplace();
}

void BoardWindow::endBusy()
{
    m_busy.reset();
}

// The core's own texts (core/game_texts.h) arrive in English and are shown
// in the player's language; the journal's dump, which no translation holds,
// is shown as it stands.
void BoardWindow::messageBox(const std::string& text)
{
    showBox(QCoreApplication::translate("GameTexts", text.c_str()));
}

void BoardWindow::showBox(const QString& text)
{
    endBusy();
    m_context.messages->showMessage(this, text);
}

}  // namespace orvane
