#include "ui/board_diagnostics.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>

#include "core/board_session.h"
#include "core/board_view.h"
#include "core/diagnostics.h"
#include "core/game_state.h"

namespace orvane {

BoardDiagnostics::BoardDiagnostics(const BoardControls& controls, QWidget* window,
                                   const AppContext& context, BoardSession& session,
                                   BoardView& view)
    : QObject(window),
      m_context(context),
      m_session(session),
      m_view(view),
      m_moveTraceBox(controls.moveTrace),
      m_dropTraceBox(controls.dropTrace)
{
    m_moveTraceBox->installEventFilter(this);
    m_dropTraceBox->installEventFilter(this);
    connect(controls.matrixButton, &QPushButton::clicked, this, &BoardDiagnostics::onShowMatrix);
    connect(controls.journalButton, &QPushButton::clicked, this, &BoardDiagnostics::onShowJournal);
}

// Laying out a box's text costs more than all the rest of a drop, and the
// trace boxes are never shown: a box takes its text when it is shown.
void BoardDiagnostics::setMoveTrace(const std::string& text)
{
    m_session.setMoveTrace(text);
    if (m_moveTraceBox->isVisible())
        m_moveTraceBox->setPlainText(QString::fromStdString(text));
}

void BoardDiagnostics::setDropTrace(const std::string& text)
{
    m_session.setDropTrace(text);
    if (m_dropTraceBox->isVisible())
        m_dropTraceBox->setPlainText(QString::fromStdString(text));
}

bool BoardDiagnostics::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (watched == m_moveTraceBox)
            m_moveTraceBox->setPlainText(QString::fromStdString(m_session.moveTrace()));
        else if (watched == m_dropTraceBox)
            m_dropTraceBox->setPlainText(QString::fromStdString(m_session.dropTrace()));
    }
    return QObject::eventFilter(watched, event);
}

void BoardDiagnostics::inspectCell(int n)
{
    if (const auto text = inspectorText(m_context.state->table, n))
        m_view.messageBox(*text);
}

void BoardDiagnostics::onShowMatrix()
{
    setMoveTrace(
        matrixText(m_context.state->table,
                   QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString()));
}

void BoardDiagnostics::onShowJournal()
{
    const JournalDump dump =
        journalDumpText(*m_context.journalFiles, m_context.state->journal.path);
    setMoveTrace(dump.text);
    if (!dump.read)
        m_view.reportFailure(PlayerAction::ShowJournal, dump.read.failure());
}

}  // namespace orvane
