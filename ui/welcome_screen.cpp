#include "ui/welcome_screen.h"

#include <QLabel>

#include "ui/fonts.h"
#include "ui/screen_parts.h"
#include "ui/twips.h"

namespace orvane {

namespace {

QLabel* addWelcomeLabel(QWidget* window, const char* name, const QRect& place, const QFont& font,
                        Qt::Alignment alignment, const QString& text = {})
{
    QLabel* label = addLabel(window, name, place, text);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

}  // namespace

WelcomeScreen::WelcomeScreen(const AppContext&, Navigator&, QWidget* parent) : ChildWindow(parent)
{
    setObjectName("welcomeScreen");
    setWindowTitle(tr("Welcome"));
    fillBackground(this, QColor(192, 255, 255));
    setFont(designFont("Times New Roman", 20.25, true));

    const QString serif = QStringLiteral("Times New Roman");
    addWelcomeLabel(this, "productName", twipsRect(2520, 1560, 7335, 1215),
                    designFont(serif, 48, true, true), Qt::AlignHCenter, QStringLiteral("Orvane"));
    m_version = addWelcomeLabel(this, "versionLine", twipsRect(3720, 4320, 4455, 495),
                                designFont(serif, 22.5, true, true), Qt::AlignHCenter);
    addWelcomeLabel(this, "copyrightLine", twipsRect(3840, 5400, 5175, 495),
                    designFont(serif, 14.25, true, true), Qt::AlignLeft,
                    tr("Copyright © 2026 Orvane Games"));
    addWelcomeLabel(this, "publisherLine", twipsRect(4320, 6720, 3735, 495),
                    designFont(serif, 14.25, true, true), Qt::AlignLeft,
                    QStringLiteral("Orvane Games"));
}

void WelcomeScreen::prepareToShow()
{
    m_version->setText(versionLine());
}

}  // namespace orvane
