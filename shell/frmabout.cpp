#include "shell/frmabout.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "shell/fonts.h"
#include "shell/message_sink.h"
#include "shell/open_link.h"
#include "shell/sys_info.h"
#include "shell/twips.h"

namespace orvane {

namespace {

QLabel* AddLabel(QWidget* window, const char* name, const QRect& place)
{
    auto* label = new QLabel(window);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    widget->setPalette(colours);
}

// A horizontal line from left to right (twips), drawn as a filled strip.
QFrame* AddLine(QWidget* window, const char* name, int left, int right, int top, int thickness,
                const QColor& colour)
{
    auto* line = new QFrame(window);
    line->setObjectName(name);
    const int x = TwipsToPixels(left);
    line->setGeometry(x, TwipsToPixels(top), TwipsToPixels(right) - x, thickness);
    QPalette colours = line->palette();
    colours.setColor(QPalette::Window, colour);
    line->setPalette(colours);
    line->setAutoFillBackground(true);
    return line;
}

}  // namespace

frmAbout::frmAbout(const AppContext& context, Navigator& navigator, QWidget* parent)
    : ChildWindow(parent), m_context(context), m_navigator(navigator)
{
    setObjectName("frmAbout");
    setFont(DesignFont("MS Sans Serif", 8.25));
    setFixedSize(TwipsRect(0, 0, 5865, 4125).size());

    auto* icon = new QLabel(this);
    icon->setObjectName("picIcon");
    const QPixmap picture(QStringLiteral(":/shell/picicon.png"));
    icon->setPixmap(picture);
    icon->setGeometry(QRect(TwipsRect(120, 240, 1305, 1125).topLeft(), picture.size()));
    QPalette grey = icon->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    icon->setPalette(grey);
    icon->setAutoFillBackground(true);

    m_title = AddLabel(this, "lblTitle", TwipsRect(1650, 240, 3135, 480));
    SetTextColour(m_title, Qt::black);
    m_version = AddLabel(this, "lblVersion", TwipsRect(1650, 780, 4095, 225));
    m_description = AddLabel(this, "lblDescription", TwipsRect(1650, 1125, 2895, 1050));
    SetTextColour(m_description, Qt::black);
    m_link = new LinkLabel(this);
    m_link->setObjectName("lblLink");
    m_link->setGeometry(TwipsRect(1560, 2400, 3135, 255));
    m_link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_link->setWordWrap(true);

    // An etched separator: the grey line over the upper half of the white one.
    AddLine(this, "Line1_0", 240, 5657, 2760, 2, Qt::white);
    AddLine(this, "Line1_1", 225, 5657, 2760, 1, QColor(128, 128, 128));

    m_disclaimer = AddLabel(this, "lblDisclaimer", TwipsRect(255, 2880, 3870, 825));
    SetTextColour(m_disclaimer, Qt::black);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName("cmdOK");
    m_ok->setGeometry(TwipsRect(4245, 2880, 1467, 345));
    m_ok->setDefault(true);
    m_sysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    m_sysInfo->setObjectName("cmdSysInfo");
    m_sysInfo->setGeometry(TwipsRect(4260, 3315, 1452, 345));
    // Outside a dialog a button takes Enter only when it asks to; the focused
    // button then presses itself, as in a dialog.
    m_ok->setAutoDefault(true);
    m_sysInfo->setAutoDefault(true);
    setFocusProxy(m_ok);

    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_navigator.UnloadWindow(WindowId::frmAbout);
        m_navigator.LoadWindow(WindowId::FreeWelcome);
    });
    connect(m_sysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
    connect(m_link, &LinkLabel::Clicked, this, [this] { OpenLink(m_link->text()); });
}

void frmAbout::RunLoadStep()
{
    m_navigator.UnloadWindow(WindowId::FreeWelcome);
    m_version->setText(VersionLine());
    m_title->setText(ApplicationTitle());
    setWindowTitle(QStringLiteral("About ") + ApplicationTitle());
    m_description->setText(QStringList{
        QStringLiteral("Copyright © 2026 Orvane Games"), QString(), QStringLiteral("ORVANE GAMES"),
        QStringLiteral("210 Elm Street"), QStringLiteral("Ely, NV 89301")}
                               .join(QStringLiteral("\r\n")));
    m_disclaimer->setText(
        QStringLiteral("This program is protected by copyright law and may not "
                       "be copied or passed on to others."));
    m_link->ShowAddress(m_context.PublisherLink);
}

void frmAbout::keyPressEvent(QKeyEvent* event)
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

void frmAbout::StartSysInfo()
{
    const auto show = [this](const std::string& text) {
        if (m_context.Messages != nullptr)
            m_context.Messages->ShowMessage(this, QString::fromStdString(text));
    };
    if (m_context.SystemRegistry == nullptr || m_context.Starter == nullptr) {
        show(kSysInfoUnavailable);
        return;
    }
    orvane::StartSysInfo(*m_context.SystemRegistry, *m_context.Starter, show);
}

}  // namespace orvane
