#pragma once

#include <QObject>
#include <string>

#include "ui/app_context.h"
#include "ui/board_layout.h"

class QPlainTextEdit;

namespace orvane {

class BoardSession;
class BoardView;

// The board window's hidden diagnostic parts, kept as the board was designed
// though no player reaches them: the Matrix button (the square table, timed,
// into the move trace), the file button (the move journal into the move
// trace), the square inspector (a cell's table entries in a message), and the
// two trace boxes that show the move and drop traces. The buttons and boxes
// are the window's own controls; this part answers them.
class BoardDiagnostics : public QObject {
    Q_OBJECT
public:
    // `view` is the window, which shows the messages; `controls` are its own.
    BoardDiagnostics(const BoardControls& controls, QWidget* window, const AppContext& context,
                     BoardSession& session, BoardView& view);

    // The session keeps each trace; a trace box takes its text when it is shown.
    void setMoveTrace(const std::string& text);
    void setDropTrace(const std::string& text);

    // The square inspector. No control calls it: a press on a cell begins a
    // drag, so the cells never report a click.
    void inspectCell(int n);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onShowMatrix();
    void onShowJournal();

    AppContext m_context;
    BoardSession& m_session;
    BoardView& m_view;
    QPlainTextEdit* m_moveTraceBox = nullptr;
    QPlainTextEdit* m_dropTraceBox = nullptr;
};

}  // namespace orvane
