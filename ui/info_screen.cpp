#include "ui/info_screen.h"

#include <QAction>
#include <QLabel>

#include "ui/fonts.h"
#include "ui/open_link.h"
#include "ui/screen_parts.h"
#include "ui/twips.h"

namespace orvane {

InfoScreen::InfoScreen(const AppContext& context, Navigator& navigator, QWidget* parent)
    : ChildWindow(parent), m_context(context)
{
    setObjectName("infoScreen");
    setWindowTitle(tr("Help 1 -- General Information"));
    fillBackground(this, Qt::white);
    setFont(designFont("MS Sans Serif", 12, true));

    addLabel(this, "freewareNote", twipsRect(720, 360, 7815, 255),
             tr("1. This is  FREEWARE and may  be distributed without charge."));
    addLabel(this, "softwareNote", twipsRect(720, 1200, 4215, 375),
             tr("2. Other software is available at:  "));
    m_link = new LinkLabel(this);
    m_link->setObjectName("link");
    m_link->setGeometry(twipsRect(4920, 1200, 4575, 375));
    m_link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_link->setWordWrap(true);
    addLabel(this, "designerNote", twipsRect(720, 1800, 8055, 375),
             tr("3. Orvane was designed by Elena Marsh."));
    addLabel(this, "questionsNote", twipsRect(720, 2400, 5415, 255),
             tr("4. Direct all questions to:"));

    const QFont contact = designFont("MS Sans Serif", 12, true, true);
    addLabel(this, "publisherName", twipsRect(3720, 3480, 4215, 255),
             QStringLiteral("Orvane Games"))
        ->setFont(contact);
    addLabel(this, "publisherStreet", twipsRect(3720, 3840, 3015, 495),
             QStringLiteral("210 Elm Street"))
        ->setFont(contact);
    addLabel(this, "publisherTown", twipsRect(3720, 4200, 1575, 375),
             QStringLiteral("Ely, NV 89301"))
        ->setFont(contact);
    addLabel(this, "publisherPhone", twipsRect(3720, 4560, 1935, 375),
             QStringLiteral("555-555-0142"))
        ->setFont(contact);

    connect(m_link, &LinkLabel::clicked, this,
            [this] { openLink(m_context.messages, this, m_link->text()); });

    m_exit = addExitAction(this, tr("Exit"),
                           [&navigator] { navigator.unloadWindow(WindowId::InfoScreen); });
}

void InfoScreen::prepareToShow()
{
    m_link->showAddress(m_context.moreSoftwareLink);
}

QList<QAction*> InfoScreen::menuActions() const
{
    return {m_exit};
}

}  // namespace orvane
