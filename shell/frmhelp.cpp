#include "shell/frmhelp.h"

#include <QAction>
#include <QLabel>

#include "shell/fonts.h"
#include "shell/open_link.h"
#include "shell/twips.h"

namespace orvane {

namespace {

QLabel* AddLabel(QWidget* window, const char* name, const QRect& place, const QString& text)
{
    auto* label = new QLabel(text, window);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

}  // namespace

frmhelp::frmhelp(const AppContext& context, Navigator& navigator, QWidget* parent)
    : ChildWindow(parent), m_context(context)
{
    setObjectName("frmhelp");
    setWindowTitle("Help 1 -- General Information");
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(DesignFont("MS Sans Serif", 12, true));

    AddLabel(this, "Label1", TwipsRect(720, 360, 7815, 255),
             QStringLiteral("1. This is  FREEWARE and may  be distributed without charge."));
    AddLabel(this, "Label3", TwipsRect(720, 1200, 4215, 375),
             QStringLiteral("2. Other software is available at:  "));
    m_link = new LinkLabel(this);
    m_link->setObjectName("lblLink");
    m_link->setGeometry(TwipsRect(4920, 1200, 4575, 375));
    m_link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_link->setWordWrap(true);
    AddLabel(this, "Label4", TwipsRect(720, 1800, 8055, 375),
             QStringLiteral("3. Orvane was designed by Elena Marsh."));
    AddLabel(this, "Label5", TwipsRect(720, 2400, 5415, 255),
             QStringLiteral("4. Direct all questions to:"));

    const QFont contact = DesignFont("MS Sans Serif", 12, true, true);
    AddLabel(this, "Label6", TwipsRect(3720, 3480, 4215, 255), QStringLiteral("Orvane Games"))
        ->setFont(contact);
    AddLabel(this, "Label7", TwipsRect(3720, 3840, 3015, 495), QStringLiteral("210 Elm Street"))
        ->setFont(contact);
    AddLabel(this, "Label8", TwipsRect(3720, 4200, 1575, 375), QStringLiteral("Ely, NV 89301"))
        ->setFont(contact);
    AddLabel(this, "Label9", TwipsRect(3720, 4560, 1935, 375), QStringLiteral("555-555-0142"))
        ->setFont(contact);

    connect(m_link, &LinkLabel::Clicked, this, [this] { OpenLink(m_link->text()); });

    m_exit = new QAction(QStringLiteral("Exit"), this);
    m_exit->setObjectName("mnuExit");
    connect(m_exit, &QAction::triggered, this,
            [&navigator] { navigator.UnloadWindow(WindowId::frmhelp); });
}

void frmhelp::RunLoadStep()
{
    m_link->ShowAddress(m_context.MoreSoftwareLink);
}

QList<QAction*> frmhelp::MenuActions() const
{
    return {m_exit};
}

}  // namespace orvane
