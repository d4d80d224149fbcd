#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>

class QMimeData;

namespace orvane {

// The private drag format of the board cells: the dragged cell's number.
inline constexpr char kCellMimeType[] = "application/x-orvane-cell";
QMimeData* newCellDragData(int sourceCell);
std::optional<int> cellDragSource(const QMimeData* data);

// One cell of the board window's picture array. It shows a picture from its
// top left corner, or nothing. A press starts dragging the cell at once, so a
// cell never reports a click; a drop of a cell on it (itself included) is
// reported with both cell numbers. Hidden cells take part in nothing.
class BoardCell : public QWidget {
    Q_OBJECT
public:
    BoardCell(int index, QWidget* parent = nullptr);

    int index() const { return m_index; }
    // The picture's drawing for a device pixel ratio, or a null picture
    // where it has none.
    using DrawnFor = std::function<QPixmap(qreal ratio)>;

    const QPixmap& picture() const { return m_picture; }
    // Painted at a ratio above 1, the cell shows the picture's drawing for
    // that ratio, asked of `drawnFor` on the first paint there; without one
    // it enlarges the picture.
    void setPicture(const QPixmap& picture, DrawnFor drawnFor = {});
    void clearPicture();

    // The keyboard's marks: the cursor is the cell with the keyboard focus;
    // a lifted cell holds the piece the keyboard is moving.
    bool isLifted() const { return m_lifted; }
    void setLifted(bool lifted);

Q_SIGNALS:
    void dropped(int targetCell, int sourceCell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    const QPixmap& pictureAt(qreal ratio);

    int m_index;
    QPixmap m_picture;
    DrawnFor m_drawnFor;
    QPixmap m_scaledPicture;  // m_picture at the last pixel ratio painted
    bool m_lifted = false;
};

}  // namespace orvane
