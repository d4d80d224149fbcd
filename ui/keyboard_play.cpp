#include "ui/keyboard_play.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "ui/board_cell.h"

namespace orvane {

KeyboardPlay::KeyboardPlay(const std::array<BoardCell*, kPictureCells>& cells, Drop drop,
                           QObject* parent)
    : QObject(parent), m_cells(cells), m_drop(std::move(drop))
{
    // Only the cursor cell takes the focus, so the 64 cells are one stop
    // when tabbing; a click on a cell starts a drag and takes no focus.
    for (int n = 0; n < kBoardCells; ++n) {
        cellAt(n)->setFocusPolicy(n == m_cursor ? Qt::TabFocus : Qt::NoFocus);
        cellAt(n)->installEventFilter(this);
    }
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event)
{
    auto* cell = qobject_cast<BoardCell*>(watched);
    if (!cell)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
            if (handleKey(static_cast<QKeyEvent*>(event)->key()))
                return true;
            break;
        case QEvent::FocusOut:
            // Moving the cursor hands the focus from cell to cell; anything
            // else takes it off the board.
            if (!m_movingCursor &&
                static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                putDown();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

bool KeyboardPlay::handleKey(int key)
{
    const int row = rowOf(m_cursor);
    const int column = columnOf(m_cursor);
    switch (key) {
        case Qt::Key_Left:
            moveCursor(column > 0 ? m_cursor - 1 : m_cursor);
            return true;
        case Qt::Key_Right:
            moveCursor(column < 7 ? m_cursor + 1 : m_cursor);
            return true;
        case Qt::Key_Up:  // row 0 lies at the bottom of the board
            moveCursor(row < 7 ? m_cursor + 8 : m_cursor);
            return true;
        case Qt::Key_Down:
            moveCursor(row > 0 ? m_cursor - 8 : m_cursor);
            return true;
        case Qt::Key_Home:
            moveCursor(row * 8);
            return true;
        case Qt::Key_End:
            moveCursor(row * 8 + 7);
            return true;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            liftOrDrop();
            return true;
        case Qt::Key_Escape:
            if (!m_lifted)
                return false;
            putDown();
            return true;
        default:
            return false;
    }
}

void KeyboardPlay::moveCursor(int cell)
{
    if (cell == m_cursor)
        return;
    BoardCell* from = cellAt(m_cursor);
    BoardCell* to = cellAt(cell);
    if (!from->accessibleDescription().isEmpty() && !from->isLifted())
        from->setAccessibleDescription({});
    m_cursor = cell;
    to->setFocusPolicy(Qt::TabFocus);
    m_movingCursor = true;
    to->setFocus(Qt::OtherFocusReason);
    m_movingCursor = false;
    from->setFocusPolicy(Qt::NoFocus);
    from->update();
}

void KeyboardPlay::liftOrDrop()
{
    BoardCell* cursor = cellAt(m_cursor);
    if (!cursor->isVisible())
        return;
    if (!m_lifted) {
        m_lifted = m_cursor;
        cursor->setLifted(true);
        cursor->setAccessibleDescription(
            QCoreApplication::translate("SpokenNames", kLiftedDescription));
        return;
    }
    const int source = *m_lifted;
    putDown();
    const bool moved = m_drop(m_cursor, source);
    // The drop may have shown a message box; the cursor is where it was.
    cellAt(m_cursor)->setAccessibleDescription(
        moved ? QString() : QCoreApplication::translate("SpokenNames", kNotMovedDescription));
}

void KeyboardPlay::putDown()
{
    if (!m_lifted)
        return;
    BoardCell* cell = cellAt(*m_lifted);
    m_lifted.reset();
    cell->setLifted(false);
    cell->setAccessibleDescription({});
}

}  // namespace orvane
