#pragma once

#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/board_session.h"
#include "core/board_view.h"
#include "core/game_state.h"
#include "journal/file_system.h"
#include "ui/app_context.h"
#include "ui/board_layout.h"
#include "ui/child_window.h"
#include "ui/image_loader.h"

class QAction;
class QLabel;

namespace orvane {

class BoardCell;
class BoardDiagnostics;
class KeyboardPlay;

// The wait cursor over every window of the program for as long as it lives.
// Qt's X11 plugin sends the change to the server at once, so it shows before
// a write that blocks; no event is processed to show it.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The board window: the 74 picture cells, the game's buttons and the score
// board, with its hidden diagnostic parts beside them (BoardDiagnostics). It
// holds no game state; every handler hands the shared state to the game's core
// and shows what the core asks for. Its own session (tallies and traces) lives
// and dies with the window.
class BoardWindow : public ChildWindow, public BoardView {
    Q_OBJECT
public:
    BoardWindow(const AppContext& context, Navigator& navigator, QWidget* parent = nullptr);

    // The starting position goes into the square table, and every cell is
    // hidden until Start Game.
    void prepareToShow() override;
    QList<QAction*> menuActions() const override;

    // Cell `source` was dropped on cell `target` (the same cell when a drag
    // ends where it began); whether the board changed.
    bool dropOnCell(int target, int source);
    // The square inspector (BoardDiagnostics::inspectCell).
    void inspectCell(int n);

    BoardCell* cell(int n) const { return m_cells.at(n); }
    const KeyboardPlay& keyboard() const { return *m_keyboard; }
    const BoardSession& session() const { return m_session; }

    void loadCellPicture(int n, const std::string& name) override;
    void clearCellPicture(int n) override;
    void setCellVisible(int n, bool shown) override;
    void setMoveTrace(const std::string& text) override;
    void setDropTrace(const std::string& text) override;
    void setStatusLine(const std::string& text) override;
    void beep() override;
    void messageBox(const std::string& text) override;
    void reportFailure(PlayerAction action, const Failure& failure) override;
    void reportNotDurable(PlayerAction action, const Failure& why) override;

private:
    void buildCells();
    void buildMenus();
    void connectButtons();
    GameState& state() const { return *m_context.state; }
    // The journal's files as the handlers hand them to the core.
    FileSystem& files() const { return *m_context.journalFiles; }
    // The wait cursor, from the start of an event that may write (a drop,
    // Start Game) until its work is done or a message box is about to open.
    void showBox(const QString& text);
    void showBusy();
    // The event's work is done, or a message box is about to open: the
    // player may act again.
    void endBusy();

    // After one event's work on the board: every picture that could not be
    // shown during it, in one message.
    void reportPictureFailures();

    void onStartGame();
    void onCancelLastMove();
    void onWin(Side side);
    void onResetCounter();
    void onDirections();
    void onExit();
    // Shows both tallies, with the names a screen reader says for them.
    void showTallies();

    AppContext m_context;
    Navigator& m_navigator;
    ImageLoader m_images;
    std::array<BoardCell*, kPictureCells> m_cells{};
    KeyboardPlay* m_keyboard = nullptr;
    BoardDiagnostics* m_diagnostics = nullptr;
    BoardControls m_controls;
    QAction* m_directionsAction = nullptr;
    QAction* m_exitAction = nullptr;
    // The tallies and the traces; the trace boxes show the traces exactly as
    // written (CR LF included), which the text widget would not keep.
    BoardSession m_session;
    // Pictures that failed during the current event, reported together at its end.
    QStringList m_pictureFailures;
    // Set while the current event may keep the player waiting on a write.
    std::optional<BusyCursor> m_busy;
};

}  // namespace orvane
