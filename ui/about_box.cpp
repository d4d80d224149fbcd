#include "ui/about_box.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <string_view>

#include "platform/system_info.h"
#include "ui/fonts.h"
#include "ui/message_sink.h"
#include "ui/open_link.h"
#include "ui/screen_parts.h"
#include "ui/twips.h"

namespace orvane {

namespace {

// A horizontal line from left to right (twips), drawn as a filled strip.
QFrame* addLine(QWidget* window, const char* name, int left, int right, int top, int thickness,
                const QColor& color)
{
    auto* line = new QFrame(window);
    line->setObjectName(name);
    const int x = twipsToPixels(left);
    line->setGeometry(x, twipsToPixels(top), twipsToPixels(right) - x, thickness);
    fillBackground(line, color);
    return line;
}

// The platform layer's words for a tool it cannot start, marked here for
// lupdate: the about box shows them translated.
constexpr std::string_view kSysInfoUnavailableText =
    QT_TRANSLATE_NOOP("orvane::AboutBox", "System Information Is Unavailable At This Time");
static_assert(kSysInfoUnavailableText == kSysInfoUnavailable);

}  // namespace

AboutBox::AboutBox(const AppContext& context, Navigator& navigator, QWidget* parent)
    : ChildWindow(parent), m_context(context), m_navigator(navigator)
{
    setObjectName("aboutBox");
    setFont(designFont("MS Sans Serif", 8.25));
    setFixedSize(twipsRect(0, 0, 5865, 4125).size());

    auto* icon = new QLabel(this);
    icon->setObjectName("emblem");
    const QPixmap picture(QStringLiteral(":/ui/emblem.png"));
    icon->setPixmap(picture);
    icon->setGeometry(QRect(twipsRect(120, 240, 1305, 1125).topLeft(), picture.size()));
    fillBackground(icon, QColor(192, 192, 192));

    m_title = addLabel(this, "title", twipsRect(1650, 240, 3135, 480));
    setTextColor(m_title, Qt::black);
    m_version = addLabel(this, "version", twipsRect(1650, 780, 4095, 225));
    m_description = addLabel(this, "description", twipsRect(1650, 1125, 2895, 1050));
    setTextColor(m_description, Qt::black);

    // An etched separator: the grey line over the upper half of the white one.
    addLine(this, "separatorLight", 240, 5657, 2760, 2, Qt::white);
    addLine(this, "separatorShadow", 225, 5657, 2760, 1, QColor(128, 128, 128));

    m_disclaimer = addLabel(this, "disclaimer", twipsRect(255, 2880, 3870, 825));
    setTextColor(m_disclaimer, Qt::black);

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName("okButton");
    m_ok->setGeometry(twipsRect(4245, 2880, 1467, 345));
    m_ok->setDefault(true);
    m_sysInfo = new QPushButton(tr("&System Info..."), this);
    m_sysInfo->setObjectName("systemInfoButton");
    m_sysInfo->setGeometry(twipsRect(4260, 3315, 1452, 345));
    // Outside a dialog a button takes Enter only when it asks to; the focused
    // button then presses itself, as in a dialog.
    m_ok->setAutoDefault(true);
    m_sysInfo->setAutoDefault(true);
    setFocusProxy(m_ok);
    // Made after the buttons, so that Tab goes from OK to System Info and
    // then to the link, the order in which the focus chain holds them.
    m_link = new LinkLabel(this);
    m_link->setObjectName("link");
    m_link->setGeometry(twipsRect(1560, 2400, 3135, 255));
    m_link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_link->setWordWrap(true);

    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_navigator.unloadWindow(WindowId::AboutBox);
        m_navigator.loadWindow(WindowId::WelcomeScreen);
    });
    connect(m_sysInfo, &QPushButton::clicked, this, &AboutBox::startSysInfo);
    connect(m_link, &LinkLabel::clicked, this,
            [this] { openLink(m_context.messages, this, m_link->text()); });
}

void AboutBox::prepareToShow()
{
    m_navigator.unloadWindow(WindowId::WelcomeScreen);
    m_version->setText(versionLine());
    m_title->setText(applicationTitle());
    setWindowTitle(tr("About %1").arg(applicationTitle()));
    m_description->setText(
        QStringList{tr("Copyright © 2026 Orvane Games"), QString(), QStringLiteral("ORVANE GAMES"),
                    QStringLiteral("210 Elm Street"), QStringLiteral("Ely, NV 89301")}
            .join(QStringLiteral("\r\n")));
    m_disclaimer->setText(
        tr("This program is protected by copyright law and may not be sold or "
           "passed on for payment."));
    m_link->showAddress(m_context.publisherLink);
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_ok->click();
            break;
        default:
            ChildWindow::keyPressEvent(event);
    }
}

void AboutBox::startSysInfo()
{
    const bool started = m_context.systemRegistry != nullptr && m_context.starter != nullptr &&
                         orvane::startSysInfo(*m_context.systemRegistry, *m_context.starter);
    // Every way of not starting the tool says so with one message.
    if (!started && m_context.messages != nullptr)
        m_context.messages->showMessage(this, tr(kSysInfoUnavailable));
}

}  // namespace orvane
