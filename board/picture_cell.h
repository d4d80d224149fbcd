#pragma once

#include <QPixmap>
#include <QWidget>
#include <optional>

class QMimeData;

namespace orvane {

// The private drag format of the board cells: the dragged cell's number.
inline constexpr char kCellMimeType[] = "application/x-orvane-cell";
QMimeData* NewCellDragData(int sourceCell);
std::optional<int> CellDragSource(const QMimeData* data);

// One cell of the board window's picture array. It shows a picture from its
// top left corner, or nothing. A press starts dragging the cell at once, so a
// cell never reports a click; a drop of a cell on it (itself included) is
// reported with both cell numbers. Hidden cells take part in nothing.
class PictureCell : public QWidget {
    Q_OBJECT
public:
    PictureCell(int index, QWidget* parent = nullptr);

    int Index() const { return m_index; }
    const QPixmap& Picture() const { return m_picture; }
    void SetPicture(const QPixmap& picture);
    void ClearPicture();

Q_SIGNALS:
    void Dropped(int targetCell, int sourceCell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    const QPixmap& PictureAt(qreal ratio);

    int m_index;
    QPixmap m_picture;
    QPixmap m_scaledPicture;  // m_picture at the last pixel ratio painted
};

}  // namespace orvane
