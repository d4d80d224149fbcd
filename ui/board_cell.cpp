#include "ui/board_cell.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QRandomGenerator>
#include <utility>

#include "core/game_state.h"

namespace orvane {

namespace {

// Every drag carries this run's mark, so a cell dragged out of another copy of
// the game, or a drag another program makes up, is no move on this board.
const QByteArray& runMark()
{
    static const QByteArray mark = QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    return mark;
}

// What a screen reader learns of a cell beyond its name and description: a
// cell holding the piece the keyboard lifted is selected.
class BoardCellAccessible final : public QAccessibleWidget {
public:
    explicit BoardCellAccessible(BoardCell* cell) : QAccessibleWidget(cell) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = static_cast<const BoardCell*>(widget())->isLifted();
        return state;
    }
};

QAccessibleInterface* accessibleBoardCell(const QString& className, QObject* object)
{
    if (className == QLatin1String(BoardCell::staticMetaObject.className()))
        if (auto* cell = qobject_cast<BoardCell*>(object))
            return new BoardCellAccessible(cell);
    return nullptr;
}

void drawCorners(QPainter& painter, const QRect& box, int arm)
{
    const QPoint corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    const QPoint arms[][2] = {
        {{arm, 0}, {0, arm}}, {{-arm, 0}, {0, arm}}, {{-arm, 0}, {0, -arm}}, {{arm, 0}, {0, -arm}}};
    for (int i = 0; i < 4; ++i) {
        painter.drawLine(corners[i], corners[i] + arms[i][0]);
        painter.drawLine(corners[i], corners[i] + arms[i][1]);
    }
}

}  // namespace

QMimeData* newCellDragData(int sourceCell)
{
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kCellMimeType),
                  runMark() + ':' + QByteArray::number(sourceCell));
    return data;
}

std::optional<int> cellDragSource(const QMimeData* data)
{
    const QString format = QString::fromLatin1(kCellMimeType);
    if (!data || !data->hasFormat(format))
        return std::nullopt;
    const QByteArray payload = data->data(format);
    const qsizetype colon = payload.indexOf(':');
    if (colon < 0 || payload.first(colon) != runMark())
        return std::nullopt;
    bool ok = false;
    const int cell = payload.sliced(colon + 1).toInt(&ok);
    if (!ok || cell < 0 || cell >= kPictureCells)
        return std::nullopt;
    return cell;
}

BoardCell::BoardCell(int index, QWidget* parent) : QWidget(parent), m_index(index)
{
    setObjectName(QStringLiteral("boardCell%1").arg(index));
    setAcceptDrops(true);
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(accessibleBoardCell);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
}

void BoardCell::setPicture(const QPixmap& picture, DrawnFor drawnFor)
{
    m_picture = picture;
    m_drawnFor = std::move(drawnFor);
    m_scaledPicture = QPixmap();
    update();
}

void BoardCell::clearPicture()
{
    setPicture(QPixmap());
}

// The pictures are 32 pixels square; on a high-density screen the cell shows
// the picture drawn for its ratio, and where there is none enlarges the
// picture pixel by pixel, so it stays crisp instead of being smoothed. The
// ratio is the painted device's: the window's backing store, or an image the
// cell is rendered into.
const QPixmap& BoardCell::pictureAt(qreal ratio)
{
    if (m_picture.isNull() || ratio == 1.0)
        return m_picture;
    if (m_scaledPicture.isNull() || m_scaledPicture.devicePixelRatio() != ratio) {
        m_scaledPicture = m_drawnFor ? m_drawnFor(ratio) : QPixmap();
        if (m_scaledPicture.isNull())
            m_scaledPicture = m_picture.scaled(m_picture.size() * ratio, Qt::IgnoreAspectRatio,
                                               Qt::FastTransformation);
        m_scaledPicture.setDevicePixelRatio(ratio);
    }
    return m_scaledPicture;
}

void BoardCell::setLifted(bool lifted)
{
    if (m_lifted == lifted)
        return;
    m_lifted = lifted;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    // Qt's AT-SPI bridge passes no change of the selected state on to screen
    // readers; it announces "selected" for a selection event instead.
    QAccessibleEvent selection(this,
                               lifted ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&selection);
    update();
}

void BoardCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_picture.isNull()) {
        // The painter names the widget as its device; the engine knows the
        // one really painted on.
        const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
        painter.drawPixmap(0, 0, pictureAt(ratio));
    }
    // The marks lie over the picture, inside the 32 pixels it covers, and
    // differ in shape, not only in colour: a black frame lined with white
    // shows on dark and light squares and pieces alike.
    const QRect square(0, 0, 32, 32);
    if (m_lifted) {
        // The lifted piece: corner brackets, thick enough to see at a glance.
        painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::SquareCap));
        drawCorners(painter, square.adjusted(2, 2, -3, -3), 9);
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap));
        drawCorners(painter, square.adjusted(2, 2, -3, -3), 9);
    }
    if (hasFocus()) {
        // The cursor: a closed frame, black outside and white inside, two
        // pixels each, so one of them stands out on any square or piece.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(square).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(square).adjusted(3, 3, -3, -3));
    }
}

void BoardCell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || isHidden()) {
        QWidget::mousePressEvent(event);
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(newCellDragData(m_index));
    if (!m_picture.isNull()) {
        drag->setPixmap(pictureAt(devicePixelRatioF()));
        drag->setHotSpot(event->position().toPoint());
    }
    drag->exec(Qt::MoveAction);
}

void BoardCell::dragEnterEvent(QDragEnterEvent* event)
{
    if (!isHidden() && cellDragSource(event->mimeData()))
        event->acceptProposedAction();
}

void BoardCell::dragMoveEvent(QDragMoveEvent* event)
{
    if (!isHidden() && cellDragSource(event->mimeData()))
        event->acceptProposedAction();
}

void BoardCell::dropEvent(QDropEvent* event)
{
    const auto source = cellDragSource(event->mimeData());
    if (!source || isHidden())
        return;
    event->acceptProposedAction();
    Q_EMIT dropped(m_index, *source);
}

}  // namespace orvane
