#include "ui/open_link.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QUrl>

#include "core/messages.h"
#include "journal/failure.h"
#include "ui/message_sink.h"
#include "ui/paths.h"
#include "ui/wording.h"

namespace orvane {

namespace {

#ifndef Q_OS_WIN
// For as long as it lives, PATH holds only its absolute folders. Qt's lookup
// of the launcher (xdg-open, then a few browsers) resolves a `.` or relative
// entry against the current folder, and so do the launcher's own lookups
// (an empty entry too): the game must never start a program the current
// folder happens to hold. The launcher inherits PATH as it is while it is
// started, inside the call.
class AbsoluteSearchPath {
public:
    AbsoluteSearchPath() : m_path(qgetenv("PATH"))
    {
        if (m_path.isNull())
            return;  // Qt falls back to the system's default path, all absolute
        QByteArrayList kept;
        for (const QByteArray& folder : m_path.split(QDir::listSeparator().toLatin1()))
            if (QDir::isAbsolutePath(QString::fromLocal8Bit(folder)))
                kept << folder;
        const QByteArray absolute = kept.join(QDir::listSeparator().toLatin1());
        if (absolute == m_path)
            return;
        m_changed = true;
        qputenv("PATH", absolute);
    }
    ~AbsoluteSearchPath()
    {
        if (m_changed)
            qputenv("PATH", m_path);
    }
    AbsoluteSearchPath(const AbsoluteSearchPath&) = delete;
    AbsoluteSearchPath& operator=(const AbsoluteSearchPath&) = delete;

private:
    QByteArray m_path;
    bool m_changed = false;
};
#endif

}  // namespace

void openLink(MessageSink* messages, QWidget* window, const QString& address)
{
    bool opened = false;
    {
#ifndef Q_OS_WIN
        const AbsoluteSearchPath searchPath;
#endif
        opened = QDesktopServices::openUrl(QUrl(address));
    }
    if (opened || messages == nullptr)
        return;
    const Failure failure = ourFailure(Failure::Kind::Other, Failure::Action::Open, toPath(address),
                                       because(kNoLinkHandler));
    messages->showMessage(window, QString::fromStdString(
                                      messageFor(PlayerAction::OpenLink, failure, playersWording)));
}

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    setFocusPolicy(Qt::TabFocus);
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

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
                event->accept();
                Q_EMIT clicked();
                return;
            }
            break;
        default:
            break;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The style's own focus frame, as around a focused button's caption.
    QPainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

}  // namespace orvane
