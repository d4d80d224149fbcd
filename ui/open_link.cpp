#include "ui/open_link.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace orvane {

void openLink(const QString& text)
{
    QDesktopServices::openUrl(QUrl::fromUserInput(text));
}

void LinkLabel::showAddress(const QString& address)
{
    // An auto-sizing label keeps to one line and takes the size of its text.
    setWordWrap(false);
    setTextFormat(Qt::PlainText);  // an address is shown as written, never as markup
    setText(address);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(colours);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    adjustSize();
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        Q_EMIT clicked();
}

}  // namespace orvane
