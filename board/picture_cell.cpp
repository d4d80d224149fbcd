#include "board/picture_cell.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include "board/square_table.h"

namespace orvane {

QMimeData* NewCellDragData(int sourceCell)
{
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kCellMimeType), QByteArray::number(sourceCell));
    return data;
}

std::optional<int> CellDragSource(const QMimeData* data)
{
    const QString format = QString::fromLatin1(kCellMimeType);
    if (!data || !data->hasFormat(format))
        return std::nullopt;
    bool ok = false;
    const int cell = data->data(format).toInt(&ok);
    if (!ok || cell < 0 || cell >= kPictureCells)
        return std::nullopt;
    return cell;
}

PictureCell::PictureCell(int index, QWidget* parent) : QWidget(parent), m_index(index)
{
    setObjectName(QStringLiteral("Picture1_%1").arg(index));
    setAcceptDrops(true);
}

void PictureCell::SetPicture(const QPixmap& picture)
{
    m_picture = picture;
    m_scaledPicture = QPixmap();
    update();
}

void PictureCell::ClearPicture()
{
    SetPicture(QPixmap());
}

// The pictures are 32 pixels square; on a high-density screen they are
// enlarged pixel by pixel so they stay crisp instead of being smoothed. The
// ratio is the painted device's: the window's backing store, or an image the
// cell is rendered into.
const QPixmap& PictureCell::PictureAt(qreal ratio)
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

void PictureCell::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // The painter names the widget as its device; the engine knows the one
    // really painted on.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    painter.drawPixmap(0, 0, PictureAt(ratio));
}

void PictureCell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || isHidden()) {
        QWidget::mousePressEvent(event);
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(NewCellDragData(m_index));
    if (!m_picture.isNull()) {
        drag->setPixmap(PictureAt(devicePixelRatioF()));
        drag->setHotSpot(event->position().toPoint());
    }
    drag->exec(Qt::MoveAction);
}

void PictureCell::dragEnterEvent(QDragEnterEvent* event)
{
    if (!isHidden() && CellDragSource(event->mimeData()))
        event->acceptProposedAction();
}

void PictureCell::dragMoveEvent(QDragMoveEvent* event)
{
    if (!isHidden() && CellDragSource(event->mimeData()))
        event->acceptProposedAction();
}

void PictureCell::dropEvent(QDropEvent* event)
{
    const auto source = CellDragSource(event->mimeData());
    if (!source || isHidden())
        return;
    event->acceptProposedAction();
    Q_EMIT Dropped(m_index, *source);
}

}  // namespace orvane
