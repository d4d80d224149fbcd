#include "ui/open_link.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <memory>

#include "core/messages.h"
#include "platform/link_opener.h"
#include "ui/app_context.h"
#include "ui/message_sink.h"
#include "ui/wording.h"

namespace orvane {

namespace {

// How often, and how many times, a handler at work is looked at: for 10 s.
constexpr int kLookEveryMs = 100;
constexpr int kLooks = 100;

void tell(MessageSink* messages, QWidget* window, const Failure& failure)
{
    if (messages != nullptr)
        messages->showMessage(window, QString::fromStdString(messageFor(PlayerAction::OpenLink,
                                                                        failure, playersWording)));
}

}  // namespace

void openLink(const AppContext& context, QWidget* window, const QString& address)
{
    if (context.linkOpener == nullptr)
        return;
    auto started = context.linkOpener->open(address.toStdString());
    if (!started) {
        tell(context.messages, window, started.failure());
        return;
    }
    const std::shared_ptr<LinkOpening> opening = std::move(started.value());
    if (const auto verdict = opening->verdict()) {
        if (!*verdict)
            tell(context.messages, window, verdict->failure());
        return;
    }
    // The handler's verdict comes while the game goes on; the watch ends with
    // the window.
    auto* watch = new QTimer(window);
    MessageSink* messages = context.messages;
    QObject::connect(watch, &QTimer::timeout, window,
                     [messages, window, watch, opening, looksLeft = kLooks]() mutable {
                         const auto verdict = opening->verdict();
                         if (!verdict && --looksLeft > 0)
                             return;
                         watch->stop();
                         watch->deleteLater();
                         if (verdict && !*verdict)
                             tell(messages, window, verdict->failure());
                     });
    watch->start(kLookEveryMs);
}

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    setFocusPolicy(Qt::StrongFocus);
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
