#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <optional>

#include "core/game_state.h"

namespace orvane {

class BoardCell;

// Plays the board from the keyboard, as a second way to make the drops a
// mouse makes. The cursor is the board cell that holds the keyboard focus:
// the board is one stop in the window's tab order, the arrow keys move the
// cursor (no wrap; Home and End go to the row's ends), Space or Enter lifts
// the piece under it and, pressed again, drops it on the cursor's cell, and
// Escape puts it down. Focus leaving the board puts a lifted piece down too.
class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    // `drop` carries a drop out exactly as a mouse drop is carried out and
    // says whether the board changed.
    using Drop = std::function<bool(int target, int source)>;

    KeyboardPlay(const std::array<BoardCell*, kPictureCells>& cells, Drop drop,
                 QObject* parent = nullptr);

    int cursor() const { return m_cursor; }
    std::optional<int> lifted() const { return m_lifted; }

    // What a screen reader hears for the keyboard's state of a cell.
    static constexpr const char* kLiftedDescription = QT_TRANSLATE_NOOP("SpokenNames", "lifted");
    static constexpr const char* kNotMovedDescription =
        QT_TRANSLATE_NOOP("SpokenNames", "not moved");

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(int key);
    void moveCursor(int cell);
    void liftOrDrop();
    void putDown();
    BoardCell* cellAt(int n) const { return m_cells[static_cast<std::size_t>(n)]; }

    std::array<BoardCell*, kPictureCells> m_cells;
    Drop m_drop;
    int m_cursor = 0;
    std::optional<int> m_lifted;
    bool m_movingCursor = false;
};

}  // namespace orvane
