#include "ui/board_cell.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QRandomGenerator>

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
}

void BoardCell::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    m_scaledPicture = QPixmap();
    update();
}

void BoardCell::clearPicture()
{
    setPicture(QPixmap());
}

// The pictures are 32 pixels square; on a high-density screen they are
// enlarged pixel by pixel so they stay crisp instead of being smoothed. The
// ratio is the painted device's: the window's backing store, or an image the
// cell is rendered into.
const QPixmap& BoardCell::pictureAt(qreal ratio)
{
    if (m_picture.isNull() || ratio == 1.0)
        return m_picture;
    if (m_scaledPicture.isNull() || m_scaledPicture.devicePixelRatio() != ratio) {
        m_scaledPicture = m_picture.scaled(m_picture.size() * ratio, Qt::IgnoreAspectRatio,
                                           Qt::FastTransformation);
        m_scaledPicture.setDevicePixelRatio(ratio);
    }
    return m_scaledPicture;
}

void BoardCell::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // The painter names the widget as its device; the engine knows the one
    // really painted on.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    painter.drawPixmap(0, 0, pictureAt(ratio));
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
