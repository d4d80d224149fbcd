#include "ui/directions_screen.h"

#include <QAction>
#include <QLabel>

#include "ui/fonts.h"
#include "ui/screen_parts.h"
#include "ui/twips.h"

namespace orvane {

namespace {

const char* const kRules[] = {
    QT_TRANSLATE_NOOP("orvane::DirectionsScreen",
                      "1. The object of the game is to capture all the opponents checkers."),
    QT_TRANSLATE_NOOP("orvane::DirectionsScreen",
                      "2. Pieces may move forward on a diagonal to a square of the same color. "
                      "Kings may move in any direction on a diagonal."),
    QT_TRANSLATE_NOOP("orvane::DirectionsScreen",
                      "3. Capture of an opponents piece is mandatory. Capture may be done only on "
                      "a diagonal move. To capture, move your checker to the space occupied by the "
                      "opponent, and then to the free space beyond. "),
    QT_TRANSLATE_NOOP("orvane::DirectionsScreen", "4. Kings will be crowned automatically."),
    QT_TRANSLATE_NOOP("orvane::DirectionsScreen",
                      "5. Use the Cancel Last Move button to cancel your last move."),
    QT_TRANSLATE_NOOP("orvane::DirectionsScreen",
                      "6. In the event all checkers can not be captured, the player with the most "
                      "checkers at the end is the winner."),
};

}  // namespace

DirectionsScreen::DirectionsScreen(const AppContext&, Navigator& navigator, QWidget* parent)
    : ChildWindow(parent)
{
    setObjectName("directionsScreen");
    setWindowTitle(tr("Directions"));
    fillBackground(this, Qt::white);
    setFont(designFont("MS Sans Serif", 12, true));

    m_heading = addLabel(this, "heading", twipsRect(3960, 480, 2895, 615), tr("Directions"));
    m_heading->setFont(designFont("MS Sans Serif", 13.5, true));
    m_rules = addLabel(this, "rules", twipsRect(1440, 1440, 8535, 4695));

    m_exit = addExitAction(this, tr("Exit"),
                           [&navigator] { navigator.unloadWindow(WindowId::DirectionsScreen); });
}

void DirectionsScreen::prepareToShow()
{
    m_heading->setText(tr("The Rules"));
    const QString separator = QStringLiteral("\r\n\r\n");
    QString rules = m_rules->text();
    const int last = static_cast<int>(std::size(kRules)) - 1;
    for (int i = 0; i <= last; ++i) {
        rules += tr(kRules[i]);
        if (i != last)
            rules += separator;
    }
    m_rules->setText(rules);
}

QList<QAction*> DirectionsScreen::menuActions() const
{
    return {m_exit};
}

}  // namespace orvane
